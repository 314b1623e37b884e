// The board's output queue against the simulated board on a pseudo-terminal, on the real clock:
// a flowchart that writes faster than the board reads is paced by the board, the queue stays
// within the control's buffer, and closing sends what was written (or says what it could not).
#include "board/boardlink.h"
#include "board/io/qtserialcontrol.h"
#include "engine/enginerig.h"
#include "support/ptyboard.h"

#include <QtTest>

using namespace qv;
using namespace qv::test;
using qvtest::PtyBoard;

namespace {

struct QueueRig
{
    PtyBoard pty;
    QtSerialControl port;
    RecordingMessageSink sink;
    ScriptedPrompter prompter;
    Console console;
    Document doc;
    BoardLink link{port, prompter, SystemClock::instance()};
    std::unique_ptr<Interpreter> in;
    qint64 mostQueued = 0;

    QueueRig()
    {
        doc.setLoadsGui(false);
        doc.setMessageSink(&sink);
        link.setMessageSink(&sink);
        EngineServices s;
        s.messages = &sink;
        s.prompter = &prompter;
        s.clock = &SystemClock::instance();
        s.console = &console;
        s.board = &link;
        in = std::make_unique<Interpreter>(doc, s);
        in->setInterval(0);
    }
    bool open()
    {
        link.setPortText(pty.path());
        link.openCloseComPort();
        return link.portOpen();
    }
    // passes x "a000\nb000\n" as fast as the interpreter goes.
    void buildBurst(int passes)
    {
        EngineRig::buildInto(doc, {"id1 START", "id2 ArDIO-ON|6", "id3 ArDIO-OFF|6", "id4 ADD|i|1|i",
                                   "id5 IF_LESS|i|" + QString::number(passes), "id6 STOP", "id1>id2", "id2>id3",
                                   "id3>id4", "id4>id5", "id5>id2 YES", "id5>id6 NO"});
    }
    // Lets events run for ms, noting the largest queue seen.
    void watch(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            mostQueued = std::max(mostQueued, port.queuedBytes());
        }
    }
    // Runs events until a board block waits for room in a full queue (false after 20 s).
    bool waitUntilBackedUp()
    {
        for (int spent = 0; spent < 20000; spent += 50) {
            watch(50);
            if (in->tickInProgress() && port.queuedBytes() > SerialControl::kOutBufferSize - 2 * BoardLink::kBlockReserve)
                return true;
        }
        return false;
    }
    static QByteArray burst(int passes) { return QByteArray("a000\nb000\n").repeated(passes); }
};

} // namespace

class TestBoardQueue : public QObject
{
    Q_OBJECT
private slots:
    void slowBoardPacesTheRun();
    void closeSendsEverythingWritten();
    void closeReportsWhatCouldNotBeSent();
};

// A board that stops reading: the line backs up, the queue stops at the buffer's size and the
// run waits for room; once the board reads again, every command arrives, in order.
void TestBoardQueue::slowBoardPacesTheRun()
{
    QueueRig r;
    QVERIFY(r.open());
    const int passes = 12000;
    r.buildBurst(passes);
    r.pty.setReadRate(0);
    r.in->run();
    QVERIFY(r.waitUntilBackedUp()); // a board block waits for room
    QVERIFY(!r.in->isStopped());
    const quint64 blocks = r.in->blocksExecuted();
    r.watch(100);
    QCOMPARE(r.in->blocksExecuted(), blocks);
    QVERIFY2(r.mostQueued <= SerialControl::kOutBufferSize, qPrintable(QString::number(r.mostQueued)));
    QVERIFY2(r.mostQueued > SerialControl::kOutBufferSize - 2 * BoardLink::kBlockReserve,
             qPrintable(QString::number(r.mostQueued)));

    r.pty.setReadRate(-1);
    QTRY_VERIFY_WITH_TIMEOUT(r.in->isStopped(), 20000);
    QVERIFY(!r.in->endedByError());
    QVERIFY(r.pty.waitForBytes(passes * 10, 20000));
    QCOMPARE(r.pty.received().size(), qsizetype(passes) * 10);
    QVERIFY(r.pty.received() == QueueRig::burst(passes));
    QVERIFY2(r.sink.lines.isEmpty(), qPrintable(r.sink.lines.join('|')));
}

// The run ends with commands still queued for a board that reads slowly: closing waits for them.
void TestBoardQueue::closeSendsEverythingWritten()
{
    QueueRig r;
    QVERIFY(r.open());
    // Less than the line and the queue hold: the run ends without waiting, the board has read
    // nothing yet, so the commands are still queued when the port is closed.
    const int passes = 2000;
    r.buildBurst(passes);
    r.pty.setReadRate(0);
    r.in->run();
    QTRY_VERIFY_WITH_TIMEOUT(r.in->isStopped(), 20000);
    QVERIFY(r.port.queuedBytes() > 0);
    r.pty.setReadRate(60000);
    bool closed = false;
    r.link.closeThen([&closed] { closed = true; });
    QTRY_VERIFY_WITH_TIMEOUT(closed, 20000);
    QCOMPARE(r.link.lastUnsent(), 0);
    QVERIFY(r.pty.waitForBytes(passes * 10, 20000));
    QVERIFY(r.pty.received() == QueueRig::burst(passes));
    QVERIFY2(r.sink.lines.isEmpty(), qPrintable(r.sink.lines.join('|')));
}

// A board that takes nothing more: the close waits its time, then says how much was not sent.
void TestBoardQueue::closeReportsWhatCouldNotBeSent()
{
    QueueRig r;
    QVERIFY(r.open());
    r.buildBurst(12000);
    r.pty.setReadRate(0);
    r.in->run();
    QVERIFY(r.waitUntilBackedUp());
    r.in->stop();
    const qint64 queued = r.port.queuedBytes();
    QVERIFY(queued > 0);
    r.link.setDrainTimeout(200);
    bool closed = false;
    QElapsedTimer t;
    t.start();
    r.link.closeThen([&closed] { closed = true; });
    QVERIFY(!closed);
    QTRY_VERIFY_WITH_TIMEOUT(closed, 5000);
    QVERIFY(t.elapsed() >= 190);
    QVERIFY(!r.port.isOpen());
    QCOMPARE(r.link.lastUnsent(), queued);
    QCOMPARE(r.sink.lines.size(), 1);
    QCOMPARE(r.sink.lines[0], QStringLiteral("%1 bytes of commands for the board on %2 could not be sent before the port closed.")
                                  .arg(queued)
                                  .arg(r.pty.path()));
}

QTEST_GUILESS_MAIN(TestBoardQueue)
#include "tst_boardqueue.moc"
