// The toolbar's "Arduino control and monitoring panel": closes the main board link, then shows the
// board control panel on a link of its own.
#include "shell/ui/mainwindow.h"

#include "board/boardlink.h"
#include "board/ui/boardpanelwindow.h"
#include "engine/interpreter.h"
#include "engine/io/webrequester.h"
#include "shell/panelmail.h"
#include "shell/ui/pictures.h"
#include "shell/ui/runcontrol.h"

#include <QToolButton>

namespace qv {

void MainWindow::wirePanel()
{
    setCommand(QStringLiteral("Image28"), [this] {
        // The two links never use the board at the same time; the main link stays closed after.
        if (board)
            board->closeForPanel();
        WebRequester *web = m_runControl ? m_runControl->interpreter().services().web : nullptr;
        if (!web)
            web = new QtWebRequester(this);
        BoardPanelWindow::Services s;
        s.prompter = &prompter();
        s.clock = &clock();
        s.portLister = m_services.portLister;
        s.mailer = std::make_unique<PanelEmailSender>(*web, clock());
        s.picture = toolPicture(QStringLiteral("board"), 32);
        auto *panel = new BoardPanelWindow(std::move(s), this);
        panel->showModal();
    });
}

} // namespace qv
