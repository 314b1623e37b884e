#include "runtime_windows/clockticker.h"

#include "base/clock.h"

namespace qv {

ClockTicker::ClockTicker(Clock &clock, std::function<void()> onTick) : m_clock(clock), m_onTick(std::move(onTick)) {}

ClockTicker::~ClockTicker() { stop(); }

void ClockTicker::setInterval(int ms)
{
    stop();
    m_interval = ms;
    if (ms > 0)
        schedule();
}

void ClockTicker::stop()
{
    if (m_id)
        m_clock.cancel(m_id);
    m_id = 0;
}

void ClockTicker::schedule()
{
    m_id = m_clock.callAfter(m_interval, [this] {
        m_id = 0;
        schedule(); // the next tick is due one interval after this one, whatever the tick does
        if (m_onTick)
            m_onTick();
    });
}

} // namespace qv
