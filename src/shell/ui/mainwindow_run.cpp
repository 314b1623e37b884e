#include "shell/ui/mainwindow.h"

#include "document/document.h"
#include "engine/interpreter.h"
#include "engine/io/webrequester.h"
#include "engine/ondelay_timers.h"
#include "engine/ui/ondelaytimerwindow.h"
#include "shell/ui/mainwindow_monitors.h"
#include "shell/ui/runcontrol.h"

namespace qv {

namespace {

// The on-delay timers and web requests the run uses, and the window that shows the timers.
void attachTimersAndWeb(MainWindow &main, Interpreter &interpreter)
{
    auto *timers = new OnDelayTimers(&main.clock(), &main);
    timers->setMessageSink(&main.messages());
    auto *web = new QtWebRequester(&main);
    interpreter.services().timers = timers;
    interpreter.services().web = web;
    QPointer<MainWindow> owner(&main);
    main.setCommand(QStringLiteral("mnuTimer"), [owner, timers] {
        if (owner)
            OnDelayTimerWindow::showWindow(timers, owner);
    });
}

} // namespace

// Connects the execution panel, the run commands and the speed bar to the run controller.
void MainWindow::wireRun()
{
    if (!m_document) {
        m_document = new Document(this);
        m_document->setMessageSink(&m_messages);
        m_document->setPrompter(m_services.prompter);
    }
    m_runControl = new RunControl(*this, *m_document);
    attachTimersAndWeb(*this, m_runControl->interpreter());
    attachMonitorWindows(*this, m_runControl->interpreter());
}

} // namespace qv
