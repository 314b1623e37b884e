/*
 * Builds a fixed 480 by 280 frameless window that stays on top and shows without taking focus. The
 * "splash" picture fills it, a bold white version label sits in the bottom-right corner, and the
 * window is centred on its screen's work area.
 */
#include "shell/ui/splashwindow.h"
#include "shell/ui/pictures.h"

#include <QLabel>
#include <QScreen>

namespace qv {

SplashWindow::SplashWindow(const QString &programVersion, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash1"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    const QSize size(480, 280);
    setFixedSize(size);
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(rect());
    // The picture is drawn at the window's size and scaled to fit.
    picture->setPixmap(widePicture(QStringLiteral("splash"), size));
    picture->setScaledContents(true);
    auto *version = new QLabel(QStringLiteral("Ver : ") + programVersion, this);
    version->setObjectName(QStringLiteral("Label1"));
    version->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    version->adjustSize();
    // adjustSize comes first so the label's width and height match its text. For example, a 100 by
    // 20 label lands at (364, 248).
    version->move(size.width() - version->width() - 16, size.height() - version->height() - 12);
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace qv
