#pragma once
// Calls its tick at a fixed interval while started, through the Clock, so tests drive it with a
// ManualClock. A tick that stops the poller ends the series.
#include "base/clock.h"

#include <functional>

namespace qv {

class BoardPoller
{
public:
    static constexpr qint64 kIntervalMs = 10;

    BoardPoller(Clock &clock, std::function<void()> tick, qint64 intervalMs = kIntervalMs);
    ~BoardPoller();
    BoardPoller(const BoardPoller &) = delete;
    BoardPoller &operator=(const BoardPoller &) = delete;

    void start();
    void stop();
    bool isActive() const { return m_pending != 0; }
    qint64 interval() const { return m_interval; }

private:
    void fire();

    Clock &m_clock;
    std::function<void()> m_tick;
    qint64 m_interval;
    int m_pending = 0;
};

} // namespace qv
