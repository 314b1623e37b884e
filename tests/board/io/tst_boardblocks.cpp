// Flowcharts with board blocks run by the interpreter against the simulated board on a
// pseudo-terminal: the exact bytes the board receives, the readings the input blocks store, and
// what unplugging the board in the middle of a run does.
#include "board/boardlink.h"
#include "board/io/qtserialcontrol.h"
#include "engine/enginerig.h"
#include "support/ptyboard.h"

#include <QtTest>

using namespace qv;
using namespace qv::test;
using qvtest::PtyBoard;

namespace {

// Wires a simulated board on a pseudo-terminal, the serial control and an interpreter rig
// together. link is declared last because members are built in declaration order, and it takes
// port and engine.prompter by reference.
struct BoardRig
{
    PtyBoard pty;
    QtSerialControl port;
    EngineRig engine;
    // The link polls on the real event loop, where the pseudo-terminal's bytes arrive; the
    // flowchart runs on the rig's manual clock.
    BoardLink link{port, engine.prompter, SystemClock::instance()};

    // Link messages go to the rig's sink so tests can check them, the link serves the
    // interpreter's board blocks, and a haltRun from the link pauses the run instead of ending it.
    BoardRig()
    {
        link.setMessageSink(&engine.sink);
        engine.in->services().board = &link;
        QObject::connect(&link, &BoardLink::haltRun, engine.in.get(), [this] { engine.in->pause(); });
    }
    bool open()
    {
        // The port name is the pseudo-terminal's path, and openCloseComPort on a closed port opens
        // it.
        link.setPortText(pty.path());
        link.openCloseComPort();
        return link.portOpen();
    }
    // One block between START and STOP.
    void runBlock(const QString &block)
    {
        // Each block is written as "idN TYPE|fields" and each edge as "idA>idB".
        engine.build({"id1 START", "id2 " + block, "id3 STOP", "id1>id2", "id2>id3"});
        engine.runToEnd();
    }
};

} // namespace

class TestBoardBlocks : public QObject
{
    Q_OBJECT
private slots:
    void bytesOnTheWire_data();
    void bytesOnTheWire();
    void readingsReachTheInputBlocks();
    void closedPortEndsTheRun();
    void unplugDuringARun();
};

void TestBoardBlocks::bytesOnTheWire_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("minMs"); // the run's pauses, on the run's clock

    QTest::newRow("ANALOGWRITE 10") << "ANALOGWRITE|10|5" << QByteArray("75\n") << 0;
    QTest::newRow("ANALOGWRITE 6") << "ANALOGWRITE|6|128" << QByteArray("6128\n") << 0;
    QTest::newRow("ArDIO-ON 6") << "ArDIO-ON|6" << QByteArray("a000\n") << 0;
    QTest::newRow("ArDIO-OFF 10") << "ArDIO-OFF|10" << QByteArray("j000\n") << 0;
    QTest::newRow("PulseOUT 8") << "PulseOUT|8|0.5" << QByteArray("e000\nf000\n") << 1000;
    QTest::newRow("OUTBIT") << "OUTBIT|o1S1|1||0|o1S3|0" << QByteArray("a000\nf000\n") << 0;
    QTest::newRow("SHIFT-ON ALL") << "SHIFT-ON|3|ALL"
                                  << QByteArray("A0,1\nA1,1\nA2,1\nA3,1\nA4,1\nA5,1\nA6,1\nA7,1\n") << 0;
    QTest::newRow("SHIFT-OFF 3") << "SHIFT-OFF|3|" << QByteArray("A3,0\n") << 0;
    QTest::newRow("RGBCODE") << "RGBCODE|255|0|10" << QByteArray("6255\n90\n710\n") << 0;
    QTest::newRow("SETUPSERVO") << "SETUPSERVO|1" << QByteArray("1\n") << 0;
    QTest::newRow("SERVO") << "SERVO|S2-ON||S1-ON| 90||45|20||30" << QByteArray("T90,20\nV45,30\n") << 0;
    QTest::newRow("STEPPER CCW") << "STEPPER|200|50|CCW" << QByteArray("Y-200,50\n") << 0;
    QTest::newRow("TONE") << "TONE|8|1047|400" << QByteArray("B8,1047,400\n") << 0;
    QTest::newRow("ROBOT home") << "ROBOT|L96,56,16,33,96,50,20" << QByteArray("L96,56,16,33,96,50,20,\n\n") << 0;
    // Each LCD text is padded with blanks to 16 characters.
    QTest::newRow("LCDPANEL") << "LCDPANEL|Hello|World|"
                              << QByteArray("4Hello           \n5World           \n") << 200;
    QTest::newRow("LCDPANEL number") << "LCDPANEL|Pi|3.14159|1"
                                     << QByteArray("4Pi              \n53.14            \n") << 200;
    QTest::newRow("ShowNumber") << "ShowNumber| 42" << QByteArray("342\n") << 0;
}

void TestBoardBlocks::bytesOnTheWire()
{
    QFETCH(QString, block);
    QFETCH(QByteArray, bytes);
    QFETCH(int, minMs);
    BoardRig r;
    QVERIFY(r.open());
    r.runBlock(block);
    // Any line in the sink is an error from the run, so its text is shown when the check fails.
    QVERIFY2(r.engine.sink.lines.isEmpty(), qPrintable(r.engine.sink.lines.join('\n')));
    QVERIFY(r.engine.in->isStopped());
    // A pause the block makes shows up as time on the rig's manual clock, so a row with a nonzero
    // minMs checks that the block waited.
    QVERIFY(r.engine.clock.monotonicMs() >= minMs);
    QVERIFY(r.pty.waitForBytes(int(bytes.size())));
    // Waiting for the expected count and then a little longer lets any extra byte show up in the
    // exact comparison.
    QTest::qWait(30); // nothing more follows
    QCOMPARE(r.pty.received(), bytes);
}

void TestBoardBlocks::readingsReachTheInputBlocks()
{
    BoardRig r;
    QVERIFY(r.open());
    // The link polls on the real event loop, so each batch of readings is waited for until the
    // link has stored it, before the flowchart runs on the manual clock.
    r.pty.send("E512@F300$A1B0");
    QTRY_COMPARE_WITH_TIMEOUT(r.link.readings().analogValue(1), QStringLiteral("300"), 5000);
    r.pty.send("R23.50!Q61*P17&T0^");
    QTRY_COMPARE_WITH_TIMEOUT(r.link.readings().temperatureValue(), QStringLiteral("23.50"), 5000);
    r.engine.build({"id1 START", "id2 ANALOGINP|A0|a0", "id3 ANALOGINP|A1|a1", "id4 aINP||PIN2", "id5 aINP||PIN3",
                    "id6 DHT11|t|h", "id7 SONAR|d", "id8 LoadCell|w", "id9 STOP", "id1>id2", "id2>id3", "id3>id4",
                    "id4>id5", "id5>id6", "id6>id7", "id7>id8", "id8>id9"});
    r.engine.runToEnd();
    VariableStore &v = r.engine.in->vars();
    QCOMPARE(v.getVar("a0"), QStringLiteral("512"));
    QCOMPARE(v.getVar("a1"), QStringLiteral("300"));
    QCOMPARE(v.getVar("PIN2"), QStringLiteral("1"));
    QCOMPARE(v.getVar("PIN3"), QStringLiteral("0"));
    // The stored reading 23.50 reaches the variable as 23.5.
    QCOMPARE(v.getVar("t"), QStringLiteral("23.5"));
    QCOMPARE(v.getVar("h"), QStringLiteral("61"));
    QCOMPARE(v.getVar("d"), QStringLiteral("17"));
    QCOMPARE(v.getVar("w"), QStringLiteral("0"));
}

void TestBoardBlocks::closedPortEndsTheRun()
{
    BoardRig r;
    // The port is never opened, so the first board block fails, the run ends with a single caught
    // error, and the OUTPUT block after it never runs.
    r.engine.build({"id1 START", "id2 ShowNumber|5", "id3 RGBCODE|1|2|3", "id4 OUTPUT|after", "id5 STOP",
                    "id1>id2", "id2>id3", "id3>id4", "id4>id5"});
    r.engine.runToEnd();
    QVERIFY(r.engine.in->isStopped());
    QCOMPARE(r.engine.sink.lines.size(), 1);
    QVERIFY(r.engine.sink.lines[0].startsWith("timerRunner_Timer(). ERROR CATCHED: "));
    QVERIFY(r.engine.sink.lines[0].contains("Operation valid only when the port is open"));
    QVERIFY(r.engine.output().isEmpty());
}

void TestBoardBlocks::unplugDuringARun()
{
    BoardRig r;
    QVERIFY(r.open());
    r.engine.build({"id1 START", "id2 ArDIO-ON|6", "id3 ArDIO-OFF|6", "id1>id2", "id2>id3", "id3>id2"});
    // The two blocks loop forever, one tick every 10 ms, so 100 ms on the manual clock sends
    // several commands; 20 bytes is four five-byte commands.
    r.engine.in->setInterval(10);
    r.engine.in->run();
    r.engine.clock.advance(100);
    QVERIFY(r.pty.waitForBytes(20));
    QVERIFY(r.pty.received().startsWith("a000\nb000\na000\n"));

    // The hang-up is noticed on the real event loop: the link closes the port, its status reads
    // Dis-Connected, and the run is paused where it was.
    r.pty.hangUp();
    QTRY_VERIFY_WITH_TIMEOUT(!r.link.portOpen(), 5000);
    QCOMPARE(r.link.statusText(), QStringLiteral("Dis-Connected"));
    QVERIFY(r.engine.in->isPaused()); // halted where it was, not ended
    QCOMPARE(r.engine.sink.lines.size(), 1);
    // The reason is what happened to the port, not the text of some other system call.
    const QRegularExpression gone(QStringLiteral("^The board on %1 has gone( \\((the device was removed|it can no longer be "
                                                 "read|it can no longer be written to)\\))?\\. The port is closed: plug "
                                                 "the board in and click Open\\.$")
                                      .arg(QRegularExpression::escape(r.pty.path())));
    QVERIFY2(gone.match(r.engine.sink.lines[0]).hasMatch(), qPrintable(r.engine.sink.lines[0]));
    // Time passing on the run's clock does not resume a paused run.
    r.engine.clock.advance(100);
    QVERIFY(r.engine.in->isPaused());

    // Continuing without the board ends the run with the port's error.
    r.engine.in->continueRun();
    r.engine.clock.advance(100);
    QVERIFY(r.engine.in->isStopped());
    QVERIFY(r.engine.sink.lines.last().contains("Operation valid only when the port is open"));

    // The board comes back: Open and run again.
    QVERIFY(r.pty.comeBack());
    r.link.openCloseComPort();
    QVERIFY(r.link.portOpen());
    // Only the bytes sent after reopening are compared.
    r.pty.clearReceived();
    r.runBlock("TONE|8|1047|400");
    QVERIFY(r.pty.waitForBytes(12));
    QCOMPARE(r.pty.received(), QByteArray("B8,1047,400\n"));
}

QTEST_GUILESS_MAIN(TestBoardBlocks)
#include "tst_boardblocks.moc"
