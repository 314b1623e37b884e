/*
 * Two timer sources for the controls. The system source wraps precise QTimers. SteppedTimerSource
 * keeps its timers in a map by id and fires them only inside advance(). A stepped timer enters the
 * map on start and leaves it on stop or destruction, so being active means having an entry.
 * current() returns what setCurrent last stored, or the system source when that is null.
 */
#include "controls/controltimer.h"

#include <QTimer>

namespace qv {

namespace {

class SystemTimer : public ControlTimer
{
public:
    explicit SystemTimer(std::function<void()> onTimeout)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [f = std::move(onTimeout)] { f(); });
    }
    void start(int ms) override { m_timer.start(std::max(ms, 0)); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
};

class SystemSource : public ControlTimerSource
{
public:
    std::unique_ptr<ControlTimer> makeTimer(std::function<void()> onTimeout) override
    {
        return std::make_unique<SystemTimer>(std::move(onTimeout));
    }
};

ControlTimerSource *g_current = nullptr;

} // namespace

ControlTimerSource &ControlTimerSource::system()
{
    // Built on first use; it lives until the program exits.
    static SystemSource source;
    return source;
}

ControlTimerSource &ControlTimerSource::current() { return g_current ? *g_current : system(); }

void ControlTimerSource::setCurrent(ControlTimerSource *source) { g_current = source; }

class SteppedTimerSource::Timer : public ControlTimer
{
public:
    Timer(SteppedTimerSource *source, quint64 id, std::function<void()> onTimeout)
        : m_source(source), m_id(id), m_onTimeout(std::move(onTimeout))
    {
    }
    ~Timer() override
    {
        if (m_source)
            m_source->m_timers.erase(m_id);
    }
    void start(int ms) override
    {
        if (!m_source)
            return;
        m_interval = std::max(ms, 0);
        // operator[] creates the entry, or overwrites it on a restart. A restarted timer therefore
        // gets a fresh due time and a later order than timers already waiting for the same moment.
        SteppedTimerSource::Entry &e = m_source->m_timers[m_id];
        e.timer = this;
        // A zero interval still waits for the next step of time, as an event loop timer waits for
        // the next pass; it never fires again within the same moment.
        e.due = m_source->m_now + std::max(m_interval, 1);
        e.order = m_source->m_nextOrder++;
    }
    void stop() override
    {
        if (m_source)
            m_source->m_timers.erase(m_id);
    }
    bool isActive() const override { return m_source && m_source->m_timers.count(m_id) != 0; }
    int interval() const override { return m_interval; }

    SteppedTimerSource *m_source;
    quint64 m_id;
    std::function<void()> m_onTimeout;
    int m_interval = 0;
};

SteppedTimerSource::~SteppedTimerSource()
{
    // Only timers still in the map have their source cleared. For those, later start, stop and
    // destruction do nothing.
    for (auto &[id, e] : m_timers)
        e.timer->m_source = nullptr;
}

std::unique_ptr<ControlTimer> SteppedTimerSource::makeTimer(std::function<void()> onTimeout)
{
    return std::make_unique<Timer>(this, m_nextId++, std::move(onTimeout));
}

int SteppedTimerSource::activeTimers() const { return int(m_timers.size()); }

void SteppedTimerSource::advance(qint64 ms)
{
    const qint64 end = m_now + std::max<qint64>(ms, 0);
    for (;;) {
        auto next = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
            if (it->second.due > end)
                continue;
            // Picks the earliest timer due within end, taking the lowest order among equals. The
            // map is scanned again after every firing, so timers that a timeout erases or adds are
            // seen.
            if (next == m_timers.end() || it->second.due < next->second.due
                || (it->second.due == next->second.due && it->second.order < next->second.order))
                next = it;
        }
        if (next == m_timers.end())
            break;
        m_now = next->second.due;
        Timer *t = next->second.timer;
        // The next due time is set before the timeout runs, so a stop or restart inside the
        // timeout wins. Example: interval 10 from time 0 with advance(25) fires at 10 and at 20,
        // and the time then rests at 25.
        next->second.due = m_now + std::max(t->m_interval, 1);
        next->second.order = m_nextOrder++;
        // Copy: the timeout may delete the timer.
        std::function<void()> f = t->m_onTimeout;
        f();
    }
    m_now = end;
}

} // namespace qv
