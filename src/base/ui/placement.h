#pragma once
#include <QPoint>
#include <QRect>

class QWidget;

namespace qv {

// The part of a window that the windows it owns may open over, in global coordinates: the main
// window leaves out its menu bar and toolbar, which must stay within reach. Empty: the whole window.
class OpeningArea
{
public:
    virtual ~OpeningArea() = default;
    virtual QRect openingArea() const = 0;
};

// Where a window first appears.
enum class FirstPlace {
    OverOwner,       // over the owner's opening area, centred across it, just below its top edge
    CentredOnOwner,  // centred on the owner's window (no owner: on the screen)
    CentredOnScreen, // centred on the screen's free area
};

// Every window the program opens is placed here. Each call moves the window only the first time
// (placed false) and then sets placed, so a window the user has moved stays where they left it.
// Wherever it is asked to go, the window ends up clear of its owner's menu bar and toolbar when the
// screen has room for it below them, and fully on the screen; where it would open over another
// window already shown and the screen has room beside that one, it opens beside it.
void placeOnce(QWidget &window, bool &placed, FirstPlace where);
// The same with a wanted top-left corner of the window's frame, in global coordinates.
void placeOnceAt(QWidget &window, bool &placed, QPoint topLeft);
// Shrinks the window so that it fits, frame included, in the free area of its screen, and moves it
// there: its title bar and buttons stay on the screen, and so does the desktop's task bar.
void keepWithinScreen(QWidget &window);

} // namespace qv
