/*
 * Draws and drives a skinned scroll bar made of two arrow parts at the ends, a track between them
 * and a thumb inside the track. Each part's size comes from its picture for the current state when
 * pictures are in use, or else the full cross width by kFaceLength. redrawAll is the hub: it lays
 * the parts out, picks each part's Normal, Hover or Pressed state from the pointer and the held
 * flags, sizes the parts, and gets the scale and value back from skinrules::geometry using the
 * thumb's pixel offset m_thumbPos. A press captures one target until every button is up. Held
 * arrows and page areas repeat through four timers that tick every 100 ms, and PressTracker can
 * end a hold early through endPress.
 */
#include "controls/ui/skinnedscrollbar.h"
#include "controls/controltimer.h"
#include "controls/skinnedmath.h"
#include "controls/ui/paintutil.h"
#include "controls/ui/presstracker.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace qv {

using namespace skinrules;

namespace {

// Maps the 0 to 5 codes kept by setStateNormal, setStateOver and setStateDown to edge flags for
// drawEdge; any other code gives 0, and paintEvent draws no edge for 0.
int edgeBits(int code)
{
    switch (code) {
    case 0: return kEdgeRaised;
    case 1: return kEdgeSunken;
    case 2: return kEdgeBump;
    case 3: return kEdgeEtched;
    case 4: return kRaisedOuter;
    case 5: return kSunkenOuter;
    default: return 0;
    }
}

} // namespace

// Each timer callback checks whether its arrow or page area is still held and stops itself if not.
// Mouse tracking is on so hover states follow pointer moves with no button down.
SkinnedScrollBar::SkinnedScrollBar(QWidget *parent) : QWidget(parent)
{
    ControlTimerSource &timers = ControlTimerSource::current();
    m_tmUp = timers.makeTimer([this] { tickArrow(true); });
    m_tmDn = timers.makeTimer([this] { tickArrow(false); });
    m_tmUp2 = timers.makeTimer([this] { tickPage(true); });
    m_tmDn2 = timers.makeTimer([this] { tickPage(false); });
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(17, 81);
    redrawAll();
    PressTracker::instance();
}

// Removes this widget from the tracker, which press() handed an endPress callback capturing this.
SkinnedScrollBar::~SkinnedScrollBar() { PressTracker::forget(this); }

// 17 pixels across and 81 along; the orientation only swaps the two.
QSize SkinnedScrollBar::sizeHint() const { return vertical() ? QSize(17, 81) : QSize(81, 17); }

// ---- properties

void SkinnedScrollBar::setOrientation(int orientation)
{
    m_orientation = orientation;
    redrawAll();
}

// Clamps first, then turns the value into a thumb offset. With min 0 and unit scale 2, value 10
// gives m_thumbPos 20. redrawAll then stores whatever value geometry gives back.
void SkinnedScrollBar::setValue(double value)
{
    const double v = clampValue(value, m_min, m_max);
    m_value = v;
    m_thumbPos = m_unitScale * (v - m_min);
    redrawAll();
}

void SkinnedScrollBar::setMin(double min) { m_min = min; redrawAll(); }
void SkinnedScrollBar::setMax(double max) { m_max = max; redrawAll(); }
int SkinnedScrollBar::SmallChange() const { return readChange(m_small); }
void SkinnedScrollBar::setSmallChange(double step) { m_small = step; redrawAll(); }
int SkinnedScrollBar::LargeChange() const { return readChange(m_large); }
void SkinnedScrollBar::setLargeChange(double step) { m_large = step; redrawAll(); }
QColor SkinnedScrollBar::TrackColor() const { return m_trackColor.isValid() ? m_trackColor : palette().color(QPalette::Light); }
void SkinnedScrollBar::setTrackColor(const QColor &colour) { m_trackColor = colour; redrawAll(); }
void SkinnedScrollBar::setStateNormal(int edge) { m_stateNormal = edge; redrawAll(); }
void SkinnedScrollBar::setStateOver(int edge) { m_stateOver = edge; redrawAll(); }
void SkinnedScrollBar::setStateDown(int edge) { m_stateDown = edge; redrawAll(); }
void SkinnedScrollBar::setUsePictureUp(bool use) { m_usePicture[FirstArrow] = use; redrawAll(); }
void SkinnedScrollBar::setUsePictureThumb(bool use) { m_usePicture[Thumb] = use; redrawAll(); }
void SkinnedScrollBar::setUsePictureDown(bool use) { m_usePicture[SecondArrow] = use; redrawAll(); }

// Pictures are kept per part and per state. In picture mode sizePart takes the part's size from
// the picture for its current state, so pictures of different sizes resize the part when its state
// changes.
void SkinnedScrollBar::setPartPicture(SkinPart part, PartState state, const QPixmap &picture)
{
    m_pictures[part][state] = picture;
    redrawAll();
}

void SkinnedScrollBar::setBackgroundPicture(const QPixmap &picture)
{
    m_background = picture;
    redrawAll();
}

// ---- layout

Box SkinnedScrollBar::thumbInTrack() const { return m_parts[Thumb].moved(-m_track.left, -m_track.top); }

// The first arrow is pinned to the origin, the second to the far end, and the track fills the
// space between them. Vertical example: height 81 and arrows 17 tall give a first arrow at 0 to
// 17, a second at 64 to 81, and a track from 17 to 64.
void SkinnedScrollBar::layoutParts()
{
    const int cw = width(), ch = height();
    Box &p1 = m_parts[FirstArrow];
    Box &p3 = m_parts[SecondArrow];
    p1 = {0, 0, p1.width(), p1.height()};
    if (vertical()) {
        p3 = {0, ch - p3.height(), p3.width(), ch};
        m_track = {0, p1.height(), cw, p3.top};
    } else {
        p3 = {cw - p3.width(), 0, cw, p3.height()};
        m_track = {p1.width(), 0, p3.left, ch};
    }
    // When the bar is shorter than both arrows together, the track collapses to empty instead of
    // getting a negative size.
    if (m_track.right < m_track.left)
        m_track.right = m_track.left;
    if (m_track.bottom < m_track.top)
        m_track.bottom = m_track.top;
    // The thumb lives in the track: it keeps its offset there when the track moves.
    const Box t = m_parts[Thumb];
    // The thumb always sits on the track's leading cross edge. Along the track it takes the
    // rounded offset, so m_thumbPos 12.6 places it 13 pixels past the track start.
    const int offAcross = 0;
    const int offAlong = int(std::nearbyint(m_thumbPos));
    m_parts[Thumb] = vertical() ? Box{m_track.left + offAcross, m_track.top + offAlong, m_track.left + offAcross + t.width(),
                                      m_track.top + offAlong + t.height()}
                                : Box{m_track.left + offAlong, m_track.top + offAcross, m_track.left + offAlong + t.width(),
                                      m_track.top + offAcross + t.height()};
}

// Keeps the part's left and top and resets only its width and height. It then lays out again,
// because the second arrow's position and the track depend on the new size.
void SkinnedScrollBar::sizePart(SkinPart part, PartState state)
{
    Box &b = m_parts[part];
    int w = b.width(), h = b.height();
    if (m_usePicture[part]) {
        const QPixmap &pic = m_pictures[part][state];
        // A missing picture leaves the part at its size.
        if (!pic.isNull()) {
            w = pic.width();
            h = pic.height();
        }
    } else if (vertical()) {
        w = width();
        h = kFaceLength;
    } else {
        w = kFaceLength;
        h = height();
    }
    b.right = b.left + w;
    b.bottom = b.top + h;
    layoutParts();
}

// False once the pointer has left the widget (leaveEvent clears m_pointerKnown). Track excludes
// the area under the thumb.
bool SkinnedScrollBar::isPointerOver(Target t) const
{
    if (!m_pointerKnown || !rect().contains(m_pointer))
        return false;
    const int x = m_pointer.x(), y = m_pointer.y();
    switch (t) {
    case Arrow1: return m_parts[FirstArrow].contains(x, y);
    case Arrow2: return m_parts[SecondArrow].contains(x, y);
    case ThumbTarget: return m_parts[Thumb].contains(x, y);
    case Track: return m_track.contains(x, y) && !m_parts[Thumb].contains(x, y);
    default: return false;
    }
}

// Order settles overlaps: the arrows win over the thumb, and the thumb wins over the track, so a
// press on the track is never inside the thumb.
SkinnedScrollBar::Target SkinnedScrollBar::targetAt(const QPoint &p) const
{
    if (m_parts[FirstArrow].contains(p.x(), p.y()))
        return Arrow1;
    if (m_parts[SecondArrow].contains(p.x(), p.y()))
        return Arrow2;
    if (m_parts[Thumb].contains(p.x(), p.y()))
        return ThumbTarget;
    if (m_track.contains(p.x(), p.y()))
        return Track;
    return None;
}

// Lets the const paint path redo the layout when the size changed since the last redrawAll.
void SkinnedScrollBar::ensureDrawn() const
{
    if (m_drawnSize != size())
        const_cast<SkinnedScrollBar *>(this)->redrawAll();
}

// Pressed needs the pointer over the part while that part is held. Hover needs the pointer over it
// while nothing is held. So a held arrow shows Normal once the pointer slides off it, and no other
// part shows hover during a hold.
void SkinnedScrollBar::redrawAll()
{
    m_drawnSize = size();
    layoutParts();
    const bool anyPressed = m_upPressed || m_downPressed || m_thumbDragging || m_pageUpPressed || m_pageDownPressed;
    const struct
    {
        SkinPart part;
        Target target;
        bool pressed;
    } order[] = {{FirstArrow, Arrow1, m_upPressed}, {Thumb, ThumbTarget, m_thumbDragging}, {SecondArrow, Arrow2, m_downPressed}};
    for (const auto &o : order) {
        PartState s = Normal;
        if (isPointerOver(o.target) && o.pressed)
            s = Pressed;
        else if (isPointerOver(o.target) && !anyPressed)
            s = Hover;
        m_states[o.part] = s;
        // Parts are sized in the order first arrow, thumb, second arrow, and each sizePart call
        // lays the parts out again.
        sizePart(o.part, s);
    }
    // The thumb's offset decides the value; without a scale the thumb rests at the track start.
    const Scale sc = skinrules::geometry(m_thumbPos, trackLength(), along(m_parts[Thumb]), m_min, m_max, m_value);
    // A zero scale means the value cannot move, so the thumb is parked at the track start. The
    // layout is then repeated to place it there.
    m_unitScale = sc.unitScale;
    m_value = sc.value;
    if (m_unitScale == 0)
        m_thumbPos = 0;
    layoutParts();
    update();
}

// Needs both arrows, the thumb and 10 spare pixels along the bar. With three 17-pixel parts that
// is 61, so a height of 50 grows to 61. The resize produces another resize event, which lays the
// parts out at the new size.
void SkinnedScrollBar::ensureMinimumLength()
{
    const int need = along(m_parts[FirstArrow]) + along(m_parts[SecondArrow]) + along(m_parts[Thumb]) + 10;
    if (vertical() && need > height())
        resize(width(), need);
    else if (!vertical() && need > width())
        resize(need, height());
}

void SkinnedScrollBar::resizeEvent(QResizeEvent *)
{
    redrawAll();
    ensureMinimumLength();
}

void SkinnedScrollBar::showEvent(QShowEvent *) { redrawAll(); }

void SkinnedScrollBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::EnabledChange)
        redrawAll();
    QWidget::changeEvent(event);
}

// ---- steps

void SkinnedScrollBar::stepArrow(bool back)
{
    // Moves the thumb offset by SmallChange through skinrules' step functions, with the forward
    // step bounded by available(). m_value is not touched here; the caller's redrawAll derives it.
    m_thumbPos = back ? stepBack(m_thumbPos, m_small, m_unitScale)
                      : stepForward(m_thumbPos, m_small, m_unitScale, available());
    emit Change();
}

void SkinnedScrollBar::stepPage(bool back)
{
    m_thumbPos = back ? stepBack(m_thumbPos, m_large, m_unitScale)
                      : stepForward(m_thumbPos, m_large, m_unitScale, available());
    emit Change();
}

// Stops its timer once the arrow is no longer held. While held, it steps only when the pointer is
// over that arrow, so dragging off pauses the repeat without ending the hold.
void SkinnedScrollBar::tickArrow(bool first)
{
    const bool held = first ? m_upPressed : m_downPressed;
    if (!held) {
        (first ? m_tmUp : m_tmDn)->stop();
        return;
    }
    if (isPointerOver(first ? Arrow1 : Arrow2))
        stepArrow(first);
    redrawAll();
}

// The direction was fixed at press time. Here the pointer only needs to be somewhere on the track,
// on either side of the thumb.
void SkinnedScrollBar::tickPage(bool back)
{
    const bool held = back ? m_pageUpPressed : m_pageDownPressed;
    if (!held) {
        (back ? m_tmUp2 : m_tmDn2)->stop();
        return;
    }
    if (isPointerOver(Track))
        stepPage(back);
    redrawAll();
}

// ---- pointer

void SkinnedScrollBar::press(Target t, Qt::MouseButton button, const QPoint &pos)
{
    // Any real target starts a tracked press, so endPress runs if attention moves away mid-hold.
    // Arrows accept any button, but only a left release steps them.
    if (t != None)
        PressTracker::instance().begin(this, button, [this] { endPress(); });
    switch (t) {
    case Arrow1:
        m_upPressed = true;
        m_tmUp->start(100);
        break;
    case Arrow2:
        m_downPressed = true;
        m_tmDn->start(100);
        break;
    case ThumbTarget:
        if (button == Qt::LeftButton) {
            // Stores how far into the thumb it was grabbed; mouseMoveEvent keeps the pointer at
            // that same spot.
            m_grabOffset = float(alongOf(pos) - (vertical() ? m_parts[Thumb].top : m_parts[Thumb].left));
            m_thumbDragging = true;
        }
        break;
    case Track:
        if (button == Qt::LeftButton && isPointerOver(Track)) {
            const int p = alongOf(pos) - (vertical() ? m_track.top : m_track.left);
            const Box th = thumbInTrack();
            const int start = vertical() ? th.top : th.left;
            const int end = vertical() ? th.bottom : th.right;
            // Example: track-relative press at 5 with the thumb spanning 20 to 37 pages back; a
            // press at 37 or later pages forward.
            if (p < start) {
                m_pageUpPressed = true;
                m_tmUp2->start(100);
            } else if (p >= end) {
                m_pageDownPressed = true;
                m_tmDn2->start(100);
            }
        }
        break;
    default:
        break;
    }
    redrawAll();
}

void SkinnedScrollBar::mousePressEvent(QMouseEvent *event)
{
    m_pointer = event->position().toPoint();
    m_pointerKnown = true;
    // A target captured earlier stays captured while any button is down, so a second button goes
    // to the same target.
    if (m_captured == None)
        m_captured = targetAt(m_pointer);
    press(m_captured, event->button(), m_pointer);
}

void SkinnedScrollBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pointer = event->position().toPoint();
    m_pointerKnown = true;
    if (m_captured == None)
        m_captured = targetAt(m_pointer);
    // A double click on an arrow is a press of its own; thumb and track take no second press.
    if (m_captured == Arrow1 || m_captured == Arrow2)
        press(m_captured, Qt::LeftButton, m_pointer);
}

// A move with no button down on an arrow clears that arrow's hold and stops its timer.
void SkinnedScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer = event->position().toPoint();
    m_pointerKnown = true;
    const bool held = event->buttons() != Qt::NoButton;
    const Target t = m_captured != None ? m_captured : targetAt(m_pointer);
    switch (t) {
    case Arrow1:
        if (!held) {
            m_upPressed = false;
            m_tmUp->stop();
        }
        break;
    case Arrow2:
        if (!held) {
            m_downPressed = false;
            m_tmDn->stop();
        }
        break;
    case ThumbTarget:
        if (event->buttons() == Qt::LeftButton && m_thumbDragging) {
            const int a = available();
            // Example: grabbed 5 pixels into the thumb with the pointer now 12 pixels past its top
            // gives delta 7. m_thumbPos then grows by 7, capped at available(), or at 0 when
            // available() is negative. Dragging raises Scroll, not Change.
            const int inThumb = alongOf(m_pointer) - (vertical() ? m_parts[Thumb].top : m_parts[Thumb].left);
            const double delta = double(inThumb) - double(m_grabOffset);
            if (delta < 0) {
                m_thumbPos = m_thumbPos + delta > 0 ? m_thumbPos + delta : 0;
                emit Scroll();
            } else if (delta > 0) {
                m_thumbPos = m_thumbPos + delta < a ? m_thumbPos + delta : std::max(a, 0);
                emit Scroll();
            }
        }
        break;
    default:
        break;
    }
    redrawAll();
}

void SkinnedScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    m_pointer = event->position().toPoint();
    m_pointerKnown = true;
    const Target t = m_captured;
    const bool left = event->button() == Qt::LeftButton;
    switch (t) {
    case Arrow1:
    case Arrow2: {
        const bool first = t == Arrow1;
        // A left release steps once, so a click shorter than the first 100 ms tick still moves one
        // SmallChange.
        if (left)
            stepArrow(first);
        (first ? m_upPressed : m_downPressed) = false;
        (first ? m_tmUp : m_tmDn)->stop();
        break;
    }
    case ThumbTarget:
        m_thumbDragging = false;
        break;
    case Track:
        // Pages only when the pointer is still on the track and on the same side of the thumb as
        // at the press.
        if (left && isPointerOver(Track)) {
            const int p = alongOf(m_pointer) - (vertical() ? m_track.top : m_track.left);
            const Box th = thumbInTrack();
            if (m_pageUpPressed && p < (vertical() ? th.top : th.left))
                stepPage(true);
            else if (m_pageDownPressed && p >= (vertical() ? th.bottom : th.right))
                stepPage(false);
        }
        m_pageUpPressed = m_pageDownPressed = false;
        m_tmUp2->stop();
        m_tmDn2->stop();
        break;
    default:
        break;
    }
    // The capture and the tracked press end only when the last button is up.
    if (event->buttons() == Qt::NoButton) {
        m_captured = None;
        PressTracker::instance().finished(this);
    }
    redrawAll();
}

// Clears every hold, timer and capture without stepping or raising Change.
void SkinnedScrollBar::endPress()
{
    m_upPressed = m_downPressed = m_thumbDragging = m_pageUpPressed = m_pageDownPressed = false;
    m_tmUp->stop();
    m_tmDn->stop();
    m_tmUp2->stop();
    m_tmDn2->stop();
    m_captured = None;
    redrawAll();
}

// Only the hover and pressed look is dropped; held flags and timers keep running.
void SkinnedScrollBar::leaveEvent(QEvent *)
{
    m_pointerKnown = false;
    redrawAll();
}

// ---- painting

void SkinnedScrollBar::paintEvent(QPaintEvent *)
{
    // The whole widget is filled first because it is marked opaque.
    ensureDrawn();
    QPainter p(this);
    const QPalette &pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Button));

    // Track: its colour, a button-shadow line along each long side, then the background tiles.
    const QRect tr = m_track.toRect();
    if (!tr.isEmpty()) {
        p.save();
        p.setClipRect(tr);
        p.fillRect(tr, TrackColor());
        const QColor shadow = pal.color(QPalette::Dark);
        if (vertical()) {
            p.fillRect(QRect(tr.left(), tr.top(), 1, tr.height()), shadow);
            p.fillRect(QRect(tr.right(), tr.top(), 1, tr.height()), shadow);
        } else {
            p.fillRect(QRect(tr.left(), tr.top(), tr.width(), 1), shadow);
            p.fillRect(QRect(tr.left(), tr.bottom(), tr.width(), 1), shadow);
        }
        if (!m_background.isNull() && m_background.width() > 0 && m_background.height() > 0) {
            const int pw = m_background.width(), ph = m_background.height();
            const int w = tr.width(), h = tr.height();
            // One tile is always drawn at the track start, with more only while the track is
            // larger than the tile. Example: track height 47 and tile height 20 give rows at 0, 20
            // and 40. The clip keeps them inside the track.
            for (int y = 0; y == 0 || (h > ph && y <= h); y += ph)
                for (int x = 0; x == 0 || (w > pw && x <= w); x += pw)
                    p.drawPixmap(tr.left() + x, tr.top() + y, m_background);
        }
        p.restore();
    }

    // Indexed by the part's current state.
    const int edges[3] = {edgeBits(m_stateNormal), edgeBits(m_stateOver), edgeBits(m_stateDown)};
    const int across = vertical() ? width() : height();
    // The thumb is clipped to the track so it never paints over an arrow. A part in picture mode
    // shows only its picture, with no glyph and no edge.
    auto drawPart = [&](SkinPart part, bool clipToTrack) {
        const QRect r = m_parts[part].toRect();
        if (r.isEmpty())
            return;
        p.save();
        p.setClipRect(clipToTrack ? r.intersected(tr) : r);
        const PartState s = m_states[part];
        p.fillRect(r, pal.color(QPalette::Button));
        if (m_usePicture[part]) {
            const QPixmap &pic = m_pictures[part][s];
            if (!pic.isNull())
                p.drawPixmap(r.topLeft(), pic);
        } else {
            if (part != Thumb) {
                const QColor text = pal.color(QPalette::ButtonText);
                // Glyph rows run across the bar. They are horizontal lines when vertical; for a
                // horizontal bar rows and columns swap.
                for (const GlyphLine &l : glyphLines(across, part == FirstArrow, s == Pressed)) {
                    const QRect line = vertical() ? QRect(r.left() + l.from, r.top() + l.row, l.to - l.from + 1, 1)
                                                  : QRect(r.left() + l.row, r.top() + l.from, 1, l.to - l.from + 1);
                    p.fillRect(line, text);
                }
            }
            if (edges[s])
                drawEdge(p, r, edges[s], pal);
        }
        p.restore();
    };
    // The arrows are painted after the thumb, so they cover it where the two overlap.
    drawPart(Thumb, true);
    drawPart(FirstArrow, false);
    drawPart(SecondArrow, false);
}

} // namespace qv
