/*
 * Reads numbers from text and writes them back. Both leading-number readers share scanLeading: a
 * fast path for plain whole numbers, else a scan that hands "&H"/"&O" to readRadix and otherwise
 * gathers sign, digits, point and exponent for strtod, flagging overflow. Formatting takes 15
 * significant digits and picks plain or exponent form by how many digit places the plain form
 * needs. The integer conversions round halves to even before their range checks.
 */
#include "base/numbers.h"

#include <algorithm>
#include <cfenv>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <limits>

namespace qv {

namespace {

// The overflow check runs after every digit, so a value past 32 bits ends the read at once with
// the flag set; &HFFFFFFFF still fits and reads -1.
double readRadix(const QString &s, qsizetype pos, int radix, bool *overflow)
{
    // Whole numbers only; the value is the 16-bit or 32-bit pattern the digits give, as the
    // classic reader did: &HFFFF reads -1, &H10000 reads 65536.
    quint64 value = 0;
    int digits = 0;
    for (; pos < s.size(); ++pos) {
        int d = -1;
        const QChar c = s.at(pos);
        if (c >= u'0' && c <= u'9')
            d = c.unicode() - u'0';
        else if (radix == 16 && c.toUpper() >= u'A' && c.toUpper() <= u'F')
            d = c.toUpper().unicode() - u'A' + 10;
        if (d < 0 || d >= radix)
            break;
        value = value * radix + d;
        // Leading zeros keep the value at 0, so only this count ends a long run of them; the read
        // stops once 23 digits are taken.
        if (++digits > 22)
            break;
        if (value > 0xFFFFFFFFull) {
            *overflow = true;
            return 0;
        }
    }
    // Patterns of 16 bits or fewer are signed 16-bit numbers: &H8000 reads -32768, &H7FFF reads
    // 32767.
    if (value <= 0xFFFF)
        return value >= 0x8000 ? double(qint64(value) - 0x10000) : double(value);
    return double(qint32(quint32(value)));
}

} // namespace

namespace {

double scanLeading(const QString &text, bool *overflow)
{
    // Plain whole numbers are by far the most common values in a running flowchart: read them
    // without the general scanner (the result is the same).
    if (const qsizetype n = text.size(); n > 0 && n <= 16) {
        // At most 16 characters means at most 16 digits, which a qint64 holds with room to spare;
        // a lone "-" or any other character falls through to the general scan.
        const QChar *p = text.constData();
        const bool negative = p[0] == u'-';
        qsizetype i = negative ? 1 : 0;
        qint64 v = 0;
        if (i < n) {
            for (; i < n; ++i) {
                const char16_t c = p[i].unicode();
                if (c < u'0' || c > u'9')
                    break;
                v = v * 10 + (c - u'0');
            }
            if (i == n)
                return negative ? -double(v) : double(v);
        }
    }
    // Line feeds are skipped like blanks; a carriage return ends the number like any other character.
    QString s;
    // Blanks are removed anywhere before parsing, so "1 2" reads 12.
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s.append(c);

    if (s.size() >= 2 && s.at(0) == u'&') {
        const QChar k = s.at(1).toUpper();
        if (k == u'H')
            return readRadix(s, 2, 16, overflow);
        if (k == u'O')
            return readRadix(s, 2, 8, overflow);
        // An "&" followed by anything but H or O reads 0.
        return 0;
    }

    QByteArray num;
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        num.append(char(s.at(i++).unicode()));
    bool digits = false;
    // isDigit also accepts digits of other scripts; the code-point test keeps only the ASCII ones
    // strtod understands.
    while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
        num.append(char(s.at(i++).unicode()));
        digits = true;
    }
    if (i < s.size() && s.at(i) == u'.') {
        num.append('.');
        ++i;
        while (i < s.size() && s.at(i).unicode() < 128 && s.at(i).isDigit()) {
            num.append(char(s.at(i++).unicode()));
            digits = true;
        }
    }
    // A sign or point with no digit, such as "-" or ".", reads 0.
    if (!digits)
        return 0;
    if (i < s.size()) {
        const QChar e = s.at(i).toUpper();
        // "D" is written as "e" for strtod; an exponent without digits is left out, so "2E+" reads
        // 2.
        if (e == u'E' || e == u'D') {
            qsizetype j = i + 1;
            QByteArray exp = "e";
            if (j < s.size() && (s.at(j) == u'+' || s.at(j) == u'-'))
                exp.append(char(s.at(j++).unicode()));
            bool expDigits = false;
            while (j < s.size() && s.at(j).unicode() < 128 && s.at(j).isDigit()) {
                exp.append(char(s.at(j++).unicode()));
                expDigits = true;
            }
            if (expDigits)
                num.append(exp);
        }
    }
    const double v = std::strtod(num.constData(), nullptr);
    // Only a non-finite result counts as overflow: 1E999 gives infinity and sets the flag, while
    // 1E-999 reads 0 without it.
    if (std::isfinite(v))
        return v;
    *overflow = true;
    return 0;
}

} // namespace

double leadingNumber(const QString &text)
{
    bool overflow = false;
    return scanLeading(text, &overflow);
}

std::optional<double> leadingNumberInRange(const QString &text)
{
    bool overflow = false;
    const double v = scanLeading(text, &overflow);
    if (overflow)
        return std::nullopt;
    return v;
}

namespace {

// Mantissa digits (15 significant, trailing zeros removed) and decimal exponent of |value|.
void decompose(double value, QByteArray &digits, int &exponent)
{
    char buf[64];
    // %.14e rounds to 15 significant digits: 1/3 gives "3.33333333333333e-01", so digits
    // "333333333333333" and exponent -1.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // buf = d.dddddddddddddde[+-]xx
    const char *e = std::strchr(buf, 'e');
    exponent = std::atoi(e + 1);
    digits.clear();
    for (const char *p = buf; p < e; ++p)
        if (*p != '.')
            digits.append(*p);
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
}

QString formatNumber(double value, bool blankPrefix)
{
    if (std::isnan(value))
        return blankPrefix ? QStringLiteral(" NaN") : QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : (blankPrefix ? QStringLiteral(" Inf") : QStringLiteral("Inf"));
    const QString sign = value < 0 ? QStringLiteral("-") : (blankPrefix ? QStringLiteral(" ") : QString());
    if (value == 0)
        return blankPrefix ? QStringLiteral(" 0") : QStringLiteral("0");

    QByteArray digits;
    int exp = 0;
    decompose(value, digits, exp);
    const int n = int(digits.size());
    // needed counts the digit places the plain form writes: 1E15 has digits "1" and exponent 15,
    // needs 16 and takes "1E+15"; 0.0333... has exponent -2 and 15 digits, needs 16 and takes
    // "3.33333333333333E-02".
    const int needed = exp >= 0 ? std::max(exp + 1, n) : (-exp - 1) + n;

    QByteArray out;
    if (needed > 15) {
        out.append(digits.at(0));
        if (n > 1) {
            out.append('.');
            out.append(digits.mid(1));
        }
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        out.append(e);
    } else if (exp >= 0) {
        if (n <= exp + 1) {
            // Whole values with fewer digits than their magnitude are padded: 1200 has digits "12"
            // and exponent 3, so two zeros follow.
            out = digits + QByteArray(exp + 1 - n, '0');
        } else {
            // The point goes after exp+1 digits: 12.5 has digits "125" and exponent 1, giving
            // "12.5".
            out = digits.left(exp + 1) + '.' + digits.mid(exp + 1);
        }
    } else {
        // Fractions below 1 get -exp-1 zeros after the point: 0.05 has exponent -2, giving "0.05",
        // or " .05" with the blank prefix.
        out = (blankPrefix ? QByteArray() : QByteArray("0")) + '.' + QByteArray(-exp - 1, '0') + digits;
    }
    return sign + QString::fromLatin1(out);
}

} // namespace

// A qint64 holds every whole value below 1E15 exactly, and -0 compares equal to 0, so it prints
// "0".
QString numberText(double value)
{
    // Whole values below 10^15 are written as plain digits either way; skip the general formatter.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return value == 0 ? QStringLiteral("0") : QString::number(qint64(value));
    return formatNumber(value, false);
}

QString blankNumberText(double value) { return formatNumber(value, true); }

// Stricter than leadingNumber: only ASCII digits, no blanks inside, no "&H"/"&O", an exponent
// letter needs digits ("1E" has no value), and anything left after the number gives no value.
std::optional<double> strictNumber(const QString &text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && (text.at(b) == u' ' || text.at(b) == u'\t'))
        ++b;
    while (e > b && (text.at(e - 1) == u' ' || text.at(e - 1) == u'\t'))
        --e;
    if (b == e)
        return std::nullopt;
    QByteArray num;
    qsizetype i = b;
    if (text.at(i) == u'+' || text.at(i) == u'-')
        num.append(char(text.at(i++).unicode()));
    bool digits = false;
    auto takeDigits = [&] {
        while (i < e && text.at(i) >= u'0' && text.at(i) <= u'9') {
            num.append(char(text.at(i++).unicode()));
            digits = true;
        }
    };
    takeDigits();
    if (i < e && text.at(i) == u'.') {
        num.append('.');
        ++i;
        takeDigits();
    }
    if (!digits)
        return std::nullopt;
    if (i < e && (text.at(i) == u'E' || text.at(i) == u'e' || text.at(i) == u'D' || text.at(i) == u'd')) {
        num.append('e');
        ++i;
        if (i < e && (text.at(i) == u'+' || text.at(i) == u'-'))
            num.append(char(text.at(i++).unicode()));
        bool expDigits = false;
        while (i < e && text.at(i) >= u'0' && text.at(i) <= u'9') {
            num.append(char(text.at(i++).unicode()));
            expDigits = true;
        }
        if (!expDigits)
            return std::nullopt;
    }
    if (i != e)
        return std::nullopt;
    const double v = std::strtod(num.constData(), nullptr);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

double roundHalfEven(double value)
{
    // nearbyint rounds by the current floating-point mode; setting to-nearest, which breaks ties
    // to even, and restoring the old mode makes 2.5 give 2 and 3.5 give 4 whatever the mode was.
    const int old = std::fegetround();
    if (old != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (old != FE_TONEAREST)
        std::fesetround(old);
    return r;
}

int clampedInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = roundHalfEven(value);
    // Infinities clamp to the ends like any too-large value: 3E9 gives the int maximum.
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(r);
}

std::optional<int16_t> toInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = roundHalfEven(value);
    // The range test is on the rounded value, so 32767.4 fits but 32767.5 rounds to 32768 and has
    // no value.
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return int16_t(r);
}

std::optional<int32_t> toInt32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = roundHalfEven(value);
    if (r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return int32_t(r);
}

std::optional<float> toSingle(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(value);
}

std::optional<int32_t> strictInt32(const QString &text)
{
    const auto v = strictNumber(text);
    // A number out of range gives no value as well: " 40000 " has none as int16.
    return v ? toInt32(*v) : std::nullopt;
}

std::optional<int16_t> strictInt16(const QString &text)
{
    const auto v = strictNumber(text);
    return v ? toInt16(*v) : std::nullopt;
}

} // namespace qv
