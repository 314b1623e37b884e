/*
 * Each command first passes the save question, which may save through saveDoc, then loads or
 * writes through Document and updates the caption, project file and selection. Files that open are
 * added to the recent panel, and some opens and saves also go to the recent-files list; a failure
 * to record there is shown as a message and does not fail the command. Paths come from the host's
 * dialogs, so an empty path means cancelled and the command stops without touching the document.
 */
#include "shell/doccommands.h"
#include "document/document.h"
#include "shell/exitflow.h"
#include "base/messages.h"
#include "base/prompter.h"
#include "base/rootfolder.h"
#include "base/textutil.h"

#include <QFileInfo>

namespace qv {

const QString DocCommands::kFilterF1 = QStringLiteral("Vuriz Program Projects (*.kqm)|*.kqm|All Files|*.*");
const QString DocCommands::kFilterF2 = QStringLiteral("Example Vuriz Program(*.kqm)|*.kqm|All Files|*.*");
const QString DocCommands::kNewCaption = QStringLiteral("Vuriz Program - New...");
const QString DocCommands::kOldNewCaption = QStringLiteral("Vuriz Program \\ New...");

DocCommands::DocCommands(Document &doc, Prompter &prompter, MessageSink &messages, DocCommandHost &host,
                         RecentFiles &recent, RecentPanel &panel)
    : m_doc(doc), m_prompter(prompter), m_messages(messages), m_host(host), m_recent(recent), m_panel(panel)
{
}

bool DocCommands::askSaveChanges()
{
    // saveDoc is the Yes action, so a cancelled Save As or a failed write becomes false and the
    // caller stops.
    return confirmExit(m_doc.isModified(), m_doc.projectFile(), m_prompter, [this] { return saveDoc(); });
}

void DocCommands::resetScroll() { m_doc.setScroll(0, 0); }

void DocCommands::record(const QString &path)
{
    QString error;
    if (!m_recent.sfile(path, &error))
        m_messages.showMessage(QStringLiteral("Cannot record the recent file: ") + error);
}

void DocCommands::startNewDoc()
{
    if (!askSaveChanges())
        return;
    const QString templ = rootPath(QStringLiteral("System\\NEW_TEMPLATE.kqm"));
    // The flowchart is cleared and the message shown only when the template is missing; a template
    // that exists but fails to load gets neither here.
    if (!m_doc.load(templ) && !QFileInfo::exists(templ)) {
        // Without its template New still gives a new, empty flowchart, never the old one renamed.
        m_doc.clearFlowchart();
        m_doc.setModified(false);
        m_messages.showMessage(QStringLiteral("New template not found: ") + templ);
    }
    // An empty project file makes the next Save go through Save As instead of writing back to the
    // template.
    m_doc.setProjectFile(QString());
    m_doc.setWindowCaption(kNewCaption);
    m_doc.hideSelector();
    m_doc.setPreviousIndex(-1);
    m_host.showWelcome();
}

// Works like startNewDoc but takes its template straight from the root folder, sets the older
// caption and shows no welcome dialog.
void DocCommands::mnuNewdoc()
{
    if (!askSaveChanges())
        return;
    const QString templ = rootPath(QStringLiteral("NEW_TEMPLATE.qvz"));
    if (!m_doc.load(templ) && !QFileInfo::exists(templ)) {
        m_doc.clearFlowchart();
        m_doc.setModified(false);
        m_messages.showMessage(QStringLiteral("New template not found: ") + templ);
    }
    m_doc.setProjectFile(QString());
    m_doc.setWindowCaption(kOldNewCaption);
    m_doc.hideSelector();
    m_doc.setPreviousIndex(-1);
}

bool DocCommands::open(OpenVariant variant)
{
    if (!askSaveChanges())
        return false;
    // Only the menu variant puts the scroll back to the top left before the dialog.
    if (variant == OpenVariant::Menu)
        resetScroll();
    QString folder = rootFolder();
    QString filter = kFilterF1;
    if (variant == OpenVariant::Sample) {
        folder = rootPath(QStringLiteral("Programming Examples"));
        filter = kFilterF2;
    }
    const QString path = m_host.openFileName(QStringLiteral("Open"), folder, filter);
    if (path.isEmpty())
        return false;
    m_doc.hideSelector();
    const bool loaded = m_doc.load(path);
    // Both indexes are reset even when the load failed.
    m_doc.setPreviousIndex(-1);
    m_doc.setSelectedIndex(-1);
    // Only a file that really opened is offered again.
    if (loaded) {
        m_panel.add(path);
        // Toolbar and Sample opens go to the panel but not to the recent-files list.
        if (variant == OpenVariant::Menu || variant == OpenVariant::Existing)
            record(path);
    } else if (!QFileInfo::exists(path)) {
        m_messages.showMessage(QStringLiteral("File not found: ") + path);
    }
    return loaded;
}

bool DocCommands::saveDoc()
{
    resetScroll();
    bool saved;
    if (!m_doc.projectFile().isEmpty())
        saved = m_doc.save(m_doc.projectFile());
    else
        return saveDocAs(); // records the file itself
    if (saved)
        record(m_doc.projectFile());
    return saved;
}

bool DocCommands::saveAs(bool recordIt)
{
    resetScroll();
    const QString path = m_host.saveFileName(QStringLiteral("Save As"), rootFolder(), kFilterF1);
    if (path.isEmpty())
        return false;
    if (!m_doc.save(path))
        return false; // the old name stays: it still names what is on disk
    m_doc.setProjectFile(path);
    m_doc.setWindowCaption(extractFileName(path));
    m_doc.setProjectFolder(extractPath(path));
    if (recordIt)
        record(path);
    return true;
}

bool DocCommands::saveAndConfirm()
{
    // With no file name yet the command becomes Save As, which shows no confirmation.
    if (m_doc.projectFile().isEmpty())
        return saveDocAs();
    resetScroll();
    if (!m_doc.save(m_doc.projectFile()))
        return false; // save has said why; no "is saved" after a failed write
    m_prompter.ask(Prompt{PromptIcon::None, QString(), m_doc.projectFile() + QStringLiteral(" is saved.."), PromptButtons::Ok});
    return true;
}

void DocCommands::openRecent(const QString &chosen)
{
    if (!askSaveChanges())
        return;
    // The save question comes first, so by the time an empty choice returns here the flowchart may
    // already have been saved.
    if (chosen.isEmpty())
        return;
    m_doc.hideSelector();
    m_doc.load(chosen);
}

void DocCommands::openFromPanel(int row, bool leftButton)
{
    if (!askSaveChanges())
        return;
    if (!leftButton)
        return;
    const QString path = m_panel.fullPathAt(row);
    if (path.isEmpty())
        return;
    m_doc.hideSelector();
    if (!m_doc.load(path) && !QFileInfo::exists(path))
        m_messages.showMessage(QStringLiteral("File not found: ") + path);
}

void DocCommands::removeFromPanel(const QList<int> &rows)
{
    // The rows are removed before startNewDoc asks its question, so Cancel there keeps the old
    // flowchart but not the removed rows.
    m_panel.removeRows(rows);
    startNewDoc();
}

} // namespace qv
