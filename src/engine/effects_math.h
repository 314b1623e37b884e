#pragma once
// Shared pieces of the computing blocks (maths, time and data): how their failures reach the
// tick's error report, and the user window's property transfer that ASSIGN uses.
#include <QString>

namespace qv {

class EffectContext;
class EffectRegistry;
struct ExprFailure;

// DEFINITION, Pi, ASSIGN, MATHEXPRESSION, arithmetic, maths and text blocks (effects_math.cpp).
void registerMathEffects(EffectRegistry &registry);
// TIMER, TON, TRESET, TIMESET1 (effects_time.cpp).
void registerTimeEffects(EffectRegistry &registry);

// The source the computing blocks give their failures in the tick's error report.
inline const QString kEngineErrorSource = QStringLiteral("Quorvel");

// Raises a computation failure as the tick's failure.
[[noreturn]] void failTick(EffectContext &ctx, const ExprFailure &failure);
[[noreturn]] void failTick(EffectContext &ctx, int platformNumber);

// The user window as ASSIGN sees it; EngineServices::userWindow is null while no user window is
// loaded.
class UserWindowLink
{
public:
    virtual ~UserWindowLink() = default;
    // Carries out one transfer between a variable and a property; false after showing its own
    // message in the message window.
    virtual bool processObjectDefinition(const QString &target, const QString &source) = 0;
};

} // namespace qv
