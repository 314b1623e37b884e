/*
 * Draws every icon and banner in code with QPainter, so no image files are read. toolPicture
 * paints one named tool on a 32 by 32 grid scaled to the requested size, and toolIcon gathers four
 * sizes of it; an unknown name gets a plain square outline. appIcon and widePicture share
 * drawFlowMark, a small flowchart drawn into any rectangle. widePicture also shrinks its title and
 * subtitle until they fit the space the mark leaves.
 */
#include "shell/ui/pictures.h"

#include <QFontMetricsF>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace qv {

namespace {

// These are the shared colours of the drawing helpers and tool pictures below.
const QColor kTeal(0, 152, 157);
const QColor kInk(40, 48, 56);
const QColor kPaper(250, 250, 246);
const QColor kGreen(46, 160, 67);
const QColor kRed(214, 48, 49);
const QColor kAmber(240, 170, 30);
const QColor kBlue(40, 110, 200);

// Draws a sheet of paper with the caller's pen. With fold, the top right corner is cut back by 30%
// of the width; for example, a width of 18 gives a cut of 5.4.
void page(QPainter &p, const QRectF &r, bool fold = true)
{
    QPainterPath path;
    const qreal f = r.width() * 0.3;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - (fold ? f : 0), r.top());
    path.lineTo(r.right(), r.top() + (fold ? f : 0));
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(path);
}

// Draws a blue body, then a label strip over the middle 60% of the top 35%, then a light panel 70%
// wide over the bottom 45%.
void disk(QPainter &p, const QRectF &r)
{
    p.setBrush(kBlue);
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top(), r.width() * 0.6, r.height() * 0.35));
    p.setBrush(QColor(220, 230, 240));
    p.drawRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.55, r.width() * 0.7, r.height() * 0.45));
}

// Fills a rounded rectangle with the given colour and leaves the pen as the caller set it.
void block(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setBrush(c);
    p.drawRoundedRect(r, 2, 2);
}

// The head is two strokes, each 5 long, running back from the end point at 0.5 radians either side
// of the line's direction, so it points correctly at any angle.
void arrowLine(QPainter &p, QPointF a, QPointF b)
{
    p.drawLine(a, b);
    const qreal ang = std::atan2(b.y() - a.y(), b.x() - a.x());
    const qreal len = 5;
    p.drawLine(b, b - QPointF(std::cos(ang - 0.5) * len, std::sin(ang - 0.5) * len));
    p.drawLine(b, b - QPointF(std::cos(ang + 0.5) * len, std::sin(ang + 0.5) * len));
}

// The pen is replaced with a thick red one and stays set after the call, so callers set their pen
// again before drawing more.
void cross(QPainter &p, const QRectF &r)
{
    QPen pen(kRed, 3, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// Each name chooses one drawing in a single if/else chain; every branch starts from the ink pen
// set here and may change both pen and brush.
void drawTool(QPainter &p, const QString &name)
{
    // Drawn on a 32 x 32 grid.
    p.setPen(QPen(kInk, 1.5));
    if (name == u"new") {
        page(p, QRectF(7, 3, 18, 26));
        p.setPen(QPen(kGreen, 3));
        p.drawLine(QPointF(22, 20), QPointF(30, 20));
        p.drawLine(QPointF(26, 16), QPointF(26, 24));
    } else if (name == u"open") {
        p.setBrush(kAmber);
        QPainterPath path;
        path.moveTo(3, 8); path.lineTo(12, 8); path.lineTo(15, 11); path.lineTo(28, 11);
        path.lineTo(28, 26); path.lineTo(3, 26); path.closeSubpath();
        p.drawPath(path);
        p.setBrush(QColor(255, 210, 100));
        // The lighter front flap is drawn over the folder back, shifted right at the top so the
        // folder looks open.
        QPolygonF front({QPointF(6, 15), QPointF(31, 15), QPointF(28, 26), QPointF(3, 26)});
        p.drawPolygon(front);
    } else if (name == u"save") {
        disk(p, QRectF(4, 4, 24, 24));
    } else if (name == u"saveas") {
        disk(p, QRectF(2, 2, 22, 22));
        p.setPen(QPen(kAmber.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 28), QPointF(29, 17));
    } else if (name == u"lock") {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 3));
        // Qt angles are in sixteenths of a degree, so 180 * 16 draws the upper half circle of the
        // shackle.
        p.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
        p.drawLine(QPointF(9, 11), QPointF(9, 15));
        p.drawLine(QPointF(23, 11), QPointF(23, 15));
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(kAmber);
        p.drawRoundedRect(QRectF(6, 14, 20, 15), 2, 2);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(16, 21), 2, 2);
    } else if (name == u"top") {
        page(p, QRectF(6, 12, 20, 17), false);
        p.setPen(QPen(kTeal, 3, Qt::SolidLine, Qt::RoundCap));
        arrowLine(p, QPointF(16, 20), QPointF(16, 3));
    } else if (name == u"connect") {
        block(p, QRectF(3, 3, 14, 9), kTeal.lighter(150));
        block(p, QRectF(15, 21, 14, 9), kTeal.lighter(150));
        p.setPen(QPen(kInk, 2));
        arrowLine(p, QPointF(10, 12), QPointF(22, 21));
    } else if (name == u"delline") {
        p.setPen(QPen(kInk, 2));
        arrowLine(p, QPointF(5, 5), QPointF(27, 27));
        cross(p, QRectF(16, 4, 12, 12));
    } else if (name == u"delblock") {
        block(p, QRectF(4, 8, 20, 14), kTeal.lighter(150));
        cross(p, QRectF(17, 15, 12, 12));
    } else if (name == u"media") {
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(3, 6, 26, 20), 3, 3);
        p.setBrush(kPaper);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(13, 11), QPointF(22, 16), QPointF(13, 21)}));
    } else if (name == u"console") {
        p.setBrush(QColor(20, 24, 28));
        p.drawRoundedRect(QRectF(3, 5, 26, 22), 2, 2);
        p.setPen(QPen(QColor(120, 230, 120), 2));
        p.drawLine(QPointF(7, 11), QPointF(11, 14));
        p.drawLine(QPointF(11, 14), QPointF(7, 17));
        p.drawLine(QPointF(13, 20), QPointF(21, 20));
    } else if (name == u"variables") {
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 5, 24, 22));
        for (int y : {12, 19})
            p.drawLine(QPointF(4, y), QPointF(28, y));
        p.drawLine(QPointF(14, 5), QPointF(14, 27));
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 6, QFont::Bold));
        p.drawText(QRectF(4, 5, 10, 7), Qt::AlignCenter, QStringLiteral("x"));
    } else if (name == u"timer") {
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(16, 17), 12, 12);
        p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 17), QPointF(16, 9));
        p.drawLine(QPointF(16, 17), QPointF(21, 20));
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(13, 3), QPointF(19, 3));
    } else if (name == u"counter") {
        p.setBrush(QColor(20, 24, 28));
        p.drawRect(QRectF(2, 8, 28, 16));
        p.setPen(QColor(255, 80, 60));
        p.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 8, QFont::Bold));
        p.drawText(QRectF(2, 8, 28, 16), Qt::AlignCenter, QStringLiteral("123"));
    } else if (name == u"gauge") {
        p.setBrush(kPaper);
        p.drawPie(QRectF(3, 6, 26, 26), 0, 180 * 16);
        p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 19), QPointF(23, 11));
    } else if (name == u"chart") {
        p.setBrush(kPaper);
        p.drawRect(QRectF(3, 4, 26, 24));
        p.setPen(QPen(kBlue, 2));
        p.drawPolyline(QPolygonF({QPointF(5, 22), QPointF(11, 15), QPointF(16, 19), QPointF(21, 9), QPointF(27, 13)}));
    } else if (name == u"image") {
        p.setBrush(QColor(200, 230, 250));
        p.drawRect(QRectF(3, 6, 26, 20));
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF({QPointF(4, 25), QPointF(13, 14), QPointF(20, 25)}));
        p.setBrush(kAmber);
        p.drawEllipse(QPointF(23, 12), 3, 3);
    } else if (name == u"board") {
        p.setBrush(QColor(0, 120, 140));
        p.drawRoundedRect(QRectF(3, 7, 26, 18), 2, 2);
        p.setBrush(kInk);
        p.drawRect(QRectF(12, 12, 8, 8));
        p.setPen(QPen(kPaper, 1));
        for (int x = 6; x <= 26; x += 4) {
            p.drawLine(QPointF(x, 8), QPointF(x, 10));
            p.drawLine(QPointF(x, 22), QPointF(x, 24));
        }
    } else if (name == u"run") {
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF({QPointF(8, 4), QPointF(28, 16), QPointF(8, 28)}));
    } else if (name == u"stop") {
        p.setBrush(kRed);
        p.drawRoundedRect(QRectF(6, 6, 20, 20), 2, 2);
    } else if (name == u"pause") {
        p.setBrush(kAmber);
        p.drawRect(QRectF(7, 5, 6, 22));
        p.drawRect(QRectF(19, 5, 6, 22));
    } else if (name == u"continue") {
        p.setBrush(kBlue);
        p.drawRect(QRectF(5, 5, 5, 22));
        p.drawPolygon(QPolygonF({QPointF(13, 5), QPointF(28, 16), QPointF(13, 27)}));
    } else if (name == u"refresh") {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kTeal.darker(120), 3, Qt::SolidLine, Qt::RoundCap));
        // The arc starts at 60 degrees and sweeps 280, leaving a gap on the upper right where the
        // arrowhead triangle sits.
        p.drawArc(QRectF(6, 6, 20, 20), 60 * 16, 280 * 16);
        p.setBrush(kTeal.darker(120));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(19, 2), QPointF(26, 8), QPointF(17, 11)}));
    } else if (name == u"portclosed" || name == u"portopen") {
        const bool open = name == u"portopen";
        p.setBrush(QColor(90, 90, 90));
        p.drawRect(QRectF(3, 11, 10, 10));
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(13, 14), QPointF(open ? 19 : 15, 14));
        p.drawLine(QPointF(13, 18), QPointF(open ? 19 : 15, 18));
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(open ? kGreen : kRed);
        p.drawRect(QRectF(open ? 19 : 20, 10, 10, 12));
    } else if (name == u"message") {
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 14), QPointF(16, 23));
        p.drawPoint(QPointF(16, 9));
    } else {
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4, 4, 24, 24));
    }
}

} // namespace

// Builds one tool picture at size x size pixels from the 32-unit drawing.
QPixmap toolPicture(const QString &name, int size)
{
    QPixmap pm(size, size);
    // The transparent fill lets the picture sit on any background.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The scale is size/32; for example, size 16 gives 0.5 and size 48 gives 1.5, so the grid
    // coordinates fill any size.
    p.scale(size / 32.0, size / 32.0);
    drawTool(p, name);
    return pm;
}

QIcon toolIcon(const QString &name)
{
    QIcon icon;
    // With four drawn sizes, Qt can pick the closest one for each use instead of scaling a single
    // pixmap.
    for (int s : {16, 24, 32, 48})
        icon.addPixmap(toolPicture(name, s));
    return icon;
}

// All coordinates are fractions of r, so the mark scales with it. The pen width grows with the
// width but never drops below 1.5; for example, a width of 76 gives 1.9.
static void drawFlowMark(QPainter &p, const QRectF &r)
{
    // A tiny flowchart: start oval, a decision diamond, an action box, joined by lines.
    const qreal w = r.width(), h = r.height();
    p.setPen(QPen(Qt::white, std::max<qreal>(1.5, w / 40)));
    p.setBrush(QColor(165, 242, 232));
    const QRectF start(r.left() + w * 0.3, r.top() + h * 0.04, w * 0.4, h * 0.18);
    p.drawEllipse(start);
    // The diamond is centred at half height and is 30% tall, from 0.35h to 0.65h. Lines join it to
    // the oval, whose bottom is at 0.22h, and to the box that starts at 0.76h.
    const QPointF c(r.center().x(), r.top() + h * 0.5);
    p.drawLine(QPointF(c.x(), start.bottom()), QPointF(c.x(), c.y() - h * 0.15));
    p.setBrush(QColor(255, 210, 100));
    p.drawPolygon(QPolygonF({QPointF(c.x(), c.y() - h * 0.15), QPointF(c.x() + w * 0.25, c.y()),
                             QPointF(c.x(), c.y() + h * 0.15), QPointF(c.x() - w * 0.25, c.y())}));
    p.drawLine(QPointF(c.x(), c.y() + h * 0.15), QPointF(c.x(), r.top() + h * 0.76));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(r.left() + w * 0.25, r.top() + h * 0.76, w * 0.5, h * 0.2));
}

QIcon appIcon()
{
    QIcon icon;
    for (int s : {16, 32, 48, 64, 128}) {
        QPixmap pm(s, s);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 152, 157));
        // The rounded square's corner radius is 18% of the side, so every size has the same shape.
        p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
        drawFlowMark(p, QRectF(s * 0.12, s * 0.08, s * 0.76, s * 0.84));
        icon.addPixmap(pm);
    }
    return icon;
}

// For the name logo, only a larger centred title is drawn; any other name gets a title raised
// toward the top and a subtitle below it.
QPixmap widePicture(const QString &name, QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0, 152, 157));
    g.setColorAt(1, QColor(0, 90, 110));
    p.fillRect(r, g);
    // Faint grid dots, as on the workspace.
    p.setPen(QColor(255, 255, 255, 40));
    // The dots are placed every 12 pixels, starting at 6 on both axes.
    for (int x = 6; x < size.width(); x += 12)
        for (int y = 6; y < size.height(); y += 12)
            p.drawPoint(x, y);
    // The mark's height is 80% of the height but at most 30% of the width. For example, 400 x 100
    // gives min(80, 120) = 80, drawn 64 wide from x 10.
    const qreal mark = std::min(r.height() * 0.8, r.width() * 0.3);
    drawFlowMark(p, QRectF(r.height() * 0.1, (r.height() - mark) / 2, mark * 0.8, mark));
    // The text takes what the mark leaves, with a margin at the right edge; the title shrinks
    // until it fits there whole.
    const qreal textLeft = r.height() * 0.2 + mark * 0.8;
    // Continuing the example, the text starts at 20 + 64 = 84 and is 400 - 84 - 6 = 310 wide. The
    // width is kept at least 1, so a very narrow picture never gives a negative area.
    const QRectF textArea(textLeft, 0, std::max<qreal>(1, r.width() - textLeft - r.height() * 0.06), r.height());
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    // The start size is 30% of the height for logo and 22% otherwise, but at least 10 pixels.
    int titlePixels = int(std::max<qreal>(10, r.height() * (name == u"logo" ? 0.3 : 0.22)));
    // The size drops one pixel at a time until the title string fits the text area's width or the
    // size reaches 6, so the loop always ends.
    for (;; --titlePixels) {
        title.setPixelSize(titlePixels);
        if (titlePixels <= 6 || QFontMetricsF(title).horizontalAdvance(QStringLiteral("Quorvel 6")) <= textArea.width())
            break;
    }
    p.setFont(title);
    p.setPen(Qt::white);
    if (name == u"logo") {
        p.drawText(textArea, Qt::AlignCenter, QStringLiteral("Quorvel 6"));
    } else {
        // The title is centred in the area minus its bottom quarter, and the subtitle in the area
        // minus its top 30%, so the two lines do not overlap.
        p.drawText(textArea.adjusted(0, 0, 0, -r.height() * 0.25), Qt::AlignCenter, QStringLiteral("Quorvel 6"));
        QFont sub(title);
        sub.setBold(false);
        // The subtitle starts at 8% of the height, at least 8 pixels, and shrinks by the same rule
        // as the title.
        int subPixels = int(std::max<qreal>(8, r.height() * 0.08));
        for (;; --subPixels) {
            sub.setPixelSize(subPixels);
            if (subPixels <= 6
                || QFontMetricsF(sub).horizontalAdvance(QStringLiteral("Draw it. Run it. Learn it.")) <= textArea.width())
                break;
        }
        p.setFont(sub);
        // The subtitle colour is the same as the oval fill in drawFlowMark.
        p.setPen(QColor(165, 242, 232));
        p.drawText(textArea.adjusted(0, r.height() * 0.3, 0, 0), Qt::AlignCenter,
                   QStringLiteral("Draw it. Run it. Learn it."));
    }
    return pm;
}

} // namespace qv
