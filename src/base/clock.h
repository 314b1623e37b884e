#pragma once
// Time for everything that waits. Waits never spin: they ask the clock to call them back. Tests
// use ManualClock, whose time moves only when the test advances it, so waits run instantly.
#include <QObject>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <map>

namespace qv {

class Clock
{
public:
    // The longest wait a clock keeps (about 285,000 years); longer ones are cut to it.
    static constexpr qint64 kLongestWaitMs = qint64(1) << 53;

    virtual ~Clock() = default;
    // Milliseconds on a monotonic clock (midnight and long uptimes do not matter).
    virtual qint64 monotonicMs() const = 0;
    // Time of day in seconds since midnight.
    virtual double secondsSinceMidnight() const = 0;
    // Calls fn once after ms milliseconds (0: as soon as pending events have run). Returns an id
    // for cancel(); ids are never 0.
    virtual int callAfter(qint64 ms, std::function<void()> fn) = 0;
    virtual void cancel(int id) = 0;
};

// The real clock, driven by the Qt event loop.
class SystemClock : public QObject, public Clock
{
public:
    SystemClock();
    ~SystemClock() override;
    qint64 monotonicMs() const override;
    double secondsSinceMidnight() const override;
    int callAfter(qint64 ms, std::function<void()> fn) override;
    void cancel(int id) override;

    static SystemClock &instance();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // A wait is a bare timer id of this object: no timer object is made per wait (the run's
    // tick asks for one every few milliseconds).
    struct Pending
    {
        int timer = 0;
        qint64 due = 0;
        std::function<void()> fn;
    };
    void arm(int id, Pending &p, qint64 ms);

    QElapsedTimer m_elapsed;
    int m_nextId = 1;
    std::map<int, Pending> m_pending;
    std::map<int, int> m_byTimer; // timer id -> wait id
};

class ManualClock : public Clock
{
public:
    qint64 monotonicMs() const override { return m_now; }
    double secondsSinceMidnight() const override;
    int callAfter(qint64 ms, std::function<void()> fn) override;
    void cancel(int id) override;

    // Moves time forward by ms, running every callback that falls due, in time order.
    void advance(qint64 ms);
    // Runs the callbacks due now (including ones they schedule for time 0).
    void runDue() { advance(0); }
    void setTimeOfDay(double secondsSinceMidnight) { m_dayOffset = secondsSinceMidnight - m_now / 1000.0; }
    bool hasPending() const { return !m_queue.empty(); }
    qint64 nextDue() const { return m_queue.empty() ? -1 : m_queue.begin()->first.first; }

private:
    qint64 m_now = 0;
    double m_dayOffset = 0;
    int m_nextId = 1;
    std::map<std::pair<qint64, int>, std::function<void()>> m_queue;
};

// Calls then() once the given seconds have passed on the clock (at once for zero or less, after
// pending events have run). The wait of the classic design, without a busy loop.
int waitSeconds(Clock &clock, double seconds, std::function<void()> then);

} // namespace qv
