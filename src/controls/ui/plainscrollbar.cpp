#include "controls/ui/plainscrollbar.h"
#include "controls/ui/presstracker.h"

#include <QWheelEvent>

namespace qv {

PlainScrollBar::PlainScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    setTracking(false);
    // A held arrow or track repeats: the press ends where the user's attention moves.
    PressTracker::instance();
}

void PlainScrollBar::wheelEvent(QWheelEvent *event)
{
    // Left to the window behind, as a standard scroll bar does.
    event->ignore();
}

} // namespace qv
