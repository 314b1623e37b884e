#pragma once
// The program's start: the splash for 2 seconds (waited on the clock, the windows stay alive),
// then the main window maximised with its caption, then the welcome dialog.
#include "shell/ui/frmmain.h"

#include "shell/ui/frmsplash1.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace qv {


class Startup : public QObject
{
    Q_OBJECT
public:
    explicit Startup(frmMain::Services services, QObject *parent = nullptr);
    ~Startup() override;

    void start();

    frmSplash1 *splash() const { return m_splash.data(); }
    frmMain *mainWindow() const { return m_main.get(); }

signals:
    void mainWindowShown(qv::frmMain *window);

private:
    void showMain();

    frmMain::Services m_services;
    QPointer<frmSplash1> m_splash;
    std::unique_ptr<frmMain> m_main;
};

} // namespace qv
