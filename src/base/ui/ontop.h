#pragma once
class QWidget;

namespace qv {

// Keeps a window above all others (or stops doing so) without moving, resizing or activating it.
void SetOnTop(QWidget *window, bool onTop);

} // namespace qv
