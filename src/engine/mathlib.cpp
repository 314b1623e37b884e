/*
 * Provides fixed-point Currency arithmetic, where raw holds the value times 10000 in an int64, and
 * math functions built on it. fromDouble and the add, subtract and multiply helpers return nullopt
 * on a non-finite value or on overflow. In the local helpers, those failures and domain errors
 * (division by zero, a negative root, a non-positive log) throw StepFailed. step catches that
 * throw and yields Currency{}, so each MathFunctions trigonometric, hyperbolic and log function
 * gives 0 instead of failing. Integer helpers and hex-to-binary text converters follow.
 */
#include "engine/mathlib.h"
#include "base/numbers.h"
#include "base/prompter.h"

#include <cmath>
#include <functional>
#include <limits>

namespace qv {

std::optional<Currency> Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Example: 1.5 becomes raw 15000.
    const double scaled = roundHalfEven(value * 10000.0);
    // The largest double below 2^63 is the bound; the type's own limits are a little wider than that.
    if (scaled < -9223372036854775808.0 || scaled >= 9223372036854775808.0)
        return std::nullopt;
    return Currency{int64_t(scaled)};
}

std::optional<Currency> currencyAdd(Currency a, Currency b)
{
    int64_t r = 0;
    if (__builtin_add_overflow(a.raw, b.raw, &r))
        return std::nullopt;
    return Currency{r};
}

std::optional<Currency> currencySub(Currency a, Currency b)
{
    int64_t r = 0;
    if (__builtin_sub_overflow(a.raw, b.raw, &r))
        return std::nullopt;
    return Currency{r};
}

std::optional<Currency> currencyMul(Currency a, Currency b)
{
    // Each raw is below 2^63 in size, so the 128-bit product cannot overflow. Division truncates
    // toward zero, so rem keeps the sign of p.
    const __int128 p = __int128(a.raw) * b.raw;
    __int128 q = p / 10000;
    const __int128 rem = p % 10000;
    // Round the dropped places half to even, away from zero by sign.
    const __int128 twice = (rem < 0 ? -rem : rem) * 2;
    // Example 1.5 × 0.0001: p = 15000, q = 1, rem = 5000, twice = 10000 and q is odd, so q becomes
    // 2. For 2.5 × 0.0001, q = 2 is even and stays.
    if (twice > 10000 || (twice == 10000 && (q & 1) != 0))
        q += p < 0 ? -1 : 1;
    if (q > std::numeric_limits<int64_t>::max() || q < std::numeric_limits<int64_t>::min())
        return std::nullopt;
    return Currency{int64_t(q)};
}

namespace {

// One computation step that may fail; a failure leaves the result at 0.
struct StepFailed {};

double chk(double v)
{
    if (!std::isfinite(v))
        throw StepFailed{};
    return v;
}
double dv(double a, double b)
{
    // Only an exact zero divisor throws here. A tiny divisor gives a huge quotient, which chk or
    // fromDouble then rejects.
    if (b == 0)
        throw StepFailed{};
    return chk(a / b);
}
double sq(double v)
{
    if (v < 0)
        throw StepFailed{};
    return std::sqrt(v);
}
double ln(double v)
{
    if (v <= 0)
        throw StepFailed{};
    return std::log(v);
}
double ex(double v) { return chk(std::exp(v)); }
double sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
Currency cur(std::optional<Currency> c)
{
    if (!c)
        throw StepFailed{};
    return *c;
}
Currency one() { return Currency{10000}; }
// -X·X + 1 and X·X - 1 and X·X + 1, formed in Currency.
double oneMinusSquare(Currency x) { return cur(currencySub(one(), cur(currencyMul(x, x)))).toDouble(); }
double squareMinusOne(Currency x) { return cur(currencySub(cur(currencyMul(x, x)), one())).toDouble(); }
double squarePlusOne(Currency x) { return cur(currencyAdd(cur(currencyMul(x, x)), one())).toDouble(); }

Currency step(const std::function<double()> &f)
{
    try {
        return cur(Currency::fromDouble(f()));
    } catch (const StepFailed &) {
        return Currency{};
    }
}

} // namespace

// Near a zero of cos, 1/cos is too large for fromDouble, so the result is 0.
Currency MathFunctions::Sec(Currency x) const { return step([&] { return dv(1, std::cos(x.toDouble())); }); }
Currency MathFunctions::Cosec(Currency x) const { return step([&] { return dv(1, std::sin(x.toDouble())); }); }
Currency MathFunctions::Cotan(Currency x) const { return step([&] { return dv(1, std::tan(x.toDouble())); }); }

Currency MathFunctions::Arcsin(Currency x) const
{
    // atan(x/√(1−x²)). At x = ±1 the root is 0 and dv throws, so Arcsin(1) is 0; for |x| > 1, sq
    // throws.
    return step([&] { return std::atan(dv(x.toDouble(), sq(oneMinusSquare(x)))); });
}
Currency MathFunctions::Arccos(Currency x) const
{
    // 2·atan(1) is π/2.
    return step([&] { return std::atan(dv(-x.toDouble(), sq(oneMinusSquare(x)))) + 2 * std::atan(1.0); });
}
Currency MathFunctions::Arcsec(Currency x) const
{
    return step([&] {
        // At x = 1 the root is 0, so the result is 0. The sgn(x − 1) term adds π/2 above 1 and
        // subtracts it below.
        return std::atan(dv(x.toDouble(), sq(squareMinusOne(x)))) + sgn(x.toDouble() - 1) * 2 * std::atan(1.0);
    });
}
Currency MathFunctions::Arccosec(Currency x) const
{
    return step([&] {
        // sgn(x) − 1 is 0 for positive x and −2 for negative x, so negative inputs have π
        // subtracted.
        return std::atan(dv(x.toDouble(), sq(squareMinusOne(x)))) + (sgn(x.toDouble()) - 1) * 2 * std::atan(1.0);
    });
}
Currency MathFunctions::Arccotan(Currency x) const
{
    return step([&] { return std::atan(x.toDouble()) + 2 * std::atan(1.0); });
}

Currency MathFunctions::HSin(Currency x) const
{
    // ex throws once exp overflows to infinity, so a large |x| gives 0.
    return step([&] { return chk((ex(x.toDouble()) - ex(-x.toDouble())) / 2); });
}
Currency MathFunctions::HCos(Currency x) const
{
    return step([&] { return chk((ex(x.toDouble()) + ex(-x.toDouble())) / 2); });
}
Currency MathFunctions::HTan(Currency x) const
{
    return step([&] {
        const double a = ex(x.toDouble()), b = ex(-x.toDouble());
        return dv(chk(a - b), chk(a + b));
    });
}
Currency MathFunctions::HSec(Currency x) const
{
    return step([&] { return dv(2, chk(ex(x.toDouble()) + ex(-x.toDouble()))); });
}
Currency MathFunctions::HCosec(Currency x) const
{
    // At x = 0, a − b is 0 and dv throws, so HCosec(0) is 0.
    return step([&] { return dv(2, chk(ex(x.toDouble()) - ex(-x.toDouble()))); });
}
Currency MathFunctions::HCotan(Currency x) const
{
    return step([&] {
        const double a = ex(x.toDouble()), b = ex(-x.toDouble());
        return dv(chk(a + b), chk(a - b));
    });
}

Currency MathFunctions::HArcsin(Currency x) const
{
    return step([&] {
        // The root is rounded to Currency before x is added, so the sum is formed in fixed point.
        const Currency root = cur(Currency::fromDouble(sq(squarePlusOne(x))));
        return ln(cur(currencyAdd(x, root)).toDouble());
    });
}
Currency MathFunctions::HArccos(Currency x) const
{
    return step([&] {
        // For |x| < 1, x² − 1 is negative and sq throws. For x ≤ −1, x + root is not positive and
        // ln throws.
        const Currency root = cur(Currency::fromDouble(sq(squareMinusOne(x))));
        return ln(cur(currencyAdd(x, root)).toDouble());
    });
}
Currency MathFunctions::HArctan(Currency x) const
{
    // At x = 1, dv(2, 0) throws. For |x| > 1 the quotient is negative and ln throws.
    return step([&] { return ln(dv(1 + x.toDouble(), 1 - x.toDouble())) / 2; });
}
Currency MathFunctions::HArcsec(Currency x) const
{
    return step([&] { return ln(dv(sq(oneMinusSquare(x)) + 1, x.toDouble())); });
}
Currency MathFunctions::HArccosec(Currency x) const
{
    return step([&] { return ln(dv(sgn(x.toDouble()) * sq(squarePlusOne(x)) + 1, x.toDouble())); });
}
Currency MathFunctions::HArccotan(Currency x) const
{
    return step([&] { return ln(dv(x.toDouble() + 1, x.toDouble() - 1)) / 2; });
}

// These literals are finite and in range, so the optional always holds a value.
Currency MathFunctions::PiValue() const { return *Currency::fromDouble(3.14159265358979); }
Currency MathFunctions::Pi() const { return PiValue(); }
Currency MathFunctions::Drad() const { return *Currency::fromDouble(0.0174532925199433); }
Currency MathFunctions::Rdeg() const { return *Currency::fromDouble(57.2957795130823); }

Currency MathFunctions::LogN(Currency base, Currency r) const
{
    // A non-positive base or argument gives 0 directly. Base 1 gives ln = 0 as the divisor, so dv
    // throws and the result is also 0.
    if (r.raw <= 0 || base.raw <= 0)
        return Currency{};
    return step([&] { return dv(ln(r.toDouble()), ln(base.toDouble())); });
}

double MathFunctions::ssqr(int16_t number) const
{
    // Ten Newton steps starting from number/2. Example 16: 8, 5, 4.1, then close to 4. For 0, x
    // stays 0 because every step is skipped.
    double x = number / 2.0;
    for (int i = 0; i < 10; ++i) {
        if (x == 0)
            continue; // Number / x would divide by zero: the step is left out
        const double next = (number / x + x) / 2;
        if (std::isfinite(next))
            x = next;
    }
    return x;
}

int32_t MathFunctions::Factorial(int16_t number) const
{
    // A product that would overflow int32 is skipped, leaving f unchanged: Factorial(13) stays 12!
    // = 479001600.
    int32_t f = 1;
    auto times = [&](int32_t k) {
        int32_t r = 0;
        if (!__builtin_mul_overflow(f, k, &r))
            f = r;
    };
    if (number >= 1) {
        for (int32_t k = 2; k <= number; ++k)
            times(k);
    } else {
        // For number ≤ 0 the loop multiplies −1 down to number: 0 gives 1, and −3 gives −6.
        for (int32_t k = -1; k >= number; --k)
            times(k);
    }
    return f;
}

double MathFunctions::nCr(int16_t n, int16_t r) const
{
    // The difference is formed in int32 so it cannot wrap. A result outside int16 returns 0.
    const int32_t diff = int32_t(n) - int32_t(r);
    if (diff < std::numeric_limits<int16_t>::min() || diff > std::numeric_limits<int16_t>::max())
        return 0;
    int32_t denominator = 0;
    if (__builtin_mul_overflow(Factorial(r), Factorial(int16_t(diff)), &denominator))
        return 0;
    // Example nCr(5, 2): 120 / (2 × 6) = 10.
    return double(Factorial(n)) / double(denominator);
}

QString HEX_2_BIN(const QString &sHEX_DIGIT)
{
    static const char *const kNibbles[16] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                                             "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
    // Accepts exactly one character, in either case: "a" gives "1010". Anything else gives "".
    if (sHEX_DIGIT.size() != 1)
        return QString();
    const QChar c = sHEX_DIGIT.at(0).toUpper();
    if (c >= u'0' && c <= u'9')
        return QString::fromLatin1(kNibbles[c.unicode() - u'0']);
    if (c >= u'A' && c <= u'F')
        return QString::fromLatin1(kNibbles[c.unicode() - u'A' + 10]);
    return QString();
}

std::optional<QString> HexToBinary(const QString &str, const QString &seperator, Prompter *prompter)
{
    // An odd length raises the prompt and gives nullopt.
    if (str.size() % 2 != 0) {
        if (prompter)
            prompter->ask(Prompt{PromptIcon::None, QString(), QStringLiteral("Invalid Hex Values"), PromptButtons::Ok});
        return std::nullopt;
    }
    QString out;
    for (QChar c : str) {
        // Only capital digits count here, unlike HEX_2_BIN.
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))
            out += HEX_2_BIN(QString(c));
        // The separator follows every character, even one that added no bits. Example "A1" with "
        // " gives "1010 0001 ".
        out += seperator;
    }
    return out;
}

QString make_min_len(QString s, int16_t minLen, const QString &sAddWhat)
{
    // An empty filler would never lengthen s, so it returns early. A filler longer than one
    // character can push the result past minLen.
    if (sAddWhat.isEmpty())
        return s;
    while (s.size() < minLen)
        s.prepend(sAddWhat);
    return s;
}

namespace {
QString hexToBits(const QString &hex)
{
    QString s;
    for (qsizetype i = hex.size() - 1; i >= 0; --i)
        s.prepend(HEX_2_BIN(QString(hex.at(i))));
    // Pads to at least 8 bits: "5" gives "0101", which becomes "00000101".
    return make_min_len(s, 8, QStringLiteral("0"));
}
} // namespace

QString toBIN_WORD(int16_t iNum)
{
    // The value is reinterpreted as uint16, so −1 becomes "FFFF" and gives sixteen 1s.
    return hexToBits(QString::number(uint16_t(iNum), 16).toUpper());
}

QString toBIN_BYTE(uint8_t bNum)
{
    // Example 0x1F: "1F" gives "00011111".
    return hexToBits(QString::number(bNum, 16).toUpper());
}

} // namespace qv
