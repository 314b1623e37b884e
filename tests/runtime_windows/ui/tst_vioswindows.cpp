/*
 * Opens the virtual project windows through VirtualProjects and checks that each shows the shared
 * virtual I/O state and feeds user input back into it. Hub builds the projects over a visible
 * owner widget, a manual clock, a scripted prompter and a fake media backend, and answers the file
 * chooser from a queue. Windows only redraw on clock ticks, so tests change the state, advance the
 * clock, then read picture keys, positions or flags. The last two tests go through the full main
 * window, running a flowchart against the projects and counting passes and paints while nothing
 * changes.
 */
#include <QtTest>
#include <QComboBox>
#include <QTemporaryDir>

#include "../viorig.h"
#include "base/prompter.h"
#include "controls/ui/pushbutton.h"
#include "runtime_windows/ui/robotmazewindow.h"
#include "runtime_windows/ui/mediacontrolwindow.h"
#include "runtime_windows/ui/digitaliowindow.h"
#include "runtime_windows/ui/tollplazawindow.h"
#include "runtime_windows/ui/smallprojects.h"
#include "runtime_windows/ui/virtualprojects.h"
#include "runtime_windows/ui/waterflow.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/runcontrol.h"
#include "support/mainwindow.h"

using namespace qv;
using namespace qv::test;

namespace {

struct Hub
{
    ManualClock clock;
    ScriptedPrompter prompter;
    QWidget owner;
    // VirtualProjects takes ownership through the unique_ptr below; this raw pointer is kept only
    // to read the backend's log.
    FakeMediaBackend *backend = new FakeMediaBackend;
    // Declared after owner, clock, prompter and backend, since it is built from them in
    // declaration order.
    VirtualProjects hub{&owner, clock, prompter, std::unique_ptr<MediaBackend>(backend)};
    QStringList chosen; // what the file chooser answers, in turn
    Hub()
    {
        owner.resize(800, 600);
        owner.show();
        // Each call takes the next queued answer; with the queue empty it returns an empty string,
        // which the maze treats as a cancelled choice.
        hub.setFileChooser([this](const QString &, const QString &, const QString &) {
            return chosen.isEmpty() ? QString() : chosen.takeFirst();
        });
    }
};

// Clicks at the centre so the press lands inside the widget's own rectangle.
void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Counts the paint events of a window and its widgets.
struct PaintCounter : QObject
{
    QWidget *window;
    int count = 0;
    // Installed on the application because paint events go to each child widget rather than to the
    // window.
    explicit PaintCounter(QWidget *w) : window(w) { qApp->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Counts a paint for any widget whose top-level window is the watched one.
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget *>(o)->window() == window)
            ++count;
        // Returning false lets every event through; the filter only counts.
        return false;
    }
};

} // namespace

class TestVioWindows : public QObject
{
    Q_OBJECT
private slots:
    void chooserOpensOneWindowPerEntryAndClosingClearsTheFlag()
    {
        Hub h;
        // Choosing the same entry twice keeps a single window.
        h.hub.choose("Toll Plaza");
        h.hub.choose("Toll Plaza");
        QCOMPARE(h.owner.findChildren<TollPlazaWindow *>().size(), 1);
        auto *toll = static_cast<TollPlazaWindow *>(h.hub.window("Toll Plaza"));
        QVERIFY(toll->isVisible());
        QCOMPARE(toll->windowTitle(), QStringLiteral("Toll Plaza"));
        QVERIFY(h.hub.state().tollPlaza.isOpen());
        h.hub.choose("toll plaza"); // exact texts only
        h.hub.choose("Robot Maze");  // no flag, never served
        QVERIFY(h.hub.window("Robot Maze")->isVisible());

        // The titles are matched by index against VirtualProjects::entries(), so both lists must
        // keep the same order; the maze's title ends in a space.
        const QStringList titles{"Robot Maze ", "Traffic Light", "Light Wheel", "Flashing Tree", "Toll Plaza", "7 Segment",
                                 "Home", "LED Circuit", "Steam Process", "Launcher"};
        for (int i = 0; i < VirtualProjects::entries().size(); ++i) {
            h.hub.choose(VirtualProjects::entries()[i]);
            QCOMPARE(h.hub.window(VirtualProjects::entries()[i])->windowTitle(), titles[i]);
        }
        // After every entry was chosen, each panel reports open, except io, which may be either.
        for (VioPanel *p : h.hub.state().panels())
            QVERIFY(p->isOpen() || p == &h.hub.state().io);
        QPointer<QWidget> led = h.hub.window("Led Board");
        led->close();
        // QTRY_VERIFY waits for the deletion, which happens after close returns.
        QTRY_VERIFY(!led);
        QVERIFY(!h.hub.state().ledBoard.isOpen());
        // The old window is gone, so choosing the entry builds a new one.
        h.hub.choose("Led Board"); // a fresh window
        QVERIFY(h.hub.window("Led Board"));
        QVERIFY(h.hub.state().ledBoard.isOpen());
    }

    void digitalIoWindowShowsAndFeedsThroughItsPictures()
    {
        Hub h;
        h.hub.showDigitalIo();
        auto *io = static_cast<DigitalIoWindow *>(h.hub.window("Digital IO"));
        QVERIFY(io && io->isVisible());
        QCOMPARE(io->windowTitle(), QStringLiteral("Digital IO Board"));
        // One tick draws the pictures from the state.
        h.clock.advance(1);
        const qint64 on = io->DI0[0]->pictureKey();
        QCOMPARE(io->DI0[7]->pictureKey(), on); // all inputs active at start
        io->Check1->setChecked(true);
        click(io->DI0[7]); // the first click leaves it on
        click(io->DI0[7]);
        // Two ms of clock let the clicks reach the state and be drawn.
        h.clock.advance(2);
        QCOMPARE(h.hub.state().inputValue(7), 0);
        QVERIFY(io->DI0[7]->pictureKey() != on);
        h.hub.state().setVirtualOutput(5, true);
        h.clock.advance(1);
        QVERIFY(io->DOP0[5]->pictureKey() != io->DOP0[4]->pictureKey());
        // Element 0 at the right end.
        QVERIFY(io->DI0[0]->mapTo(io, QPoint()).x() > io->DI0[7]->mapTo(io, QPoint()).x());

        // Closed and shown again: unticked, the pictures as the state has them.
        QPointer<QWidget> gone = io;
        io->close();
        QTRY_VERIFY(!gone);
        // Unlike the led board, closing this window leaves io marked open.
        QVERIFY(h.hub.state().io.isOpen());
        h.hub.showDigitalIo();
        io = static_cast<DigitalIoWindow *>(h.hub.window("Digital IO"));
        // The rebuilt window starts with Check1 clear but draws its outputs from the state, so
        // output 5 still differs from output 4.
        QVERIFY(!io->Check1->isChecked());
        h.clock.advance(1);
        QVERIFY(io->DOP0[5]->pictureKey() != io->DOP0[4]->pictureKey());
    }

    void closingTheTollPlazaMidAnimationIsSafe()
    {
        Hub h;
        h.hub.choose("Toll Plaza");
        QPointer<TollPlazaWindow> toll = static_cast<TollPlazaWindow *>(h.hub.window("Toll Plaza"));
        // One tick for the resting picture, one to take up output 2, then 200 ms of animation.
        h.clock.advance(1);
        const qint64 down = toll->Image2->pictureKey();
        h.hub.state().setVirtualOutput(2, true);
        h.clock.advance(1);
        h.clock.advance(200);
        QVERIFY(toll->Image2->pictureKey() != down); // the barrier is moving
        toll->close();
        QTRY_VERIFY(!toll);
        // Once the window is gone, later ticks start no pass and leave nothing scheduled.
        h.clock.advance(100);
        QVERIFY(!h.hub.tick().passInProgress());
        h.clock.advance(100);
        QVERIFY(!h.hub.tick().scheduled());

        // The water flow window too, its START button and gauge on the way.
        h.hub.choose("Water Flow");
        QPointer<WaterFlowWindow> water = static_cast<WaterFlowWindow *>(h.hub.window("Water Flow"));
        click(water->cmdSTART);
        QVERIFY(h.hub.state().waterFlow.waterStart);
        h.hub.state().setVirtualOutput(3, true);
        h.clock.advance(300);
        // With START pressed and output 3 on, the gauge drops below 100 within 300 ms.
        QVERIFY(water->PB1->Value() < 100);
        water->close();
        QTRY_VERIFY(!water);
        h.clock.advance(200);
        QVERIFY(!h.hub.tick().passInProgress());
    }

    void smallProjectsShowTheirPanels()
    {
        Hub h;
        h.hub.choose("Led Board");
        auto *led = static_cast<LedBoardWindow *>(h.hub.window("Led Board"));
        // A single click on TS[7] sets input 7 to 0.
        click(led->TS[7]);
        h.clock.advance(2);
        QCOMPARE(h.hub.state().inputValue(7), 0);
        h.hub.choose("Rocket Launcher");
        auto *rocket = static_cast<RocketLauncherWindow *>(h.hub.window("Rocket Launcher"));
        click(rocket->Command5);
        QVERIFY(h.hub.state().rocket.launchPressed);
        h.hub.state().setVirtualOutput(1, true);
        h.clock.advance(200);
        // With output 1 on, 200 ms moves Image2 above its loading position.
        QVERIFY(rocket->Image2->y() < tw(RocketPanel::kLoadTop));
        click(rocket->Command4);
        // Command4 puts it back at once at kResetTop, which is in twips and divided by fifteen.
        QCOMPARE(rocket->Image2->y(), RocketPanel::kResetTop / 15);
        h.hub.choose("7-Segment");
        auto *seg = static_cast<SevenSegmentWindow *>(h.hub.window("7-Segment"));
        QVERIFY(seg->Check1->isChecked());
        h.hub.state().setVirtualOutput(1, false);
        h.hub.state().setVirtualOutput(0, true);
        h.clock.advance(8000); // the rocket flies on meanwhile
        QVERIFY(seg->SEG1[0]->pictureKey() != seg->SEG1[9]->pictureKey());
    }

    void mazeLoadsPicturesAndRefusesOthers()
    {
        Hub h;
        h.hub.choose("Robot Maze");
        auto *maze = static_cast<RobotMazeWindow *>(h.hub.window("Robot Maze"));
        QVERIFY(maze->Label4->isVisible());
        QVERIFY(!maze->Robot->isVisible());
        const qint64 before = maze->Image2->pictureKey();

        // The chooser's queue is empty, so it answers nothing: no prompt and no change.
        click(maze->Mload); // cancelled
        QVERIFY(h.prompter.asked.isEmpty());
        QVERIFY(maze->Label4->isVisible());

        QTemporaryDir dir;
        const QString text = dir.filePath("notes.bmp");
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();
        // A file with a .bmp name but text inside.
        h.chosen << text;
        click(maze->Mload);
        QCOMPARE(h.prompter.asked.size(), 1);
        QCOMPARE(h.prompter.asked[0].text, QStringLiteral("Invalid Picture! Please try again!"));
        QCOMPARE(h.prompter.asked[0].icon, PromptIcon::Critical);
        QCOMPARE(h.prompter.asked[0].shownTitle(), QStringLiteral("Zirov Ururuzevera"));
        // The refused file leaves the maze picture, the label and the hidden robot as they were.
        QCOMPARE(maze->Image2->pictureKey(), before);
        QVERIFY(maze->Label4->isVisible());
        QVERIFY(!maze->Robot->isVisible());

        h.chosen << QStringLiteral(QV_SOURCE_DIR "/data/Maze/Maze 1.bmp");
        click(maze->Mload);
        QVERIFY(maze->Image2->pictureKey() != before);
        QVERIFY(!maze->Label4->isVisible());
        QVERIFY(maze->Robot->isVisible());
        // The robot starts at 12 mm across and 114 mm down, each converted by mmToPixels.
        QCOMPARE(maze->Robot->pos(), QPoint(RobotMazeWindow::mmToPixels(12), RobotMazeWindow::mmToPixels(114)));

        // The blocks move the picture; Reset puts it back facing up.
        h.hub.robot().setDirection("rRG");
        h.hub.robot().setPicturePosition(RobotMaze::Axis::Horizontal, 40);
        QCOMPARE(maze->Robot->x(), RobotMazeWindow::mmToPixels(40));
        click(maze->Command1);
        // Command1 resets: the robot goes back to 12 mm and faces rUP.
        QCOMPARE(maze->Robot->x(), RobotMazeWindow::mmToPixels(12));
        QCOMPARE(h.hub.robot().direction(), QStringLiteral("rUP"));
        QVERIFY(maze->Robot->isVisible());
    }

    void mediaControlActsOnWhatIsLoaded()
    {
        Hub h;
        h.hub.showMediaControl();
        auto *m = static_cast<MediaControlWindow *>(h.hub.window("Media Control"));
        QVERIFY(m->isVisible());
        QVERIFY(m->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        click(m->Command2); // nothing loaded: nothing happens
        QVERIFY(h.backend->log.isEmpty());
        h.hub.media().loadMediaFile("song.mp3");
        click(m->Command2);
        click(m->Command1);
        // The log below follows these steps: Command2 rendered and ran the file, Command1 paused
        // it, moving HScroll1 sought to 30, and Command3 stopped and released it; moving HScroll2
        // logs nothing.
        m->HScroll1->setValue(30);
        m->HScroll2->setValue(500);
        m->updateTimes();
        QCOMPARE(m->Text2->text(), QStringLiteral("00:00:30"));
        click(m->Command3);
        QCOMPARE(h.backend->log, (QStringList{"render song.mp3", "run song.mp3", "pause song.mp3", "seek song.mp3 30",
                                              "stop song.mp3", "release song.mp3"}));
        QVERIFY(!h.hub.media().loaded());
        click(m->Command2);
        // After the release nothing is loaded, so a further Command2 adds no entry.
        QCOMPARE(h.backend->log.size(), 6);
        // HScroll2 at 500 reads back as volume 0.5.
        QCOMPARE(h.hub.media().volume(), 0.5);
    }

    void mainWindowRoutesItsEntriesAndTheRunReachesTheProjects()
    {
        ManualClock clock;
        ScriptedPrompter prompter;
        MainWindow w(qvtest::mainServices(prompter, clock));
        w.show();
        VirtualProjects *hub = w.virtualProjects();
        QVERIFY(hub);
        Interpreter &in = w.runControl()->interpreter();
        // The interpreter's services point at the projects' state, robot and media, so blocks
        // reach the same objects the windows show.
        QCOMPARE(in.services().virtualIo, static_cast<VirtualIo *>(&hub->state()));
        QVERIFY(in.services().robot && in.services().media);

        w.Combo1->setCurrentText("Toll Plaza");
        // runCommand takes the name of the control whose command it runs; Combo1 opens the entry
        // its text names.
        w.runCommand("Combo1");
        QVERIFY(hub->window("Toll Plaza"));
        w.runCommand("mnuio");
        QVERIFY(hub->window("Digital IO")->isVisible());
        w.runCommand("Image25");
        QVERIFY(hub->window("Media Control")->isVisible());

        EngineRig::buildInto(*w.document(), {"id1 START", "id2 DIO-ON|O5", "id3 INP||i3", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"});
        w.document()->setModified(false);
        // With interval 0 and runDue, the chart runs through on the manual clock without waiting.
        in.setInterval(0);
        in.run();
        clock.runDue();
        QVERIFY(in.isStopped());
        QVERIFY(hub->state().virtualOutput(5));
        // i3 reads 1 because the digital inputs start active.
        QCOMPARE(in.vars().ifVarGetValue("i3"), QStringLiteral("1"));
        clock.advance(1);
        // outputLit follows virtualOutput only after a tick.
        QVERIFY(hub->state().io.outputLit[5]);
        // mnuCL clears the outputs, and the lit flag again follows a tick later.
        w.runCommand("mnuCL");
        QVERIFY(!hub->state().virtualOutput(5));
        clock.advance(1);
        QVERIFY(!hub->state().io.outputLit[5]);
    }

    // An open project window that nothing changes costs nothing: no pass runs and nothing is
    // painted; what a run changes is drawn at the next tick all the same.
    void anIdleProjectWindowDoesNoWork()
    {
        ManualClock clock;
        ScriptedPrompter prompter;
        auto w = qvtest::shownMainWindow(qvtest::mainServices(prompter, clock));
        VirtualProjects *hub = w->virtualProjects();
        w->Combo1->setCurrentText("Traffic Light");
        w->runCommand("Combo1");
        auto *light = static_cast<TrafficLightWindow *>(hub->window("Traffic Light"));
        QVERIFY(QTest::qWaitForWindowExposed(light));
        QVERIFY(w->document()->load(QStringLiteral(QV_SOURCE_DIR "/data/Programming Examples/Traffic Light.kqm")));
        PaintCounter paints(light);
        // Each 1 ms step also processes events, so paints scheduled by a tick are delivered and
        // counted.
        const auto idleFor = [&](int ms) {
            for (int k = 0; k < ms; ++k) {
                clock.advance(1);
                QCoreApplication::processEvents();
            }
        };
        idleFor(10); // the first passes show the lamps as the outputs have them
        quint64 passes = hub->tick().passes();
        paints.count = 0;
        idleFor(1000);
        // Over a second with no state change, the tick runs no pass and nothing is painted.
        QCOMPARE(hub->tick().passes(), passes);
        QCOMPARE(paints.count, 0);

        // The example lights the red lamp for two seconds: drawn at the next tick, then quiet again.
        const qint64 dark = light->Image4->pictureKey();
        w->runCommand("Image11");
        // Steps 1 ms at a time, at most ten times, until the run sets output 0.
        for (int k = 0; k < 10 && !hub->state().virtualOutput(0); ++k)
            clock.advance(1);
        QVERIFY(hub->state().virtualOutput(0));
        // The state has changed, but the lamp picture waits for the next tick.
        QCOMPARE(light->Image4->pictureKey(), dark);
        idleFor(1);
        QVERIFY(light->Image4->pictureKey() != dark);
        // QTRY_VERIFY gives the event loop time to deliver the repaint.
        QTRY_VERIFY(paints.count > 0);
        idleFor(10);
        passes = hub->tick().passes();
        paints.count = 0;
        idleFor(1000);
        // The run is still inside its two seconds, yet no pass runs and nothing is painted.
        QVERIFY(w->runControl()->interpreter().isRunning());
        QCOMPARE(hub->tick().passes(), passes);
        QCOMPARE(paints.count, 0);
        idleFor(1000); // the red lamp goes out, the green one lights
        QCOMPARE(light->Image4->pictureKey(), dark);
        QVERIFY(paints.count > 0);
    }
};

QTEST_MAIN(TestVioWindows)
#include "tst_vioswindows.moc"
