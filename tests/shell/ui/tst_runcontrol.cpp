/*
 * Drives RunControl through a shown MainWindow: charts are built with EngineRig, time moves only
 * through the fixture's ManualClock, and the tests check interpreter state, block counts and what
 * the window offers during and after a run. The run-time checks cover slider and menu locking,
 * function keys, refused edits and shortcuts, the save prompt, console input and focus, and the
 * variables and stack windows. PaintLog counts paint events and keeps what a widget was about to
 * draw. shownPixels reads the screen, so a frame counts only once it is really drawn. init resets
 * only the prompter, so the clock carries its time from test to test and tests compare differences
 * in counts rather than absolute times.
 */
#include <QtTest>
#include <QMenu>
#include <QToolButton>

#include "controls/ui/smoothscrollbar.h"
#include "document/document.h"
#include "editor/editor.h"
#include "engine/enginerig.h"
#include "engine/ui/consolewindow.h"
#include "engine/ui/callstackwindow.h"
#include "engine/ui/variableswindow.h"
#include "shell/ui/runcontrol.h"
#include "shell/ui/mainwindow.h"
#include "support/mainwindow.h"

#include <QTableView>
#include <QPaintEvent>
#include <QScreen>
#include <QSpinBox>
#include <functional>

#include "base/framepacer.h"

using namespace qv;
using namespace qv::test;

class TestRunControl : public QObject
{
    Q_OBJECT

    ManualClock clock;
    ScriptedPrompter prompter;

    std::unique_ptr<MainWindow> make()
    {
        // Each test gets a fresh shown window wired to the fixture's clock and prompter.
        return qvtest::shownMainWindow(qvtest::mainServices(prompter, clock));
    }

    static bool menuEnabled(MainWindow &w, const char *name)
    {
        // The menu is found by object name; its menu-bar entry being enabled stands for the whole
        // menu.
        return w.findChild<QMenu *>(QLatin1String(name))->menuAction()->isEnabled();
    }

    // Counts a widget's paints and keeps what it was about to show at the last one.
    struct PaintLog : QObject
    {
        // Watching starts at construction, so paints made before the log exists are not counted.
        PaintLog(QWidget *w, std::function<QString()> probe = {}) : probe(std::move(probe)) { w->installEventFilter(this); }
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint) {
                ++count;
                // Every rectangle of the paint region is kept, so tests can check that only small
                // areas around changes were repainted.
                for (const QRect &r : static_cast<QPaintEvent *>(e)->region())
                    rects.append(r);
                // The probe runs at paint time, capturing the value the widget is drawing rather
                // than the model's value later.
                if (probe)
                    lastShown = probe();
            }
            // Returning false lets the paint reach the widget as usual.
            return false;
        }
        std::function<QString()> probe;
        int count = 0;
        QList<QRect> rects;
        QString lastShown;
    };

    // The widget's pixels as its window last drew them on the screen (not a fresh rendering).
    static QImage shownPixels(QWidget *w)
    {
        // Grabbing the top-level window's native surface returns what was last drawn on screen, so
        // a repaint still pending shows the old state.
        QWidget *top = w->window();
        const QImage all = top->screen()->grabWindow(top->winId()).toImage();
        // The widget's rectangle is mapped into top-level coordinates and converted to RGB32 so
        // pixel() compares directly with qRgb values.
        return all.copy(QRect(w->mapTo(top, QPoint(0, 0)), w->size())).convertToFormat(QImage::Format_RGB32);
    }

    // A point on the top edge of the frame drawn around the block.
    static QPoint frameTop(const Block &b)
    {
        // Middle of the shape's width, one row above its top: shapeLeft 20, width 90, top 60 give
        // (65, 59).
        return QPoint(int(b.shapeLeft()) + b.shapeWidth() / 2, int(b.shapeTop()) - 1);
    }

    static bool greenFrameAbove(const QImage &img, const Block &b)
    {
        const QPoint p = frameTop(b);
        // Rows top-3 to top-1 are tried, pure green only; with top 60 these are rows 57, 58 and
        // 59.
        for (int dy = -2; dy <= 0; ++dy)
            if (img.pixel(p + QPoint(0, dy)) == qRgb(0, 255, 0))
                return true;
        return false;
    }

    // START, then three blocks in a ring: runs until stopped.
    static const QStringList &ring()
    {
        // id4 leads back to id2, so after START the run loops id2, id3, id4 until paused or
        // stopped.
        static const QStringList r{"id1 START", "id2 INTERSECTION", "id3 INTERSECTION", "id4 INTERSECTION",
                                   "id1>id2",   "id2>id3",          "id3>id4",          "id4>id2"};
        return r;
    }

private slots:
    // Each test starts with no scripted answers and an empty record of questions.
    void init() { prompter = ScriptedPrompter(); }

    void runAtFullSpeedLocksTheSlider()
    {
        auto w = make();
        Interpreter &in = w->runControl()->interpreter();
        EngineRig::buildInto(*w->document(), {"id1 START", "id2 OUTPUT|Hello World", "id3 STOP", "id1>id2", "id2>id3"});
        w->document()->setModified(false);
        // Delay 0 gives interval 0, a full-speed run.
        w->scroll_ExecutionDelay->setValue(0);
        QCOMPARE(in.interval(), 0);
        QTest::mouseClick(w->Image11, Qt::LeftButton);
        QVERIFY(!in.isStopped());
        // While running, the slider, File and Option menus and the caption action are disabled.
        QVERIFY(!w->scroll_ExecutionDelay->isEnabled());
        QVERIFY(!menuEnabled(*w, "mnuFile"));
        QVERIFY(!menuEnabled(*w, "mnuOption"));
        QVERIFY(!w->action("mnuAddCaptionToLine")->isEnabled());
        // runDue completes every due step, so the three-block chart runs to its STOP and restores
        // the controls.
        clock.runDue();
        QVERIFY(in.isStopped());
        QCOMPARE(w->runControl()->console().bufferLine(0), QStringLiteral("Hello World"));
        QVERIFY(w->scroll_ExecutionDelay->isEnabled());
        QVERIFY(menuEnabled(*w, "mnuFile"));
        QVERIFY(menuEnabled(*w, "mnuDelete"));
        QCOMPARE(w->document()->selector().borderColor, Interpreter::kFrameRed); // STOP paints it red
    }

    void timedRunKeepsSliderAboveZero()
    {
        auto w = make();
        Interpreter &in = w->runControl()->interpreter();
        EngineRig::buildInto(*w->document(), ring());
        w->document()->setModified(false);
        w->scroll_ExecutionDelay->setValue(250);
        QTest::mouseClick(w->Image11, Qt::LeftButton);
        QVERIFY(w->scroll_ExecutionDelay->isEnabled());
        // During a timed run the slider's minimum rises to 1, so setting 0 clamps to 1 and the
        // interval follows; a timed run cannot turn into a full-speed one.
        QCOMPARE(w->scroll_ExecutionDelay->Min(), 1);
        w->scroll_ExecutionDelay->setValue(0);
        QCOMPARE(w->scroll_ExecutionDelay->Value(), 1);
        QCOMPARE(in.interval(), 1);
        w->scroll_ExecutionDelay->setValue(100); // the pace changes at once
        const quint64 before = in.blocksExecuted();
        clock.advance(1000);
        // At 100 ms per block, 1000 ms on the clock executes exactly 10 blocks.
        QCOMPARE(in.blocksExecuted() - before, 10u);
        QTest::mouseClick(w->Image13, Qt::LeftButton);
        QVERIFY(in.isStopped());
        // Stopping restores the minimum of 0.
        QCOMPARE(w->scroll_ExecutionDelay->Min(), 0);
        QCOMPARE(w->document()->selector().borderColor, Interpreter::kFrameRed);
    }

    void functionKeysOnTheWorkspace()
    {
        auto w = make();
        Interpreter &in = w->runControl()->interpreter();
        EngineRig::buildInto(*w->document(), ring());
        w->document()->setModified(false);
        w->scroll_ExecutionDelay->setValue(100);
        // Active, as a user has it: the window's shortcuts then compete for the keys.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->WorkSpace->setFocus();
        // F5 starts the run; 300 ms at 100 ms executes 3 blocks and the selector frame is green.
        QTest::keyClick(w->WorkSpace, Qt::Key_F5);
        QVERIFY(in.isRunning());
        clock.advance(300);
        QCOMPARE(in.blocksExecuted(), 3u);
        QCOMPARE(w->document()->selector().borderColor, Interpreter::kFrameGreen);
        QVERIFY(w->document()->selector().visible);
        // F7 pauses; a further second adds nothing.
        QTest::keyClick(w->WorkSpace, Qt::Key_F7);
        QVERIFY(in.isPaused());
        clock.advance(1000);
        QCOMPARE(in.blocksExecuted(), 3u);
        // F8 resumes: 200 ms at 100 ms adds two blocks, 3 to 5.
        QTest::keyClick(w->WorkSpace, Qt::Key_F8);
        clock.advance(200);
        QCOMPARE(in.blocksExecuted(), 5u);
        // F6 stops: the frame turns red and the count stays at 5.
        QTest::keyClick(w->WorkSpace, Qt::Key_F6);
        QVERIFY(in.isStopped());
        QCOMPARE(w->document()->selector().borderColor, Interpreter::kFrameRed);
        clock.advance(1000);
        QCOMPARE(in.blocksExecuted(), 5u);
    }

    // A tool armed during a run is refused once at the click that would place it, and disarmed.
    void refusedPlacementDisarmsTheTool()
    {
        auto w = make();
        Interpreter &in = w->runControl()->interpreter();
        EngineRig::buildInto(*w->document(), ring());
        w->document()->setModified(false);
        w->scroll_ExecutionDelay->setValue(100);
        QTest::mouseClick(w->Image11, Qt::LeftButton);
        QVERIFY(in.isRunning());
        // Image10(0) arms the START tool while the run goes on.
        QTest::mouseClick(w->findChild<QToolButton *>(QStringLiteral("Image10(0)")), Qt::LeftButton);
        QCOMPARE(w->editor()->pendingTool(), QStringLiteral("START"));
        for (int y : {300, 400, 500})
            QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, QPoint(600, y));
        // Three clicks on the workspace raise the kStopToPlace prompt only once; the first refusal
        // disarms the tool, so the later clicks have nothing to place.
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked.first().text, kStopToPlace);
        QVERIFY(w->editor()->pendingTool().isEmpty());
        QCOMPARE(w->editor()->toolCursor(), ToolCursor::None);
        QTest::mouseClick(w->Image13, Qt::LeftButton);
        QVERIFY(in.isStopped());
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, QPoint(600, 300));
        // After stopping, a click places nothing: the ring keeps its 4 blocks and the document
        // stays unmodified.
        QCOMPARE(w->document()->blocks.count(), 4); // nothing left armed to place
        QVERIFY(!w->document()->isModified());
    }

    // The editing menus are off during a run, and so are their entries' shortcuts.
    void shortcutsOfSwitchedOffMenusDoNotAct()
    {
        auto w = make();
        Interpreter &in = w->runControl()->interpreter();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ring.kqm"));
        // The chart is saved and loaded so Save would have a real file to overwrite; before keeps
        // its bytes for comparison.
        QVERIFY(EngineRig::saveChart(path, ring()));
        QVERIFY(w->document()->load(path));
        const QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        w->scroll_ExecutionDelay->setValue(100);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->WorkSpace->setFocus();
        QTest::mouseClick(w->Image11, Qt::LeftButton);
        QVERIFY(in.isRunning());
        const bool autoConnect = w->action(QStringLiteral("AutoConnect"))->isChecked();
        // A real edit marks the document modified, so Ctrl+S would have something to write if it
        // acted.
        w->document()->blocks.item(QStringLiteral("id2"))->setParam(1, QStringLiteral("edited"));
        w->document()->setModified(true);
        QTest::keyClick(w->WorkSpace, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(w->WorkSpace, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w->WorkSpace, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(w->WorkSpace, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(in.isRunning());
        // Ctrl+S, Ctrl+A, Ctrl+N and Ctrl+O did nothing: same project path, same AutoConnect
        // state, no prompt and the file unchanged on disk.
        QCOMPARE(w->document()->projectFile(), path);
        QCOMPARE(w->action(QStringLiteral("AutoConnect"))->isChecked(), autoConnect);
        QVERIFY(prompter.asked.isEmpty());
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        }
        QTest::mouseClick(w->Image13, Qt::LeftButton);
        QVERIFY(in.isStopped());
        // After the run the shortcuts act again.
        QVERIFY(w->action(QStringLiteral("mnuSave"))->isEnabled());
        // Once the menus are back, Ctrl+A toggles AutoConnect.
        QTest::keyClick(w->WorkSpace, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w->action(QStringLiteral("AutoConnect"))->isChecked(), !autoConnect);
    }

    // A run at a delay of 1 ms changes the frame, the size spinners, the console and the variables
    // a thousand times a second; the windows draw them as often as a screen can show them, only
    // where they changed, and always end up showing the newest state.
    void framePaintedAtScreenPaceOnTheRunningBlock()
    {
        auto w = make();
        Interpreter &in = w->runControl()->interpreter();
        Document &doc = *w->document();
        EngineRig::buildInto(doc, ring());
        const QList<int> widths{90, 100, 130, 160};
        int k = 0;
        for (const auto &b : doc.blocks) { // side by side, each its own width
            // Lefts 20, 220, 420 and 620, all at top 60, widths 90 to 160: the blocks differ only
            // in width.
            b->setShapeLeft(float(20 + 200 * k));
            b->setShapeTop(60);
            b->setShapeWidth(widths.at(k++));
        }
        doc.connectors.updateAllConnectors();
        doc.setModified(false);
        w->scroll_ExecutionDelay->setValue(1);
        QCoreApplication::processEvents();

        PaintLog paints(w->WorkSpace);
        PaintLog heightPaints(w->txtHeight); // the blocks differ in width only
        QTest::mouseClick(w->Image11, Qt::LeftButton);
        // 155 ms is not a whole number of frames, so a pacer that drew per tick or lagged a frame
        // would fall outside the bounds below.
        for (int ms = 0; ms < 155; ++ms) { // not a whole number of frames
            clock.advance(1);
            QCoreApplication::processEvents();
        }
        QVERIFY(in.blocksExecuted() >= 155u);
        // Paints may differ from 155 / kFrameMs by at most two either way.
        QVERIFY2(paints.count <= 155 / FramePacer::kFrameMs + 2, qPrintable(QString::number(paints.count)));
        QVERIFY(paints.count >= 155 / FramePacer::kFrameMs - 2);
        // Each repaint covers no more than 180 by 50 pixels, an area around one block rather than
        // the whole workspace.
        for (const QRect &r : std::as_const(paints.rects))
            QVERIFY2(r.width() <= 180 && r.height() <= 50, qPrintable(QStringLiteral("%1x%2").arg(r.width()).arg(r.height())));
        // Every block has the same height, so the height spinner repaints at most once.
        QVERIFY2(heightPaints.count <= 1, qPrintable(QString::number(heightPaints.count)));

        // Paused between two frames: the next frame shows where the run stands.
        QTest::mouseClick(w->Image14, Qt::LeftButton);
        // One frame after the pause, the screen shows the state the pause left.
        clock.advance(FramePacer::kFrameMs);
        QCoreApplication::processEvents();
        const Block *running = in.currentBlock();
        QVERIFY(running);
        // Exactly the current block has the green frame on screen.
        const QImage screen = shownPixels(w->WorkSpace);
        for (const auto &b : doc.blocks)
            QCOMPARE(greenFrameAbove(screen, *b), b.get() == running);
        // The block executed last is the selected one; the spinners show its size.
        const QHash<QString, QString> executedBefore{{"id2", "id4"}, {"id3", "id2"}, {"id4", "id3"}};
        // In the ring the block executed before id2 is id4, before id3 is id2 and before id4 is
        // id3; the selected block is that one, not the current one.
        QCOMPARE(doc.selectedBlock()->tagId(), executedBefore.value(running->tagId()));
        QCOMPARE(w->txtWidth->value(), int(doc.selectedBlock()->shapeWidth()));

        // Stopped: the next frame shows it red.
        w->runCommand("Image13");
        // runCommand("Image13") stops the run; one frame later the running block's frame is drawn
        // red on screen.
        clock.advance(FramePacer::kFrameMs);
        QCoreApplication::processEvents();
        QVERIFY(!greenFrameAbove(shownPixels(w->WorkSpace), *running));
        QCOMPARE(shownPixels(w->WorkSpace).pixel(frameTop(*running)), qRgb(255, 0, 0));
    }

    // Whenever the screen is looked at during a run at full speed, it shows the green frame, around
    // one block only, though the frame moves on between the window asking for a paint and making it.
    void screenAlwaysShowsTheRunningFrame()
    {
        auto w = make();
        Document &doc = *w->document();
        EngineRig::buildInto(doc, ring());
        int k = 0;
        for (const auto &b : doc.blocks) {
            b->setShapeLeft(float(20 + 200 * k++));
            b->setShapeTop(60);
        }
        doc.connectors.updateAllConnectors();
        doc.setModified(false);
        w->scroll_ExecutionDelay->setValue(1);
        clock.advance(FramePacer::kFrameMs); // the run starts after a quiet spell: its frame shows at once
        QCoreApplication::processEvents();
        QTest::mouseClick(w->Image11, Qt::LeftButton);
        QCoreApplication::processEvents();
        // The first frame shows Run framing the start block; the ticks' green shows from the next.
        for (int ms = 1; ms <= 160; ++ms) {
            // The first frame is skipped, then every third millisecond the screen must show green
            // around exactly one block.
            clock.advance(1);
            QCoreApplication::processEvents();
            if (ms <= FramePacer::kFrameMs || ms % 3)
                continue;
            const QImage screen = shownPixels(w->WorkSpace);
            int framed = 0;
            for (const auto &b : doc.blocks)
                framed += greenFrameAbove(screen, *b);
            QVERIFY2(framed == 1, qPrintable(QStringLiteral("%1 frames at %2 ms").arg(framed).arg(ms)));
        }
        QTest::mouseClick(w->Image13, Qt::LeftButton);
    }

    void consoleAndVariablesShowTheNewestAtScreenPace()
    {
        auto w = make();
        Interpreter &in = w->runControl()->interpreter();
        EngineRig::buildInto(*w->document(), {"id1 START", "id2 ADD|i|1|i", "id3 OUTPUT|n|i", "id4 IF_LESS|i|100000",
                                              "id5 STOP", "id1>id2", "id2>id3", "id3>id4", "id4>id2 YES", "id4>id5 NO"});
        w->document()->setModified(false);
        w->scroll_ExecutionDelay->setValue(1);
        w->runCommand("mnuconsole");
        w->runCommand("mnuVariable");
        QCoreApplication::processEvents();
        ConsoleWindow *screen = w->runControl()->screen();
        QTableView *grid = w->runControl()->variablesWindow()->grid();
        const Console &console = w->runControl()->console();
        // What each window draws, as it draws it.
        PaintLog consolePaints(screen, [&] { return console.screenLines().value(console.screenLines().size() - 1); });
        // The probe reads row 0 of the column headed "i", the value the grid is painting.
        PaintLog gridPaints(grid->viewport(), [&] {
            const QAbstractItemModel *m = grid->model();
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("i"))
                    return m->index(0, c).data().toString();
            return QString();
        });

        QTest::mouseClick(w->Image11, Qt::LeftButton);
        for (int ms = 0; ms < 240; ++ms) {
            clock.advance(1);
            QCoreApplication::processEvents();
        }
        QTest::mouseClick(w->Image14, Qt::LeftButton);
        clock.advance(FramePacer::kFrameMs);
        QCoreApplication::processEvents();

        const QString i = in.vars().ifVarGetValue(QStringLiteral("i"));
        // Each pass through the loop takes three 1 ms blocks, so 240 ms leaves i at roughly 80; 70
        // allows for start-up.
        QVERIFY(i.toInt() >= 70);
        // One paint a frame, and a few for the run's start (cleared, columns added).
        for (const PaintLog *log : {&consolePaints, &gridPaints}) {
            QVERIFY2(log->count <= 256 / FramePacer::kFrameMs + 4, qPrintable(QStringLiteral("%1 paints of %2").arg(log->count).arg(log == &consolePaints ? "the console" : "the variables")));
            QVERIFY(log->count >= 240 / FramePacer::kFrameMs - 2);
        }
        // The last paints show the newest state: the console's last line is "n " followed by i,
        // and the grid shows i.
        QCOMPARE(consolePaints.lastShown, QStringLiteral("n ") + i);
        QCOMPARE(gridPaints.lastShown, i);
        w->runCommand("Image13");
    }

    void toolbarPauseContinueAtFullSpeed()
    {
        auto w = make();
        Interpreter &in = w->runControl()->interpreter();
        Console &console = w->runControl()->console();
        EngineRig::buildInto(*w->document(), {"id1 START", "id2 INPUT|go|x", "id3 INTERSECTION", "id1>id2", "id2>id3",
                                              "id3>id2"});
        w->document()->setModified(false);
        w->scroll_ExecutionDelay->setValue(0);
        QTest::mouseClick(w->Image11, Qt::LeftButton);
        clock.runDue();
        // START and INPUT have run; INPUT waits for a line.
        QCOMPARE(in.blocksExecuted(), 2u); // waiting at INPUT
        QTest::mouseClick(w->Image14, Qt::LeftButton);
        QVERIFY(in.isPaused());
        // 'a' and Enter, key 13, finish the waiting input while paused.
        console.processKey('a');
        console.processKey(13);
        clock.runDue();
        // The waiting tick completes and chooses its successor; no further tick starts.
        QCOMPARE(in.blocksExecuted(), 2u);
        // The current block is now id3, chosen by the input that just completed.
        QCOMPARE(in.currentBlock()->tagId(), QStringLiteral("id3"));
        QTest::mouseClick(w->Image15, Qt::LeftButton);
        QVERIFY(in.isRunning());
        clock.runDue();
        // Continuing runs id3 and then id2, which waits at INPUT again: 4 blocks.
        QCOMPARE(in.blocksExecuted(), 4u);
        QTest::mouseClick(w->Image13, Qt::LeftButton);
        QVERIFY(in.isStopped());
        // After the stop, due steps add nothing and no input is left waiting.
        clock.runDue();
        QCOMPARE(in.blocksExecuted(), 4u);
        QVERIFY(!in.tickInProgress());
    }

    void runAsksToSaveFirst()
    {
        auto w = make();
        Interpreter &in = w->runControl()->interpreter();
        EngineRig::buildInto(*w->document(), {"id1 START", "id2 STOP", "id1>id2"});
        // Cleared, then set, so the document is marked modified whatever buildInto left.
        w->document()->setModified(false);
        w->document()->setModified(true);
        // Cancel to the save question leaves the run unstarted, with nothing executed.
        prompter.push(PromptAnswer::Cancel);
        QTest::mouseClick(w->Image11, Qt::LeftButton);
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked.first().title, QStringLiteral("Save changes?"));
        QVERIFY(in.isStopped());
        QCOMPARE(in.blocksExecuted(), 0u);
        // No runs without saving; START and STOP make 2 blocks.
        prompter.push(PromptAnswer::No);
        w->runCommand("mRun");
        clock.advance(10); // the slider starts at 1 ms
        QVERIFY(in.isStopped());
        QCOMPARE(in.blocksExecuted(), 2u);
    }

    void consoleWindowTakesInput()
    {
        auto w = make();
        Interpreter &in = w->runControl()->interpreter();
        EngineRig::buildInto(*w->document(), {"id1 START", "id2 INPUT|Name|n", "id3 OUTPUT|Hi|n", "id4 STOP",
                                              "id1>id2", "id2>id3", "id3>id4"});
        w->document()->setModified(false);
        w->scroll_ExecutionDelay->setValue(0);
        QTest::mouseClick(w->Image11, Qt::LeftButton);
        clock.runDue();
        // The run is held at INPUT, waiting for a line.
        QVERIFY(in.tickInProgress());
        w->runCommand("mnuconsole");
        ConsoleWindow *screen = w->runControl()->screen();
        QVERIFY(screen->isVisible());
        QCOMPARE(screen->windowTitle(), QStringLiteral("Screen Console"));
        QTest::keyClicks(screen, "Ann");
        // Tab goes into the input text rather than moving focus.
        QTest::keyClick(screen, Qt::Key_Tab);
        QCOMPARE(w->runControl()->console().inputText(), QStringLiteral("Ann\t"));
        // Two backspaces remove the tab and the 'n', leaving "An".
        QTest::keyClick(screen, Qt::Key_Backspace);
        QTest::keyClick(screen, Qt::Key_Backspace);
        QTest::keyClick(screen, Qt::Key_Return);
        clock.runDue();
        QVERIFY(in.isStopped());
        // The input echoes after its prompt as "Name >An"; the OUTPUT prints "Hi An".
        QCOMPARE(w->runControl()->console().screenLines(), (QStringList{"Name >An", "Hi An"}));
        screen->close(); // hides only
        QVERIFY(!screen->isVisible());
        // The same window object is kept for later use.
        QVERIFY(w->runControl()->screen() == screen);
    }

    // Whichever way the console comes up, and whenever an input starts while it is up, it holds the
    // keyboard: what the learner types next reaches the waiting INPUT without a click into it.
    void consoleTakesTheKeyboard_data()
    {
        QTest::addColumn<QString>("how");
        // Each row names a toolbar button, a menu action, a chart built-in or the console already
        // shown.
        QTest::newRow("toolbar button") << "Image24";
        QTest::newRow("View menu") << "mnuconsole";
        QTest::newRow("CLEAR built-in") << "CLEAR";
        QTest::newRow("input while shown") << "shown";
    }

    void consoleTakesTheKeyboard()
    {
        QFETCH(QString, how);
        auto w = make();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QStringList chart{"id1 START", "id2 INPUT|Name|n", "id3 OUTPUT|Hi|n", "id4 STOP",
                          "id1>id2", "id2>id3", "id3>id4"};
        // The CLEAR row puts a FUNCTION CLEAR block before the INPUT, so the chart itself brings
        // the console up.
        if (how == QLatin1String("CLEAR"))
            chart = QStringList{"id1 START", "id5 FUNCTION|CLEAR||", "id2 INPUT|Name|n", "id3 OUTPUT|Hi|n", "id4 STOP",
                                "id1>id5", "id5>id2", "id2>id3", "id3>id4"};
        EngineRig::buildInto(*w->document(), chart);
        w->document()->setModified(false);
        w->scroll_ExecutionDelay->setValue(0);
        Interpreter &in = w->runControl()->interpreter();
        ConsoleWindow *screen = w->runControl()->screen();
        if (how == QLatin1String("shown")) {
            // The console was opened earlier; the learner went back to the main window to press Run.
            w->runCommand("mnuconsole");
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(screen));
            w->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w.get()));
            QTest::mouseClick(w->Image11, Qt::LeftButton);
            clock.runDue();
        } else {
            QTest::mouseClick(w->Image11, Qt::LeftButton);
            clock.runDue();
            // Before the console appears, the main window is the active one.
            QVERIFY(QApplication::activeWindow() == w.get());
            if (how.startsWith(QLatin1String("Image")))
                QTest::mouseClick(w->image(how), Qt::LeftButton);
            else if (how != QLatin1String("CLEAR"))
                w->action(how)->trigger();
        }
        QVERIFY(in.tickInProgress());
        QVERIFY(screen->isVisible());
        // A tool window counts as active while its owner is: only the application's active window
        // tells whether the system really activated the console.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(screen));
        // The console itself holds focus, so keys sent to the focus widget reach the waiting
        // input.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(screen));
        QTest::keyClicks(QApplication::focusWidget(), "Ann");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        clock.runDue();
        QVERIFY(in.isStopped());
        QCOMPARE(w->runControl()->console().screenLines(), (QStringList{"Name >Ann", "Hi Ann"}));
    }

    // Lines printed before the console was ever opened scroll as in the window's own height, so
    // opening it shows the newest line, not the oldest ones with the rest below the bottom edge.
    void consoleOpenedLateShowsTheNewestLines()
    {
        auto w = make();
        EngineRig::buildInto(*w->document(), {"id1 START", "id2 ADD|i|1|i", "id3 OUTPUT|line|i", "id4 IF_LESS|i|30",
                                              "id5 STOP", "id1>id2", "id2>id3", "id3>id4", "id4>id2 YES", "id4>id5 NO"});
        w->document()->setModified(false);
        w->scroll_ExecutionDelay->setValue(0);
        QTest::mouseClick(w->Image11, Qt::LeftButton);
        clock.runDue();
        QVERIFY(w->runControl()->interpreter().isStopped());
        w->runCommand("mnuconsole");
        ConsoleWindow *screen = w->runControl()->screen();
        QVERIFY(screen->isVisible());
        const QStringList lines = w->runControl()->console().screenLines();
        QCOMPARE(lines.last(), QStringLiteral("line 30"));
        // Fewer than 30 lines are kept, and they fit within the window's height, so the newest
        // shows without scrolling.
        QVERIFY(lines.size() < 30);
        QVERIFY2(lines.size() * QFontMetrics(screen->font()).height() <= screen->height(),
                 qPrintable(QString::number(lines.size())));
    }

    void variablesAndStackWindowsShowTheModels()
    {
        auto w = make();
        // The INPUT has an empty prompt and waits, keeping the run's state up for inspection.
        EngineRig::buildInto(*w->document(), {"id1 START", "id2 INPUT||x", "id1>id2"});
        w->document()->setModified(false);
        w->scroll_ExecutionDelay->setValue(0);
        w->runCommand("mnuVariable");
        VariablesWindow *vars = w->runControl()->variablesWindow();
        QVERIFY(vars->isVisible());
        QTest::mouseClick(w->Image11, Qt::LeftButton);
        clock.runDue();
        QAbstractItemModel *m = vars->grid()->model();
        // Three columns, headed RETURN at 1 and PARAM at 2.
        QCOMPARE(m->columnCount(), 3);
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("RETURN"));
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("PARAM"));
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("PAR-OS"));
        w->runControl()->showStackWindow();
        QAbstractItemModel *s = w->runControl()->stackWindow()->grid()->model();
        // The stack model has 250 rows; row 244 is marked "SP >" with "IP-OS", an untouched row
        // shows "?", and column 0 holds the row number.
        QCOMPARE(s->rowCount(), 250);
        QCOMPARE(s->index(244, 1).data().toString(), QStringLiteral("SP >"));
        QCOMPARE(s->index(244, 2).data().toString(), QStringLiteral("IP-OS"));
        QCOMPARE(s->index(100, 2).data().toString(), QStringLiteral("?"));
        QCOMPARE(s->index(7, 0).data().toString(), QStringLiteral("7"));
        // Opened, the window shows the marker's row, far down the 250 rows.
        QTableView *g = w->runControl()->stackWindow()->grid();
        // The marker's row must lie within the viewport when the window opens.
        QVERIFY(g->viewport()->rect().intersects(g->visualRect(s->index(244, 1))));
        vars->close();
        QVERIFY(!vars->isVisible());
        w->runCommand("Image13");
    }
};

QTEST_MAIN(TestRunControl)
#include "tst_runcontrol.moc"
