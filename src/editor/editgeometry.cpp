/*
 * Pure helpers that turn pointer positions into a dragged block's corner or a picker point, and
 * colours into text; they read and change no document.
 */
#include "editor/editgeometry.h"

#include "base/numbers.h"

namespace qv {

namespace {
double R(double x) { return roundHalfEven(x); }
} // namespace

QPointF draggedTopLeft(const DragStep &s, bool gridOn, int gridStep, QSize workspace)
{
    const double L = s.topLeft.x(), T = s.topLeft.y();
    const double w = s.size.width(), h = s.size.height();
    if (!gridOn)
        return {L + (s.pointer.x() - s.pressPoint.x()), T + (s.pointer.y() - s.pressPoint.y())};
    // The new centre is the pointer less the press point, plus the old top-left and half the size.
    // For example, with L=100, w=50, press 10 and pointer 23: 23-10+100+25=138, then R(13.8)=14
    // gives cx=140 and a left edge of 115.
    double cx = R(s.pointer.x() - R(s.pressPoint.x()) + L + w / 2);
    double cy = R(s.pointer.y() - R(s.pressPoint.y()) + T + h / 2);
    if (gridStep > 0) {
        cx = R(cx / gridStep) * gridStep;
        cy = R(cy / gridStep) * gridStep;
    }
    if (cx - w / 2 < 1)
        cx = R(w / 2 + 1);
    if (cy - h / 2 < 1)
        cy = R(h / 2 + 1);
    const double Ws = workspace.width(), Hs = workspace.height();
    // The right-hand bound is checked after the left one, so on a workspace narrower than the
    // block plus 5 the right bound wins.
    if (cx - w / 2 > Ws - w - 4)
        cx = R(Ws - w - 4 + w / 2);
    if (cy - h / 2 > Hs - h - 4)
        cy = R(Hs - h - 4 + h / 2);
    return {cx - w / 2, cy - h / 2};
}

QPoint pickerPoint(QPointF p, QSize picture)
{
    double x = p.x(), y = p.y();
    if (x < 1)
        x = 0;
    if (y < 1)
        y = 0;
    if (x > picture.width() - 3)
        x = picture.width() - 3;
    if (y > picture.height() - 3)
        y = picture.height() - 3;
    return {int(R(x)), int(R(y))};
}

QString colourDecimalText(uint32_t c)
{
    // The low byte is taken as red, so 0x00332211 gives "17,34,51" here and "&H112233" in
    // colourHexText.
    return QStringLiteral("%1,%2,%3").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

QString colourHexText(uint32_t c)
{
    auto hex = [](uint32_t v) { return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); };
    return QStringLiteral("&H") + hex(c) + hex(c >> 8) + hex(c >> 16);
}

} // namespace qv
