#include "base/framepacer.h"

#include "base/clock.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace qv {

namespace {

// The draws held back on one clock, made together by one callback. Pacers of one window (the
// workspace and the size spinners) would otherwise each keep their own frame, drifting apart by a
// millisecond or two, and the window would be painted and sent to the screen twice a frame.
struct SharedFrame
{
    int id = 0;
    std::vector<FramePacer *> waiting;
};

// The pacers the frame being drawn has yet to draw; one destroyed meanwhile is taken out.
std::vector<FramePacer *> *drawingNow = nullptr;

std::map<Clock *, SharedFrame> &sharedFrames()
{
    static std::map<Clock *, SharedFrame> frames;
    return frames;
}

} // namespace

FramePacer::FramePacer(std::function<void()> draw, Clock *clock) : m_draw(std::move(draw)), m_clock(clock) {}

FramePacer::~FramePacer()
{
    leaveFrame();
    if (drawingNow)
        std::replace(drawingNow->begin(), drawingNow->end(), this, static_cast<FramePacer *>(nullptr));
}

Clock &FramePacer::clock() const { return m_clock ? *m_clock : SystemClock::instance(); }

void FramePacer::setClock(Clock *clock)
{
    if (clock == m_clock)
        return;
    const bool due = m_pending;
    leaveFrame();
    m_clock = clock;
    m_drawn = false; // times on the old clock say nothing on the new one
    if (due)
        request();
}

void FramePacer::leaveFrame()
{
    if (!m_pending)
        return;
    m_pending = false;
    auto &frames = sharedFrames();
    const auto it = frames.find(m_armedOn);
    m_armedOn = nullptr;
    if (it == frames.end())
        return;
    auto &waiting = it->second.waiting;
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
    if (waiting.empty()) {
        it->first->cancel(it->second.id);
        frames.erase(it);
    }
}

void FramePacer::request()
{
    if (m_pending)
        return; // the draw at the end of this frame shows this change as well
    Clock &c = clock();
    const qint64 now = c.monotonicMs();
    if (!m_drawn || now - m_lastDraw >= kFrameMs) {
        draw();
        return;
    }
    // Joins the frame already due on this clock (it ends within a frame from now), or starts one.
    SharedFrame &frame = sharedFrames()[&c];
    if (!frame.id) {
        Clock *key = &c;
        frame.id = c.callAfter(m_lastDraw + kFrameMs - now, [key] {
            auto &frames = sharedFrames();
            const auto it = frames.find(key);
            if (it == frames.end())
                return;
            std::vector<FramePacer *> due = std::move(it->second.waiting);
            frames.erase(it);
            for (FramePacer *p : due) {
                p->m_pending = false;
                p->m_armedOn = nullptr;
            }
            // A draw may destroy another pacer of this frame (a window closed by what it drew).
            std::vector<FramePacer *> *outer = std::exchange(drawingNow, &due);
            for (std::size_t k = 0; k < due.size(); ++k)
                if (FramePacer *p = due[k])
                    p->draw();
            drawingNow = outer;
        });
    }
    frame.waiting.push_back(this);
    m_pending = true;
    m_armedOn = &c;
}

void FramePacer::draw()
{
    m_drawn = true;
    m_lastDraw = clock().monotonicMs();
    m_draw();
}

} // namespace qv
