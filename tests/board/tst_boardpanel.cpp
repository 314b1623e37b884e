/*
 * Exercises BoardPanel through a Rig that wires it to a fake serial port, a manual clock and a
 * scripted prompter. Each test drives the panel by calling its slots, feeding bytes with receive
 * and moving time by hand. Tests then read back what went out through the port's recorded writes
 * and writeTimes, and what the user was told through the prompts the prompter recorded. Timed
 * sequences (HOME, patterns, tone, LCD) move only when clock.advance is called, so durations are
 * checked one millisecond before their end and again at it. Data-driven tests pair a _data method
 * that fills named columns with a body that fetches them by name.
 */
#include "base/clock.h"
#include "base/prompter.h"
#include "board/boardpanel.h"
#include "board/panelinputs.h"
#include "board/panelrules.h"
#include "support/fakeserial.h"

#include <QtTest>
#include <memory>

using namespace qv;
using qvtest::FakeSerial;
using panel::Pattern;

namespace {

// The one port name the rig both lists and marks present, so opening it succeeds; portText and
// messages are compared against it.
const QString kPort = QStringLiteral("ttyACM0");

// Everything one test needs. Members are destroyed in reverse order, so the panel goes first,
// while the port, prompter and clock it was given still exist.
struct Rig
{
    ManualClock clock;
    // The port shares the rig's clock, so writeTimes records the manual time of each write, as
    // patterns checks.
    FakeSerial port{&clock};
    ScriptedPrompter prompter;
    // Returned by the lister installed in the constructor. Tests replace it before detect or
    // rescan to change what the panel finds.
    QList<SerialPortEntry> ports;
    std::unique_ptr<BoardPanel> panel;
    // Queue for the random-bits hook: each call takes the front, and an empty queue yields 7.
    // Random stops after flashing 7 (see patterns_data), so an unscripted random run is a single
    // flash, which PlayAll's write count relies on.
    QList<int> draws;

    Rig()
    {
        ports = {{kPort, QStringLiteral("Uno R3"), QStringLiteral("Arduino"), 0x2341, 0x0043}};
        // Only names in present can be opened. ttyUSB3 in openFailureShowsHint and ttyUSB1 in
        // detectionAndRescan are absent, so they fail.
        port.present << kPort;
        panel = std::make_unique<BoardPanel>(port, prompter, clock);
        // The lambdas capture this, so later edits to ports and draws reach the panel without
        // installing the hooks again.
        panel->setPortLister([this] { return ports; });
        panel->setRandomBits([this] { return draws.isEmpty() ? 7 : draws.takeFirst(); });
        // load runs after the hooks are in place, so its first listing comes from ports;
        // loadAndOpenClose expects kPort in the port box afterwards.
        panel->load();
    }
    // Opens the displayed port, then drops the "*" that opening writes, so comparisons see only
    // what the test itself caused. QVERIFY returns only from this helper, so a failure is recorded
    // but the calling test carries on.
    void open()
    {
        panel->openClose();
        QVERIFY(panel->connected());
        port.clearWrites();
    }
    // One entry per write, decoded as Latin-1, so lists of expected command lines compare
    // directly.
    QStringList texts() const
    {
        QStringList out;
        for (const QByteArray &w : port.writes)
            out << QString::fromLatin1(w);
        return out;
    }
    // Texts of every box the panel raised, in order. Tests use value(0), so an empty list compares
    // equal to an empty string.
    QStringList prompts() const
    {
        QStringList out;
        for (const Prompt &p : prompter.asked)
            out << p.text;
        return out;
    }
};

// Adds the newline each shift-register command ends with, e.g. {"A0,1"} gives {"A0,1\n"}.
QStringList shiftLines(std::initializer_list<const char *> lines)
{
    QStringList out;
    for (const char *l : lines)
        out << QString::fromLatin1(l) + QLatin1Char('\n');
    return out;
}

} // namespace

// Each slot builds a fresh Rig, so no port, clock or prompt state passes between tests or data
// rows.
class TestBoardPanel : public QObject
{
    Q_OBJECT

private slots:
    // ---- the inputs a read shows -------------------------------------------------------------

    void inputsFollowTheBoxes_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<bool>("show0");
        QTest::addColumn<bool>("pin2Enabled");
        QTest::addColumn<QStringList>("analog"); // labels A0, A1
        QTest::addColumn<QList<int>>("bars");    // bars A0, A1
        QTest::addColumn<QString>("pin2");       // "ON"/"OFF"
        QTest::addColumn<QString>("sonar");

        // Both analog labels blank, the state expected when no frame was taken at all.
        const QStringList empty{QString(), QString()};
        // E...@ is channel 0 and F...$ channel 1. Channel 1's box is unticked, so its label shows
        // "0" and its bar 0, while a channel that never got a frame stays blank.
        QTest::newRow("shown and hidden channel") << QList<QByteArray>{"E512@F300$"} << true << true
                                                  << QStringList{"512", "0"} << QList<int>{512, 0} << "OFF" << "";
        QTest::newRow("hidden A0 shows 0") << QList<QByteArray>{"E512@"} << false << true << QStringList{"0", ""}
                                           << QList<int>{0, 0} << "OFF" << "";
        // A read whose first end mark comes before its letter shows nothing, even though a whole
        // frame follows.
        QTest::newRow("end mark before letter") << QList<QByteArray>{"@E512@"} << true << true << empty
                                                << QList<int>{0, 0} << "OFF" << "";
        QTest::newRow("first frame counts") << QList<QByteArray>{"E512@E600@"} << true << true
                                            << QStringList{"512", ""} << QList<int>{512, 0} << "OFF" << "";
        // Each list item is a separate receive. "E51" has no end mark, and the second read starts
        // with "2@" before any letter, so it is dropped as in the row above.
        QTest::newRow("frame cut between reads") << QList<QByteArray>{"E51", "2@E600@"} << true << true << empty
                                                 << QList<int>{0, 0} << "OFF" << "";
        QTest::newRow("bar rounds half to even") << QList<QByteArray>{"E512.5@"} << true << true
                                                 << QStringList{"512.5", ""} << QList<int>{512, 0} << "OFF" << "";
        // 40000 is shown as text, but the bar stops at 32767; -40000 below stops it at -32768.
        QTest::newRow("beyond 16 bits shown, bar at its end")
            << QList<QByteArray>{"E100@", "E40000@F300$A1"} << true << true << QStringList{"40000", "0"}
            << QList<int>{32767, 0} << "ON" << "";
        QTest::newRow("below 16 bits shown, bar at its start")
            << QList<QByteArray>{"E100@", "E-40000@"} << true << true << QStringList{"-40000", ""}
            << QList<int>{-32768, 0} << "OFF" << "";
        // The label keeps "5x", while the bar takes 5 from it; "abc" in the next row gives bar 0.
        QTest::newRow("not a number shown as it came") << QList<QByteArray>{"E5x@A1"} << true << true
                                                       << QStringList{"5x", ""} << QList<int>{5, 0} << "ON" << "";
        QTest::newRow("letters shown, bar 0") << QList<QByteArray>{"E7@", "Eabc@"} << true << true
                                              << QStringList{"abc", ""} << QList<int>{0, 0} << "OFF" << "";
        QTest::newRow("empty value shown") << QList<QByteArray>{"E7@", "E@"} << true << true << empty
                                           << QList<int>{0, 0} << "OFF" << "";
        QTest::newRow("pin 2 on, enabled") << QList<QByteArray>{"A1"} << true << true << empty << QList<int>{0, 0}
                                           << "ON" << "";
        QTest::newRow("pin 2 on, not enabled") << QList<QByteArray>{"A1"} << true << false << empty
                                               << QList<int>{0, 0} << "OFF" << "";
        QTest::newRow("pin 2 off after on") << QList<QByteArray>{"A1", "A0"} << true << true << empty
                                            << QList<int>{0, 0} << "OFF" << "";
        // A trailing "A" with no state leaves pin 2 ON from the read before.
        QTest::newRow("letter last keeps state") << QList<QByteArray>{"A1", "E1@A"} << true << true
                                                 << QStringList{"1", ""} << QList<int>{1, 0} << "ON" << "";
        QTest::newRow("sonar reading") << QList<QByteArray>{"P42&"} << true << true << empty << QList<int>{0, 0}
                                       << "OFF" << "42";
        // Sonar values of 0 or below are ignored, so 42 stays.
        QTest::newRow("sonar 0 and below keep") << QList<QByteArray>{"P42&", "P0&", "P-5&"} << true << true << empty
                                                << QList<int>{0, 0} << "OFF" << "42";
        // A sonar value that is not a number drops the rest of its read, so the A1 after it never
        // turns pin 2 on.
        QTest::newRow("sonar not a number ends the read")
            << QList<QByteArray>{"P42&", "Pxy&A1", "P&A1"} << true << true << empty << QList<int>{0, 0} << "OFF" << "42";
        // Fields before the bad sonar still count: 700 reaches both label and bar.
        QTest::newRow("sonar not a number, bar follows its label")
            << QList<QByteArray>{"E9@", "E700@P&A1"} << true << true << QStringList{"700", ""} << QList<int>{700, 0}
            << "OFF" << "";
        QTest::newRow("next read shows again") << QList<QByteArray>{"P&A1", "A1"} << true << true << empty
                                               << QList<int>{0, 0} << "ON" << "";
    }

    // The boxes are set after opening and before any read, since a read's effect depends on them.
    void inputsFollowTheBoxes()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(bool, show0);
        QFETCH(bool, pin2Enabled);
        Rig rig;
        rig.open();
        rig.panel->setAnalogShown(0, show0);
        rig.panel->setDigitalEnabled(0, pin2Enabled);
        for (const QByteArray &r : reads)
            rig.port.receive(r);
        const PanelInputs &in = rig.panel->inputs();
        QFETCH(QStringList, analog);
        QFETCH(QList<int>, bars);
        QCOMPARE(in.analogLabel(0), analog.at(0));
        QCOMPARE(in.analogLabel(1), analog.at(1));
        QCOMPARE(in.analogBar(0), bars.at(0));
        QCOMPARE(in.analogBar(1), bars.at(1));
        QTEST(in.stateLabel(0), "pin2");
        QTEST(in.sonar(), "sonar");
    }

    void showBoxDropsTheBarAndCloseResets()
    {
        Rig rig;
        rig.open();
        rig.panel->setAnalogShown(2, true);
        // The test expects this one read to show 1500 on channel 2, humidity 55 and temperature
        // 21, and no load cell value.
        rig.port.receive("G1500%Q55*R21!T-3^");
        const PanelInputs &in = rig.panel->inputs();
        QCOMPARE(in.analogLabel(2), QStringLiteral("1500"));
        QCOMPARE(in.analogBar(2), 1500); // the bar shows it full
        QCOMPARE(in.humidity(), QStringLiteral("55"));
        QCOMPARE(in.temperature(), QStringLiteral("21"));
        QCOMPARE(in.loadCell(), QString());
        // Unticking the box zeroes the bar at once, with no new read.
        rig.panel->setAnalogShown(2, false);
        QCOMPARE(in.analogBar(2), 0);
        rig.panel->setAnalogShown(2, true);
        // Closing sets every analog label to "0" and every bar to 0, even for channels never read,
        // while the sensor fields keep their values.
        rig.panel->openClose(); // CLOSE
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(in.analogLabel(i), QStringLiteral("0"));
            QCOMPARE(in.analogBar(i), 0);
        }
        QCOMPARE(in.humidity(), QStringLiteral("55")); // sensors keep their last reading
        // Nothing is read while the port is closed.
        rig.port.receive("G7%");
        QCOMPARE(in.analogLabel(2), QStringLiteral("0"));
    }

    // ---- the port bar ------------------------------------------------------------------------

    void loadAndOpenClose()
    {
        // Covers the panel straight after load and across one open/close cycle: captions, colours,
        // messages, which controls are enabled, and the single "*" written on open.
        Rig rig;
        BoardPanel &p = *rig.panel;
        QCOMPARE(p.portText(), kPort);
        QCOMPARE(p.messageText(), QStringLiteral("Click on the OPEN button to connect to Arduino board..."));
        QCOMPARE(p.messageColour(), BoardPanel::kRed);
        QVERIFY(p.openEnabled());
        QVERIFY(!p.outputsEnabled());
        // Before any open the analog labels are empty, not "0"; only closing sets them to "0".
        QCOMPARE(p.inputs().analogLabel(0), QString());

        p.openClose();
        QVERIFY(p.connected());
        QCOMPARE(rig.port.written(), QByteArray("*"));
        QCOMPARE(p.openCaption(), QStringLiteral("CLOSE"));
        QCOMPARE(p.openColour(), BoardPanel::kGreen);
        QCOMPARE(p.messageText(), QStringLiteral("Connected to arduino board via ttyACM0"));
        QCOMPARE(p.statusText(), QStringLiteral("Click CLOSE to disconnect from board..."));
        QVERIFY(p.outputsEnabled() && p.homeEnabled() && p.patternsEnabled() && p.emailEnabled());
        // RESCAN and detection are disabled while a port is open and come back after close.
        QVERIFY(!p.rescanEnabled() && !p.detectEnabled());

        p.openClose();
        QVERIFY(!p.connected());
        QVERIFY(!rig.port.isOpen());
        QCOMPARE(p.openCaption(), QStringLiteral("OPEN"));
        QCOMPARE(p.statusText(), QStringLiteral("Click OPEN to open displayed port..."));
        QVERIFY(!p.outputsEnabled() && !p.homeEnabled());
        QVERIFY(p.rescanEnabled() && p.detectEnabled() && p.openEnabled());
        // A normal cycle raises no box.
        QVERIFY(rig.prompter.asked.isEmpty());
    }

    // Texts refused before any port is tried. The last row names a device the fake port lacks, so
    // the open itself fails and the box starts with the port's error text.
    void openRefusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prompt"); // the start of the box
        QTest::newRow("no board") << "No Board" << BoardPanel::notDetectedText();
        QTest::newRow("design text") << "Select Com port" << BoardPanel::notDetectedText();
        QTest::newRow("blank") << "  " << BoardPanel::notDetectedText();
        QTest::newRow("missing device") << "/dev/ttyACM9" << "No such file or directory\r\nClick ? to check the port";
    }

    // Each refusal raises exactly one warning box, writes nothing and leaves the button at OPEN.
    void openRefusals()
    {
        QFETCH(QString, text);
        QFETCH(QString, prompt);
        Rig rig;
        rig.panel->setPortText(text);
        rig.panel->openClose();
        QCOMPARE(rig.prompter.asked.size(), 1);
        QVERIFY2(rig.prompter.asked[0].text.startsWith(prompt), qPrintable(rig.prompter.asked[0].text));
        QCOMPARE(rig.prompter.asked[0].icon, PromptIcon::Warning);
        QVERIFY(!rig.panel->connected());
        QVERIFY(rig.port.writes.isEmpty());
        QCOMPARE(rig.panel->openCaption(), QStringLiteral("OPEN"));
        // A PWM slider then has nothing to send to.
        rig.panel->setPwmValue(0, 7);
        QCOMPARE(rig.prompter.asked.last().text, QStringLiteral("Device not Ready"));
        // The slider value still reaches the text box even though nothing is sent.
        QCOMPARE(rig.panel->pwmText(0), QStringLiteral("7"));
        QVERIFY(rig.port.writes.isEmpty());
    }

    // A name not present fails to open. The box holds the port's error text followed by
    // openHintText, the status turns red, and the panel is not left busy.
    void openFailureShowsHint()
    {
        Rig rig;
        rig.panel->setPortText(QStringLiteral("ttyUSB3"));
        rig.panel->openClose();
        QCOMPARE(rig.prompter.asked.size(), 1);
        QCOMPARE(rig.prompter.asked[0].text, QStringLiteral("No such file or directory\r\n") + BoardPanel::openHintText());
        QCOMPARE(rig.panel->statusText(), QStringLiteral("Click ? or RESCAN to check for ports"));
        QCOMPARE(rig.panel->statusColour(), BoardPanel::kRed);
        QVERIFY(!rig.panel->busy());
    }

    // A listed port with empty descriptions and zero ids gives "No Board" without a box; an empty
    // list raises a box, disables OPEN and changes the status hint.
    void detectionAndRescan()
    {
        Rig rig;
        rig.ports = {{QStringLiteral("ttyS4"), QString(), QString(), 0, 0}};
        rig.panel->detect();
        QCOMPARE(rig.panel->portText(), QStringLiteral("No Board"));
        QVERIFY(rig.prompter.asked.isEmpty()); // ports present, no board: no box
        rig.ports.clear();
        rig.panel->detect();
        QCOMPARE(rig.prompter.asked.size(), 1);
        QVERIFY(rig.prompter.asked[0].text.startsWith(QStringLiteral("Could not detect connected Board")));
        QVERIFY(!rig.panel->openEnabled());
        QCOMPARE(rig.panel->statusText(), QStringLiteral("Click ? to check for board..."));

        // RESCAN lists the ports that open, again on each scan, after a short pause.
        rig.ports = {{kPort, QString(), QString(), 0, 0}, {QStringLiteral("ttyUSB1"), QString(), QString(), 0, 0}};
        // rescan returns true when a scan starts; while it runs, OPEN stays disabled.
        QVERIFY(rig.panel->rescan());
        QVERIFY(rig.panel->scanning());
        QVERIFY(!rig.panel->openEnabled());
        // After 100 ms the scan has finished. Only ports that open are kept, so ttyUSB1, which is
        // not present, drops out.
        rig.clock.advance(100);
        QVERIFY(!rig.panel->scanning());
        QCOMPARE(rig.panel->portItems(), QStringList{kPort});
        QCOMPARE(rig.panel->portText(), kPort);
        QCOMPARE(rig.panel->statusText(), QStringLiteral("Click OPEN to open displayed port..."));
        QVERIFY(rig.panel->openEnabled());
        // The scan closes each port it probed.
        QVERIFY(!rig.port.isOpen());
        rig.panel->rescan();
        rig.clock.advance(100);
        // After two scans the item list holds kPort twice.
        QCOMPARE(rig.panel->portItems(), (QStringList{kPort, kPort}));
    }

    void unplugWhileOpen()
    {
        Rig rig;
        rig.open();
        rig.panel->playPattern(Pattern::OneAtATime);
        // Unplugging mid-pattern disconnects, reports the port as gone and stops the pattern.
        rig.port.unplug();
        QVERIFY(!rig.panel->connected());
        QCOMPARE(rig.panel->openCaption(), QStringLiteral("OPEN"));
        QVERIFY(rig.panel->messageText().contains(QStringLiteral("has gone")));
        QVERIFY(!rig.panel->sequenceRunning());
        rig.clock.advance(2000);
        // Only the pattern's first step, written at time 0, ever reaches the port, even 2000 ms
        // later.
        QCOMPARE(rig.port.written(), QByteArray("A0,1\n"));
        rig.panel->openClose();
        QVERIFY(rig.panel->connected());
    }

    // ---- what the controls send --------------------------------------------------------------

    void pwmSendButton_data()
    {
        // Channel 0 with value 42 is sent as "6042\n". When the typed value differs from the
        // slider, sendPwm sends it twice; when they match, once.
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("new value: slider and button") << 100 << "42" << QStringList{"6042\n", "6042\n"} << "42" << "";
        QTest::newRow("same value: once") << 42 << "42" << QStringList{"6042\n"} << "42" << "";
        // 300 is clamped to 255 in both the sent line and the shown text.
        QTest::newRow("above range: clamped") << 100 << "300" << QStringList{"6255\n", "6255\n"} << "255" << "";
        QTest::newRow("above range at the end: clamped once") << 255 << "300" << QStringList{"6255\n"} << "255" << "";
        // 42.5 rounds to 42, with half going to the even neighbour.
        QTest::newRow("fraction rounds half to even") << 100 << "42.5" << QStringList{"6042\n", "6042\n"} << "42" << "";
        // Text that is not a number, and empty text, both raise "Value cannot be 0.", send nothing
        // and leave the text as typed.
        QTest::newRow("not a number") << 100 << "abc" << QStringList{} << "abc" << "Value cannot be 0.";
        QTest::newRow("empty") << 100 << "" << QStringList{} << "" << "Value cannot be 0.";
    }

    // The slider is set first and its writes cleared, so sent holds only what setPwmText and
    // sendPwm cause.
    void pwmSendButton()
    {
        QFETCH(int, slider);
        QFETCH(QString, typed);
        Rig rig;
        rig.open();
        rig.panel->setPwmValue(0, slider);
        rig.port.clearWrites();
        rig.panel->setPwmText(0, typed);
        rig.panel->sendPwm(0);
        QTEST(rig.texts(), "sent");
        QTEST(rig.panel->pwmText(0), "shown");
        QTEST(rig.prompts().value(0), "prompt");
    }

    // With no servo chosen, moving the angle only updates the text. Choosing a servo or a speed
    // sends nothing by itself.
    void servoControls()
    {
        Rig rig;
        rig.open();
        BoardPanel &p = *rig.panel;
        p.setServoAngle(90); // no servo chosen
        QCOMPARE(p.servoAngleText(), QStringLiteral("90"));
        QVERIFY(rig.port.writes.isEmpty());
        p.chooseServo(panel::Servo::V);
        p.setServoAngle(91);
        p.chooseServo(panel::Servo::U);
        p.setServoSpeed(50);
        p.setServoAngleText(QStringLiteral("128"));
        p.sendServo();
        p.setServoAngleText(QStringLiteral("200"));
        p.sendServo();
        // V91 goes out at a speed of 10 before any speed is set. Each sendServo writes its line
        // twice, and 200 is clamped to 180.
        QCOMPARE(rig.texts(), (QStringList{"V91,10\n", "U128,50\n", "U128,50\n", "U180,50\n", "U180,50\n"}));
        QCOMPARE(p.servoAngleText(), QStringLiteral("180"));
        p.setServoAngleText(QStringLiteral("x"));
        p.sendServo();
        // A bad angle raises a box quoting the text and sends nothing.
        QCOMPARE(rig.prompts(), QStringList{QStringLiteral("\"x\" is not a number")});
        // With the port closed the servo slider still works, and says why nothing went out.
        p.openClose();
        p.setServoAngle(10);
        QCOMPARE(rig.prompts().last(), SerialControl::notOpenText());
        QCOMPARE(p.servoAngleText(), QStringLiteral("10"));
    }

    // HOME waits 500 ms, then sends the six axis lines at speed 0 and an L line ending in arm
    // speed 20. A second HOME during the wait is ignored.
    void homeAndArm()
    {
        Rig rig;
        rig.open();
        BoardPanel &p = *rig.panel;
        QVERIFY(!p.armSlidersEnabled());
        p.home();
        QVERIFY(!p.homeEnabled()); // until its sequence ends
        p.home();                  // a second click does nothing meanwhile
        rig.clock.advance(499);
        QVERIFY(rig.port.writes.isEmpty());
        rig.clock.advance(1);
        QCOMPARE(rig.texts(), (QStringList{"P96,0\n", "Q56,0\n", "R16,0\n", "S33,0\n", "W96,0\n", "X50,0\n",
                                           "L96,56,16,33,96,50,20\n"}));
        QCOMPARE(rig.port.writeTimes.first(), 500);
        QVERIFY(p.homeEnabled());
        QVERIFY(p.armSlidersEnabled());
        QCOMPARE(p.serialCommand(), QStringLiteral("L96,56,16,33,96,50,20\n"));
        // Box texts carry a leading space: " 20" here, " 7" for axis 0 below.
        QCOMPARE(p.armSpeedBox(), QStringLiteral(" 20"));

        rig.port.clearWrites();
        p.home();
        rig.clock.advance(500);
        // With the axes already at their home angles, the test expects a second HOME to send only
        // the L line.
        QCOMPARE(rig.texts(), QStringList{"L96,56,16,33,96,50,20\n"});

        rig.port.clearWrites();
        // A slider sends one axis line at the current arm speed and rewrites serialCommand, now
        // without the trailing newline it had after HOME.
        p.setAxis(4, 120);
        QCOMPARE(rig.texts(), QStringList{"W120,20\n"});
        QCOMPARE(p.serialCommand(), QStringLiteral("L96,56,16,33,120,50,20"));
        // Changing the speed sends nothing; only the last field of serialCommand changes.
        p.setArmSpeed(25);
        QCOMPARE(rig.port.writes.size(), 1);
        QCOMPARE(p.serialCommand(), QStringLiteral("L96,56,16,33,120,50,25"));
        p.setAxis(0, 7);
        QCOMPARE(p.axisBox(0), QStringLiteral(" 7"));
        QCOMPARE(rig.texts().last(), QStringLiteral("P7,25\n"));

        // Closing the port stops HOME in its pause: nothing goes out after.
        rig.port.clearWrites();
        // HOME is pressed and the port closed during its 500 ms wait.
        p.home();
        p.openClose();
        rig.clock.advance(1000);
        QVERIFY(rig.port.writes.isEmpty());
        QVERIFY(p.armSlidersEnabled()); // the sliders keep their state
    }

    // An L line is sent as typed, then each axis at speed 0, and the axis boxes follow. Any other
    // line is still sent, but it raises the six-commas box and leaves axis 1 at box "0", value 1.
    void goWithATypedLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("axis1Box");
        QTest::addColumn<int>("axis1");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("arm line") << "L90,90,90,90,90,90,30"
                                  << QStringList{"L90,90,90,90,90,90,30\n", "P90,0\n", "Q90,0\n", "R90,0\n", "S90,0\n",
                                                 "W90,0\n", "X90,0\n"}
                                  << " 90" << 90 << "";
        QTest::newRow("another command") << "T90,10" << QStringList{"T90,10\n"} << "0" << 1
                                         << "The arm line needs six commas: L a1,a2,a3,a4,a5,a6,speed";
        // An out-of-range angle is sent and shown in the box, but the axis value stays 1 and a
        // range box is raised.
        QTest::newRow("out of range") << "L200,90,90,90,90,90,30" << QStringList{"L200,90,90,90,90,90,30\n"} << "200"
                                      << 1 << "200 is outside 1 to 180";
        // An empty line sends nothing and raises no box.
        QTest::newRow("empty line") << "" << QStringList{} << "0" << 1 << "";
    }

    void goWithATypedLine()
    {
        QFETCH(QString, line);
        Rig rig;
        rig.open();
        rig.panel->setCommandLine(line);
        rig.panel->go();
        QTEST(rig.texts(), "sent");
        QTEST(rig.panel->axisBox(0), "axis1Box");
        QTEST(rig.panel->axisValue(0), "axis1");
        QTEST(rig.prompts().value(0), "prompt");
        // Only the arm line sets arm speed and serialCommand, so those checks are limited to it.
        if (line.startsWith(QLatin1String("L90"))) {
            QCOMPARE(rig.panel->armSpeed(), 30);
            QCOMPARE(rig.panel->serialCommand(), QStringLiteral("L90,90,90,90,90,90,30"));
        }
    }

    // Setting a bit to the state it already has sends nothing.
    void shiftRegisterAndOffAll()
    {
        Rig rig;
        rig.open();
        BoardPanel &p = *rig.panel;
        p.setShiftBit(0, true);
        p.setShiftBit(0, true); // the same state sends nothing
        p.setShiftBit(0, false);
        QCOMPARE(rig.texts(), shiftLines({"A0,1", "A0,0"}));
        rig.port.clearWrites();
        p.setShiftBit(2, true);
        p.setShiftBit(5, true);
        rig.port.clearWrites();
        p.shiftAllOff();
        // Off-all writes "A<n>,0" for all 8 bits, and twice for each bit that was on (2 and 5),
        // giving 10 lines.
        QCOMPARE(rig.texts(), shiftLines({"A0,0", "A1,0", "A2,0", "A2,0", "A3,0", "A4,0", "A5,0", "A5,0", "A6,0", "A7,0"}));
        for (int i = 0; i < 8; ++i)
            QVERIFY(!p.shiftBit(i));
    }

    // Pressing index 0 twice sends "a000" each time and leaves led(0) On. Index 9 sends "j000" and
    // led(4) reads Off.
    void ledsAndFailedWrites()
    {
        Rig rig;
        rig.open();
        rig.panel->pressLed(0);
        rig.panel->pressLed(0);
        QCOMPARE(rig.panel->led(0), BoardPanel::Led::On);
        rig.panel->pressLed(9);
        QCOMPARE(rig.panel->led(4), BoardPanel::Led::Off);
        QCOMPARE(rig.texts(), (QStringList{"a000\n", "a000\n", "j000\n"}));
        rig.port.failWrites = true;
        // With writes failing, the port's error is shown in a box and led(1) stays Unset.
        rig.panel->pressLed(2);
        QCOMPARE(rig.prompts(), QStringList{QStringLiteral("Input/output error")});
        QCOMPARE(rig.panel->led(1), BoardPanel::Led::Unset);
    }

    // ---- timed sequences -----------------------------------------------------------------------

    void patterns_data()
    {
        // times are the clock values at each write, in ms, and duration is when sequenceRunning
        // turns false. Steps are 100 ms apart.
        QTest::addColumn<int>("pattern");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<qint64>("duration");

        QTest::newRow("one at a time")
            << int(Pattern::OneAtATime) << QList<int>{}
            << shiftLines({"A0,1", "A0,0", "A1,1", "A1,0", "A2,1", "A2,0", "A3,1", "A3,0", "A4,1", "A4,0", "A5,1",
                           "A5,0", "A6,1", "A6,0", "A7,1", "A7,0"})
            << QList<qint64>{0, 100, 100, 200, 200, 300, 300, 400, 400, 500, 500, 600, 600, 700, 700, 800}
            << qint64(800);
        // The last write is at 1500, but the run ends at 1600, one step after it.
        QTest::newRow("one after another")
            << int(Pattern::OneAfterAnother) << QList<int>{}
            << shiftLines({"A0,1", "A1,1", "A2,1", "A3,1", "A4,1", "A5,1", "A6,1", "A7,1", "A7,0", "A6,0", "A5,0",
                           "A4,0", "A3,0", "A2,0", "A1,0", "A0,0"})
            << QList<qint64>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500}
            << qint64(1600);
        // Bits n and n+4 move together, going 0 to 3 and back. The run ends at 800, at the same
        // tick as its last writes.
        QTest::newRow("marquee")
            << int(Pattern::Marquee) << QList<int>{}
            << shiftLines({"A0,1", "A4,1", "A0,0", "A4,0", "A1,1", "A5,1", "A1,0", "A5,0", "A2,1", "A6,1", "A2,0",
                           "A6,0", "A3,1", "A7,1", "A3,0", "A7,0", "A3,1", "A7,1", "A3,0", "A7,0", "A2,1", "A6,1",
                           "A2,0", "A6,0", "A1,1", "A5,1", "A1,0", "A5,0", "A0,1", "A4,1", "A0,0", "A4,0"})
            << QList<qint64>{0, 0, 100, 100, 100, 100, 200, 200, 200, 200, 300, 300, 300, 300, 400, 400,
                             400, 400, 500, 500, 500, 500, 600, 600, 600, 600, 700, 700, 700, 700, 800, 800}
            << qint64(800);
        // Each draw is flashed for 100 ms, and drawing 7 ends the run: draws 3, 3, 7 give 6 writes
        // over 300 ms.
        QTest::newRow("random ends with bit 7") << int(Pattern::Random) << QList<int>{3, 3, 7}
                                                << shiftLines({"A3,1", "A3,0", "A3,1", "A3,0", "A7,1", "A7,0"})
                                                << QList<qint64>{0, 100, 100, 200, 200, 300} << qint64(300);
        QTest::newRow("random first draw 7") << int(Pattern::Random) << QList<int>{7} << shiftLines({"A7,1", "A7,0"})
                                             << QList<qint64>{0, 100} << qint64(100);
    }

    // Advancing duration - 1 then 1 checks that the run ends exactly at duration. Afterwards every
    // shift bit reads off.
    void patterns()
    {
        QFETCH(int, pattern);
        QFETCH(QList<int>, draws);
        QFETCH(qint64, duration);
        Rig rig;
        rig.open();
        rig.draws = draws;
        rig.panel->playPattern(Pattern(pattern));
        QVERIFY(!rig.panel->patternsEnabled());
        rig.clock.advance(duration - 1);
        QVERIFY(rig.panel->sequenceRunning());
        rig.clock.advance(1);
        QVERIFY(!rig.panel->sequenceRunning());
        QVERIFY(rig.panel->patternsEnabled());
        QTEST(rig.texts(), "sent");
        QTEST(rig.port.writeTimes, "times");
        for (int i = 0; i < 8; ++i)
            QVERIFY(!rig.panel->shiftBit(i));
    }

    // Bit 3 is already on, so turning it on sends nothing: 15 writes instead of 16, with "A3,1"
    // missing between A2,0 and A3,0.
    void patternOverABoxTheUserTicked()
    {
        Rig rig;
        rig.open();
        rig.panel->setShiftBit(3, true);
        rig.port.clearWrites();
        rig.panel->playPattern(Pattern::OneAtATime);
        rig.clock.advance(800);
        QCOMPARE(rig.port.writes.size(), 15);
        QCOMPARE(rig.texts().mid(5, 3), shiftLines({"A2,0", "A3,0", "A4,1"}));
    }

    // PingPong turns at bit 7 with its off and on writes at the same time.
    void pingPongTurnsAtOnceAndPlayAllTakesItsTime()
    {
        Rig rig;
        rig.open();
        rig.panel->playPattern(Pattern::PingPong);
        rig.clock.advance(1600);
        QCOMPARE(rig.texts().mid(15, 2), shiftLines({"A7,0", "A7,1"}));
        QCOMPARE(rig.port.writeTimes.at(15), rig.port.writeTimes.at(16));
        rig.port.clearWrites();
        rig.panel->playPattern(Pattern::PlayAll); // the random part flashes 7 at once
        rig.clock.advance(4899);
        QVERIFY(rig.panel->sequenceRunning());
        rig.clock.advance(1);
        QVERIFY(!rig.panel->sequenceRunning());
        // 98 writes in all over 4900 ms. The random part adds only 2, since the empty draw queue
        // yields 7 at once.
        QCOMPARE(rig.port.writes.size(), 16 + 16 + 32 + 2 + 32);
    }

    // LCD text is padded to 19 characters after its "4" or "5" prefix. The second LCD line and the
    // second tone go out together 500 ms later, and both buttons stay disabled until then.
    void lcdAndToneWait()
    {
        Rig rig;
        rig.open();
        rig.panel->setLcdText(1, QStringLiteral("HELLO"));
        rig.panel->sendLcdBoth();
        QVERIFY(!rig.panel->lcdBothEnabled());
        rig.panel->playTone();
        QVERIFY(!rig.panel->toneEnabled());
        QCOMPARE(rig.texts(), (QStringList{"4HELLO              \n", "B8,1026,400\n"}));
        rig.clock.advance(499);
        QCOMPARE(rig.port.writes.size(), 2);
        rig.clock.advance(1);
        QCOMPARE(rig.texts().mid(2), (QStringList{"5                   \n", "B8,1078,200\n"}));
        QVERIFY(rig.panel->lcdBothEnabled() && rig.panel->toneEnabled());
    }

    void closingStopsEverySequence()
    {
        Rig rig;
        rig.open();
        rig.panel->playPattern(Pattern::OneAfterAnother);
        rig.panel->playTone();
        rig.panel->sendLcdBoth();
        rig.clock.advance(250);
        const qsizetype before = rig.port.writes.size();
        // Closing mid-run cancels the pattern, the tone and the LCD, so no further write appears.
        rig.panel->closeButton();
        rig.clock.advance(5000);
        QCOMPARE(rig.port.writes.size(), before);
        QVERIFY(!rig.panel->sequenceRunning());
        // And a panel destroyed in the middle of a pattern leaves nothing behind on the clock.
        rig.panel->openClose();
        rig.panel->playPattern(Pattern::PingPong);
        // The destructor clears pending clock callbacks and closes the port.
        rig.panel.reset();
        QVERIFY(!rig.clock.hasPending());
        QVERIFY(!rig.port.isOpen());
    }

    // "  42" is trimmed to "342\n". A time of day of 9:05:30 becomes "29,5", with the seconds
    // dropped. CCW negates the step count. An empty LCD line goes out as 19 spaces.
    void displaysAndStepper()
    {
        Rig rig;
        rig.open();
        BoardPanel &p = *rig.panel;
        p.setNumberText(QStringLiteral("  42"));
        p.sendNumber();
        rig.clock.setTimeOfDay(9 * 3600 + 5 * 60 + 30);
        p.sendClock();
        p.setStepperSteps(QStringLiteral("200"));
        p.setStepperSpeed(QStringLiteral("50"));
        p.moveStepper();
        p.setStepperCcw(true);
        p.moveStepper();
        p.setLcdText(2, QString());
        p.sendLcdLine(2);
        QCOMPARE(rig.texts(), (QStringList{"342\n", "29,5\n", "Y200,50\n", "Y-200,50\n", "5                   \n"}));
    }

    // ---- the e-mail test ---------------------------------------------------------------------

    void emailOutcomes_data()
    {
        // Sent raises no box. NotConfigured shows the detail as it came, Offline the generic mail
        // error, and Failed that error with the detail in parentheses on a new line.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("sent") << int(PanelMailer::Outcome::Sent) << "" << "";
        QTest::newRow("not configured") << int(PanelMailer::Outcome::NotConfigured) << "not configured here"
                                        << "not configured here";
        QTest::newRow("offline") << int(PanelMailer::Outcome::Offline) << "" << BoardPanel::mailErrorText();
        QTest::newRow("failed") << int(PanelMailer::Outcome::Failed) << "connection refused"
                                << BoardPanel::mailErrorText() + "\r\n(connection refused)";
    }

    void emailOutcomes()
    {
        // Records each request and keeps its callback, so the test decides when and how the
        // request finishes.
        struct Mailer : PanelMailer
        {
            QStringList sent;
            std::function<void(const Result &)> pending;
            void send(const QString &a, const QString &m, std::function<void(const Result &)> done) override
            {
                sent << a + QLatin1Char('|') + m;
                pending = std::move(done);
            }
        } mailer;
        QFETCH(int, outcome);
        QFETCH(QString, detail);
        Rig rig;
        rig.panel->setMailer(&mailer);
        rig.open();
        rig.panel->setEmailAddress(QStringLiteral("pupil@example.org"));
        rig.panel->setEmailMessage(QStringLiteral("hello board"));
        rig.panel->sendEmail();
        QVERIFY(!rig.panel->emailEnabled());
        // A second send while one is pending is ignored.
        rig.panel->sendEmail(); // one request at a time
        QCOMPARE(mailer.sent, QStringList{QStringLiteral("pupil@example.org|hello board")});
        mailer.pending({PanelMailer::Outcome(outcome), detail});
        QVERIFY(rig.panel->emailEnabled());
        QTEST(rig.prompts().value(0), "prompt");
        QVERIFY(rig.port.writes.isEmpty()); // the e-mail test does not use the port

        // An answer that comes after the panel has gone touches nothing.
        rig.panel->sendEmail();
        // mailer is declared before rig, so it outlives the panel. The late callback below runs
        // after the panel is gone and must not reach it.
        rig.panel.reset();
        mailer.pending({PanelMailer::Outcome::Failed, QStringLiteral("late")});
    }

    // ---- pure rules ----------------------------------------------------------------------------

    void armLineSplit()
    {
        // The leading letter and spaces are dropped, seven fields are kept, and the last is cut to
        // four characters ("123456" gives "1234"). A line starting with a comma fails and sets
        // error.
        QString error;
        const auto v = panel::splitArmLine(QStringLiteral("X 1, 2,3 ,4,5,6,123456"), &error);
        QVERIFY(v);
        QCOMPARE(QStringList(v->begin(), v->end()), (QStringList{"1", "2", "3", "4", "5", "6", "1234"}));
        QVERIFY(!panel::splitArmLine(QStringLiteral(",1,2,3,4,5,6"), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(panel::pwmSliderCommand(2, 5), QStringLiteral("7005\n"));
        QCOMPARE(panel::lcdPanelCommand(1, QString()), QStringLiteral("4") + QString(19, u' ') + QStringLiteral("\n"));
    }
};

// Runs with a core application and no GUI. The moc include supplies meta-object code for the
// Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TestBoardPanel)
#include "tst_boardpanel.moc"
