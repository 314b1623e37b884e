/*
 * Runs the board effects from registerBoardEffects one block at a time against FakeSerial and a
 * ManualClock, checking the exact bytes written, the variables set, the RunErrors raised, and how
 * often a block suspends and resumes. Rig builds a BoardLink over the fake port, points the
 * FakeTick services at that link and clock, and opens the port when it is built. run looks up an
 * effect by its code and calls it through guarded, so a thrown RunError is recorded instead of
 * ending the test. Pauses inside effects end only when the test advances the clock, which is why
 * tests advance it after run to let the deferred writes go out.
 */
#include "board/boardlink.h"
#include "board/serialcontrol.h"
#include "engine/callstack.h"
#include "engine/effects.h"
#include "engine/services.h"
#include "engine/variables.h"
#include "base/clock.h"
#include "base/prompter.h"

#include <QtTest>

using namespace qv;

namespace qv {
void registerBoardEffects(EffectRegistry &registry);
}

namespace {

// Port double that records each write while it is open and refuses writes while closed; readAll
// hands out incoming, and errorString is a fixed text.
class FakeSerial : public SerialControl
{
public:
    QList<QByteArray> writes;
    // open succeeds for any name and marks the port open.
    bool open(const QString &) override { return m_open = true; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    bool write(const QByteArray &b) override
    {
        if (!m_open)
            return false;
        writes << b;
        return true;
    }
    // std::exchange empties incoming, so each buffer a test queues is read exactly once.
    QByteArray readAll() override { return std::exchange(incoming, {}); }
    QString errorString() const override { return QStringLiteral("write failed"); }
    QByteArray incoming;

private:
    bool m_open = false;
};

// Just enough of a tick for one block's effect: parameters, variables, services and suspension.
class FakeTick : public EffectContext
{
public:
    QStringList params;
    VariableStore store;
    CallStack calls;
    EngineServices svc;
    bool run = true;
    int suspended = 0;
    int resumed = 0;
    QList<RunError> errors;

    Block *block() const override { return nullptr; }
    QString action() const override { return QString(); }
    QString tag() const override { return QStringLiteral("id1"); }
    // param counts from 1; a position outside params gives an empty string, which lets tests pass
    // short parameter lists.
    QString param(int n) const override { return n >= 1 && n <= params.size() ? params[n - 1] : QString(); }
    VariableStore &vars() override { return store; }
    CallStack &stack() override { return calls; }
    EngineServices &services() override { return svc; }
    bool running() const override { return run; }
    void next(const QString &) override {}
    void jumpTo(Block *) override {}
    void stay() override {}
    void terminate() override {}
    void pauseTimer() override {}
    // suspend counts itself and returns a continuation whose run counts a resume and runs the rest
    // of the effect through guarded, so errors thrown after a pause are recorded as well.
    TickContinuation suspend() override
    {
        ++suspended;
        auto st = std::make_shared<TickContinuation::State>();
        // The lambda captures this, so the tick must outlive any continuation that is still
        // pending.
        st->run = [this](std::function<void(EffectContext &)> rest) {
            ++resumed;
            guarded(rest);
        };
        return TickContinuation(st);
    }
    // No effect under test is expected to reach the interpreter; if one does, the test run aborts.
    Interpreter &interpreter() override { std::abort(); }

    void guarded(const std::function<void(EffectContext &)> &fn)
    {
        try {
            fn(*this);
        } catch (const RunError &e) {
            errors << e;
        }
    }
};

// Members are built in the order they are declared, and link needs port, prompter and clock, so it
// must stay declared after them.
struct Rig
{
    FakeSerial port;
    ScriptedPrompter prompter;
    ManualClock clock;
    BoardLink link{port, prompter, clock};
    EffectRegistry registry;
    FakeTick tick;

    Rig()
    {
        registerBoardEffects(registry);
        tick.svc.clock = &clock;
        tick.svc.board = &link;
        // The fake opens any name, so every test starts with the link open.
        link.setPortText(QStringLiteral("ttyACM0"));
        link.openCloseComPort();
    }
    void run(const QString &code, const QStringList &params)
    {
        tick.params = params;
        const Effect *e = registry.find(code);
        // An unknown code marks the test failed and returns from run before the null effect could
        // be called.
        QVERIFY2(e, qPrintable(code));
        tick.guarded(*e);
    }
};

} // namespace

using Vars = QList<QPair<QString, QString>>;
using Writes = QList<QByteArray>;

class TestBoardEffects : public QObject
{
    Q_OBJECT
private slots:
    void writes_data();
    void writes();
    void closedPort_data();
    void closedPort();
    void digitalFlags();
    void pulseOut();
    void pulseOutLongSeconds();
    void pulseOutBadSeconds();
    void lcdPause();
    void lcdSecondLineTooLong();
    void eClock();
    void readings_data();
    void readings();
};

void TestBoardEffects::writes_data()
{
    // Each row gives the effect code, its parameters, the variables set beforehand, the writes
    // expected after one second of clock, and whether exactly one RunError is expected.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<Vars>("vars");
    QTest::addColumn<Writes>("expected");
    QTest::addColumn<bool>("fails");

    QTest::newRow("ArDIO-ON 6") << "ArDIO-ON" << QStringList{"6"} << Vars{} << Writes{"a000\n"} << false;
    QTest::newRow("ArDIO-OFF 10") << "ArDIO-OFF" << QStringList{"10"} << Vars{} << Writes{"j000\n"} << false;
    // A pin written with a leading zero writes nothing and raises no error, unlike plain 6.
    QTest::newRow("ArDIO-ON 06") << "ArDIO-ON" << QStringList{"06"} << Vars{} << Writes{} << false;
    // A parameter that is not a number is looked up as a variable. The variable is stored as PIN
    // but the block names it pin, and 9's command is still written.
    QTest::newRow("ArDIO-ON var") << "ArDIO-ON" << QStringList{"pin"} << Vars{{"PIN", "9"}} << Writes{"g000\n"}
                                  << false;
    // Pairs are acted on only when their name matches their position: o1S1 in pair one and o1S3 in
    // pair three give one write each, and blank pairs are skipped.
    QTest::newRow("OUTBIT") << "OUTBIT" << QStringList{"o1S1", "1", "", "0", "o1S3", "0", "", "", "", ""} << Vars{}
                            << Writes{"a000\n", "f000\n"} << false;
    // o1S2 placed in the first pair does not match its position, so nothing is written.
    QTest::newRow("OUTBIT wrong slot") << "OUTBIT" << QStringList{"o1S2", "1"} << Vars{} << Writes{} << false;
    QTest::newRow("SHIFT-ON 3") << "SHIFT-ON" << QStringList{"3", ""} << Vars{} << Writes{"A3,1\n"} << false;
    // A second parameter that names a variable takes priority over the first.
    QTest::newRow("SHIFT-ON var wins") << "SHIFT-ON" << QStringList{"3", "b"} << Vars{{"b", "5"}} << Writes{"A5,1\n"}
                                       << false;
    // ALL writes one command for each index from 0 to 7.
    QTest::newRow("SHIFT-ON ALL") << "SHIFT-ON" << QStringList{"3", "ALL"} << Vars{}
                                  << Writes{"A0,1\n", "A1,1\n", "A2,1\n", "A3,1\n", "A4,1\n", "A5,1\n", "A6,1\n",
                                            "A7,1\n"}
                                  << false;
    // With no parameters, the index in the command is left empty.
    QTest::newRow("SHIFT-OFF empty") << "SHIFT-OFF" << QStringList{} << Vars{} << Writes{"A,0\n"} << false;
    QTest::newRow("ANALOGWRITE 10") << "ANALOGWRITE" << QStringList{"10", "128"} << Vars{} << Writes{"7128\n"}
                                    << false;
    // A variable's value is written as it is, with its leading blank.
    QTest::newRow("ANALOGWRITE blank var") << "ANALOGWRITE" << QStringList{"10", "v"} << Vars{{"v", " 128"}}
                                           << Writes{"7 128\n"} << false;
    // ANALOGWRITE does not accept pin 5, so nothing is written and no error is raised.
    QTest::newRow("ANALOGWRITE 5") << "ANALOGWRITE" << QStringList{"5", "1"} << Vars{} << Writes{} << false;
    QTest::newRow("RGBCODE") << "RGBCODE" << QStringList{"255", "0", "10"} << Vars{}
                             << Writes{"6255\n", "90\n", "710\n"} << false;
    QTest::newRow("SETUPSERVO 1") << "SETUPSERVO" << QStringList{"1"} << Vars{} << Writes{"1\n"} << false;
    QTest::newRow("SETUPSERVO 2") << "SETUPSERVO" << QStringList{"2"} << Vars{} << Writes{} << false;
    // S3-OFF produces no command, and the leading blank of " 90" is dropped from the first
    // command.
    QTest::newRow("SERVO") << "SERVO" << QStringList{"S2-ON", "S3-OFF", "S1-ON", " 90", "", "45", "10", "", "200"}
                           << Vars{} << Writes{"T90,10\n", "V45,200\n"} << false;
    // CCW makes the step count negative.
    QTest::newRow("STEPPER CCW") << "STEPPER" << QStringList{"200", "50", "CCW"} << Vars{} << Writes{"Y-200,50\n"}
                                 << false;
    QTest::newRow("TONE") << "TONE" << QStringList{"8", "1047", "400"} << Vars{} << Writes{"B8,1047,400\n"} << false;
    // The teach line's trailing newline is replaced by a comma and two newlines.
    QTest::newRow("ROBOT teach line") << "ROBOT" << QStringList{"L96,56,16,33,96,50,20\n"} << Vars{}
                                      << Writes{"L96,56,16,33,96,50,20,\n\n"} << false;
    // A teach line with too few values raises an error and writes nothing.
    QTest::newRow("ROBOT short") << "ROBOT" << QStringList{"L1,2,3"} << Vars{} << Writes{} << true;
    QTest::newRow("ShowNumber") << "ShowNumber" << QStringList{"n"} << Vars{{"n", " 42"}} << Writes{"342\n"} << false;
    // A first LCD line of seventeen characters is too long: one error is raised and nothing is
    // written.
    QTest::newRow("LCD line 1 too long") << "LCDPANEL" << QStringList{"t", "x"} << Vars{{"t", QString(17, u'a')}}
                                         << Writes{} << true;
    // A newline inside the text is removed, and each line is padded to sixteen characters before
    // its own newline.
    QTest::newRow("LCD line break") << "LCDPANEL" << QStringList{"a\nA0,1", "b"} << Vars{}
                                    << Writes{"4aA0,1           \n", "5b               \n"} << false;
    // With a third parameter of 1 the second line is shown as a number: 3.14159 becomes 3.14, 12
    // becomes "12." and abc becomes ".".
    QTest::newRow("LCD number") << "LCDPANEL" << QStringList{"Hello", "v", "1"} << Vars{{"v", "3.14159"}}
                                << Writes{"4Hello           \n", "53.14            \n"} << false;
    QTest::newRow("LCD number 12") << "LCDPANEL" << QStringList{"", "12", "1"} << Vars{}
                                   << Writes{"4                \n", "512.             \n"} << false;
    QTest::newRow("LCD number abc") << "LCDPANEL" << QStringList{"", "abc", "1"} << Vars{}
                                    << Writes{"4                \n", "5.               \n"} << false;
}

void TestBoardEffects::writes()
{
    QFETCH(QString, code);
    QFETCH(QStringList, params);
    QFETCH(Vars, vars);
    QFETCH(Writes, expected);
    QFETCH(bool, fails);
    Rig r;
    for (const auto &[name, value] : vars)
        r.tick.store.setVar(name, value);
    // Variables are set before the block runs; the one-second advance below lets any paused second
    // write go out before the writes are compared.
    r.run(code, params);
    r.clock.advance(1000);
    QCOMPARE(r.port.writes, expected);
    QCOMPARE(r.tick.errors.size(), fails ? 1 : 0);
}

// Splits the effects into those that raise the closed-port error and those that skip quietly while
// the port is closed.
void TestBoardEffects::closedPort_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<bool>("fails");
    QTest::newRow("RGBCODE") << "RGBCODE" << QStringList{"1", "2", "3"} << true;
    QTest::newRow("ArDIO-ON 11") << "ArDIO-ON" << QStringList{"11"} << false;
    QTest::newRow("SERVO") << "SERVO" << QStringList{"S2-ON"} << true;
    QTest::newRow("LCDPANEL") << "LCDPANEL" << QStringList{"a", "b"} << true;
    QTest::newRow("ShowNumber skips") << "ShowNumber" << QStringList{"5"} << false;
    QTest::newRow("EClock skips") << "EClock" << QStringList{"", "t"} << false;
}

void TestBoardEffects::closedPort()
{
    QFETCH(QString, code);
    QFETCH(QStringList, params);
    QFETCH(bool, fails);
    Rig r;
    r.link.openCloseComPort(); // closed
    r.run(code, params);
    r.clock.advance(1000);
    QVERIFY(r.port.writes.isEmpty());
    QCOMPARE(r.tick.errors.size(), fails ? 1 : 0);
    if (fails) {
        QCOMPARE(r.tick.errors[0].description, QStringLiteral("Operation valid only when the port is open"));
        QCOMPARE(r.tick.errors[0].number, 8018);
    }
    // With no board link at all the same holds.
    Rig none;
    none.tick.svc.board = nullptr;
    none.run(code, params);
    none.clock.advance(1000);
    QCOMPARE(none.tick.errors.size(), fails ? 1 : 0);
}

// Output flags follow pin minus five, as the tests show: pin 6 is flag 1, 7 is 2, 8 is 3, 9 is 4
// and 10 is 5.
void TestBoardEffects::digitalFlags()
{
    Rig r;
    r.run("ArDIO-ON", {"6"});
    QVERIFY(r.link.boardOutput(1));
    // OUTBIT sets flags 1, 2 and 5 straight from the values in its matching pairs, and its blank
    // pairs leave flag 3 as it was.
    r.run("OUTBIT", {"o1S1", "0", "o1S2", "1", "", "", "", "", "o1S5", "1"});
    QVERIFY(!r.link.boardOutput(1));
    QVERIFY(r.link.boardOutput(2));
    QVERIFY(!r.link.boardOutput(3));
    QVERIFY(r.link.boardOutput(5));
    // Pin 11 and the shift register both lie outside flag 4, so flag 4 stays unset.
    r.run("ArDIO-ON", {"11"});
    r.run("SHIFT-ON", {"ALL"});
    QVERIFY(!r.link.boardOutput(4));
    // A failed write leaves its flag alone.
    r.link.openCloseComPort();
    r.run("ArDIO-OFF", {"10"});
    QVERIFY(r.link.boardOutput(5));
}

void TestBoardEffects::pulseOut()
{
    Rig r;
    // PulseOUT on pin 8 for 0.5 s writes the on command, suspends for 500 ms, writes the off
    // command, then suspends another 500 ms before the flowchart continues.
    r.run("PulseOUT", {"8", "0.5"});
    QCOMPARE(r.port.writes, Writes{"e000\n"});
    QVERIFY(r.link.boardOutput(3));
    r.clock.advance(499);
    QCOMPARE(r.port.writes.size(), 1);
    r.tick.run = false; // stopped during the first pause: the output still goes off
    r.clock.advance(1);
    QCOMPARE(r.port.writes, (Writes{"e000\n", "f000\n"}));
    QVERIFY(!r.link.boardOutput(3));
    // Two suspends so far, one before the off write and one for the hold after it; only the first
    // has resumed.
    QCOMPARE(r.tick.suspended, 2);
    QCOMPARE(r.tick.resumed, 1);
    r.clock.advance(499); // the block holds the flowchart for the same time again
    QCOMPARE(r.tick.resumed, 1);
    r.clock.advance(1);
    QCOMPARE(r.tick.resumed, 2);
    QCOMPARE(r.port.writes.size(), 2);

    Rig other;
    // Compare with pulseOutBadSeconds, where pin 7 still writes its on command before the bad
    // seconds fail; here nothing is written and the block never suspends.
    other.run("PulseOUT", {"5", "x"});
    QVERIFY(other.port.writes.isEmpty());
    QCOMPARE(other.tick.suspended, 0);
}

// Waits beyond what a millisecond count holds are clamped, never overflowed into no wait; a
// value beyond single precision fails the conversion.
void TestBoardEffects::pulseOutLongSeconds()
{
    Rig r;
    // 1E16 seconds is far more than a millisecond count holds but still fits a float, so the wait
    // is clamped: a minute later nothing more has been written and nothing has resumed.
    r.run("PulseOUT", {"8", "1E16"});
    QCOMPARE(r.port.writes, Writes{"e000\n"});
    r.clock.advance(60 * 1000); // the link's poller ticks on this clock too
    QCOMPARE(r.port.writes, Writes{"e000\n"});
    QCOMPARE(r.tick.resumed, 0);
    QVERIFY(r.tick.errors.isEmpty());

    Rig big;
    // 1E39 is beyond single precision, so the conversion fails with error 6; by then the on
    // command has already been sent and the flag set.
    big.run("PulseOUT", {"9", "1E39"});
    QCOMPARE(big.port.writes, Writes{"g000\n"});
    QVERIFY(big.link.boardOutput(4));
    QCOMPARE(big.tick.errors.size(), 1);
    QCOMPARE(big.tick.errors.first().number, 6);
    QCOMPARE(big.tick.suspended, 0);
}

void TestBoardEffects::pulseOutBadSeconds()
{
    Rig r;
    // The on command and its flag come before the seconds are converted, so a bad value leaves the
    // output on and raises one error without suspending.
    r.run("PulseOUT", {"7", "soon"});
    QCOMPARE(r.port.writes, Writes{"c000\n"});
    QVERIFY(r.link.boardOutput(2));
    QCOMPARE(r.tick.errors.size(), 1);
    QCOMPARE(r.tick.suspended, 0);
}

void TestBoardEffects::lcdPause()
{
    Rig r;
    // An empty third parameter means no number format; the second line goes out 200 ms of clock
    // after the first.
    r.run("LCDPANEL", {"Hello", "World", ""});
    QCOMPARE(r.port.writes, Writes{"4Hello           \n"});
    r.clock.advance(199);
    QCOMPARE(r.port.writes.size(), 1);
    r.clock.advance(1);
    QCOMPARE(r.port.writes, (Writes{"4Hello           \n", "5World           \n"}));
}

void TestBoardEffects::lcdSecondLineTooLong()
{
    Rig r;
    // The seventeen-character second line fails only when it falls due, after the first line has
    // already been written.
    r.run("LCDPANEL", {"ok", "12345678901234567"});
    r.clock.advance(200);
    QCOMPARE(r.port.writes, Writes{"4ok              \n"});
    QCOMPARE(r.tick.errors.size(), 1);
    QCOMPARE(r.tick.errors[0].number, 5);
}

void TestBoardEffects::eClock()
{
    Rig r;
    // 14:07:03 given as seconds since midnight. The command carries hour and minute without
    // padding, while the variable holds a text that contains the zero-padded minute and second.
    r.clock.setTimeOfDay(14 * 3600 + 7 * 60 + 3);
    r.run("EClock", {"ignored", "now"});
    QCOMPARE(r.port.writes, Writes{"214,7\n"});
    const QString t = r.tick.store.getVar("now");
    QVERIFY2(t.contains("07") && t.contains("03"), qPrintable(t));
    r.clock.setTimeOfDay(9 * 3600 + 5 * 60);
    r.run("EClock", {"", "now"});
    // 9:05 gives 29,5, which confirms there is no padding in the command.
    QCOMPARE(r.port.writes.last(), QByteArray("29,5\n"));
}

void TestBoardEffects::readings_data()
{
    QTest::addColumn<QByteArray>("frames"); // polled before the block runs; empty: no poll
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<Vars>("vars");
    QTest::addColumn<Vars>("expected");

    // One poll of this buffer must give A0 512, A1 300, PIN2 high and PIN3 low, as the rows that
    // follow expect.
    QTest::newRow("ANALOGINP A0") << QByteArray("E512@F300$A1B0") << "ANALOGINP" << QStringList{"A0", "x"} << Vars{}
                                  << Vars{{"x", "512"}};
    QTest::newRow("ANALOGINP var channel") << QByteArray("E512@F300$A1B0") << "ANALOGINP"
                                           << QStringList{"ch", "x"} << Vars{{"ch", "A1"}} << Vars{{"x", "300"}};
    // A channel with no frame reads 0.
    QTest::newRow("ANALOGINP A4") << QByteArray("E512@") << "ANALOGINP" << QStringList{"A4", "x"} << Vars{}
                                  << Vars{{"x", "0"}};
    QTest::newRow("ANALOGINP at start") << QByteArray() << "ANALOGINP" << QStringList{"A1", "x"} << Vars{}
                                        << Vars{{"x", "0"}};
    QTest::newRow("aINP PIN2 high") << QByteArray("E512@F300$A1B0") << "aINP" << QStringList{"", "PIN2"} << Vars{}
                                    << Vars{{"PIN2", "1"}};
    QTest::newRow("aINP PIN3 low") << QByteArray("E512@F300$A1B0") << "aINP" << QStringList{"", "PIN3"} << Vars{}
                                   << Vars{{"PIN3", "0"}};
    QTest::newRow("aINP before reply") << QByteArray() << "aINP" << QStringList{"", "PIN4"} << Vars{}
                                       << Vars{{"PIN4", "0"}};
    // Only PIN names receive a digital value; a variable named pin2 is set empty.
    QTest::newRow("aINP other name") << QByteArray("A1") << "aINP" << QStringList{"", "pin2"} << Vars{}
                                     << Vars{{"pin2", ""}};
    QTest::newRow("SONAR at start") << QByteArray() << "SONAR" << QStringList{"d"} << Vars{} << Vars{{"d", "0"}};
    // 23.50 is stored as 23.5, so the value passes through a number conversion; the nan row below
    // becomes 0.
    QTest::newRow("SONAR 23.50") << QByteArray("P23.50&") << "SONAR" << QStringList{"d"} << Vars{}
                                 << Vars{{"d", "23.5"}};
    QTest::newRow("SONAR nan") << QByteArray("Pnan&") << "SONAR" << QStringList{"d"} << Vars{} << Vars{{"d", "0"}};
    QTest::newRow("DHT11") << QByteArray("R23.5!Q61*") << "DHT11" << QStringList{"t", "h"} << Vars{}
                           << Vars{{"t", "23.5"}, {"h", "61"}};
    // When both outputs name v, the humidity written second is the one kept.
    QTest::newRow("DHT11 same var") << QByteArray("R23.5!Q61*") << "DHT11" << QStringList{"v", "v"} << Vars{}
                                    << Vars{{"v", "61"}};
    QTest::newRow("LoadCell negative") << QByteArray("T-3.25^") << "LoadCell" << QStringList{"w"} << Vars{}
                                       << Vars{{"w", "-3.25"}};
}

void TestBoardEffects::readings()
{
    QFETCH(QByteArray, frames);
    QFETCH(QString, code);
    QFETCH(QStringList, params);
    QFETCH(Vars, vars);
    QFETCH(Vars, expected);
    Rig r;
    for (const auto &[name, value] : vars)
        r.tick.store.setVar(name, value);
    if (!frames.isEmpty()) {
        r.port.incoming = frames;
        // Ten milliseconds of clock is one poll period, so the link reads incoming once.
        r.clock.advance(10);
    }
    r.run(code, params);
    QVERIFY(r.tick.errors.isEmpty());
    // Effects that read must not write anything to the board.
    QVERIFY(r.port.writes.isEmpty());
    for (const auto &[name, value] : expected)
        QCOMPARE(r.tick.store.getVar(name), value);
}

QTEST_GUILESS_MAIN(TestBoardEffects)
#include "tst_boardeffects.moc"
