/*
 * Runs small flowcharts through the Interpreter in an EngineRig, whose manual clock drives the
 * ticks, and checks console output, reported messages, the call stack and the variable store. A
 * line "tag ACTION|p1|p2..." declares a block, and "a>b", optionally followed by a caption such as
 * YES or NO, connects two blocks. The tests cover trapped failures, comparison rules and the frame
 * START pushes. They also cover how stop, pause, run and continueRun interact with a block that is
 * still waiting. addTestEffects adds blocks that wait, fail or throw on purpose.
 */
#include <QtTest>
#include <QTemporaryDir>

#include "enginerig.h"
#include "engine/expr_failure.h"

using namespace qv;
using namespace qv::test;

namespace {

// Test-only blocks: a wait of p1 seconds that records its completion, and a counter.
void addTestEffects(Interpreter &in, QStringList *log)
{
    // T_WAIT reads p1 as seconds and hands the rest of its work to ctx.wait. The callback logs
    // whether the run was still going when the wait ended.
    in.registry().add("T_WAIT", [log](EffectContext &ctx) {
        const double s = ctx.value(1).toDouble();
        ctx.wait(s, [log](EffectContext &c) { log->append(c.running() ? "wait done" : "wait done, stopped"); });
    });
    // T_FAIL fails through the context with a source, a text and a number, while T_EXPR and T_ODD
    // let an ExprFailure and a plain int escape instead.
    in.registry().add("T_FAIL", [](EffectContext &ctx) { ctx.fail("T_FAIL", "Division by zero", 11); });
    in.registry().add("T_EXPR", [](EffectContext &) { throw ExprFailure{6, "Overflow"}; });
    in.registry().add("T_ODD", [](EffectContext &) { throw 42; });
}

} // namespace

class TestInterpreter : public QObject
{
    Q_OBJECT
private slots:
    void flowcharts_data()
    {
        QTest::addColumn<QStringList>("chart");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("output");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("hello world")
            << QStringList{"id1 START", "id2 OUTPUT|Hello World", "id3 STOP", "id1>id2", "id2>id3"} << QStringList{}
            << QStringList{"Hello World"} << QStringList{};
        // INPUT echoes the prompt, " >" and the typed text as one console line.
        QTest::newRow("input then output")
            << QStringList{"id1 START", "id2 INPUT|Name|n", "id3 OUTPUT|Hi|n", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"}
            << QStringList{"Bob"} << QStringList{"Name >Bob", "Hi Bob"} << QStringList{};
        // Each pass reads the next typed line; IF_LESS takes YES for 1 and 2 and NO at 3.
        QTest::newRow("counting loop with IF_LESS")
            << QStringList{"id1 START", "id2 INPUT|n?|n", "id3 OUTPUT|n=|n", "id4 IF_LESS|n|3", "id5 STOP",
                           "id1>id2", "id2>id3", "id3>id4", "id4>id2 YES", "id4>id5 NO"}
            << QStringList{"1", "2", "3"}
            << QStringList{"n? >1", "n= 1", "n? >2", "n= 2", "n? >3", "n= 3"} << QStringList{};
        // ADD on an i that was never set starts from 0, so the loop prints 1, 2 and 3 with no
        // message.
        QTest::newRow("counting loop with ADD")
            << QStringList{"id1 START", "id2 ADD|i|1|i", "id3 OUTPUT|i|i", "id4 IF_LESS|i|3", "id5 STOP", "id1>id2",
                           "id2>id3", "id3>id4", "id4>id2 YES", "id4>id5 NO"}
            << QStringList{} << QStringList{"i 1", "i 2", "i 3"} << QStringList{};
        // The block runs, and the run then ends with a message naming the block that has no
        // outgoing connector.
        QTest::newRow("missing connector")
            << QStringList{"id1 START", "id2 OUTPUT|x", "id1>id2"} << QStringList{} << QStringList{"x"}
            << QStringList{"Block: id2 - NOT CONNECTED!"};
        // Action codes match with case, so "if_equal" is unknown and ends the run with this
        // message.
        QTest::newRow("unknown action")
            << QStringList{"id1 START", "id2 if_equal|1|1", "id1>id2"} << QStringList{} << QStringList{}
            << QStringList{"timerRunner_Timer(). UNKNOWN ACTION!: if_equal"};
        QTest::newRow("empty action")
            << QStringList{"id1 START", "id2 ", "id1>id2"} << QStringList{} << QStringList{}
            << QStringList{"timerRunner_Timer(). UNKNOWN ACTION!: "};
        QTest::newRow("no START") << QStringList{"id1 OUTPUT|x"} << QStringList{} << QStringList{}
                                  << QStringList{"Block: START - not found!"};
        // A decision that takes NO needs a connector captioned NO, and two YES connectors do not
        // replace it.
        QTest::newRow("decision without NO")
            << QStringList{"id1 START", "id2 IF_EQUAL|1|2", "id3 STOP", "id1>id2", "id2>id3 YES", "id2>id3 YES"}
            << QStringList{} << QStringList{} << QStringList{"Block: id2 - no connection with: NO"};
        // Connector captions match without case ("yes"), but tags match with case, so "ID2>id4"
        // does not leave id2. The YES branch is taken here, so no message appears.
        QTest::newRow("caption compares without case, tags with case")
            << QStringList{"id1 START", "id2 IF_LESS|1|2", "id3 OUTPUT|yes", "id4 STOP", "id1>id2", "ID2>id4",
                           "id2>id3 yes", "id3>id4"}
            << QStringList{} << QStringList{"yes"} << QStringList{};
        // A connector to a tag that does not exist ends the run without a message, unlike a block
        // with no connector at all.
        QTest::newRow("connector to a missing block ends silently")
            << QStringList{"id1 START", "id2 OUTPUT|a", "id1>id2", "id2>id9"} << QStringList{} << QStringList{"a"}
            << QStringList{};
        // An undefined variable prints as 0 and adds a message, while the run goes on to STOP.
        QTest::newRow("undefined output variable")
            << QStringList{"id1 START", "id2 OUTPUT|v|nope", "id3 STOP", "id1>id2", "id2>id3"} << QStringList{}
            << QStringList{"v 0"} << QStringList{"Variable: nope - not defined!"};
        QTest::newRow("intersection")
            << QStringList{"id1 START", "id2 INTERSECTION", "id3 OUTPUT|through", "id4 STOP", "id1>id2", "id2>id3",
                           "id3>id4"}
            << QStringList{} << QStringList{"through"} << QStringList{};
    }

    void flowcharts()
    {
        QFETCH(QStringList, chart);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, output);
        QFETCH(QStringList, messages);
        EngineRig rig;
        rig.build(chart);
        rig.typed = typed;
        // editMenusEnabled must first be emitted with false when the run begins and last with true
        // when it ends.
        QSignalSpy menus(rig.in.get(), &Interpreter::editMenusEnabled);
        rig.runToEnd();
        // Every chart must end stopped, with no tick left open.
        QVERIFY(rig.in->isStopped());
        QVERIFY(!rig.in->tickInProgress());
        QCOMPARE(rig.output(), output);
        QCOMPARE(rig.sink.lines, messages);
        QVERIFY(menus.size() >= 2);
        QCOMPARE(menus.first().at(0).toBool(), false);
        QCOMPARE(menus.last().at(0).toBool(), true);
    }

    void decisions_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("yes");
        // Operands compare as numbers, so 2 is less than 10 and 1.50 equals 1.5. Reading stops at
        // a comma, so "1,5" reads 1, and text that is not a number reads 0.
        QTest::newRow("less numbers not text") << "IF_LESS" << "2" << "10" << true;
        QTest::newRow("equal 1.50 1.5") << "IF_EQUAL" << "1.50" << "1.5" << true;
        QTest::newRow("comma ends number") << "IF_EQUAL" << "1,5" << "1" << true;
        QTest::newRow("text reads 0") << "IF_LESS" << "abc" << "1" << true;
        QTest::newRow("texts both 0") << "IF_EQUAL" << "abc" << "xyz" << true;
        // ON and OFF in capitals read as 1 and 0, while "on" is not recognised and reads 0.
        QTest::newRow("ON is 1") << "IF_EQUAL" << "ON" << "1" << true;
        QTest::newRow("OFF is 0") << "IF_EQUAL" << "OFF" << "0" << true;
        QTest::newRow("on lower is 0") << "IF_EQUAL" << "on" << "1" << false;
        QTest::newRow("not equal OFF ON") << "IF_NOT_EQUAL_TO" << "OFF" << "ON" << true;
        QTest::newRow("not equal ON 1") << "IF_NOT_EQUAL_TO" << "ON" << "1" << false;
        QTest::newRow("greater ON 0") << "IF_GREATER" << "ON" << "0" << false;
        QTest::newRow("greater equal") << "IF_GREATER_EQUAL" << "3" << "3" << true;
        QTest::newRow("less equal") << "IF_LESS_EQUAL" << "4" << "3" << false;
        // IF_RFID_DATA compares the exact texts, with case and without reading them as numbers.
        QTest::newRow("rfid case") << "IF_RFID_DATA" << "abc" << "ABC" << false;
        QTest::newRow("rfid text not number") << "IF_RFID_DATA" << "1.0" << "1" << false;
        QTest::newRow("rfid equal") << "IF_RFID_DATA" << "x y" << "x y" << true;
        // A blank inside a number is skipped, so "1 2" reads 12, and "&H10" reads as hex 16.
        QTest::newRow("blank inside number") << "IF_EQUAL" << "1 2" << "12" << true;
        QTest::newRow("hex") << "IF_EQUAL" << "&H10" << "16" << true;
        // sw is the variable that the chart's INPUT sets to "ON", so its value compares as 1.
        QTest::newRow("variable operand") << "IF_EQUAL" << "sw" << "1" << true;
    }

    void decisions()
    {
        QFETCH(QString, code);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, yes);
        EngineRig rig;
        // INPUT||sw stores "ON" before the decision; the YES branch prints Y and the NO branch
        // prints N.
        rig.build({"id1 START", "id2 INPUT||sw", QStringLiteral("id3 %1|%2|%3").arg(code, left, right), "id4 OUTPUT|Y",
                   "id5 OUTPUT|N", "id6 STOP", "id1>id2", "id2>id3", "id3>id4 YES", "id3>id5 NO", "id4>id6", "id5>id6"});
        rig.typed = {"ON"};
        rig.runToEnd();
        // The last line is the decision's result; the first is INPUT's echo.
        QCOMPARE(rig.output().last(), yes ? QStringLiteral("Y") : QStringLiteral("N"));
        QCOMPARE(rig.sink.lines, QStringList{});
    }

    void outerFrameAndLocalVariables()
    {
        EngineRig rig;
        // START|a, b declares two local variables, and INPUT then keeps the tick waiting so the
        // frame can be inspected.
        rig.build({"id1 START|a, b", "id2 INPUT||a", "id3 STOP", "id1>id2", "id2>id3"});
        rig.typed = {"changed"};
        rig.in->run();
        // runDue runs only what is already due, leaving INPUT waiting for its line.
        rig.clock.runDue(); // START ran; INPUT waits
        CallStack &s = rig.in->stack();
        // START fills cells 248 down to 244 with these names, then takes two more cells for the
        // locals, leaving sp at 242.
        QCOMPARE(s.cell(248), QStringLiteral("PARAM"));
        QCOMPARE(s.cell(247), QStringLiteral("PAR-OS"));
        QCOMPARE(s.cell(246), QStringLiteral("RET-OS"));
        QCOMPARE(s.cell(245), QStringLiteral("CS-OS"));
        QCOMPARE(s.cell(244), QStringLiteral("IP-OS"));
        QCOMPARE(s.sp(), 242); // two local variables above the frame
        QCOMPARE(rig.in->vars().getVar("PARAM"), QStringLiteral("PAR-OS"));
        rig.settle();
        // After STOP both the frame and the locals are gone, and sp is back at 249, its value
        // before START.
        QCOMPARE(s.sp(), 249);
        QCOMPARE(rig.in->vars().getVar("PARAM"), QStringLiteral("PARAM"));
        // Restored to what they were before START: their own names, as nothing had set them.
        QCOMPARE(rig.in->vars().getVar("a"), QStringLiteral("a"));
        QCOMPARE(rig.in->vars().getVar("b"), QStringLiteral("b"));
        // RET-OS is still in the store after the run.
        QVERIFY(rig.in->vars().contains("RET-OS"));
        QCOMPARE(rig.sink.lines, QStringList{});
    }

    void localListEndsAtEmptyItem()
    {
        EngineRig rig;
        // The local list stops at its first empty item, so b after ",," is never declared.
        rig.build({"id1 START|a,,b", "id2 STOP", "id1>id2"});
        rig.in->run();
        rig.clock.runDue();
        QVERIFY(rig.in->isStopped());
        QVERIFY(rig.in->vars().contains("a"));
        QVERIFY(!rig.in->vars().contains("b"));
    }

    void builtinFunctions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("arg");
        QTest::addColumn<QString>("result");
        // FUNCTION|name|arg|r stores the function's result in r, and names match without case. fix
        // accepts a quoted number, cuts toward zero, and prints -0.5 as 0.
        QTest::newRow("fix quoted") << "fix" << "\"3.7\"" << "3";
        QTest::newRow("Fix negative") << "Fix" << "-3.7" << "-3";
        QTest::newRow("fix small negative") << "FIX" << "-0.5" << "0";
        // ExtractFileName keeps the text after the last backslash.
        QTest::newRow("extractfilename") << "ExtractFileName" << "C:\\a\\b.kqm" << "b.kqm";
        // An empty function name gives an empty result and no message.
        QTest::newRow("empty name") << "" << "whatever" << "";
        // FILEDIALOG passes a filter built from its argument to the interpreter's file chooser and
        // stores the chooser's answer, here empty.
        QTest::newRow("filedialog without chooser") << "FILEDIALOG" << "bmp,jpg" << "";
    }

    void builtinFunctions()
    {
        QFETCH(QString, name);
        QFETCH(QString, arg);
        QFETCH(QString, result);
        EngineRig rig;
        QString filter;
        if (name == "FILEDIALOG")
            rig.in->setFileChooser([&](const QString &f) {
                filter = f;
                return QString();
            });
        rig.build({"id1 START", QStringLiteral("id2 FUNCTION|%1|%2|r").arg(name, arg), "id3 OUTPUT|=|r", "id4 STOP",
                   "id1>id2", "id2>id3", "id3>id4"});
        rig.runToEnd();
        QCOMPARE(rig.output(), QStringList{"= " + result});
        QCOMPARE(rig.sink.lines, QStringList{});
        if (name == "FILEDIALOG")
            QCOMPARE(filter, QStringLiteral("bmp, jpg files|*.bmp;*.jpg"));
    }

    void helpers()
    {
        // makeFileFilter turns "bmp,jpg" into a caption and a pattern list joined by '|', and
        // empty input gives an empty filter.
        QCOMPARE(makeFileFilter("bmp,jpg"), QStringLiteral("bmp, jpg files|*.bmp;*.jpg"));
        QCOMPARE(makeFileFilter(""), QString());
        // listItemAt counts from 0 and trims blanks, and an index past the end gives empty text;
        // fieldAt also counts from 0.
        QCOMPARE(listItemAt(1, "a , b ,c"), QStringLiteral("b"));
        QCOMPARE(listItemAt(5, "a,b"), QString());
        QCOMPARE(fieldAt("a;b;c", 2, ';'), QStringLiteral("c"));
        // addBackslash appends a backslash only when the text does not already end with one.
        QCOMPARE(addBackslash(""), QStringLiteral("\\"));
        QCOMPARE(addBackslash("C:\\x\\"), QStringLiteral("C:\\x\\"));
        // fixValue keeps the leading whole-number part and drops the rest.
        QCOMPARE(fixValue("7.9abc"), QStringLiteral("7"));
    }

    void trappedFailureReportsAndEnds()
    {
        EngineRig rig;
        QStringList log;
        addTestEffects(*rig.in, &log);
        rig.build({"id1 START", "id2 T_FAIL", "id3 OUTPUT|never", "id1>id2", "id2>id3"});
        rig.runToEnd();
        // The trap report joins the heading, Source, Description and Error number with CRLF, with
        // no line end after the number.
        QCOMPARE(rig.sink.lines, QStringList{"timerRunner_Timer(). ERROR CATCHED: \r\nSource: T_FAIL\r\n"
                                             "Description: Division by zero\r\nError number: 11"});
        QCOMPARE(rig.output(), QStringList{});
        QVERIFY(rig.in->isStopped());
    }

    // A failure that an effect lets escape in any form is reported, ends the run and leaves the
    // program running.
    void anyEscapingFailureIsTrapped_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("report");
        QTest::newRow("evaluator failure") << "T_EXPR"
                                           << "timerRunner_Timer(). ERROR CATCHED: \r\nSource: T_EXPR\r\n"
                                              "Description: Overflow\r\nError number: 6";
        // An int carries no number or text of its own, so the report uses number 0 and a generic
        // description.
        QTest::newRow("anything else") << "T_ODD"
                                       << "timerRunner_Timer(). ERROR CATCHED: \r\nSource: T_ODD\r\n"
                                          "Description: Application-defined or object-defined error\r\nError number: 0";
    }

    void anyEscapingFailureIsTrapped()
    {
        QFETCH(QString, code);
        QFETCH(QString, report);
        EngineRig rig;
        QStringList log;
        addTestEffects(*rig.in, &log);
        rig.build({"id1 START", "id2 " + code, "id3 OUTPUT|never", "id1>id2", "id2>id3"});
        rig.runToEnd();
        QCOMPARE(rig.sink.lines, QStringList{report});
        QCOMPARE(rig.output(), QStringList{});
        QVERIFY(rig.in->isStopped());
        // The tick is closed even though the effect threw.
        QVERIFY(!rig.in->tickInProgress());
    }

    void stopDuringWait()
    {
        EngineRig rig;
        QStringList log;
        addTestEffects(*rig.in, &log);
        rig.build({"id1 START", "id2 T_WAIT|5", "id3 OUTPUT|after", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"});
        rig.in->run();
        rig.clock.runDue();
        QVERIFY(rig.in->tickInProgress());
        rig.clock.advance(1000);
        QVERIFY(rig.in->isRunning());
        // stop ends the run at once, but the waiting tick stays open until its wait ends. The
        // callback then sees a stopped run, so id3 never runs.
        rig.in->stop();
        QVERIFY(rig.in->isStopped());
        QVERIFY(rig.in->tickInProgress()); // the waiting block finishes its own work first
        rig.clock.advance(10000);
        // The five-second wait ended inside the further 10000 ms.
        QCOMPARE(log, QStringList{"wait done, stopped"});
        QVERIFY(!rig.in->tickInProgress());
        QCOMPARE(rig.output(), QStringList{});
        QCOMPARE(rig.sink.lines, QStringList{});
    }

    void stopDuringTimerBlock()
    {
        EngineRig rig;
        // TIMER|2 has no unit parameter, yet it waits two seconds, as the rerun below shows.
        rig.build({"id1 START", "id2 OUTPUT|before", "id3 TIMER|2", "id4 OUTPUT|after", "id5 STOP", "id1>id2",
                   "id2>id3", "id3>id4", "id4>id5"});
        rig.in->run();
        rig.clock.runDue();
        rig.clock.advance(1500);
        QVERIFY(rig.in->tickInProgress());
        // stop during TIMER: by the time the clock passes the two-second mark the tick is closed
        // and nothing after id3 has run.
        rig.in->stop();
        rig.clock.advance(1000);
        QVERIFY(!rig.in->tickInProgress());
        QVERIFY(rig.in->isStopped());
        QCOMPARE(rig.output(), QStringList{"before"});
        QCOMPARE(rig.sink.lines, QStringList{});
        // Unstopped, the same flowchart goes on after two seconds.
        rig.in->run();
        rig.clock.runDue();
        rig.clock.advance(1999);
        // run clears the console, so this single "before" belongs to the second run; 1999 ms in,
        // TIMER still holds it.
        QCOMPARE(rig.output(), QStringList{"before"});
        rig.settle();
        QCOMPARE(rig.output(), (QStringList{"before", "after"}));
    }

    void ticksNeverOverlapAWait()
    {
        EngineRig rig;
        QStringList log;
        addTestEffects(*rig.in, &log);
        // With a 10 ms interval, each advance(10) makes one tick due.
        rig.in->setInterval(10);
        rig.build({"id1 START", "id2 T_WAIT|1", "id3 OUTPUT|after", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"});
        rig.in->run();
        rig.clock.advance(10); // START
        rig.clock.advance(10); // T_WAIT begins
        const quint64 n = rig.in->blocksExecuted();
        // 500 ms of due ticks run no block while T_WAIT's tick is open, and the current block
        // stays id2.
        rig.clock.advance(500);
        QCOMPARE(rig.in->blocksExecuted(), n);
        QCOMPARE(rig.in->currentBlock()->tagId(), QStringLiteral("id2"));
        rig.settle();
        QCOMPARE(rig.output(), QStringList{"after"});
    }

    void pauseDuringWaitCompletesTheTick()
    {
        EngineRig rig;
        QStringList log;
        addTestEffects(*rig.in, &log);
        rig.build({"id1 START", "id2 T_WAIT|2", "id3 OUTPUT|after", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"});
        rig.in->run();
        rig.clock.runDue();
        // Pausing neither cuts the wait short nor drops it: the callback runs at 2000 ms and the
        // current block moves to id3, but no block runs while paused.
        rig.in->pause();
        rig.clock.advance(5000);
        QCOMPARE(log, QStringList{"wait done"});
        QVERIFY(rig.in->isPaused());
        QCOMPARE(rig.in->currentBlock()->tagId(), QStringLiteral("id3"));
        QCOMPARE(rig.output(), QStringList{});
        // continueRun resumes at id3.
        rig.in->continueRun();
        rig.settle();
        QCOMPARE(rig.output(), QStringList{"after"});
        QVERIFY(rig.in->isStopped());
    }

    void runDuringWaitStartsAFreshRun()
    {
        EngineRig rig;
        QStringList log;
        addTestEffects(*rig.in, &log);
        rig.build({"id1 START", "id2 OUTPUT|begin", "id3 T_WAIT|5", "id4 OUTPUT|after", "id5 STOP", "id1>id2",
                   "id2>id3", "id3>id4", "id4>id5"});
        rig.in->run();
        rig.clock.runDue();
        rig.clock.advance(3000);
        // The second run starts while the first wait is pending. The old wait ends at 5000 ms and
        // only logs, because its run was stopped.
        rig.in->run(); // the first wait ends at 5000, the second at 8000
        rig.clock.runDue();
        QCOMPARE(rig.in->currentBlock()->tagId(), QStringLiteral("id3"));
        rig.clock.advance(2500);
        QCOMPARE(log, QStringList{"wait done, stopped"});
        QCOMPARE(rig.in->currentBlock()->tagId(), QStringLiteral("id3")); // the old wait did not move it
        QVERIFY(rig.in->tickInProgress());
        rig.settle();
        QCOMPARE(rig.output(), (QStringList{"begin", "after"}));
        QCOMPARE(rig.sink.lines, QStringList{});
    }

    void stopDuringInputStoresNothing()
    {
        EngineRig rig;
        rig.build({"id1 START", "id2 INPUT|Age|age", "id3 OUTPUT|never", "id1>id2", "id2>id3"});
        rig.in->run();
        rig.clock.runDue();
        QVERIFY(rig.console.inputPending());
        // One key goes into the pending input. stop then drops the input, so the partial "4" is
        // echoed but never stored in age.
        rig.console.processKey('4');
        rig.in->stop();
        QVERIFY(!rig.console.inputPending());
        rig.settle();
        QVERIFY(!rig.in->vars().contains("age"));
        QCOMPARE(rig.output(), QStringList{"Age >4"});
        QVERIFY(!rig.in->tickInProgress());
    }

    void delayPacesTicksAndCanChange()
    {
        EngineRig rig;
        // With a 100 ms interval, the first block runs only when the first interval ends, not at
        // run().
        rig.in->setInterval(100);
        rig.build({"id1 START", "id2 INTERSECTION", "id3 INTERSECTION", "id4 INTERSECTION", "id5 STOP", "id1>id2",
                   "id2>id3", "id3>id4", "id4>id5"});
        rig.in->run();
        rig.clock.runDue();
        QCOMPARE(rig.in->blocksExecuted(), 0u);
        rig.clock.advance(100);
        QCOMPARE(rig.in->blocksExecuted(), 1u);
        rig.clock.advance(99);
        QCOMPARE(rig.in->blocksExecuted(), 1u);
        // The new interval counts from this call at 199 ms, so the next block runs at 1199 ms, not
        // 1100.
        rig.in->setInterval(1000);
        rig.clock.advance(999);
        QCOMPARE(rig.in->blocksExecuted(), 1u);
        rig.clock.advance(1);
        QCOMPARE(rig.in->blocksExecuted(), 2u);
        // No block runs while paused. After continueRun, three more ticks at 1000 ms run the
        // remaining blocks through STOP, five in total.
        rig.in->pause();
        rig.clock.advance(5000);
        QCOMPARE(rig.in->blocksExecuted(), 2u);
        rig.in->continueRun();
        rig.clock.advance(3000);
        QCOMPARE(rig.in->blocksExecuted(), 5u);
        QVERIFY(rig.in->isStopped());
    }

    void continueWithoutRunEndsAtOnce()
    {
        EngineRig rig;
        QSignalSpy menus(rig.in.get(), &Interpreter::editMenusEnabled);
        // continueRun with nothing running ends at once: the run timer stays off and
        // editMenusEnabled is emitted once.
        rig.in->continueRun();
        rig.clock.runDue();
        QVERIFY(rig.in->isStopped());
        QVERIFY(!rig.in->timerEnabled());
        QCOMPARE(menus.size(), 1);
    }

    void runRestartsFromStartWithClearedState()
    {
        EngineRig rig;
        // id3 leads back to id2, and only one line is typed, so the second INPUT is left waiting.
        rig.build({"id1 START", "id2 INPUT|?|x", "id3 OUTPUT|x|x", "id1>id2", "id2>id3", "id3>id2"});
        rig.typed = {"1"};
        rig.runToEnd(1000);
        QCOMPARE(rig.console.screenLines(), (QStringList{"? >1", "x 1", "? >_"}));
        // run restarts from START: the screen is cleared, x is gone, and the stack holds only
        // START's frame, so sp is 244.
        rig.in->run();
        rig.clock.runDue();
        QCOMPARE(rig.console.screenLines(), QStringList{"? >_"});
        QVERIFY(!rig.in->vars().contains("x"));
        QCOMPARE(rig.in->stack().sp(), 244);
    }

    void spokenOutput()
    {
        EngineRig rig;
        // A fourth parameter "1" also speaks the caption and value joined without a blank, while "
        // 1" with a leading blank does not speak. With no variable, only the caption is printed
        // and spoken.
        rig.build({"id1 START", "id2 INPUT||v", "id3 OUTPUT|Value|v|1", "id4 OUTPUT|Quiet|v| 1", "id5 OUTPUT|Solo||1",
                   "id6 STOP", "id1>id2", "id2>id3", "id3>id4", "id4>id5", "id5>id6"});
        rig.typed = {"7"};
        rig.runToEnd();
        QCOMPARE(rig.output(), (QStringList{" >7", "Value 7", "Quiet 7", "Solo"}));
        QCOMPARE(rig.speech.spoken, (QStringList{"Value7", "Solo"}));
    }
};

QTEST_GUILESS_MAIN(TestInterpreter)
#include "tst_interpreter.moc"
