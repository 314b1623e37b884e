// DEFINITION, Pi, ASSIGN, MATHEXPRESSION, the arithmetic, text and maths blocks.
#include "engine/effects.h"
#include "engine/effects_math.h"
#include "engine/expr_evaluator.h"
#include "engine/expr_random.h"
#include "engine/services.h"
#include "base/clock.h"
#include "base/numbers.h"
#include "base/textutil.h"

#include <cmath>

namespace qv {

// Both overloads pass the failure to ctx.fail under the engine's source name; the header declares
// them noreturn.
void failTick(EffectContext &ctx, const ExprFailure &failure)
{
    ctx.fail(kEngineErrorSource, failure.text, failure.number);
}

void failTick(EffectContext &ctx, int platformNumber)
{
    ctx.fail(kEngineErrorSource, platformFailureText(platformNumber), platformNumber);
}

namespace {

// Every effect of this file turns its computation failures into the tick's failure.
Effect guarded(std::function<void(EffectContext &)> body)
{
    // Only ExprFailure is caught here; any other exception passes through.
    return [body = std::move(body)](EffectContext &ctx) {
        try {
            body(ctx);
        } catch (const ExprFailure &f) {
            failTick(ctx, f);
        }
    };
}

// The text of value n, read as its leading number.
double number(EffectContext &ctx, int n) { return leadingNumber(ctx.valueRef(n)); }

double finite(double v)
{
    // Infinity and NaN become an overflow failure, so no such value is ever stored.
    if (!std::isfinite(v))
        raisePlatformFailure(kOverflow);
    return v;
}

// Every numeric result passes through finite before it is written as text into the variable named
// by parameter target.
void store(EffectContext &ctx, int target, double v) { ctx.setVar(ctx.paramRef(target), numberText(finite(v))); }

double power(double base, double exponent)
{
    // A negative base needs a whole exponent: (-8)^0.5 fails as an invalid argument, while (-8)^2
    // gives 64. Zero to a negative power fails as division by zero.
    if (base < 0 && exponent != std::floor(exponent))
        raisePlatformFailure(kInvalidArgument);
    if (base == 0 && exponent < 0)
        raisePlatformFailure(kDivisionByZero);
    return finite(std::pow(base, exponent));
}

double roundTo(double value, double places)
{
    // A place count outside the 32-bit range overflows, and negative places are an invalid
    // argument.
    const auto decimals = toInt32(places);
    if (!decimals)
        raisePlatformFailure(kOverflow);
    if (*decimals < 0)
        raisePlatformFailure(kInvalidArgument);
    const double scale = std::pow(10.0, *decimals);
    const double scaled = value * scale;
    // Beyond the digits a double holds there is nothing left to round.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0)
        return value;
    // Ties go to the even digit: 0.125 to 2 places scales to 12.5, rounds to 12 and gives 0.12,
    // while 0.375 gives 0.38.
    return roundHalfEven(scaled) / scale;
}

bool isPropertyReference(const QString &side)
{
    // Any text with a dot that does not open with a quote counts: "Form1.Caption" does, "\"a.b\""
    // does not.
    return side.contains(u'.') && !side.startsWith(u'"');
}

ExprEvaluator &interpreterEvaluator()
{
    // A single evaluator, built on first use and shared by every MATHEXPRESSION block for the rest
    // of the program.
    static ExprEvaluator evaluator;
    return evaluator;
}

using Unary = double (*)(double);

void registerUnary(EffectRegistry &registry, const QString &code, Unary fn)
{
    // Unary blocks read value 2 as their operand and store the result in the variable named by
    // parameter 1.
    registry.add(code, guarded([fn](EffectContext &ctx) { store(ctx, 1, fn(number(ctx, 2))); }));
}

} // namespace

void registerMathEffects(EffectRegistry &registry)
{
    const Effect definition = guarded([](EffectContext &ctx) {
        // p2 is read as written: a variable name there reads as 0.
        const QString text = numberText(leadingNumber(ctx.param(2)));
        // The number text goes through ifVarGetValue before it is stored in the variable named by
        // parameter 1.
        ctx.setVar(ctx.param(1), ctx.ifVarGetValue(text));
    });
    registry.add(QStringLiteral("DEFINITION"), definition);
    registry.add(QStringLiteral("Pi"), definition);

    registry.add(QStringLiteral("ASSIGN"), [](EffectContext &ctx) {
        const QString target = ctx.param(1), source = ctx.param(2);
        // With no property reference on either side, it is a plain copy of value 2; otherwise the
        // transfer goes through the user window.
        if (!isPropertyReference(target) && !isPropertyReference(source)) {
            ctx.setVar(target, ctx.value(2));
            return;
        }
        UserWindowLink *window = ctx.services().userWindow;
        if (!window) {
            ctx.showMessage(localText(QStringLiteral("This operation requires\r\nwindow to be loaded!")));
            ctx.terminate();
            return;
        }
        // A false result has already shown its own message, so the run just ends.
        if (!window->processObjectDefinition(target, source))
            ctx.terminate();
    });

    registry.add(QStringLiteral("MATHEXPRESSION"), guarded([](EffectContext &ctx) {
        ctx.setVar(ctx.param(1), interpreterEvaluator().evalExpression(ctx.value(2)));
    }));

    registry.add(QStringLiteral("ADD"), guarded([](EffectContext &ctx) { store(ctx, 3, number(ctx, 1) + number(ctx, 2)); }));
    registry.add(QStringLiteral("SUBTRACT"), guarded([](EffectContext &ctx) { store(ctx, 3, number(ctx, 1) - number(ctx, 2)); }));
    registry.add(QStringLiteral("MULTIPLY"), guarded([](EffectContext &ctx) { store(ctx, 3, number(ctx, 1) * number(ctx, 2)); }));
    registry.add(QStringLiteral("DIVIDE"), guarded([](EffectContext &ctx) {
        const double a = number(ctx, 1), b = number(ctx, 2);
        // 0/0 raises overflow, and any other number over 0 raises division by zero.
        if (b == 0)
            raisePlatformFailure(a == 0 ? kOverflow : kDivisionByZero);
        store(ctx, 3, a / b);
    }));

    registry.add(QStringLiteral("COMP"), guarded([](EffectContext &ctx) {
        // Quotes are stripped and case is ignored, so "abc" and "ABC" give "0"; the stored text is
        // always "-1", "0" or "1".
        const int c = QString::compare(stripQuotes(ctx.value(1)), stripQuotes(ctx.value(2)), Qt::CaseInsensitive);
        ctx.setVar(ctx.param(3), c < 0 ? QStringLiteral("-1") : (c > 0 ? QStringLiteral("1") : QStringLiteral("0")));
    }));
    registry.add(QStringLiteral("JOIN"), guarded([](EffectContext &ctx) {
        ctx.setVar(ctx.param(3), stripQuotes(ctx.value(1)) + stripQuotes(ctx.value(2)));
    }));

    registry.add(QStringLiteral("ROUND"), guarded([](EffectContext &ctx) { store(ctx, 1, roundTo(number(ctx, 2), number(ctx, 3))); }));
    registerUnary(registry, QStringLiteral("FIX"), [](double x) { return std::trunc(x); });
    registerUnary(registry, QStringLiteral("SINE"), [](double x) { return std::sin(x); });
    registerUnary(registry, QStringLiteral("COS"), [](double x) { return std::cos(x); });
    registerUnary(registry, QStringLiteral("TAN"), [](double x) { return std::tan(x); });
    registerUnary(registry, QStringLiteral("ABS"), [](double x) { return std::fabs(x); });
    registerUnary(registry, QStringLiteral("LOG"), [](double x) {
        if (x <= 0)
            raisePlatformFailure(kInvalidArgument);
        return std::log(x);
    });
    registerUnary(registry, QStringLiteral("SQR"), [](double x) {
        if (x < 0)
            raisePlatformFailure(kInvalidArgument);
        return std::sqrt(x);
    });

    registry.add(QStringLiteral("RND"), guarded([](EffectContext &ctx) {
        SharedRandom &rng = SharedRandom::instance();
        // The generator is reseeded from the engine clock on each call, before its number is
        // drawn.
        rng.seedFromClock(ctx.clock().secondsSinceMidnight());
        const float r = rng.next();
        // The result is floor(p3 * r + p2): with p2 = 1, p3 = 6 and r = 0.5 that is floor(4.0) =
        // 4.
        store(ctx, 1, std::floor(finite(number(ctx, 3) * double(r) + number(ctx, 2))));
    }));
    registry.add(QStringLiteral("POWER"), guarded([](EffectContext &ctx) {
        // The power is floored before storing, so 2^-1 = 0.5 stores 0 and 2^0.5 stores 1.
        store(ctx, 1, std::floor(power(number(ctx, 2), number(ctx, 3))));
    }));
    registry.add(QStringLiteral("MAX"), guarded([](EffectContext &ctx) {
        // Values 2 and 3 are compared and the result goes to the variable named by parameter 1, as
        // in MIN below.
        store(ctx, 1, maxOfList({number(ctx, 2), number(ctx, 3)}));
    }));
    registry.add(QStringLiteral("MIN"), guarded([](EffectContext &ctx) {
        store(ctx, 1, minOfList({number(ctx, 2), number(ctx, 3)}));
    }));
}

} // namespace qv
