#pragma once
#include <QPointF>
#include <cstdint>

namespace qv {

// Shape kinds of a block (the TYPE line of a file).
enum ShapeKind : int16_t {
    ShapeRectangle = 0,
    ShapeEllipse = 2,
    ShapeCircle = 3,
    ShapeParallelogram = 91,
    ShapeDiamond = 92,
    ShapeHexagon = 93,
};

bool isKnownShape(int shape);

// What placing a block subtracts from the click point so the pointer lands inside the shape;
// (0, 0) and false for kinds that are not drawn.
bool placementOffset(int shape, QPointF *offset);

} // namespace qv
