#include "controls/ui/plainscrollbar.h"

#include <QWheelEvent>

namespace qv {

PlainScrollBar::PlainScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    setTracking(false);
}

void PlainScrollBar::wheelEvent(QWheelEvent *event)
{
    // Left to the window behind, as a standard scroll bar does.
    event->ignore();
}

} // namespace qv
