/*
 * Tests the Currency fixed-point type and the MathFunctions built on it, plus the bit-string, hex
 * and padding helpers. Currency keeps its value in raw as a whole number of ten-thousandths,
 * rounded half to even. fromDouble, currencyMul and currencyAdd return an empty result when the
 * value does not fit. The function rows pin results to four places, including rows where the
 * function returns 0 on division by zero, a missing root or overflow. HexToBinary also checks that
 * invalid input prompts once.
 */
#include <QtTest>
#include "engine/mathlib.h"
#include "base/prompter.h"

using namespace qv;

namespace {
// Unwraps fromDouble without a check, so it is only given values that fit.
Currency C(double v) { return *Currency::fromDouble(v); }
}

class TestMathlib : public QObject
{
    Q_OBJECT
private slots:
    void currency();
    void functions_data();
    void functions();
    void logN();
    void iterationsAndCounts();
    void hexToBinary();
    void bitStrings_data();
    void bitStrings();
    void minLength();
};

void TestMathlib::currency()
{
    // 1.23456 × 10000 = 12345.6, which rounds to 12346.
    QCOMPARE(C(1.23456).raw, 12346);
    // 0.00005 is half a ten-thousandth, and half to even gives 0.
    QCOMPARE(C(0.00005).raw, 0);   // half to even
    QCOMPARE(currencyMul(C(0.0001), C(0.5))->raw, 0); // half to even
    // 0.0003 × 0.5 = 1.5 raw units, which rounds half to even to 2; the sign is kept for -0.0003.
    QCOMPARE(currencyMul(C(0.0003), C(0.5))->raw, 2);
    QCOMPARE(currencyMul(C(-0.0003), C(0.5))->raw, -2);
    // 1e16 × 10000 is above the 64-bit range, so fromDouble gives nothing; the same holds for
    // infinity.
    QVERIFY(!Currency::fromDouble(1e16));
    QVERIFY(!Currency::fromDouble(qInf()));
    // 1.5 × 2.5 = 3.75, which is raw 37500.
    QCOMPARE(currencyMul(C(1.5), C(2.5))->raw, 37500);
    // 9e11 × 9e11 = 8.1e23 does not fit, and neither does INT64_MAX plus one unit.
    QVERIFY(!currencyMul(C(900000000000), C(900000000000)));
    QVERIFY(!currencyAdd(Currency::fromRaw(INT64_MAX), C(1)));
}

// A pointer to a one-argument Currency member of MathFunctions, registered as a metatype so each
// row can carry the function it calls.
typedef Currency (MathFunctions::*Unary)(Currency) const;
Q_DECLARE_METATYPE(Unary)

void TestMathlib::functions_data()
{
    QTest::addColumn<Unary>("fn");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("result");
    QTest::newRow("Sec 0") << Unary(&MathFunctions::Sec) << 0.0 << 1.0;
    // Rows named "divides by zero" or "no root" expect a result of 0, not a failure.
    QTest::newRow("Cosec 0 divides by zero") << Unary(&MathFunctions::Cosec) << 0.0 << 0.0;
    QTest::newRow("Cotan 0 divides by zero") << Unary(&MathFunctions::Cotan) << 0.0 << 0.0;
    QTest::newRow("Arcsin 1 divides by zero") << Unary(&MathFunctions::Arcsin) << 1.0 << 0.0;
    QTest::newRow("Arcsin 0.5") << Unary(&MathFunctions::Arcsin) << 0.5 << 0.5236;
    QTest::newRow("Arcsin 2 no root") << Unary(&MathFunctions::Arcsin) << 2.0 << 0.0;
    QTest::newRow("Arccos 0") << Unary(&MathFunctions::Arccos) << 0.0 << 1.5708;
    QTest::newRow("Arcsec 2") << Unary(&MathFunctions::Arcsec) << 2.0 << 2.4279; // the formula, as the library has it
    QTest::newRow("Arccosec 2") << Unary(&MathFunctions::Arccosec) << 2.0 << 0.8571;
    QTest::newRow("Arccotan 0") << Unary(&MathFunctions::Arccotan) << 0.0 << 1.5708;
    QTest::newRow("HSin 1") << Unary(&MathFunctions::HSin) << 1.0 << 1.1752;
    QTest::newRow("HCos 0") << Unary(&MathFunctions::HCos) << 0.0 << 1.0;
    QTest::newRow("HTan 1") << Unary(&MathFunctions::HTan) << 1.0 << 0.7616;
    QTest::newRow("HSec 0") << Unary(&MathFunctions::HSec) << 0.0 << 1.0;
    QTest::newRow("HCosec 0 divides by zero") << Unary(&MathFunctions::HCosec) << 0.0 << 0.0;
    QTest::newRow("HCotan 1") << Unary(&MathFunctions::HCotan) << 1.0 << 1.313;
    // sinh(1000) overflows, and the row expects 0.
    QTest::newRow("HSin overflow") << Unary(&MathFunctions::HSin) << 1000.0 << 0.0;
    QTest::newRow("HArcsin 0") << Unary(&MathFunctions::HArcsin) << 0.0 << 0.0;
    QTest::newRow("HArcsin 1") << Unary(&MathFunctions::HArcsin) << 1.0 << 0.8814;
    QTest::newRow("HArccos 2") << Unary(&MathFunctions::HArccos) << 2.0 << 1.317;
    QTest::newRow("HArccos 0 no root") << Unary(&MathFunctions::HArccos) << 0.0 << 0.0;
    QTest::newRow("HArctan 1 divides by zero") << Unary(&MathFunctions::HArctan) << 1.0 << 0.0;
    QTest::newRow("HArctan 0.5") << Unary(&MathFunctions::HArctan) << 0.5 << 0.5493;
    QTest::newRow("HArcsec 0.5") << Unary(&MathFunctions::HArcsec) << 0.5 << 1.317;
    QTest::newRow("HArccosec 1") << Unary(&MathFunctions::HArccosec) << 1.0 << 0.8814;
    QTest::newRow("HArccotan 2") << Unary(&MathFunctions::HArccotan) << 2.0 << 0.5493;
}

void TestMathlib::functions()
{
    QFETCH(Unary, fn);
    QFETCH(double, x);
    QFETCH(double, result);
    MathFunctions m;
    // Compares raw ten-thousandths, so each expected value is exact to four places: 0.5236 is raw
    // 5236.
    QCOMPARE((m.*fn)(C(x)).raw, C(result).raw);
}

void TestMathlib::logN()
{
    MathFunctions m;
    // LogN(2, 8) = 3. A base of 1, a value of 0 or a negative base each give 0.
    QCOMPARE(m.LogN(C(2), C(8)).toDouble(), 3.0);
    QCOMPARE(m.LogN(C(1), C(8)).raw, 0);
    QCOMPARE(m.LogN(C(2), C(0)).raw, 0);
    QCOMPARE(m.LogN(C(-2), C(8)).raw, 0);
    // Constants rounded to four places: pi 3.1416, Drad 0.0175, Rdeg 57.2958.
    QCOMPARE(m.PiValue().raw, 31416);
    QCOMPARE(m.Pi().raw, 31416);
    QCOMPARE(m.Drad().raw, 175);
    QCOMPARE(m.Rdeg().raw, 572958);
}

void TestMathlib::iterationsAndCounts()
{
    MathFunctions m;
    QCOMPARE(m.ssqr(16), 4.0);
    QCOMPARE(m.ssqr(0), 0.0);
    // For a negative argument the test only requires a finite result.
    QVERIFY(std::isfinite(m.ssqr(-4)));
    QCOMPARE(m.Factorial(5), 120);
    QCOMPARE(m.Factorial(0), 1);
    // A negative argument keeps its sign: -3 gives -(3!) = -6.
    QCOMPARE(m.Factorial(-3), -6);
    QCOMPARE(m.Factorial(12), 479001600);
    // Past 12 the result stays at 12! = 479001600, the largest factorial within the 32-bit signed
    // range, and negative arguments behave the same way.
    QCOMPARE(m.Factorial(13), m.Factorial(12));
    QCOMPARE(m.Factorial(32767), m.Factorial(12));
    QCOMPARE(m.Factorial(-13), m.Factorial(-12));
    QCOMPARE(m.nCr(5, 2), 10.0);
    // The true value 184756 is above 32767, and the row expects 0.
    QCOMPARE(m.nCr(20, 10), 0.0);
    QCOMPARE(m.nCr(-32768, 1), 0.0); // n - r leaves 16 bits
}

void TestMathlib::hexToBinary()
{
    ScriptedPrompter p;
    // Each uppercase hex digit becomes four bits followed by the separator. A lowercase digit
    // yields an empty group, so "1f" gives "0001--".
    QCOMPARE(HexToBinary(QStringLiteral("1F"), QStringLiteral("-"), &p), std::optional<QString>(QStringLiteral("0001-1111-")));
    QCOMPARE(HexToBinary(QStringLiteral("1f"), QStringLiteral("-"), &p), std::optional<QString>(QStringLiteral("0001--")));
    // Empty input gives an empty result and shows no prompt.
    QCOMPARE(HexToBinary(QString(), QStringLiteral("-"), &p), std::optional<QString>(QString()));
    QVERIFY(p.asked.isEmpty());
    // This input is rejected: the result is empty, and the prompter shows one message with the
    // application title and an OK button.
    QCOMPARE(HexToBinary(QStringLiteral("ABC"), QString(), &p), std::nullopt);
    QCOMPARE(p.asked.size(), 1);
    QCOMPARE(p.asked.at(0).text, QStringLiteral("Invalid Hex Values"));
    QCOMPARE(p.asked.at(0).shownTitle(), kAppTitle);
    QCOMPARE(p.asked.at(0).buttons, PromptButtons::Ok);
}

void TestMathlib::bitStrings_data()
{
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    // toBIN_BYTE gives eight digits in each of these rows.
    QTest::newRow("byte 5") << toBIN_BYTE(5) << "00000101";
    QTest::newRow("byte 0") << toBIN_BYTE(0) << "00000000";
    QTest::newRow("byte 255") << toBIN_BYTE(255) << "11111111";
    QTest::newRow("byte 16") << toBIN_BYTE(16) << "00010000";
    // toBIN_WORD gives eight digits for 5, twelve for 300 (nine bits), and sixteen ones for -1.
    QTest::newRow("word 300") << toBIN_WORD(300) << "000100101100";
    QTest::newRow("word -1") << toBIN_WORD(-1) << "1111111111111111";
    QTest::newRow("word 5") << toBIN_WORD(5) << "00000101";
    // HEX_2_BIN converts a single digit. A non-hex letter, empty text or two digits give an empty
    // string.
    QTest::newRow("digit a") << HEX_2_BIN(QStringLiteral("a")) << "1010";
    QTest::newRow("digit H") << HEX_2_BIN(QStringLiteral("H")) << "";
    QTest::newRow("digit empty") << HEX_2_BIN(QString()) << "";
    QTest::newRow("two digits") << HEX_2_BIN(QStringLiteral("12")) << "";
}

void TestMathlib::bitStrings()
{
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
}

void TestMathlib::minLength()
{
    // The fill text is prepended whole until the length reaches the minimum: "ab" twice turns "1"
    // into "abab1", one character past 4. An empty fill, or text already long enough, is returned
    // unchanged.
    QCOMPARE(make_min_len(QStringLiteral("1"), 4, QStringLiteral("0")), QStringLiteral("0001"));
    QCOMPARE(make_min_len(QStringLiteral("1"), 4, QStringLiteral("ab")), QStringLiteral("abab1"));
    QCOMPARE(make_min_len(QStringLiteral("1"), 4, QString()), QStringLiteral("1"));
    QCOMPARE(make_min_len(QStringLiteral("12345"), 4, QStringLiteral("0")), QStringLiteral("12345"));
}

QTEST_GUILESS_MAIN(TestMathlib)
#include "tst_expr_mathlib.moc"
