/*
 * Draws the editor's pictures in code with QPainter. shapePath turns a document shape number into
 * an outline, and both the palette images and the tool pointers use it. paletteImage takes the
 * shape and colours from the tool word's placement row and adds a short label from a fixed table.
 * toolPointerPicture draws a small shape outline under a hand, and groupImage stacks three rounded
 * rectangles with a label. Only the hand pointer is kept, built once on its first use.
 */
#include "editor/ui/editorpictures.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "base/ui/colours.h"
#include "document/shapes.h"

namespace qv {

namespace {

// Shapes not named below, the rectangle among them, fall to a rounded rectangle. The parallelogram
// and hexagon slant by 15% of the width: a 20-pixel-wide rect gives s = 3.
void shapePath(QPainterPath &path, int shape, const QRectF &r)
{
    switch (shape) {
    case ShapeEllipse:
    case ShapeCircle:
        path.addEllipse(r);
        break;
    case ShapeParallelogram: {
        const qreal s = r.width() * 0.15;
        path.addPolygon(QPolygonF({QPointF(r.left() + s, r.top()), r.topRight(), QPointF(r.right() - s, r.bottom()),
                                   r.bottomLeft(), QPointF(r.left() + s, r.top())}));
        break;
    }
    // The diamond joins the midpoints of the rect's four sides; the last point repeats the first
    // to close the polygon.
    case ShapeDiamond:
        path.addPolygon(QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                                   QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y()),
                                   QPointF(r.center().x(), r.top())}));
        break;
    case ShapeHexagon: {
        const qreal s = r.width() * 0.15;
        path.addPolygon(QPolygonF({QPointF(r.left(), r.center().y()), QPointF(r.left() + s, r.top()),
                                   QPointF(r.right() - s, r.top()), QPointF(r.right(), r.center().y()),
                                   QPointF(r.right() - s, r.bottom()), QPointF(r.left() + s, r.bottom()),
                                   QPointF(r.left(), r.center().y())}));
        break;
    }
    default:
        path.addRoundedRect(r, 1.5, 1.5);
        break;
    }
}

// The hand of the pointers, its finger tip at (x, y), about 13 by 16 pixels.
void hand(QPainter &p, qreal x, qreal y)
{
    // The outline is traced from the finger tip and closeSubpath joins the last point back to it.
    // The two short vertical strokes drawn after the fill sit inside the outline.
    QPainterPath h;
    h.moveTo(x, y);
    h.lineTo(x + 3, y);
    h.lineTo(x + 3, y + 6);
    h.lineTo(x + 11, y + 7);
    h.lineTo(x + 12, y + 14);
    h.lineTo(x + 9, y + 17);
    h.lineTo(x + 2, y + 17);
    h.lineTo(x - 2, y + 11);
    h.lineTo(x - 1, y + 9);
    h.lineTo(x, y + 10);
    h.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(h);
    p.drawLine(QPointF(x + 6, y + 7), QPointF(x + 6, y + 10));
    p.drawLine(QPointF(x + 9, y + 7.5), QPointF(x + 9, y + 10));
}

// Oval and Func both map to the ellipse and differ only by the outline box toolPointerPicture
// gives them. None and Rect fall to the rectangle.
int cursorShape(ToolCursor c)
{
    switch (c) {
    case ToolCursor::Oval: return ShapeEllipse;
    case ToolCursor::Parall: return ShapeParallelogram;
    case ToolCursor::Diamond: return ShapeDiamond;
    case ToolCursor::Func: return ShapeEllipse;
    case ToolCursor::Circle: return ShapeCircle;
    default: return ShapeRectangle;
    }
}

// Labels are keyed by the exact tool word, so case matters (Pi, vPulseOUT, aDIO). INTERSECTION
// maps to an empty label, so its image carries no text. A word not in the table shows its first
// five characters: a made-up "MOTORX" would show "MOTOR".
QString shortLabel(const QString &tool)
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("START"), QStringLiteral("Start")}, {QStringLiteral("END"), QStringLiteral("Stop")},
        {QStringLiteral("JUNCTION"), QStringLiteral("IF")}, {QStringLiteral("INTERSECTION"), QString()},
        {QStringLiteral("INPUT"), QStringLiteral("Input")}, {QStringLiteral("OUTPUT"), QStringLiteral("Output")},
        {QStringLiteral("ASSIGN"), QStringLiteral("A=\"..\"")}, {QStringLiteral("STRING"), QStringLiteral("A+B")},
        {QStringLiteral("DEFINITION"), QStringLiteral("X=0")}, {QStringLiteral("ARITHMETIC"), QStringLiteral("+-*/")},
        {QStringLiteral("ROUND"), QStringLiteral("Round")}, {QStringLiteral("FIX"), QStringLiteral("Fix")},
        {QStringLiteral("RND"), QStringLiteral("Rnd")}, {QStringLiteral("SQR"), QStringLiteral("Sqr")},
        {QStringLiteral("ABS"), QStringLiteral("Abs")}, {QStringLiteral("SINE"), QStringLiteral("Sin")},
        {QStringLiteral("COS"), QStringLiteral("Cos")}, {QStringLiteral("TAN"), QStringLiteral("Tan")},
        {QStringLiteral("LOG"), QStringLiteral("Log")}, {QStringLiteral("POWER"), QStringLiteral("x^y")},
        {QStringLiteral("Pi"), QStringLiteral("Pi")}, {QStringLiteral("MAX"), QStringLiteral("Max")},
        {QStringLiteral("MIN"), QStringLiteral("Min")}, {QStringLiteral("MATHEXPRESSION"), QStringLiteral("f(x)")},
        {QStringLiteral("INP"), QStringLiteral("In")}, {QStringLiteral("DIO"), QStringLiteral("Out")},
        {QStringLiteral("vPulseOUT"), QStringLiteral("Pulse")}, {QStringLiteral("MFWD"), QStringLiteral("Fwd")},
        {QStringLiteral("MRG"), QStringLiteral("Turn")}, {QStringLiteral("TIMER"), QStringLiteral("Delay")},
        {QStringLiteral("TON"), QStringLiteral("TON")}, {QStringLiteral("MEDIA"), QStringLiteral("Media")},
        {QStringLiteral("VDISPLAY"), QStringLiteral("Show")}, {QStringLiteral("FUNC"), QStringLiteral("Func")},
        {QStringLiteral("FUNCTION"), QStringLiteral("Sub")}, {QStringLiteral("ARINPUT"), QStringLiteral("D In")},
        {QStringLiteral("aDIO"), QStringLiteral("D Out")}, {QStringLiteral("PulseOUT"), QStringLiteral("Pulse")},
        {QStringLiteral("SERVO"), QStringLiteral("Servo")}, {QStringLiteral("ANALOG-INPUT"), QStringLiteral("A In")},
        {QStringLiteral("ANALOG-WRITE"), QStringLiteral("PWM")}, {QStringLiteral("ROBOT"), QStringLiteral("Robot")},
        {QStringLiteral("SONAR"), QStringLiteral("Sonar")}, {QStringLiteral("LCDPANEL"), QStringLiteral("LCD")},
        {QStringLiteral("SHIFTREGISTER"), QStringLiteral("Shift")}, {QStringLiteral("STEPPER"), QStringLiteral("Step")},
        {QStringLiteral("DHT11"), QStringLiteral("DHT11")}, {QStringLiteral("TONE"), QStringLiteral("Tone")},
        {QStringLiteral("CRFILE"), QStringLiteral("CSV+")}, {QStringLiteral("WRDATA"), QStringLiteral("CSV")},
        {QStringLiteral("IOT"), QStringLiteral("IoT")}, {QStringLiteral("EMAIL"), QStringLiteral("Mail")},
    };
    return labels.value(tool, tool.left(5));
}

} // namespace

QPixmap toolPointerPicture(ToolCursor cursor)
{
    // A transparent 32 by 32 pixmap; for None it is returned blank.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    if (cursor == ToolCursor::None)
        return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The default box serves Rect, Oval and Parall. Circle gets a 12 by 12 square so its ellipse
    // is round, and Diamond and Func get boxes of their own.
    QRectF outline(12, 14, 19, 11);
    if (cursor == ToolCursor::Circle)
        outline = QRectF(16, 13, 12, 12);
    else if (cursor == ToolCursor::Diamond)
        outline = QRectF(11, 12, 20, 14);
    else if (cursor == ToolCursor::Func)
        outline = QRectF(11, 16, 20, 8);
    QPainterPath path;
    shapePath(path, cursorShape(cursor), outline);
    p.setPen(QPen(Qt::black, 1.2));
    // A semi-transparent white fill (alpha 200) goes under a black outline. The hand is drawn
    // after it, so it lies on top of the outline.
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawPath(path);
    hand(p, 2, 1);
    return pm;
}

QCursor toolPointer(ToolCursor cursor)
{
    if (cursor == ToolCursor::None)
        return QCursor(Qt::ArrowCursor);
    // The hot spot (3, 1) falls inside the finger tip, which hand() draws from x 2 to 5 at y 1.
    return QCursor(toolPointerPicture(cursor), 3, 1);
}

QCursor handPointer()
{
    // The cursor is built on the first call and returned as a copy afterwards. Its hot spot (5, 1)
    // lies on the finger tip drawn at (4, 1). p.end() finishes painting before the pixmap goes
    // into the cursor.
    static const QCursor c = [] {
        QPixmap pm(20, 20);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        hand(p, 4, 1);
        p.end();
        return QCursor(pm, 5, 1);
    }();
    return c;
}

QPixmap paletteImage(const QString &tool, QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    // A tool word with no placement row still gets a picture: a rectangle in light grey with a
    // black label. A row whose setsText is false is also labelled in black.
    const PlacementRow *row = placementRow(tool);
    const int shape = row ? row->shape : ShapeRectangle;
    const QColor fill = row ? toQColor(row->fill) : QColor(200, 200, 200);
    const QColor ink = row && row->setsText ? toQColor(row->text) : QColor(Qt::black);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offsets put the 1-pixel pen on pixel centres. The rect leaves 2.5 pixels at
    // the left and right and 3.5 at the top and bottom.
    QRectF r(2.5, 3.5, size.width() - 5, size.height() - 7);
    // A circle is squared to the shorter side and recentred. Example: a 40 by 30 image gives r of
    // 35 by 23, so a circle 23 across.
    if (shape == ShapeCircle) {
        const qreal d = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    }
    QPainterPath path;
    shapePath(path, shape, r);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(fill);
    p.drawPath(path);
    QFont f = p.font();
    // The label is a third of the image height, but never under 8 pixels: a height of 30 gives 10,
    // and 20 gives 6, raised to 8.
    f.setPixelSize(std::max(8, size.height() / 3));
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, shortLabel(tool));
    return pm;
}

QPixmap groupImage(const QString &label, uint32_t colour, QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = toQColor(colour);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // The three rectangles are drawn back to front. k = 2 is offset 6 pixels and lightened to
    // 150%, k = 1 is offset 3 at 125%, and k = 0 sits at the origin in the plain colour, so the
    // front one is the darkest.
    for (int k = 2; k >= 0; --k) {
        p.setBrush(c.lighter(100 + k * 25));
        p.drawRoundedRect(QRectF(3.5 + k * 3, 3.5 + k * 3, size.width() - 14, size.height() - 14), 2, 2);
    }
    QFont f = p.font();
    f.setPixelSize(std::max(8, size.height() / 3));
    f.setBold(true);
    p.setFont(f);
    // The ink depends on the colour's lightness (0 to 255): black above 140, white otherwise. The
    // label is centred on the front rectangle.
    p.setPen(c.lightness() > 140 ? Qt::black : Qt::white);
    p.drawText(QRectF(3.5, 3.5, size.width() - 14, size.height() - 14), Qt::AlignCenter, label);
    return pm;
}

} // namespace qv
