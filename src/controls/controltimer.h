#pragma once
// Timers of the custom controls. A control asks a timer source for its timers instead of using
// QTimer directly, so tests can swap in SteppedTimerSource and step smoothing, repeat and hover
// timers instantly. The controls include nothing of the rest of the program, so they carry this
// small abstraction of their own rather than the program's clock.
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>

namespace qv {

class ControlTimer
{
public:
    virtual ~ControlTimer() = default;
    // Starts, or restarts from now, a repeating timer with the given interval in ms.
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
};

class ControlTimerSource
{
public:
    virtual ~ControlTimerSource() = default;
    virtual std::unique_ptr<ControlTimer> makeTimer(std::function<void()> onTimeout) = 0;

    // Real timers of the event loop.
    static ControlTimerSource &system();
    // The source that controls created from now on use (the system one unless a test set another).
    static ControlTimerSource &current();
    static void setCurrent(ControlTimerSource *source); // nullptr: the system source again
};

// A timer source whose time moves only when advance() is called. Due timers fire in time order
// (timers due at the same moment in the order they were started); a timeout may start, stop or
// delete timers, its own included.
class SteppedTimerSource : public ControlTimerSource
{
public:
    SteppedTimerSource() = default;
    ~SteppedTimerSource() override;
    SteppedTimerSource(const SteppedTimerSource &) = delete;
    SteppedTimerSource &operator=(const SteppedTimerSource &) = delete;

    std::unique_ptr<ControlTimer> makeTimer(std::function<void()> onTimeout) override;

    qint64 now() const { return m_now; }
    // Moves the time forward by ms, firing every timeout that falls due on the way.
    void advance(qint64 ms);
    int activeTimers() const;

private:
    class Timer;
    friend class Timer;
    struct Entry
    {
        Timer *timer = nullptr;
        qint64 due = 0;
        quint64 order = 0;
    };
    std::map<quint64, Entry> m_timers; // by timer id
    qint64 m_now = 0;
    quint64 m_nextId = 1, m_nextOrder = 1;
};

// Makes a source current for the lifetime of the guard (tests).
class ScopedTimerSource
{
public:
    explicit ScopedTimerSource(ControlTimerSource &source) { ControlTimerSource::setCurrent(&source); }
    ~ScopedTimerSource() { ControlTimerSource::setCurrent(nullptr); }
    ScopedTimerSource(const ScopedTimerSource &) = delete;
    ScopedTimerSource &operator=(const ScopedTimerSource &) = delete;
};

} // namespace qv
