#include "document/ui/workspaceview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPolygon>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "document/document.h"
#include "document/shapes.h"
#include "base/ui/colours.h"
#include "document/ui/fontmeasurer.h"
#include "base/numbers.h"

namespace qv {

namespace {

int R(double x) { return clampedInt(x); }

// Whether r, widened by margin, reaches into any part of the exposed region: a frame that moved
// from one end of the flowchart to the other exposes two small areas, not the band between them.
bool reaches(const QRegion &exposed, const QRectF &r, qreal margin)
{
    const QRectF widened = r.adjusted(-margin, -margin, margin, margin);
    return std::any_of(exposed.begin(), exposed.end(), [&widened](const QRect &e) { return QRectF(e).intersects(widened); });
}

// Whole pixels covering r. A block may lie far beyond anything a screen shows (a file can place it
// at 3E9), so the area is first cut down to a range whose pixels fit in an int with room to spare.
QRect pixelArea(const QRectF &r)
{
    constexpr qreal kFar = 1 << 24;
    const QRectF cut = r.intersected(QRectF(-kFar, -kFar, 2 * kFar, 2 * kFar));
    return cut.isNull() ? QRect() : cut.toAlignedRect();
}

// The part of a line inside bounds (Liang-Barsky), or nothing. The painter draws a line whose
// ends lie very far out (a block at 3.4E38) cut short or smeared; cut here, it draws what shows.
std::optional<QLineF> partInside(const QLineF &l, const QRectF &bounds)
{
    const double dx = l.dx(), dy = l.dy();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {l.x1() - bounds.left(), bounds.right() - l.x1(), l.y1() - bounds.top(), bounds.bottom() - l.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (!(t0 <= t1))
        return std::nullopt;
    return QLineF(l.pointAt(t0), l.pointAt(t1));
}

constexpr int kScrollMax = 500;
constexpr int kWheelStep = 10;

} // namespace

WorkspaceView::WorkspaceView(Document *doc, QWidget *parent)
    : QWidget(parent), m_areaPacer([this] { repaintChangedAreas(); })
{
    setObjectName(QStringLiteral("WorkSpace"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::ClickFocus);
    setDocument(doc);
}

WorkspaceView::~WorkspaceView()
{
    if (m_doc && m_doc->customTextMeasurer() == &m_measurer)
        m_doc->setTextMeasurer(nullptr);
}

void WorkspaceView::setDocument(Document *doc)
{
    if (m_changedConn)
        disconnect(m_changedConn);
    if (m_areaConn)
        disconnect(m_areaConn);
    if (m_selectorConn)
        disconnect(m_selectorConn);
    if (m_doc && m_doc != doc && m_doc->customTextMeasurer() == &m_measurer)
        m_doc->setTextMeasurer(nullptr);
    m_doc = doc;
    if (doc) {
        m_changedConn = connect(doc, &Document::changed, this, qOverload<>(&QWidget::update));
        m_areaConn = connect(doc, &Document::areaChanged, this, [this](const QRectF &area) {
            m_changedArea += pixelArea(area.adjusted(-2, -2, 2, 2));
            m_areaPacer.request();
        });
        m_selectorConn = connect(doc, &Document::selectorChanged, this, [this] {
            m_frameChanged = true;
            m_areaPacer.request();
        });
        if (!doc->customTextMeasurer())
            doc->setTextMeasurer(&m_measurer);
    }
    update();
}

QRegion WorkspaceView::frameArea(const SelectionFrame &frame)
{
    // The frame's pen reaches a pixel beyond its rectangle.
    return frame.visible ? QRegion(pixelArea(frame.rect.adjusted(-2, -2, 2, 2))) : QRegion();
}

void WorkspaceView::repaintChangedAreas()
{
    QRegion area = std::exchange(m_changedArea, QRegion());
    if (std::exchange(m_frameChanged, false) && m_doc) {
        // Where paints drew the frame (they note it) and where it is now: the frame went through
        // many blocks between two screen frames, but only these places show it.
        area += std::exchange(m_frameDrawn, QRegion());
        area += frameArea(m_doc->selector());
    }
    if (!area.isEmpty())
        update(area);
}

bool WorkspaceView::event(QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange) {
        if (QWidget *top = window(); top != m_paintingWindow) {
            if (m_paintingWindow)
                m_paintingWindow->removeEventFilter(this);
            m_paintingWindow = top;
            if (top != this)
                top->installEventFilter(this);
        }
    }
    return QWidget::event(event);
}

bool WorkspaceView::eventFilter(QObject *watched, QEvent *event)
{
    // The window is about to paint what was asked for. A run may have moved the frame on since the
    // area was taken: it joins this paint where it is now, and leaves the places it was drawn, so
    // that the screen never shows the run without its frame.
    if (event->type() == QEvent::UpdateRequest && watched == m_paintingWindow && m_frameChanged && m_doc) {
        const QRegion now = frameArea(m_doc->selector());
        if (!now.isEmpty() || !m_frameDrawn.isEmpty())
            update(now + m_frameDrawn);
    }
    return QWidget::eventFilter(watched, event);
}

void WorkspaceView::setGridOn(bool on)
{
    m_gridOn = on;
    update();
}

void WorkspaceView::setGridStep(int step)
{
    m_gridStep = step;
    update();
}

void WorkspaceView::setSurfaceBackground(const QColor &c)
{
    m_surfaceBackground = c;
    update();
}

void WorkspaceView::setConnectorColor(const QColor &c)
{
    m_connectorColor = c;
    update();
}

int WorkspaceView::surfaceAt(const QPoint &pos) const
{
    if (!m_doc)
        return -1;
    // Later blocks lie on top of earlier ones, and a block brought to the front on top of all.
    int found = -1;
    quint64 foundRaise = 0;
    const QPointF at(pos);
    for (const auto &b : m_doc->blocks) {
        if (!b->isVisible() || !b->hasSurface())
            continue;
        const QRectF r(b->shapeLeft(), b->shapeTop(), b->shapeWidth(), b->shapeHeight());
        if (!r.contains(at))
            continue;
        const quint64 raise = m_doc->surfaceRaise(b->surfaceIndex());
        if (found == -1 || raise >= foundRaise) {
            found = b->surfaceIndex();
            foundRaise = raise;
        }
    }
    return found;
}

void WorkspaceView::paintBlock(QPainter &p, const Block &b, const QPalette &palette, const QColor &surfaceBackground)
{
    const int w = b.shapeWidth();
    const int h = b.shapeHeight();
    if (w <= 0 || h <= 0)
        return;
    p.save();
    p.setClipRect(QRect(0, 0, w, h));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, w, h), surfaceBackground);

    const double W = w - 1;
    const double H = h - 1;
    const QColor border = toQColor(b.borderColour(), palette);
    const QColor fill = toQColor(b.fillColour(), palette);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);

    QPolygon outline;
    auto polygon = [&](std::initializer_list<QPointF> pts) {
        for (const QPointF &pt : pts)
            outline << QPoint(R(pt.x()), R(pt.y()));
        p.drawPolygon(outline);
    };

    switch (b.shape()) {
    case ShapeRectangle:
        p.fillRect(QRect(0, 0, w, h), border);
        if (w > 2 && h > 2)
            p.fillRect(QRect(1, 1, w - 2, h - 2), fill);
        break;
    case ShapeEllipse: {
        const double radius = W / 2;
        const double aspect = H / 55.0;
        double rx, ry;
        if (aspect < 1) {
            rx = radius;
            ry = radius * aspect;
        } else {
            ry = radius;
            rx = aspect > 0 ? radius / aspect : radius;
        }
        p.drawEllipse(QPointF(W / 2, H / 2), rx, ry);
        break;
    }
    case ShapeCircle:
        p.drawEllipse(QPointF(W / 2, H / 2), W / 2, W / 2);
        break;
    case ShapeParallelogram:
        polygon({{10, 0}, {W, 0}, {W - 10, H}, {0, H}});
        break;
    case ShapeDiamond:
        polygon({{W / 2, 0}, {W, H / 2}, {W / 2, H}, {0, H / 2}});
        break;
    case ShapeHexagon:
        polygon({{0, H / 2}, {10, 0}, {W - 10, 0}, {W, H / 2}, {W - 10, H}, {10, H}});
        break;
    default:
        // An unknown kind is reported once by the document; here only the captions are drawn.
        break;
    }

    // An input or output block's slanted sides cut into its surface: its captions stay inside them
    // as every caption stays inside its surface.
    if (b.shape() == ShapeParallelogram)
        p.setClipRegion(QRegion(outline, Qt::WindingFill), Qt::IntersectClip);
    p.setPen(toQColor(b.textColour(), palette));
    p.setFont(blockCaptionFont());
    const QFontMetricsF fm(p.font());
    auto textAt = [&](const QString &text, double x, double y) {
        p.drawText(QPointF(x, y + fm.ascent()), text);
    };
    if (!b.upperCaption().isEmpty()) {
        textAt(b.upperCaption(), W / 2 - fm.horizontalAdvance(b.upperCaption()) / 2, H / 2 - fm.height());
        textAt(b.caption(), W / 2 - fm.horizontalAdvance(b.caption()) / 2, H / 2.2);
    } else if (!b.caption().isEmpty()) {
        textAt(b.caption(), W / 2 - fm.horizontalAdvance(b.caption()) / 2, H / 2 - fm.height() / 2);
    }
    p.restore();
}

void WorkspaceView::paintConnectors(QPainter &p, const QRegion &exposed)
{
    const QPen linePen(m_connectorColor, 2, Qt::SolidLine, Qt::RoundCap);
    const QColor dotBorder(128, 128, 128);
    const QRectF shown = QRectF(rect()).adjusted(-16, -16, 16, 16);
    auto drawLine = [&p, &shown](const QLineF &l) {
        if (const auto part = partInside(l, shown))
            p.drawLine(*part);
    };
    for (const auto &l : m_doc->connectors) {
        const ConnectorDrawing &d = l->drawing();
        if (d.lineShown || d.arrowShown) {
            const QRectF bounds = QRectF(d.p1, d.p2).normalized().adjusted(-1, -1, 1, 1);
            if (reaches(exposed, bounds, 12) || bounds.width() < 2 || bounds.height() < 2) {
                p.setPen(linePen);
                if (d.lineShown)
                    drawLine(QLineF(d.p1, d.p2));
                if (d.arrowShown && shown.intersects(d.dot)) {
                    drawLine(d.legUp);
                    drawLine(d.legDown);
                    p.setPen(QPen(dotBorder, 1));
                    p.setBrush(m_connectorColor);
                    p.drawEllipse(d.dot);
                    p.setBrush(Qt::NoBrush);
                }
            }
        }
    }
}

void WorkspaceView::paintConnectorCaptions(QPainter &p, const QRegion &exposed)
{
    // Over the blocks: a YES or NO whose line runs beneath a block must still tell the branches apart.
    const QColor labelBack(64, 64, 64);
    const QColor labelText(255, 255, 0);
    p.setFont(connectorLabelFont());
    p.setPen(labelText);
    for (const auto &l : m_doc->connectors) {
        const ConnectorDrawing &d = l->drawing();
        if (d.labelShown && reaches(exposed, d.label, 0)) {
            p.fillRect(d.label, labelBack);
            p.drawText(d.label, Qt::AlignRight | Qt::AlignVCenter, l->caption());
        }
    }
}

void WorkspaceView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRegion &exposedArea = event->region();
    const QRect exposed = event->rect();
    p.fillRect(exposed, Qt::white);
    if (m_gridOn && m_gridStep > 1) {
        p.setPen(QColor(0xE0, 0xE0, 0xE0));
        const int s = m_gridStep;
        const int x0 = (std::max(exposed.left(), 0) + s - 1) / s * s;
        const int y0 = (std::max(exposed.top(), 0) + s - 1) / s * s;
        QVector<QPoint> dots;
        for (int x = x0; x <= exposed.right(); x += s)
            for (int y = y0; y <= exposed.bottom(); y += s)
                dots.append(QPoint(x, y));
        p.drawPoints(dots.constData(), int(dots.size()));
    }
    if (!m_doc)
        return;
    if (m_doc->loadsGui())
        paintConnectors(p, exposedArea);

    const SelectionFrame &sel = m_doc->selector();
    if (sel.visible) {
        if (const QRegion drawn = frameArea(sel); exposedArea.intersects(drawn))
            m_frameDrawn += drawn;
        p.setPen(QPen(toQColor(sel.borderColor, palette()), sel.borderWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(sel.rect.adjusted(1, 1, -1, -1));
    }

    // Blocks in collection order; those brought to the front last, in the order they were raised.
    QVector<const Block *> shown;
    for (const auto &b : m_doc->blocks) {
        if (!b->isVisible() || !b->hasSurface())
            continue;
        const QRectF r(std::floor(b->shapeLeft()), std::floor(b->shapeTop()), b->shapeWidth() + 1, b->shapeHeight() + 1);
        if (reaches(exposedArea, r, 0))
            shown.append(b.get());
    }
    if (m_doc->anySurfaceRaised())
        std::stable_sort(shown.begin(), shown.end(), [this](const Block *a, const Block *b) {
            return m_doc->surfaceRaise(a->surfaceIndex()) < m_doc->surfaceRaise(b->surfaceIndex());
        });
    for (const Block *b : shown) {
        p.save();
        p.translate(QPointF(b->shapeLeft(), b->shapeTop()));
        paintBlock(p, *b, palette(), m_surfaceBackground);
        p.restore();
    }
    if (m_doc->loadsGui())
        paintConnectorCaptions(p, exposedArea);
}

void WorkspaceView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int idx = surfaceAt(pos);
    if (idx > 0)
        emit blockPressed(idx, event->button(), pos);
    else
        emit workspacePressed(event->button(), pos);
}

void WorkspaceView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int idx = surfaceAt(event->position().toPoint());
    if (idx > 0)
        emit blockDoubleClicked(idx);
}

void WorkspaceView::wheelEvent(QWheelEvent *event)
{
    if (!m_doc)
        return;
    // Touchpads and fine wheels send turns far smaller than a notch: they add up, so that their
    // sum scrolls as whole notches do. Pixels, where the device gives them, scroll the blocks by
    // as much (in whole scroll units), the rest kept for the next turn.
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    const bool byPixels = !pixels.isNull();
    const QPoint delta = byPixels ? pixels : angle;
    const bool horizontal = (event->modifiers() & Qt::ShiftModifier) || (delta.y() == 0 && delta.x() != 0);
    const int d = delta.y() != 0 ? delta.y() : delta.x();
    if (d == 0) {
        event->ignore();
        return;
    }
    int &rest = (byPixels ? m_pixelRest : m_angleRest)[horizontal ? 0 : 1];
    if ((rest > 0) != (d > 0))
        rest = 0; // a turn the other way starts afresh
    rest += d;
    int units = 0;
    if (byPixels) {
        units = rest / Document::kScrollStep;
        rest -= units * Document::kScrollStep;
    } else {
        const int notches = rest / 120;
        rest -= notches * 120;
        units = notches * kWheelStep;
    }
    if (units != 0) {
        int h = m_doc->hScroll();
        int v = m_doc->vScroll();
        if (horizontal)
            h = std::clamp(h - units, 0, kScrollMax);
        else
            v = std::clamp(v - units, 0, kScrollMax);
        m_doc->setScroll(h, v);
    }
    event->accept();
}

} // namespace qv
