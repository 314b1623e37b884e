// The Virtual Projects chooser, the Digital IO and Media Control entries and "Clear Visual IO
// Bits"; the run-time windows' models handed to the interpreter.
#include "shell/ui/mainwindow.h"

#include "board/boardlink.h"
#include "engine/interpreter.h"
#include "engine/services.h"
#include "runtime_windows/ui/virtualprojects.h"
#include "shell/ui/runcontrol.h"

#include <QComboBox>

namespace qv {

VirtualProjects *MainWindow::virtualProjects() const { return findChild<VirtualProjects *>(QString(), Qt::FindDirectChildrenOnly); }

void MainWindow::wireVirtual()
{
    auto *hub = new VirtualProjects(this, clock(), prompter(), nullptr, this);
    hub->setFileChooser([this](const QString &filter, const QString &title, const QString &folder) {
        return chooseFile(false, title, folder, filter);
    });
    if (m_runControl) {
        Interpreter &in = m_runControl->interpreter();
        in.services().virtualIo = &hub->state();
        in.services().robot = &hub->robot();
        in.services().media = &hub->media();
        // The Stop command also ends what the media player plays.
        connect(&in, &Interpreter::mediaStopRequested, hub, [hub] {
            hub->media().stop();
            hub->media().cleanUp();
        });
    }
    if (board) {
        // The traffic light and the toll plaza also follow the board's digital outputs.
        for (int row = 1; row <= 5; ++row)
            hub->state().setBoardOutput(row, board->boardOutput(row));
        connect(board, &BoardLink::boardOutputChanged, hub, [hub](int row, bool on) { hub->state().setBoardOutput(row, on); });
    }
    setCommand(QStringLiteral("Combo1"), [this, hub] { hub->choose(Combo1->currentText()); });
    setCommand(QStringLiteral("mnuio"), [hub] { hub->showDigitalIo(); });
    setCommand(QStringLiteral("mnuDIO"), [hub] { hub->showDigitalIo(); });
    setCommand(QStringLiteral("mnuMedia"), [hub] { hub->showMediaControl(); });
    setCommand(QStringLiteral("mnuCL"), [this] { clearVirtualIoBits(); });
}

void MainWindow::clearVirtualIoBits()
{
    if (VirtualProjects *hub = virtualProjects())
        hub->clearVisualIoBits(m_runControl ? m_runControl->interpreter().services().timers : nullptr);
}

} // namespace qv
