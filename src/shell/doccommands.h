#pragma once
// The commands on the open flowchart as a whole: New, the four Open variants, Save, the toolbar
// Save with its confirmation, Save As and its toolbar twin, and the save question that guards
// unsaved changes. Dialogs and the welcome dialog are reached through DocCommandHost, so the
// commands run headless in tests.
#include "shell/recentfiles.h"

#include <QString>

namespace qv {

class Document;
class MessageSink;
class Prompter;

class DocCommandHost
{
public:
    virtual ~DocCommandHost() = default;
    // The Open dialog; "" when cancelled.
    virtual QString openFileName(const QString &title, const QString &folder, const QString &filter) = 0;
    // The Save dialog, which asks before an existing file is replaced; "" when cancelled.
    virtual QString saveFileName(const QString &title, const QString &folder, const QString &filter) = 0;
    // The welcome dialog after New.
    virtual void showWelcome() = 0;
};

class DocCommands
{
public:
    enum class OpenVariant { Menu, Toolbar, Existing, Sample };

    static const QString kFilterF1;  // flowchart files
    static const QString kFilterF2;  // samples
    static const QString kNewCaption;
    static const QString kOldNewCaption;

    DocCommands(Document &doc, Prompter &prompter, MessageSink &messages, DocCommandHost &host,
                RecentFiles &recent, RecentPanel &panel);

    // The save question. True: the caller may go on (not modified, saved, or No). False: Cancel,
    // or Yes with a save that did not happen: nothing is lost.
    bool askSaveChanges();

    void startNewDoc();
    void mnuNewdoc();
    // The Open commands; true when a file was loaded.
    bool open(OpenVariant variant);
    bool openDoc() { return open(OpenVariant::Menu); }
    bool toolbarOpenDoc() { return open(OpenVariant::Toolbar); }
    bool LoadDoc() { return open(OpenVariant::Existing); }
    bool eLoadDoc() { return open(OpenVariant::Sample); }

    // True when the flowchart was written.
    bool saveDoc();
    bool saveDocAs() { return saveAs(true); }
    bool toolbarSaveDocAs() { return saveAs(false); }
    bool saveAndConfirm();

    // Open Recent, after the recent-files window closed with chosen ("" = nothing chosen).
    void openRecent(const QString &chosen);
    // A press on the panel list's row; only the left button opens.
    void openFromPanel(int row, bool leftButton);
    // "Remove File": removes the rows, then New.
    void removeFromPanel(const QList<int> &rows);

    RecentFiles &recentFiles() { return m_recent; }
    RecentPanel &panel() { return m_panel; }

private:
    bool saveAs(bool record);
    void record(const QString &path);
    void resetScroll();

    Document &m_doc;
    Prompter &m_prompter;
    MessageSink &m_messages;
    DocCommandHost &m_host;
    RecentFiles &m_recent;
    RecentPanel &m_panel;
};

} // namespace qv
