/*
 * Drives the virtual I/O layer through VioRig, which joins a VirtualIoState of eight inputs and
 * eight outputs, the simulated panels, a periodic tick, a ManualClock, an interpreter and fake
 * media and prompt back ends. Blocks run as pipe-separated strings and change outputs; each tick
 * pass then feeds the open panels from those outputs and reads their switches back into the
 * inputs. Most checks therefore advance the clock 1 ms per pass and look one or two passes later.
 * Animations such as the toll barrier, the water tank and the rocket run inside one pass in timed
 * steps, with passInProgress true throughout. With nothing open or changing, the tick is no longer
 * scheduled, and a user click schedules it again.
 */
#include <QtTest>

#include "viorig.h"
#include "engine/ondelay_timers.h"

using namespace qv;
using namespace qv::test;

class TestVirtualIo : public QObject
{
    Q_OBJECT

    static QString inputs(VirtualIoState &s)
    {
        // Concatenates inputValue for inputs 0 to 7 as digits, e.g. "11111110" when only input 7
        // reads 0.
        QString t;
        for (int n = 0; n < 8; ++n)
            t += QString::number(s.inputValue(n));
        return t;
    }
    static QString outputs(VirtualIoState &s)
    {
        QString t;
        for (int n = 0; n < 8; ++n)
            t += s.virtualOutput(n) ? QLatin1Char('1') : QLatin1Char('0');
        return t;
    }

private slots:
    void inputBlockReadsInputsByTheirExactNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        for (int n = 0; n < 8; ++n)
            QTest::addRow("i%d", n) << QStringLiteral("i%1").arg(n) << "1";
        // Only lowercase i0 to i7 name inputs; the ASSIGN of 7 beforehand shows that INP writes
        // empty text for any other name.
        QTest::newRow("capital I") << "I5" << "";
        QTest::newRow("i8") << "i8" << "";
    }
    void inputBlockReadsInputsByTheirExactNames()
    {
        // Nothing open, nothing run: every input reads 1. The name is never looked up.
        QFETCH(QString, name);
        QFETCH(QString, value);
        VioRig r;
        r.tick.runPass();
        r.runBlocks({"ASSIGN|" + name + "|7", "INP||" + name});
        QCOMPARE(r.var(name), value);
        QVERIFY(!r.tick.scheduled()); // nothing to serve: the tick rests
    }

    void outputBlocksSwitchOnlyExactOutputNames()
    {
        VioRig r;
        // The variable x is resolved to the name O4, so output 4 goes on; lowercase o5 and the
        // out-of-range O8 are ignored, giving 00001001.
        r.runBlocks({"ASSIGN|x|O4", "DIO-ON|x"});
        r.runBlock("DIO-ON|o5");
        r.runBlock("DIO-ON|O8");
        r.runBlock("DIO-ON|O7");
        QCOMPARE(outputs(r.state), QStringLiteral("00001001"));
        r.runBlock("DIO-OFF|O7");
        QCOMPARE(outputs(r.state), QStringLiteral("00001000"));
        QVERIFY(r.sink.lines.isEmpty());
    }

    void pulseSwitchesAnOutputForItsTime()
    {
        VioRig r;
        // Builds a block graph by id with ">" edges; the pulse holds output 3 on for 2 s, then the
        // run goes on to STOP.
        r.build({"id1 START", "id2 vPulseOUT|3|2", "id3 STOP", "id1>id2", "id2>id3"});
        r.in->run();
        // runDue carries the run to the pulse block, which switches output 3 on and then waits on
        // the clock.
        r.clock.runDue();
        QVERIFY(r.state.virtualOutput(3));
        // At 1999 ms the output is still on; the 2000th ms ends the pulse.
        r.clock.advance(1999);
        QVERIFY(r.state.virtualOutput(3));
        r.clock.advance(1);
        QVERIFY(!r.state.virtualOutput(3));
        r.clock.runDue();
        QVERIFY(r.in->isStopped());

        r.runBlock("vPulseOUT|O3|2"); // digits only: nothing happens, nothing waits
        QVERIFY(r.in->isStopped());
        QVERIFY(!r.state.virtualOutput(3));

        r.runBlock("vPulseOUT|5|abc"); // the output is on when the time fails to read
        QVERIFY(r.in->isStopped());
        QVERIFY(r.state.virtualOutput(5));
        // The failure goes to the message sink, not to a prompt.
        QVERIFY(r.sink.lines.last().contains("ERROR CATCHED"));
    }

    void tollPlazaRaisesTheBarrierOnceAndClearsTheOutput()
    {
        VioRig r;
        // The digital I/O window is shown so that its output lamps can be checked along with the
        // barrier.
        r.state.io.open();
        r.state.io.setShown(true);
        r.state.tollPlaza.open();
        r.clock.runDue();
        r.runBlock("DIO-ON|O2");
        QVERIFY(r.state.virtualOutput(2));
        r.clock.advance(1); // a pass: output 2 lit, the barrier starts rising
        QVERIFY(r.state.io.outputLit[2]);
        QVERIFY(r.tick.passInProgress());
        QCOMPARE(r.state.tollPlaza.frame, 0);
        // At the default speed each barrier frame takes 50 ms, so after 300 ms frame 6 is shown.
        r.clock.advance(50 * 6);
        QCOMPARE(r.state.tollPlaza.frame, 6);
        r.clock.advance(50 * 7); // thirteen frames, a pause after each
        QVERIFY(!r.tick.passInProgress());
        QCOMPARE(r.state.tollPlaza.frame, 12);
        // The pass clears output 2 once the barrier is up, so later passes do not raise it again.
        QVERIFY(!r.state.virtualOutput(2));
        QVERIFY(r.state.io.outputLit[2]); // still lit from this pass
        r.clock.advance(1);
        QVERIFY(!r.state.io.outputLit[2]); // for one pass only
        // Extra passes with output 2 off must not restart the animation.
        for (int k = 0; k < 100; ++k)
            r.tick.runPass();
        r.clock.advance(1000);
        QCOMPARE(r.state.tollPlaza.frame, 12); // no second animation
    }

    void tollPlazaRepeatsWhileTheBoardFlagIsOn()
    {
        VioRig r;
        r.state.tollPlaza.open();
        // At speed 10 a frame takes 10 ms, so the barrier reaches frame 12 after 1 + 129 ms.
        r.state.tollPlaza.setBarSpeed(10);
        // Board output 3 keeps the animation repeating; the restart from frame 0 shows that the
        // pass does not clear it.
        r.state.setBoardOutput(3, true);
        r.clock.advance(1);
        r.clock.advance(129);
        QCOMPARE(r.state.tollPlaza.frame, 12);
        r.clock.advance(1);
        QCOMPARE(r.state.tollPlaza.frame, 0); // again, from the bottom
        r.state.setBoardOutput(3, false);
        // With the flag off, the running cycle finishes at frame 12 and no new one starts.
        r.clock.advance(200);
        QCOMPARE(r.state.tollPlaza.frame, 12);
        r.clock.advance(200);
        QCOMPARE(r.state.tollPlaza.frame, 12);
        QVERIFY(!r.tick.passInProgress());
    }

    void tollLampsFollowTheirOutputs()
    {
        VioRig r;
        r.state.tollPlaza.open();
        // Output 1 lights the green lamp, darkens the red one and is cleared by the pass; output 0
        // does the reverse.
        r.state.setVirtualOutput(1, true);
        r.tick.runPass();
        QCOMPARE(r.state.tollPlaza.greenLamp, TollPlazaPanel::kGreen);
        QCOMPARE(r.state.tollPlaza.redLamp, TollPlazaPanel::kDarkRed);
        QVERIFY(!r.state.virtualOutput(1));
        r.state.setVirtualOutput(0, true);
        r.clock.advance(1);
        QCOMPARE(r.state.tollPlaza.redLamp, TollPlazaPanel::kRed);
        QCOMPARE(r.state.tollPlaza.greenLamp, TollPlazaPanel::kDarkGreen);
    }

    void ledBoardSwitchesFeedTheInputs()
    {
        VioRig r;
        r.state.ledBoard.open();
        // With the LED board open and all its switches on, every input reads 1.
        r.clock.advance(1);
        QCOMPARE(inputs(r.state), QStringLiteral("11111111"));
        r.state.ledBoard.clickSwitch(7);
        r.clock.advance(1);
        r.clock.advance(1); // read in the last step, the value follows a pass later
        QCOMPARE(inputs(r.state), QStringLiteral("11111110"));
        r.state.ledBoard.clickSwitch(7);
        r.state.ledBoard.clickSwitch(0);
        r.clock.advance(2);
        QCOMPARE(inputs(r.state), QStringLiteral("01111111"));

        // The toll plaza's switch (read earlier in the pass) decides input 0.
        r.state.tollPlaza.open();
        r.clock.advance(2);
        QCOMPARE(r.state.inputValue(0), 0);
        r.state.tollPlaza.clickSwitch(); // the first click leaves it off
        r.state.tollPlaza.clickSwitch();
        r.clock.advance(2);
        QCOMPARE(r.state.inputValue(0), 1);
        r.state.ledBoard.clickSwitch(0);
        r.clock.advance(2);
        QCOMPARE(r.state.inputValue(0), 1);

        // LEDs show the outputs in the chosen colour; lit ones change colour at the next pass.
        r.state.setVirtualOutput(5, true);
        r.clock.advance(1);
        // Lit LEDs take colour 1 until another is chosen; unlit ones read -1.
        QCOMPARE(r.state.ledBoard.ledColour[5], 1);
        QCOMPARE(r.state.ledBoard.ledColour[3], -1);
        r.state.ledBoard.chooseColour(3);
        r.clock.advance(1);
        QCOMPARE(r.state.ledBoard.ledColour[5], 3);

        // Closed: no longer fed. The inputs keep what they last read.
        r.state.ledBoard.windowClosed();
        r.state.tollPlaza.windowClosed();
        r.clock.advance(2);
        // With both panels closed there is nothing to serve, and the tick is no longer scheduled.
        QVERIFY(!r.tick.scheduled());
        r.state.ledBoard.clickSwitch(5);
        r.clock.advance(5);
        // A click on a closed board changes nothing; every input keeps its last value.
        QCOMPARE(inputs(r.state), QStringLiteral("11111111"));
    }

    void digitalIoWindowDrivesTheInputsWhenOffline()
    {
        VioRig r;
        DigitalIoPanel &io = r.state.io;
        io.open();
        io.setShown(true);
        r.clock.advance(1);
        QVERIFY(io.inputOn[7]); // every input active: every picture on
        io.clickInput(7);       // unticked: the pass repaints it from the input
        QVERIFY(io.inputOn[7]);
        io.clickInput(7);
        QVERIFY(!io.inputOn[7]);
        r.clock.advance(1);
        QVERIFY(io.inputOn[7]);
        QCOMPARE(r.state.inputValue(7), 1);

        // Offline, the window's input boxes feed the inputs instead of being repainted from them.
        io.setOffline(true);
        io.clickInput(7); // toggle 0: on, and stays on
        r.clock.advance(1);
        QVERIFY(io.inputOn[7]);
        QCOMPARE(r.state.inputValue(7), 1);
        // The second click turns input 7 off, and it stays 0 across later passes.
        io.clickInput(7);
        r.clock.advance(1);
        QVERIFY(!io.inputOn[7]);
        QCOMPARE(r.state.inputValue(7), 0);
        r.clock.advance(5);
        QVERIFY(!io.inputOn[7]);
        QCOMPARE(r.state.inputValue(7), 0);

        // Output clicks last until the next pass.
        io.clickOutput(3);
        QVERIFY(io.outputLit[3]);
        r.clock.advance(1);
        QVERIFY(!io.outputLit[3]);

        // Closing reloads it hidden: unticked, never feeding the inputs, the flag kept.
        io.windowClosed();
        QVERIFY(io.isOpen());
        QVERIFY(!io.offline);
        r.clock.advance(3);
        QVERIFY(!r.tick.scheduled());
        // Input 7 keeps the 0 that the offline window fed it last.
        QCOMPARE(r.state.inputValue(7), 0);
        r.state.setVirtualOutput(5, true);
        io.setShown(true); // shown again: painted at once from the state
        r.clock.runDue();
        QVERIFY(io.outputLit[5]);
        // Input 7 is still 0, so its picture stays off.
        QVERIFY(!io.inputOn[7]);
    }

    void waterFlowFillsOnceForAHeldOutput()
    {
        VioRig r;
        WaterFlowPanel &w = r.state.waterFlow;
        w.open();
        // At speed 10 a fill lasts 1000 ms, and the tank reads 50 halfway through.
        w.setSpeed(10);
        r.clock.advance(1);
        QCOMPARE(inputs(r.state), QStringLiteral("00110011")); // no level, no START, no STOP
        w.clickStart();
        r.clock.advance(1);
        QCOMPARE(r.state.inputValue(5), 1);

        // Output 3 opens the valve and starts the fill animation inside one pass.
        r.state.setVirtualOutput(3, true);
        r.clock.advance(1);
        QVERIFY(w.valvePicOpen);
        QVERIFY(r.tick.passInProgress());
        r.clock.advance(500);
        QCOMPARE(w.tank, 50);
        r.clock.advance(500);
        QVERIFY(!r.tick.passInProgress());
        // The tank count falls as the tank fills and ends at 1; the heater later drains it back to
        // 100.
        QCOMPARE(w.tank, 1);
        QVERIFY(w.valveOpen);
        QVERIFY(!w.waterStart);
        QCOMPARE(w.highSwitch, WaterFlowPanel::Level::On);
        QCOMPARE(w.lowSwitch, WaterFlowPanel::Level::Off);
        QCOMPARE(r.state.inputValue(0), 0); // no DEMO: the level inputs stay as they were
        r.clock.advance(2000);
        QVERIFY(!r.tick.passInProgress()); // held: no second fill

        r.state.setVirtualOutput(3, false);
        r.clock.advance(1);
        QVERIFY(!w.valvePicOpen);
        QVERIFY(!w.valveOpen);
        // With DEMO on, the level switches are written to inputs 0 (high) and 1 (low).
        w.setDemo(true);
        r.state.setVirtualOutput(3, true);
        r.clock.advance(1);
        QVERIFY(r.tick.passInProgress()); // on again: fills again
        r.clock.advance(1000);
        r.clock.advance(1);
        QCOMPARE(r.state.inputValue(0), 1); // DEMO: high level on
        QCOMPARE(r.state.inputValue(1), 0);

        r.state.setVirtualOutput(1, true); // the heater empties it
        r.clock.advance(1);
        QVERIFY(w.heaterPicOn);
        // After the drain, input 0 falls to 0 and input 1 rises to 1.
        r.clock.advance(1001);
        QCOMPARE(w.tank, 100);
        QCOMPARE(r.state.inputValue(0), 0);
        QCOMPARE(r.state.inputValue(1), 1);
    }

    void waterFlowClosedClearsItsFlags()
    {
        VioRig r;
        WaterFlowPanel &w = r.state.waterFlow;
        w.open();
        w.clickStop();
        w.clickHigh();
        r.clock.advance(1);
        QCOMPARE(r.state.inputValue(4), 1);
        // Closing clears the STOP and high-level flags by the next pass.
        w.windowClosed();
        r.clock.advance(1);
        QVERIFY(!w.waterStop && !w.levelHigh);
        w.open(); // reopened: all four water inputs 0
        r.clock.advance(1);
        for (int n : {0, 1, 4, 5})
            QCOMPARE(r.state.inputValue(n), 0);
    }

    // With nothing changing the tick comes to rest; what the user does in a window brings it back,
    // and a pass or two later the input reads it.
    void userActionsWakeTheRestingTick_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("value");
        QTest::newRow("toll plaza switch") << "toll" << 0 << 1;
        QTest::newRow("LED board switch") << "led" << 7 << 0;
        QTest::newRow("Digital IO input, offline") << "io" << 7 << 1;
        QTest::newRow("7-Segment button, offline") << "seven" << 3 << 1;
        QTest::newRow("water START") << "start" << 5 << 1;
        QTest::newRow("water STOP") << "stop" << 4 << 1;
        QTest::newRow("water high level") << "high" << 0 << 1;
        QTest::newRow("water low level") << "low" << 1 << 1;
        QTest::newRow("rocket launch") << "launch" << 0 << 1;
        QTest::newRow("home motion detector") << "home" << 0 << 1;
    }
    void userActionsWakeTheRestingTick()
    {
        QFETCH(QString, action);
        QFETCH(int, input);
        QFETCH(int, value);
        VioRig r;
        VirtualIoState &s = r.state;
        // Maps each action name to the panel it needs open and the user action; the toll switch
        // and the 7-segment button take two clicks because the first leaves them off.
        const QHash<QString, std::pair<VioPanel *, std::function<void()>>> actions{
            {"toll", {&s.tollPlaza, [&] { s.tollPlaza.clickSwitch(), s.tollPlaza.clickSwitch(); }}},
            {"led", {&s.ledBoard, [&] { s.ledBoard.clickSwitch(7); }}},
            {"io", {&s.io, [&] { s.io.clickInput(7); }}},
            {"seven", {&s.sevenSegment, [&] { s.sevenSegment.clickButton(3), s.sevenSegment.clickButton(3); }}},
            {"start", {&s.waterFlow, [&] { s.waterFlow.clickStart(); }}},
            {"stop", {&s.waterFlow, [&] { s.waterFlow.clickStop(); }}},
            {"high", {&s.waterFlow, [&] { s.waterFlow.clickHigh(); }}},
            {"low", {&s.waterFlow, [&] { s.waterFlow.clickLow(); }}},
            {"launch", {&s.rocket, [&] { s.rocket.clickLaunch(); }}},
            {"home", {&s.home, [&] { s.home.clickDetector(); }}},
        };
        const auto &[panel, act] = actions.value(action);
        panel->open();
        // The digital I/O window is shown offline in every case, so for the io row a window feeds
        // input 7.
        s.io.setShown(true);
        s.io.setOffline(true);
        // Five idle passes let the tick come to rest before the action.
        r.clock.advance(5);
        QVERIFY(!r.tick.scheduled());
        QCOMPARE(s.inputValue(input), 1 - value);
        act();
        QVERIFY(r.tick.scheduled());
        r.clock.advance(2);
        QCOMPARE(s.inputValue(input), value);
    }

    void closingAWindowMidAnimationEndsIt()
    {
        VioRig r;
        r.state.tollPlaza.open();
        // Output 2 starts the barrier, which is mid-animation 120 ms later.
        r.state.setVirtualOutput(2, true);
        r.clock.advance(1);
        r.clock.advance(120);
        QVERIFY(r.tick.passInProgress());
        // Closing mid-animation ends the pass at its next 50 ms step and freezes the frame.
        r.state.tollPlaza.windowClosed();
        r.clock.advance(50);
        QVERIFY(!r.tick.passInProgress()); // the animation ended at its next step
        const int frame = r.state.tollPlaza.frame;
        r.clock.advance(1000);
        QCOMPARE(r.state.tollPlaza.frame, frame);
        QVERIFY(!r.tick.scheduled());
        QCOMPARE(r.state.inputValue(0), 0); // its switch was off
        // Switch clicks on a closed plaza never reach input 0.
        r.state.tollPlaza.clickSwitch();
        r.state.tollPlaza.clickSwitch();
        r.clock.advance(5);
        QCOMPARE(r.state.inputValue(0), 0);

        // The water tank and the rocket likewise.
        r.state.waterFlow.open();
        r.state.setVirtualOutput(3, true);
        r.clock.advance(100);
        QVERIFY(r.tick.passInProgress());
        r.state.waterFlow.windowClosed();
        r.clock.advance(100);
        QVERIFY(!r.tick.passInProgress());

        r.state.rocket.open();
        r.state.setVirtualOutput(1, true);
        r.clock.advance(100);
        QVERIFY(r.tick.passInProgress());
        r.state.rocket.windowClosed();
        // The rocket steps every 10 ms, so 20 ms are enough for it to see the close.
        r.clock.advance(20);
        QVERIFY(!r.tick.passInProgress());
        QVERIFY(!r.tick.scheduled());
    }

    void rocketLaunchesWhileTheOutputIsOn()
    {
        VioRig r;
        RocketPanel &rk = r.state.rocket;
        rk.open();
        // LAUNCH feeds input 0 at the next pass.
        rk.clickLaunch();
        r.clock.advance(1);
        QCOMPARE(r.state.inputValue(0), 1);
        // Output 0 hides the launch pad; output 1 then starts the flight.
        r.state.setVirtualOutput(0, true);
        r.clock.advance(1);
        QVERIFY(!rk.padVisible);
        r.state.setVirtualOutput(1, true);
        r.clock.advance(1);
        // The flight runs 683 steps of 10 ms without the label, which shows one step later.
        r.clock.advance(683 * 10);
        QVERIFY(r.tick.passInProgress());
        QVERIFY(!rk.labelVisible);
        r.clock.advance(10);
        QVERIFY(rk.labelVisible);
        QVERIFY(rk.rocketTop <= RocketPanel::kGoneTop);
        r.clock.advance(10);
        QVERIFY(!r.tick.passInProgress()); // later passes only show the text again
        rk.windowClosed();
        r.clock.advance(2);
        // Closing clears the launch flag.
        QVERIFY(!rk.launchPressed);
    }

    void clearVisualIoBitsUnlightsAtTheNextPassAndKeepsInputs()
    {
        VioRig r;
        r.state.io.open();
        r.state.io.setShown(true);
        r.state.ledBoard.open();
        r.state.lightWheel.open();
        r.state.waterFlow.open();
        r.state.ledBoard.clickSwitch(2);
        // Outputs 0, 2, 4, 6 and 7 end on (10101011); LED switch 2 is off, so input 2 reads 0.
        for (int n = 0; n < 8; ++n)
            r.state.setVirtualOutput(n, n % 2 == 0 || n == 7);
        r.state.setVirtualOutput(3, false);
        r.state.setVirtualOutput(1, false);
        r.state.waterFlow.clickStart();
        r.clock.advance(2);
        QVERIFY(r.state.io.outputLit[0] && r.state.ledBoard.ledColour[4] >= 0 && r.state.lightWheel.lampLit[6]);
        const QString before = inputs(r.state);
        QCOMPARE(before[2], QLatin1Char('0'));
        OnDelayTimers timers(&r.clock);
        // clearVisualIoBits zeroes every output, the water START flag and the light wheel at once
        // and leaves timer 0 reading OFF; the I/O and LED lamps follow at the next pass.
        r.state.clearVisualIoBits(&timers);
        QCOMPARE(outputs(r.state), QStringLiteral("00000000"));
        QVERIFY(!r.state.waterFlow.waterStart);
        QVERIFY(!r.state.lightWheel.lampLit[6]); // at once
        QCOMPARE(timers.stateText(timers.state(0)), QStringLiteral("OFF"));
        r.clock.advance(1);
        for (int n = 0; n < 8; ++n) {
            QVERIFY(!r.state.io.outputLit[size_t(n)]);
            QCOMPARE(r.state.ledBoard.ledColour[size_t(n)], -1);
        }
        // Inputs 0 to 3 keep the values they had before the clear.
        QCOMPARE(inputs(r.state).left(4), before.left(4));
        QCOMPARE(r.state.inputValue(5), 0); // START was cleared with the project flags
    }

    void homeAlarmPlaysOnceAndAFailedLoadClearsTheOutput()
    {
        VioRig r;
        r.state.home.open();
        // Output 0 turns the lights on; output 1 plays the alarm once through the media back end,
        // which logs render, run and seek, and the pass then clears output 1.
        r.state.setVirtualOutput(0, true);
        r.state.setVirtualOutput(1, true);
        r.clock.advance(1);
        QVERIFY(r.state.home.lightsOn);
        QVERIFY(!r.state.virtualOutput(1));
        QCOMPARE(r.backend.log, (QStringList{"render warning1.wav", "run warning1.wav", "seek warning1.wav 0"}));
        r.state.home.clickDetector();
        r.clock.advance(2);
        QCOMPARE(r.state.inputValue(0), 1);

        // A missing alarm file leads to a single prompt and clears output 1, so the 20 passes that
        // follow do not ask again.
        r.tick.setAlarmFile("missing.wav");
        r.state.setVirtualOutput(1, true);
        r.clock.advance(20);
        QCOMPARE(r.prompter.asked.size(), 1); // once, not on every pass
        QCOMPARE(r.prompter.asked[0].text, kRenderError);
        QVERIFY(!r.state.virtualOutput(1));
        QVERIFY(!r.media.loaded());
    }

    void sevenSegmentAndLampsShowTheOutputs()
    {
        VioRig r;
        r.state.sevenSegment.open();
        r.state.trafficLight.open();
        r.state.flashingTree.open();
        // Output 6 with board output 1 lights segments 9 to 13 of the 31, a red-only traffic light
        // and tree group 6.
        r.state.setVirtualOutput(6, true);
        r.state.setBoardOutput(1, true);
        r.clock.advance(1);
        for (int n = 0; n < 31; ++n)
            QCOMPARE(r.state.sevenSegment.segmentLit[size_t(n)], n >= 9 && n <= 13);
        QVERIFY(r.state.trafficLight.red && !r.state.trafficLight.yellow && !r.state.trafficLight.green);
        QVERIFY(r.state.flashingTree.groupLit[6] && !r.state.flashingTree.groupLit[0]);
        // Ticked (at load) the buttons feed i0..i4; the first click leaves a button off.
        r.state.sevenSegment.clickButton(1);
        r.state.sevenSegment.clickButton(1);
        r.clock.advance(1);
        QCOMPARE(inputs(r.state).left(5), QStringLiteral("01000"));
        // Online, a clicked button is repainted from its input at the next pass, here 0.
        r.state.sevenSegment.setOffline(false);
        r.state.sevenSegment.clickButton(3);
        r.state.sevenSegment.clickButton(3);
        QVERIFY(r.state.sevenSegment.buttonOn[3]);
        r.clock.advance(1);
        QVERIFY(!r.state.sevenSegment.buttonOn[3]); // repainted from the inputs
    }

    void robotMovesOneMillimetreAStepWithThePictureOneBehind()
    {
        VioRig r;
        r.robot.load();
        // MRG takes only the list's exact direction words; Right gives the heading rRG.
        r.runBlock("MRG|Right");
        QCOMPARE(r.robot.direction(), QStringLiteral("rRG"));
        // Ten 1 mm steps finish within 300 ms; the stored position goes from 12 to 22 while the
        // picture, one step behind, shows 21.
        r.runBlock("MFWD|10");
        QVERIFY(!r.in->isStopped());
        r.clock.advance(300);
        r.clock.runDue();
        QVERIFY(r.in->isStopped());
        QCOMPARE(r.robot.storedPosition(RobotMaze::Axis::Horizontal), 22);
        QCOMPARE(r.robot.picturePosition(RobotMaze::Axis::Horizontal), 21);
        QCOMPARE(r.robot.stepText(), QStringLiteral("10"));
        QCOMPARE(r.robot.positionText(), QStringLiteral("20"));
        // A new move first brings the picture up to the stored 22, then steps on to 32 stored and
        // 31 shown.
        r.runBlock("MFWD|10");
        QCOMPARE(r.robot.picturePosition(RobotMaze::Axis::Horizontal), 22);
        r.clock.advance(300);
        QCOMPARE(r.robot.storedPosition(RobotMaze::Axis::Horizontal), 32);
        QCOMPARE(r.robot.picturePosition(RobotMaze::Axis::Horizontal), 31);

        r.runBlock("MRG|UP"); // only the list's exact words turn it
        QCOMPARE(r.robot.direction(), QStringLiteral("rRG"));
        // The variable holding Left is resolved; five steps left take 32 to 27, and the vertical
        // stays 114.
        r.runBlocks({"ASSIGN|way|Left", "MRG|way"});
        r.runBlock("MFWD|5");
        r.clock.advance(200);
        QCOMPARE(r.robot.storedPosition(RobotMaze::Axis::Horizontal), 27);
        QCOMPARE(r.robot.storedPosition(RobotMaze::Axis::Vertical), 114);

        // A negative count moves nothing and ends at once; a non-number gives Type mismatch and
        // 40000 gives Overflow.
        r.runBlock("MFWD|-5");
        QVERIFY(r.in->isStopped());
        QCOMPARE(r.robot.picturePosition(RobotMaze::Axis::Horizontal), 27);
        r.runBlock("MFWD|far");
        QVERIFY(r.sink.lines.last().contains("Type mismatch"));
        r.runBlock("MFWD|40000");
        QVERIFY(r.sink.lines.last().contains("Overflow"));
    }

    void robotFirstUsedByABlockLoadsTheMazeFirst()
    {
        VioRig r;
        QCOMPARE(r.robot.direction(), QStringLiteral("rRG"));
        QVERIFY(!r.robot.isLoaded());
        // MFWD on an unloaded maze loads it first, with the robot hidden.
        r.runBlock("MFWD|3");
        r.clock.advance(100);
        QVERIFY(r.robot.isLoaded());
        QVERIFY(!r.robot.robotVisible());
        // One move, up (the load's heading), from the start position.
        QCOMPARE(r.robot.storedPosition(RobotMaze::Axis::Horizontal), 12);
        QCOMPARE(r.robot.storedPosition(RobotMaze::Axis::Vertical), 111);
        // reset returns to vertical 114 and heading rUP.
        r.robot.reset();
        QCOMPARE(r.robot.storedPosition(RobotMaze::Axis::Vertical), 114);
        QCOMPARE(r.robot.direction(), QStringLiteral("rUP"));
    }

    void rfidTextIsEmptyUntilReset()
    {
        VioRig r;
        // Before any reset, RFIDINP gives empty text but still creates the variable.
        r.runBlock("RFIDINP||tag");
        QCOMPARE(r.var("tag"), QString());
        QVERIFY(r.in->vars().contains("tag"));
        // RFIDRESET stores a single space in its variable, and later reads return that space.
        r.runBlock("RFIDRESET|other");
        QCOMPARE(r.var("other"), QStringLiteral(" "));
        r.runBlock("RFIDINP||tag");
        QCOMPARE(r.var("tag"), QStringLiteral(" "));
    }

    void mediaBlockWithAMissingFileSaysSoAndGoesOn()
    {
        VioRig r;
        // The MEDIA block fails to render, prompts once with a warning, and the run goes on to
        // OUTPUT.
        r.build({"id1 START", "id2 MEDIA|C:\\missing.mp3", "id3 OUTPUT|after", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"});
        r.runToEnd();
        QCOMPARE(r.prompter.asked.size(), 1);
        QCOMPARE(r.prompter.asked[0].title, QStringLiteral("Error"));
        QCOMPARE(r.prompter.asked[0].text, QStringLiteral("Render error no rendering device found"));
        QCOMPARE(r.prompter.asked[0].icon, PromptIcon::Warning);
        QCOMPARE(r.output(), QStringList{"after"});
        QVERIFY(!r.media.loaded());
        QVERIFY(r.sink.lines.isEmpty());
    }

    void mediaBlockReplacesWhatPlaysAndStopEndsIt()
    {
        VioRig r;
        r.runBlock("MEDIA|a.wav");
        r.runBlock("MEDIA|b.wav");
        // Loading b.wav releases a.wav before rendering, so only one file is loaded at a time.
        QCOMPARE(r.backend.log, (QStringList{"render a.wav", "run a.wav", "seek a.wav 0", "release a.wav", "render b.wav",
                                            "run b.wav", "seek b.wav 0"}));
        QVERIFY(r.media.loaded());
        r.backend.log.clear();
        r.runBlock("AudioPlayer|bell.wav|Play");
        r.runBlock("AudioPlayer|missing.wav|Play"); // quietly left out
        QVERIFY(r.prompter.asked.isEmpty());
        QVERIFY(!r.media.loaded());
        r.runBlock("MEDIA|c.wav");
        // Stop releases the loaded file.
        r.runBlock("AudioPlayer|x|Stop");
        QVERIFY(!r.media.loaded());
        // Without anything loaded the controls do nothing.
        r.media.run();
        r.media.setPosition(30);
        // run and setPosition with nothing loaded log nothing, so the release stays the last
        // entry.
        QVERIFY(r.backend.log.last().startsWith("release c.wav"));
    }

    void formatHms_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // FormatHMS drops the fraction, turns negatives into 0 and caps at 24:59:59; 3725 s is 1 h
        // 2 min 5 s.
        QTest::newRow("0.9") << 0.9 << "00:00:00";
        QTest::newRow("negative") << -5.0 << "00:00:00";
        QTest::newRow("1") << 1.0 << "00:00:01";
        QTest::newRow("3725") << 3725.0 << "01:02:05";
        QTest::newRow("3725.99") << 3725.99 << "01:02:05";
        QTest::newRow("24 h 30 min") << 88200.0 << "24:30:00";
        QTest::newRow("25 h") << 90000.0 << "24:59:59";
        QTest::newRow("a week") << 604800.0 << "24:59:59";
    }
    void formatHms()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(FormatHMS(seconds), text);
    }
};

QTEST_GUILESS_MAIN(TestVirtualIo)
#include "tst_virtualio.moc"
