/*
 * Runs the built qvtool binary as a separate process against flowcharts saved into a temporary
 * folder, feeding stdin and checking the exit code, stdout and stderr. Charts are written as lists
 * of strings, each either a block "tag ACTION|param|..." or a connector "from>to" with an optional
 * YES/NO label, and EngineRig saves them as .kqm files. The run() helper writes all input at once
 * and then closes stdin, so every test sees how the tool behaves at end of input. The exit codes
 * these tests expect are 0 for a finished run, 1 for an unreadable file, 3 when input runs out and
 * 5 when a run ends with an error report.
 */
#include <QtTest>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "enginerig.h"

using namespace qv;
using namespace qv::test;

// qvtool run as a black box: the flowchart file in, console on stdin/stdout, messages on stderr.
class TestQvtoolRun : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // What one tool run left behind; code stays -1 when the process never started.
    struct Result
    {
        int code = -1;
        QString out;
        QString err;
    };

    // Writes the whole input before waiting, then closes the write channel, so an INPUT block that
    // asks for more than was written sees end of input. Both streams are decoded with the local
    // 8-bit codec and read only once the process has been waited for.
    Result run(const QString &file, const QByteArray &input = {})
    {
        QProcess p;
        p.start(QStringLiteral(QV_BINARY_DIR "/qvtool"), {"run", file});
        if (!p.waitForStarted(10000))
            return {};
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError())};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Skips rather than fails when the tool target was not built in this tree.
        if (!QFile::exists(QStringLiteral(QV_BINARY_DIR "/qvtool")))
            QSKIP("qvtool is not built");
    }

    void inputThenOutput()
    {
        const QString f = m_dir.filePath("greet.kqm");
        // START, INPUT into n, two OUTPUTs and STOP make the five blocks the stderr summary must
        // count; undefinedvar is read but never set.
        QVERIFY(EngineRig::saveChart(f, {"id1 START", "id2 INPUT|Name|n", "id3 OUTPUT|Hi|n", "id4 OUTPUT|x|undefinedvar",
                                         "id5 STOP", "id1>id2", "id2>id3", "id3>id4", "id4>id5"}));
        const Result r = run(f, "Bob\n");
        QCOMPARE(r.code, 0);
        // The prompt is written as "Name >" with the typed line echoed after it; the undefined
        // variable prints as 0, while its report goes only to stderr.
        QCOMPARE(r.out, QStringLiteral("Name >Bob\nHi Bob\nx 0\n"));
        QVERIFY2(r.err.contains("Variable: undefinedvar - not defined!\n"), qPrintable(r.err));
        QVERIFY(r.err.contains("Blocks executed: 5\n"));
        QVERIFY(r.err.contains("Blocks per second: "));
    }

    void endOfInputStopsTheRun()
    {
        const QString f = m_dir.filePath("loop.kqm");
        // INPUT and OUTPUT lead back to each other and there is no STOP, so only running out of
        // input can end the run.
        QVERIFY(EngineRig::saveChart(f, {"id1 START", "id2 INPUT|n|n", "id3 OUTPUT|got|n", "id1>id2", "id2>id3", "id3>id2"}));
        const Result r = run(f, "1\n2\n");
        QCOMPARE(r.code, 3);
        // Two lines are used up, then the third prompt "n >" meets end of input and is closed by a
        // bare newline before the tool exits with 3.
        QCOMPARE(r.out, QStringLiteral("n >1\ngot 1\nn >2\ngot 2\nn >\n"));
        QVERIFY(r.err.contains("end of input"));
    }

    // A user whose system writes decimals with a comma still gets "." in and out of every block.
    void numbersIgnoreTheSystemLocale()
    {
        // The comma locale is built into a folder of our own, so the machine's setup is not needed.
        const QString localeDir = m_dir.filePath("locales");
        QDir().mkpath(localeDir);
        QProcess def;
        // localedef compiles de_DE into the temporary folder; LOCPATH below points the C library
        // there.
        def.start(QStringLiteral("localedef"), {"-i", "de_DE", "-f", "UTF-8", localeDir + "/de_DE.UTF-8"});
        if (!def.waitForFinished(60000) || def.exitStatus() != QProcess::NormalExit
            || !QFileInfo::exists(localeDir + "/de_DE.UTF-8"))
            QSKIP("no way to build a locale with a decimal comma here");

        const QString f = m_dir.filePath("decimals.kqm");
        // Expected values: 1.5 / 3 = 0.5, 1/3 + 0.25 = 0.583333333333333 with 15 significant
        // digits, and 0.5 < 0.75 takes the YES branch, which prints "less". Under de_DE, a
        // locale-aware conversion would write "0,5", so each value checks how the tool formats
        // numbers.
        QVERIFY(EngineRig::saveChart(f, {"id1 START", "id2 DIVIDE|1.5|3|r", "id3 OUTPUT|r|r",
                                         "id4 MATHEXPRESSION|e|1/3+0.25", "id5 OUTPUT|e|e", "id6 IF_LESS|0.5|0.75",
                                         "id7 OUTPUT|less", "id8 STOP", "id1>id2", "id2>id3", "id3>id4", "id4>id5",
                                         "id5>id6", "id6>id7 YES", "id6>id8 NO", "id7>id8"}));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LOCPATH", localeDir);
        // LC_ALL takes precedence over every other locale variable inherited from the test's
        // environment.
        env.insert("LC_ALL", "de_DE.UTF-8");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QV_BINARY_DIR "/qvtool"), {"run", f});
        QVERIFY(p.waitForStarted(10000));
        // No input is given; closing stdin keeps the run from waiting for any.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        // Decoded as UTF-8 because the child runs in a UTF-8 locale that may differ from the
        // test's own.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 QStringLiteral("r 0.5\ne 0.583333333333333\nless\n"));
    }

    // A run that ends by an error report is a failure of the run, whatever the report.
    void errorReportsEndWithAFailure_data()
    {
        // Each row pairs a chart with text that must appear on stderr, and every row must end with
        // exit code 5.
        QTest::addColumn<QStringList>("chart");
        QTest::addColumn<QString>("report");
        QTest::newRow("missing sub-program") << QStringList{"id1 START", "id2 FUNCTION|nowhere||", "id3 STOP", "id1>id2", "id2>id3"}
                                             << "Cannot load function: nowhere";
        // TIMER is given the text "soon", and the report must show a type mismatch.
        QTest::newRow("run-time error") << QStringList{"id1 START", "id2 TIMER|soon", "id3 STOP", "id1>id2", "id2>id3"}
                                        << "Type mismatch";
        // OUTPUT has no outgoing connector, and the chart has no STOP.
        QTest::newRow("not connected") << QStringList{"id1 START", "id2 OUTPUT|x", "id1>id2"} << "NOT CONNECTED";
        QTest::newRow("no START") << QStringList{"id1 OUTPUT|x", "id2 STOP", "id1>id2"} << "Block: START - not found!\n";
        QTest::newRow("connector to a missing block")
            << QStringList{"id1 START", "id2 OUTPUT|x", "id3 STOP", "id1>id2", "id2>ghost", "id2>id3"}
            << "a connector leads to a block that does not exist";
    }
    void errorReportsEndWithAFailure()
    {
        QFETCH(QStringList, chart);
        QFETCH(QString, report);
        // All rows share one file name, and saveChart writes it again for each row.
        const QString f = m_dir.filePath("failing.kqm");
        QVERIFY(EngineRig::saveChart(f, chart));
        const Result r = run(f);
        QCOMPARE(r.code, 5);
        QVERIFY2(r.err.contains(report), qPrintable(r.err));
        // The closing line names the chart by the same path the tool was given.
        QVERIFY2(r.err.contains("the run of " + f + " ended with an error"), qPrintable(r.err));
    }

    // The blocks that need a window check what the program checks, and report it the same way.
    void windowBlocksCheckAsTheProgramDoes_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QStringList>("reports");
        // %1 is the source, %2 the description and %3 the number; the report separates its lines
        // with \r\n and ends with a single \n.
        const QString report = QStringLiteral("timerRunner_Timer(). ERROR CATCHED: \r\nSource: %1\r\nDescription: %2\r\nError number: %3\n");
        QTest::newRow("MFWD not a distance") << "MFWD" << QStringList{"abc"} << 5 << ""
                                             << QStringList{report.arg("Virtual Projects", "Type mismatch: \"abc\" is not a distance", "13")};
        QTest::newRow("MFWD beyond 16 bits") << "MFWD" << QStringList{"40000"} << 5 << ""
                                             << QStringList{report.arg("Virtual Projects", "Overflow: 40000 millimetres", "6")};
        QTest::newRow("MFWD moves") << "MFWD" << QStringList{"3"} << 0 << "after\n" << QStringList{};
        // A SLIDER among the objects is refused: the refusal line comes first, then the report
        // with number 91.
        QTest::newRow("WINDOW the program refuses")
            << "WINDOW" << QStringList{"3000|2250|", "LABEL|l1|Hi|0|0|0|0|||SLIDER|s1||0|0|0|0|||", "|"} << 5 << ""
            << QStringList{"Trying to add wrong object: SLIDER\n",
                           report.arg("Quorvel", "Object variable or With block variable not set", "91")};
        // l1 and L1 collide because object IDs are compared without regard to letter case.
        QTest::newRow("WINDOW with twice the same ID")
            << "WINDOW" << QStringList{"3000|2250|", "LABEL|l1|Hi|0|0|0|0|||BUTTON|L1|Go|0|0|0|0|||", "|"} << 5 << ""
            << QStringList{report.arg("Quorvel", "This key is already associated with an element of this collection", "457")};
        // The run goes on past WINDOW and prints "after", with nothing on stderr before the block
        // count.
        QTest::newRow("WINDOW closed at once")
            << "WINDOW" << QStringList{"3000|2250|", "BUTTON|b1|Go|0|0|0|0|onclick||", "start|grow|"} << 0 << "after\n"
            << QStringList{};
        // A missing media file is only reported; the run still reaches "after" and exits with 0.
        QTest::newRow("MEDIA with a missing file") << "MEDIA" << QStringList{m_dir.filePath("nothere.wav")} << 0 << "after\n"
                                                   << QStringList{"Render error no rendering device found\n"};
        // Setting a property of b1 when no window was loaded ends the run with 5.
        QTest::newRow("window property without a window")
            << "ASSIGN" << QStringList{"b1.TEXT", "Go"} << 5 << "" << QStringList{"This operation requires\r\nwindow to be loaded!\n"};
    }
    void windowBlocksCheckAsTheProgramDoes()
    {
        QFETCH(QString, block);
        QFETCH(QStringList, params);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QStringList, reports);
        // START, the block, OUTPUT "after", STOP; the block's parameters may hold "|".
        Document d;
        // The document is built and saved in this process without loading any GUI, then run by the
        // tool.
        d.setLoadsGui(false);
        EngineRig::buildInto(d, {"id1 START", "id2 " + block, "id3 OUTPUT|after", "id4 STOP", "id1>id2", "id2>id3", "id3>id4"});
        Block *b = d.blocks.item(QStringLiteral("id2"));
        // Parameters are numbered from 1, so params.at(0) becomes parameter 1.
        for (int i = 0; i < params.size(); ++i)
            b->setParam(i + 1, params.at(i));
        const QString f = m_dir.filePath("windowblock.kqm");
        QVERIFY(d.save(f));
        const Result r = run(f);
        QCOMPARE(r.code, code);
        QCOMPARE(r.out, out);
        // Each report, in this order, and nothing else before the count of blocks (but Qt's own
        // notes on the machine's set-up).
        QString err = r.err;
        // Removes every line Qt writes about QStandardPaths, wherever it appears, before the
        // prefix is checked.
        err.remove(QRegularExpression(QStringLiteral("^QStandardPaths: [^\n]*\n"), QRegularExpression::MultilineOption));
        // The expected reports are joined with nothing between them and must be followed directly
        // by the block count, so any extra or reordered message fails.
        QVERIFY2(err.startsWith(reports.join(QString()) + QStringLiteral("Blocks executed: ")), qPrintable(r.err));
    }

    // One millimetre every 0.03 s, as in the program: a move of 20 lasts at least 0.6 s.
    void robotMovesAtItsPace()
    {
        const QString f = m_dir.filePath("robot.kqm");
        // MRG turns first, then MFWD moves 20 millimetres; at 0.03 s per millimetre that is 20 ×
        // 30 ms = 600 ms.
        QVERIFY(EngineRig::saveChart(f, {"id1 START", "id2 MRG|Right", "id3 MFWD|20", "id4 OUTPUT|moved", "id5 STOP",
                                         "id1>id2", "id2>id3", "id3>id4", "id4>id5"}));
        QElapsedTimer t;
        t.start();
        const Result r = run(f);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("moved\n"));
        // The bound is 590 ms, 10 ms under the 600 ms the move needs.
        QVERIFY2(t.elapsed() >= 590, qPrintable(QString::number(t.elapsed())));
    }

    // Every example the program ships runs to its STOP block from the command line as well.
    void shippedExamples_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("blocks");
        // Columns: the file under data/Programming Examples, the text typed on stdin, the expected
        // stdout and the block count stderr must report.
        QTest::newRow("greeting") << "Greeting.kqm" << QByteArray("Ada\n") << "What is your name? >Ada\nHello, Ada\n" << 5;
        QTest::newRow("counting loop") << "Counting Loop.kqm" << QByteArray()
                                       << "Count: 1\nCount: 2\nCount: 3\nCount: 4\nCount: 5\nDone!\n" << 20;
        QTest::newRow("sub-program call") << "Square Call.kqm" << QByteArray("7\n") << "Type a number: >7\nIts square is 49\n" << 9;
        QTest::newRow("decision") << "Decision.kqm" << QByteArray("12\n") << "Type a number: >12\nBigger than 10: 12\n" << 6;
        // The traffic light writes nothing to stdout; only its 11 executed blocks are checked.
        QTest::newRow("traffic light") << "Traffic Light.kqm" << QByteArray() << "" << 11;
    }
    void shippedExamples()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, typed);
        QFETCH(QString, shown);
        QFETCH(int, blocks);
        // Runs each example straight from the source tree.
        const Result r = run(QStringLiteral(QV_SOURCE_DIR "/data/Programming Examples/") + file, typed);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, shown);
        QVERIFY2(r.err.contains(QStringLiteral("Blocks executed: %1\n").arg(blocks)), qPrintable(r.err));
    }

    void missingFile()
    {
        const Result r = run(m_dir.filePath("nothere.kqm"));
        // Exit code 1 with nothing on stdout, and stderr must at least name the file.
        QCOMPARE(r.code, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.contains("nothere.kqm"));
    }
};

QTEST_GUILESS_MAIN(TestQvtoolRun)
#include "tst_qvtoolrun.moc"
