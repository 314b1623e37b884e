/*
 * Owns the dialog catalog and a shared context, creates each dialog lazily through its catalog
 * factory, and tracks loaded dialogs and open sessions by window name. showForBlock records a
 * session holding the block's tag and a closed callback. OK goes through confirm, which writes the
 * block and hides the dialog; Exit goes through dismiss, which unloads it. Both end in finish,
 * which queues the callback. editBlock checks the run state, the block and the edit decision,
 * fills the dialog from the block and shows it with a callback that unloads the dialog and
 * redraws.
 */
#include "dialogs/ui/dialogmanager.h"

#include "base/messages.h"
#include "base/prompter.h"
#include "dialogs/editdispatch.h"
#include "document/document.h"

#include <QTimer>

namespace qv {

DialogManager::DialogManager(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    // The factories receive m_ctx by reference, so these copies are the services every dialog
    // sees.
    m_ctx.prompter = m_services.prompter;
    m_ctx.messages = m_services.messages;
    m_ctx.boardConnected = m_services.boardConnected;
    m_ctx.fileDialog = m_services.fileDialog;
    registerBlockDialogs(m_catalog);
}

DialogManager::~DialogManager()
{
    // A dialog already destroyed shows as null through its QPointer, and deleting null does
    // nothing.
    for (const QPointer<BlockDialog> &d : std::as_const(m_loaded))
        delete d.data();
    delete m_ctx.expressionBuilder.data();
}

BlockDialog *DialogManager::loaded(const QString &dialogName) const
{
    return m_loaded.value(dialogName).data();
}

BlockDialog *DialogManager::load(const QString &dialogName)
{
    if (BlockDialog *d = loaded(dialogName))
        return d;
    const DialogEntry *entry = m_catalog.byName(dialogName);
    if (!entry || !entry->create)
        return nullptr;
    BlockDialog *d = entry->create(entry->spec, m_ctx, m_services.owner);
    if (!d)
        return nullptr;
    d->setWindowModality(Qt::WindowModal);
    // The lambdas hold the raw pointer; unload disconnects the dialog from this manager before
    // deleting it, so they cannot fire on a dialog that has gone.
    connect(d, &BlockDialog::okClicked, this, [this, d] { confirm(d); });
    connect(d, &BlockDialog::exitClicked, this, [this, d] { dismiss(d); });
    m_loaded.insert(dialogName, d);
    return d;
}

void DialogManager::unload(const QString &dialogName)
{
    // take drops the entry at once, so the next load builds a fresh dialog; deleteLater lets this
    // run from inside the dialog's own exitClicked handler through dismiss.
    QPointer<BlockDialog> d = m_loaded.take(dialogName);
    if (!d)
        return;
    d->hide();
    d->disconnect(this);
    d->deleteLater();
}

bool DialogManager::isShowing() const
{
    for (const QPointer<BlockDialog> &d : m_loaded) {
        if (d && d->isVisible())
            return true;
    }
    return false;
}

bool DialogManager::showForBlock(const QString &dialogName, const QString &tag, std::function<void()> closed)
{
    BlockDialog *d = load(dialogName);
    // A dialog already on screen keeps its session untouched, and the call gives false.
    if (!d || d->isVisible())
        return false;
    m_sessions.insert(dialogName, Session{tag, std::move(closed)});
    d->open();
    d->activate();
    emit dialogShown(d);
    return true;
}

bool DialogManager::fill(const QString &dialogName, const QString &controlName, ControlFill kind, const QString &value)
{
    BlockDialog *d = load(dialogName);
    if (!d)
        return false;
    return fillControl(*d, controlName, kind, value);
}

void DialogManager::confirm(BlockDialog *d)
{
    const QString name = d->spec().name;
    // When okAllowed refuses, the dialog stays open and its session stays pending.
    if (!d->okAllowed())
        return;
    Document *doc = m_services.document ? m_services.document() : nullptr;
    const QString tag = m_sessions.value(name).tag;
    // The block the dialog was opened for: it may have gone meanwhile, and then nothing is written.
    Block *block = doc && !tag.isEmpty() ? doc->blocks.item(tag) : nullptr;
    // writeExtra and the caption update run only when the table write succeeded. The recents and
    // the modified flag are still saved when no block was found.
    if (block && writeBlock(d->spec(), *block, *d)) {
        d->writeExtra(*block);
        block->setCaptionToAction();
    }
    d->hide();
    saveRecents(d->spec(), *d, m_ctx.recents);
    d->saveRecentsExtra();
    if (doc)
        doc->setModified(true);
    finish(name);
}

void DialogManager::dismiss(BlockDialog *d)
{
    const QString name = d->spec().name;
    unload(name);
    finish(name);
}

void DialogManager::finish(const QString &dialogName)
{
    Session s = m_sessions.take(dialogName);
    // A dialog shown without a session yields an empty Session whose null callback is skipped.
    if (s.closed)
        later(std::move(s.closed));
}

void DialogManager::later(std::function<void()> fn)
{
    // Never inside the handler that closed the dialog, and never once this manager is gone.
    QTimer::singleShot(0, this, std::move(fn));
}

void DialogManager::editBlock(const QString &tag, std::function<void()> closed)
{
    // done wraps the caller's callback so that each way out of editBlock hands it to later exactly
    // once.
    auto done = [this, closed = std::move(closed)] {
        if (closed)
            later(closed);
    };
    if (m_services.isRunning && m_services.isRunning()) {
        if (m_services.prompter)
            m_services.prompter->ask(Prompt{PromptIcon::Warning, {},
                                            QStringLiteral("Stop Program Execution first then double click to edit"),
                                            PromptButtons::Ok});
        done();
        return;
    }
    Document *doc = m_services.document ? m_services.document() : nullptr;
    Block *block = doc && !tag.isEmpty() ? doc->blocks.item(tag) : nullptr;
    if (!block) {
        if (m_services.messages)
            m_services.messages->showMessage(QStringLiteral("Block not selected!"));
        done();
        return;
    }
    const EditDecision decision = decideEdit(block->action, m_catalog.dialogOfCode());
    if (decision.kind == EditDecision::Refuse && m_services.messages)
        m_services.messages->showMessage(decision.message);
    if (decision.kind == EditDecision::OpenDialog) {
        const DialogEntry *entry = m_catalog.byName(decision.dialog);
        if (entry && (!entry->guard || entry->guard(m_ctx))) {
            BlockDialog *d = load(decision.dialog);
            // A dialog already visible is neither refilled nor shown again; control falls through
            // to the redraw and done below.
            if (d && !d->isVisible()) {
                d->prepareForEdit(*block);
                fillFromBlock(d->spec(), *block, *d);
                d->fillExtra(*block);
                const QString name = decision.dialog;
                // This callback runs after OK as well as after Exit, so the dialog is unloaded
                // whichever way it closed. After OK, confirm has already written the block by
                // then.
                showForBlock(name, tag, [this, name, tag, done] {
                    unload(name);
                    redrawAfterEdit(tag);
                    done();
                });
                return;
            }
        }
    }
    // Reached on a refusal, on a guard that says no, or on a decision that opens no dialog; the
    // flowchart is still redrawn.
    redrawAfterEdit(tag);
    done();
}

void DialogManager::redrawAfterEdit(const QString &tag)
{
    Document *doc = m_services.document ? m_services.document() : nullptr;
    if (!doc)
        return;
    Block *block = doc->blocks.item(tag);
    // Connectors are recomputed even when the tagged block has gone; only the reselection needs
    // the block.
    doc->connectors.updateAllConnectors();
    if (block)
        doc->setSelector(block);
    doc->notifyChanged();
}

} // namespace qv
