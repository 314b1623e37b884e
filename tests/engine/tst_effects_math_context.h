#pragma once
// A stand-in for the interpreter's tick: runs one effect on a block given as its parameter texts,
// with a real variable store, and records what the effect chose (next block, termination,
// failure, suspension).
#include "engine/callstack.h"
#include "engine/effects.h"
#include "engine/services.h"
#include "engine/variables.h"
#include "base/clock.h"
#include "base/messages.h"
#include "base/prompter.h"

#include <QStringList>
#include <optional>

namespace qv::testing {

class BlockRun : public EffectContext
{
public:
    BlockRun()
    {
        services_.messages = &messages;
        services_.prompter = &prompter;
        services_.clock = &clock;
        vars_.setMessageSink(&messages);
    }

    // Runs the effect of code with zParam1.. = params. Returns false when it failed (see error).
    bool run(const EffectRegistry &registry, const QString &code, const QStringList &params)
    {
        action_ = code;
        params_ = params;
        running_ = true;
        terminated = false;
        suspended = false;
        error.reset();
        const Effect *e = registry.find(code);
        if (!e)
            return false;
        try {
            (*e)(*this);
        } catch (const RunError &r) {
            error = r;
            return false;
        }
        return true;
    }

    QString var(const QString &name) const { return vars_.ifVarGetValue(name); }
    bool has(const QString &name) const { return vars_.contains(name); }

    Block *block() const override { return nullptr; }
    QString action() const override { return action_; }
    QString tag() const override { return QStringLiteral("id1"); }
    QString param(int n) const override { return running_ ? params_.value(n - 1) : QString(); }
    VariableStore &vars() override { return vars_; }
    CallStack &stack() override { return stack_; }
    EngineServices &services() override { return services_; }
    bool running() const override { return running_; }
    void next(const QString &) override {}
    void jumpTo(Block *) override {}
    void stay() override {}
    void terminate() override
    {
        terminated = true;
        running_ = false;
    }
    void pauseTimer() override {}
    TickContinuation suspend() override
    {
        suspended = true;
        auto state = std::make_shared<TickContinuation::State>();
        state->run = [this](std::function<void(EffectContext &)> rest) {
            suspended = false;
            ++resumed;
            try {
                rest(*this);
            } catch (const RunError &r) {
                error = r;
            }
        };
        return TickContinuation(state);
    }
    Interpreter &interpreter() override { std::abort(); }

    // The user pressed Stop while the tick waited.
    void stopRun() { running_ = false; }

    RecordingMessageSink messages;
    ScriptedPrompter prompter;
    ManualClock clock;
    bool terminated = false;
    bool suspended = false;
    int resumed = 0;
    std::optional<RunError> error;
    EngineServices services_;

private:
    VariableStore vars_;
    CallStack stack_;
    QString action_;
    QStringList params_;
    bool running_ = true;
};

} // namespace qv::testing
