/*
 * Checks the number helpers row by row: leadingNumber reads the number at the front of a text and
 * gives 0 when there is none, numberText and blankNumberText format a double, and the strict
 * readers accept a text only when all of it is a number. Each _data function fills the rows that
 * QtTest feeds, one at a time, to the function of the same name without the suffix.
 */
#include <QtTest>
#include "base/numbers.h"

using namespace qv;

class TestNumbers : public QObject
{
    Q_OBJECT
private slots:
    void leading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "42" << 42.0;
        // Blanks, tabs and line feeds are skipped even between digits, so " 1 2 3" reads as 123,
        // but a carriage return ends the number.
        QTest::newRow("blanks anywhere") << " 1 2 3" << 123.0;
        QTest::newRow("tabs and line feeds") << "\t1\n5" << 15.0;
        QTest::newRow("sign") << "-2.5" << -2.5;
        // Reading stops at the first character that cannot continue the number and keeps what came
        // before it.
        QTest::newRow("second point ends") << "1.2.3" << 1.2;
        QTest::newRow("trailing text") << "12abc" << 12.0;
        QTest::newRow("not a number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("exponent E") << "1.5E3" << 1500.0;
        QTest::newRow("exponent D") << "2d2" << 200.0;
        QTest::newRow("exponent sign") << "5e-1" << 0.5;
        QTest::newRow("bare exponent letter") << "7E" << 7.0;
        QTest::newRow("hex") << "&HFF" << 255.0;
        // A hex value is taken as a signed 16-bit pattern: &HFFFF, which is 65535 unsigned, reads
        // as -1, while &HFF stays 255.
        QTest::newRow("hex 16-bit pattern") << "&HFFFF" << -1.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("CR ends") << "3\r4" << 3.0;
        QTest::newRow("inf is not a number") << "inf" << 0.0;
        QTest::newRow("nan is not a number") << "nan" << 0.0;
    }
    void leading()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(leadingNumber(text), value);
    }

    void general_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("whole") << 42.0 << "42";
        QTest::newRow("negative") << -3.25 << "-3.25";
        QTest::newRow("below one") << 0.5 << "0.5";
        QTest::newRow("negative below one") << -0.5 << "-0.5";
        // Fifteen significant digits are kept, the last one rounded, so two thirds ends in ...667
        // rather than ...666.
        QTest::newRow("one third") << 1.0 / 3.0 << "0.333333333333333";
        QTest::newRow("two thirds") << 2.0 / 3.0 << "0.666666666666667";
        QTest::newRow("fifteen nines") << 999999999999999.0 << "999999999999999";
        // 1e15 would need sixteen digits, so it switches to E notation with a sign and at least
        // two exponent digits.
        QTest::newRow("ten to the 15th") << 1e15 << "1E+15";
        QTest::newRow("big") << 1.5e20 << "1.5E+20";
        QTest::newRow("one thirtieth") << 1.0 / 30.0 << "3.33333333333333E-02";
        QTest::newRow("small plain") << 0.0001 << "0.0001";
        QTest::newRow("tiny") << 1e-20 << "1E-20";
        // 0.1 + 0.2 is stored as 0.30000000000000004, and rounding to fifteen digits gives 0.3.
        QTest::newRow("float noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("pi") << 3.14159265358979 << "3.14159265358979";
    }
    void general()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numberText(value), text);
    }

    void blankPrefixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // A value that is not negative gets a blank where the minus would go, and a zero before
        // the point is dropped.
        QTest::newRow("half") << 0.5 << " .5";
        QTest::newRow("negative quarter") << -0.25 << "-.25";
        QTest::newRow("whole") << 12.0 << " 12";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("negative") << -7.5 << "-7.5";
    }
    void blankPrefixed()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(blankNumberText(value), text);
    }

    void strict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "12" << true << 12.0;
        QTest::newRow("blanks around") << "  1.5 " << true << 1.5;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("trailing text") << "12a" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        // Unlike leadingNumber, an inner blank or any trailing text makes the whole text fail.
        QTest::newRow("inner blank") << "1 2" << false << 0.0;
        QTest::newRow("comma") << "1,5" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
    }
    void strict()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto v = strictNumber(text);
        QCOMPARE(v.has_value(), ok);
        if (ok)
            QCOMPARE(*v, value);
    }

    void halvesToEven()
    {
        // Exact halves go to the even neighbour: 1.5 and 2.5 both become 2, and -2.5 becomes -2.
        QCOMPARE(roundHalfEven(0.5), 0.0);
        QCOMPARE(roundHalfEven(1.5), 2.0);
        QCOMPARE(roundHalfEven(2.5), 2.0);
        QCOMPARE(roundHalfEven(-2.5), -2.0);
        QCOMPARE(roundHalfEven(2.6), 3.0);
        // toInt16 rounds and then checks the range: 32767.4 rounds to 32767 and fits, while 32768
        // is one past the int16 maximum and gives no value.
        QCOMPARE(*toInt16(32767.4), int16_t(32767));
        QVERIFY(!toInt16(32768.0));
        QCOMPARE(*strictInt32(" 3.5 "), 4);
        QVERIFY(!strictInt32("x"));
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
