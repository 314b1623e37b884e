// The robot teach window's rules against the simulated board on a pseudo-terminal: the exact
// bytes each slider, Home and GO send, the enabled states, the stored command text, and what a
// missing board or a bad stored text does.
#include "base/clock.h"
#include "base/prompter.h"
#include "board/boardlink.h"
#include "board/io/qtserialcontrol.h"
#include "dialogs/robotteach.h"
#include "support/ptyboard.h"

#include <QtTest>

using namespace qv;
using qvtest::PtyBoard;

namespace {

// The bytes expected from the first Home: one line per axis letter with its value and a trailing
// comma but no speed, then an L line with the six axis values and speed 20.
const QByteArray kFirstHome("P96,\nQ56,\nR16,\nS33,\nW96,\nX50,\nL96,56,16,33,96,50,20\n");

// Bundles the pseudo-terminal board, the serial control, a scripted prompter and a manual clock,
// so each test starts from a fresh board.
struct Rig
{
    PtyBoard pty;
    QtSerialControl port;
    ScriptedPrompter prompter;
    ManualClock clock; // the teach window's waits
    // Members are initialised in declaration order, so port and prompter exist before link binds
    // to them. The link runs on the system clock, so only the teach window's waits are driven by
    // clock.advance().
    BoardLink link{port, prompter, SystemClock::instance()};
    RobotTeachFlags flags;

    // Points the link at the pseudo-terminal and toggles the port; returns whether the port ended
    // up open.
    bool open()
    {
        link.setPortText(pty.path());
        link.openCloseComPort();
        return link.portOpen();
    }
    // Everything the board got, once no more bytes arrive.
    QByteArray drain(int expected)
    {
        pty.waitForBytes(expected, 3000);
        // The received buffer is cleared afterwards, so each drain returns only the bytes sent
        // since the previous drain.
        QByteArray got = pty.received();
        pty.clearReceived();
        return got;
    }
    void homeNow(RobotTeach &t)
    {
        t.home();
        // 500 ms is the Home pause: firstHome shows that 499 ms sends nothing and the 500th
        // millisecond sends.
        clock.advance(500);
    }
};

} // namespace

class TestRobotTeach : public QObject
{
    Q_OBJECT
private slots:
    void firstHome();
    void axisAndSpeedAfterHome();
    void exitDuringHomeWait();
    void homeWithoutBoard();
    void editFill();
    void editFillBadTexts_data();
    void editFillBadTexts();
    void goCommand();
    void loadStates();
};

void TestRobotTeach::firstHome()
{
    Rig r;
    QVERIFY(r.open());
    RobotTeach t(r.flags, &r.link, r.clock, &r.prompter);
    // The window shares r.flags, so a change made after construction but before load() is seen.
    // home() also writes robotHomed back into the same struct.
    r.flags.robotNewBlock = true;
    t.load();
    // Before any Home only the Home button is enabled, and the caption reflects robotNewBlock.
    QVERIFY(!t.slidersEnabled());
    QVERIFY(!t.goEnabled());
    QVERIFY(!t.storeEnabled());
    QVERIFY(t.homeEnabled());
    QCOMPARE(t.storeCaption(), QStringLiteral("Create Block"));

    // The flags change immediately, while the bytes wait for the manual clock.
    t.home();
    QVERIFY(r.flags.robotHomed);
    QVERIFY(!r.flags.robotNewBlock);
    QVERIFY(t.waiting());
    QVERIFY(!t.homeEnabled()); // no second Home while the first waits
    r.clock.advance(499);
    QCOMPARE(r.drain(0), QByteArray()); // nothing before the half second is over
    r.clock.advance(1);
    QVERIFY(!t.waiting());
    QCOMPARE(r.drain(kFirstHome.size()), kFirstHome);
    QVERIFY(t.slidersEnabled() && t.goEnabled() && t.storeEnabled());
    // The text stored after Home ends with a newline, whereas the texts built by the sliders below
    // do not.
    QCOMPARE(t.storeText(), QStringLiteral("L96,56,16,33,96,50,20\n"));
    QCOMPARE(t.box(RobotTeach::kSpeed), QStringLiteral("20"));
    QCOMPARE(r.flags.speedText, QStringLiteral("20"));

    // A second Home with the sliders still there sends only the position.
    r.homeNow(t);
    QCOMPARE(r.drain(22), QByteArray("L96,56,16,33,96,50,20\n"));
    QVERIFY(r.prompter.asked.isEmpty());
}

void TestRobotTeach::axisAndSpeedAfterHome()
{
    Rig r;
    QVERIFY(r.open());
    RobotTeach t(r.flags, &r.link, r.clock, &r.prompter);
    t.load();
    r.homeNow(t);
    r.drain(kFirstHome.size());

    // An axis move sends that axis's letter, its value and the current speed (7 bytes here) and
    // rebuilds the L command from all seven sliders.
    t.setSlider(1, 90);
    QCOMPARE(r.drain(7), QByteArray("Q90,20\n"));
    QCOMPARE(t.serialCommand(), QStringLiteral("L96,90,16,33,96,50,20"));
    QCOMPARE(t.storeText(), QStringLiteral("L96,90,16,33,96,50,20"));
    QCOMPARE(t.box(1), QStringLiteral("90"));

    // The speed slider sends nothing by itself; the new speed 100 rides on the next axis move.
    t.setSlider(RobotTeach::kSpeed, 100); // sends nothing
    t.setSlider(0, 97);
    QCOMPARE(r.drain(8), QByteArray("P97,100\n"));
    QCOMPARE(t.serialCommand(), QStringLiteral("L97,90,16,33,96,50,100"));

    // 500 is clamped to 180 for axis 0 and sent clamped.
    t.setSlider(0, 500); // clamped to the axis range
    QCOMPARE(t.slider(0), 180);
    QCOMPARE(r.drain(9), QByteArray("P180,100\n"));
}

void TestRobotTeach::exitDuringHomeWait()
{
    Rig r;
    QVERIFY(r.open());
    auto *t = new RobotTeach(r.flags, &r.link, r.clock, &r.prompter);
    t->load();
    t->home();
    // Deleting the window must cancel its pending send: the later advance and event processing
    // produce no bytes and no prompt, while robotHomed stays as home() left it.
    delete t; // the window closes while Home waits
    r.clock.advance(1000);
    QTest::qWait(50);
    QCOMPARE(r.pty.received(), QByteArray());
    QVERIFY(r.flags.robotHomed);
    QVERIFY(r.prompter.asked.isEmpty());
}

void TestRobotTeach::homeWithoutBoard()
{
    Rig r;
    QVERIFY(r.open());
    RobotTeach t(r.flags, &r.link, r.clock, &r.prompter);
    t.load();
    t.home();
    r.link.release(); // the board goes away during the pause
    r.clock.advance(500);
    // When the pause ends on a released link, exactly one warning is shown.
    QCOMPARE(r.prompter.asked.size(), 1);
    const Prompt p = r.prompter.asked.first();
    QCOMPARE(p.title, QStringLiteral("Communication Error"));
    QCOMPARE(p.icon, PromptIcon::Warning);
    QCOMPARE(p.text, QStringLiteral("NO Communication with Arduino Established .... Close the Robot Teach Window "
                                    "and Click 'OPEN' to open the displayed port"));
    // The sliders are usable and the command text is the one the slider handlers built.
    QVERIFY(t.slidersEnabled());
    QCOMPARE(t.storeText(), QStringLiteral("L96,56,16,33,96,50,20"));

    // No link at all: moves go nowhere, quietly.
    RobotTeachFlags flags;
    flags.robotHomed = true;
    // With a null link, slider moves update the box and send nothing; the prompt count stays at
    // the one from above.
    RobotTeach none(flags, nullptr, r.clock, &r.prompter);
    none.load();
    none.setSlider(2, 40);
    QCOMPARE(none.box(2), QStringLiteral("40"));
    QCOMPARE(r.prompter.asked.size(), 1);
}

void TestRobotTeach::editFill()
{
    Rig r;
    QVERIFY(r.open());
    r.flags.robotHomed = true;
    r.flags.speedText = QStringLiteral("20");
    RobotTeach t(r.flags, &r.link, r.clock, &r.prompter);
    t.load();
    // robotNewBlock is false here, so the caption is "Update Block" and the store button is
    // enabled at once.
    QCOMPARE(t.storeCaption(), QStringLiteral("Update Block"));
    QVERIFY(t.storeEnabled());
    t.editFill(QStringLiteral("L90,45,30,60,100,20,50\n"));
    // Each axis goes out with the current speed 20, not the 50 in the text. The text's speed still
    // sets the speed slider, and the stored text loses its newline.
    const QByteArray expected("P90,20\nQ45,20\nR30,20\nS60,20\nW100,20\nX20,20\n");
    QCOMPARE(r.drain(expected.size()), expected);
    for (int row = 0; row < RobotTeach::kRows; ++row)
        QCOMPARE(t.slider(row), (std::array<int, 7>{90, 45, 30, 60, 100, 20, 50})[size_t(row)]);
    QCOMPARE(t.storeText(), QStringLiteral("L90,45,30,60,100,20,50"));
}

void TestRobotTeach::editFillBadTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("sliders");
    // The slider values load() sets, which remain for any field that does not parse or is refused.
    const QList<int> design{1, 1, 1, 1, 0, 0, 0};
    QTest::newRow("no commas") << "abc" << design;
    QTest::newRow("five commas") << "L1,2,3,4,5,6" << design;
    QTest::newRow("empty") << "" << design;
    QTest::newRow("bad fields") << "Labc,1e400,-,0,256,,x" << design;
    // Fields are read one by one, with the L prefix, blanks and newline trimmed. Here 200 is
    // refused for row 3 and the default 1 stays, unlike setSlider, which clamps.
    QTest::newRow("some good") << "L 7 ,abc,9,200,3\n,4,12" << QList<int>{7, 1, 9, 1, 3, 4, 12};
    QTest::newRow("speed over four") << "L1,1,1,1,0,0,12345" << QList<int>{1, 1, 1, 1, 0, 0, 0}; // "1234" is too big
}

void TestRobotTeach::editFillBadTexts()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, sliders);
    Rig r; // no board open: the fill must not care
    RobotTeach t(r.flags, &r.link, r.clock, &r.prompter);
    t.load();
    t.editFill(text);
    for (int row = 0; row < RobotTeach::kRows; ++row)
        QCOMPARE(t.slider(row), sliders[row]);
    // No bad text raises a prompt.
    QVERIFY(r.prompter.asked.isEmpty());
}

void TestRobotTeach::goCommand()
{
    Rig r;
    QVERIFY(r.open());
    r.flags.robotHomed = true;
    RobotTeach t(r.flags, &r.link, r.clock, &r.prompter);
    t.load();
    t.go(); // empty command line: nothing
    QCOMPARE(r.drain(0), QByteArray());

    t.setCommandLine(QStringLiteral("L96,56,16,33,96,50,20"));
    t.go();
    // go sends the command line as given, then one line per axis with a trailing comma and no
    // speed; the speed field goes to the speed slider and flags.speedText.
    const QByteArray expected("L96,56,16,33,96,50,20\nP96,\nQ56,\nR16,\nS33,\nW96,\nX50,\n");
    QCOMPARE(r.drain(expected.size()), expected);
    QCOMPARE(t.slider(RobotTeach::kSpeed), 20);
    QCOMPARE(r.flags.speedText, QStringLiteral("20"));

    t.setCommandLine(QStringLiteral("L1,2"));
    t.go();
    // Too few fields gives one message, and a non-numeric field gives another; slider 0 keeping 96
    // shows nothing is applied when the text fails.
    QCOMPARE(r.prompter.asked.size(), 1);
    QCOMPARE(r.prompter.asked.last().text, QStringLiteral("Invalid procedure call or argument"));
    t.setCommandLine(QStringLiteral("L96,abc,16,33,96,50,20"));
    t.go();
    QCOMPARE(r.prompter.asked.last().text, QStringLiteral("Type mismatch"));
    QCOMPARE(t.slider(0), 96);

    r.link.release();
    t.setCommandLine(QStringLiteral("L1,1,1,1,1,1,1"));
    t.go();
    // The port check comes after the text parses, so a valid line on a released link reports the
    // closed port.
    QCOMPARE(r.prompter.asked.last().text, QStringLiteral("Operation valid only when the port is open"));
}

void TestRobotTeach::loadStates()
{
    Rig r;
    // Homed, new block: sliders usable, the store button waits for the next Home.
    r.flags.robotHomed = true;
    r.flags.robotNewBlock = true;
    // load() works with a null link and derives the enabled states from the flags alone.
    RobotTeach t(r.flags, nullptr, r.clock, &r.prompter);
    t.load();
    QVERIFY(t.slidersEnabled() && t.goEnabled());
    QVERIFY(!t.storeEnabled());
    QCOMPARE(t.storeCaption(), QStringLiteral("Create Block"));
}

QTEST_MAIN(TestRobotTeach)
#include "tst_robotteach.moc"
