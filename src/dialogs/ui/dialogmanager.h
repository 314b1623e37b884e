#pragma once
// Runs the block dialog protocol: loads a dialog on first touch, fills it, shows it window-modal over
// the main window, and on OK writes the block it was opened for, hides the dialog (which stays loaded
// with its values), remembers its texts and marks the flowchart modified; on Exit or the close box it
// unloads the dialog and writes nothing. Edit Block dispatches on the block's code, fills the dialog
// from the block, shows it, and unloads it afterwards whichever way it closed.
#include "dialogs/dialogprotocol.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/dialogcatalog.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace qv {

class Document;
class MessageSink;
class Prompter;

class DialogManager : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        std::function<Document *()> document;   // the open flowchart
        QWidget *owner = nullptr;                // the main window
        Prompter *prompter = nullptr;
        MessageSink *messages = nullptr;
        std::function<bool()> isRunning;         // a flowchart is running
        std::function<bool()> boardConnected;
        std::function<QString(bool, const QString &, const QString &, const QString &)> fileDialog;
    };

    explicit DialogManager(Services services, QObject *parent = nullptr);
    ~DialogManager() override;

    DialogCatalog &catalog() { return m_catalog; }
    DialogContext &context() { return m_ctx; }
    RecentLists &recents() { return m_ctx.recents; }

    // The operations the editor uses.
    bool showForBlock(const QString &dialogName, const QString &tag, std::function<void()> closed);
    bool fill(const QString &dialogName, const QString &controlName, ControlFill kind, const QString &value);
    void editBlock(const QString &tag, std::function<void()> closed);
    void setRobotNewBlock(bool on) { m_ctx.robot.robotNewBlock = on; }
    bool isShowing() const;

    // The loaded instance, or null.
    BlockDialog *loaded(const QString &dialogName) const;
    // Loads (creates) the dialog when needed; null for an unknown name.
    BlockDialog *load(const QString &dialogName);
    void unload(const QString &dialogName);

signals:
    // A dialog has just been shown (tests act on it).
    void dialogShown(qv::BlockDialog *dialog);

private:
    struct Session
    {
        QString tag;
        std::function<void()> closed;
    };
    void confirm(BlockDialog *dialog);
    void dismiss(BlockDialog *dialog);
    void finish(const QString &dialogName);
    void redrawAfterEdit(const QString &tag);
    void later(std::function<void()> fn);

    Services m_services;
    DialogContext m_ctx;
    DialogCatalog m_catalog;
    QHash<QString, QPointer<BlockDialog>> m_loaded;
    QHash<QString, Session> m_sessions;
};

} // namespace qv
