/*
 * Drives the ten on-delay timers from one repeating clock callback. start records the clock
 * reading and queues a tick. Each tick measures the elapsed seconds of every running timer, and a
 * timer whose elapsed time reaches the whole-number part of its preset sets its variable to "1",
 * turns On and stops. The callback queues itself again only while some timer still runs. m_pending
 * holds its id, so at most one is queued and the destructor can cancel it. Every change to a row
 * emits rowChanged for the window.
 */
#include "engine/ondelay_timers.h"
#include "engine/variables.h"
#include "base/clock.h"
#include "base/messages.h"
#include "base/numbers.h"

#include <cmath>
#include <cstdio>

namespace qv {

namespace {
// Seconds in a day. They are taken off a start read before midnight, so the elapsed time stays
// positive after the clock wraps to zero.
constexpr float kDay = 86400.0f;
}

QString singleText(float value)
{
    char buf[32];
    // Printing with %.7g and reading the text back rounds to seven significant digits. A float 0.1
    // widened to double (0.100000001…) thus becomes 0.1 before numberText formats it.
    std::snprintf(buf, sizeof buf, "%.7g", double(value));
    return numberText(std::strtod(buf, nullptr));
}

OnDelayTimers::OnDelayTimers(Clock *clock, QObject *parent) : QObject(parent), m_clock(clock) {}

OnDelayTimers::~OnDelayTimers()
{
    if (m_pending && m_clock)
        m_clock->cancel(m_pending);
}

int OnDelayTimers::indexOf(const QString &name)
{
    // Only three characters with a single digit match: "TM7" gives 7, while "TM10" and "tm1" give
    // -1.
    if (name.size() == 3 && name.startsWith(QStringLiteral("TM")) && name.at(2) >= u'0' && name.at(2) <= u'9')
        return name.at(2).unicode() - u'0';
    return -1;
}

float OnDelayTimers::clockReading() const { return float(m_clock->secondsSinceMidnight()); }

void OnDelayTimers::start(int n, const QString &preset, VariableStore *store)
{
    // at() throws for n outside 0..9.
    Timer &t = m_timers.at(n);
    t.running = true;
    t.start = clockReading();
    t.elapsed = 0;
    // A restart also clears an earlier On.
    t.state = State::Off;
    t.preset = preset;
    t.store = store;
    emit rowChanged(n);
    schedule();
}

void OnDelayTimers::reset(int n)
{
    m_timers.at(n).state = State::Off;
    emit rowChanged(n);
}

QString OnDelayTimers::stateText(State s)
{
    switch (s) {
    case State::Off: return QStringLiteral("OFF");
    case State::On: return QStringLiteral("ON");
    default: return QString();
    }
}

unsigned OnDelayTimers::stateColour(State s)
{
    switch (s) {
    case State::Off: return kRed;
    case State::On: return kGreen;
    default: return kLayoutRed;
    }
}

void OnDelayTimers::blankRow(int n)
{
    Timer &t = m_timers.at(n);
    t.presetText.clear();
    t.elapsedText.clear();
    t.state = State::Off;
    emit rowChanged(n);
}

void OnDelayTimers::resetDisplay()
{
    for (int n = 0; n < kCount; ++n) {
        Timer &t = m_timers[n];
        t.presetText.clear();
        t.elapsedText.clear();
        t.state = State::Blank;
        emit rowChanged(n);
    }
}

void OnDelayTimers::schedule()
{
    // A start while a tick is already queued adds none. Without a clock nothing ticks on its own,
    // but tick can still be called.
    if (m_pending || !m_clock)
        return;
    m_pending = m_clock->callAfter(kTickMs, [this] {
        // The id is cleared before tick, so the schedule call inside tick can queue the next
        // callback.
        m_pending = 0;
        tick();
    });
}

void OnDelayTimers::tick()
{
    bool any = false;
    for (int n = 0; n < kCount; ++n) {
        if (m_timers[n].running)
            tickOne(n);
        // Read after tickOne, which may just have stopped the timer.
        any = any || m_timers[n].running;
    }
    if (any)
        schedule();
}

void OnDelayTimers::tickOne(int n)
{
    Timer &t = m_timers[n];
    const float now = clockReading();
    if (now < t.start) // midnight has passed since the start
        t.start -= kDay;
    t.elapsed = now - t.start;
    t.presetText = t.preset;
    t.elapsedText = singleText(t.elapsed);

    const auto preset = strictNumber(t.preset);
    if (!preset) {
        // A preset that is no number can never be reached: stop the timer and say why, rather
        // than failing inside a timer where nobody could catch it.
        t.running = false;
        emit rowChanged(n);
        if (m_sink)
            m_sink->showMessage(QStringLiteral("Timer TM") + QString::number(n) + QStringLiteral(": preset '")
                                + t.preset + QStringLiteral("' is not a number"));
        return;
    }
    // Compared with the floor of the preset, so "2.7" fires at 2 seconds. A store already
    // destroyed has left the QPointer null: no variable is set, but the timer still turns On and
    // stops.
    if (double(t.elapsed) >= std::floor(*preset)) {
        if (t.store)
            t.store->setVar(QStringLiteral("TM") + QString::number(n), QStringLiteral("1"));
        t.state = State::On;
        t.running = false;
    }
    emit rowChanged(n);
}

} // namespace qv
