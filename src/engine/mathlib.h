#pragma once
// A library of further maths functions on fixed-point Currency values (ten-thousandths), and the
// bit-string routines that turn hexadecimal text and small integers into binary digits. Members
// never report a failure: a step that fails is left out, so most failures give 0.
#include <QString>
#include <cstdint>
#include <optional>

namespace qv {

class Prompter;

// A signed 64-bit count of ten-thousandths: exactly four decimal places.
struct Currency
{
    int64_t raw = 0;

    // Rounds to four places, halves to the even neighbour; no value when out of range.
    static std::optional<Currency> fromDouble(double value);
    static Currency fromRaw(int64_t raw) { return Currency{raw}; }
    double toDouble() const { return double(raw) / 10000.0; }

    friend bool operator==(Currency a, Currency b) { return a.raw == b.raw; }
};

// Currency arithmetic that fails (no value) on overflow, as the fixed-point type does.
std::optional<Currency> currencyAdd(Currency a, Currency b);
std::optional<Currency> currencySub(Currency a, Currency b);
std::optional<Currency> currencyMul(Currency a, Currency b);

class MathFunctions
{
public:
    Currency Sec(Currency x) const;
    Currency Cosec(Currency x) const;
    Currency Cotan(Currency x) const;
    Currency Arcsin(Currency x) const;
    Currency Arccos(Currency x) const;
    Currency Arcsec(Currency x) const;
    Currency Arccosec(Currency x) const;
    Currency Arccotan(Currency x) const;
    Currency HSin(Currency x) const;
    Currency HCos(Currency x) const;
    Currency HTan(Currency x) const;
    Currency HSec(Currency x) const;
    Currency HCosec(Currency x) const;
    Currency HCotan(Currency x) const;
    Currency HArcsin(Currency x) const;
    Currency HArccos(Currency x) const;
    Currency HArctan(Currency x) const;
    Currency HArcsec(Currency x) const;
    Currency HArccosec(Currency x) const;
    Currency HArccotan(Currency x) const;
    Currency PiValue() const;
    Currency Pi() const;
    Currency Drad() const;
    Currency Rdeg() const;
    Currency LogN(Currency base, Currency r) const;
    double ssqr(int16_t number) const;
    int32_t Factorial(int16_t number) const;
    double nCr(int16_t n, int16_t r) const;
};

// Bit strings: texts of "0" and "1", most significant digit first.
// Shows "Invalid Hex Values" through the prompter and gives no value for a text of odd length.
std::optional<QString> HexToBinary(const QString &str, const QString &seperator, Prompter *prompter);
QString toBIN_WORD(int16_t iNum);
QString toBIN_BYTE(uint8_t bNum);
QString HEX_2_BIN(const QString &sHEX_DIGIT);
// An empty sAddWhat could never lengthen the text: the text is returned unchanged then.
QString make_min_len(QString s, int16_t minLen, const QString &sAddWhat);

} // namespace qv
