/*
 * Converts between dialog rows and block parameters for the function blocks: OUTBIT rows pack into
 * ten alternating tag and state parameters, and an RGB parameter becomes box text plus an optional
 * bar value.
 */
#include "dialogs/functionrules.h"

#include "base/numbers.h"

namespace qv {

bool isOneLetterName(const QString &text)
{
    const QString u = text.toUpper();
    return u.size() == 1 && u.at(0) >= u'A' && u.at(0) <= u'Z';
}

std::array<QString, 10> outbitParams(const OutbitRows &rows)
{
    std::array<QString, 10> p;
    for (int k = 0; k < 5; ++k) {
        p[size_t(2 * k)] = rows.ticked[size_t(k)] ? QStringLiteral("o1S") + QString::number(k + 1) : QString();
        // An unticked row writes "0" even when ON, so outbitRows reads it back as off.
        p[size_t(2 * k + 1)] = rows.ticked[size_t(k)] && rows.on[size_t(k)] ? QStringLiteral("1") : QStringLiteral("0");
    }
    return p;
}

OutbitRows outbitRows(const std::array<QString, 10> &params)
{
    OutbitRows r;
    for (int k = 0; k < 5; ++k) {
        r.ticked[size_t(k)] = params[size_t(2 * k)] == QStringLiteral("o1S") + QString::number(k + 1);
        r.on[size_t(k)] = params[size_t(2 * k + 1)] == u"1";
    }
    return r;
}

RgbRowFill rgbRowFill(const QString &param)
{
    RgbRowFill f;
    f.boxText = param.isEmpty() ? QStringLiteral("0") : param;
    // A one-letter variable such as "r" leaves the bar unset; "2.5" rounds half to even to 2.
    if (isOneLetterName(f.boxText))
        return f;
    if (const auto v = strictNumber(f.boxText)) {
        const double r = roundHalfEven(*v);
        if (r >= 0 && r <= 255)
            f.bar = int(r);
    }
    return f;
}

} // namespace qv
