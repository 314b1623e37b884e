/*
 * Runs the example flowcharts shipped under the source tree through an EngineRig and checks what
 * they print, ask and switch. samplesRun is data-driven: each row names an example, the answers to
 * type and the console lines expected. The rig loads the file, takes the typed answers and runs to
 * the end. The test then requires that the sink collected nothing, that showing the console was
 * the first event when there is output, and that the project file is the loaded one again.
 * trafficLightSequence puts a recording virtual IO into the interpreter's services and checks each
 * output change against the rig's clock. templateLoads checks the new-project template.
 */
#include <QtTest>

#include "engine/enginerig.h"
#include "engine/virtualio.h"

using namespace qv;
using qv::test::EngineRig;

// The flowcharts the program ships run as their names promise.
class TestSamples : public QObject
{
    Q_OBJECT

    static QString sample(const QString &name)
    {
        // QV_SOURCE_DIR is pasted in at compile time, so the examples are read from the source
        // tree the build was configured with; name is appended as given, spaces included.
        return QStringLiteral(QV_SOURCE_DIR "/data/Programming Examples/") + name;
    }

private slots:
    void samplesRun_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("output");
        // A prompt's console line is the prompt text, then ">" and the typed answer, as in "What
        // is your name? >Ada".
        QTest::newRow("greeting") << QStringLiteral("Greeting.kqm") << QStringList{QStringLiteral("Ada")}
                                  << QStringList{QStringLiteral("What is your name? >Ada"), QStringLiteral("Hello, Ada")};
        QTest::newRow("counting loop") << QStringLiteral("Counting Loop.kqm") << QStringList{}
                                       << QStringList{QStringLiteral("Count: 1"), QStringLiteral("Count: 2"), QStringLiteral("Count: 3"),
                                                      QStringLiteral("Count: 4"), QStringLiteral("Count: 5"), QStringLiteral("Done!")};
        QTest::newRow("sub-program call") << QStringLiteral("Square Call.kqm") << QStringList{QStringLiteral("7")}
                                          << QStringList{QStringLiteral("Type a number: >7"), QStringLiteral("Its square is 49")};
        // The two Decision rows pin the boundary: 12 takes the "Bigger than 10" branch and 10 the
        // other, so 10 itself counts as not bigger.
        QTest::newRow("decision, yes") << QStringLiteral("Decision.kqm") << QStringList{QStringLiteral("12")}
                                       << QStringList{QStringLiteral("Type a number: >12"), QStringLiteral("Bigger than 10: 12")};
        QTest::newRow("decision, no") << QStringLiteral("Decision.kqm") << QStringList{QStringLiteral("10")}
                                      << QStringList{QStringLiteral("Type a number: >10"), QStringLiteral("Not bigger than 10: 10")};
        // No output is expected, so the check that "show" came first is skipped for this row; the
        // lamp timings are checked in trafficLightSequence.
        QTest::newRow("traffic light") << QStringLiteral("Traffic Light.kqm") << QStringList{} << QStringList{};
    }

    void samplesRun()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, output);
        EngineRig rig;
        QVERIFY(rig.doc.load(sample(file)));
        rig.typed = typed;
        // An example that prints or asks first shows the console (the built-in Clear), so that a
        // run shows its output at once instead of looking hung.
        QStringList events;
        // The three handlers append in the order the signals arrive, so events.value(0) names
        // whichever came first; on an empty list value(0) returns an empty string, which fails the
        // comparison.
        connect(rig.in.get(), &Interpreter::consoleShowRequested, this, [&] { events << "show"; });
        connect(&rig.console, &Console::printed, this, [&] { events << "print"; });
        connect(&rig.console, &Console::inputStarted, this, [&] { events << "ask"; });
        rig.runToEnd();
        // Any line the rig's sink collected during the run fails the test, and the lines are
        // joined into the failure text so they appear in the log.
        QVERIFY2(rig.sink.lines.isEmpty(), qPrintable(rig.sink.lines.join(u'\n')));
        if (!output.isEmpty())
            QCOMPARE(events.value(0), QStringLiteral("show"));
        QStringList shown = rig.output();
        // Console output may end in empty lines that the expected lists leave out, so they are
        // trimmed before comparing.
        while (!shown.isEmpty() && shown.last().isEmpty())
            shown.removeLast();
        QCOMPARE(shown, output);
        // A sub-program's STOP brings the caller back.
        QCOMPARE(rig.doc.projectFile(), sample(file));
    }

    // The traffic light of the Virtual Projects: red, green, amber, each lamp on for its delay.
    void trafficLightSequence()
    {
        struct Recorder : PlainVirtualIo
        {
            const Clock *clock = nullptr;
            QStringList log;
            // Logs the change with the rig clock's time, then forwards to the base class so it
            // still records the output state.
            void setVirtualOutput(int n, bool on) override
            {
                log << QStringLiteral("%1 O%2 %3").arg(clock->monotonicMs()).arg(n).arg(on ? "on" : "off");
                PlainVirtualIo::setVirtualOutput(n, on);
            }
        } lamps;
        EngineRig rig;
        // Must be set before the run: setVirtualOutput dereferences clock on every change.
        lamps.clock = &rig.clock;
        rig.in->services().virtualIo = &lamps;
        QVERIFY(rig.doc.load(sample(QStringLiteral("Traffic Light.kqm"))));
        // The rig clock need not start at zero, so the expected times are built from this starting
        // value.
        const qint64 t0 = rig.clock.monotonicMs();
        rig.runToEnd();
        QVERIFY(rig.in->isStopped());
        QVERIFY(!rig.in->endedByError());
        const auto at = [t0](qint64 ms, const char *what) { return QStringLiteral("%1 %2").arg(t0 + ms).arg(what); };
        // Each lamp is switched off and the next switched on at the same timestamp: O0 from 0 to
        // 2000 ms, O2 from 2000 to 4000, O1 from 4000 to 5000.
        QCOMPARE(lamps.log, (QStringList{at(0, "O0 on"), at(2000, "O0 off"), at(2000, "O2 on"), at(4000, "O2 off"),
                                         at(4000, "O1 on"), at(5000, "O1 off")}));
    }

    void templateLoads()
    {
        Document doc;
        QVERIFY(doc.load(QStringLiteral(QV_SOURCE_DIR "/data/System/NEW_TEMPLATE.kqm")));
        // The new-project template holds exactly two blocks.
        QCOMPARE(doc.blocks.count(), 2);
    }
};

// Runs the slots under a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(TestSamples)
#include "tst_samples.moc"
