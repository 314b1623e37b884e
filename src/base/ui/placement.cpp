#include "base/ui/placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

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

void keepWithinScreen(QWidget &window)
{
    const QScreen *s = window.screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    // Before the window is first shown the frame is not known yet: it counts as none then.
    const QSize frame = (window.frameGeometry().size() - window.size()).expandedTo(QSize(0, 0));
    const QSize most = (area.size() - frame).expandedTo(QSize(0, 0));
    if (window.width() > most.width() || window.height() > most.height())
        window.resize(window.size().boundedTo(most));
    const QRect f = window.frameGeometry();
    const int x = std::clamp(f.x(), area.left(), std::max(area.left(), area.left() + area.width() - f.width()));
    const int y = std::clamp(f.y(), area.top(), std::max(area.top(), area.top() + area.height() - f.height()));
    if (QPoint(x, y) != f.topLeft())
        window.move(x, y);
}

} // namespace qv
