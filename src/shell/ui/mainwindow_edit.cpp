/*
 * Builds the flowchart editor on the open document and gives it probes that tell whether a run is
 * going and whether a board is connected. EditorWidgets gathers the existing window widgets that
 * the editor draws on and reads from, and EditorUi is built from it. The editor's popup requests
 * and setting changes come back as signals that open popup menus or tick menu entries. Each
 * editing command only forwards to an Editor method.
 */
#include "shell/ui/mainwindow.h"
#include "board/boardlink.h"
#include "document/ui/workspaceview.h"
#include "editor/editor.h"
#include "editor/ui/editorui.h"
#include "shell/ui/runcontrol.h"
#include "controls/ui/smoothscrollbar.h"

#include <QAction>
#include <QCursor>
#include <QGroupBox>
#include <QMenu>

namespace qv {

// The flowchart editor: the palette, the workspace's mouse and keys, and every editing command of
// the menus, the toolbar and the two popup menus.
void MainWindow::wireEditing()
{
    m_editor = new Editor(m_doc, prompter(), this);
    // The probes are evaluated each time they are asked, so they see the current run controller
    // and board link even when those are set after this.
    m_editor->setRunningProbe([this] { return m_runControl && m_runControl->interpreter().isRunning(); });
    m_editor->setBoardProbe([this] { return board && board->boardConnected(); });
    m_editor->setNotAvailable([this](const QString &caption) { notAvailable(caption); });

    EditorWidgets w;
    w.window = this;
    // qobject_cast gives null when WorkSpace is not a WorkspaceView, and the clock is then not set
    // on it.
    w.workspace = qobject_cast<WorkspaceView *>(WorkSpace);
    w.palette = Picture2;
    w.workArea = Picture3;
    w.executionPanel = Frame1;
    w.pickerOrigin = QPoint(8, 176);
    w.back = optBackColor;
    w.text = optTextColor;
    w.border = optBorderColor;
    w.width = txtWidth;
    w.height = txtHeight;
    w.scrollSelector = cmbMouseWheel;
    w.clock = &clock();
    // The scroll bars, and the panels beyond them, lie over the workspace's right and bottom edges.
    w.visibleArea = [this] { return QSize(VScroll1->x(), HScroll1->y()); };
    if (w.workspace)
        w.workspace->setClock(&clock());
    m_editorUi = new EditorUi(*m_editor, w);

    // Both popups open where the mouse pointer is now, not where the request started.
    connect(m_editor, &Editor::workspacePopupRequested, this, [this] { mnupopup->popup(QCursor::pos()); });
    connect(m_editor, &Editor::blockPopupRequested, this, [this] { shppopmnu->popup(QCursor::pos()); });
    // This keeps the menu tick in step when the editor changes the setting by itself.
    connect(m_editor, &Editor::autoConnectChanged, this,
            [this](bool on) { action(QStringLiteral("AutoConnect"))->setChecked(on); });
    connect(m_editor, &Editor::gridChanged, this,
            [this](bool on, int) { action(QStringLiteral("WorkspaceGrid"))->setChecked(on); });

    // The commands capture the editor pointer by value instead of capturing this.
    Editor *e = m_editor;
    setCommand(QStringLiteral("mnucline"), [e] { e->connectSelected(); });
    setCommand(QStringLiteral("mnuDeleteLine"), [e] { e->deleteLine(); });
    setCommand(QStringLiteral("mnuDeleteBlock"), [e] { e->deleteBlock(); });
    setCommand(QStringLiteral("mnuAddCaptionToLine"), [e] { e->captionLine(); });
    setCommand(QStringLiteral("AutoConnect"), [e] { e->toggleAutoConnect(); });
    setCommand(QStringLiteral("WorkspaceGrid"), [e] { e->toggleGrid(); });
    setCommand(QStringLiteral("mnuChangeBackColor"), [e] { e->changeColour(ColourTarget::Back); });
    setCommand(QStringLiteral("mnuChangeTextColor"), [e] { e->changeColour(ColourTarget::Text); });
    setCommand(QStringLiteral("mnuChangeBorderColor"), [e] { e->changeColour(ColourTarget::Border); });
    setCommand(QStringLiteral("mnuChangeSize"), [e] { e->changeBlockSize(); });
    setCommand(QStringLiteral("mnukil"), [e] { e->duplicate(); });
    setCommand(QStringLiteral("mnuedit"), [e] { e->editBlock(); });
    setCommand(QStringLiteral("mnuCancel"), [e] { e->cancelPlacement(); });
    // Each entry arms block placement with its own fixed index; the index is copied into the
    // lambda because a structured binding cannot be captured directly before C++20.
    for (const auto &[entry, index] : {std::pair{"mnuonDelay", 12}, {"mnuDD", 14}, {"M_media", 13}, {"M_IOT", 53}, {"mnuUI", 41}})
        setCommand(QString::fromLatin1(entry), [e, index = index] { e->armPlacement(index); });
}

} // namespace qv
