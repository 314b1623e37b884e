/*
 * Turns block rectangles into connector geometry. suitableSide picks the side of a block facing a
 * target point by comparing the direction angle with the block's diagonal angle, sidePoint gives
 * the middle of that side, and connectorEnds does this once in each direction. arrowHead builds
 * the end dot and two legs from sines and cosines of the line's direction, and labelPosition
 * centres a caption on the line. Angles in suitableSide are integers in units of 0.0001, so its
 * comparisons are exact.
 */
#include "document/connectorgeometry.h"

#include <cmath>

#include "base/numbers.h"

namespace qv {

namespace {

constexpr int64_t kPi = 31416; // 3.1416 in units of 0.0001
// The same rounded pi in radians, used for the exact ends of arcSin and arcCos.
constexpr double kP = 3.1416;

int64_t fixed4(double x)
{
    // Infinities become a quarter of the int64 range, so adding 2 * kPi afterwards stays in range.
    if (!std::isfinite(x))
        return x > 0 ? INT64_MAX / 4 : -INT64_MAX / 4;
    return int64_t(roundHalfEven(x * 10000.0));
}

int R(double x) { return clampedInt(x); }

} // namespace

uint8_t suitableSide(int cX, int cY, int W, int H, int X, int Y)
{
    int64_t a;
    // Equal x gives a vertical direction: +pi/2 when cY > Y, -pi/2 otherwise, including a target
    // at the centre itself.
    if (cX == X) {
        a = cY > Y ? fixed4(std::atan(1.0) * 2) : -fixed4(std::atan(1.0) * 2);
    } else {
        a = fixed4(std::atan(double(int64_t(cY) - Y) / double(int64_t(cX) - X)));
    }
    // After this, targets with X < cX and Y <= cY lie in 0..pi/2, those with X < cX and Y > cY in
    // 3pi/2..2pi, and those with X > cX in pi/2..3pi/2; a target at the centre keeps -pi/2.
    if (cX < X)
        a += kPi;
    else if (cY < Y)
        a += 2 * kPi;

    // A block of no width has its diagonal straight up (and one of no size at all lies flat),
    // instead of failing on the division.
    int64_t d;
    if (W == 0)
        d = H == 0 ? 0 : fixed4(std::atan(1.0) * 2);
    else
        d = fixed4(std::atan(double(H) / double(W)));

    // Each later test overrides the earlier one: up to d Left, up to pi-d Top, up to pi+d Right,
    // up to 2pi-d Bottom, beyond that Left again. Example: centre (100,100), 90 x 30, target
    // (300,100): a = 0 + 31416, d = 3218, and 31416 lies in (28198, 34634], so Right.
    uint8_t side = a <= d ? SideLeft : SideTop;
    if (a > kPi - d)
        side = SideRight;
    if (a > kPi + d)
        side = SideBottom;
    if (a > 2 * kPi - d)
        side = SideLeft;
    return side;
}

QPointF sidePoint(uint8_t side, float left, float top, float width, float height)
{
    switch (side) {
    case SideTop:
        return QPointF(left + width / 2.0f, top);
    case SideRight:
        return QPointF(left + width, top + height / 2.0f);
    case SideBottom:
        return QPointF(left + width / 2.0f, top + height);
    case SideLeft:
    // Any value other than the four sides falls to the left side.
    default:
        return QPointF(left, top + height / 2.0f);
    }
}

ConnectorEnds connectorEnds(const QRectF &from, const QRectF &to)
{
    const float fL = float(from.left()), fT = float(from.top()), fW = float(from.width()), fH = float(from.height());
    const float tL = float(to.left()), tT = float(to.top()), tW = float(to.width()), tH = float(to.height());
    ConnectorEnds e;
    // Centres and sizes go through R before the sides are chosen, while the end points use the
    // unconverted floats.
    e.startSide = suitableSide(R(fL + fW / 2.0f), R(fT + fH / 2.0f), R(fW), R(fH), R(tL + tW / 2.0f), R(tT + tH / 2.0f));
    e.start = sidePoint(e.startSide, fL, fT, fW, fH);
    e.endSide = suitableSide(R(tL + tW / 2.0f), R(tT + tH / 2.0f), R(tW), R(tH), R(fL + fW / 2.0f), R(fT + fH / 2.0f));
    e.end = sidePoint(e.endSide, tL, tT, tW, tH);
    return e;
}

double arcSin(double x)
{
    // The exact ends avoid dividing by sqrt(0) and use the rounded pi, so arcSin(1) is 1.5708.
    if (x == -1)
        return -kP / 2;
    if (x == 1)
        return kP / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}

double arcCos(double x)
{
    if (x == -1)
        return kP;
    if (x == 1)
        return 0;
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

ArrowHead arrowHead(const QPointF &p1, const QPointF &p2, const QSizeF &dotSize)
{
    const double dx = p1.x() - p2.x();
    const double dy = p1.y() - p2.y();
    const double len = std::sqrt(dy * dy + dx * dx);
    // A zero-length line leaves s and c at 0, which takes the first branch and gives legs to (ex +
    // 4.5, ey - 4.5) and (ex - 4.5, ey + 4.5).
    double s = 0, c = 0;
    if (len != 0) {
        s = dy / len;
        c = dx / len;
    }
    // 30 degrees in radians.
    const double A = 30 / 57.2957795130823;
    double s1, s2, c1, c2;
    // The sign of A is swapped per quadrant of (c, s). Example: p1 (0,0), p2 (100,0) gives s = 0,
    // c = -1 and the third branch; s1 = 0.5, s2 = -0.5, c1 = c2 ≈ -0.866, so the legs end near
    // (92.2, 4.5) and (92.2, -4.5).
    if (s >= 0 && c >= 0) {
        s1 = std::sin(arcSin(s) - A);
        s2 = std::sin(arcSin(s) + A);
        c1 = std::cos(arcCos(c) - A);
        c2 = std::cos(arcCos(c) + A);
    } else if (s <= 0 && c >= 0) {
        s1 = std::sin(arcSin(s) - A);
        s2 = std::sin(arcSin(s) + A);
        c1 = std::cos(arcCos(c) + A);
        c2 = std::cos(arcCos(c) - A);
    } else if (s >= 0 && c <= 0) {
        s1 = std::sin(arcSin(s) + A);
        s2 = std::sin(arcSin(s) - A);
        c1 = std::cos(arcCos(c) - A);
        c2 = std::cos(arcCos(c) + A);
    } else {
        s1 = std::sin(arcSin(s) + A);
        s2 = std::sin(arcSin(s) - A);
        c1 = std::cos(arcCos(c) + A);
        c2 = std::cos(arcCos(c) - A);
    }
    const double ex = p2.x(), ey = p2.y();
    ArrowHead h;
    h.dot = QRectF(ex - dotSize.width() / 2, ey - dotSize.height() / 2, dotSize.width(), dotSize.height());
    // The dot is centred on p2, so both legs start at p2 itself.
    const QPointF centre = h.dot.center();
    h.legUp = QLineF(centre, QPointF(ex + 9 * c1, ey + 9 * s1));
    h.legDown = QLineF(centre, QPointF(ex + 9 * c2, ey + 9 * s2));
    return h;
}

QPointF labelPosition(const QPointF &p1, const QPointF &p2, const QSizeF &labelSize)
{
    // Example: p1 (0,0), p2 (100,40) and a 20 x 10 label give (40,15).
    return QPointF((p2.x() - p1.x()) / 2 + p1.x() - labelSize.width() / 2,
                   (p2.y() - p1.y()) / 2 + p1.y() - labelSize.height() / 2);
}

} // namespace qv
