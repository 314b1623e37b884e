/*
 * Plays steps and pauses on the Clock. resume runs actions in order until it meets a pause, which
 * it turns into a timer callback that calls resume again. Any start or stop bumps the generation,
 * so a loop that is still running sees the change and returns.
 */
#include "board/timedsequence.h"

#include "base/clock.h"

namespace qv {

TimedSequence::TimedSequence(Clock &clock)
    : m_clock(clock)
{
}

TimedSequence::~TimedSequence()
{
    stop();
}

void TimedSequence::start(QList<Item> items, std::function<void()> finished)
{
    stop();
    m_items = std::move(items);
    m_finished = std::move(finished);
    m_next = 0;
    m_running = true;
    resume();
}

void TimedSequence::stop()
{
    ++m_generation;
    if (m_pending) {
        m_clock.cancel(m_pending);
        m_pending = 0;
    }
    m_running = false;
    m_items.clear();
    m_finished = {};
}

void TimedSequence::resume()
{
    const quint64 generation = m_generation;
    while (m_next < m_items.size()) {
        const Item item = m_items.at(m_next++);
        if (!item.action) {
            m_pending = m_clock.callAfter(item.pauseMs, [this] {
                m_pending = 0;
                resume();
            });
            return;
        }
        const bool goOn = item.action();
        if (generation != m_generation)
            return; // the action stopped or restarted this sequence
        if (!goOn)
            break;
    }
    m_running = false;
    m_items.clear();
    // finished is moved out and all state cleared before it runs. finished may therefore start a
    // new sequence without that sequence being cleared by this one.
    std::function<void()> finished = std::move(m_finished);
    m_finished = {};
    ++m_generation;
    if (finished)
        finished();
}

} // namespace qv
