#pragma once
// The block property dialogs in the main window: the dialog manager over the open flowchart, and the
// adapter through which the editor opens them.
#include "editor/blockdialogs.h"

#include <QObject>

namespace qv {

class DialogManager;
class MainWindow;

// Forwards the editor's requests to the dialog manager; lives as long as the manager.
class ShellBlockDialogs : public QObject, public BlockDialogs
{
    Q_OBJECT
public:
    explicit ShellBlockDialogs(DialogManager &manager);
    bool showForBlock(const QString &dialogName, const QString &tag, std::function<void()> closed) override;
    bool fill(const QString &dialogName, const QString &controlName, FillKind kind, const QString &value) override;
    void editBlock(const QString &tag, std::function<void()> closed) override;
    void setRobotNewBlock(bool on) override;
    bool isShowing() const override;

private:
    DialogManager &m_manager;
};

// Creates the main window's dialog manager (once) and gives it to the editor, which places blocks
// and runs Edit Block through it.
DialogManager *attachBlockDialogs(MainWindow &main);
// The main window's dialog manager, or null before attachBlockDialogs.
DialogManager *blockDialogs(const MainWindow &main);

} // namespace qv
