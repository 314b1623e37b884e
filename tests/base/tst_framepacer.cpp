#include <QtTest>

#include "base/clock.h"
#include "base/framepacer.h"

#include <memory>

using namespace qv;

class TestFramePacer : public QObject
{
    Q_OBJECT
private slots:
    // Two displays of one window that last drew at different times: their held-back draws fall in
    // one frame, so the window is painted once a frame, not twice.
    void heldBackDrawsOfOneClockFallTogether()
    {
        ManualClock clock;
        QList<std::pair<char, qint64>> draws;
        FramePacer a([&] { draws.append({'a', clock.monotonicMs()}); }, &clock);
        FramePacer b([&] { draws.append({'b', clock.monotonicMs()}); }, &clock);
        a.request(); // after a quiet spell: at once
        clock.advance(5);
        b.request();
        clock.advance(1);
        a.request();
        b.request();
        QVERIFY(a.pending() && b.pending());
        clock.advance(FramePacer::kFrameMs);
        const QList<std::pair<char, qint64>> expected{{'a', 0}, {'b', 5}, {'a', 16}, {'b', 16}};
        QCOMPARE(draws, expected);
        QVERIFY(!a.pending() && !b.pending());

        // Each still draws no more than once a frame, and the latest request is drawn.
        for (int ms = 0; ms < 10 * FramePacer::kFrameMs; ++ms) {
            a.request();
            b.request();
            clock.advance(1);
        }
        const qint64 lastRequest = clock.monotonicMs() - 1;
        clock.advance(FramePacer::kFrameMs);
        for (char who : {'a', 'b'}) {
            QList<qint64> at;
            for (const auto &d : std::as_const(draws))
                if (d.first == who)
                    at.append(d.second);
            for (qsizetype k = 2; k < at.size(); ++k)
                QVERIFY2(at[k] - at[k - 1] >= FramePacer::kFrameMs, qPrintable(QString::number(at[k])));
            QVERIFY(at.last() >= lastRequest);
        }
    }

    // A draw that does away with another display of the same frame (its window closed): the other
    // is not drawn, and a pacer gone while waiting leaves no draw behind.
    void pacerGoneBeforeItsFrame()
    {
        ManualClock clock;
        int drawnA = 0, drawnB = 0;
        auto b = std::make_unique<FramePacer>([&] { ++drawnB; }, &clock);
        FramePacer a([&] {
            if (++drawnA == 2)
                b.reset();
        }, &clock);
        a.request();
        b->request();
        clock.advance(1);
        a.request();
        b->request();
        clock.advance(FramePacer::kFrameMs);
        QCOMPARE(drawnA, 2);
        QVERIFY(!b);
        QCOMPARE(drawnB, 1);

        int drawnC = 0;
        auto c = std::make_unique<FramePacer>([&] { ++drawnC; }, &clock);
        c->request();
        clock.advance(1);
        c->request();
        c.reset();
        QVERIFY(!clock.hasPending());
        clock.advance(FramePacer::kFrameMs);
        QCOMPARE(drawnC, 1);
    }
};

QTEST_GUILESS_MAIN(TestFramePacer)
#include "tst_framepacer.moc"
