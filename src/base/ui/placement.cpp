#include "base/ui/placement.h"

#include <QScreen>
#include <QWidget>

namespace qv {

void centreOnOwnerOnce(QWidget &window, bool &placed)
{
    if (placed || !window.parentWidget())
        return;
    const QRect owner = window.parentWidget()->window()->frameGeometry();
    window.move(owner.center() - window.rect().center());
    placed = true;
}

void centreOnScreenOnce(QWidget &window, bool &placed)
{
    if (placed)
        return;
    if (QScreen *s = window.screen())
        window.move(s->availableGeometry().center() - window.rect().center());
    placed = true;
}

} // namespace qv
