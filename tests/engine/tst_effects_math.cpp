/*
 * Tests the math, text and time effects by running single blocks through BlockRun against an
 * EffectRegistry. init rebuilds the registry before each test function, so every test starts with
 * only the math and time effects registered. BlockRun::run returns false on failure and fills
 * error with a number, description and source. var, has and setVar read and seed variables. clock
 * is a manual clock that drives timers and waits. terminated, suspended, resumed and messages show
 * how the block ended. Two table-driven tests check stored number texts and error numbers. The
 * rest cover parameter resolution, ASSIGN to a user window, RND bounds, the TON and TRESET timers,
 * TIMER and TIMESET1.
 */
#include <QtTest>
#include "tst_effects_math_context.h"
#include "engine/effects_math.h"
#include "engine/ondelay_timers.h"

using namespace qv;
using namespace qv::testing;

class TestEffectsMath : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so no registrations carry over between tests.
    void init()
    {
        registry = EffectRegistry();
        registerMathEffects(registry);
        registerTimeEffects(registry);
    }
    void numberTexts_data();
    void numberTexts();
    void failures_data();
    void failures();
    void parametersResolve();
    void definitionReadsAsWritten();
    void assign();
    void assignToUserWindow();
    void mathExpression();
    void rndStaysInRange();
    void onDelayTimer();
    void onDelayTimerRestartAndReset();
    void onDelayTimerNames();
    void onDelayTimerAcrossMidnight();
    void onDelayTimerBadPreset();
    void timerWaitsOnTheClock();
    void timerNeedsANumber();
    void timeset();

private:
    // Every BlockRun::run in these tests looks its code up here.
    EffectRegistry registry;
};

// Each row runs one code and expects the target variable to hold the stored text exactly.
// Functions like SINE take the target first, while ADD, DIVIDE, COMP and JOIN take it last.
void TestEffectsMath::numberTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("stored");
    auto row = [](const char *name, const char *code, QStringList p, const char *target, const char *stored) {
        QTest::newRow(name) << QString::fromLatin1(code) << p << QString::fromLatin1(target) << QString::fromLatin1(stored);
    };
    row("add decimals", "ADD", {"0.1", "0.2", "r"}, "r", "0.3");
    // Results print with at most 15 significant digits and no trailing zeros. So 1/3 gives
    // 0.333333333333333, and the square root of 2 gives 1.4142135623731.
    row("divide third", "DIVIDE", {"1", "3", "r"}, "r", "0.333333333333333");
    row("divide 10 4", "DIVIDE", {"10", "4", "r"}, "r", "2.5");
    row("subtract order", "SUBTRACT", {"5", "8", "r"}, "r", "-3");
    row("multiply", "MULTIPLY", {"1.5", "4", "r"}, "r", "6");
    // 999999999999999 + 1 reaches 15 integer digits and prints in E form as 1E+15.
    row("add big", "ADD", {"999999999999999", "1", "r"}, "r", "1E+15");
    // Angles are in radians and LOG is natural, so LOG of 100 gives 4.605….
    row("sine radians", "SINE", {"r", "90"}, "r", "0.893996663600558");
    row("cos", "COS", {"r", "0"}, "r", "1");
    row("tan", "TAN", {"r", "0"}, "r", "0");
    row("log", "LOG", {"r", "100"}, "r", "4.60517018598809");
    row("sqr", "SQR", {"r", "2"}, "r", "1.4142135623731");
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Asking for more places than
    // the number has leaves it unchanged.
    row("round half even", "ROUND", {"r", "2.5", "0"}, "r", "2");
    row("round 3.5", "ROUND", {"r", "3.5", "0"}, "r", "4");
    row("round places", "ROUND", {"r", "3.14159", "2"}, "r", "3.14");
    row("round many places", "ROUND", {"r", "3.14159", "400"}, "r", "3.14159");
    row("fix", "FIX", {"r", "-2.7"}, "r", "-2");
    row("abs", "ABS", {"r", "-2.7"}, "r", "2.7");
    row("power", "POWER", {"r", "2", "10"}, "r", "1024");
    // POWER drops the fraction of its result: 2^0.5 = 1.414 gives 1, and 2^-1 = 0.5 gives 0.
    row("power root floors", "POWER", {"r", "2", "0.5"}, "r", "1");
    row("power negative exponent", "POWER", {"r", "2", "-1"}, "r", "0");
    row("power negative base", "POWER", {"r", "-2", "3"}, "r", "-8");
    row("max", "MAX", {"r", "3", "-7"}, "r", "3");
    row("min", "MIN", {"r", "3", "-7"}, "r", "-7");
    row("max equal", "MAX", {"r", "4", "4"}, "r", "4");
    // COMP ignores case and surrounding quotes, and stores -1, 0 or 1.
    row("comp case", "COMP", {"abc", "ABC", "r"}, "r", "0");
    row("comp quoted", "COMP", {"\"apple\"", "pear", "r"}, "r", "-1");
    row("comp after", "COMP", {"pear", "apple", "r"}, "r", "1");
    row("join quoted", "JOIN", {"\"Hello \"", "World", "r"}, "r", "Hello World");
    row("join plain", "JOIN", {"Hello ", "World", "r"}, "r", "Hello World");
    // Text that is not a number and names no variable reads as 0, so abc + 2 gives 2.
    row("text reads zero", "ADD", {"abc", "2", "r"}, "r", "2");
    row("definition", "DEFINITION", {"x", "3.14159265"}, "x", "3.14159265");
    row("pi", "Pi", {"p", "3.14159265358979"}, "p", "3.14159265358979");
    row("assign text", "ASSIGN", {"s", "hello"}, "s", "hello");
    // ASSIGN keeps the quotes of its value, unlike JOIN and COMP.
    row("assign quoted number", "ASSIGN", {"s", "\"3.14\""}, "s", "\"3.14\"");
    row("expression", "MATHEXPRESSION", {"e", "2*(3+4)"}, "e", "14");
}

void TestEffectsMath::numberTexts()
{
    QFETCH(QString, code);
    QFETCH(QStringList, params);
    QFETCH(QString, target);
    QFETCH(QString, stored);
    BlockRun b;
    // If run fails, the error description becomes the failure message.
    QVERIFY2(b.run(registry, code, params), qPrintable(b.error ? b.error->description : QString()));
    QCOMPARE(b.var(target), stored);
    QVERIFY(!b.terminated);
}

// Each row expects run to fail with the error number given. DIVIDE alone shows the split: 1/0
// gives 11 and 0/0 gives 6. The three expression rows tell an unknown name, trailing input and an
// unknown function apart.
void TestEffectsMath::failures_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<int>("number");
    QTest::newRow("divide by zero") << "DIVIDE" << QStringList{"1", "0", "r"} << 11;
    QTest::newRow("zero by zero") << "DIVIDE" << QStringList{"0", "0", "r"} << 6;
    QTest::newRow("product overflow") << "MULTIPLY" << QStringList{"1E300", "1E300", "r"} << 6;
    QTest::newRow("log zero") << "LOG" << QStringList{"r", "0"} << 5;
    QTest::newRow("sqr negative") << "SQR" << QStringList{"r", "-1"} << 5;
    QTest::newRow("power fraction of negative") << "POWER" << QStringList{"r", "-8", "0.5"} << 5;
    QTest::newRow("power overflow") << "POWER" << QStringList{"r", "10", "400"} << 6;
    QTest::newRow("round negative places") << "ROUND" << QStringList{"r", "1.5", "-1"} << 5;
    QTest::newRow("round places overflow") << "ROUND" << QStringList{"r", "1.5", "3000000000"} << 6;
    QTest::newRow("expression name") << "MATHEXPRESSION" << QStringList{"e", "2*x"} << 59003;
    QTest::newRow("expression trailing") << "MATHEXPRESSION" << QStringList{"e", "1 2"} << 59000;
    QTest::newRow("expression function") << "MATHEXPRESSION" << QStringList{"e", "foo(1)"} << 59004;
}

void TestEffectsMath::failures()
{
    QFETCH(QString, code);
    QFETCH(QStringList, params);
    QFETCH(int, number);
    BlockRun b;
    QVERIFY(!b.run(registry, code, params));
    QVERIFY(b.error);
    QCOMPARE(b.error->number, number);
    QVERIFY(!b.error->description.isEmpty());
    QCOMPARE(b.error->source, kEngineErrorSource);
    // A failing block stores nothing, whether its target is r or e.
    QVERIFY(!b.has(QStringLiteral("r")) && !b.has(QStringLiteral("e"))); // nothing stored
}

void TestEffectsMath::parametersResolve()
{
    // Value parameters resolve as variable names, ignoring case: "a" finds A = 2, and the unset
    // "abc" reads 0.
    BlockRun b;
    b.setVar(QStringLiteral("A"), QStringLiteral("2"));
    QVERIFY(b.run(registry, QStringLiteral("ADD"), {"a", "abc", "Sum"}));
    QCOMPARE(b.var(QStringLiteral("sum")), QStringLiteral("2"));
    // The target is a name as written, never resolved.
    b.setVar(QStringLiteral("t"), QStringLiteral("other"));
    QVERIFY(b.run(registry, QStringLiteral("MULTIPLY"), {"3", "a", "t"}));
    QCOMPARE(b.var(QStringLiteral("t")), QStringLiteral("6"));
    QVERIFY(!b.has(QStringLiteral("other")));
    // The resolved value's quotes are removed before joining.
    b.setVar(QStringLiteral("w"), QStringLiteral("\"World\""));
    QVERIFY(b.run(registry, QStringLiteral("JOIN"), {"Hello ", "w", "j"}));
    QCOMPARE(b.var(QStringLiteral("j")), QStringLiteral("Hello World"));
}

void TestEffectsMath::definitionReadsAsWritten()
{
    BlockRun b;
    b.setVar(QStringLiteral("v"), QStringLiteral("9"));
    // "v" is not a number, so DEFINITION stores 0 even though a variable v holds 9.
    QVERIFY(b.run(registry, QStringLiteral("DEFINITION"), {"x", "v"}));
    QCOMPARE(b.var(QStringLiteral("x")), QStringLiteral("0"));
    // The number text is itself resolved: a variable named 5 gives its value.
    b.setVar(QStringLiteral("5"), QStringLiteral("five"));
    QVERIFY(b.run(registry, QStringLiteral("DEFINITION"), {"y", "5.0"}));
    QCOMPARE(b.var(QStringLiteral("y")), QStringLiteral("five"));
}

// ASSIGN copies the resolved value of its source. A number with a point and no linked window
// terminates the run with the message and stores nothing.
void TestEffectsMath::assign()
{
    BlockRun b;
    b.setVar(QStringLiteral("src"), QStringLiteral("value"));
    QVERIFY(b.run(registry, QStringLiteral("ASSIGN"), {"dst", "src"}));
    QCOMPARE(b.var(QStringLiteral("dst")), QStringLiteral("value"));
    // A number with a point means a property of the user window, which is not loaded.
    QVERIFY(b.run(registry, QStringLiteral("ASSIGN"), {"x", "3.14"}));
    QVERIFY(b.terminated);
    QCOMPARE(b.messages.lines, QStringList{QStringLiteral("This operation requires\r\nwindow to be loaded!")});
    QVERIFY(!b.has(QStringLiteral("x")));
}

// With a window linked, ASSIGN passes target and source as written to processObjectDefinition. A
// false answer terminates the run, but run itself still returns true.
void TestEffectsMath::assignToUserWindow()
{
    struct Window : UserWindowLink {
        QStringList calls;
        bool answer = true;
        bool processObjectDefinition(const QString &t, const QString &s) override
        {
            calls << t + u'|' + s;
            return answer;
        }
    } window;
    BlockRun b;
    b.services_.userWindow = &window;
    QVERIFY(b.run(registry, QStringLiteral("ASSIGN"), {"Label1.Caption", "\"Hi\""}));
    QVERIFY(!b.terminated);
    window.answer = false;
    QVERIFY(b.run(registry, QStringLiteral("ASSIGN"), {"v", "Text1.Text"}));
    QVERIFY(b.terminated);
    QCOMPARE(window.calls, (QStringList{"Label1.Caption|\"Hi\"", "v|Text1.Text"}));
}

// The expression parameter is resolved first, so the formula stored in a variable is what gets
// evaluated.
void TestEffectsMath::mathExpression()
{
    BlockRun b;
    b.setVar(QStringLiteral("formula"), QStringLiteral("2*(3+4)"));
    QVERIFY(b.run(registry, QStringLiteral("MATHEXPRESSION"), {"r", "formula"}));
    QCOMPARE(b.var(QStringLiteral("r")), QStringLiteral("14"));
}

// The clock moves 7 ms before each draw. "1","6" must stay in 1 to 6 and hit all six values over
// 600 draws. "5","10" is allowed anywhere from 5 to 14.
void TestEffectsMath::rndStaysInRange()
{
    BlockRun b;
    QSet<int> seen;
    for (int i = 0; i < 600; ++i) {
        b.clock.advance(7);
        QVERIFY(b.run(registry, QStringLiteral("RND"), {"d", "1", "6"}));
        const int v = b.var(QStringLiteral("d")).toInt();
        QVERIFY2(v >= 1 && v <= 6, qPrintable(b.var(QStringLiteral("d"))));
        seen.insert(v);
        QVERIFY(b.run(registry, QStringLiteral("RND"), {"e", "5", "10"}));
        const int w = b.var(QStringLiteral("e")).toInt();
        QVERIFY(w >= 5 && w <= 14);
    }
    QCOMPARE(seen.size(), 6);
}

// TON on TMn runs timer n, counting only the whole seconds of the preset: 2.9 is not yet due at
// 1990 ms but is due at 2010 ms. The variable reads "0" while the timer runs and "1" once it is
// due.
void TestEffectsMath::onDelayTimer()
{
    BlockRun b;
    OnDelayTimers timers(&b.clock);
    b.services_.timers = &timers;
    b.clock.setTimeOfDay(3600);
    QVERIFY(b.run(registry, QStringLiteral("TON"), {"TM0", "2.9"}));
    QCOMPARE(b.var(QStringLiteral("TM0")), QStringLiteral("0"));
    QCOMPARE(timers.state(0), OnDelayTimers::State::Off);
    QCOMPARE(OnDelayTimers::stateColour(timers.state(0)), 0x000000FFu);
    b.clock.advance(1990);
    QCOMPARE(b.var(QStringLiteral("TM0")), QStringLiteral("0"));
    QVERIFY(timers.isRunning(0));
    QCOMPARE(timers.presetText(0), QStringLiteral("2.9"));
    b.clock.advance(20); // 2 s: the whole part of the preset
    QCOMPARE(b.var(QStringLiteral("TM0")), QStringLiteral("1"));
    QVERIFY(!timers.isRunning(0));
    QCOMPARE(timers.state(0), OnDelayTimers::State::On);
    QCOMPARE(OnDelayTimers::stateColour(timers.state(0)), 0x0000FF00u);
    QVERIFY(!b.clock.hasPending()); // a due timer no longer ticks
    // TRESET of a due timer: "0" until the next TON.
    QVERIFY(b.run(registry, QStringLiteral("TRESET"), {"TM0"}));
    QCOMPARE(b.var(QStringLiteral("TM0")), QStringLiteral("0"));
    b.clock.advance(5000);
    QCOMPARE(b.var(QStringLiteral("TM0")), QStringLiteral("0"));
    // A preset of 0 is due at the first tick; the run being over does not matter.
    QVERIFY(b.run(registry, QStringLiteral("TON"), {"TM3", "0"}));
    b.stopRun();
    // With a preset of 0, the first tick of kTickMs is enough.
    b.clock.advance(OnDelayTimers::kTickMs);
    QCOMPARE(b.var(QStringLiteral("TM3")), QStringLiteral("1"));
}

// A second TON restarts the timer at 2000 ms with preset 2, so at 3500 ms only 1.5 s have elapsed.
// TRESET does not restart it: it is due 600 ms later, at 2.1 s.
void TestEffectsMath::onDelayTimerRestartAndReset()
{
    BlockRun b;
    OnDelayTimers timers(&b.clock);
    b.services_.timers = &timers;
    QVERIFY(b.run(registry, QStringLiteral("TON"), {"TM1", "3"}));
    b.clock.advance(2000);
    QVERIFY(b.run(registry, QStringLiteral("TON"), {"TM1", "2"})); // starts over with the new preset
    b.clock.advance(1500);
    QCOMPARE(b.var(QStringLiteral("TM1")), QStringLiteral("0"));
    QVERIFY(timers.elapsed(1) < 1.6f);
    // TRESET of a running timer: "0" now, "1" when due.
    QVERIFY(b.run(registry, QStringLiteral("TRESET"), {"TM1"}));
    QCOMPARE(b.var(QStringLiteral("TM1")), QStringLiteral("0"));
    QVERIFY(timers.isRunning(1));
    b.clock.advance(600);
    QCOMPARE(b.var(QStringLiteral("TM1")), QStringLiteral("1"));
}

// Only names spelled TM followed by a timer number start a timer. "tm0", "TM10", "TM" and "T M1"
// just create an empty variable and leave no clock work. TRESET on such a name leaves its value
// alone.
void TestEffectsMath::onDelayTimerNames()
{
    BlockRun b;
    OnDelayTimers timers(&b.clock);
    b.services_.timers = &timers;
    for (const char *name : {"tm0", "TM10", "TM", "T M1"}) {
        QVERIFY(b.run(registry, QStringLiteral("TON"), {name, "1"}));
        QVERIFY(b.has(QString::fromLatin1(name)));
        QCOMPARE(b.var(QString::fromLatin1(name)), QString());
    }
    QVERIFY(!b.clock.hasPending());
    b.setVar(QStringLiteral("tm5"), QStringLiteral("x"));
    QVERIFY(b.run(registry, QStringLiteral("TRESET"), {"tm5"}));
    QCOMPARE(b.var(QStringLiteral("tm5")), QStringLiteral("x"));
}

// Starting 2 s before midnight, a 5 s preset is not due at 4.9 s but is due at 5.1 s, so the day
// boundary does not disturb it.
void TestEffectsMath::onDelayTimerAcrossMidnight()
{
    BlockRun b;
    OnDelayTimers timers(&b.clock);
    b.services_.timers = &timers;
    b.clock.setTimeOfDay(86400 - 2); // 23:59:58
    QVERIFY(b.run(registry, QStringLiteral("TON"), {"TM9", "5"}));
    b.clock.advance(4900);
    QCOMPARE(b.var(QStringLiteral("TM9")), QStringLiteral("0"));
    b.clock.advance(200);
    QCOMPARE(b.var(QStringLiteral("TM9")), QStringLiteral("1"));
}

// A preset that is not a number still lets TON succeed. The timer stops, the variable reads "0",
// one message names TM2, and nothing stays pending on the clock.
void TestEffectsMath::onDelayTimerBadPreset()
{
    BlockRun b;
    OnDelayTimers timers(&b.clock);
    timers.setMessageSink(&b.messages);
    b.services_.timers = &timers;
    QVERIFY(b.run(registry, QStringLiteral("TON"), {"TM2", "soon"}));
    b.clock.advance(100);
    QVERIFY(!timers.isRunning(2));
    QCOMPARE(b.var(QStringLiteral("TM2")), QStringLiteral("0"));
    QCOMPARE(b.messages.lines.size(), 1);
    QVERIFY(b.messages.lines.at(0).contains(QStringLiteral("TM2")));
    QVERIFY(!b.clock.hasPending());
}

// TIMER suspends the block for the resolved seconds, so t = 0.5 resumes after exactly 500 ms.
// stopRun during a wait still lets the full second pass.
void TestEffectsMath::timerWaitsOnTheClock()
{
    BlockRun b;
    b.setVar(QStringLiteral("t"), QStringLiteral("0.5"));
    QVERIFY(b.run(registry, QStringLiteral("TIMER"), {"t", "sec"}));
    QVERIFY(b.suspended);
    b.clock.advance(499);
    QCOMPARE(b.resumed, 0);
    b.clock.advance(1);
    QCOMPARE(b.resumed, 1);
    // Stop during the wait does not shorten it.
    QVERIFY(b.run(registry, QStringLiteral("TIMER"), {"1", ""}));
    b.stopRun();
    b.clock.advance(999);
    QCOMPARE(b.resumed, 1);
    b.clock.advance(1);
    QCOMPARE(b.resumed, 2);
}

// A duration that is not a number fails with 13 and does not suspend.
void TestEffectsMath::timerNeedsANumber()
{
    BlockRun b;
    QVERIFY(!b.run(registry, QStringLiteral("TIMER"), {"soon", ""}));
    QCOMPARE(b.error->number, 13);
    QVERIFY(!b.suspended);
}

// TIMESET1 stores ON when the clock's hour and minute match its parameters, and OFF otherwise. At
// 07:05:30, "7" and "5" match, but "07" or "05" do not, so the values compare as text. The
// variable h resolves to 19, and 0:00 matches "0","0".
void TestEffectsMath::timeset()
{
    BlockRun b;
    b.clock.setTimeOfDay(7 * 3600 + 5 * 60 + 30);
    QVERIFY(b.run(registry, QStringLiteral("TIMESET1"), {"7", "5", "state"}));
    QCOMPARE(b.var(QStringLiteral("state")), QStringLiteral("ON"));
    QVERIFY(b.run(registry, QStringLiteral("TIMESET1"), {"07", "5", "state"}));
    QCOMPARE(b.var(QStringLiteral("state")), QStringLiteral("OFF"));
    QVERIFY(b.run(registry, QStringLiteral("TIMESET1"), {"7", "05", "state"}));
    QCOMPARE(b.var(QStringLiteral("state")), QStringLiteral("OFF"));
    b.clock.setTimeOfDay(19 * 3600 + 5 * 60);
    b.setVar(QStringLiteral("h"), QStringLiteral("19"));
    QVERIFY(b.run(registry, QStringLiteral("TIMESET1"), {"h", "5", "state"}));
    QCOMPARE(b.var(QStringLiteral("state")), QStringLiteral("ON"));
    b.clock.setTimeOfDay(0);
    QVERIFY(b.run(registry, QStringLiteral("TIMESET1"), {"0", "0", "state"}));
    QCOMPARE(b.var(QStringLiteral("state")), QStringLiteral("ON"));
}

QTEST_GUILESS_MAIN(TestEffectsMath)
#include "tst_effects_math.moc"
