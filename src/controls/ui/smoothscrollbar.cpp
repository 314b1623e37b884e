/*
 * Turns pointer presses, wheel notches and host calls into a target value and then glides the
 * value toward it on a 10 ms timer, moving it in steps until it arrives. Two repeat timers drive
 * held arrows and held track presses, and each press or glide is registered with PressTracker,
 * which can end it early through endGesture. The part rectangles in m_layout are rebuilt lazily by
 * ensureLayout whenever the widget size differs from the size last laid out. While the thumb is
 * dragged, or gliding after a drop, the thumb is placed from the target, not from the value.
 * Painting picks one of three looks: classic or flat, themed, or owner-drawn through OnPaint.
 */
#include "controls/ui/smoothscrollbar.h"
#include "controls/controltimer.h"
#include "controls/ui/paintutil.h"
#include "controls/ui/presstracker.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <algorithm>

namespace qv {

using namespace scrollrules;

SmoothScrollBar::SmoothScrollBar(QWidget *parent) : QWidget(parent)
{
    // Three timers: m_timer1 holds off a track repeat, m_timer2 repeats arrows and pages, and
    // m_smooth runs the glide.
    ControlTimerSource &timers = ControlTimerSource::current();
    m_timer1 = timers.makeTimer([this] { onTimer1(); });
    m_timer2 = timers.makeTimer([this] { onTimer2(); });
    m_smooth = timers.makeTimer([this] { onSmoothTick(); });
    // Mouse tracking lets buttonless moves reach onMouseMove, so the hot parts can follow the
    // pointer.
    setMouseTracking(true);
    // Each look paints every part, so Qt is told not to clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    detectThemeSupport();
    updateLayout();
    // Creates the shared tracker now, so that later gestureBegins calls have one to register with.
    PressTracker::instance();
}

SmoothScrollBar::SmoothScrollBar(Qt::Orientation orientation, QWidget *parent) : SmoothScrollBar(parent)
{
    setOrientation(orientation == Qt::Vertical ? 0 : 1);
}

SmoothScrollBar::~SmoothScrollBar()
{
    // Keeps the tracker from calling endGesture on a destroyed bar.
    PressTracker::forget(this);
    if (m_tracked)
        m_tracked->removeEventFilter(this);
}

QString SmoothScrollBar::AboutText()
{
    // Returns fixed text naming the control and its looks.
    return QStringLiteral("ucScrollbar 1.0.9\nA smooth-scrolling scroll bar and slider with classic, flat, "
                          "platform and owner-drawn looks.");
}

// One arrow's size across the bar and 100 pixels along it.
QSize SmoothScrollBar::sizeHint() const { return vertical() ? QSize(kArrowSize, 100) : QSize(100, kArrowSize); }

bool SmoothScrollBar::isSmoothing() const { return m_smooth->isActive(); }

// Reports the pressed flags that painting uses; unknown parts read as not pressed.
bool SmoothScrollBar::partPressed(Part part) const
{
    switch (part) {
    case PartArrow1: return m_arrow1Pressed;
    case PartArrow2: return m_arrow2Pressed;
    case PartTrackBefore: return m_trackBeforePressed;
    case PartTrackAfter: return m_trackAfterPressed;
    case PartThumb: return m_thumbPressed;
    default: return false;
    }
}

// ---- properties

void SmoothScrollBar::setValue(int value)
{
    // The layout must match the current size before the thumb is placed from the new value.
    ensureLayout();
    const int old = m_value;
    // A running glide is not stopped here, so later ticks carry on toward m_target from the new
    // value.
    m_value = std::clamp(value, m_min, m_max);
    // A dropped thumb waits for its glide; once that is over, a value set by the host (a file
    // opened, a view moved) is where the thumb belongs.
    if (m_mode == PartThumb && !m_thumbPressed && !m_smooth->isActive())
        m_mode = 0;
    // Thumb position first, then the track parts before and after it, which are cut around the
    // thumb.
    m_thumbPos = valueToThumbPos();
    calcTrackRects(m_layout, vertical(), m_thumbPos, m_thumbSize);
    update();
    if (m_value != old)
        emit Change();
}

void SmoothScrollBar::setMin(int min)
{
    // A minimum above the maximum is lowered to the maximum, and the value is pulled up into range
    // without a Change signal.
    m_min = std::min(min, m_max);
    if (m_value < m_min)
        m_value = m_min;
    recalcThumb();
    update();
}

void SmoothScrollBar::setMax(int max)
{
    // Mirrors setMin: the maximum never falls below the minimum, and a value above it is lowered
    // without a Change signal.
    m_max = std::max(max, m_min);
    if (m_value > m_max)
        m_value = m_max;
    recalcThumb();
    update();
}

void SmoothScrollBar::setSmallChange(int step)
{
    // The thumb size depends on the large change, so each step setter reruns recalcThumb.
    m_small = Limits::smallChange(step);
    recalcThumb();
    update();
}

void SmoothScrollBar::setLargeChange(int step)
{
    m_large = Limits::largeChange(step);
    recalcThumb();
    update();
}

void SmoothScrollBar::setChangeDelay(int ms) { m_changeDelay = Limits::changeDelay(ms); }
void SmoothScrollBar::setChangeFrequency(int ms) { m_changeFrequency = Limits::changeFrequency(ms); }

void SmoothScrollBar::setOrientation(int orientation)
{
    m_orientation = Limits::orientation(orientation);
    updateLayout();
}

void SmoothScrollBar::setStyle(int style)
{
    m_style = Limits::style(style);
    update();
}

void SmoothScrollBar::setShowButtons(bool show)
{
    m_showButtons = show;
    updateLayout();
}

// ---- layout

int SmoothScrollBar::trackStart() const { return scrollrules::trackStart(m_layout, vertical()); }
int SmoothScrollBar::trackLength() const { return scrollrules::trackEnd(m_layout, vertical()) - trackStart(); }

int SmoothScrollBar::valueToThumbPos() const
{
    // In thumb mode the target stands in for the value, so a dropped thumb stays where it was let
    // go while the value glides. For example, dragged to 80 from a value of 20, the thumb keeps
    // its spot for 80 throughout the glide.
    const int v = std::clamp(m_mode == PartThumb ? m_target : m_value, m_min, m_max);
    return scrollrules::valueToThumbPos(v, m_min, range(), trackStart(), trackLength(), m_thumbSize);
}

void SmoothScrollBar::recalcThumb()
{
    // Size comes first, because the position and the track parts both depend on it.
    m_thumbSize = calcThumbSize(m_large, range(), trackLength());
    m_thumbPos = valueToThumbPos();
    calcTrackRects(m_layout, vertical(), m_thumbPos, m_thumbSize);
}

void SmoothScrollBar::ensureLayout() const
{
    // Called from const getters and from events, so the layout is redone through const_cast
    // whenever the size has moved on since the last layout.
    if (m_laidOut != size())
        const_cast<SmoothScrollBar *>(this)->updateLayout();
}

void SmoothScrollBar::updateLayout()
{
    // Records the size so ensureLayout can see that this layout is current.
    m_laidOut = size();
    calcPartRects(m_layout, width(), height(), vertical(), m_showButtons);
    recalcThumb();
    update();
}

void SmoothScrollBar::resizeEvent(QResizeEvent *) { updateLayout(); }

// ---- smoothing

void SmoothScrollBar::startSmoothing()
{
    // A timer that is already running is left alone, so new targets do not reset its 10 ms rhythm.
    if (!m_smooth->isActive())
        m_smooth->start(10);
}

void SmoothScrollBar::smoothDecrease(int n)
{
    // Adding to a glide that is still running builds on its target. With a large change of 10 and
    // a value of 50, two quick pages aim at 30, not at 40 twice. The qint64 arithmetic keeps the
    // subtraction from overflowing before the clamp to the minimum.
    const qint64 from = m_smooth->isActive() ? m_target : m_value;
    m_target = int(std::max<qint64>(from - n, m_min));
    startSmoothing();
}

void SmoothScrollBar::smoothIncrease(int n)
{
    const qint64 from = m_smooth->isActive() ? m_target : m_value;
    m_target = int(std::min<qint64>(from + n, m_max));
    startSmoothing();
}

void SmoothScrollBar::ScrollToValue(int target)
{
    // The target is not clamped here; stepBy clamps the value and pulls the target back to the end
    // it reached.
    m_mode = 0;
    m_target = target;
    startSmoothing();
}

void SmoothScrollBar::onSmoothTick()
{
    ensureLayout();
    // Arrival stops the glide and, if no button is held, lets the tracker know the gesture is
    // over.
    if (m_value == m_target) {
        m_smooth->stop();
        gestureMayBeOver();
        return;
    }
    // The distance is taken in 64 bits, because two extreme ints can differ by more than an int
    // holds.
    const qint64 d = qint64(m_target) - m_value;
    const int step = smoothStep(m_factor, d);
    stepBy(d > 0 ? step : -qint64(step));
}

void SmoothScrollBar::stepBy(qint64 n)
{
    const int old = m_value;
    qint64 v = qint64(old) + n;
    // Clamping the target along with the value ensures a glide aimed past an end reaches its
    // target on the next tick and stops, rather than ticking forever.
    if (v > m_max) {
        v = m_max;
        m_target = m_max;
    } else if (v < m_min) {
        v = m_min;
        m_target = m_min;
    }
    m_value = int(v);
    // Change is emitted only when the value really moved; otherwise a repaint still shows a
    // pressed look that started at an end.
    if (m_value != old) {
        m_thumbPos = valueToThumbPos();
        calcTrackRects(m_layout, vertical(), m_thumbPos, m_thumbSize);
        update();
        emit Change();
    } else {
        update();
    }
}

// ---- wheel

void SmoothScrollBar::WheelScrollTopLeft()
{
    // Registers a gesture with no button held, so the tracker ends it once the glide finishes.
    gestureBegins(false);
    m_mode = 0;
    smoothDecrease(m_wheel);
    // Restarted on every notch; when it fires, onTimer1 hands over to m_timer2.
    m_timer1->stop();
    m_timer1->start(150);
}

void SmoothScrollBar::WheelScrollBotRight()
{
    gestureBegins(false);
    m_mode = 0;
    smoothIncrease(m_wheel);
    m_timer1->stop();
    m_timer1->start(150);
}

void SmoothScrollBar::AttachHorizontalScrollBar(SmoothScrollBar *horizontal)
{
    // Only a vertical bar takes a partner. A null pointer detaches it, and a vertical partner is
    // ignored, which keeps the earlier partner.
    if (!vertical())
        return;
    if (!horizontal) {
        m_attached = nullptr;
        return;
    }
    if (!horizontal->vertical())
        m_attached = horizontal;
}

void SmoothScrollBar::TrackMouseWheelOnHwnd(QWidget *widget)
{
    // The wheel filter moves from the previously tracked widget to the new one; a null widget just
    // removes it.
    if (m_tracked)
        m_tracked->removeEventFilter(this);
    m_tracked = widget;
    if (widget)
        widget->installEventFilter(this);
}

bool SmoothScrollBar::takeWheel(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    // Only a purely horizontal delta counts as sideways; a diagonal delta uses its vertical part.
    const bool sideways = delta.y() == 0 && delta.x() != 0;
    const int d = sideways ? delta.x() : delta.y();
    if (d == 0)
        return false;
    SmoothScrollBar *target = this;
    // Shift or a sideways wheel sends the motion to the attached horizontal bar.
    if (m_attached && ((event->modifiers() & Qt::ShiftModifier) || sideways))
        target = m_attached;
    // A bar that the user cannot see or use does not move under the wheel.
    if (!target->isEnabled() || !target->isVisible())
        return false;
    // A wheel notch is 120; finer wheels add up to a notch. Each message makes at most one step.
    int &rest = target->m_wheelRemainder;
    // The remainder belongs to the bar that moves and starts over when the direction turns. Fine
    // deltas of 40 add up to 40, 80 and then 120, which makes one step. A single delta of 240
    // still makes only one step, and the excess is dropped.
    if ((rest > 0) != (d > 0))
        rest = 0;
    rest += d;
    if (std::abs(rest) < 120)
        return true;
    rest = 0;
    // Forward or up moves toward the minimum; back or down moves toward the maximum.
    if (d > 0)
        target->WheelScrollTopLeft();
    else
        target->WheelScrollBotRight();
    return true;
}

void SmoothScrollBar::wheelEvent(QWheelEvent *event)
{
    if (takeWheel(event))
        event->accept();
    else
        event->ignore();
}

bool SmoothScrollBar::eventFilter(QObject *watched, QEvent *event)
{
    // Wheel events on the tracked widget are swallowed only when a bar used them; the others reach
    // the widget as usual.
    if (event->type() == QEvent::Wheel && watched == m_tracked.data()) {
        if (takeWheel(static_cast<QWheelEvent *>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- pointer

void SmoothScrollBar::mousePressEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    // Button codes are 1 left, 2 right and 4 for any other; modifier bits are 1 Shift, 2 Control
    // and 4 Alt.
    emit MouseDown(int(event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4),
                   int(event->modifiers() & Qt::ShiftModifier ? 1 : 0) | (event->modifiers() & Qt::ControlModifier ? 2 : 0)
                       | (event->modifiers() & Qt::AltModifier ? 4 : 0),
                   float(p.x()), float(p.y()));
    if (event->button() == Qt::LeftButton) {
        // A new left press clears any earlier early end, so its own release is reported.
        m_pressEnded = false;
        gestureBegins(true);
        onLButtonDown(int(p.x()), int(p.y()));
    }
}

void SmoothScrollBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is an ordinary press.
    mousePressEvent(event);
}

void SmoothScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    // The press that this release belonged to was ended already, with its MouseUp.
    if (event->button() == Qt::LeftButton && m_pressEnded) {
        // Swallowing this release keeps MouseUp from being emitted twice for one press.
        m_pressEnded = false;
        return;
    }
    const QPointF p = event->position();
    emit MouseUp(int(event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4),
                 int(event->modifiers() & Qt::ShiftModifier ? 1 : 0) | (event->modifiers() & Qt::ControlModifier ? 2 : 0)
                     | (event->modifiers() & Qt::AltModifier ? 4 : 0),
                 float(p.x()), float(p.y()));
    if (event->button() == Qt::LeftButton) {
        // The button flag clears before gestureMayBeOver, which ends the gesture only with no
        // button held and no glide running.
        m_buttonHeld = false;
        onLButtonUp();
        gestureMayBeOver();
    }
}

void SmoothScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    // A held button or a held Shift or Control routes the move to drag handling, which also leaves
    // the hot parts as they are.
    const bool keys = event->buttons() != Qt::NoButton
                      || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    onMouseMove(keys, int(event->position().x()), int(event->position().y()));
}

void SmoothScrollBar::leaveEvent(QEvent *)
{
    // Only repaints if some part was hot.
    if (m_arrow1Hot || m_arrow2Hot || m_thumbHot) {
        m_arrow1Hot = m_arrow2Hot = m_thumbHot = false;
        update();
    }
}

void SmoothScrollBar::onLButtonDown(int x, int y)
{
    ensureLayout();
    m_mouseX = x;
    m_mouseY = y;
    // The part under the press becomes the mode that repeat ticks, moves and the release act on.
    m_mode = hitTest(m_layout, x, y);
    switch (m_mode) {
    case PartArrow1:
        m_arrow1Pressed = true;
        // Hot is cleared because the flat and owner-drawn looks check hot before pressed, so a hot
        // arrow would never show as pressed.
        m_arrow1Hot = false;
        smoothDecrease(m_small);
        m_timer2->stop();
        // The first step is taken at once; after the delay, onTimer2 repeats it every 50 ms.
        m_timer2->start(m_changeDelay);
        break;
    case PartArrow2:
        m_arrow2Pressed = true;
        m_arrow2Hot = false;
        smoothIncrease(m_small);
        m_timer2->stop();
        m_timer2->start(m_changeDelay);
        break;
    case PartTrackBefore:
        m_trackBeforePressed = true;
        smoothDecrease(m_large);
        m_timer1->stop();
        // Track presses wait on m_timer1, and onTimer1 then starts m_timer2 at the change
        // frequency.
        m_timer1->start(m_changeDelay);
        break;
    case PartTrackAfter:
        m_trackAfterPressed = true;
        smoothIncrease(m_large);
        m_timer1->stop();
        m_timer1->start(m_changeDelay);
        break;
    case PartThumb:
        // With no glide running the target may be stale (a value set by the host): the thumb
        // stands for the value.
        if (!m_smooth->isActive())
            m_target = m_value;
        // Offset from the pointer to the thumb's leading edge, so the thumb keeps its grab point.
        // A thumb top at 40 pressed at y 47 gives -7, and a move to y 60 puts the thumb at 53.
        m_dragOffset = vertical() ? m_layout.thumb.top - m_mouseY : m_layout.thumb.left - m_mouseX;
        m_thumbPressed = true;
        m_thumbHot = false;
        update();
        break;
    default:
        break;
    }
    // Arrow and track presses show their look with the next smoothing step; a press that moves
    // nothing (at an end) still shows it now.
    update();
}

void SmoothScrollBar::onMouseMove(bool keys, int x, int y)
{
    ensureLayout();
    m_mouseX = x;
    m_mouseY = y;
    if (keys) {
        if ((m_mode == PartArrow1 && m_arrow1Pressed) || (m_mode == PartArrow2 && m_arrow2Pressed)) {
            update();
        } else if (m_mode == PartThumb && m_thumbPressed) {
            const int oldPos = m_thumbPos;
            // Outside the drag area the thumb stays where it is.
            if (m_layout.drag.contains(x, y)) {
                const int start = trackStart();
                const int end = start + trackLength();
                int pos = m_dragOffset + (vertical() ? y : x);
                if (pos < start)
                    pos = start;
                // Keeps the whole thumb in the track. With a track from 17 to 183 and a 30-pixel
                // thumb, a position of 170 becomes 153.
                if (pos + m_thumbSize > end)
                    pos = end - m_thumbSize;
                m_thumbPos = pos;
                int e = m_value;
                // The thumb follows the pointer at once, and the value glides after it. Restarting
                // the timer begins the glide toward the new value without waiting.
                if (thumbPosToValue(m_thumbPos, m_min, range(), start, trackLength(), m_thumbSize, e) && e != m_value) {
                    m_smooth->stop();
                    m_target = e;
                    m_smooth->start(10);
                }
            }
            if (m_thumbPos != oldPos) {
                calcTrackRects(m_layout, vertical(), m_thumbPos, m_thumbSize);
                update();
                // Scroll marks a change of thumb position, not of value; Change follows from the
                // glide steps.
                emit Scroll();
            }
        }
        return;
    }
    const Part h = hitTest(m_layout, x, y);
    // Only arrows and the thumb can be hot; the track parts and the gap never are.
    bool *hot = h == PartArrow1 ? &m_arrow1Hot : h == PartArrow2 ? &m_arrow2Hot : h == PartThumb ? &m_thumbHot : nullptr;
    if (hot && !*hot) {
        m_arrow1Hot = m_arrow2Hot = m_thumbHot = false;
        *hot = true;
        update();
    } else if (!hot && (m_arrow1Hot || m_arrow2Hot || m_thumbHot)) {
        // The pointer left the hot part for the track, the gap or nothing.
        m_arrow1Hot = m_arrow2Hot = m_thumbHot = false;
        update();
    }
}

void SmoothScrollBar::onLButtonUp()
{
    m_timer1->stop();
    m_timer2->stop();
    // Thumb mode outlives the release, so the dropped thumb keeps its place while the glide
    // finishes. A host setValue, the next press or endGesture clears it.
    if (m_mode != PartThumb)
        m_mode = 0;
    m_arrow1Pressed = m_arrow2Pressed = m_trackBeforePressed = m_trackAfterPressed = m_thumbPressed = false;
    // Repositions the thumb from the value, or from the target in thumb mode, and drops the
    // pressed looks.
    m_thumbPos = valueToThumbPos();
    calcTrackRects(m_layout, vertical(), m_thumbPos, m_thumbSize);
    update();
}

void SmoothScrollBar::gestureBegins(bool pressed)
{
    if (pressed)
        m_buttonHeld = true;
    // A wheel gesture that starts during a held press is still registered with the left button,
    // because m_buttonHeld is still set.
    PressTracker::instance().begin(this, m_buttonHeld ? Qt::LeftButton : Qt::NoButton, [this] { endGesture(); });
}

void SmoothScrollBar::gestureMayBeOver()
{
    if (!m_buttonHeld && !m_smooth->isActive())
        PressTracker::instance().finished(this);
}

void SmoothScrollBar::endGesture()
{
    // Run by the tracker when the user's attention moves away: the glide stops where it is and any
    // press ends as a release would.
    const bool held = m_buttonHeld;
    m_buttonHeld = false;
    // The real release that comes later is then swallowed by mouseReleaseEvent.
    m_pressEnded = held;
    m_smooth->stop();
    m_target = m_value;
    m_mode = 0;
    onLButtonUp();
    if (held)
        emit MouseUp(1, 0, float(m_mouseX), float(m_mouseY));
}

void SmoothScrollBar::onTimer1()
{
    m_timer1->stop();
    // After the hold-off, paging repeats at the change frequency.
    m_timer2->start(m_changeFrequency);
}

void SmoothScrollBar::onTimer2()
{
    const int pointer = vertical() ? m_mouseY : m_mouseX;
    switch (m_mode) {
    case PartArrow1:
        smoothDecrease(m_small);
        m_timer2->stop();
        m_timer2->start(50);
        break;
    case PartArrow2:
        smoothIncrease(m_small);
        m_timer2->stop();
        m_timer2->start(50);
        break;
    case PartTrackBefore:
        // Paging continues only while the thumb lies wholly past the pointer. Once it covers the
        // pointer, the pressed look goes, but the timer keeps running, so moving the pointer
        // further back starts paging again.
        if (m_thumbPos > pointer) {
            m_trackBeforePressed = true;
            smoothDecrease(m_large);
        } else {
            m_trackBeforePressed = false;
            update();
        }
        break;
    case PartTrackAfter:
        if (m_thumbPos + m_thumbSize < pointer) {
            m_trackAfterPressed = true;
            smoothIncrease(m_large);
        } else {
            m_trackAfterPressed = false;
            update();
        }
        break;
    default:
        break;
    }
}

void SmoothScrollBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        update();
    if (event->type() == QEvent::StyleChange) {
        // A new style may draw parts differently, so the probe runs again before the ThemeChanged
        // signal.
        detectThemeSupport();
        emit ThemeChanged();
        update();
    }
    QWidget::changeEvent(event);
}

void SmoothScrollBar::detectThemeSupport()
{
    // Styles can change at run time, so the bar always listens. It is themed only when the style
    // draws a scroll bar's parts one by one: some draw the whole bar at once and nothing for a
    // single part, and the bar then keeps its classic look.
    m_isXP = true;
    // The probe draws one up arrow into a transparent square; any pixel that differs from the
    // first shows that the style drew something. A uniform fill therefore counts as not drawn.
    QImage probe(kArrowSize, kArrowSize, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter p(&probe);
        QStyleOptionSlider o;
        o.initFrom(this);
        o.state |= QStyle::State_Enabled;
        o.rect = probe.rect();
        o.orientation = Qt::Vertical;
        o.state &= ~QStyle::State_Horizontal;
        o.minimum = 0;
        o.maximum = 100;
        o.subControls = QStyle::SC_ScrollBarSubLine;
        style()->drawControl(QStyle::CE_ScrollBarSubLine, &o, &p, this);
    }
    const QRgb first = probe.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < probe.height() && !drawn; ++y)
        for (int x = 0; x < probe.width() && !drawn; ++x)
            drawn = probe.pixel(x, y) != first;
    m_isThemed = drawn;
}

// ---- painting

void SmoothScrollBar::paintEvent(QPaintEvent *)
{
    ensureLayout();
    QPainter p(this);
    // Style 3 is owner-drawn and style 2 is themed if the probe found part drawing; style 1 is
    // flat, and any other value, or style 2 without theming, is classic.
    if (m_style == 3)
        paintOwnerDrawn(p);
    else if (m_style == 2 && m_isThemed)
        paintThemed(p);
    else
        paintClassicOrFlat(p, m_style == 1);
}

namespace {

// Box right and bottom are treated as exclusive, so width is right minus left.
QRect toRect(const Box &b) { return QRect(b.left, b.top, b.right - b.left, b.bottom - b.top); }

ArrowDirection arrowDir(bool vertical, bool first)
{
    if (vertical)
        return first ? ArrowDirection::Up : ArrowDirection::Down;
    return first ? ArrowDirection::Left : ArrowDirection::Right;
}

} // namespace

void SmoothScrollBar::paintClassicOrFlat(QPainter &p, bool flat)
{
    const QPalette &pal = palette();
    const bool enabled = isEnabled();
    // In the flat look, hot wins over pressed; in the classic look, only pressed counts.
    auto arrow = [&](const Box &b, bool first, bool pressed, bool hot) {
        const QRect r = toRect(b);
        if (r.isEmpty())
            return;
        const ArrowDirection dir = arrowDir(vertical(), first);
        if (!enabled)
            drawScrollArrow(p, r, dir, flat ? ArrowLook::FlatInactive : ArrowLook::Inactive, pal);
        else if (flat)
            drawScrollArrow(p, r, dir, hot ? ArrowLook::FlatHot : pressed ? ArrowLook::FlatPressed : ArrowLook::Flat, pal);
        else
            drawScrollArrow(p, r, dir, pressed ? ArrowLook::Pushed : ArrowLook::Normal, pal);
    };
    auto track = [&](const Box &b, bool pressed) {
        const QRect r = toRect(b);
        if (r.isEmpty())
            return;
        // A pressed track part is filled black while the bar is enabled; otherwise it gets the
        // checkered fill.
        if (enabled && pressed)
            p.fillRect(r, Qt::black);
        else
            fillCheckerTrack(p, r);
    };
    arrow(m_layout.arrow1, true, m_arrow1Pressed, m_arrow1Hot);
    arrow(m_layout.arrow2, false, m_arrow2Pressed, m_arrow2Hot);
    if (m_layout.trackVisible) {
        track(m_layout.trackBefore, m_trackBeforePressed);
        track(m_layout.trackAfter, m_trackAfterPressed);
        const QRect t = toRect(m_layout.thumb);
        if (!t.isEmpty()) {
            // A disabled thumb keeps its face and outline but ignores hot and pressed.
            if (!enabled) {
                p.fillRect(t, pal.color(QPalette::Button));
                if (!flat)
                    drawEdge(p, t, kEdgeRaised, pal);
                else
                    drawFrame(p, t, pal.color(QPalette::Dark));
            } else if (!flat) {
                p.fillRect(t, pal.color(QPalette::Button));
                drawEdge(p, t, kEdgeRaised, pal);
            } else if (m_thumbHot || m_thumbPressed) {
                p.fillRect(t, pal.color(QPalette::Dark));
            } else {
                p.fillRect(t, pal.color(QPalette::Button));
                drawFrame(p, t, pal.color(QPalette::Dark));
            }
        }
    }
    if (m_layout.gapVisible)
        fillCheckerTrack(p, toRect(m_layout.gap));
}

void SmoothScrollBar::paintThemed(QPainter &p)
{
    QStyle *st = style();
    QStyleOptionSlider opt;
    opt.initFrom(this);
    opt.orientation = orientation();
    opt.minimum = m_min;
    opt.maximum = m_max;
    opt.sliderPosition = m_value;
    opt.sliderValue = m_value;
    opt.singleStep = m_small;
    opt.pageStep = m_large;
    if (vertical())
        opt.state &= ~QStyle::State_Horizontal;
    else
        opt.state |= QStyle::State_Horizontal;
    const bool enabled = isEnabled();
    auto part = [&](QStyle::ControlElement element, QStyle::SubControl sub, const Box &b, bool hot, bool pressed) {
        const QRect r = toRect(b);
        if (r.isEmpty())
            return;
        // Each part gets its own copy of the options, with only its subcontrol and state set.
        QStyleOptionSlider o = opt;
        o.rect = r;
        o.subControls = sub;
        o.activeSubControls = (hot || pressed) ? sub : QStyle::SC_None;
        // Clears the hover and pressed states that initFrom may have set, so only this bar's own
        // flags decide them.
        o.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken);
        if (enabled && hot)
            o.state |= QStyle::State_MouseOver;
        if (enabled && pressed)
            o.state |= QStyle::State_Sunken;
        p.save();
        p.setClipRect(r);
        // Filling with the window colour first covers pixels the style leaves untouched, which
        // would otherwise show stale content, since the background is not cleared.
        p.fillRect(r, palette().color(QPalette::Window));
        st->drawControl(element, &o, &p, this);
        p.restore();
    };
    // Both arrows show hot while the pointer is over either of them.
    const bool arrowsHot = m_arrow1Hot || m_arrow2Hot;
    part(QStyle::CE_ScrollBarSubLine, QStyle::SC_ScrollBarSubLine, m_layout.arrow1, arrowsHot, m_arrow1Pressed);
    part(QStyle::CE_ScrollBarAddLine, QStyle::SC_ScrollBarAddLine, m_layout.arrow2, arrowsHot, m_arrow2Pressed);
    if (m_layout.trackVisible) {
        part(QStyle::CE_ScrollBarSubPage, QStyle::SC_ScrollBarSubPage, m_layout.trackBefore, false, m_trackBeforePressed);
        part(QStyle::CE_ScrollBarAddPage, QStyle::SC_ScrollBarAddPage, m_layout.trackAfter, false, m_trackAfterPressed);
        part(QStyle::CE_ScrollBarSlider, QStyle::SC_ScrollBarSlider, m_layout.thumb, m_thumbHot, m_thumbPressed);
    }
    if (m_layout.gapVisible)
        part(QStyle::CE_ScrollBarSubPage, QStyle::SC_ScrollBarSubPage, m_layout.gap, false, false);
}

void SmoothScrollBar::paintOwnerDrawn(QPainter &p)
{
    auto raise = [&](const Box &b, int part, int state) {
        // Handlers draw through the painter during this signal; the painter exists only for this
        // paint event.
        emit OnPaint(&p, b.left, b.top, b.right, b.bottom, part, state);
    };
    // Owner-drawn states are 0 normal, 1 pressed and 2 hot, and hot takes precedence.
    raise(m_layout.arrow1, PaintArrow1, m_arrow1Hot ? 2 : m_arrow1Pressed ? 1 : 0);
    raise(m_layout.arrow2, PaintArrow2, m_arrow2Hot ? 2 : m_arrow2Pressed ? 1 : 0);
    if (m_layout.trackVisible) {
        raise(m_layout.trackBefore, PaintTrackBefore, m_trackBeforePressed ? 1 : 0);
        raise(m_layout.trackAfter, PaintTrackAfter, m_trackAfterPressed ? 1 : 0);
        raise(m_layout.thumb, PaintThumb, m_thumbHot ? 2 : m_thumbPressed ? 1 : 0);
    }
    if (m_layout.gapVisible)
        raise(m_layout.gap, PaintGap, 0);
}

} // namespace qv
