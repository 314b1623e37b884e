/*
 * Runs callbacks after a delay. SystemClock does it on Qt's precise timers: m_pending holds each
 * call's due time, callback and timer by id, and m_byTimer maps a Qt timer back to that id, so
 * both maps change together. ManualClock keeps the calls in a queue ordered by due time and then
 * id, and runs them only when advance moves its time forward. waitSeconds turns seconds into whole
 * milliseconds for either clock.
 */
#include "base/clock.h"

#include <QTime>
#include <QTimerEvent>
#include <algorithm>
#include <climits>
#include <cmath>

namespace qv {

SystemClock::SystemClock() { m_elapsed.start(); }

SystemClock::~SystemClock() = default;

SystemClock &SystemClock::instance()
{
    static SystemClock clock;
    return clock;
}

qint64 SystemClock::monotonicMs() const { return m_elapsed.elapsed(); }

double SystemClock::secondsSinceMidnight() const { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void SystemClock::arm(int id, Pending &p, qint64 ms)
{
    // A timer holds at most INT_MAX ms (about 24 days): longer waits re-arm until they are due.
    p.timer = startTimer(int(std::min<qint64>(ms, INT_MAX)), Qt::PreciseTimer);
    m_byTimer[p.timer] = id;
}

int SystemClock::callAfter(qint64 ms, std::function<void()> fn)
{
    const int id = m_nextId++;
    if (m_nextId <= 0)
        m_nextId = 1;
    ms = std::clamp<qint64>(ms, 0, kLongestWaitMs);
    Pending &p = m_pending[id];
    p.due = monotonicMs() + ms;
    p.fn = std::move(fn);
    arm(id, p, ms);
    return id;
}

void SystemClock::cancel(int id)
{
    auto it = m_pending.find(id);
    if (it == m_pending.end())
        return;
    killTimer(it->second.timer);
    m_byTimer.erase(it->second.timer);
    m_pending.erase(it);
}

void SystemClock::timerEvent(QTimerEvent *event)
{
    const int timer = event->timerId();
    // Each Qt timer fires once and is killed here; a timer whose id was cancelled finds no entry
    // and returns.
    killTimer(timer);
    const auto t = m_byTimer.find(timer);
    if (t == m_byTimer.end())
        return;
    const int id = t->second;
    m_byTimer.erase(t);
    auto it = m_pending.find(id);
    if (it == m_pending.end())
        return;
    if (const qint64 left = it->second.due - monotonicMs(); left > INT_MAX / 2) {
        arm(id, it->second, left);
        return;
    }
    // The entry is erased before the callback runs, so the callback may schedule or cancel calls
    // itself.
    std::function<void()> fn = std::move(it->second.fn);
    m_pending.erase(it);
    fn();
}

double ManualClock::secondsSinceMidnight() const
{
    // Wraps the offset time into one day, e.g. 86400.5 becomes 0.5.
    return std::fmod(m_dayOffset + m_now / 1000.0, 86400.0);
}

int ManualClock::callAfter(qint64 ms, std::function<void()> fn)
{
    const int id = m_nextId++;
    // Calls due at the same time run in the order they were scheduled, since the smaller id sorts
    // first.
    m_queue.emplace(std::make_pair(m_now + std::clamp<qint64>(ms, 0, kLongestWaitMs), id), std::move(fn));
    return id;
}

void ManualClock::cancel(int id)
{
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it)
        if (it->first.second == id) {
            m_queue.erase(it);
            return;
        }
}

void ManualClock::advance(qint64 ms)
{
    const qint64 target = m_now + std::max<qint64>(ms, 0);
    while (!m_queue.empty() && m_queue.begin()->first.first <= target) {
        auto node = m_queue.extract(m_queue.begin());
        // Time moves to each call's due time before it runs, so calls it schedules inside the
        // target also run in this advance.
        m_now = std::max(m_now, node.key().first);
        node.mapped()();
    }
    m_now = target;
}

int waitSeconds(Clock &clock, double seconds, std::function<void()> then)
{
    // Compared before converting: a wait beyond what the clock can hold (or not a number at all)
    // must not overflow the conversion and come out as no wait.
    qint64 ms = 0;
    // E.g. 2.5 s gives 2500 ms and 0.0011 s gives 2 ms; zero, negative or NaN gives 0.
    if (seconds * 1000.0 >= double(Clock::kLongestWaitMs))
        ms = Clock::kLongestWaitMs;
    else if (seconds > 0)
        ms = qint64(std::ceil(seconds * 1000.0));
    return clock.callAfter(ms, std::move(then));
}

} // namespace qv
