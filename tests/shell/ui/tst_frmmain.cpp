/*
 * Widget tests for frmMain, each building a fresh shown window through make(). The window's
 * services point at this object's ManualClock, ScriptedPrompter and ended counter, so the
 * questions it asks and each endProgram call can be checked afterwards. init resets both before
 * every slot, so queued answers and counts never carry over. The slots check the start-up state,
 * the layout of panels and scroll bars on resize and minimise, the panel toggle, the workspace
 * lock and the menu and toolbar entries. They also cover reports for commands without a handler,
 * close confirmation, the About window, SetOnTop and the Options colour picker with the
 * ColourPickerState it writes back.
 */
#include <QtTest>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "controls/ui/ucscrollbar.h"
#include "controls/ui/xpbs.h"
#include "shell/clock.h"
#include "shell/messagelog.h"
#include "shell/prompter.h"
#include "shell/ui/frmabout.h"
#include "shell/ui/frmmain.h"
#include "shell/ui/ontop.h"
#include "shell/ui/options.h"

using namespace qv;

class TestFrmMain : public QObject
{
    Q_OBJECT

    ManualClock clock;
    // Shared by every window make() builds; holds the queued answers and records each prompt
    // shown.
    ScriptedPrompter prompter;
    // Counts calls of the window's endProgram service.
    int ended = 0;

    // The services hold pointers into this object, so each window must be destroyed before the
    // test object. show() is needed because several checks use isVisible, which is false for a
    // widget never shown.
    std::unique_ptr<frmMain> make()
    {
        frmMain::Services s;
        s.prompter = &prompter;
        s.clock = &clock;
        // No serial ports are offered to the window.
        s.portLister = [] { return QList<SerialPortEntry>{}; };
        s.endProgram = [this] { ++ended; };
        auto w = std::make_unique<frmMain>(s);
        w->resize(1280, 800);
        w->show();
        return w;
    }

    // Gives child's rectangle in Picture3's coordinates, so widgets with different parents can be
    // compared.
    static QRect inMain(frmMain &w, QWidget *child)
    {
        return QRect(child->mapTo(w.Picture3, QPoint(0, 0)), child->size());
    }

private slots:
    // QtTest calls init before every test function, so each slot starts with no queued answers and
    // ended at 0.
    void init()
    {
        prompter = ScriptedPrompter();
        ended = 0;
    }

    void stateAfterLoad()
    {
        auto w = make();
        // The same text ShellState::loadCaption returns.
        QCOMPARE(w->windowTitle(), QStringLiteral("Quorvel 6  Build: 17032024.  Version 5.0"));
        for (ucScrollbar *bar : {w->VScroll1, w->HScroll1}) {
            QCOMPARE(bar->Max(), 500);
            QCOMPARE(bar->WheelChange(), 10);
            QCOMPARE(bar->LargeChange(), 10);
            QCOMPARE(bar->SmallChange(), 1);
            QCOMPARE(bar->Value(), 0);
        }
        // The execution delay bar tops out at 5000 and starts at 1.
        QCOMPARE(w->scroll_ExecutionDelay->Max(), 5000);
        QCOMPARE(w->scroll_ExecutionDelay->Value(), 1);
        for (QLineEdit *t : {w->Text9, w->Text10, w->Text15, w->Text16})
            QCOMPARE(t->text(), QStringLiteral("0"));
        QCOMPARE(w->Text6->text(), QStringLiteral("Text6"));
        QVERIFY(!w->Frame7->isVisible());
        QCOMPARE(w->cmbMouseWheel->count(), 3);
        QCOMPARE(w->cmbMouseWheel->currentText(), QStringLiteral("Idle"));
        QCOMPARE(w->Label27->text(), QStringLiteral("Not Connected"));
        QVERIFY(w->WorkSpace->isEnabled());
        // Dark grey marks the unlocked workspace; lockWorkspace checks it turns red when locked.
        QCOMPARE(w->Command11->palette().color(QPalette::Button), QColor(64, 64, 64));
        QCOMPARE(w->Frame1->title(), QStringLiteral("Program Execution"));
        QCOMPARE(w->Frame3->title(), QStringLiteral("Recent Project Files"));
        QCOMPARE(w->Picture4->height(), 49);
        QCOMPARE(w->Picture2->width(), 80);
    }

    void layoutKeepsPanelsRightAndBarsBeside()
    {
        auto w = make();
        const QRect area = w->Picture3->rect();
        // The workspace fills Picture3 exactly.
        QCOMPARE(w->WorkSpace->geometry(), area);
        const QRect exec = w->Frame1->geometry();
        const QRect recent = w->Frame3->geometry();
        QVERIFY(exec.right() <= area.right());
        QCOMPARE(recent.left(), exec.left());
        // QRect::bottom() is top plus height minus one, so bottom() + 1 puts Frame3 directly under
        // Frame1 with no gap and no overlap.
        QCOMPARE(recent.top(), exec.bottom() + 1);
        QVERIFY(w->Picture1->geometry().top() > recent.bottom());
        QVERIFY(w->Picture1->geometry().bottom() <= area.bottom());
        QVERIFY(w->VScroll1->geometry().right() < exec.left());
        QCOMPARE(w->HScroll1->geometry().bottom(), area.bottom());
        // The horizontal bar ends where the vertical bar starts, and Command11 fills the corner
        // where the two would meet.
        QCOMPARE(w->HScroll1->width(), w->VScroll1->x());
        QCOMPARE(w->Command11->pos(), QPoint(w->HScroll1->width(), w->HScroll1->y()));

        // A new size lays out again; nothing moves while minimised.
        w->resize(1000, 640);
        // QTRY_COMPARE polls because the new size reaches the children through resize events;
        // Picture3 takes the central width minus Picture2's 80 pixels.
        QTRY_COMPARE(w->Picture3->width(), w->centralWidget()->width() - w->Picture2->width());
        QVERIFY(w->Frame1->geometry().right() <= w->Picture3->width() - 1);
        const QRect before = w->Frame1->geometry();
        w->showMinimized();
        // layoutMainWindow is called directly while minimised and must leave every panel where it
        // was.
        w->layoutMainWindow();
        QCOMPARE(w->Frame1->geometry(), before);
    }

    void hideAndShowPanels()
    {
        auto w = make();
        QAction *entry = w->action(QStringLiteral("HideShowPanel"));
        QCOMPARE(entry->text(), QStringLiteral("Hide Show Panel"));
        // Triggering the entry hides the panels, checks the menu entry and lets the bars take the
        // freed width.
        entry->trigger();
        QVERIFY(w->state.panelHidden);
        QVERIFY(entry->isChecked());
        QVERIFY(!w->Frame1->isVisible() && !w->Frame3->isVisible() && !w->Picture1->isVisible());
        const int areaW = w->Picture3->width();
        // right() is x plus width minus one, so areaW - 1 puts the bar flush with the area's right
        // edge.
        QCOMPARE(w->VScroll1->geometry().right(), areaW - 1); // the bars reach the right edge
        QCOMPARE(w->Command11->pos(), QPoint(w->HScroll1->width(), w->HScroll1->y()));

        // A resize with hidden panels brings them back and removes the check mark.
        w->resize(1100, 700);
        // The resize is handled through events, so the reset of panelHidden is polled.
        QTRY_VERIFY(!w->state.panelHidden);
        QVERIFY(!entry->isChecked());
        QVERIFY(w->Frame1->isVisible() && w->Frame3->isVisible());

        entry->trigger();
        QVERIFY(w->state.panelHidden);
        // Two more triggers return to the shown state, check mark cleared.
        entry->trigger();
        QVERIFY(!w->state.panelHidden);
        QVERIFY(!entry->isChecked());
        QVERIFY(w->Frame1->isVisible());
    }

    void lockWorkspace()
    {
        auto w = make();
        QCOMPARE(w->Command11->toolTip(), QStringLiteral("Lock and Unlock Workspace"));
        // A click on Command11 locks the workspace by disabling it.
        QTest::mouseClick(w->Command11, Qt::LeftButton);
        QVERIFY(!w->WorkSpace->isEnabled());
        QCOMPARE(w->Command11->palette().color(QPalette::Button), QColor(255, 0, 0));
        QVERIFY(w->menuBar()->isEnabled()); // menus and toolbar still work
        // The toolbar's Image19 button toggles the same lock, so one click here unlocks.
        QTest::mouseClick(w->image(QStringLiteral("Image19")), Qt::LeftButton);
        QVERIFY(w->WorkSpace->isEnabled());
        QCOMPARE(w->Command11->palette().color(QPalette::Button), QColor(64, 64, 64));
    }

    void menuTree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        // The first field is the action's object name; an empty shortcut means none, matching the
        // empty string of an empty key sequence. Captions are compared exactly, including the
        // trailing space of "Media ".
        const char *rows[][3] = {
            {"mnuNew", "New Plovaprogram", "Ctrl+N"}, {"mnuLoad", "Open a Plovaprogram", "Ctrl+O"},
            {"mrFile", "Open Recent Plovaprograms", "Ctrl+R"}, {"mnuSave", "Save Plovaprogram", "Ctrl+S"},
            {"mnuSaveAs", "Save Plovaprogram As...", ""}, {"mnuExit", "Exit Quorvel 6", ""},
            {"mnuChangeBackColor", "Change Back Color", ""}, {"mnuAddCaptionToLine", "Add Caption To Line", ""},
            {"mnuio", "Digital IO Window", ""}, {"mnuAnalog", "Analog Data Profile Viewer", ""},
            {"mnuDeleteBlock", "Delete Block", ""}, {"AutoConnect", "Auto Connect", "Ctrl+A"},
            {"WorkspaceGrid", "Workspace Grid", ""}, {"mnuCL", "Clear Visual IO Bits", ""},
            {"mnu341", "Install CH341 Driver", ""}, {"M_media", "Media ", ""}, {"mnuUI", "User Interface", ""},
            {"mnuOpen", "Open/Close", ""}, {"mnuReset", "Reset", ""}, {"mnuHelp", "About", ""},
            {"mnuCancel", "Cancel", ""}, {"mRun", "Run", "F5"}, {"mnustop", "Stop", "F6"},
            {"mnupause", "Pause", "F7"}, {"mnucontinue", "Continue", "F8"}, {"mnuDIO", "Digital Io Window", ""},
            {"mnucline", "Connect Line", "Ctrl+C"}, {"mnudelline", "Delete Line", "Ctrl+D"},
            {"mnudelblock", "Delete Block", "Ctrl+X"}, {"mnukil", "Duplicate Block - Copy Block", "Ctrl+V"},
            {"mnuCaptionline", "Add Caption to Line", ""}, {"mnuedit", "Edit Block", "Ctrl+E"}};
        for (auto &r : rows)
            QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]) << QString::fromLatin1(r[2]);
    }

    void menuTree()
    {
        QFETCH(QString, name);
        auto w = make();
        // Actions are found by object name; QVERIFY2 prints the name when one is missing.
        QAction *a = w->action(name);
        QVERIFY2(a, qPrintable(name));
        QTEST(a->text(), "caption");
        QTEST(a->shortcut().toString(), "shortcut");
    }

    void menuBarOrderAndChecks()
    {
        auto w = make();
        QStringList titles;
        for (QAction *a : w->menuBar()->actions())
            titles << a->text();
        // The menu bar's top-level titles, in their left-to-right order.
        QCOMPARE(titles, (QStringList{QStringLiteral("File"), QStringLiteral("Change Shape"), QStringLiteral("View"),
                                      QStringLiteral("Delete"), QStringLiteral("Option"), QStringLiteral("Control Blocks"),
                                      QStringLiteral("Comm"), QStringLiteral("About")}));
        // The grid starts switched on and Auto Connect off.
        QVERIFY(w->action(QStringLiteral("WorkspaceGrid"))->isChecked());
        QVERIFY(!w->action(QStringLiteral("AutoConnect"))->isChecked());
    }

    void toolbarTooltips()
    {
        auto w = make();
        // Tooltips are compared exactly, including the double space in "Execute current  Program".
        const char *rows[][2] = {{"Image16", "New Plovaprogram"}, {"Image17", "Load Plovaprogram"},
                                 {"Image18", "Save Plovaprogram"}, {"Image23", "Save Plovaprogram As"},
                                 {"Image19", "Lock Workspace"}, {"Image7", "Move Plovaprogram to the Top"},
                                 {"Image28", "Arduino control and monitoring panel"}, {"Image6", "Refresh Communication port"},
                                 {"Image11", "Execute current  Program"}, {"Image15", "Continue from pause"}};
        for (auto &r : rows)
            QCOMPARE(w->image(QString::fromLatin1(r[0]))->toolTip(), QString::fromLatin1(r[1]));
        QCOMPARE(w->cport->text(), QStringLiteral("?"));
        QCOMPARE(w->cmdOpenCom->toolTip(), QStringLiteral("Open and Close Com Port..."));
        // Ten entries; only the first and last are checked by text.
        QCOMPARE(w->Combo1->count(), 10);
        QCOMPARE(w->Combo1->itemText(0), QStringLiteral("Robot Maze"));
        QCOMPARE(w->Combo1->itemText(9), QStringLiteral("Rocket Launcher"));
    }

    void commandsOfOtherSubsystemsOnlyReport()
    {
        auto w = make();
        // An entry without its own handler writes a line to the message window, which the first
        // report creates; each line ends in CRLF.
        w->action(QStringLiteral("mnuMedia"))->trigger();
        QVERIFY(w->messages().window());
        QCOMPARE(w->messages().window()->log()->text(), QStringLiteral("\"Media Control Window\" is not available in this version.\r\n"));
        // Entries that do nothing stay silent.
        w->messages().window()->log()->clear();
        for (const char *n : {"mnupause", "mnucontinue", "mnupcounter", "mnupconsole"})
            w->action(QString::fromLatin1(n))->trigger();
        QTest::mouseClick(w->image(QStringLiteral("Image7")), Qt::LeftButton);
        QCOMPARE(w->messages().window()->log()->text(), QString());
        // A command set later replaces the report.
        int runs = 0;
        // setCommand swaps in a handler for the named entry. The window has to be active before F5
        // is sent, or the shortcut would not reach the Run action.
        w->setCommand(QStringLiteral("mRun"), [&] { ++runs; });
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_F5);
        QCOMPARE(runs, 1);
    }

    void closingUnmodifiedEndsWithoutQuestion()
    {
        auto w = make();
        // close() returns true when the window accepted the close; endProgram runs once and no
        // question is asked.
        QVERIFY(w->close());
        QCOMPARE(ended, 1);
        QVERIFY(prompter.asked.isEmpty());
    }

    void closingModifiedAsks_data()
    {
        QTest::addColumn<bool>("viaMenu");
        QTest::newRow("close box") << false;
        // Both ways of closing go through the same question.
        QTest::newRow("File menu Exit") << true;
    }

    void closingModifiedAsks()
    {
        QFETCH(bool, viaMenu);
        auto w = make();
        // isModified is the window's own flag and is what triggers the question.
        w->isModified = true;
        int saves = 0;
        // A save that reports failure, standing for one that did not happen.
        w->saveDoc = [&] { ++saves; return false; };
        // Cancel keeps the window open, the program running and the flag set.
        prompter.push(PromptAnswer::Cancel);
        if (viaMenu)
            w->action(QStringLiteral("mnuExit"))->trigger();
        else
            w->close();
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].text, QStringLiteral("Project  isn't saved!\r\n\r\nSave changes?"));
        QCOMPARE(prompter.asked[0].title, QStringLiteral("Save changes?"));
        QCOMPARE(ended, 0);
        QVERIFY(w->isVisible());
        QVERIFY(w->isModified);

        // Yes with a save that did not happen keeps the program and the flowchart.
        prompter.push(PromptAnswer::Yes);
        w->close();
        QCOMPARE(saves, 1);
        QCOMPARE(ended, 0);
        QVERIFY(w->isVisible());

        // A save that clears the flag and succeeds lets the same Yes end the program.
        w->saveDoc = [&] { ++saves; w->isModified = false; return true; };
        prompter.push(PromptAnswer::Yes);
        w->close();
        QCOMPARE(saves, 2);
        QCOMPARE(ended, 1);
    }

    void noDiscards()
    {
        auto w = make();
        w->isModified = true;
        // Only the file name, robot.kqm, shows in the question.
        w->projectFile = QStringLiteral("/tmp/x/robot.kqm");
        // No ends the program without calling saveDoc.
        prompter.push(PromptAnswer::No);
        w->close();
        QCOMPARE(prompter.asked[0].text, QStringLiteral("Project robot.kqm isn't saved!\r\n\r\nSave changes?"));
        QCOMPARE(ended, 1);
    }

    void aboutWindow()
    {
        auto w = make();
        // The About window is created as a child of the main window, so findChild can reach it.
        w->action(QStringLiteral("mnuHelp"))->trigger();
        auto *about = w->findChild<frmAbout *>();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(about->isModal());
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("5.0"));
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Version :"));
        // The QPointer turns null once the dialog is deleted; QTRY_VERIFY polls, so a deletion
        // that happens after the click returns still counts.
        QPointer<frmAbout> guard(about);
        QTest::mouseClick(about->findChild<XpBs *>(QStringLiteral("cmdClose")), Qt::LeftButton);
        QTRY_VERIFY(!guard);
    }

    void onTopKeepsGeometry()
    {
        QWidget win;
        win.setGeometry(100, 120, 300, 200);
        win.show();
        const QRect g = win.geometry();
        // Changing window flags on a shown Qt widget hides it, so this checks that SetOnTop leaves
        // the window shown and at the same geometry, both on and off.
        SetOnTop(&win, true);
        QVERIFY(win.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(win.isVisible());
        QCOMPARE(win.geometry(), g);
        SetOnTop(&win, false);
        QVERIFY(!(win.windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(win.geometry(), g);
    }

    void colourPicker()
    {
        ColourPickerState state;
        // The fixed palette has 36 colours; entries 0 and 17 are checked by value.
        QCOMPARE(Options::paletteColours().size(), 36);
        QCOMPARE(Options::paletteColours().at(0), 0x0000FFu);
        QCOMPARE(Options::paletteColours().at(17), 0x000001u);
        {
            Options dlg(state);
            dlg.show();
            // A fresh ColourPickerState starts the dialog at colour 0.
            QCOMPARE(dlg.currentColour(), 0u);
            QTest::mouseClick(dlg.swatch(10), Qt::LeftButton, {}, QPoint(5, 5)); // 0xFF0000 (blue)
            QCOMPARE(dlg.currentColour(), 0xFF0000u);
            // The shade strip: lighter above row 56, the colour itself at row 56.
            dlg.analyzeColour(0xFF0000u);
            // After analyzeColour, row 56 of the strip is the colour itself and row 1 is white.
            // Masking with 0xFF keeps the low byte, 0xF2 at row 4, between white's 0xFF at row 1
            // and the colour's 0x00 at row 56.
            QCOMPARE(dlg.shadeAt(QPoint(5, 56)), 0xFF0000u);
            QCOMPARE(dlg.shadeAt(QPoint(5, 1)), 0xFFFFFFu);
            QCOMPARE(dlg.shadeAt(QPoint(5, 4)) & 0xFFu, 0xF2u);
            // A click below row 56 picks a shade other than the colour itself.
            QTest::mouseClick(dlg.strip(), Qt::LeftButton, {}, QPoint(5, 100));
            QVERIFY(dlg.currentColour() != 0xFF0000u);
            dlg.findChild<QCheckBox *>(QStringLiteral("chkPoints"))->setChecked(true);
            // OK writes the picked colour and the check boxes into state; the dialog is then
            // destroyed at the end of the block.
            QTest::mouseClick(dlg.findChild<XpBs *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        }
        QVERIFY(state.showPoints);
        // Only chkPoints was ticked, so showTurningPoints stays false.
        QVERIFY(!state.showTurningPoints);
        QVERIFY(state.pickedColour != 0);
        const uint32_t kept = state.pickedColour;
        {
            Options dlg(state);
            // A new dialog starts at the colour OK stored.
            QCOMPARE(dlg.currentColour(), kept);
            QTest::mouseClick(dlg.swatch(0), Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(dlg.findChild<XpBs *>(QStringLiteral("cmdExit")), Qt::LeftButton);
        }
        QCOMPARE(state.pickedColour, kept); // Exit keeps what OK stored
    }
};

// Widgets need a QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
