/*
 * Checks that TIMER blocks given huge waits keep waiting instead of firing, that a wait beyond
 * single-precision range stops the run with an Overflow report, and how waitSeconds clamps or
 * drops out-of-range waits on a manual clock.
 */
#include <QtTest>

#include "enginerig.h"

using namespace qv;
using namespace qv::test;

// TIMER with values at the edges of what a wait can be.
class TestLongWaits : public QObject
{
    Q_OBJECT

private slots:
    void timerWaitsThatLong_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::newRow("1E16") << "1E16";
        QTest::newRow("3.4E38") << "3.4E38";
        QTest::newRow("1E9") << "1E9";
    }

    void timerWaitsThatLong()
    {
        QFETCH(QString, seconds);
        EngineRig r;
        r.build({"id1 START", "id2 TIMER|" + seconds, "id3 STOP", "id1>id2", "id2>id3"});
        r.in->run();
        // Runs what is due at the start, so the run has reached the TIMER block before the clock
        // moves.
        r.clock.runDue();
        QVERIFY(r.in->tickInProgress());
        // A year later the block still waits.
        r.clock.advance(qint64(366) * 24 * 3600 * 1000);
        QVERIFY(r.in->tickInProgress());
        QVERIFY(!r.in->isStopped());
        QVERIFY2(r.sink.lines.isEmpty(), qPrintable(r.sink.lines.join('|')));
    }

    void timerBeyondSingleFails()
    {
        EngineRig r;
        r.build({"id1 START", "id2 TIMER|1E39", "id3 STOP", "id1>id2", "id2>id3"});
        r.runToEnd();
        QVERIFY(r.in->isStopped());
        QCOMPARE(r.sink.lines.size(), 1);
        QVERIFY2(r.sink.lines.first().contains("Description: Overflow\r\nError number: 6"), qPrintable(r.sink.lines.first()));
    }

    void clockClampsWaits()
    {
        ManualClock clock;
        bool fired = false;
        waitSeconds(clock, 1e300, [&] { fired = true; });
        // A wait of 1e300 seconds is clamped to kLongestWaitMs rather than overflowing the
        // millisecond count.
        QCOMPARE(clock.nextDue(), Clock::kLongestWaitMs);
        waitSeconds(clock, std::numeric_limits<double>::infinity(), [] {});
        waitSeconds(clock, std::numeric_limits<double>::quiet_NaN(), [&] { fired = true; });
        QCOMPARE(clock.nextDue(), 0); // not a number: no wait
        // The NaN wait is due at once, so its callback sets fired here.
        clock.runDue();
        QVERIFY(fired);
        fired = false;
        // The clamped 1e300 wait fires exactly at kLongestWaitMs: not one millisecond before.
        clock.advance(Clock::kLongestWaitMs - 1);
        QVERIFY(!fired);
        clock.advance(1);
        QVERIFY(fired);
    }
};

QTEST_GUILESS_MAIN(TestLongWaits)
#include "tst_longwaits.moc"
