#pragma once
// The main window: lays out the toolbar strip, the palette column, the workspace and the right-hand
// panels, and routes menu, toolbar and window events to the objects that own the system's state.
// It keeps no rules of its own beyond layout.
#include "board/portdiscovery.h"
#include "document/document.h"
#include "shell/doccommands.h"
#include "shell/recentfiles.h"
#include "base/colourmath.h"
#include "shell/shellstate.h"
#include "shell/ui/welcomedialog.h"
#include "shell/ui/messagewindow.h"
#include "editor/ui/options.h"
#include "base/ui/placement.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace qv {

class BoardLink;
class Clock;
class ProgressBar;
class Document;
class Editor;
class EditorUi;
class Prompter;
class RunControl;
class SerialControl;
class SmoothScrollBar;
class VirtualProjects;
class PushButton;

class MainWindow : public QMainWindow, public OpeningArea, private DocCommandHost
{
    Q_OBJECT
public:
    struct Services
    {
        Prompter *prompter = nullptr;      // required
        Clock *clock = nullptr;            // required
        SerialPortLister portLister;       // empty: the system's serial ports
        SerialControl *serial = nullptr;   // the board's serial line; null: the system's (owned then)
        std::function<void()> endProgram;  // empty: quit the application with status 0
        // The file dialogs (empty: the system's): save, title, folder, filter; "" = cancelled.
        std::function<QString(bool, const QString &, const QString &, const QString &)> fileDialog;
        // The recent-files window (empty: RecentFilesDialog, modal): the entries in, the chosen path out.
        std::function<QString(const QStringList &)> pickRecent;
    };

    explicit MainWindow(Services services, QWidget *parent = nullptr);
    ~MainWindow() override;

    ShellState state;
    ColourPickerState colourPicker;

    Prompter &prompter() const { return *m_services.prompter; }
    Clock &clock() const { return *m_services.clock; }
    MessageChannel &messages() { return m_messages; }
    void showMessage(const QString &text) { m_messages.showMessage(text); }

    // The commands on the open flowchart (document()).
    DocCommands &docCommands() { return *m_docs; }
    RecentPanel &recentPanel() { return m_panel; }

    // Regions and controls, by their names.
    QWidget *Picture4 = nullptr;  // toolbar strip
    QWidget *Picture2 = nullptr;  // palette column
    QWidget *Picture3 = nullptr;  // main area
    QWidget *Picture6 = nullptr;  // version box
    QWidget *WorkSpace = nullptr;
    QGroupBox *Frame1 = nullptr;  // execution panel
    QGroupBox *Frame3 = nullptr;  // recent-files panel
    QGroupBox *Frame7 = nullptr;  // hidden board inputs
    SmoothScrollBar *VScroll1 = nullptr;
    SmoothScrollBar *HScroll1 = nullptr;
    SmoothScrollBar *scroll_ExecutionDelay = nullptr;
    QLineEdit *txtExecutionDelay = nullptr;
    QToolButton *Image11 = nullptr, *Image13 = nullptr, *Image14 = nullptr, *Image15 = nullptr;
    QRadioButton *optBackColor = nullptr, *optTextColor = nullptr, *optBorderColor = nullptr;
    QSpinBox *txtWidth = nullptr, *txtHeight = nullptr;
    QListWidget *List1 = nullptr;
    PushButton *cmdRemoveFile = nullptr;
    QPushButton *Command11 = nullptr;
    QLabel *Picture1 = nullptr;   // logo
    QLabel *Image3 = nullptr;
    QLineEdit *Text9 = nullptr, *Text10 = nullptr, *Text15 = nullptr, *Text16 = nullptr;
    QLineEdit *Text6 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text17 = nullptr;
    QComboBox *Combo1 = nullptr, *cmbComPort = nullptr, *cmbMouseWheel = nullptr;
    QToolButton *cmdOpenCom = nullptr, *Image6 = nullptr;
    QPushButton *cport = nullptr;
    QLabel *Shape3 = nullptr, *Label27 = nullptr, *Label16 = nullptr, *Label17 = nullptr;
    ProgressBar *cProcessbar1 = nullptr; // port scan progress
    // The main board link (mainwindow_board.cpp); exists from load on. Its haltRun signal means the
    // interpreter's timer must stop (the run halts where it is, without being ended).
    BoardLink *board = nullptr;
    QMenu *mnupopup = nullptr;    // workspace popup
    QMenu *shppopmnu = nullptr;   // block popup

    // A toolbar image ("Image16") or menu entry ("mnuSave") by its control name.
    QToolButton *image(const QString &name) const { return m_images.value(name); }
    QAction *action(const QString &name) const { return m_actions.value(name); }
    // Replaces what a menu entry or toolbar image does (entries route to notAvailable until then).
    void setCommand(const QString &name, std::function<void()> fn);
    void runCommand(const QString &name);

    // Colours of the two schemes, as stored values (0x00BBGGRR).
    void applyStandardScheme();
    void applyDarkScheme();

    // Scans the serial ports (the load handler's step 10): boards go into cmbComPort, or "No Board"
    // with cmdOpenCom disabled. No box either way.
    void scanPortsAtLoad();

    // The welcome dialog, application-modal; returns at once. first: the start-up caption.
    WelcomeDialog *showWelcome(bool first);
    WelcomeDialog *welcomeDialog() const { return m_welcome.data(); }
    // What a choice other than New and Exit does (set by the document commands).
    std::function<void(WelcomeDialog::Choice)> welcomeAction;

    void endProgram();

    // The windows it owns open over the main area: the menu bar, the toolbar and the palette stay in reach.
    QRect openingArea() const override;

    // The open flowchart and the run controller (set up in mainwindow_run.cpp).
    Document *document() const { return m_document; }
    RunControl *runControl() const { return m_runControl; }
    // The flowchart editor and its share of the window (set up in mainwindow_edit.cpp).
    Editor *editor() const { return m_editor; }
    EditorUi *editorUi() const { return m_editorUi; }
    // The Virtual Projects, the robot maze and the media player (mainwindow_virtual.cpp).
    VirtualProjects *virtualProjects() const;

    // The program's one open/save file chooser: every window that lets the user pick a file asks it
    // (the test's fileDialog service, else the system's dialog). Filter in the classic
    // "Description|*.a;*.b" form; "" when cancelled.
    QString chooseFile(bool save, const QString &title, const QString &folder, const QString &filter,
                       const QString &defaultExtension = {});

public slots:
    void layoutMainWindow();
    void toggleRightPanels();
    void toggleWorkspaceLock();
    void exitApplication();
    void showAbout();
    void clearVirtualIoBits();
    // A command whose subsystem is not part of this build: says so in the message window.
    void notAvailable(const QString &command);
    // Open Recent (Ctrl+R).
    void openRecentFiles();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolbar();
    void buildPalette();
    void buildMainArea();
    void buildMenus();
    void addToolImage(const QString &name, const QString &picture, const QString &tip, int &x);
    QAction *addEntry(QMenu *menu, const QString &name, const QString &caption, const QString &shortcut = {});
    void load();
    // Hooks for the run controller and the board link, defined in their own source files.
    void wireRun();
    void wireBoard();
    void wirePanel();
    void wireVirtual();
    void showBoardState();
    bool m_boardSync = false;
    bool m_boardBusyCursor = false;
    void wireDocument();
    void wireEditing();
    void refreshPanel();

    // DocCommandHost
    QString openFileName(const QString &title, const QString &folder, const QString &filter) override;
    QString saveFileName(const QString &title, const QString &folder, const QString &filter) override;
    void showWelcome() override { showWelcome(false); }

    Services m_services;
    Document m_doc;
    RecentFiles m_recent;
    RecentPanel m_panel;
    std::unique_ptr<DocCommands> m_docs;
    MessageChannel m_messages;
    QHash<QString, QToolButton *> m_images;
    QHash<QString, QAction *> m_actions;
    QHash<QString, std::function<void()>> m_commands;
    QPointer<WelcomeDialog> m_welcome;
    QList<QWidget *> m_rightPanels;
    bool m_exiting = false;
    Document *m_document = nullptr;
    RunControl *m_runControl = nullptr;
    Editor *m_editor = nullptr;
    EditorUi *m_editorUi = nullptr;
};

} // namespace qv
