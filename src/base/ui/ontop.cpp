#include "base/ui/ontop.h"

#include <QWidget>

namespace qv {

void SetOnTop(QWidget *window, bool onTop)
{
    if (!window)
        return;
    window = window->window();
    if (window->testAttribute(Qt::WA_WState_Created) == false || !window->isVisible()) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        return;
    }
    // Changing a window flag re-creates the native window and hides it; put it back where it was,
    // as big as it was, without taking the focus.
    const QRect geometry = window->geometry();
    const bool noActivate = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->setGeometry(geometry);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
}

} // namespace qv
