/*
 * Creates at most one dialog manager for each main window and finds it again by its object name as
 * a direct child. Its services are callbacks that reach the window through a guarded pointer, so
 * once the window is gone they give null, false or an empty string. ShellBlockDialogs hands the
 * editor's calls straight on to that manager and only translates the fill kind on the way.
 */
#include "shell/ui/mainwindow_dialogs.h"

#include "board/boardlink.h"
#include "dialogs/ui/dialogmanager.h"
#include "document/document.h"
#include "editor/editor.h"
#include "engine/interpreter.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/runcontrol.h"

#include <QPointer>

namespace qv {

// The adapter is parented to the manager, so it is deleted with it and its reference never
// outlives the manager.
ShellBlockDialogs::ShellBlockDialogs(DialogManager &manager)
    : QObject(&manager)
    , m_manager(manager)
{
}

bool ShellBlockDialogs::showForBlock(const QString &dialogName, const QString &tag, std::function<void()> closed)
{
    return m_manager.showForBlock(dialogName, tag, std::move(closed));
}

bool ShellBlockDialogs::fill(const QString &dialogName, const QString &controlName, FillKind kind, const QString &value)
{
    // Each FillKind maps to the ControlFill of the same name, and Text is only the starting value
    // before the switch sets it.
    ControlFill f = ControlFill::Text;
    switch (kind) {
    case FillKind::Text: f = ControlFill::Text; break;
    case FillKind::Checked: f = ControlFill::Checked; break;
    case FillKind::Number: f = ControlFill::Number; break;
    case FillKind::ListIndex: f = ControlFill::ListIndex; break;
    }
    return m_manager.fill(dialogName, controlName, f, value);
}

void ShellBlockDialogs::editBlock(const QString &tag, std::function<void()> closed)
{
    m_manager.editBlock(tag, std::move(closed));
}

void ShellBlockDialogs::setRobotNewBlock(bool on) { m_manager.setRobotNewBlock(on); }

bool ShellBlockDialogs::isShowing() const { return m_manager.isShowing(); }

DialogManager *blockDialogs(const MainWindow &main)
{
    // Only direct children are searched, which matches the parent and object name that
    // attachBlockDialogs gives the manager.
    return main.findChild<DialogManager *>(QStringLiteral("blockDialogs"), Qt::FindDirectChildrenOnly);
}

DialogManager *attachBlockDialogs(MainWindow &main)
{
    // A second call returns the existing manager, so the editor is never handed a second adapter.
    if (DialogManager *existing = blockDialogs(main))
        return existing;
    // The guard turns null when the window is deleted, so every callback below can check it
    // instead of touching a dead window.
    QPointer<MainWindow> owner(&main);
    DialogManager::Services s;
    s.document = [owner] { return owner ? owner->document() : nullptr; };
    s.owner = &main;
    s.prompter = &main.prompter();
    s.messages = &main.messages();
    s.isRunning = [owner] {
        return owner && owner->runControl() && owner->runControl()->interpreter().isRunning();
    };
    s.boardConnected = [owner] { return owner && owner->board && owner->board->boardConnected(); };
    s.fileDialog = [owner](bool save, const QString &title, const QString &folder, const QString &filter) {
        return owner ? owner->chooseFile(save, title, folder, filter) : QString();
    };
    auto *manager = new DialogManager(std::move(s), &main);
    manager->setObjectName(QStringLiteral("blockDialogs"));
    // The robot teach window drives the arm through the main board link.
    manager->context().board = [owner] { return owner ? owner->board : nullptr; };

    // Without an editor the manager is still created and returned, but no adapter is handed out.
    if (Editor *editor = main.editor())
        editor->setBlockDialogs(new ShellBlockDialogs(*manager));
    return manager;
}

} // namespace qv
