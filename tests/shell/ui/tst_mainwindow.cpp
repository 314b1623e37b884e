/*
 * Widget tests for MainWindow, most building a shown window through make() and qvtest helpers that
 * fill its services. Answers, prompts and endProgram calls go through this object's
 * ScriptedPrompter and ended counter, which init resets before every slot. Tests that need their
 * own file dialog or recent-file picker build a MainWindow directly from qvtest::mainServices.
 * Scrolling tests swap in a SteppedTimerSource so smooth scrolling moves only when the test
 * advances it. Tests that touch files point QUORVEL_ROOT at a temporary directory and clear it at
 * the end. Besides the start-up, layout, menu and closing checks, they cover the bars, wheel
 * input, focus after file dialogs, colour schemes, file commands and block editing.
 */
#include <QtTest>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QListWidget>
#include <QRadioButton>

#include "controls/controltimer.h"
#include "controls/ui/smoothscrollbar.h"
#include "controls/ui/pushbutton.h"
#include "editor/editor.h"
#include "base/clock.h"
#include "base/messagelog.h"
#include "base/prompter.h"
#include "shell/ui/aboutdialog.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/recentfilesdialog.h"
#include "base/rootfolder.h"
#include "base/ui/ontop.h"
#include "editor/ui/options.h"
#include "support/mainwindow.h"

using namespace qv;

class TestFrmMain : public QObject
{
    Q_OBJECT

    ManualClock clock;
    // Shared by every window; holds queued answers and records each prompt shown.
    ScriptedPrompter prompter;
    // Counts calls of the window's endProgram service.
    int ended = 0;

    // Only endProgram is replaced; the helper fills the remaining services and returns the window
    // already shown.
    std::unique_ptr<MainWindow> make()
    {
        MainWindow::Services s = qvtest::mainServices(prompter, clock);
        s.endProgram = [this] { ++ended; };
        return qvtest::shownMainWindow(s);
    }

    // Gives child's rectangle in Picture3's coordinates, for comparing widgets with different
    // parents.
    static QRect inMain(MainWindow &w, QWidget *child)
    {
        return QRect(child->mapTo(w.Picture3, QPoint(0, 0)), child->size());
    }

private slots:
    // Called by QtTest before every test function.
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
        for (SmoothScrollBar *bar : {w->VScroll1, w->HScroll1}) {
            QCOMPARE(bar->Max(), 500);
            QCOMPARE(bar->WheelChange(), 10);
            QCOMPARE(bar->LargeChange(), 10);
            QCOMPARE(bar->SmallChange(), 1);
            QCOMPARE(bar->Value(), 0);
        }
        QCOMPARE(w->scroll_ExecutionDelay->Max(), 5000);
        QCOMPARE(w->scroll_ExecutionDelay->Value(), 1);
        for (QLineEdit *t : {w->Text9, w->Text10, w->Text15, w->Text16})
            QCOMPARE(t->text(), QStringLiteral("0"));
        QCOMPARE(w->Text6->text(), QStringLiteral("Text6"));
        QVERIFY(!w->Frame7->isVisible());
        QCOMPARE(w->cmbMouseWheel->count(), 3);
        QCOMPARE(w->cmbMouseWheel->currentText(), QStringLiteral("Idle"));
        for (QComboBox *box : {w->cmbMouseWheel, w->cmbComPort}) {
            // The grab renders the box off-screen; the middle row of its first column avoids the
            // corners.
            const QImage look = box->grab().toImage(); // the flat look's one-pixel border
            QCOMPARE(look.pixel(0, look.height() / 2), w->palette().color(QPalette::Dark).rgb());
        }
        QCOMPARE(w->Label27->text(), QStringLiteral("Not Connected"));
        QVERIFY(w->WorkSpace->isEnabled());
        // Dark grey is the unlocked look; it turns red when the workspace is locked.
        QCOMPARE(w->Command11->palette().color(QPalette::Button), QColor(64, 64, 64));
        QCOMPARE(w->Frame1->title(), QStringLiteral("Program Execution"));
        QCOMPARE(w->Frame3->title(), QStringLiteral("Recent Project Files"));
        QCOMPARE(w->Picture4->height(), 49);
        QCOMPARE(w->Picture2->width(), 80);
    }

    // After a drag of the workspace's thumb, opening a file puts the view and the thumb at the top.
    void workspaceThumbFollowsAnOpenedFile()
    {
        // The stepped source replaces the timers while use is in scope, so scrolling animations
        // move only on advance().
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        auto w = make();
        SmoothScrollBar *bar = w->VScroll1;
        const int top = bar->thumbPos();
        // The press lands in the middle of the thumb, so the drag moves the thumb rather than
        // paging.
        const QPoint grab(bar->width() / 2, top + bar->thumbSize() / 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, grab);
        QTest::mouseMove(bar, grab + QPoint(0, 40));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grab + QPoint(0, 40));
        // 3000 ms is enough for the smooth scroll to finish.
        timers.advance(3000);
        QVERIFY(bar->Value() > 0);
        // The document's scroll position follows the bar's value.
        QCOMPARE(w->document()->vScroll(), bar->Value());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("top.kqm"));
        QVERIFY(w->document()->save(file));
        // Loading resets the document's scroll to 0, and the bar, thumb included, follows it back
        // to its starting place.
        QVERIFY(w->document()->load(file));
        QCOMPARE(w->document()->vScroll(), 0);
        QCOMPARE(bar->Value(), 0);
        QCOMPARE(bar->thumbPos(), top);
    }

    // Wheel turns over the workspace, as mice, fine wheels and touchpads give them: turns smaller
    // than a notch add up, and a notch (or its worth of pixels) scrolls one step of 10.
    void wheelOverTheWorkspace_data()
    {
        QTest::addColumn<QList<QPoint>>("angles");
        QTest::addColumn<QList<QPoint>>("pixels"); // empty: the device gives no pixels
        QTest::addColumn<int>("vertical");
        QTest::addColumn<int>("horizontal");
        const QList<QPoint> none;
        QTest::newRow("one notch") << QList<QPoint>{{0, -120}} << none << 10 << 0;
        QTest::newRow("eight eighths") << QList<QPoint>(8, {0, -15}) << none << 10 << 0;
        QTest::newRow("three thirds") << QList<QPoint>(3, {0, -40}) << none << 10 << 0;
        QTest::newRow("sixteen eighths") << QList<QPoint>(16, {0, -15}) << none << 20 << 0;
        QTest::newRow("seven eighths wait") << QList<QPoint>(7, {0, -15}) << none << 0 << 0;
        QTest::newRow("back and forth") << QList<QPoint>{{0, -60}, {0, 60}, {0, -60}} << none << 0 << 0;
        QTest::newRow("sideways eighths") << QList<QPoint>(8, {-15, 0}) << none << 0 << 10;
        QTest::newRow("touchpad pixels") << QList<QPoint>(6, {0, 0}) << QList<QPoint>(6, {0, -5}) << 10 << 0;
        QTest::newRow("touchpad both") << QList<QPoint>(4, {0, -30}) << QList<QPoint>(4, {0, -8}) << 10 << 0;
    }
    void wheelOverTheWorkspace()
    {
        QFETCH(QList<QPoint>, angles);
        QFETCH(QList<QPoint>, pixels);
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        auto w = make();
        const QPoint at(300, 200);
        for (qsizetype i = 0; i < angles.size(); ++i) {
            // pixels.value(i) is a null point when the row has no pixels. Touchpad rows are sent
            // in the update phase and marked as synthesized by the system, as such devices report
            // them; mouse rows carry no phase.
            QWheelEvent e(at, w->WorkSpace->mapToGlobal(at), pixels.value(i), angles.at(i), Qt::NoButton,
                          Qt::NoModifier, pixels.isEmpty() ? Qt::NoScrollPhase : Qt::ScrollUpdate, false,
                          pixels.isEmpty() ? Qt::MouseEventNotSynthesized : Qt::MouseEventSynthesizedBySystem);
            // Sent straight to the workspace; at is in its coordinates and the global position is
            // mapped from it.
            QApplication::sendEvent(w->WorkSpace, &e);
        }
        timers.advance(3000);
        QTEST(w->document()->vScroll(), "vertical");
        QTEST(w->document()->hScroll(), "horizontal");
        // The bar is kept in step with the document after wheel scrolling too.
        QCOMPARE(w->VScroll1->Value(), w->document()->vScroll());
    }

    // After the file dialog the keys go to the workspace again, not to a toolbar list.
    void focusBackOnTheWorkspaceAfterTheFileDialog_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("clickedFirst"); // the workspace clicked before the command
        QTest::addColumn<QString>("chosen");
        // The same toolbar Open with and without an earlier click on the workspace, so focus must
        // return even if the workspace never had it.
        QTest::newRow("toolbar Open") << "Image17" << true << "ring.kqm";
        QTest::newRow("toolbar Open, fresh window") << "Image17" << false << "ring.kqm";
        QTest::newRow("menu Save As") << "mnuSaveAs" << true << "copy.kqm";
    }
    void focusBackOnTheWorkspaceAfterTheFileDialog()
    {
        QFETCH(QString, command);
        QFETCH(bool, clickedFirst);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("ring.kqm"));
        auto w = make();
        // One block gives the save something to write.
        w->document()->blocks.addBlock(0, QStringLiteral("id1"), 100, 100);
        QVERIFY(w->document()->save(file));
        // Clearing the flag means opening another file raises no save question, for which no
        // answer is queued.
        w->document()->setModified(false);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        if (clickedFirst)
            QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, QPoint(600, 400));

        // The test answers the file dialog as a user would, once it is up.
        bool answered = false;
        // A std::function so the lambda can reschedule itself by name. The dialog's modal loop
        // starts inside trigger(), so this polls every 10 ms from within that loop until the file
        // dialog is the active modal widget.
        std::function<void()> answer = [&] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!d) {
                QTimer::singleShot(10, answer);
                return;
            }
            d->selectFile(dir.filePath(chosen));
            static_cast<QDialog *>(d)->accept(); // as its Open or Save button does
            answered = true;
        };
        // Queued before the command so it runs inside the dialog's own event loop.
        QTimer::singleShot(0, answer);
        if (QAction *a = w->action(command))
            a->trigger();
        else
            QTest::mouseClick(w->image(command), Qt::LeftButton);
        // By the time the command returns, the dialog has been answered and the chosen file opened
        // or written.
        QVERIFY(answered);
        // projectFile may hold native separators, so they are converted before comparing with the
        // temporary path.
        QCOMPARE(QDir::fromNativeSeparators(w->document()->projectFile()), dir.filePath(chosen));
        // The window system hands the activation back to the main window, as a desktop does.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(QApplication::focusWidget(), w->WorkSpace);

        const QList<QWidget *> before = QApplication::topLevelWidgets();
        // The keys go to whatever has focus, which must be the workspace.
        for (int key : {Qt::Key_PageDown, Qt::Key_Down})
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(w->document()->vScroll(), 10);
        // Combo1 starts with no current item; had the keys reached it, Down would have chosen one.
        QCOMPARE(w->Combo1->currentIndex(), -1);
        // No new visible top-level window, such as a list popup the keys opened, may appear.
        for (QWidget *t : QApplication::topLevelWidgets())
            QVERIFY2(before.contains(t) || !t->isVisible(), qPrintable(t->objectName()));
    }

    void colourSchemes()
    {
        auto w = make();
        auto back = [](QWidget *x) { return x->palette().color(QPalette::Window); };
        auto fore = [&](const char *name) { return w->findChild<QWidget *>(QLatin1String(name))->palette().color(QPalette::WindowText); };
        // The standard scheme: teal panels, white workspace, a light text colour on Label16 and a
        // light grey list.
        QCOMPARE(back(w->Picture4), QColor(0, 152, 157));
        QCOMPARE(back(w->Frame1), QColor(0, 152, 157));
        QCOMPARE(back(w->WorkSpace), QColor(255, 255, 255));
        QCOMPARE(fore("Label16"), QColor(165, 242, 232));
        QCOMPARE(w->List1->palette().color(QPalette::Base), QColor(218, 227, 227));
        // The dark scheme darkens the panels, Picture3 and the workspace; List1 gets a white base
        // while the port box keeps its light grey.
        w->applyDarkScheme();
        QCOMPARE(back(w->Picture4), QColor(62, 62, 66));
        QCOMPARE(back(w->Picture3), QColor(40, 40, 40));
        QCOMPARE(back(w->WorkSpace), QColor(30, 30, 30));
        QCOMPARE(fore("lblSpeed"), QColor(255, 255, 255));
        QCOMPARE(w->List1->palette().color(QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(w->cmbComPort->palette().color(QPalette::Base), QColor(218, 227, 227));
        // Switching back restores the standard panel and area colours.
        w->applyStandardScheme();
        QCOMPARE(back(w->Picture4), QColor(0, 152, 157));
        QCOMPARE(back(w->Picture3), QColor(255, 255, 255));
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
        // QRect::bottom() is top plus height minus one, so Frame3 starts on the row right after
        // Frame1.
        QCOMPARE(recent.top(), exec.bottom() + 1);
        QVERIFY(w->Picture1->geometry().top() > recent.bottom());
        QVERIFY(w->Picture1->geometry().bottom() <= area.bottom());
        QVERIFY(w->VScroll1->geometry().right() < exec.left());
        QCOMPARE(w->HScroll1->geometry().bottom(), area.bottom());
        // The horizontal bar ends where the vertical bar starts, and Command11 takes the corner
        // between them.
        QCOMPARE(w->HScroll1->width(), w->VScroll1->x());
        QCOMPARE(w->Command11->pos(), QPoint(w->HScroll1->width(), w->HScroll1->y()));

        // A new size lays out again; nothing moves while minimised.
        w->resize(1000, 640);
        // Polled because the new size reaches the children through resize events.
        QTRY_COMPARE(w->Picture3->width(), w->centralWidget()->width() - w->Picture2->width());
        QVERIFY(w->Frame1->geometry().right() <= w->Picture3->width() - 1);
        const QRect before = w->Frame1->geometry();
        w->showMinimized();
        // Called directly while minimised; the panels must stay where they were.
        w->layoutMainWindow();
        QCOMPARE(w->Frame1->geometry(), before);
    }

    void hideAndShowPanels()
    {
        auto w = make();
        QAction *entry = w->action(QStringLiteral("HideShowPanel"));
        QCOMPARE(entry->text(), QStringLiteral("Hide Show Panel"));
        entry->trigger();
        QVERIFY(w->state.panelHidden);
        QVERIFY(entry->isChecked());
        QVERIFY(!w->Frame1->isVisible() && !w->Frame3->isVisible() && !w->Picture1->isVisible());
        const int areaW = w->Picture3->width();
        // right() is x plus width minus one, so areaW - 1 is flush with the right edge.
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
        // The third trigger shows the panels again and clears the check mark.
        entry->trigger();
        QVERIFY(!w->state.panelHidden);
        QVERIFY(!entry->isChecked());
        QVERIFY(w->Frame1->isVisible());
    }

    void lockWorkspace()
    {
        auto w = make();
        QCOMPARE(w->Command11->toolTip(), QStringLiteral("Lock and Unlock Workspace"));
        // Command11 disables the workspace and turns red.
        QTest::mouseClick(w->Command11, Qt::LeftButton);
        QVERIFY(!w->WorkSpace->isEnabled());
        QCOMPARE(w->Command11->palette().color(QPalette::Button), QColor(255, 0, 0));
        QVERIFY(w->menuBar()->isEnabled()); // menus and toolbar still work
        // Image19 toggles the same lock back off.
        QTest::mouseClick(w->image(QStringLiteral("Image19")), Qt::LeftButton);
        QVERIFY(w->WorkSpace->isEnabled());
        QCOMPARE(w->Command11->palette().color(QPalette::Button), QColor(64, 64, 64));
    }

    void menuTree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        // The first field is the action's object name; an empty shortcut means none. Captions are
        // compared exactly, trailing space included.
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
        // Actions are looked up by object name; QVERIFY2 prints the name when one is missing.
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
        QCOMPARE(titles, (QStringList{QStringLiteral("File"), QStringLiteral("Change Shape"), QStringLiteral("View"),
                                      QStringLiteral("Delete"), QStringLiteral("Option"), QStringLiteral("Control Blocks"),
                                      QStringLiteral("Comm"), QStringLiteral("About")}));
        // The grid starts on and Auto Connect off.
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
        QCOMPARE(w->Combo1->count(), 10);
        QCOMPARE(w->Combo1->itemText(0), QStringLiteral("Robot Maze"));
        QCOMPARE(w->Combo1->itemText(9), QStringLiteral("Rocket Launcher"));
    }

    void commandsOfOtherSubsystemsOnlyReport()
    {
        auto w = make();
        // A command name the window has no handler for is reported with the name in quotes; the
        // first report creates the message window.
        w->runCommand(QStringLiteral("mnuNoSuchWindow"));
        QVERIFY(w->messages().window());
        QCOMPARE(w->messages().window()->log()->text(), QStringLiteral("\"mnuNoSuchWindow\" is not available in this version.\r\n"));
        // Entries that do nothing stay silent.
        w->messages().window()->log()->clear();
        for (const char *n : {"mnupause", "mnucontinue", "mnupcounter", "mnupconsole"})
            w->action(QString::fromLatin1(n))->trigger();
        QTest::mouseClick(w->image(QStringLiteral("Image7")), Qt::LeftButton);
        QCOMPARE(w->messages().window()->log()->text(), QString());
        // A command set later replaces the report.
        int runs = 0;
        // setCommand replaces the handler. The window must be active for the F5 shortcut to reach
        // the Run action.
        w->setCommand(QStringLiteral("mRun"), [&] { ++runs; });
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_F5);
        QCOMPARE(runs, 1);
    }

    void closingUnmodifiedEndsWithoutQuestion()
    {
        auto w = make();
        // close() returns true when accepted; endProgram runs once and nothing is asked.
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
        QTemporaryDir dir;
        QString chosen; // what the Save As dialog answers; "" = cancelled
        int dialogs = 0;
        MainWindow::Services s = qvtest::mainServices(prompter, clock);
        s.endProgram = [this] { ++ended; };
        // Every file dialog is counted. Open requests get an empty answer, and Save requests get
        // chosen, so the test controls whether Save As goes ahead.
        s.fileDialog = [&](bool save, const QString &, const QString &, const QString &) {
            ++dialogs;
            return save ? chosen : QString();
        };
        // Built directly so these services are used instead of make()'s.
        MainWindow w(s);
        w.show();
        // The document's own flag triggers the question; the project has no file yet, so the
        // prompt names none.
        w.document()->setModified(true);
        prompter.push(PromptAnswer::Cancel);
        if (viaMenu)
            w.action(QStringLiteral("mnuExit"))->trigger();
        else
            w.close();
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].text, QStringLiteral("Project  isn't saved!\r\n\r\nSave changes?"));
        QCOMPARE(prompter.asked[0].title, QStringLiteral("Save changes?"));
        QCOMPARE(ended, 0);
        QVERIFY(w.isVisible());
        QVERIFY(w.document()->isModified());

        // Yes with a cancelled Save As keeps the program and the flowchart.
        prompter.push(PromptAnswer::Yes);
        w.close();
        QCOMPARE(dialogs, 1);
        QCOMPARE(ended, 0);
        QVERIFY(w.isVisible());
        QVERIFY(w.document()->isModified());

        // With a path chosen, the next Yes writes the file and ends the program.
        chosen = dir.filePath(QStringLiteral("kept.kqm"));
        prompter.push(PromptAnswer::Yes);
        w.close();
        QCOMPARE(dialogs, 2);
        QVERIFY(QFileInfo::exists(chosen));
        QCOMPARE(ended, 1);
    }

    void noDiscards()
    {
        auto w = make();
        w->document()->setModified(true);
        // Only the file name, robot.kqm, shows in the question.
        w->document()->setProjectFile(QStringLiteral("/tmp/x/robot.kqm"));
        // No ends the program without saving.
        prompter.push(PromptAnswer::No);
        w->close();
        QCOMPARE(prompter.asked[0].text, QStringLiteral("Project robot.kqm isn't saved!\r\n\r\nSave changes?"));
        QCOMPARE(ended, 1);
    }

    void everyEntryRunsOnceWithoutItsSubsystem()
    {
        QTemporaryDir root;
        // Points the program's root at an empty temporary directory for this test; unset at the
        // end.
        qputenv("QUORVEL_ROOT", root.path().toLocal8Bit());
        MainWindow::Services s = qvtest::mainServices(prompter, clock);
        s.endProgram = [this] { ++ended; };
        // File dialogs and the recent-file picker answer empty, as if cancelled, so no command
        // opens or writes a file.
        s.fileDialog = [](bool, const QString &, const QString &, const QString &) { return QString(); };
        s.pickRecent = [](const QStringList &) { return QString(); };
        MainWindow w(s);
        w.show();
        int triggered = 0;
        // A command may show a modal window of its own; close it as a user would.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget *m = QApplication::activeModalWidget())
                m->close();
        });
        closer.start(5);
        for (QAction *a : w.findChildren<QAction *>()) {
            // Unnamed actions, actions that only open a submenu and mnuExit are skipped; Exit
            // would end the program, which the test requires not to happen.
            if (a->objectName().isEmpty() || a->objectName() == u"mnuExit" || a->menu())
                continue;
            a->trigger();
            ++triggered;
        }
        for (QToolButton *b : w.findChildren<QToolButton *>()) {
            // Qt names its own internal child widgets with a qt_ prefix; those are left alone.
            if (b->objectName().isEmpty() || b->objectName().startsWith(u"qt_"))
                continue;
            b->click();
            ++triggered;
        }
        closer.stop();
        // More than 60 entries were fired in total, and none closed the window or ended the
        // program.
        QVERIFY(triggered > 60);
        QVERIFY(w.isVisible());
        QCOMPARE(ended, 0);
        // Child windows a command left open are closed so they don't remain for later tests.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != &w && top->isVisible() && top->parentWidget() == &w)
                top->close();
        qunsetenv("QUORVEL_ROOT");
    }

    void recentFilesWindow()
    {
        // The empty third entry is still listed, giving three rows.
        RecentFilesDialog dlg({QStringLiteral("/w/c.kqm"), QStringLiteral("/w/b.kqm"), QString()});
        QSignalSpy loaded(&dlg, &RecentFilesDialog::loaded);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Most recent Plovaprograms"));
        dlg.show();
        // loaded is emitted once, when the dialog is shown.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(dlg.List1->count(), 3);
        const QRect r = dlg.List1->visualItemRect(dlg.List1->item(1));
        QTest::mousePress(dlg.List1->viewport(), Qt::RightButton, {}, r.center()); // any button chooses
        // Choosing an entry records its path and hides the dialog.
        QCOMPARE(dlg.chosen(), QStringLiteral("/w/b.kqm"));
        QVERIFY(!dlg.isVisible());

        RecentFilesDialog again({QStringLiteral("/w/c.kqm")});
        again.show();
        // Command1 hides the dialog with nothing chosen.
        QTest::mouseClick(again.Command1, Qt::LeftButton);
        QCOMPARE(again.chosen(), QString());
        QVERIFY(!again.isVisible());
    }

    void fileCommandsThroughTheWindow()
    {
        QTemporaryDir root;
        // A temporary root keeps the recent-files file this test writes and reads out of the real
        // program root.
        qputenv("QUORVEL_ROOT", root.path().toLocal8Bit());
        QStringList pickedRecent;
        QString saveAnswer = root.filePath(QStringLiteral("first.kqm"));
        QString openAnswer;
        MainWindow::Services s = qvtest::mainServices(prompter, clock);
        s.endProgram = [this] { ++ended; };
        // Save requests get saveAnswer and open requests openAnswer, which starts empty.
        s.fileDialog = [&](bool save, const QString &, const QString &, const QString &) { return save ? saveAnswer : openAnswer; };
        // Records what Open Recent offers and picks the first entry, or an empty string if there
        // is none.
        s.pickRecent = [&](const QStringList &entries) {
            pickedRecent = entries;
            return entries.value(0);
        };
        MainWindow w(s);
        w.show();
        // Adding a block marks the document modified.
        w.document()->blocks.addBlock(0, QStringLiteral("id1"), 100, 100);
        QVERIFY(w.document()->isModified());

        // Save As from the menu: caption is the file name alone.
        w.action(QStringLiteral("mnuSaveAs"))->trigger();
        // After Save As the flag is clear.
        QCOMPARE(w.windowTitle(), QStringLiteral("first.kqm"));
        QVERIFY(!w.document()->isModified());

        // Open from the menu: the panel lists the bare name, the caption the full path.
        openAnswer = saveAnswer;
        w.action(QStringLiteral("mnuLoad"))->trigger();
        // The caption after Open is the fixed prefix and the full path; the panel gains one entry
        // and its remove button is enabled.
        QCOMPARE(w.windowTitle(), QStringLiteral("Vuriz Program - ") + saveAnswer);
        QCOMPARE(w.List1->count(), 1);
        QCOMPARE(w.List1->item(0)->text(), QStringLiteral("first.kqm"));
        QVERIFY(w.cmdRemoveFile->isEnabled());

        // Open Recent offers the recent-files file's lines and opens the chosen one.
        w.action(QStringLiteral("mrFile"))->trigger();
        // The file just opened is the first line offered.
        QCOMPARE(pickedRecent.value(0), saveAnswer);
        QVERIFY(w.state.recentFilesReady);

        // A press on the panel entry opens its full path; the right button only asks.
        w.document()->setModified(true);
        // Two No answers are queued, one for each press below, since the document is marked
        // modified again first.
        prompter.push(PromptAnswer::No);
        prompter.push(PromptAnswer::No);
        const QRect r = w.List1->visualItemRect(w.List1->item(0));
        // The right press uses the first No: one question, and the document keeps its changes.
        QTest::mousePress(w.List1->viewport(), Qt::RightButton, {}, r.center());
        QCOMPARE(prompter.asked.size(), 1);
        QVERIFY(w.document()->isModified());
        // The left press uses the second No and then opens the entry's file, which clears the
        // flag.
        QTest::mousePress(w.List1->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(!w.document()->isModified());

        // The toolbar Save confirms.
        w.image(QStringLiteral("Image18"))->click();
        // The toolbar Save reports through the prompter, with the full path followed by " is
        // saved..".
        QCOMPARE(prompter.asked.last().text, saveAnswer + QStringLiteral(" is saved.."));

        // Scrolling the workspace and Save: the bars go home with the document.
        w.VScroll1->setValue(30);
        w.HScroll1->setValue(12);
        QCOMPARE(w.document()->vScroll(), 30);
        QCOMPARE(w.document()->hScroll(), 12);
        // Saving sends both bars and the document's scroll back to 0.
        w.action(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(w.VScroll1->Value(), 0);
        QCOMPARE(w.HScroll1->Value(), 0);
        QCOMPARE(w.document()->vScroll(), 0);

        // Remove File empties the panel and starts a new flowchart with the welcome dialog.
        w.List1->item(0)->setSelected(true);
        QTest::mouseClick(w.cmdRemoveFile, Qt::LeftButton);
        QCOMPARE(w.List1->count(), 0);
        QVERIFY(!w.cmdRemoveFile->isEnabled());
        // With the panel empty the button is disabled, the caption shows a new flowchart and the
        // welcome dialog opens.
        QCOMPARE(w.windowTitle(), QStringLiteral("Vuriz Program - New..."));
        QVERIFY(w.welcomeDialog() && w.welcomeDialog()->isVisible());
        QCOMPARE(w.welcomeDialog()->windowTitle(), QStringLiteral("Welcome  to Tessaly 6 Ver 5.0"));
        // The welcome dialog's Open Existing opens through the document commands.
        QTest::mouseClick(w.welcomeDialog()->Option3, Qt::LeftButton);
        QCOMPARE(w.document()->projectFile(), saveAnswer);
        // Clears the variable so later tests see the default root.
        qunsetenv("QUORVEL_ROOT");
    }

    void pressingBlocksSelectsConnectsAndResizes()
    {
        auto w = make();
        Document &doc = *w->document();
        Block *a = doc.blocks.addBlock(0, QStringLiteral("id1"), 100, 100);
        // IF_EQUAL makes a a decision block, so the line drawn from it is captioned YES.
        a->action = QStringLiteral("IF_EQUAL");
        Block *b = doc.blocks.addBlock(0, QStringLiteral("id2"), 100, 250);
        // The centre of a block's shape, in workspace coordinates.
        auto centre = [](const Block *x) { return QPoint(int(x->shapeLeft()) + x->shapeWidth() / 2, int(x->shapeTop()) + x->shapeHeight() / 2); };
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, centre(a));
        // Clicking a then b selects b and keeps a as the previous surface.
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, centre(b));
        QCOMPARE(doc.selectedBlock(), b);
        QCOMPARE(doc.blockOfSurface(doc.previousIndex()), a);
        // The width spinner shows the selected block's width.
        QCOMPARE(w->txtWidth->value(), int(b->shapeWidth()));
        // Connect Line joins the previous block to the selected one; connectors are numbered from
        // 1 here.
        w->action(QStringLiteral("mnucline"))->trigger();
        QCOMPARE(doc.connectors.count(), 1);
        QCOMPARE(doc.connectors.item(1)->caption(), QStringLiteral("YES"));

        // The size spinners resize the selected block.
        w->txtWidth->setValue(b->shapeWidth() + 30);
        QCOMPARE(int(b->shapeWidth()), w->txtWidth->value());
        QVERIFY(doc.isModified());

        // Right buttons: the block popup on a block, the workspace popup elsewhere.
        QTest::mouseClick(w->WorkSpace, Qt::RightButton, {}, centre(a));
        QTRY_VERIFY(w->shppopmnu->isVisible());
        w->shppopmnu->close();
        QCOMPARE(doc.selectedBlock(), a);
        // A right click on empty space opens the workspace popup instead.
        QTest::mouseClick(w->WorkSpace, Qt::RightButton, {}, QPoint(600, 500));
        QTRY_VERIFY(w->mnupopup->isVisible());
        w->mnupopup->close();

        // A locked workspace takes no presses.
        w->toggleWorkspaceLock();
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, centre(b));
        QCOMPARE(doc.selectedBlock(), a);
    }

    void gridAndAutoConnectSwitches()
    {
        auto w = make();
        QAction *grid = w->action(QStringLiteral("WorkspaceGrid"));
        // Unchecking the grid turns it off and sets the step to 0; checking it again brings back a
        // step of 10.
        grid->trigger();
        QVERIFY(!grid->isChecked());
        QVERIFY(!w->editor()->gridOn());
        QCOMPARE(w->editor()->gridStep(), 0);
        grid->trigger();
        QVERIFY(grid->isChecked());
        QCOMPARE(w->editor()->gridStep(), 10);
        QAction *autoConnect = w->action(QStringLiteral("AutoConnect"));
        // Auto Connect starts off, so one trigger checks it and switches the editor's auto-connect
        // on.
        autoConnect->trigger();
        QVERIFY(autoConnect->isChecked());
        QVERIFY(w->editor()->autoConnectOn());
    }

    void aboutWindow()
    {
        auto w = make();
        w->action(QStringLiteral("mnuHelp"))->trigger();
        // The About dialog is a child of the main window, so findChild reaches it.
        auto *about = w->findChild<AboutDialog *>();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(about->isModal());
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("5.0"));
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Version :"));
        // The QPointer turns null once the dialog is deleted; QTRY_VERIFY polls in case deletion
        // comes after the click.
        QPointer<AboutDialog> guard(about);
        QTest::mouseClick(about->findChild<PushButton *>(QStringLiteral("cmdClose")), Qt::LeftButton);
        QTRY_VERIFY(!guard);
    }

    void onTopKeepsGeometry()
    {
        QWidget win;
        win.setGeometry(100, 120, 300, 200);
        win.show();
        const QRect g = win.geometry();
        // Changing window flags on a shown widget hides it in Qt, so this checks SetOnTop keeps
        // the window shown and in place, both on and off.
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
        QCOMPARE(OptionsDialog::paletteColours().size(), 36);
        QCOMPARE(OptionsDialog::paletteColours().at(0), 0x0000FFu);
        QCOMPARE(OptionsDialog::paletteColours().at(17), 0x000001u);
        {
            OptionsDialog dlg(state);
            dlg.show();
            // A fresh ColourPickerState starts at colour 0.
            QCOMPARE(dlg.currentColour(), 0u);
            QTest::mouseClick(dlg.swatch(10), Qt::LeftButton, {}, QPoint(5, 5)); // 0xFF0000 (blue)
            QCOMPARE(dlg.currentColour(), 0xFF0000u);
            // The shade strip: lighter above row 56, the colour itself at row 56.
            dlg.analyzeColour(0xFF0000u);
            // Row 56 is the colour itself and row 1 white; the low byte, kept by masking with
            // 0xFF, is 0xF2 at row 4, between 0xFF at row 1 and 0x00 at row 56.
            QCOMPARE(dlg.shadeAt(QPoint(5, 56)), 0xFF0000u);
            QCOMPARE(dlg.shadeAt(QPoint(5, 1)), 0xFFFFFFu);
            QCOMPARE(dlg.shadeAt(QPoint(5, 4)) & 0xFFu, 0xF2u);
            // A click below row 56 picks a different shade.
            QTest::mouseClick(dlg.strip(), Qt::LeftButton, {}, QPoint(5, 100));
            QVERIFY(dlg.currentColour() != 0xFF0000u);
            dlg.findChild<QCheckBox *>(QStringLiteral("chkPoints"))->setChecked(true);
            // OK writes the colour and check boxes into state before the dialog is destroyed at
            // the end of the block.
            QTest::mouseClick(dlg.findChild<PushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        }
        QVERIFY(state.showPoints);
        QVERIFY(!state.showTurningPoints);
        QVERIFY(state.pickedColour != 0);
        const uint32_t kept = state.pickedColour;
        {
            OptionsDialog dlg(state);
            // A new dialog starts from the stored colour.
            QCOMPARE(dlg.currentColour(), kept);
            QTest::mouseClick(dlg.swatch(0), Qt::LeftButton, {}, QPoint(5, 5));
            // Exit closes the dialog without writing swatch 0's colour back.
            QTest::mouseClick(dlg.findChild<PushButton *>(QStringLiteral("cmdExit")), Qt::LeftButton);
        }
        QCOMPARE(state.pickedColour, kept); // Exit keeps what OK stored
    }
};

// Widgets need a QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestFrmMain)
#include "tst_mainwindow.moc"
