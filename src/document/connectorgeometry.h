#pragma once
// Where a connector meets its blocks and how its arrow head is drawn. Pure functions, so they
// can be checked against worked examples without a workspace.
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <cstdint>

namespace qv {

enum BlockSide : uint8_t { SideLeft = 1, SideTop = 2, SideRight = 3, SideBottom = 4 };

// The side of a block centred at (cX, cY), W wide and H high, from which a connector towards
// (X, Y) leaves. Angles are compared in four-decimal fixed point with pi taken as 3.1416.
uint8_t suitableSide(int cX, int cY, int W, int H, int X, int Y);

// The middle of a side of the block (left, top, width, height), in single precision.
QPointF sidePoint(uint8_t side, float left, float top, float width, float height);

// The end points of a connector from block `from` to block `to` (left, top, width, height).
struct ConnectorEnds
{
    QPointF start;
    QPointF end;
    uint8_t startSide = SideLeft;
    uint8_t endSide = SideLeft;
};
ConnectorEnds connectorEnds(const QRectF &from, const QRectF &to);

// Inverse sine and cosine in radians for -1 <= x <= 1, with the classic exact ends
// (arcSin(+-1) = +-1.5708, arcCos(-1) = 3.1416, arcCos(1) = 0).
double arcSin(double x);
double arcCos(double x);

// The arrow head at the end point p2 of a line from p1: a dot centred on p2 and two 9-pixel legs
// from the dot's centre, 30 degrees either side of the line, opening back towards p1.
struct ArrowHead
{
    QRectF dot;
    QLineF legUp;
    QLineF legDown;
};
ArrowHead arrowHead(const QPointF &p1, const QPointF &p2, const QSizeF &dotSize);

// Top-left corner that centres a label of the given size on the middle of the line p1-p2.
QPointF labelPosition(const QPointF &p1, const QPointF &p2, const QSizeF &labelSize);

} // namespace qv
