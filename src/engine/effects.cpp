/*
 * Implements the shared effect helpers: a continuation that resumes a suspended tick at most once,
 * variable and message shortcuts through the run's store and services, a clock falling back to the
 * system clock, YES/NO decisions, failure by throwing RunError, and a timed wait that suspends the
 * tick and resumes it from the clock.
 */
#include "engine/effects.h"

#include "engine/services.h"
#include "engine/variables.h"
#include "base/clock.h"
#include "base/messages.h"

namespace qv {

void TickContinuation::resume(std::function<void(EffectContext &)> rest) const
{
    // used is set before run is called, so a repeated or nested resume does nothing; the stored
    // function is moved out and cleared first.
    if (!m_state || m_state->used)
        return;
    m_state->used = true;
    auto run = std::move(m_state->run);
    m_state->run = nullptr;
    if (run)
        run(std::move(rest));
}

void TickContinuation::resume() const { resume([](EffectContext &) {}); }

QString EffectContext::ifVarGetValue(const QString &s) { return vars().ifVarGetValue(s); }

QString EffectContext::getVar(const QString &name) { return vars().getVar(name); }

void EffectContext::setVar(const QString &name, QString value) { vars().setVar(name, std::move(value)); }

void EffectContext::showMessage(const QString &text)
{
    if (auto *sink = services().messages)
        sink->showMessage(text);
}

Clock &EffectContext::clock()
{
    if (auto *c = services().clock)
        return *c;
    return SystemClock::instance();
}

void EffectContext::decide(bool yes) { next(yes ? localText(QStringLiteral("YES")) : localText(QStringLiteral("NO"))); }

void EffectContext::fail(const QString &source, const QString &description, int number)
{
    throw RunError{source, description, number};
}

void EffectContext::wait(double seconds, std::function<void(EffectContext &)> rest)
{
    TickContinuation k = suspend();
    waitSeconds(clock(), seconds, [k, rest = std::move(rest)] { k.resume(rest); });
}

} // namespace qv
