/*
 * Ties the main window to its open document. The caption and scroll position flow from the
 * document into the window, and the scroll bars send their values back. The recent-files list is
 * redrawn whenever the panel model changes. The file commands pass to m_docs, while
 * openRecentFiles and chooseFile use injected service callbacks when they are set and real dialogs
 * otherwise.
 */
#include "shell/ui/mainwindow.h"

#include "base/ui/filedialogs.h"
#include "controls/ui/smoothscrollbar.h"
#include "controls/ui/pushbutton.h"
#include "document/ui/workspaceview.h"
#include "shell/ui/recentfilesdialog.h"

#include <QListWidget>
#include <memory>

namespace qv {

// The open flowchart, its document commands, the recent-files panel and the file choosers.
void MainWindow::wireDocument()
{
    m_doc.setMessageSink(&m_messages);
    m_doc.setPrompter(m_services.prompter);
    connect(&m_doc, &Document::windowCaptionChanged, this, [this](const QString &caption) { setWindowTitle(caption); });
    // The scroll bars and the document's scroll position follow each other.
    // While the bars take the document's values one by one, the first bar's Change must not push a
    // half-updated pair back into the document.
    auto syncing = std::make_shared<bool>(false);
    auto toDoc = [this, syncing] {
        if (!*syncing)
            m_doc.setScroll(HScroll1->Value(), VScroll1->Value());
    };
    connect(HScroll1, &SmoothScrollBar::Change, this, toDoc);
    connect(VScroll1, &SmoothScrollBar::Change, this, toDoc);
    connect(&m_doc, &Document::scrollChanged, this, [this, syncing](int h, int v) {
        *syncing = true;
        HScroll1->setValue(h);
        VScroll1->setValue(v);
        *syncing = false;
    });
    connect(&m_panel, &RecentPanel::changed, this, &MainWindow::refreshPanel);
    // The window's own eventFilter receives the events of the list's viewport.
    List1->viewport()->installEventFilter(this);
    // Extended selection lets cmdRemoveFile remove several rows at once.
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    refreshPanel();

    setCommand(QStringLiteral("mnuNew"), [this] { m_docs->startNewDoc(); });
    setCommand(QStringLiteral("mnuLoad"), [this] { m_docs->openDoc(); });
    setCommand(QStringLiteral("Image17"), [this] { m_docs->toolbarOpenDoc(); });
    setCommand(QStringLiteral("mnuSave"), [this] { m_docs->saveDoc(); });
    setCommand(QStringLiteral("Image18"), [this] { m_docs->saveAndConfirm(); });
    setCommand(QStringLiteral("mnuSaveAs"), [this] { m_docs->saveDocAs(); });
    setCommand(QStringLiteral("Image23"), [this] { m_docs->toolbarSaveDocAs(); });
    setCommand(QStringLiteral("mrFile"), [this] { openRecentFiles(); });
    // Rows are collected in selection order, not sorted, and an empty selection passes an empty
    // list.
    setCommand(QStringLiteral("cmdRemoveFile"), [this] {
        QList<int> rows;
        for (const QModelIndex &i : List1->selectionModel()->selectedRows())
            rows.append(i.row());
        m_docs->removeFromPanel(rows);
    });
}

void MainWindow::refreshPanel()
{
    // The list is rebuilt from scratch: each item shows the entry's name, with the full path as
    // its tooltip.
    List1->clear();
    for (const RecentPanel::Entry &e : m_panel.entries()) {
        auto *item = new QListWidgetItem(e.name, List1);
        item->setToolTip(e.fullPath);
    }
    // Remove is enabled only while the list has at least one row.
    cmdRemoveFile->setEnabled(List1->count() > 0);
}

void MainWindow::openRecentFiles()
{
    // recentFilesReady blocks re-entry: a second call made while the chooser is being opened
    // returns at once.
    if (!state.recentFilesReady)
        return;
    state.recentFilesReady = false;
    const QStringList entries = m_recent.firstTen();
    QString chosen;
    // An injected picker replaces the dialog, and readiness is restored before the picker is
    // called.
    if (m_services.pickRecent) {
        state.recentFilesReady = true;
        chosen = m_services.pickRecent(entries);
    } else {
        RecentFilesDialog dlg(entries, this);
        // Readiness comes back once the dialog reports it has loaded, so a new open is allowed
        // while the dialog is still running modally.
        connect(&dlg, &RecentFilesDialog::loaded, this, [this] { state.recentFilesReady = true; });
        dlg.exec();
        chosen = dlg.chosen();
    }
    state.recentFilesReady = true;
    // openRecent is called even when nothing was chosen; the path is then empty.
    m_docs->openRecent(chosen);
}

QString MainWindow::chooseFile(bool save, const QString &title, const QString &folder, const QString &filter,
                               const QString &defaultExtension)
{
    // An injected file dialog receives no default extension.
    if (m_services.fileDialog)
        return m_services.fileDialog(save, title, folder, filter);
    return fileDialog(save, filter, QString(), title, defaultExtension, folder, this);
}

QString MainWindow::openFileName(const QString &title, const QString &folder, const QString &filter)
{
    // Both wrappers pass kqm as the default extension, and only the save flag differs between
    // them.
    return chooseFile(false, title, folder, filter, QStringLiteral("kqm"));
}

QString MainWindow::saveFileName(const QString &title, const QString &folder, const QString &filter)
{
    return chooseFile(true, title, folder, filter, QStringLiteral("kqm"));
}

} // namespace qv
