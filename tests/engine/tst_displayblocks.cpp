/*
 * Tests the display blocks through EngineRig: VDISPLAY to monitor widgets, ImageViewer, WINDOW
 * handing a window definition to a host, and MFWD and MEDIA run without their windows.
 * FakeMonitors records each widget write as one text line and reports only the monitors in its
 * open set as open. FakeHost records every Definition entered, reports the window as loaded
 * afterwards and returns the Entry staged in next. Each case builds a chart from specs like "id2
 * CODE|param|param" and links like "id1>id2", then runs it. It checks monitor writes, console
 * output, the error lines in rig.sink and whether the engine paused, stopped or ended by error.
 */
#include <QtTest>

#include "engine/displays.h"
#include "engine/virtualio.h"
#include "enginerig.h"

using namespace qv;
using namespace qv::test;

namespace {

// Each setter appends one tagged line; for example, setProgress(1, 2000, "2000") records "P1 2000
// 2000". The open set starts empty, so every monitor reads as closed unless a test fills it.
struct FakeMonitors : MonitorLink
{
    QSet<Monitor> open;
    QStringList writes;
    bool isOpen(Monitor m) const override { return open.contains(m); }
    void setCounterText(const QString &t) override { writes << "W2 " + t; }
    void setChartInput(const QString &t) override { writes << "W3 [" + t + "]"; }
    void setGaugeValue(int v) override { writes << QStringLiteral("W4 %1").arg(v); }
    void setProgress(int which, int v, const QString &label) override { writes << QStringLiteral("P%1 %2 %3").arg(which).arg(v).arg(label); }
    void showImage(const QString &path, const QString &caption) override { writes << "IMG " + path + " " + caption; }
};

// enterWindowBlock hands back next and resets it to a default Entry, so a staged continuePast or
// onLoadFunction applies to one call only. After any call, windowLoaded answers true.
struct FakeHost : UserWindowHost
{
    Entry next;
    bool loaded = false;
    QList<Definition> entered;
    bool windowLoaded() const override { return loaded; }
    Entry enterWindowBlock(const Definition &d) override
    {
        entered << d;
        loaded = true;
        Entry e = next;
        next = Entry();
        return e;
    }
};

// START, WINDOW with the definition given, OUTPUT "after", STOP.
void buildWindowChart(EngineRig &rig, const QString &size, const QString &objects, const QString &functions)
{
    // WINDOW parameters 1 to 3 take the size, the object list and the function names as
    // '|'-separated text. For example, "start|grow|" becomes the onLoad and onResize names.
    rig.build({"id1 START", "id2 WINDOW", "id3 OUTPUT|after", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"});
    Block *w = rig.doc.blocks.item(QStringLiteral("id2"));
    w->setParam(1, size);
    w->setParam(2, objects);
    w->setParam(3, functions);
}

} // namespace

class TestDisplayBlocks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Before VDISPLAY runs, the chart sets count to 7 and half to 25/2 = 12.5. W1 prints the
    // number of the resolved value to the console: the variable count gives 7, and plain text
    // gives 0. W2 passes the text as it is. W3 gets the absolute value after a blank, so -3.25
    // becomes " 3.25". W4 rounds, giving 150 for 150.5 and 13 for 12.6. W5 and W6 write value and
    // label to progress 1 and 2. Widget names are case-sensitive, so "w1" and "W7" do nothing.
    void vdisplay_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QStringList>("console");
        using L = QStringList;
        QTest::newRow("W1 number of a variable") << "count" << "W1" << L{} << L{"7"};
        QTest::newRow("W1 text without a number") << "hello" << "W1" << L{} << L{"0"};
        QTest::newRow("W2 text unchanged") << "half" << "W2" << L{"W2 12.5"} << L{};
        QTest::newRow("W2 letters as they are") << "abc" << "W2" << L{"W2 abc"} << L{};
        QTest::newRow("W3 absolute with a blank") << "-3.25" << "W3" << L{"W3 [ 3.25]"} << L{};
        QTest::newRow("W4 rounded") << "150.5" << "W4" << L{"W4 150"} << L{};
        QTest::newRow("W4 12.6") << "12.6" << "W4" << L{"W4 13"} << L{};
        QTest::newRow("W5 full number on the label") << "2000" << "W5" << L{"P1 2000 2000"} << L{};
        QTest::newRow("W6 negative") << "-5" << "W6" << L{"P2 -5 -5"} << L{};
        QTest::newRow("w1 is no widget") << "7" << "w1" << L{} << L{};
        QTest::newRow("W7 is no widget") << "7" << "W7" << L{} << L{};
    }
    void vdisplay()
    {
        QFETCH(QString, value);
        QFETCH(QString, widget);
        QFETCH(QStringList, writes);
        QFETCH(QStringList, console);
        EngineRig rig;
        FakeMonitors m;
        using M = MonitorLink::Monitor;
        // Every widget is open here, so only the widget name decides what gets written.
        m.open = {M::Counter, M::Chart, M::Gauge, M::Progress1, M::Progress2};
        rig.in->services().monitors = &m;
        rig.build({"id1 START", "id2 ASSIGN|count|7", "id3 DIVIDE|25|2|half", "id4 VDISPLAY|" + value + "|" + widget,
                   "id5 STOP", "id1>id2", "id2>id3", "id3>id4", "id4>id5"});
        rig.runToEnd();
        QCOMPARE(m.writes, writes);
        QCOMPARE(rig.output(), console);
        // No row may raise an error report.
        QCOMPARE(rig.sink.lines, QStringList{});
    }

    // With every monitor closed, nothing is written and nothing fails, not even 999 for W4, which
    // raises an error once the gauge is open. The run still reaches OUTPUT.
    void closedMonitorsAreNotWritten()
    {
        EngineRig rig;
        FakeMonitors m;
        rig.in->services().monitors = &m;
        rig.build({"id1 START", "id2 VDISPLAY|1|W2", "id3 VDISPLAY|1|W3", "id4 VDISPLAY|999|W4", "id5 VDISPLAY|1|W5",
                   "id6 VDISPLAY|1|W6", "id7 ImageViewer|cat.jpg|Cat", "id8 OUTPUT|done", "id9 STOP", "id1>id2", "id2>id3",
                   "id3>id4", "id4>id5", "id5>id6", "id6>id7", "id7>id8", "id8>id9"});
        rig.runToEnd();
        QCOMPARE(m.writes, QStringList{});
        QCOMPARE(rig.output(), QStringList{"done"});
        // No monitors at all (qvtool): the same.
        rig.in->services().monitors = nullptr;
        rig.runToEnd();
        QCOMPARE(rig.output(), QStringList{"done"});
    }

    // The gauge accepts 0 to 300. 350 and -1 raise the invalid-property report with number 380,
    // while 40000 raises Overflow with number 6.
    void gaugeRefusesValuesOutside0To300_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("report");
        QTest::newRow("350") << "350" << "Description: Invalid property value\r\nError number: 380";
        QTest::newRow("-1") << "-1" << "Description: Invalid property value\r\nError number: 380";
        QTest::newRow("beyond 16 bits") << "40000" << "Description: Overflow\r\nError number: 6";
    }
    // An out-of-range value stops the run before OUTPUT and writes nothing. It produces exactly
    // one sink line: the timerRunner prefix, then the report.
    void gaugeRefusesValuesOutside0To300()
    {
        QFETCH(QString, value);
        QFETCH(QString, report);
        EngineRig rig;
        FakeMonitors m;
        m.open = {MonitorLink::Monitor::Gauge};
        rig.in->services().monitors = &m;
        rig.build({"id1 START", "id2 VDISPLAY|" + value + "|W4", "id3 OUTPUT|after", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"});
        rig.runToEnd();
        QVERIFY(rig.in->isStopped());
        QCOMPARE(rig.output(), QStringList{});
        QCOMPARE(m.writes, QStringList{});
        QCOMPARE(rig.sink.lines.size(), 1);
        QVERIFY2(rig.sink.lines.first().startsWith("timerRunner_Timer(). ERROR CATCHED: \r\nSource: "), qPrintable(rig.sink.lines.first()));
        QVERIFY2(rig.sink.lines.first().endsWith(report), qPrintable(rig.sink.lines.first()));
    }

    // ImageViewer receives its parameters as written: Cat holds "other", but the caption stays
    // "Cat".
    void imageViewerGetsRawParameters()
    {
        EngineRig rig;
        FakeMonitors m;
        m.open = {MonitorLink::Monitor::ImageViewer};
        rig.in->services().monitors = &m;
        rig.build({"id1 START", "id2 ASSIGN|Cat|other", "id3 ImageViewer|cat.jpg|Cat", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"});
        rig.runToEnd();
        QCOMPARE(m.writes, QStringList{"IMG cat.jpg Cat"});
    }

    // With a host, WINDOW pauses the run at its own block after entering one Definition. The
    // Definition holds width 3000 and height 2250, the object b1 with its function, the onLoad and
    // onResize names, the tag, and the project file name without its folder.
    void windowWaitsAndMovesOn()
    {
        EngineRig rig;
        FakeHost host;
        rig.in->services().userWindowHost = &host;
        buildWindowChart(rig, "3000|2250|", "BUTTON|b1|Go|15|30|0|0|onclick||", "start|grow|");
        rig.doc.setProjectFile("/x/main.kqm");
        rig.runToEnd();
        QVERIFY(rig.in->isPaused());
        QCOMPARE(rig.in->currentBlock()->tagId(), QStringLiteral("id2"));
        QCOMPARE(host.entered.size(), 1);
        // The window is handed over as the engine read it.
        const WindowDefinition &w = host.entered.first().window;
        QCOMPARE(w.width, 3000.0);
        QCOMPARE(w.height, 2250.0);
        QCOMPARE(w.objects.size(), 1);
        QCOMPARE(w.objects.first().id, QStringLiteral("b1"));
        QCOMPARE(w.objects.first().function1, QStringLiteral("onclick"));
        QCOMPARE(w.onLoadFunction, QStringLiteral("start"));
        QCOMPARE(w.onResizeFunction, QStringLiteral("grow"));
        QCOMPARE(host.entered.first().tag, QStringLiteral("id2"));
        QCOMPARE(host.entered.first().file, QStringLiteral("main.kqm"));
        QCOMPARE(rig.output(), QStringList{});
        // Continue runs the block again: it waits again, at the window that is loaded, whose
        // definition is not read again.
        rig.in->continueRun();
        rig.settle();
        // This second Definition has no objects, because the host now reports the window as
        // loaded.
        QCOMPARE(host.entered.size(), 2);
        QVERIFY(host.entered.last().window.objects.isEmpty());
        QVERIFY(rig.in->isPaused());
        // A close noted while a function ran: the run goes on past the block.
        host.next.continuePast = true;
        rig.in->continueRun();
        rig.settle();
        QCOMPARE(rig.output(), QStringList{"after"});
        QVERIFY(rig.in->isStopped());
    }

    // The engine refuses what the window could not build, whether a window can be shown or not.
    void windowThatCannotBeBuiltEndsTheRun_data()
    {
        QTest::addColumn<bool>("hosted");
        QTest::addColumn<QString>("objects");
        QTest::addColumn<QStringList>("messages");
        const QString report = QStringLiteral("timerRunner_Timer(). ERROR CATCHED: \r\nSource: Quorvel\r\nDescription: %1\r\nError number: %2");
        const QString notSet = report.arg("Object variable or With block variable not set").arg(91);
        // Every case runs both with and without a host, and the expected reports are the same.
        for (bool hosted : {true, false}) {
            const char *where = hosted ? "window: " : "no window: ";
            // A SLIDER in the list gives two reports: the wrong-object message, then the not-set
            // report with number 91.
            QTest::addRow("%swrong kind", where)
                << hosted << "LABEL|a|A|0|0|0|0|||SLIDER|s|x|0|0|0|0|||"
                << QStringList{"Trying to add wrong object: SLIDER", notSet};
            // IDs collide regardless of case: "a" and "A" raise number 457.
            QTest::addRow("%sduplicate ID", where)
                << hosted << "LABEL|a|A|0|0|0|0|||BUTTON|A|B|0|0|0|0|||"
                << QStringList{report.arg("This key is already associated with an element of this collection").arg(457)};
            // 40000 in a numeric field of the object is beyond 16 bits and raises Overflow.
            QTest::addRow("%sbeyond 16 bits", where)
                << hosted << "LABEL|a|A|40000|0|0|0|||" << QStringList{report.arg("Overflow").arg(6)};
        }
    }
    // Each case stops with endedByError, never enters the host and never reaches OUTPUT.
    void windowThatCannotBeBuiltEndsTheRun()
    {
        QFETCH(bool, hosted);
        QFETCH(QString, objects);
        QFETCH(QStringList, messages);
        EngineRig rig;
        FakeHost host;
        if (hosted)
            rig.in->services().userWindowHost = &host;
        buildWindowChart(rig, "3000|2250|", objects, QString());
        rig.runToEnd();
        QVERIFY(rig.in->isStopped());
        QVERIFY(rig.in->endedByError());
        QCOMPARE(rig.sink.lines, messages);
        QCOMPARE(host.entered.size(), 0);
        QCOMPARE(rig.output(), QStringList{});
    }

    // Without the maze window the robot still takes 0.03 s a millimetre, and a missing media
    // file still gets the player's warning.
    void robotAndMediaWithoutTheirWindows()
    {
        EngineRig rig;
        rig.build({"id1 START", "id2 MFWD|10", "id3 MEDIA|" + m_dir.filePath("nothere.wav"), "id4 OUTPUT|after",
                   "id5 STOP", "id1>id2", "id2>id3", "id3>id4", "id4>id5"});
        // MFWD|10 needs 10 × 0.03 s, so at 280 ms a tick is still running and nothing is printed.
        // After settling, at least 300 ms have passed.
        const qint64 start = rig.clock.monotonicMs();
        rig.in->run();
        rig.clock.runDue();
        rig.clock.advance(280);
        QVERIFY(rig.in->tickInProgress());
        QCOMPARE(rig.output(), QStringList{});
        rig.settle(100);
        QVERIFY(rig.in->isStopped());
        QVERIFY(rig.clock.monotonicMs() - start >= 300);
        QCOMPARE(rig.output(), QStringList{"after"});
        // The missing media file gives one warning prompt with kRenderError, and the run goes on
        // to OUTPUT with no sink line.
        QCOMPARE(rig.prompter.asked.size(), 1);
        QCOMPARE(rig.prompter.asked[0].title, QStringLiteral("Error"));
        QCOMPARE(rig.prompter.asked[0].text, kRenderError);
        QCOMPARE(rig.prompter.asked[0].icon, PromptIcon::Warning);
        QCOMPARE(rig.sink.lines, QStringList{});
    }

    // When the host already reports a loaded window, the object list is not parsed. The SLIDER
    // entry, which ends the run elsewhere, raises nothing here, and the block still enters the
    // host and pauses.
    void loadedWindowIsShownWithoutReadingTheDefinition()
    {
        EngineRig rig;
        FakeHost host;
        host.loaded = true;
        rig.in->services().userWindowHost = &host;
        buildWindowChart(rig, "3000|2250|", "SLIDER|s||||||||", QString());
        rig.runToEnd();
        QVERIFY(rig.in->isPaused());
        QCOMPARE(host.entered.size(), 1);
        QCOMPARE(rig.sink.lines, QStringList{});
    }

    // Without a userWindowHost, WINDOW does not wait and the run goes on to OUTPUT.
    void windowWithoutHostGoesOn()
    {
        EngineRig rig;
        rig.build({"id1 START", "id2 WINDOW|||", "id3 OUTPUT|after", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"});
        rig.runToEnd();
        QCOMPARE(rig.output(), QStringList{"after"});
    }

    // The onLoad name "loaded" is found as loaded.kqm in the project folder. In that chart, PARAM
    // reads ONLOAD-NOPARAM, and the value assigned to RETURN comes back to the caller as
    // SUB_RETURN. The WINDOW block is then entered a second time and pauses.
    void onLoadFunctionRunsAfterTheWindowShows()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(EngineRig::saveChart(m_dir.filePath("loaded.kqm"), {"id1 START", "id2 OUTPUT|arg|PARAM", "id3 ASSIGN|RETURN|ok",
                                                                    "id4 STOP", "id1>id2", "id2>id3", "id3>id4"}));
        EngineRig rig;
        FakeHost host;
        host.next.onLoadFunction = "loaded";
        rig.in->services().userWindowHost = &host;
        rig.build({"id1 START", "id2 WINDOW|||", "id3 OUTPUT|after", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"});
        rig.doc.setProjectFolder(m_dir.path() + "/");
        rig.runToEnd();
        // The function ran, returned to the WINDOW block, which waits again.
        QCOMPARE(rig.output(), QStringList{"arg ONLOAD-NOPARAM"});
        QCOMPARE(host.entered.size(), 2);
        QVERIFY(rig.in->isPaused());
        QCOMPARE(rig.in->currentBlock()->tagId(), QStringLiteral("id2"));
        QCOMPARE(rig.in->vars().ifVarGetValue("SUB_RETURN"), QStringLiteral("ok"));
        QCOMPARE(rig.sink.lines, QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestDisplayBlocks)
#include "tst_displayblocks.moc"
