#pragma once
// The program's start: the splash for 2 seconds (waited on the clock, the windows stay alive),
// then the main window maximised with its caption, then the welcome dialog.
#include "shell/ui/mainwindow.h"

#include "shell/ui/splashwindow.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace qv {


class Startup : public QObject
{
    Q_OBJECT
public:
    explicit Startup(MainWindow::Services services, QObject *parent = nullptr);
    ~Startup() override;

    void start();

    SplashWindow *splash() const { return m_splash.data(); }
    MainWindow *mainWindow() const { return m_main.get(); }

signals:
    void mainWindowShown(qv::MainWindow *window);

private:
    void showMain();

    MainWindow::Services m_services;
    QPointer<SplashWindow> m_splash;
    std::unique_ptr<MainWindow> m_main;
};

} // namespace qv
