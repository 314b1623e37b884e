/*
 * Sets the name, caption and fixed size of a tool window, and deletes it when it closes.
 */
#include "base/ui/fixedwindow.h"

#include <QWidget>

namespace qv {

void setUpFixedWindow(QWidget &window, const QString &name, const QString &caption, QSize size)
{
    window.setObjectName(name);
    window.setWindowTitle(caption);
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setFixedSize(size);
}

} // namespace qv
