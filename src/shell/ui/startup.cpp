#include "shell/ui/startup.h"
#include "base/clock.h"
#include "shell/ui/splashwindow.h"
#include "shell/ui/pictures.h"

#include <QApplication>
#include <QScreen>

namespace qv {

Startup::Startup(MainWindow::Services services, QObject *parent) : QObject(parent), m_services(std::move(services)) {}

Startup::~Startup()
{
    delete m_splash.data();
}

void Startup::start()
{
    m_splash = new SplashWindow(ShellState().programVersion);
    m_splash->setWindowIcon(appIcon());
    m_splash->show();
    waitSeconds(*m_services.clock, 2.0, [this] { showMain(); });
}

void Startup::showMain()
{
    m_main = std::make_unique<MainWindow>(m_services);
    // Without a window manager nothing maximises a window: give it the screen's work area first.
    if (QScreen *screen = m_main->screen())
        m_main->setGeometry(screen->availableGeometry());
    // The main window is up before the splash goes, so the program never has no window.
    m_main->showMaximized();
    if (m_splash) {
        m_splash->close();
        m_splash->deleteLater();
    }
    m_main->setWindowTitle(m_main->state.mainCaption());
    m_main->showWelcome(true);
    emit mainWindowShown(m_main.get());
}

} // namespace qv
