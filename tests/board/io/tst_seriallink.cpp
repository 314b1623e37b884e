/*
 * Exercises QtSerialControl against a PtyBoard device and BoardLink on top of it: raw writes and
 * reads, a device that cannot be opened, streamed frames feeding the link's readings, and a
 * hang-up followed by a reopen. Each test builds its own board, port and, where needed, prompter
 * and link, so no state carries from one test to the next. In every test that uses a link,
 * setPortText comes before openCloseComPort, and that same call closes the link again when it is
 * open.
 */
#include "board/boardlink.h"
#include "board/io/qtserialcontrol.h"
#include "base/clock.h"
#include "base/messages.h"
#include "base/prompter.h"
#include "support/ptyboard.h"

#include <QtTest>

using namespace qv;
using qvtest::PtyBoard;

class TestSerialLink : public QObject
{
    Q_OBJECT
private slots:
    void writesExactBytes();
    void readsScriptedChunks();
    void missingDevice();
    void linkPollsStreamedFrames();
    void unplugAndReplug();
};

void TestSerialLink::writesExactBytes()
{
    PtyBoard board;
    QVERIFY(board.isValid());
    QtSerialControl port;
    QVERIFY2(port.open(board.path()), qPrintable(port.errorString()));
    // The four writes below joined end to end; the board must receive exactly these bytes, so the
    // port adds no framing of its own.
    const QByteArray cmds = "a000\nL96,56,16,33,96,50,20,\n\n4Hello           \n*";
    QVERIFY(port.write("a000\n"));
    QVERIFY(port.write("L96,56,16,33,96,50,20,\n\n"));
    QVERIFY(port.write("4Hello           \n"));
    QVERIFY(port.write("*"));
    QVERIFY(board.waitForBytes(int(cmds.size())));
    // A short wait after the byte count is reached gives any extra bytes time to arrive, so that
    // the exact compare can catch them.
    QTest::qWait(20);
    QCOMPARE(board.received(), cmds); // nothing added, no echo, no carriage returns
    port.close();
    QVERIFY(!port.write("a000\n"));
    QCOMPARE(port.errorString(), SerialControl::notOpenText());
}

void TestSerialLink::readsScriptedChunks()
{
    PtyBoard board;
    QtSerialControl port;
    QVERIFY(port.open(board.path()));
    // The board answers the command in three separate chunks, and the reader has to join them.
    board.answer("1\n", {"E5", "12@F3", "00$"}, 15);
    QVERIFY(port.write("1\n"));
    QByteArray got;
    // readAll results are added up across retries because each call returns only what arrived
    // since the last one; the next readAll checks that nothing is returned twice.
    QTRY_VERIFY_WITH_TIMEOUT((got += port.readAll()) == "E512@F300$", 5000);
    QVERIFY(port.readAll().isEmpty()); // nothing twice
}

void TestSerialLink::missingDevice()
{
    QtSerialControl port;
    QTemporaryDir dir;
    QVERIFY(!port.open(dir.filePath("ttyACM9")));
    QVERIFY(!port.isOpen());
    QVERIFY(!port.errorString().isEmpty());

    ScriptedPrompter prompter;
    BoardLink link(port, prompter, SystemClock::instance());
    link.setPortText(dir.filePath("ttyACM9"));
    // Opening the missing device through the link asks the prompter once and leaves every state
    // flag off.
    link.openCloseComPort();
    QCOMPARE(prompter.asked.size(), 1);
    QVERIFY(prompter.asked[0].text.startsWith("Cannot open USB port\r\n"));
    QVERIFY(!link.portOpen());
    QVERIFY(!link.boardConnected());
    QVERIFY(!link.polling());
    QCOMPARE(link.openMenuCaption(), QStringLiteral("Open"));
}

void TestSerialLink::linkPollsStreamedFrames()
{
    PtyBoard board;
    QtSerialControl port;
    ScriptedPrompter prompter;
    BoardLink link(port, prompter, SystemClock::instance());
    link.setPortText(board.path());
    link.openCloseComPort();
    QVERIFY(link.portOpen());
    board.setAnalog(0, 512);
    board.setAnalog(3, 1023);
    board.setSonar("23.50");
    board.setTemperature("21");
    board.setHumidity("40");
    board.setLoadCell("0");
    board.setDigital(2, true);
    board.setDigital(5, true);
    board.startStreaming(7);
    const BoardReadings &r = link.readings();
    QTRY_COMPARE_WITH_TIMEOUT(r.analogValue(0), QStringLiteral("512"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(r.analogValue(3), QStringLiteral("1023"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(r.sonarValue(), QStringLiteral("23.50"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(r.loadCellValue(), QStringLiteral("0"), 5000);
    // The test expects digital pin 2 to show as boardInput(0) and pin 5 as boardInput(3), an
    // offset of two.
    QTRY_COMPARE_WITH_TIMEOUT(r.boardInput(0), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(r.boardInput(3), 1, 5000);
    QCOMPARE(r.boardInput(1), 0);
    board.setDigital(2, false);
    QTRY_COMPARE_WITH_TIMEOUT(r.boardInput(0), 0, 5000);
    board.stopStreaming();
    // Closing puts the analog value back to 0 but keeps the last sonar text, as the two compares
    // below require.
    link.openCloseComPort();
    QCOMPARE(r.analogValue(0), QStringLiteral("0"));
    QCOMPARE(r.sonarValue(), QStringLiteral("23.50"));
}

void TestSerialLink::unplugAndReplug()
{
    PtyBoard board;
    QtSerialControl port;
    ScriptedPrompter prompter;
    RecordingMessageSink sink;
    BoardLink link(port, prompter, SystemClock::instance());
    link.setMessageSink(&sink);
    QSignalSpy lost(&port, &SerialControl::lost);
    QSignalSpy halted(&link, &BoardLink::haltRun);
    link.setPortText(board.path());
    link.openCloseComPort();
    QVERIFY(link.portOpen());
    board.setAnalog(0, 5);
    board.startStreaming(5);
    QTRY_COMPARE_WITH_TIMEOUT(link.readings().analogValue(0), QStringLiteral("5"), 5000);

    // hangUp removes the device from under the open port; the link has to notice this by itself,
    // without any send.
    board.hangUp();
    QTRY_VERIFY_WITH_TIMEOUT(!link.portOpen(), 5000);
    // The extra wait lets any repeated error reports arrive before they are counted.
    QTest::qWait(50);
    QCOMPARE(lost.count(), 1); // the error is taken once, not in a loop
    QCOMPARE(halted.count(), 1);
    QVERIFY(!port.isOpen());
    QCOMPARE(link.statusText(), QStringLiteral("Dis-Connected"));
    QCOMPARE(sink.lines.size(), 1);
    QString error;
    // A send after the loss fails with no prompt; the only report is the single sink line counted
    // above.
    QVERIFY(!link.send("a000\n", &error));
    QVERIFY(prompter.asked.isEmpty());

    // While the device is away, Open fails with the usual box and leaves the link closed.
    link.openCloseComPort();
    QCOMPARE(prompter.asked.size(), 1);
    QVERIFY(!link.portOpen());

    // comeBack restores the device, so the same link object can be reopened and used for new
    // writes and frames.
    QVERIFY(board.comeBack());
    link.openCloseComPort();
    QVERIFY(link.portOpen());
    QVERIFY(link.send("c000\n"));
    QVERIFY(board.waitForBytes(5));
    QCOMPARE(board.received(), QByteArray("c000\n"));
    board.setAnalog(1, 77);
    board.startStreaming(5);
    QTRY_COMPARE_WITH_TIMEOUT(link.readings().analogValue(1), QStringLiteral("77"), 5000);
    link.openCloseComPort();
}

QTEST_GUILESS_MAIN(TestSerialLink)
#include "tst_seriallink.moc"
