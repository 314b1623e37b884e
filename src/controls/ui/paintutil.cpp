#include "controls/ui/paintutil.h"

#include <QPainter>
#include <QPolygon>

namespace qv {

namespace {

// Top-left and bottom-right colours of one ring of the edge.
void ring(QPainter &p, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    p.restore();
}

} // namespace

void drawEdge(QPainter &p, const QRect &r, int edge, const QPalette &pal, bool soft)
{
    const QColor light = pal.color(QPalette::Midlight); // 3-D light
    const QColor highlight = pal.color(QPalette::Light); // button highlight
    const QColor shadow = pal.color(QPalette::Dark);     // button shadow
    const QColor dark = pal.color(QPalette::Shadow);     // 3-D dark shadow
    const QRect outer = r;
    const QRect inner = r.adjusted(1, 1, -1, -1);
    if (edge & kRaisedOuter)
        ring(p, outer, soft ? highlight : light, dark);
    else if (edge & kSunkenOuter)
        ring(p, outer, soft ? dark : shadow, highlight);
    if (edge & kRaisedInner)
        ring(p, inner, soft ? light : highlight, shadow);
    else if (edge & kSunkenInner)
        ring(p, inner, soft ? shadow : dark, light);
}

void drawFrame(QPainter &p, const QRect &r, const QColor &colour) { ring(p, r, colour, colour); }

void fillCheckerTrack(QPainter &p, const QRect &r)
{
    if (r.isEmpty())
        return;
    p.save();
    p.fillRect(r, Qt::white);
    // Anchored at the widget's origin so the pattern stays put as the thumb moves.
    p.setBrushOrigin(0, 0);
    p.fillRect(r, QBrush(Qt::black, Qt::Dense4Pattern));
    p.restore();
}

namespace {

void glyph(QPainter &p, const QRect &r, ArrowDirection dir, const QColor &colour, int shift)
{
    // A filled triangle sized to the button, as the classic scroll arrow.
    const int size = std::max(2, std::min(r.width(), r.height()) / 4);
    const QPoint c = r.center() + QPoint(shift, shift);
    QPolygon tri;
    switch (dir) {
    case ArrowDirection::Up:
        tri << QPoint(c.x(), c.y() - size / 2) << QPoint(c.x() - size, c.y() - size / 2 + size)
            << QPoint(c.x() + size, c.y() - size / 2 + size);
        break;
    case ArrowDirection::Down:
        tri << QPoint(c.x(), c.y() + size / 2) << QPoint(c.x() - size, c.y() + size / 2 - size)
            << QPoint(c.x() + size, c.y() + size / 2 - size);
        break;
    case ArrowDirection::Left:
        tri << QPoint(c.x() - size / 2, c.y()) << QPoint(c.x() - size / 2 + size, c.y() - size)
            << QPoint(c.x() - size / 2 + size, c.y() + size);
        break;
    case ArrowDirection::Right:
        tri << QPoint(c.x() + size / 2, c.y()) << QPoint(c.x() + size / 2 - size, c.y() - size)
            << QPoint(c.x() + size / 2 - size, c.y() + size);
        break;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(colour);
    p.setBrush(colour);
    p.drawPolygon(tri);
    p.restore();
}

} // namespace

void drawScrollArrow(QPainter &p, const QRect &r, ArrowDirection dir, ArrowLook look, const QPalette &pal)
{
    if (r.isEmpty())
        return;
    const QColor face = pal.color(QPalette::Button);
    const QColor text = pal.color(QPalette::ButtonText);
    const QColor shadow = pal.color(QPalette::Dark);
    const QColor highlight = pal.color(QPalette::Light);
    // Every look is a filled square, a raised edge or a one-pixel frame (or neither), and the arrow.
    QColor fill = face, frame = shadow, arrow = text;
    bool raised = false;
    int shift = 0;
    switch (look) {
    case ArrowLook::Normal:
        raised = true;
        break;
    case ArrowLook::Pushed:
        shift = 1;
        break;
    case ArrowLook::Inactive:
        // Embossed: a highlight-coloured arrow below and right of the shadow-coloured one.
        raised = true;
        arrow = shadow;
        break;
    case ArrowLook::Flat:
        break;
    case ArrowLook::FlatPressed: {
        // The flat look with its colours inverted.
        auto inv = [](const QColor &c) { return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue()); };
        fill = inv(face);
        frame = inv(shadow);
        arrow = inv(text);
        break;
    }
    case ArrowLook::FlatHot:
        // A highlight-coloured arrow on a shadow-coloured square.
        fill = shadow;
        frame = QColor();
        arrow = highlight;
        break;
    case ArrowLook::FlatInactive:
        arrow = shadow;
        break;
    }
    p.fillRect(r, fill);
    if (raised)
        drawEdge(p, r, kEdgeRaised, pal);
    else if (frame.isValid())
        drawFrame(p, r, frame);
    if (look == ArrowLook::Inactive)
        glyph(p, r, dir, highlight, 1);
    glyph(p, r, dir, arrow, shift);
}

} // namespace qv
