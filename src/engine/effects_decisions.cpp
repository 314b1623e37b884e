// The decision blocks: compare two operands, follow "YES" or "NO".
#include "engine/effects.h"

#include "base/numbers.h"

namespace qv {

namespace {

enum class Compare { Equal, NotEqual, Less, Greater, GreaterEqual, LessEqual };

// "ON" and "OFF" read as 1 and 0 only when switchWords is set; every other text, and those two
// words otherwise, goes through leadingNumber.
double operand(const QString &text, bool switchWords)
{
    if (switchWords) {
        if (text == QLatin1String("ON"))
            return 1;
        if (text == QLatin1String("OFF"))
            return 0;
    }
    return leadingNumber(text);
}

Effect numericDecision(Compare op)
{
    return [op](EffectContext &ctx) {
        // Only the two equality tests read switch words, so "ON" equals "1" under IF_EQUAL but not
        // under IF_LESS_EQUAL.
        const bool sw = op == Compare::Equal || op == Compare::NotEqual;
        const double l = operand(ctx.valueRef(1), sw);
        const double r = operand(ctx.valueRef(2), sw);
        bool yes = false;
        switch (op) {
        case Compare::Equal: yes = l == r; break;
        case Compare::NotEqual: yes = !(l == r); break;
        case Compare::Less: yes = l < r; break;
        case Compare::Greater: yes = l > r; break;
        case Compare::GreaterEqual: yes = l >= r; break;
        case Compare::LessEqual: yes = l <= r; break;
        }
        // decide takes the branch for the result; every operator reaches this call exactly once.
        ctx.decide(yes);
    };
}

} // namespace

void registerDecisionEffects(EffectRegistry &registry)
{
    registry.add(QStringLiteral("IF_EQUAL"), numericDecision(Compare::Equal));
    registry.add(QStringLiteral("IF_NOT_EQUAL_TO"), numericDecision(Compare::NotEqual));
    registry.add(QStringLiteral("IF_LESS"), numericDecision(Compare::Less));
    registry.add(QStringLiteral("IF_GREATER"), numericDecision(Compare::Greater));
    registry.add(QStringLiteral("IF_GREATER_EQUAL"), numericDecision(Compare::GreaterEqual));
    registry.add(QStringLiteral("IF_LESS_EQUAL"), numericDecision(Compare::LessEqual));
    // Compares the two values as texts, exactly and case-sensitively, with no number reading.
    registry.add(QStringLiteral("IF_RFID_DATA"), [](EffectContext &ctx) { ctx.decide(ctx.value(1) == ctx.value(2)); });
}

} // namespace qv
