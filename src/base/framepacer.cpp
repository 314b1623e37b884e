#include "base/framepacer.h"

#include "base/clock.h"

namespace qv {

FramePacer::FramePacer(std::function<void()> draw, Clock *clock) : m_draw(std::move(draw)), m_clock(clock) {}

FramePacer::~FramePacer()
{
    if (m_id && m_armedOn)
        m_armedOn->cancel(m_id);
}

Clock &FramePacer::clock() const { return m_clock ? *m_clock : SystemClock::instance(); }

void FramePacer::setClock(Clock *clock)
{
    if (clock == m_clock)
        return;
    const bool due = m_id != 0;
    if (due)
        m_armedOn->cancel(m_id);
    m_id = 0;
    m_armedOn = nullptr;
    m_clock = clock;
    m_drawn = false; // times on the old clock say nothing on the new one
    if (due)
        request();
}

void FramePacer::request()
{
    if (m_id)
        return; // the draw at the end of this frame shows this change as well
    Clock &c = clock();
    const qint64 now = c.monotonicMs();
    if (!m_drawn || now - m_lastDraw >= kFrameMs) {
        draw();
        return;
    }
    m_armedOn = &c;
    m_id = c.callAfter(m_lastDraw + kFrameMs - now, [this] {
        m_id = 0;
        m_armedOn = nullptr;
        draw();
    });
}

void FramePacer::draw()
{
    m_drawn = true;
    m_lastDraw = clock().monotonicMs();
    m_draw();
}

} // namespace qv
