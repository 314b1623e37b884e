/*
 * Checks whether a stored shape kind is known and gives each drawn kind its placement offset. Both
 * switches list the same six kinds, so placementOffset returns true exactly where isKnownShape
 * does.
 */
#include "document/shapes.h"

namespace qv {

bool isKnownShape(int shape)
{
    switch (shape) {
    case ShapeRectangle:
    case ShapeEllipse:
    case ShapeCircle:
    case ShapeParallelogram:
    case ShapeDiamond:
    case ShapeHexagon:
        return true;
    default:
        return false;
    }
}

bool placementOffset(int shape, QPointF *offset)
{
    QPointF o;
    switch (shape) {
    case ShapeRectangle: o = {10, 19}; break;
    case ShapeEllipse: o = {30, 24}; break;
    case ShapeCircle: o = {9, 9}; break;
    case ShapeParallelogram: o = {40, 24}; break;
    case ShapeDiamond: o = {40, 25}; break;
    case ShapeHexagon: o = {35, 19}; break;
    default:
        if (offset)
            *offset = {};
        return false;
    }
    // offset may be null; then only the result tells whether the kind is drawn.
    if (offset)
        *offset = o;
    return true;
}

} // namespace qv
