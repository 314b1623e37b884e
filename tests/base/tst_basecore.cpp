#include <QtTest>

#include "base/colourmath.h"
#include "base/messagelog.h"

using namespace qv;

class TestBaseCore : public QObject
{
    Q_OBJECT
private slots:
    void messagesAccumulateInOrder()
    {
        MessageLog log;
        QSignalSpy changed(&log, &MessageLog::changed);
        log.showMessage(QStringLiteral("Block: id3 - NOT CONNECTED!"));
        log.showMessage(QStringLiteral("second"));
        log.showMessage(QString());
        QCOMPARE(log.text(), QStringLiteral("Block: id3 - NOT CONNECTED!\r\nsecond\r\n\r\n"));
        QCOMPARE(changed.count(), 3);
        log.clear();
        QCOMPARE(log.text(), QString());
        log.showMessage(QStringLiteral("fresh"));
        QCOMPARE(log.text(), QStringLiteral("fresh\r\n"));
    }

    void messageCapDropsOldestWholeLines()
    {
        MessageLog log(40);
        for (int i = 0; i < 20; ++i)
            log.showMessage(QStringLiteral("line %1").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(log.text().size() <= 40);
        QVERIFY(log.text().startsWith(QStringLiteral("line "))); // whole lines only
        QVERIFY(log.text().endsWith(QStringLiteral("line 19\r\n")));
        QVERIFY(log.droppedLines() > 0);
        // One message longer than the cap keeps its tail and never grows past the cap.
        log.showMessage(QString(100, u'x') + QStringLiteral("END"));
        QCOMPARE(log.text().size(), 40);
        QVERIFY(log.text().endsWith(QStringLiteral("END\r\n")));
    }

    void colourParts()
    {
        const RgbParts p = splitColour(int32_t(0x00FF8040));
        QCOMPARE(p.red, 0x40);
        QCOMPARE(p.green, 0x80);
        QCOMPARE(p.blue, 0xFF);
        // A system colour reads as a negative number: its blue part is negative.
        QVERIFY(splitColour(int32_t(0x8000000F)).blue < 0);
        QCOMPARE(twipsToPixels(735), 49);
        QCOMPARE(pixelsToTwips(81), 1215);
        QVERIFY(isSystemColour(0x8000000Fu));
        QVERIFY(!isSystemColour(0x00FFFFFFu));
    }

    void shades()
    {
        const QList<ShadeLine> lines = shadeLines(rgbValue(100, 50, 0), 2.75, 56);
        QCOMPARE(lines.size(), 41);
        // Lightest above, the colour itself at row sm, black at the bottom.
        QCOMPARE(lines.at(19).y, 56 - 20 * 2.75);
        QCOMPARE(lines.at(19).colour, rgbValue(255, 255, 255));
        QCOMPARE(lines.at(20).y, 56.0);
        QCOMPARE(lines.at(20).colour, rgbValue(100, 50, 0));
        QCOMPARE(lines.last().colour, rgbValue(0, 0, 0));
        // Halves go to the even neighbour: 100 + 155/20 = 107.75 -> 108; 50 + 205/20*2 = 70.5 -> 70.
        QCOMPARE(lines.at(0).colour, rgbValue(108, 60, 13));
        QCOMPARE(lines.at(1).colour & 0xFF00u, uint32_t(70) << 8);
    }
};

QTEST_GUILESS_MAIN(TestBaseCore)
#include "tst_basecore.moc"
