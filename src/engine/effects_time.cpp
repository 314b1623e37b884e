// TIMER, TON, TRESET and TIMESET1: waits, the on-delay timers and the clock-time block.
#include "engine/effects.h"
#include "engine/effects_math.h"
#include "engine/expr_failure.h"
#include "engine/ondelay_timers.h"
#include "engine/services.h"
#include "base/clock.h"
#include "base/numbers.h"

#include <cmath>

namespace qv {

namespace {

constexpr int kTypeMismatch = 13;

// Gives the services' timers, or else one static set on the system clock that every call without
// services shares.
OnDelayTimers &timers(EffectContext &ctx)
{
    if (OnDelayTimers *t = ctx.services().timers)
        return *t;
    // Without a window to show them the timers still have to run; one set serves the process.
    static OnDelayTimers fallback(&SystemClock::instance());
    // The fallback is built only once, so its message sink is set again on each call to follow the
    // current services.
    fallback.setMessageSink(ctx.services().messages);
    return fallback;
}

} // namespace

void registerTimeEffects(EffectRegistry &registry)
{
    registry.add(QStringLiteral("TIMER"), [](EffectContext &ctx) {
        const auto seconds = strictNumber(ctx.value(1));
        // Text that strictNumber cannot read fails as type mismatch; a number outside single range
        // fails as overflow.
        if (!seconds)
            ctx.fail(kEngineErrorSource, QStringLiteral("Type mismatch"), kTypeMismatch);
        const auto single = toSingle(*seconds);
        if (!single)
            ctx.fail(kEngineErrorSource, platformFailureText(kOverflow), kOverflow);
        // The wait uses the single-rounded seconds and has nothing left to do afterwards.
        ctx.wait(double(*single), [](EffectContext &) {});
    });

    registry.add(QStringLiteral("TON"), [](EffectContext &ctx) {
        const QString name = ctx.param(1);
        const int n = OnDelayTimers::indexOf(name);
        QString text;
        // A name that is not a timer's leaves the variable empty; a started timer shows "0".
        if (n >= 0) {
            timers(ctx).start(n, ctx.value(2), &ctx.vars());
            text = QStringLiteral("0");
        }
        ctx.setVar(name, text);
    });

    registry.add(QStringLiteral("TRESET"), [](EffectContext &ctx) {
        const int n = OnDelayTimers::indexOf(ctx.param(1));
        if (n < 0)
            return;
        timers(ctx).reset(n);
        ctx.setVar(ctx.param(1), QStringLiteral("0"));
    });

    registry.add(QStringLiteral("TIMESET1"), [](EffectContext &ctx) {
        // Example: 45296 s gives hour 12 and minute 34 (754 % 60).
        const int seconds = int(std::floor(ctx.clock().secondsSinceMidnight())) % 86400;
        const QString hour = QString::number(seconds / 3600);
        const QString minute = QString::number(seconds / 60 % 60);
        // Unpadded texts are compared exactly, so "09" never matches hour 9.
        const bool on = hour == ctx.value(1) && minute == ctx.value(2);
        ctx.setVar(ctx.param(3), on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    });
}

} // namespace qv
