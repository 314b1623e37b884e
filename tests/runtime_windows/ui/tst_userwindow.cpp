/*
 * Drives user windows built from a WINDOW block's definition and checks how they place their
 * objects, call handler flowcharts, resize, close, and end or resume the run. Each test saves a
 * main flowchart and its handler charts into a temporary directory with Fixture. It then runs them
 * either on a bare interpreter through Rig, whose UserWindows hangs off a plain widget, or through
 * the full main window with MainRun, whose Run button starts the run. The main chart waits at its
 * WINDOW block while the window is open, and prints SUB_RETURN after it once the window closes.
 * Deleted windows are only gone after the deferred deletes are sent, so counts and pointer checks
 * come after that flush.
 */
#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>

#include "engine/console.h"
#include "engine/enginerig.h"
#include "runtime_windows/ui/userwindow.h"
#include "shell/ui/runcontrol.h"
#include "support/mainwindow.h"
#include "support/offscreenscreen.h"

using namespace qv;
using namespace qv::test;

namespace {

// Three object records of nine fields each: kind, name, caption, left, top, width, height, first
// function, second function. Positions are in twips and are shown at fifteen to the pixel, so the
// button's 150|300 stands at 10,20, and the picture's 600|900|1500|1200 becomes 40,60 with size
// 100x80. A zero width and height give the button 83x32 and the label 65x25 in the tests below.
const QString kObjects = QStringLiteral(
    "BUTTON|b1|Click|150|300|0|0|onclick||PIC|p1||600|900|1500|1200|onpic||LABEL|l1|Hello|1800|300|0|0|||");

// Holds the charts of one test in a temporary directory that lives as long as the fixture. The Rig
// or MainRun declared after it in each test is destroyed first, so the files outlast any run.
struct Fixture
{
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

    // main: START, WINDOW (the definition given), OUTPUT "after" with SUB_RETURN, STOP.
    bool saveMain(const QString &size, const QString &objects, const QString &functions = QString()) const
    {
        Document d;
        d.setLoadsGui(false);
        EngineRig::buildInto(d, {"id1 START", "id2 WINDOW", "id3 OUTPUT|after|SUB_RETURN", "id4 STOP", "id1>id2",
                                 "id2>id3", "id3>id4"});
        // The WINDOW parameters are: 1, the size as width|height| in twips; 2, the object records;
        // 3, the window's own functions, whose second field names the resize handler, as in
        // "|grow|".
        Block *w = d.blocks.item(QStringLiteral("id2"));
        w->setParam(1, size);
        w->setParam(2, objects);
        w->setParam(3, functions);
        // The main chart is always main.kqm, the file that Rig::start and MainRun::run load; each
        // handler is saved beside it as its name plus .kqm.
        return d.save(path(QStringLiteral("main.kqm")));
    }
    // A handler: START, then the blocks given (id2, id3, ...) in a row, then STOP.
    bool saveHandler(const QString &name, const QStringList &blocks) const
    {
        QStringList items{"id1 START"};
        // Ids count up from id2 so each block is linked from the one before. For two blocks the
        // list becomes id1 START, id2, id3, id4 STOP, with the links id1>id2, id2>id3 and id3>id4.
        int n = 2;
        for (const QString &b : blocks) {
            items << QStringLiteral("id%1 %2").arg(n).arg(b) << QStringLiteral("id%1>id%2").arg(n - 1).arg(n);
            ++n;
        }
        items << QStringLiteral("id%1 STOP").arg(n) << QStringLiteral("id%1>id%2").arg(n - 1).arg(n);
        return EngineRig::saveChart(path(name + QStringLiteral(".kqm")), items);
    }
};

// UserWindows is built on EngineRig's interpreter and sink and parented to owner. Members are
// built in declaration order and destroyed in reverse, so owner exists when windows takes its
// address and outlives it.
struct Rig : EngineRig
{
    QWidget owner;
    UserWindows windows{*in, &owner, &sink};

    UserWindow *window() const { return windows.window(); }
    void start(const Fixture &f)
    {
        QVERIFY(doc.load(f.path(QStringLiteral("main.kqm"))));
        // For the charts here, runToEnd leaves the interpreter paused at the WINDOW block, which
        // the first test checks.
        runToEnd();
    }
    // Windows deleted later only disappear once the pending DeferredDelete events are sent; this
    // sends them at once.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    int liveWindows() const
    {
        flushDeletes();
        // Counts UserWindow children of owner after the flush, so a window that was closed but not
        // yet deleted is not counted.
        return int(owner.findChildren<UserWindow *>().size());
    }
};

// The program as the learner runs it: the main window, its Run button and the window its run shows.
struct MainRun
{
    ManualClock clock;
    ScriptedPrompter prompter;
    // The clock and prompter are declared first because main is built from them, and members are
    // built in declaration order; the run's timing only moves when settle advances this clock.
    std::unique_ptr<MainWindow> main = qvtest::shownMainWindow(qvtest::mainServices(prompter, clock));

    Interpreter &in() const { return main->runControl()->interpreter(); }
    UserWindow *window() const
    {
        // Looked up by object name on each call, so it still answers after a run has removed its
        // window, returning null when there is none.
        auto *u = main->findChild<UserWindows *>(QStringLiteral("userWindows"));
        return u ? u->window() : nullptr;
    }
    QStringList output() const { return main->runControl()->console().screenLines(); }
    void run(const QString &file)
    {
        QVERIFY(main->document()->load(file));
        main->document()->setModified(false);
        // Image11 is the Run button; the run only moves as the manual clock advances, hence
        // settle.
        QTest::mouseClick(main->Image11, Qt::LeftButton);
        settle();
    }
    void settle()
    {
        // Ten steps of 50 ms give half a second of clock time, and each step processes events so
        // both clock timers and posted events are handled.
        for (int i = 0; i < 10; ++i) {
            clock.advance(50);
            QCoreApplication::processEvents();
        }
    }
    // The close box, as the window system reports it.
    void closeByUser(UserWindow *w)
    {
        QVERIFY(w && w->windowHandle());
        QCloseEvent close;
        // The QCloseEvent goes to the QWindow rather than through QWidget::close, following the
        // path the window system takes for the close box.
        QCoreApplication::sendEvent(w->windowHandle(), &close);
        Rig::flushDeletes();
        settle();
    }
};

// On the screen: the window system shows it, with room inside its frame.
bool mapped(const QWidget *w)
{
    // Requires the widget and its native window to both be visible, and a non-empty size, so a
    // window that exists but shows no area fails.
    return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isVisible() && !w->size().isEmpty();
}

} // namespace

class TestUserWindow : public QObject
{
    Q_OBJECT
private slots:
    void objectsStandAtTheirTwipPositions()
    {
        Fixture f;
        // The size 3000|2250 twips gives a 200x150 window at fifteen twips per pixel.
        QVERIFY(f.saveMain("3000|2250|", kObjects + "|LABEL|late|x|0|0|0|0|||"));
        Rig r;
        r.start(f);
        QVERIFY(r.in->isPaused());
        UserWindow *w = r.window();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Window"));
        QCOMPARE(w->size(), QSize(200, 150));
        QCOMPARE(w->control("b1")->geometry(), QRect(10, 20, 83, 32));
        // Looked up as P1 though defined as p1: control names match regardless of case.
        QCOMPARE(w->control("P1")->geometry(), QRect(40, 60, 100, 80));
        QCOMPARE(w->control("l1")->geometry(), QRect(120, 20, 65, 25));
        QCOMPARE(qobject_cast<QPushButton *>(w->control("b1"))->text(), QStringLiteral("Click"));
        // The control is also a QPushButton child whose object name is the record's name.
        QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("b1")), w->control("b1"));
        // An empty TYPE ended the list: the record after it was not built.
        QCOMPARE(w->controlCount(), 3);
        QVERIFY(!w->control("late"));
        QCOMPARE(r.output(), QStringList{});
        QCOMPARE(r.sink.lines, QStringList{});
    }

    void buttonRunsItsHandler()
    {
        Fixture f;
        QVERIFY(f.saveMain("3000|2250|", kObjects));
        // The handler writes b1.X, reads it back into x, and sets the label's TEXT with an escaped
        // \n; its RETURN becomes SUB_RETURN in the main chart.
        QVERIFY(f.saveHandler("onclick", {"OUTPUT|clicked|PARAM", "ASSIGN|b1.X|10", "ASSIGN|x|b1.X", "OUTPUT|x|x",
                                          "ASSIGN|l1.TEXT|Hello\\nWorld", "ASSIGN|RETURN|done"}));
        QVERIFY(f.saveHandler("onpic", {"OUTPUT|pic|PARAM"}));
        Rig r;
        r.start(f);
        UserWindow *w = r.window();
        QVERIFY(w);
        QTest::mouseClick(w->control("b1"), Qt::LeftButton);
        r.settle();
        // A button click passes no parameter, so PARAM reads NO_PARAMETERS.
        QCOMPARE(r.output(), (QStringList{"clicked NO_PARAMETERS", "x 10"}));
        QCOMPARE(r.sink.lines, QStringList{});
        // Back at the WINDOW block, waiting, with the handler's result.
        QVERIFY(r.in->isPaused());
        QCOMPARE(r.in->currentBlock()->tagId(), QStringLiteral("id2"));
        QCOMPARE(r.doc.projectFile(), f.path("main.kqm"));
        QCOMPARE(r.in->vars().ifVarGetValue("SUB_RETURN"), QStringLiteral("done"));
        QCOMPARE(r.window(), w);
        QCOMPARE(w->control("b1")->x(), 10);
        // The label shows a real line break, while reading TEXT back gives CR LF.
        QCOMPARE(qobject_cast<QLabel *>(w->control("l1"))->text(), QStringLiteral("Hello\nWorld"));
        QCOMPARE(w->text("l1"), QStringLiteral("Hello\r\nWorld"));

        // A click on the picture passes the click position within the control as x,y, here 15,22.
        QTest::mouseClick(w->control("p1"), Qt::LeftButton, {}, QPoint(15, 22));
        r.settle();
        QCOMPARE(r.output().last(), QStringLiteral("pic 15,22"));

        // A right click on the button calls its second function, which is empty: nothing.
        QTest::mouseClick(w->control("b1"), Qt::RightButton);
        r.settle();
        // Still three lines: two from the button's handler and one from the picture's.
        QCOMPARE(r.output().size(), 3);

        // Closing goes on after the WINDOW block.
        w->close();
        r.settle();
        QCOMPARE(r.output().last(), QStringLiteral("after done"));
        QVERIFY(r.in->isStopped());
        // After the run stops, the window is deleted and the interpreter's services no longer
        // point at it.
        QCOMPARE(r.liveWindows(), 0);
        QCOMPARE(r.in->services().userWindow, nullptr);
    }

    void resizeAndLabelEvents()
    {
        Fixture f;
        // The label's first function is onlabel, and the window's second function, grow, is its
        // resize handler.
        QVERIFY(f.saveMain("3000|2250|", "LABEL|l1|Hi|0|0|0|0|onlabel|unused|", "|grow|"));
        QVERIFY(f.saveHandler("grow", {"OUTPUT|resized|PARAM"}));
        QVERIFY(f.saveHandler("onlabel", {"OUTPUT|label|PARAM", "INPUT|wait|v"}));
        Rig r;
        r.start(f);
        UserWindow *w = r.window();
        QVERIFY(w);
        QCOMPARE(r.output(), QStringList{}); // being shown the first time calls nothing
        // processEvents delivers the resize before the clock moves, and this resize after the
        // first show calls grow.
        w->resize(260, 180);
        QCoreApplication::processEvents();
        r.settle();
        QCOMPARE(r.output(), QStringList{"resized ONRESIZE-NOPARAM"});
        // A label answers its right button only.
        QTest::mouseClick(w->control("l1"), Qt::LeftButton);
        r.settle();
        QCOMPARE(r.output().size(), 1);
        QTest::mouseClick(w->control("l1"), Qt::RightButton);
        r.settle();
        // The label's handler now waits at its INPUT, so the run is inside that function when the
        // next resize comes.
        QVERIFY(r.console.inputPending());
        QCOMPARE(r.output().last(), QStringLiteral("label NO_PARAMETERS"));
        // While the label's function runs, resizing calls nothing.
        w->resize(300, 200);
        QCoreApplication::processEvents();
        // typed supplies the console answer x, which the INPUT echoes as wait >x.
        r.typed = {"x"};
        r.settle();
        // There is no second resized line: the resize made during the label's function was
        // dropped, not queued.
        QCOMPARE(r.output(), (QStringList{"resized ONRESIZE-NOPARAM", "label NO_PARAMETERS", "wait >x"}));
        QVERIFY(r.in->isPaused());
        QCOMPARE(r.sink.lines, QStringList{});
    }

    void missingResizeHandlerEndsTheRunAndLeavesTheWindowOpen()
    {
        Fixture f;
        QVERIFY(f.saveMain("3000|2250|", kObjects, "|nothere|"));
        Rig r;
        r.start(f);
        UserWindow *w = r.window();
        QVERIFY(w);
        w->resize(260, 180);
        QCoreApplication::processEvents();
        r.settle();
        // The missing resize handler is reported once in the sink and stops the run.
        QCOMPARE(r.sink.lines, QStringList{"Cannot load function: nothere"});
        QVERIFY(r.in->isStopped());
        // The run ended inside the window's own resize handler: the window stays.
        QCOMPARE(r.window(), w);
        QVERIFY(w->isVisible());
        QCOMPARE(r.liveWindows(), 1);
        // Its events do nothing now, and closing it does not go on with the flowchart.
        QTest::mouseClick(w->control("b1"), Qt::LeftButton);
        r.settle();
        QVERIFY(r.in->isStopped());
        w->close();
        r.settle();
        QCOMPARE(r.liveWindows(), 0);
        QCOMPARE(r.output(), QStringList{});
        QCOMPARE(r.sink.lines.size(), 1);
        // The next run builds its own window.
        r.start(f);
        QVERIFY(r.window());
        QVERIFY(r.window()->isVisible());
        QVERIFY(r.in->isPaused());
        r.window()->close();
        r.settle();
        QCOMPARE(r.output().size(), 1);
        QVERIFY(r.output().first().startsWith(QStringLiteral("after")));
        QVERIFY(r.in->isStopped());
    }

    // A window larger than the screen keeps its title bar, its buttons and the desktop's task bar
    // on screen, so it can be moved, minimised or closed and the main window's Stop reached.
    void windowBeyondTheScreenFitsIt()
    {
        ManualClock clock;
        ScriptedPrompter prompter;
        auto main = qvtest::shownMainWindow(qvtest::mainServices(prompter, clock));
        // The chart is built straight into the main window's document, with a size far beyond the
        // 640x480 screen set up in main.
        EngineRig::buildInto(*main->document(), {"id1 START", "id2 WINDOW", "id3 STOP", "id1>id2", "id2>id3"});
        Block *block = main->document()->blocks.item(QStringLiteral("id2"));
        block->setParam(1, QStringLiteral("99999999|99999999|"));
        block->setParam(2, QStringLiteral("BUTTON|b1|Go|150|300|0|0|||"));
        main->document()->setModified(false);
        // One 50 ms step after Run is enough to reach the WINDOW block and pause.
        QTest::mouseClick(main->Image11, Qt::LeftButton);
        clock.advance(50);
        Interpreter &in = main->runControl()->interpreter();
        QVERIFY(in.isPaused());
        auto *userWindows = main->findChild<UserWindows *>(QStringLiteral("userWindows"));
        QVERIFY(userWindows);
        UserWindow *w = userWindows->window();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        // availableGeometry leaves out areas the desktop reserves, so a frame inside it keeps the
        // title bar and the task bar reachable.
        const QRect area = w->screen()->availableGeometry();
        QVERIFY2(area.width() < 1000, "the test runs on a small screen");
        QVERIFY2(area.contains(w->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                .arg(w->frameGeometry().x())
                                                                .arg(w->frameGeometry().y())
                                                                .arg(w->frameGeometry().width())
                                                                .arg(w->frameGeometry().height())));
        // More than half the area each way shows the window was fitted to the screen rather than
        // shrunk to a small default.
        QVERIFY(w->width() > area.width() / 2 && w->height() > area.height() / 2); // as big as the screen allows
        QVERIFY(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        // Its objects stand where the definition put them.
        QCOMPARE(w->control("b1")->geometry(), QRect(10, 20, 83, 32));
        // Stop ends the run and closes the window.
        QVERIFY(main->Image13->isEnabled());
        // Image13 is Stop, enabled while the run waits on the window.
        QTest::mouseClick(main->Image13, Qt::LeftButton);
        clock.advance(50);
        QVERIFY(in.isStopped());
        // The window is deleted later, so the deferred deletes are sent before checking that it is
        // gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!userWindows->window());
    }

    // A click on the main window while the run waits must not bury the window it waits on.
    void waitedOnWindowStaysInFrontOfTheMainWindow()
    {
        Fixture f;
        QVERIFY(f.saveMain("3000|2250|", kObjects));
        MainRun m;
        m.run(f.path("main.kqm"));
        UserWindow *w = m.window();
        QVERIFY(mapped(w));
        QVERIFY(m.in().isPaused());
        // Clicking Picture1 and activating the main window is how a user would bring the main
        // window forward.
        QTest::mouseClick(m.main->Picture1, Qt::LeftButton);
        m.main->activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(mapped(w));
        // A window type of Dialog or Tool that is transient for the main window is what keeps it
        // stacked above its owner.
        QCOMPARE(w->windowHandle()->transientParent(), m.main->windowHandle());
        const Qt::WindowType kind = w->windowHandle()->type();
        QVERIFY2(kind == Qt::Dialog || kind == Qt::Tool, "a plain window is not kept above its owner");
        QVERIFY(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(m.in().isPaused());
    }

    // A size that gives no inner area still gives a window the user sees and closes, and the
    // close moves the run on.
    void emptySizeStillShowsAWindowToClose_data()
    {
        // Each row gives a size with no inner area: nothing, zeros, text and a negative number, or
        // 5 twips, which is less than a pixel at fifteen per pixel.
        QTest::addColumn<QString>("size");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0|0|";
        QTest::newRow("not a number, negative") << "abc|-5|";
        QTest::newRow("below a pixel") << "5|5|";
    }

    void emptySizeStillShowsAWindowToClose()
    {
        QFETCH(QString, size);
        Fixture f;
        // With no objects, only closing the window lets the run go on.
        QVERIFY(f.saveMain(size, QString()));
        MainRun m;
        m.run(f.path("main.kqm"));
        QVERIFY(m.in().isPaused());
        UserWindow *w = m.window();
        QVERIFY(mapped(w));
        QCOMPARE(w->windowHandle()->transientParent(), m.main->windowHandle());
        m.closeByUser(w);
        // The one line is the after line, printed once the WINDOW block is left.
        QCOMPARE(m.output().size(), 1);
        QVERIFY(m.output().first().startsWith(QStringLiteral("after")));
        QVERIFY(m.in().isStopped());
        QVERIFY(!m.window());
    }

    // A function of the window that reaches a WINDOW block waits on the same window; closing it
    // ends that wait, the function finishes, and its return to the first WINDOW block shows the
    // window built anew, waiting again.
    void nestedWindowBlockEndsItsWaitOnClose()
    {
        Fixture f;
        QVERIFY(f.saveMain("3000|2250|", kObjects));
        // The handler's WINDOW block has no definition of its own.
        QVERIFY(f.saveHandler("onclick", {"OUTPUT|inner", "WINDOW", "OUTPUT|past inner",
                                          "ASSIGN|RETURN|done"}));
        MainRun m;
        m.run(f.path("main.kqm"));
        UserWindow *w = m.window();
        QVERIFY(mapped(w));
        QTest::mouseClick(w->control("b1"), Qt::LeftButton);
        m.settle();
        QCOMPARE(m.output(), QStringList{"inner"});
        QVERIFY(m.in().isPaused());
        // The same window object, still 200x150, serves the inner WINDOW block.
        QCOMPARE(m.window(), w); // the window there is, with its objects
        QVERIFY(mapped(w));
        QCOMPARE(w->size(), QSize(200, 150));
        m.closeByUser(w);
        QCOMPARE(m.output(), (QStringList{"inner", "past inner"}));
        QVERIFY(m.in().isPaused());
        // Back at the main chart's WINDOW block, with main.kqm again the project file after the
        // handler's chart ran.
        QCOMPARE(m.in().currentBlock()->tagId(), QStringLiteral("id2"));
        QCOMPARE(m.main->document()->projectFile(), f.path("main.kqm"));
        UserWindow *again = m.window();
        // The return to id2 shows a window again with b1, and only this second close lets the main
        // chart print after done.
        QVERIFY(mapped(again));
        QVERIFY(again->control("b1"));
        m.closeByUser(again);
        QCOMPARE(m.output(), (QStringList{"inner", "past inner", "after done"}));
        QVERIFY(m.in().isStopped());
    }

    void badObjectKindEndsTheRun()
    {
        Fixture f;
        // The second record has kind X, which matches no object kind; its empty fields fill out
        // the nine fields.
        QVERIFY(f.saveMain("3000|2250|", "LABEL|a|A|0|0|0|0|||X|bad||||||||"));
        Rig r;
        r.start(f);
        QVERIFY(r.in->isStopped());
        QCOMPARE(r.sink.lines.size(), 2);
        // There are two errors: the bad kind first, then the runner's own report, whose text is
        // checked only at its start.
        QCOMPARE(r.sink.lines.at(0), QStringLiteral("Trying to add wrong object: X"));
        QVERIFY(r.sink.lines.at(1).startsWith(QStringLiteral("timerRunner_Timer(). ERROR CATCHED: ")));
        // The half-built window is gone at once.
        QVERIFY(!r.window());
        QCOMPARE(r.liveWindows(), 0);
        // The interpreter's own record of an open window is cleared too.
        QVERIFY(!r.in->userWindow.open);
        QCOMPARE(r.output(), QStringList{});
    }

    void missingHandlerEndsTheRunAndClosesTheWindow()
    {
        Fixture f;
        // b1's first function names a chart that was never saved.
        QVERIFY(f.saveMain("3000|2250|", "BUTTON|b1|Go|0|0|0|0|nothere||"));
        Rig r;
        r.start(f);
        QTest::mouseClick(r.window()->control("b1"), Qt::LeftButton);
        r.settle();
        QCOMPARE(r.sink.lines, QStringList{"Cannot load function: nothere"});
        QVERIFY(r.in->isStopped());
        QVERIFY(!r.window());
        QCOMPARE(r.liveWindows(), 0);
        QCOMPARE(r.output(), QStringList{});
    }

    void stopClosesWithoutContinuing()
    {
        Fixture f;
        QVERIFY(f.saveMain("3000|2250|", kObjects));
        Rig r;
        r.start(f);
        QVERIFY(r.window());
        // Stopping from outside closes the window without going on to the after line.
        r.in->stop();
        r.settle();
        QVERIFY(!r.window());
        QCOMPARE(r.liveWindows(), 0);
        QCOMPARE(r.output(), QStringList{});
        QVERIFY(r.in->isStopped());
    }

    void closeWhileAHandlerRunsLetsItFinish()
    {
        Fixture f;
        QVERIFY(f.saveMain("3000|2250|", kObjects));
        QVERIFY(f.saveHandler("onclick", {"INPUT|wait|v", "ASSIGN|l1.TEXT|changed", "OUTPUT|handler done", "ASSIGN|RETURN|v"}));
        Rig r;
        r.start(f);
        UserWindow *w = r.window();
        QTest::mouseClick(w->control("b1"), Qt::LeftButton);
        r.settle(); // the handler waits for input
        QVERIFY(r.console.inputPending());
        // Closing hides the window at once while its handler still waits at INPUT.
        w->close();
        QVERIFY(!w->isVisible());
        r.typed = {"7"};
        r.settle();
        // Every block of the handler ran (its assignment found the object), then the run went on.
        QCOMPARE(r.output(), (QStringList{"wait >7", "handler done", "after 7"}));
        QCOMPARE(r.sink.lines, QStringList{});
        QVERIFY(r.in->isStopped());
        QCOMPARE(r.liveWindows(), 0);
    }

    void failingAssignmentEndsTheRun()
    {
        Fixture f;
        QVERIFY(f.saveMain("3000|2250|", kObjects));
        // zz names no control on the window, so reading zz.TEXT fails and the next block never
        // runs.
        QVERIFY(f.saveHandler("onclick", {"ASSIGN|v|zz.TEXT", "OUTPUT|not reached"}));
        Rig r;
        r.start(f);
        QTest::mouseClick(r.window()->control("b1"), Qt::LeftButton);
        r.settle();
        // The message joins its three parts with CR LF.
        QCOMPARE(r.sink.lines,
                 QStringList{"Cannot do: v = zz.TEXT\r\nObject with name: zz\r\nnot found on current window."});
        QVERIFY(r.in->isStopped());
        QCOMPARE(r.output(), QStringList{});
        // The failure also removes the window.
        QCOMPARE(r.liveWindows(), 0);
    }

    void invertedLineTwiceRestoresThePicture()
    {
        Fixture f;
        QVERIFY(f.saveMain("3000|2250|", kObjects));
        Rig r;
        r.start(f);
        auto *pic = qobject_cast<GuiPicture *>(r.window()->control("p1"));
        QVERIFY(pic);
        // processObjectDefinition takes a target and a value as an assignment would; LINE takes
        // four numbers in a quoted string.
        QVERIFY(r.windows.processObjectDefinition("p1.LINE", "\"2,3,90,70\""));
        const QImage once = pic->canvas();
        // Switching DRAWMODE leaves the canvas untouched, which is why before equals once.
        QVERIFY(r.windows.processObjectDefinition("p1.DRAWMODE", "INVERT"));
        const QImage before = pic->canvas();
        QVERIFY(r.windows.processObjectDefinition("p1.LINE", "\"10,60,80,5\""));
        QVERIFY(pic->canvas() != before);
        // Drawing the same line again in invert mode undoes the first draw pixel for pixel.
        QVERIFY(r.windows.processObjectDefinition("p1.LINE", "\"10,60,80,5\""));
        QCOMPARE(pic->canvas(), before);
        QCOMPARE(pic->canvas(), once);
        // The mode name is accepted in lower case, and invert() reports that the mode switched
        // back.
        QVERIFY(r.windows.processObjectDefinition("p1.DRAWMODE", "copy"));
        QVERIFY(!pic->invert());
    }

    void windowSizeReadsBackWithTheFrame()
    {
        Fixture f;
        QVERIFY(f.saveMain("3000|2250|", kObjects));
        Rig r;
        r.start(f);
        // Reading WINDOW.W into w gives the frame width, borders included.
        QVERIFY(r.windows.processObjectDefinition("w", "WINDOW.W"));
        QCOMPARE(r.in->vars().ifVarGetValue("w"), QString::number(r.window()->frameGeometry().width()));
        // Writing WINDOW.W sets that same frame width, so reads and writes use one measure.
        QVERIFY(r.windows.processObjectDefinition("WINDOW.W", "\"300\""));
        QCOMPARE(r.window()->frameGeometry().width(), 300);
    }
};

// The windows are tried on a small screen: a window the definition makes bigger than it must
// still fit.
int main(int argc, char **argv)
{
    // config must live for the whole run, and the 640x480 offscreen screen is set up before
    // QApplication is constructed, since the application sets up its platform and screens then.
    QTemporaryDir config;
    qvtest::useOffscreenScreen(config, "small", 640, 480);
    QApplication app(argc, argv);
    TestUserWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_userwindow.moc"
