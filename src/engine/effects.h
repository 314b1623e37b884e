#pragma once
// The block-effect registry: what each action code does when the interpreter tick meets it.
//
// Contract for an effect (a callable taking EffectContext&):
//  - The tick has already framed the block; the effect reads the block through the context:
//    param(n) is param n as written, value(n) is the same text resolved through ifVarGetValue.
//    Each effect decides which parameters are names and which are values.
//  - Next block: unless the effect chooses one (next(caption), decide(yes), jumpTo(), stay()), the
//    tick ends by following the first connector leaving the block (next with no caption).
//  - Failure: throw qv::RunError (or call ctx.fail). The tick reports
//    "timerRunner_Timer(). ERROR CATCHED: " with source, description and number, and ends the run.
//    Effects that step over their own failures catch them themselves.
//  - Waiting: never spin and never open a nested event loop. Call ctx.suspend(), arrange for the
//    returned continuation to be resumed later (ctx.wait() does it for a timed pause), and return
//    at once without touching ctx again. The tick stays "in progress" (no other tick starts) until
//    the continuation runs the rest of the effect with a fresh context. The rest may suspend again.
//  - After a wait, ctx.running() tells whether the run is still going on. When the user stopped it,
//    or started a new run, meanwhile, block() is null, next()/jumpTo() do nothing, and the effect
//    should only complete the device writes it has left (an OFF command after a pulse, ...).
//  - An effect never keeps the EffectContext reference beyond its call.
//
// Registration: each group of effects lives in its own file and exposes
//     void registerXxxEffects(EffectRegistry &registry);
// which calls registry.add("CODE", fn) for each action code it owns (codes compare exactly, case
// included). registerAllEffects (effects_all.cpp) calls every group: declare your function and add
// its call there, one line each.
#include <QString>
#include <QHash>
#include <QStringList>
#include <unordered_map>
#include "engine/stringhash.h"
#include <functional>
#include <memory>

namespace qv {

class Block;
class Interpreter;
class VariableStore;
class CallStack;
class MessageSink;
class Clock;
struct EngineServices;

// A failure inside a tick: the three parts of the report.
struct RunError
{
    QString source;
    QString description;
    int number = 0;
};

class EffectContext;

// The rest of a suspended tick. Copyable; resuming more than once runs only the first time. When
// the interpreter is gone, resuming does nothing.
class TickContinuation
{
public:
    struct State;
    TickContinuation() = default;
    explicit TickContinuation(std::shared_ptr<State> s) : m_state(std::move(s)) {}
    // Runs rest with a fresh context for the same tick, then ends the tick (next block rule,
    // frame, schedule the next tick) unless rest suspends again.
    void resume(std::function<void(EffectContext &)> rest) const;
    // Ends the suspended tick without doing anything more (the default next-block rule applies).
    void resume() const;
    bool isValid() const { return bool(m_state); }

private:
    std::shared_ptr<State> m_state;
};

class EffectContext
{
public:
    virtual ~EffectContext() = default;

    // The block being executed; null after a Stop (or a new Run) during a wait.
    virtual Block *block() const = 0;
    virtual QString action() const = 0;
    virtual QString tag() const = 0;
    // zParam1..zParam15 as written ("" outside that range or without a block).
    virtual QString param(int n) const = 0;
    // param n through ifVarGetValue.
    QString value(int n) { return valueRef(n); }
    // param(n) and value(n) without a copy, for reading at once: the reference holds until the
    // effect next asks for one of the same kind, sets a variable or changes the flowchart.
    virtual const QString &paramRef(int n)
    {
        m_param = param(n);
        return m_param;
    }
    virtual const QString &valueRef(int n)
    {
        m_value = ifVarGetValue(param(n));
        return m_value;
    }

    // The variable store and call stack of the run.
    virtual VariableStore &vars() = 0;
    virtual CallStack &stack() = 0;
    QString ifVarGetValue(const QString &s);
    QString getVar(const QString &name); // reports "Variable: x - not defined!" and gives "0"
    void setVar(const QString &name, QString value);

    virtual EngineServices &services() = 0;
    void showMessage(const QString &text);
    Clock &clock();

    // A run is going on and this tick belongs to it.
    virtual bool running() const = 0;
    // currentBlock := nextBlock(currentBlock, caption). An empty caption takes any connector.
    virtual void next(const QString &caption = QString()) = 0;
    // A decision: follows "YES" or "NO".
    void decide(bool yes);
    // Makes b the next block to execute (null: the run ends at the next tick).
    virtual void jumpTo(Block *b) = 0;
    // Keeps the current block (it runs again at the next tick).
    virtual void stay() = 0;
    // terminateExecution.
    virtual void terminate() = 0;
    // Stops the interpreter timer without ending the run (the run is then paused).
    virtual void pauseTimer() = 0;
    [[noreturn]] void fail(const QString &source, const QString &description, int number);

    virtual TickContinuation suspend() = 0;
    // Suspends for the given seconds on the clock (at once for 0 or less, after pending events),
    // then runs rest. Return right after calling it.
    void wait(double seconds, std::function<void(EffectContext &)> rest);

    virtual Interpreter &interpreter() = 0;

private:
    QString m_param;
    QString m_value;
};

using Effect = std::function<void(EffectContext &)>;

// Filled by the interpreter when a tick suspends.
struct TickContinuation::State
{
    std::function<void(std::function<void(EffectContext &)>)> run;
    bool used = false;
};

class EffectRegistry
{
public:
    // A second registration of a code replaces the first.
    void add(const QString &code, Effect effect)
    {
        m_effects[code] = std::move(effect);
        ++m_revision;
    }
    // Goes up with every registration: an effect found before may not be the one found now.
    quint64 revision() const { return m_revision; }
    // A code as registered, with its effect. Entries stay where they are for the registry's life
    // (registering a code again replaces its effect in place).
    using Entry = std::pair<const QString, Effect>;
    const Entry *findEntry(const QString &code) const
    {
        auto it = m_effects.find(code);
        return it == m_effects.end() ? nullptr : &*it;
    }
    const Effect *find(const QString &code) const
    {
        const Entry *e = findEntry(code);
        return e ? &e->second : nullptr;
    }
    bool contains(const QString &code) const { return m_effects.count(code) != 0; }
    QStringList codes() const
    {
        QStringList list;
        for (const auto &entry : m_effects)
            list.append(entry.first);
        return list;
    }

private:
    std::unordered_map<QString, Effect, UnseededStringHash> m_effects;
    quint64 m_revision = 0;
};

// The fixed captions and messages of the engine pass through here (identity).
inline QString localText(const QString &text) { return text; }

// Every effect group of the program.
void registerAllEffects(EffectRegistry &registry);

// The groups of this folder (one per file).
void registerFlowEffects(EffectRegistry &registry);    // START, STOP, FUNCTION, INTERSECTION
void registerDecisionEffects(EffectRegistry &registry); // IF_*
void registerConsoleEffects(EffectRegistry &registry);  // INPUT, OUTPUT

} // namespace qv
