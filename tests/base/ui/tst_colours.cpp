/*
 * Checks conversion between packed colour values and QColor, and that system colour values are
 * resolved through the given palette instead of by their bits.
 */
#include <QtTest>

#include "base/ui/colours.h"

using namespace qv;

class TestColours : public QObject
{
    Q_OBJECT
private slots:
    void colourValues_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("blue") << 0x00FF0000u << QColor(0, 0, 255);
        // The low byte is red and the third byte is blue, so 0x009D9800 gives red 0x00, green 0x98
        // (152) and blue 0x9D (157).
        QTest::newRow("teal") << 0x009D9800u << QColor(0, 152, 157);
        QTest::newRow("grid grey") << 0x00E0E0E0u << QColor(224, 224, 224);
        QTest::newRow("high byte ignored") << 0x7F102030u << QColor(0x30, 0x20, 0x10);
    }

    void colourValues()
    {
        QFETCH(uint, value);
        QFETCH(QColor, colour);
        QCOMPARE(toQColor(value), colour);
        // Converting back clears the high byte, so only the low 24 bits have to survive the round
        // trip.
        QCOMPARE(fromQColor(colour), value & 0x00FFFFFFu);
    }

    void systemColoursFollowThePalette()
    {
        QPalette pal;
        pal.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
        pal.setColor(QPalette::Active, QPalette::Text, QColor(4, 5, 6));
        pal.setColor(QPalette::Active, QPalette::Highlight, QColor(7, 8, 9));
        QCOMPARE(toQColor(kSysButtonFace, pal), QColor(1, 2, 3));
        QCOMPARE(toQColor(kSysWindowText, pal), QColor(4, 5, 6));
        QCOMPARE(toQColor(0x8000000Du, pal), QColor(7, 8, 9));
    }
};

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
