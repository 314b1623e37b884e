#pragma once
// A list of actions with pauses between them, played on the Clock: each pause is a timer
// continuation, never a wait inside an event handler. Stopping it cancels the pending pause, so
// nothing of the sequence runs afterwards; destroying it stops it.
#include <QList>
#include <functional>

namespace qv {

class Clock;

class TimedSequence
{
public:
    struct Item
    {
        qint64 pauseMs = 0;                 // a pause when no action is given
        std::function<bool()> action;       // false ends the sequence there
    };
    static Item pause(qint64 ms) { return Item{ms, {}}; }
    static Item step(std::function<bool()> action) { return Item{0, std::move(action)}; }

    explicit TimedSequence(Clock &clock);
    ~TimedSequence();
    TimedSequence(const TimedSequence &) = delete;
    TimedSequence &operator=(const TimedSequence &) = delete;

    // Starts the items (stopping a sequence still running); finished runs once when the last item
    // has run or an action ended it, not when it is stopped.
    void start(QList<Item> items, std::function<void()> finished = {});
    void stop();
    bool isRunning() const { return m_running; }

private:
    void resume();

    Clock &m_clock;
    QList<Item> m_items;
    qsizetype m_next = 0;
    int m_pending = 0;
    bool m_running = false;
    std::function<void()> m_finished;
    // Bumped by every start and stop, so an action that restarts or stops its own sequence ends
    // the loop that ran it.
    quint64 m_generation = 0;
};

} // namespace qv
