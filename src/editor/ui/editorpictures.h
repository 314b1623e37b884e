#pragma once
// The editor's own pictures, drawn in code: the palette images (each block kind in its shape and
// colours), the group buttons, and the tool pointers (a hand over the outline of the block that
// the next click places).
#include <QCursor>
#include <QPixmap>
#include <QString>

#include "editor/editortables.h"

namespace qv {

// The pointer shown while a tool word is armed (a plain arrow for ToolCursor::None).
QCursor toolPointer(ToolCursor cursor);
QPixmap toolPointerPicture(ToolCursor cursor);
// The hand shown over a palette image.
QCursor handPointer();

// A palette image for a tool word: the kind's shape in its fill and text colours with a short label.
QPixmap paletteImage(const QString &tool, QSize size);
// A group button's picture: a small stack of blocks in the flyout's colour with the group's label.
QPixmap groupImage(const QString &label, uint32_t colour, QSize size);

} // namespace qv
