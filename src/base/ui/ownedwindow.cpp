#include "base/ui/ownedwindow.h"

#include <QWidget>

namespace qv {

void bringToFront(QWidget &window)
{
    window.setMinimumSize(window.minimumSize().expandedTo(kSmallestOwnedWindow));
    // A maximised window that was minimised comes back maximised.
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace qv
