#pragma once
// A repeating timer on the injectable clock, for the monitor windows' redraw ticks: tests drive
// it with a ManualClock. An interval of 0 stops it, as the classic timers did.
#include <functional>

namespace qv {

class Clock;

class ClockTicker
{
public:
    ClockTicker(Clock &clock, std::function<void()> onTick);
    ~ClockTicker();
    ClockTicker(const ClockTicker &) = delete;
    ClockTicker &operator=(const ClockTicker &) = delete;

    // Sets the interval and (re)starts counting from now; 0 or less stops.
    void setInterval(int ms);
    int interval() const { return m_interval; }
    bool isActive() const { return m_id != 0; }
    void stop();

private:
    void schedule();

    Clock &m_clock;
    std::function<void()> m_onTick;
    int m_interval = 0;
    int m_id = 0;
};

} // namespace qv
