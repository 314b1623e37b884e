#pragma once
// Where a dragged block comes to rest, and the colour picker's point and colour texts.
#include <QPointF>
#include <QSize>
#include <QString>
#include <cstdint>

namespace qv {

struct DragStep
{
    QPointF topLeft;     // the block's top-left corner before this step, workspace pixels
    QSize size;          // the block's size
    QPointF pointer;     // the pointer, in the block's own pixels
    QPointF pressPoint;  // where the button went down, in the block's own pixels
};

// The block's new top-left corner. With the grid on, the centre snaps to multiples of gridStep
// (halves to even) and is then kept 1 pixel inside the top-left corner and 4 pixels inside the
// bottom-right one of a workspace of the given size; with the grid off the block follows the
// pointer pixel for pixel, without bounds.
QPointF draggedTopLeft(const DragStep &step, bool gridOn, int gridStep, QSize workspace);

// The picker's sampling point: kept inside a picture of the given size (below 1 becomes 0, beyond
// the size less 3 becomes the size less 3) and rounded to whole pixels.
QPoint pickerPoint(QPointF p, QSize picture);

// A colour 0x00BBGGRR as "r,g,b" in decimal and as "&H" followed by red, green and blue in two
// upper-case hex digits each.
QString colourDecimalText(uint32_t colour);
QString colourHexText(uint32_t colour);

} // namespace qv
