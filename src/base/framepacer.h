#pragma once
// Paces the redraw of a display to the screen's refresh. A change after a quiet spell is drawn at
// once; changes that follow one another faster than a screen frame are gathered and drawn together
// when the frame is over, so a run that changes a display a thousand times a second draws it about
// sixty times, and the last draw always shows the latest state. A display frame, not a wait:
// nothing but the drawing depends on it. The draws held back on one clock are made together, so
// the displays of one window are painted in one pass.
#include <QtGlobal>
#include <functional>

namespace qv {

class Clock;

class FramePacer
{
public:
    static constexpr qint64 kFrameMs = 16;

    explicit FramePacer(std::function<void()> draw, Clock *clock = nullptr);
    ~FramePacer();
    FramePacer(const FramePacer &) = delete;
    FramePacer &operator=(const FramePacer &) = delete;

    // The clock that spaces the draws (null: the system clock). A draw already due is kept.
    void setClock(Clock *clock);
    // What the display shows changed: draws now, or when the current frame is over.
    void request();
    // A draw is held back to the end of the frame.
    bool pending() const { return m_pending; }

private:
    Clock &clock() const;
    void draw();
    void leaveFrame();

    std::function<void()> m_draw;
    Clock *m_clock = nullptr;
    Clock *m_armedOn = nullptr;
    bool m_pending = false;
    bool m_drawn = false;
    qint64 m_lastDraw = 0;
};

} // namespace qv
