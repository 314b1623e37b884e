// Whole flowcharts with the computing blocks, run headless by the interpreter.
#include <QtTest>
#include "enginerig.h"
#include "engine/effects_data.h"
#include "engine/ondelay_timers.h"
#include "tst_expr_cases.h"

using namespace qv;
using namespace qv::test;

class TestMathFlow : public QObject
{
    Q_OBJECT
private slots:
    // The same rows as the evaluator's own test, here passed through a MATHEXPRESSION block and
    // printed by OUTPUT.
    void expressionValues_data() { addExpressionValueRows(); }
    void expressionValues();
    void expressionFailures_data() { addExpressionFailureRows(); }
    void expressionFailures();
    void arithmeticLoop();
    void divideByZeroEndsTheRun();
    void onDelayTimerBesideTheRun();
    void timerBlockWaits();
    void csvLogging();
};

void TestMathFlow::expressionValues()
{
    QFETCH(QString, expr);
    QFETCH(QString, result);
    EngineRig rig;
    // MATHEXPRESSION|r|expr stores the value in r, and OUTPUT|=|r prints the caption and the value
    // separated by one blank.
    rig.build({"id1 START", "id2 MATHEXPRESSION|r|" + expr, "id3 OUTPUT|=|r", "id4 STOP", "id1>id2", "id2>id3",
               "id3>id4"});
    rig.runToEnd();
    QCOMPARE(rig.output(), QStringList{"= " + result});
    // A valid expression must leave no message; on failure, all messages are shown.
    QVERIFY2(rig.sink.lines.isEmpty(), qPrintable(rig.sink.lines.join(u'\n')));
}

void TestMathFlow::expressionFailures()
{
    QFETCH(QString, expr);
    QFETCH(int, number);
    QFETCH(QString, text);
    EngineRig rig;
    rig.build({"id1 START", "id2 MATHEXPRESSION|r|" + expr, "id3 OUTPUT|=|r", "id4 STOP", "id1>id2", "id2>id3",
               "id3>id4"});
    rig.runToEnd();
    // An evaluator failure stops the run before OUTPUT and gives exactly one report.
    QVERIFY(rig.in->isStopped());
    QCOMPARE(rig.output(), QStringList{});
    QCOMPARE(rig.sink.lines.size(), 1);
    const QString report = rig.sink.lines.at(0);
    // The report is the interpreter's trap text: a fixed heading, then Description and Error
    // number lines taken from the failure, joined by CRLF.
    QVERIFY(report.startsWith(QStringLiteral("timerRunner_Timer(). ERROR CATCHED: \r\n")));
    QVERIFY2(report.contains(QStringLiteral("\r\nDescription: ") + text + QStringLiteral("\r\n")), qPrintable(report));
    QVERIFY(report.endsWith(QStringLiteral("\r\nError number: ") + QString::number(number)));
}

void TestMathFlow::arithmeticLoop()
{
    // Sums 1..10 with ADD in a loop closed by IF_LESS.
    EngineRig rig;
    // ADD|x|y|z stores x+y in z, so id4 increments i and id5 adds i to sum. IF_LESS returns to id4
    // on YES while i < 10, which makes sum = 1+2+...+10 = 55. DIVIDE then stores 55/3 in third.
    rig.build({"id1 START", "id2 ASSIGN|i|0", "id3 ASSIGN|sum|0", "id4 ADD|i|1|i", "id5 ADD|sum|i|sum",
               "id6 IF_LESS|i|10", "id7 DIVIDE|sum|3|third", "id8 OUTPUT|sum|sum", "id9 OUTPUT|third|third",
               "id10 STOP", "id1>id2", "id2>id3", "id3>id4", "id4>id5", "id5>id6", "id6>id4 YES", "id6>id7 NO",
               "id7>id8", "id8>id9", "id9>id10"});
    rig.runToEnd();
    // 55/3 is printed to fifteen significant digits.
    QCOMPARE(rig.output(), (QStringList{"sum 55", "third 18.3333333333333"}));
}

void TestMathFlow::divideByZeroEndsTheRun()
{
    EngineRig rig;
    // DIVIDE|1|0|r divides by zero, so OUTPUT|after never runs.
    rig.build({"id1 START", "id2 DIVIDE|1|0|r", "id3 OUTPUT|after", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"});
    rig.runToEnd();
    QCOMPARE(rig.output(), QStringList{});
    QCOMPARE(rig.sink.lines.size(), 1);
    // The error number is 11 with "Division by zero", the same pair the evaluator reports for 1/0.
    QVERIFY(rig.sink.lines.at(0).endsWith(QStringLiteral("Description: Division by zero\r\nError number: 11")));
}

void TestMathFlow::onDelayTimerBesideTheRun()
{
    EngineRig rig;
    // The timers run on the rig's manual clock, so advancing that clock drives them even after the
    // run has ended.
    OnDelayTimers timers(&rig.clock);
    rig.in->services().timers = &timers;
    // TM0 is started for 2 seconds and reads 0 at once. After the 2.5 second TIMER it reads 1, and
    // TRESET returns it to 0. TM1 is started for 3 seconds just before STOP.
    rig.build({"id1 START", "id2 TON|TM0|2", "id3 OUTPUT|a|TM0", "id4 TIMER|2.5|sec", "id5 OUTPUT|b|TM0",
               "id6 TRESET|TM0", "id7 OUTPUT|c|TM0", "id8 TON|TM1|3", "id9 STOP", "id1>id2", "id2>id3", "id3>id4",
               "id4>id5", "id5>id6", "id6>id7", "id7>id8", "id8>id9"});
    rig.runToEnd();
    QCOMPARE(rig.output(), (QStringList{"a 0", "b 1", "c 0"}));
    // The run has ended; TM1 still becomes due in the store.
    QVERIFY(rig.in->isStopped());
    // Right after the run TM1 still reads 0; 3000 ms later it reads 1, although no block runs
    // anymore.
    QCOMPARE(rig.in->vars().ifVarGetValue(QStringLiteral("TM1")), QStringLiteral("0"));
    rig.clock.advance(3000);
    QCOMPARE(rig.in->vars().ifVarGetValue(QStringLiteral("TM1")), QStringLiteral("1"));
}

void TestMathFlow::timerBlockWaits()
{
    EngineRig rig;
    rig.build({"id1 START", "id2 TIMER|1.5|sec", "id3 OUTPUT|done", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"});
    rig.in->run();
    // At 1400 ms of the 1500 ms wait nothing is printed, and the tick is still open.
    rig.clock.advance(1400);
    QCOMPARE(rig.output(), QStringList{});
    QVERIFY(rig.in->tickInProgress());
    rig.settle();
    QCOMPARE(rig.output(), QStringList{"done"});
    // settle moved the clock at least the full 1.5 seconds before "done" appeared.
    QVERIFY(rig.clock.monotonicMs() >= 1500);
}

void TestMathFlow::csvLogging()
{
    QTemporaryDir root;
    // CRFILE and WRDATA write under this root's "Data Files" folder, and writes fail with a
    // message when that folder is missing.
    qputenv("QUORVEL_ROOT", root.path().toLocal8Bit());
    QVERIFY(QDir().mkpath(root.path() + QStringLiteral("/Data Files")));
    EngineRig rig;
    // 10:00:00 as seconds since midnight, the time on every data line.
    rig.clock.setTimeOfDay(10 * 3600);
    // CRFILE writes a header with the caption n, and the loop appends i = 1, 2, 3 with WRDATA. The
    // second CRFILE names a parent-folder path, which is refused with a message while the run goes
    // on to STOP.
    rig.build({"id1 START", "id2 CRFILE|run|n||||", "id3 ASSIGN|i|0", "id4 ADD|i|1|i", "id5 WRDATA|run|i||||",
               "id6 IF_LESS|i|3", "id7 CRFILE|..\\x|a||||", "id8 STOP", "id1>id2", "id2>id3", "id3>id4", "id4>id5",
               "id5>id6", "id6>id4 YES", "id6>id7 NO", "id7>id8"});
    rig.runToEnd();
    QFile f(root.path() + QStringLiteral("/Data Files/run.csv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), 5); // header, three lines, and the empty rest after the last line end
    // Splitting at '\n' leaves the '\r' of each CRLF at the end of every line.
    QCOMPARE(lines.at(0), QByteArray("Date ,Time,n,,,,\r"));
    for (int i = 1; i <= 3; ++i)
        QVERIFY2(lines.at(i).endsWith("," + QByteArray::number(i) + ",,,,\r"), lines.at(i).constData());
    QCOMPARE(rig.sink.lines.size(), 1);
    // The only message is the refusal of "..\x", and no file appeared beside the data folder.
    QVERIFY(rig.sink.lines.at(0).startsWith(QStringLiteral("CRFILE: \"..\\x\" is not a plain file name")));
    QVERIFY(!QFile::exists(root.path() + QStringLiteral("/x.csv")));
}

QTEST_GUILESS_MAIN(TestMathFlow)
#include "tst_effects_math_flow.moc"
