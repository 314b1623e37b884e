/*
 * Checks the plain helpers behind the runtime's monitor widgets: the six-digit counter, the strip
 * chart, the dial gauge, the progress bar, the image viewer layout and a clock-driven ticker. Most
 * cases are data-driven, and each row pairs an input with the exact text, pixel row or point
 * expected, so every row is a worked example of a rounding or clamping rule. No widget is built:
 * the geometry functions take sizes and return numbers, and ClockTicker runs against a
 * ManualClock, so it ticks only on clock.advance.
 */
#include <QtTest>

#include "base/clock.h"
#include "runtime_windows/clockticker.h"
#include "runtime_windows/monitors.h"

using namespace qv;

class TestMonitors : public QObject
{
    Q_OBJECT
private slots:
    void counter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");
        QTest::newRow("42") << "42" << "000042";
        QTest::newRow("zero") << "0" << "000000";
        // 12.7 rounds to 13 and 2.5 to 2, so halves go to the even neighbour.
        QTest::newRow("rounds half up to odd") << "12.7" << "000013";
        QTest::newRow("half to even") << "2.5" << "000002";
        QTest::newRow("no number") << "abc" << "000000";
        QTest::newRow("empty") << "" << "000000";
        // Only the first six characters are drawn, so 1234567 loses its last digit; -123456 keeps
        // "-12345", and its minus cell reads as 0.
        QTest::newRow("seven digits lose the last") << "1234567" << "123456";
        QTest::newRow("minus drawn as 0") << "-5" << "000005";
        QTest::newRow("negative of six digits") << "-123456" << "012345";
        // 1E+12 stops at the 32-bit maximum 2147483647, whose first six digits are drawn.
        QTest::newRow("beyond 32 bits stops at the end") << "1E+12" << "214748";
    }
    void counter()
    {
        QFETCH(QString, text);
        QFETCH(QString, digits);
        const QString drawn = counterDigits(counterValue(text));
        // What is drawn is the strip cell of each character.
        QString fromCells;
        // (cell + 1) % 10 turns each strip cell back into a digit, so the comparison checks the
        // cell mapping and not just the text.
        for (QChar c : drawn)
            fromCells += QString::number((counterCell(c) + 1) % 10);
        QCOMPARE(fromCells, digits);
    }

    void chartLabel_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("whole") << 42.0 << "42.";
        // Labels keep at most two decimals, drop trailing zeros and the leading zero, and always
        // keep the point: 0 gives "." and 0.5 gives ".5".
        QTest::newRow("two decimals rounded") << 12.346 << "12.35";
        // Rounding follows the decimal digits as written, whatever binary value 12.345 has as a
        // double.
        QTest::newRow("decimal digits as written") << 12.345 << "12.35";
        QTest::newRow("one decimal") << 12.5 << "12.5";
        QTest::newRow("zero") << 0.0 << ".";
        QTest::newRow("below one") << 0.5 << ".5";
        QTest::newRow("rounds into the whole part") << 9.999 << "10.";
        QTest::newRow("tiny") << 0.004 << ".";
    }
    void chartLabel()
    {
        QFETCH(double, value);
        QFETCH(QString, label);
        QCOMPARE(chartLabelText(value), label);
    }

    void chartTakesInput_data()
    {
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("row");
        // The row column is 201 minus the plotted value on the 201-pixel chart (12 gives 189, 0
        // gives 201), and 500 reaches the top row 0.
        QTest::newRow("12.5 plotted as 12") << " 12.5" << "12.5" << true << 12 << 201 - 12;
        // The graph value rounds halves to even (12.5 to 12, 2.5 to 2, 3.5 to 4), while the box
        // keeps the decimal label.
        QTest::newRow("2.5 as 2") << " 2.5" << "2.5" << true << 2 << 199;
        QTest::newRow("3.5 as 4") << " 3.5" << "3.5" << true << 4 << 197;
        QTest::newRow("0 falls below") << "0" << "." << true << 0 << 201;
        QTest::newRow("1 on the bottom row") << " 1" << "1." << true << 1 << 200;
        QTest::newRow("500 on the top row") << " 500" << "500." << true << 500 << 0;
        // The box is rewritten all the same; the graph value stays what it was (here 9).
        QTest::newRow("beyond 16 bits holds") << " 40000" << "40000." << false << 9 << 201 - 9;
        // A negative input keeps its text as typed and takes the manual value 7 passed to
        // takeInput, giving row 201 - 7 = 194.
        QTest::newRow("negative takes the manual value") << "-3" << "-3" << true << 7 << 194;
    }
    void chartTakesInput()
    {
        QFETCH(QString, incoming);
        QFETCH(QString, label);
        QFETCH(bool, fits);
        QFETCH(int, value);
        QFETCH(int, row);
        StripChart c;
        c.init(481, 201, 20, 20);
        // 9 is the earlier graph value, which an input too large for 16 bits leaves in place.
        c.setGraphValue(9);
        QString box = incoming;
        QCOMPARE(c.takeInput(box, 7), fits);
        QCOMPARE(box, label);
        QCOMPARE(c.graphValue(), value);
        c.shift();
        // shift appends the current graph value at the end of the buffer.
        QCOMPARE(int(c.buffer().last()), value);
        QCOMPARE(c.rowOf(c.buffer().last()), row);
    }

    void chartScrollsLeft()
    {
        StripChart c;
        c.init(4, 10, 0, 3);
        // init(4, ...) gives a buffer of 4 + 1 = 5 samples; each shift drops the oldest, so three
        // shifts leave two zeros ahead of 1, 2, 3.
        QCOMPARE(c.buffer().size(), 5);
        for (int v : {1, 2, 3})
            c.setGraphValue(v), c.shift();
        QCOMPARE(c.buffer(), (QVector<int16_t>{0, 0, 1, 2, 3}));
        QCOMPARE(c.usedGridX(), 1); // a step of 0 is drawn as 1, and stays so
        QCOMPARE(c.gridX(), 1);
        QCOMPARE(c.usedGridY(), 3);
    }

    void gauge_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("angle");
        QTest::addColumn<QPointF>("tip");
        // The shipped dial box: pivot (126, 127), needle 109 pixels.
        QTest::newRow("0 points left") << 0.0 << 270.0 << QPointF(17, 127);
        QTest::newRow("75 at 225 degrees") << 75.0 << 225.0 << QPointF(126 - 77.075, 127 - 77.075);
        QTest::newRow("150 straight up") << 150.0 << 180.0 << QPointF(126, 18);
        QTest::newRow("300 points right") << 300.0 << 90.0 << QPointF(235, 127);
    }
    void gauge()
    {
        QFETCH(double, value);
        QFETCH(double, angle);
        QFETCH(QPointF, tip);
        // A 252 × 129 box gives pivot (width / 2, height - 2) = (126, 127), radius 121 and margin
        // 12; the needle is radius - margin = 109 pixels.
        const GaugeGeometry g = gaugeGeometry(QSize(252, 129));
        QCOMPARE(g.cx, 126);
        QCOMPARE(g.cy, 127);
        QCOMPARE(g.radius, 121.0);
        QCOMPARE(g.margin, 12);
        // The angle is 270 - 0.6 × value, so 0 to 300 sweeps from left through up to right; every
        // row fits tip = (cx + 109 sin a, cy + 109 cos a), so 75 puts the tip 109 × sin 45° ≈
        // 77.075 from the pivot on both axes.
        QCOMPARE(needleAngle(value), angle);
        const QPointF t = needleTip(g, value);
        QVERIFY2(qAbs(t.x() - tip.x()) < 0.01 && qAbs(t.y() - tip.y()) < 0.01,
                 qPrintable(QStringLiteral("%1,%2").arg(t.x()).arg(t.y())));
    }

    void progressBar()
    {
        // The length is value / max of the full length, truncated: 512 / 1023 × 201 ≈ 100.6 gives
        // 100; results stay within 0..length, and a zero max gives 0.
        QCOMPARE(progressBarLength(512, 1023, 201), 100);
        QCOMPARE(progressBarLength(2000, 1023, 201), 201);
        QCOMPARE(progressBarLength(-5, 1023, 201), 0);
        QCOMPARE(progressBarLength(5, 0, 201), 0);
    }

    void imageViewerLayout()
    {
        const ViewerLayout l = qv::imageViewerLayout(QSize(7000, 4500), QSize(5655, 495));
        QCOMPARE(l.image, QRect(0, 0, 7000, 4500));
        // The image fills the window, and the label is centred across it with its top 595 above
        // the bottom, that is its 495 height plus 100.
        QCOMPARE(l.label, QRect((7000 - 5655) / 2, 4500 - 595, 5655, 495));
    }

    void tickerRepeatsAndStops()
    {
        ManualClock clock;
        int ticks = 0;
        ClockTicker t(clock, [&] { ++ticks; });
        t.setInterval(25);
        // An interval of 25 over 100 clock units fires four times; setting it to 0 stops the
        // ticker.
        clock.advance(100);
        QCOMPARE(ticks, 4);
        t.setInterval(0);
        QVERIFY(!t.isActive());
        clock.advance(100);
        QCOMPARE(ticks, 4);
    }
};

QTEST_GUILESS_MAIN(TestMonitors)
#include "tst_monitors.moc"
