#pragma once
class QWidget;

namespace qv {

// Where a window first appears. Each moves the window only the first time (placed false) and then
// sets placed, so a window the user has moved stays where they left it.
// Centred on the owner's window; a window with no owner is left alone (placed stays false).
void centreOnOwnerOnce(QWidget &window, bool &placed);
// Centred on the screen the window is on.
void centreOnScreenOnce(QWidget &window, bool &placed);
// Shrinks the window so that it fits, frame included, in the available area of its screen, and
// moves it there: its title bar and buttons stay on screen, and so does the desktop's task bar.
void keepWithinScreen(QWidget &window);

} // namespace qv
