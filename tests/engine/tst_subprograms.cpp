/*
 * Drives the interpreter in-process through EngineRig, whose doc, in, sink, clock, console and
 * typed members are used here as the document, the interpreter, the collected messages, a clock
 * the test advances, the console and the queued typed lines. A FUNCTION block loads another .kqm
 * file from the project folder, runs it and returns, so most tests save one or more charts first
 * and afterwards check the output, the messages, the stack and which file the document holds. A
 * call frame is five stack cells and the stack pointer counts down: 249 with nothing pushed, 244
 * with only the outer frame of a run. The tests also pin whether an unsaved caller comes back with
 * its edits after a call ends, fails or is stopped.
 */
#include <QtTest>
#include <QTemporaryDir>

#include "enginerig.h"

using namespace qv;
using namespace qv::test;

class TestSubprograms : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Runs before every test; the folder lives as long as the test object, so files from earlier
    // tests are still there.
    void init() { QVERIFY(m_dir.isValid()); }

    void subprogramReturnsAValue()
    {
        // The sub-program prints its PARAM, then reads a typed line into RETURN, which becomes the
        // value handed back.
        QVERIFY(EngineRig::saveChart(path("twice.kqm"), {"id1 START", "id2 OUTPUT|arg|PARAM", "id3 INPUT|ret?|RETURN",
                                                         "id4 STOP", "id1>id2", "id2>id3", "id3>id4"}));
        // FUNCTION|twice|5|y gives the sub-program name, its argument and the variable that
        // receives the result.
        QVERIFY(EngineRig::saveChart(path("main.kqm"),
                                     {"id1 START", "id2 FUNCTION|twice|5|y", "id3 OUTPUT|y=|y", "id4 OUTPUT|param|PARAM",
                                      "id5 STOP", "id1>id2", "id2>id3", "id3>id4", "id4>id5"}));
        EngineRig rig;
        QVERIFY(rig.doc.load(path("main.kqm")));
        rig.typed = {"42"};
        rig.runToEnd();
        // "ret? >42" is the prompt plus the echoed typed line; afterwards the caller's own PARAM
        // prints as "PAR-OS".
        QCOMPARE(rig.output(), (QStringList{"arg 5", "ret? >42", "y= 42", "param PAR-OS"}));
        QCOMPARE(rig.sink.lines, QStringList{});
        QCOMPARE(rig.doc.projectFile(), path("main.kqm"));
        // 249 means every frame was popped: the call's frame on return and the outer one at STOP.
        QCOMPARE(rig.in->stack().sp(), 249);
        // PARAM holds the text "PARAM" again once the call's frame is gone.
        QCOMPARE(rig.in->vars().getVar("PARAM"), QStringLiteral("PARAM"));
    }

    // Made where letter case does not matter: the call names "square", the file is "Square.kqm".
    void namesInAnotherLetterCaseAreFound()
    {
        QVERIFY(EngineRig::saveChart(path("Square.kqm"), {"id1 START", "id2 OUTPUT|in square", "id3 STOP", "id1>id2", "id2>id3"}));
        QVERIFY(EngineRig::saveChart(path("Caller.kqm"), {"id1 START", "id2 FUNCTION|square||", "id3 OUTPUT|back", "id4 STOP",
                                                          "id1>id2", "id2>id3", "id3>id4"}));
        EngineRig rig;
        QVERIFY(rig.doc.load(path("Caller.kqm")));
        rig.runToEnd();
        QCOMPARE(rig.output(), (QStringList{"in square", "back"}));
        QCOMPARE(rig.sink.lines, QStringList{});
    }

    void localVariablesComeBack()
    {
        // The sub-program's START names a and b, and it then overwrites both with typed lines.
        QVERIFY(EngineRig::saveChart(path("clobber.kqm"), {"id1 START|a, b", "id2 INPUT||a", "id3 INPUT||b", "id4 STOP",
                                                           "id1>id2", "id2>id3", "id3>id4"}));
        QVERIFY(EngineRig::saveChart(path("main.kqm"),
                                     {"id1 START", "id2 INPUT||a", "id3 FUNCTION|clobber||", "id4 OUTPUT|a|a",
                                      "id5 OUTPUT|b|b", "id6 STOP", "id1>id2", "id2>id3", "id3>id4", "id4>id5", "id5>id6"}));
        EngineRig rig;
        QVERIFY(rig.doc.load(path("main.kqm")));
        rig.typed = {"1", "x", "y"};
        // 1 goes to the caller's a, and x and y go to the sub-program's a and b; the first three
        // output lines are the prompts, hence mid(3) below.
        rig.runToEnd();
        // a had 1 at the call; b did not exist and comes back holding its own name.
        QCOMPARE(rig.output().mid(3), (QStringList{"a 1", "b b"}));
    }

    void unsavedCallerIsRestoredExactly()
    {
        QVERIFY(EngineRig::saveChart(path("sub.kqm"), {"id1 START", "id2 OUTPUT|in sub", "id3 STOP", "id1>id2", "id2>id3"}));
        QVERIFY(EngineRig::saveChart(path("main.kqm"), {"id1 START", "id2 FUNCTION|sub||", "id3 STOP", "id1>id2", "id2>id3"}));
        EngineRig rig;
        QVERIFY(rig.doc.load(path("main.kqm")));
        // Edit after saving: a new block between the call and STOP, on disk nowhere.
        Block *extra = rig.doc.blocks.addBlock(0, "id4", 50, 50);
        extra->action = "OUTPUT";
        extra->setParam(1, "unsaved edit");
        rig.doc.connectors.remove(2);
        // The new links route the call on through id4 to STOP.
        rig.doc.connectors.addConnector("id2", "id4", "");
        rig.doc.connectors.addConnector("id4", "id3", "");
        rig.doc.setModified(true);
        // Kept so the test can check that returning from the call leaves the title unchanged.
        const QString caption = rig.doc.windowCaption();
        rig.runToEnd();
        // "unsaved edit" proves the caller came back from memory and not from main.kqm; four
        // blocks and the modified flag confirm it.
        QCOMPARE(rig.output(), (QStringList{"in sub", "unsaved edit"}));
        QCOMPARE(rig.sink.lines, QStringList{});
        QVERIFY(rig.doc.isModified());
        QCOMPARE(rig.doc.projectFile(), path("main.kqm"));
        QCOMPARE(rig.doc.windowCaption(), caption);
        QCOMPARE(rig.doc.blocks.count(), 4);
    }

    void runEndingInsideASubprogramKeepsUnsavedEdits()
    {
        // dead.kqm's OUTPUT has no outgoing connector, so the run ends inside the sub-program.
        QVERIFY(EngineRig::saveChart(path("dead.kqm"), {"id1 START", "id2 OUTPUT|stuck", "id1>id2"}));
        QVERIFY(EngineRig::saveChart(path("clean.kqm"), {"id1 START", "id2 FUNCTION|dead||", "id3 STOP", "id1>id2", "id2>id3"}));
        EngineRig rig;
        // Saved: the sub-program stays on the workspace after the run, as the user saw it end.
        QVERIFY(rig.doc.load(path("clean.kqm")));
        rig.runToEnd();
        QCOMPARE(rig.sink.lines, QStringList{"Block: id2 - NOT CONNECTED!"});
        // When the caller was saved, the document still holds the sub-program after the run ends
        // there.
        QCOMPARE(rig.doc.projectFile(), path("dead.kqm"));
        // Unsaved: the edited caller comes back with its edits.
        rig.sink.lines.clear();
        // id9 exists only in this unsaved caller, so finding it after the run shows the caller was
        // restored.
        rig.build({"id1 START", "id2 FUNCTION|dead||", "id3 STOP", "id9 OUTPUT|edit", "id1>id2", "id2>id3"});
        rig.doc.setProjectFolder(m_dir.path() + "/");
        rig.doc.setModified(true);
        rig.runToEnd();
        QCOMPARE(rig.sink.lines, QStringList{"Block: id2 - NOT CONNECTED!"});
        QVERIFY(rig.doc.blocks.item("id9"));
        QVERIFY(rig.doc.isModified());
        // Stopped by the user inside the sub-program: the same.
        rig.in->registry().add("T_HOLD", [](EffectContext &ctx) { ctx.stay(); });
        QVERIFY(EngineRig::saveChart(path("hold.kqm"), {"id1 START", "id2 T_HOLD", "id1>id2"}));
        rig.build({"id1 START", "id2 FUNCTION|hold||", "id3 STOP", "id9 OUTPUT|edit", "id1>id2", "id2>id3"});
        rig.doc.setProjectFolder(m_dir.path() + "/");
        rig.doc.setModified(true);
        rig.in->setInterval(10);
        rig.in->run();
        // Ten-millisecond ticks over 100 ms carry the run into the sub-program before it is
        // stopped.
        rig.clock.advance(100);
        QCOMPARE(rig.doc.projectFile(), path("hold.kqm"));
        // Stopping by hand restores the unsaved caller just as an error end does.
        rig.in->stop();
        QVERIFY(rig.doc.blocks.item("id9"));
        QVERIFY(rig.doc.isModified());
    }

    void flowchartWithoutFileCallsAndReturns()
    {
        QVERIFY(EngineRig::saveChart(path("sub.kqm"), {"id1 START", "id2 OUTPUT|in sub", "id3 STOP", "id1>id2", "id2>id3"}));
        EngineRig rig;
        // The caller is built and never saved, so it has no project file; the folder is set so
        // that "sub" is found in the temporary directory.
        rig.build({"id1 START", "id2 FUNCTION|sub||", "id3 OUTPUT|back", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"});
        rig.doc.setProjectFolder(m_dir.path() + "/");
        rig.doc.setModified(true);
        rig.runToEnd();
        QCOMPARE(rig.output(), (QStringList{"in sub", "back"}));
        QCOMPARE(rig.sink.lines, QStringList{});
        QCOMPARE(rig.doc.projectFile(), QString());
        QVERIFY(rig.doc.isModified());
        QCOMPARE(rig.in->stack().cell(240), QString()); // the caller-file cell of the call: no file
    }

    void missingSubprogram()
    {
        QVERIFY(EngineRig::saveChart(path("main.kqm"), {"id1 START", "id2 FUNCTION|nosuch|1|r", "id3 STOP", "id1>id2", "id2>id3"}));
        EngineRig rig;
        QVERIFY(rig.doc.load(path("main.kqm")));
        rig.runToEnd();
        // Loading fails before any frame is entered: the document keeps the caller file and its
        // FUNCTION block.
        QCOMPARE(rig.sink.lines, QStringList{"Cannot load function: nosuch"});
        QCOMPARE(rig.doc.projectFile(), path("main.kqm"));
        QVERIFY(rig.doc.blocks.item("id2"));
        QVERIFY(rig.in->isStopped());
    }

    void unreadableSubprogramLeavesTheCaller()
    {
        QFile bad(path("broken.kqm"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // A file that exists but is not a chart is reported like a missing one.
        bad.write("not a flowchart\r\n");
        bad.close();
        EngineRig rig;
        rig.build({"id1 START", "id2 FUNCTION|broken||", "id3 STOP", "id1>id2", "id2>id3"});
        rig.doc.setProjectFolder(m_dir.path() + "/");
        rig.doc.setModified(true);
        rig.runToEnd();
        QVERIFY(rig.sink.lines.contains("Cannot load function: broken"));
        // Three blocks and the modified flag show the unsaved caller is untouched.
        QCOMPARE(rig.doc.blocks.count(), 3);
        QVERIFY(rig.doc.blocks.item("id2"));
        QVERIFY(rig.doc.isModified());
    }

    void recursionOverflowsTheStack()
    {
        // rec.kqm calls itself with no way out, so only the stack limit ends the run.
        QVERIFY(EngineRig::saveChart(path("rec.kqm"), {"id1 START", "id2 FUNCTION|rec||", "id3 STOP", "id1>id2", "id2>id3"}));
        EngineRig rig;
        QVERIFY(rig.doc.load(path("rec.kqm")));
        rig.runToEnd();
        QCOMPARE(rig.sink.lines, QStringList{"STACK OVERFLOW!"});
        // The outer frame and 48 calls fill 245 cells; the 49th call's fifth cell does not fit.
        QCOMPARE(rig.in->stack().sp(), 0);
        QCOMPARE(rig.in->stack().cell(0), QStringLiteral("rec.kqm"));
        QCOMPARE(rig.in->stack().cell(4), QStringLiteral("id3"));
        QVERIFY(rig.in->isStopped());
    }

    void subprogramWithoutStart()
    {
        // A sub-program with a single OUTPUT block and no START.
        QVERIFY(EngineRig::saveChart(path("nostart.kqm"), {"id1 OUTPUT|x"}));
        EngineRig rig;
        rig.build({"id1 START", "id2 FUNCTION|nostart||", "id3 STOP", "id1>id2", "id2>id3"});
        rig.doc.setProjectFolder(m_dir.path() + "/");
        rig.runToEnd();
        QCOMPARE(rig.sink.lines, QStringList{"Block: START - not found!"});
        QVERIFY(rig.in->isStopped());
    }

    void functionNotConnected()
    {
        EngineRig rig;
        // A FUNCTION block with no outgoing link gives two reports, in order: the block's own,
        // then the function's.
        rig.build({"id1 START", "id2 FUNCTION|sub||", "id1>id2"});
        rig.runToEnd();
        QCOMPARE(rig.sink.lines, (QStringList{"Block: id2 - NOT CONNECTED!", "Function not connected!"}));
    }

    void userWindowEventCallsAndResumes()
    {
        QVERIFY(EngineRig::saveChart(path("onclick.kqm"), {"id1 START", "id2 OUTPUT|clicked|PARAM", "id3 INPUT|r|RETURN",
                                                           "id4 STOP", "id1>id2", "id2>id3", "id3>id4"}));
        EngineRig rig;
        rig.build({"id1 START", "id2 INPUT|wait|w", "id3 OUTPUT|result|SUB_RETURN", "id4 STOP", "id1>id2", "id2>id3",
                   "id3>id4"});
        rig.doc.setProjectFolder(m_dir.path() + "/");
        // Before run() the call is ignored and the chart is left as it was.
        rig.in->callWindowFunction("onclick", "x"); // no run: nothing happens
        QCOMPARE(rig.doc.blocks.count(), 4);
        rig.in->run();
        rig.clock.runDue();
        rig.in->pause(); // as the WINDOW block holds the run
        // Key 13 ends the pending INPUT with nothing typed, so the run moves on to id3 while
        // paused.
        rig.console.processKey(13);
        rig.clock.runDue();
        QCOMPARE(rig.in->currentBlock()->tagId(), QStringLiteral("id3"));
        // The event runs onclick.kqm with NO_PARAMETERS as its PARAM while the main run is held;
        // the typed 9 becomes its RETURN and reaches the caller as SUB_RETURN.
        rig.in->callWindowFunction("onclick", "NO_PARAMETERS");
        rig.typed = {"9"};
        rig.settle();
        QCOMPARE(rig.output(), (QStringList{"wait >", "clicked NO_PARAMETERS", "r >9", "result 9"}));
        QCOMPARE(rig.sink.lines, QStringList{});
    }

    void userWindowClosesWhenTheRunEnds()
    {
        EngineRig rig;
        QSignalSpy unload(rig.in.get(), &Interpreter::userWindowUnloadRequested);
        rig.build({"id1 START", "id2 STOP", "id1>id2"});
        // With resizing set, the end of the run marks the window stopped but asks for no unload.
        rig.in->userWindow.active = true;
        rig.in->userWindow.resizing = true;
        rig.runToEnd();
        QVERIFY(rig.in->userWindow.stopped);
        QCOMPARE(unload.size(), 0);
        rig.in->userWindow.resizing = false;
        // A second run, with resizing cleared, ends with exactly one unload request.
        rig.runToEnd();
        QCOMPARE(unload.size(), 1);
    }

    // A frame that no FUNCTION of this run pushed names its caller and return block on the stack
    // alone; when they cannot be found the run ends with the report.
    void returnToAnUnknownCaller_data()
    {
        QTest::addColumn<QString>("callerFile");
        QTest::addColumn<QString>("returnTag");
        QTest::addColumn<QString>("message");
        QTest::newRow("caller file missing")
            << "missing.kqm" << "id2"
            << "Cannot return to calling function\r\nStack contains wrong data for return CS: missing.kqm";
        QTest::newRow("return block missing")
            << "caller.kqm" << "id99"
            << "Cannot return to calling function\r\nStack contains wrong data for return IP: id99";
    }

    void returnToAnUnknownCaller()
    {
        QFETCH(QString, callerFile);
        QFETCH(QString, returnTag);
        QFETCH(QString, message);
        QVERIFY(EngineRig::saveChart(path("caller.kqm"), {"id1 START", "id2 OUTPUT|back", "id1>id2"}));
        EngineRig rig;
        // The run reaches STOP at once, and that STOP pops the hand-made frame pushed below.
        rig.build({"id1 START", "id2 STOP", "id1>id2"});
        rig.doc.setProjectFolder(m_dir.path() + "/");
        rig.in->run();
        // Pushed after run() has placed the outer frame, so STOP meets this frame first and tries
        // to return through its last two cells.
        for (const QString &cell : {QStringLiteral("PARAM"), QStringLiteral("arg"), QStringLiteral("r"), callerFile, returnTag})
            QVERIFY(rig.in->push(cell));
        rig.settle();
        QCOMPARE(rig.sink.lines, QStringList{message});
        QCOMPARE(rig.output(), QStringList{});
        QVERIFY(rig.in->isStopped());
        // The frame is gone all the same, and the caller's PARAM is back.
        QCOMPARE(rig.in->stack().sp(), 244);
        QCOMPARE(rig.in->vars().getVar("PARAM"), QStringLiteral("PARAM"));
    }

    void startWithoutArgumentCellGoesOn()
    {
        EngineRig rig;
        rig.build({"id1 START", "id2 OUTPUT|went on", "id1>id2"});
        rig.in->run();
        rig.in->stack().clearStack(); // as if the frame had been lost
        // START finds no argument cell, reports it and still moves on to id2.
        rig.settle();
        QCOMPARE(rig.output(), QStringList{"went on"});
        QCOMPARE(rig.sink.lines,
                 (QStringList{"Wrong function call - cannot read parameters from stack.", "Block: id2 - NOT CONNECTED!"}));
    }

    void stopOnEmptyStack()
    {
        EngineRig rig;
        // STOP is listed first, yet the run begins at START wherever it stands in the list.
        rig.build({"id1 STOP", "id2 START", "id2>id1"});
        rig.in->run();
        rig.in->stack().clearStack(); // as if the frame had been lost
        rig.settle();
        QVERIFY(rig.sink.lines.contains("STACK IS EMPTY!"));
        QVERIFY(rig.in->isStopped());
    }
};

QTEST_GUILESS_MAIN(TestSubprograms)
#include "tst_subprograms.moc"
