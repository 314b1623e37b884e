/*
 * Drives BoardLink through FakeSerial, a ScriptedPrompter, a ManualClock and a
 * RecordingMessageSink to check its connection states. The tests cover start-up detection, open
 * and close with their status texts and colours, polling frames into readings, scanning, unplug
 * and write failures, and draining queued bytes on close. Rig takes the port lister from its ports
 * list, and openOn puts a name into the fake's present list before opening it through the link.
 * Time moves only when a test advances the clock, so poll ticks, scan pauses and drain timeouts
 * happen exactly where the test chooses.
 */
#include "board/boardlink.h"
#include "board/serialcontrol.h"
#include "base/clock.h"
#include "base/messages.h"
#include "base/prompter.h"
#include "support/fakeserial.h"

#include <QtTest>

using namespace qv;
using qvtest::FakeSerial;

namespace {

struct Rig
{
    FakeSerial port;
    ScriptedPrompter prompter;
    ManualClock clock;
    RecordingMessageSink sink;
    BoardLink link{port, prompter, clock};
    QList<SerialPortEntry> ports;

    Rig()
    {
        link.setMessageSink(&sink);
        // The lambda reads ports each time it is called, so a test can fill ports after building
        // the rig, as long as it does so before startUp.
        link.setPortLister([this] { return ports; });
    }
    void openOn(const QString &name)
    {
        // The name is added to present before the link opens it; openFailure leaves com3 out of
        // present and sees the open fail.
        port.present << name;
        link.setPortText(name);
        link.openCloseComPort();
    }
};

} // namespace

class TestBoardLink : public QObject
{
    Q_OBJECT
private slots:
    void startUpDetects();
    void detectWarnsOnClick();
    void openAndClose();
    void openFailure();
    void openIgnoresNoBoard_data();
    void openIgnoresNoBoard();
    void pollerFeedsReadings();
    void sendNeedsOpenPort();
    void shiftRegisterOff();
    void unplugClosesAndReopens();
    void scan();
    void resetRefusedWhileOpen();
    void release();
    void writeErrorClosesTheLink();
    void closeWaitsForTheQueue();
    void roomForABlock();
};

void TestBoardLink::startUpDetects()
{
    Rig r;
    // Of the two listed ports only ttyACM0 ends up in the items and the port text; ttyS0 is left
    // out.
    r.ports = {{"ttyS0", "Communications Port", {}, 0, 0}, {"ttyACM0", "Arduino Uno", {}, 0, 0}};
    r.link.startUp();
    QCOMPARE(r.link.portText(), QStringLiteral("ttyACM0"));
    QCOMPARE(r.link.portItems(), QStringList{"ttyACM0"});
    QVERIFY(r.link.openEnabled());
    QCOMPARE(r.link.statusText(), QStringLiteral("Not Connected"));
    QCOMPARE(r.link.lampColor(), 0x00808080u);
    QCOMPARE(r.link.statusColor(), 0x00FFFF00u);
    QVERIFY(!r.link.portOpen());
    QVERIFY(r.prompter.asked.isEmpty());
}

void TestBoardLink::detectWarnsOnClick()
{
    Rig r;
    r.link.startUp(); // no ports: no box at start-up
    QVERIFY(r.prompter.asked.isEmpty());
    QVERIFY(!r.link.openEnabled());
    // An explicit detect with no ports shows one warning and sets the text to No Board.
    r.link.detectBoard();
    QCOMPARE(r.prompter.asked.size(), 1);
    QCOMPARE(r.prompter.asked[0].icon, PromptIcon::Warning);
    QCOMPARE(r.prompter.asked[0].shownTitle(), QStringLiteral("Zirov Ururuzevera"));
    QVERIFY(r.prompter.asked[0].text.startsWith("Could not detect connected Board\r\n"));
    QCOMPARE(r.link.portText(), QStringLiteral("No Board"));
}

void TestBoardLink::openAndClose()
{
    Rig r;
    QSignalSpy halted(&r.link, &BoardLink::haltRun);
    r.openOn("ttyACM0");
    QVERIFY(r.link.portOpen());
    QVERIFY(r.link.boardConnected());
    QVERIFY(r.port.isOpen());
    QVERIFY(r.link.polling());
    QCOMPARE(r.link.statusText(), QStringLiteral("Connected"));
    QCOMPARE(r.link.statusColor(), 0x0000FF00u);
    QCOMPARE(r.link.lampColor(), 0x00FFFF00u);
    QCOMPARE(r.link.openMenuCaption(), QStringLiteral("Close"));
    QVERIFY(r.link.openShownOpen());
    QVERIFY(!r.link.scanEnabled());
    QVERIFY(!r.link.detectEnabled());
    QVERIFY(!r.link.busy());

    // A frame read just before closing. After the close the analog values go back to 0, while the
    // sonar text and digital input keep what was read.
    r.port.incoming = "E512@F300$P9&A1";
    r.clock.advance(10);
    r.link.openCloseComPort();
    QVERIFY(!r.link.portOpen());
    QVERIFY(!r.link.boardConnected());
    QVERIFY(!r.port.isOpen());
    QVERIFY(!r.link.polling());
    QCOMPARE(halted.count(), 1);
    QCOMPARE(r.link.statusText(), QStringLiteral("Dis-Connected"));
    QCOMPARE(r.link.statusColor(), 0x000000FFu);
    QCOMPARE(r.link.lampColor(), 0x0080C0FFu);
    QCOMPARE(r.link.openMenuCaption(), QStringLiteral("Open"));
    QVERIFY(!r.link.openShownOpen());
    QVERIFY(r.link.scanEnabled());
    QVERIFY(r.link.detectEnabled());
    QCOMPARE(r.link.readings().analogValue(0), QStringLiteral("0"));
    QCOMPARE(r.link.readings().analogValue(1), QStringLiteral("0"));
    QCOMPARE(r.link.readings().sonarValue(), QStringLiteral("9"));
    QCOMPARE(r.link.readings().boardInput(0), 1);
}

void TestBoardLink::openFailure()
{
    Rig r;
    r.link.setPortText("com3");
    r.link.openCloseComPort();
    QCOMPARE(r.prompter.asked.size(), 1);
    const Prompt p = r.prompter.asked[0];
    QCOMPARE(p.icon, PromptIcon::Warning);
    QVERIFY(p.title.isEmpty());
    QCOMPARE(p.text, QStringLiteral("Cannot open USB port\r\nClick RESET to refresh port. If problem situation persists "
                                    "Try unPlug and plug your Arduino board or change a new board and try again"));
    QVERIFY(!r.link.portOpen());
    QVERIFY(!r.link.boardConnected());
    QVERIFY(!r.link.polling());
    QCOMPARE(r.link.openMenuCaption(), QStringLiteral("Open"));
    QCOMPARE(r.link.statusText(), QStringLiteral("Not Connected"));
    QVERIFY(r.link.openEnabled());
    QVERIFY(r.link.scanEnabled());
    QVERIFY(!r.link.busy());
}

void TestBoardLink::openIgnoresNoBoard_data()
{
    // Port texts the link must refuse without trying the port or asking anything, even though each
    // one is listed as present on the fake.
    QTest::addColumn<QString>("text");
    QTest::newRow("No Board") << "No Board";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
}

void TestBoardLink::openIgnoresNoBoard()
{
    QFETCH(QString, text);
    Rig r;
    r.port.present << text;
    r.link.setPortText(text);
    r.link.openCloseComPort();
    QVERIFY(!r.link.portOpen());
    QVERIFY(r.port.opened.isEmpty());
    QVERIFY(r.prompter.asked.isEmpty());
}

void TestBoardLink::pollerFeedsReadings()
{
    Rig r;
    r.openOn("ttyACM0");
    r.port.incoming = "E51";
    r.clock.advance(10);
    QCOMPARE(r.link.readings().analogValue(0), QStringLiteral("0"));
    // The test expects analog 0 to stay 0 even though E600@ follows in the same read.
    r.port.incoming = "2@E600@";
    r.clock.advance(10);
    QCOMPARE(r.link.readings().analogValue(0), QStringLiteral("0")); // the split frame is lost
    r.port.incoming = "E512@F300$A1B0";
    r.clock.advance(9);
    QCOMPARE(r.link.readings().analogValue(0), QStringLiteral("0")); // not yet due
    // The tenth millisecond since the last poll makes the next poll due.
    r.clock.advance(1);
    QCOMPARE(r.link.readings().analogValue(0), QStringLiteral("512"));
    QCOMPARE(r.link.readings().analogValue(1), QStringLiteral("300"));
    QCOMPARE(r.link.readings().boardInput(0), 1);
    QCOMPARE(r.link.readings().boardInput(1), 0);
    r.clock.advance(50); // a silent board empties the digital holders only
    QCOMPARE(r.link.readings().digitalText(0), QString());
    // boardInput keeps its last value while digitalText is emptied, so the two can disagree after
    // a silent spell.
    QCOMPARE(r.link.readings().boardInput(0), 1);
    QCOMPARE(r.link.readings().analogValue(0), QStringLiteral("512"));
}

void TestBoardLink::sendNeedsOpenPort()
{
    Rig r;
    QString error;
    // Before any open, send fails with the closed-port text and writes nothing.
    QVERIFY(!r.link.send("a000\n", &error));
    QCOMPARE(error, QStringLiteral("Operation valid only when the port is open"));
    r.openOn("ttyACM0");
    QVERIFY(r.link.send("a000\n", &error));
    QCOMPARE(r.port.writes, QList<QByteArray>{"a000\n"});
}

void TestBoardLink::shiftRegisterOff()
{
    Rig r;
    // While closed it shows a warning box with that same text and writes nothing.
    r.link.shiftRegisterOff();
    QCOMPARE(r.prompter.asked.size(), 1);
    QCOMPARE(r.prompter.asked[0].text, QStringLiteral("Operation valid only when the port is open"));
    QCOMPARE(r.prompter.asked[0].icon, PromptIcon::Warning);
    QVERIFY(r.port.writes.isEmpty());

    r.openOn("ttyACM0");
    r.link.shiftRegisterOff();
    // Once open it writes one off command for each index from 0 to 7 and shows no further box.
    QCOMPARE(r.port.writes, (QList<QByteArray>{"A0,0\n", "A1,0\n", "A2,0\n", "A3,0\n", "A4,0\n", "A5,0\n",
                                               "A6,0\n", "A7,0\n"}));
    QCOMPARE(r.prompter.asked.size(), 1);
}

void TestBoardLink::unplugClosesAndReopens()
{
    Rig r;
    QSignalSpy halted(&r.link, &BoardLink::haltRun);
    r.openOn("ttyACM0");
    r.port.unplug();
    QVERIFY(!r.link.portOpen());
    QVERIFY(!r.link.boardConnected());
    QVERIFY(!r.link.polling());
    QCOMPARE(halted.count(), 1);
    QCOMPARE(r.link.statusText(), QStringLiteral("Dis-Connected"));
    QCOMPARE(r.link.openMenuCaption(), QStringLiteral("Open"));
    QCOMPARE(r.sink.lines.size(), 1);
    QVERIFY(r.sink.lines[0].contains("ttyACM0"));
    QVERIFY(r.prompter.asked.isEmpty());
    // Reopening needs no new setPortText, because the link keeps the port name.
    r.link.openCloseComPort();
    QVERIFY(r.link.portOpen());
    QCOMPARE(r.link.statusText(), QStringLiteral("Connected"));
}

void TestBoardLink::scan()
{
    Rig r;
    r.ports = {{"ttyS0", "Communications Port", {}, 0, 0}, {"ttyACM0", "Arduino Uno", {}, 0, 0},
               {"ttyUSB4", "USB Serial", {}, 0, 0}};
    r.port.present = {"ttyS0", "ttyACM0"};
    r.link.startUp();
    QSignalSpy progress(&r.link, &BoardLink::scanProgressChanged);
    // The scan starts with a pause: nothing is opened until 50 ms of clock pass, and a second
    // start is refused while busy.
    QVERIFY(r.link.scanComPorts());
    QVERIFY(r.link.busy());
    QVERIFY(r.link.scanning());
    QVERIFY(!r.link.scanComPorts()); // one scan at a time
    QVERIFY(r.port.opened.isEmpty()); // nothing tried before the pause
    r.clock.advance(50);
    QVERIFY(!r.link.scanning());
    QVERIFY(!r.link.busy());
    QCOMPARE(r.port.opened, (QStringList{"ttyS0", "ttyACM0"}));
    QVERIFY(!r.port.isOpen());
    QCOMPARE(r.link.portItems(), (QStringList{"ttyACM0", "ttyACM0", "ttyS0", "ttyACM0"}));
    QCOMPARE(r.link.portText(), QStringLiteral("ttyACM0"));
    QVERIFY(r.link.openEnabled());
    // Progress is signalled four times and ends at (3, 3), three being the number of listed ports.
    QCOMPARE(progress.count(), 4);
    QCOMPARE(progress.last().at(0).toInt(), 3);
    QCOMPARE(progress.last().at(1).toInt(), 3);
}

void TestBoardLink::resetRefusedWhileOpen()
{
    Rig r;
    r.ports = {{"ttyACM0", "Arduino Uno", {}, 0, 0}};
    r.openOn("ttyACM0");
    // While the port is open, reset and scan are refused, and advancing the clock leaves the
    // single open in place.
    QVERIFY(!r.link.resetEnabled());
    QVERIFY(!r.link.scanComPorts());
    r.clock.advance(100);
    QVERIFY(r.link.portOpen());
    QCOMPARE(r.port.opened.size(), 1);
    QCOMPARE(r.link.statusText(), QStringLiteral("Connected"));
}

void TestBoardLink::release()
{
    Rig r;
    QSignalSpy halted(&r.link, &BoardLink::haltRun);
    r.openOn("ttyACM0");
    r.port.incoming = "E7@";
    r.clock.advance(10);
    // release closes the same way Close does: the run halts, polling stops and the analog values
    // reset.
    r.link.release();
    QVERIFY(!r.link.portOpen());
    QVERIFY(!r.link.boardConnected());
    QVERIFY(!r.port.isOpen());
    QVERIFY(!r.link.polling());
    QCOMPARE(r.link.readings().analogValue(0), QStringLiteral("0"));
    QCOMPARE(halted.count(), 1);
}

// A port that refuses a write is gone as surely as one that cannot be read.
void TestBoardLink::writeErrorClosesTheLink()
{
    Rig r;
    r.openOn(QStringLiteral("ttyACM0"));
    QSignalSpy halted(&r.link, &BoardLink::haltRun);
    // The test expects the send's error and the sink line to carry the writeFailure text.
    r.port.writeFailure = QStringLiteral("Broken pipe");
    r.port.failWrites = true;
    QString error;
    QVERIFY(!r.link.send(QStringLiteral("a000"), &error));
    QCOMPARE(error, QStringLiteral("Broken pipe"));
    QVERIFY(!r.link.portOpen());
    QVERIFY(!r.port.isOpen());
    QCOMPARE(halted.size(), 1);
    QCOMPARE(r.link.statusText(), QStringLiteral("Dis-Connected"));
    QCOMPARE(r.sink.lines, QStringList{QStringLiteral(
                               "The board on ttyACM0 has gone (Broken pipe). The port is closed: plug the board in and click Open.")});
    // A reason that is not known is not made up.
    r.port.failWrites = false;
    r.sink.lines.clear();
    r.link.openCloseComPort();
    QVERIFY(r.link.portOpen());
    // A lost signal with an empty reason gives a sink line with no reason in parentheses.
    emit r.port.lost(QString());
    QCOMPARE(r.sink.lines, QStringList{QStringLiteral(
                               "The board on ttyACM0 has gone. The port is closed: plug the board in and click Open.")});
}

// Commands written while the port was open go out before it closes, for a bounded time; what is
// left then is reported.
void TestBoardLink::closeWaitsForTheQueue()
{
    Rig r;
    r.openOn(QStringLiteral("ttyACM0"));
    // With 5000 bytes still queued the close has to wait: the link reports itself closed at once
    // while the port stays open to drain.
    r.port.queued = 5000;
    QSignalSpy closed(&r.link, &BoardLink::portClosed);
    r.link.openCloseComPort();
    QVERIFY(!r.link.portOpen());
    QVERIFY(r.port.isOpen());
    QVERIFY(r.link.draining());
    // Closed for new commands meanwhile, and a block waiting for room goes on (and fails).
    QString error;
    QVERIFY(!r.link.send(QStringLiteral("a000"), &error));
    QCOMPARE(error, SerialControl::notOpenText());
    QVERIFY(r.port.writes.isEmpty());
    // hasRoom is true while draining, so a block waiting for room goes on; its send then fails as
    // above.
    QVERIFY(r.link.hasRoom());
    r.clock.advance(1000);
    QVERIFY(r.port.isOpen());
    // Once the queue is empty, the next 10 ms tick closes the port, emits portClosed once and
    // reports nothing.
    r.port.queued = 0;
    r.clock.advance(10);
    QVERIFY(!r.port.isOpen());
    QCOMPARE(closed.size(), 1);
    QCOMPARE(r.link.lastUnsent(), 0);
    QVERIFY(r.sink.lines.isEmpty());

    // The time is up: the rest is discarded and reported.
    r.link.setDrainTimeout(2000);
    r.link.openCloseComPort();
    r.port.queued = 7000;
    bool after = false;
    r.link.closeThen([&after] { after = true; });
    QVERIFY(!after);
    r.clock.advance(1990);
    QVERIFY(r.port.isOpen());
    r.clock.advance(20);
    QVERIFY(after);
    QVERIFY(!r.port.isOpen());
    QCOMPARE(r.link.lastUnsent(), 7000);
    QCOMPARE(r.sink.lines, QStringList{QStringLiteral(
                               "7000 bytes of commands for the board on ttyACM0 could not be sent before the port closed.")});

    // Opening again while a close still waits ends that close first.
    r.sink.lines.clear();
    // Open, queue 300 bytes, close to start a drain, then open again: the pending close finishes
    // first and reports its 300 bytes, and the port is opened for the fourth time.
    r.link.openCloseComPort();
    r.port.queued = 300;
    r.link.openCloseComPort();
    QVERIFY(r.link.draining());
    r.link.openCloseComPort();
    QVERIFY(r.link.portOpen());
    QVERIFY(!r.link.draining());
    QCOMPARE(r.port.opened.size(), 4);
    QCOMPARE(r.sink.lines.size(), 1);
    QVERIFY(r.sink.lines[0].startsWith(QStringLiteral("300 bytes")));

    // Closing with nothing queued closes at once.
    r.port.queued = 0;
    after = false;
    r.link.closeThen([&after] { after = true; });
    QVERIFY(after);
    QVERIFY(!r.port.isOpen());
}

void TestBoardLink::roomForABlock()
{
    Rig r;
    QVERIFY(r.link.hasRoom()); // closed: the block goes on and its write fails
    r.openOn(QStringLiteral("ttyACM0"));
    // hasRoom holds while the queued bytes plus kBlockReserve fit within kOutBufferSize; one byte
    // more makes it false.
    r.port.queued = SerialControl::kOutBufferSize - BoardLink::kBlockReserve;
    QVERIFY(r.link.hasRoom());
    r.port.queued += 1;
    QVERIFY(!r.link.hasRoom());
}

QTEST_GUILESS_MAIN(TestBoardLink)
#include "tst_boardlink.moc"
