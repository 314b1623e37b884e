#include "board/poller.h"

namespace qv {

BoardPoller::BoardPoller(Clock &clock, std::function<void()> tick, qint64 intervalMs)
    : m_clock(clock)
    , m_tick(std::move(tick))
    , m_interval(intervalMs)
{
}

BoardPoller::~BoardPoller()
{
    stop();
}

void BoardPoller::start()
{
    if (m_pending)
        return;
    m_pending = m_clock.callAfter(m_interval, [this] { fire(); });
}

void BoardPoller::stop()
{
    if (m_pending) {
        m_clock.cancel(m_pending);
        m_pending = 0;
    }
}

void BoardPoller::fire()
{
    // Schedule the next tick first, so a tick that stops the poller cancels it.
    m_pending = m_clock.callAfter(m_interval, [this] { fire(); });
    if (m_tick)
        m_tick();
}

} // namespace qv
