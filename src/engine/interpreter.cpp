#include "engine/interpreter.h"

#include "document/document.h"
#include "engine/console.h"
#include "engine/expr_evaluator.h"
#include "base/clock.h"
#include "base/messages.h"
#include "base/numbers.h"
#include "base/textutil.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <exception>
#include <new>

namespace qv {

namespace {
// At delay 0, pending events are served at least this often, and a batch never runs more
// ticks than this (a clock that does not move still hands control back).
constexpr qint64 kBatchMs = 5;
constexpr int kBatchTicks = 20000;
// Reading the clock costs about as much as a simple block. While blocks take less than this on
// average the clock is read after every few of them (at most kMaxStride), and again after every
// one as soon as they take longer.
constexpr qint64 kQuickTickNs = 2000;
constexpr int kMaxStride = 16;
// How far a timed run may fall behind its rhythm and still make the lost ticks up.
constexpr qint64 kMaxLagMs = 50;
} // namespace

struct Interpreter::Tick
{
    quint64 generation = 0;
    // The block being executed. Until the tick waits, only its own effect can remove blocks, and
    // the effects that do so replace the whole flowchart: the block is there as long as the
    // block collection has not changed since the tick began. From a wait on a QPointer watches it.
    Block *block = nullptr;
    quint64 blocksRevision = 0;
    QPointer<Block> watched;
    bool waited = false;
    // The action code as the registry holds it, which outlives the block.
    const QString *action = nullptr;
    bool chosen = false;

    Block *liveBlock(const Document &doc) const
    {
        if (waited)
            return watched.data();
        return doc.blocks.revision() == blocksRevision ? block : nullptr;
    }
};

class Interpreter::Context : public EffectContext
{
public:
    // t outlives the context: the tick's owner holds it for the effect's call.
    Context(Interpreter &in, const std::shared_ptr<Tick> &t) : m_in(in), m_tick(t) {}

    bool current() const { return m_tick->generation == m_in.m_generation; }
    bool running() const override { return current() && m_in.currentBlock() != nullptr; }
    Block *live() const { return m_tick->liveBlock(m_in.m_doc); }
    Block *block() const override { return running() ? live() : nullptr; }
    QString action() const override { return *m_tick->action; }
    QString tag() const override
    {
        const Block *b = live();
        return b ? b->tagId() : QString();
    }
    QString param(int n) const override
    {
        const Block *b = live();
        return b ? b->param(n) : QString();
    }
    const QString &paramRef(int n) override
    {
        static const QString none;
        const Block *b = live();
        return b ? b->param(n) : none;
    }
    const QString &valueRef(int n) override { return m_in.m_vars.valueOrText(paramRef(n)); }
    VariableStore &vars() override { return m_in.m_vars; }
    CallStack &stack() override { return m_in.m_stack; }
    EngineServices &services() override { return m_in.m_services; }
    Interpreter &interpreter() override { return m_in; }

    void next(const QString &caption) override
    {
        m_tick->chosen = true;
        if (current())
            m_in.m_doc.currentBlock = m_in.nextBlock(m_in.currentBlock(), caption);
    }
    void jumpTo(Block *b) override
    {
        m_tick->chosen = true;
        if (current())
            m_in.m_doc.currentBlock = b;
    }
    void stay() override { m_tick->chosen = true; }
    void terminate() override
    {
        m_tick->chosen = true;
        if (current())
            m_in.terminateExecution();
    }
    void pauseTimer() override
    {
        if (current())
            m_in.pause();
    }

    TickContinuation suspend() override
    {
        m_suspended = true;
        if (!m_tick->waited) {
            m_tick->watched = live();
            m_tick->waited = true;
        }
        auto state = std::make_shared<TickContinuation::State>();
        QPointer<Interpreter> in(&m_in);
        std::shared_ptr<Tick> tick = m_tick;
        state->run = [in, tick](std::function<void(EffectContext &)> rest) {
            if (!in)
                return;
            in->step(tick, rest ? Effect(std::move(rest)) : Effect([](EffectContext &) {}));
        };
        return TickContinuation(state);
    }

    bool suspended() const { return m_suspended; }

private:
    Interpreter &m_in;
    const std::shared_ptr<Tick> &m_tick;
    bool m_suspended = false;
};

Interpreter::Interpreter(Document &document, const EngineServices &services, QObject *parent)
    : QObject(parent), m_doc(document), m_connectors(document), m_services(services)
{
    m_reports.target = m_services.messages;
    m_services.messages = &m_reports;
    m_vars.setMessageSink(m_services.messages);
    registerAllEffects(m_registry);
}

Interpreter::~Interpreter() { cancelTimer(); }

Clock &Interpreter::clock() { return m_services.clock ? *m_services.clock : SystemClock::instance(); }

void Interpreter::showMessage(const QString &text)
{
    if (m_services.messages)
        m_services.messages->showMessage(text);
}

Block *Interpreter::currentBlock() const { return m_doc.currentBlock.data(); }

// ---- run control ----

void Interpreter::run()
{
    // A tick still waiting belongs to the previous run from here on; it must not act on this one.
    ++m_generation;
    m_tickBusy = false;
    m_endedWithoutBlock = false;
    cancelTimer();
    dropCallers();
    if (auto *c = m_services.console) {
        c->endInput();
        c->clearScreen();
    }
    m_vars.clearVars();
    m_stack.clearStack();
    m_doc.currentBlock = nullptr;
    push(m_vars.ifVarGetValue(QStringLiteral("PARAM")));
    push(QStringLiteral("PAR-OS"));
    push(QStringLiteral("RET-OS"));
    push(QStringLiteral("CS-OS"));
    push(QStringLiteral("IP-OS"));
    m_doc.currentBlock = findBlockByAction(QStringLiteral("START"));
    m_doc.setSelector(currentBlock());
    enableEditMenus(false);
    startExecution();
}

void Interpreter::stop()
{
    m_doc.setSelectorColour(kFrameRed);
    terminateExecution();
    m_endedByError = false;
    emit mediaStopRequested();
}

void Interpreter::pause()
{
    m_enabled = false;
    cancelTimer();
    emit runStateChanged();
}

void Interpreter::startExecution()
{
    m_enabled = true;
    scheduleNext();
    emit runStateChanged();
}

void Interpreter::dropCallers()
{
    // A run that ends inside a sub-program leaves the sub-program on the workspace, unless the
    // flowchart the user ran has edits that exist nowhere else: then that one comes back.
    if (!m_callers.isEmpty() && m_callers.first().modified) {
        const SavedCaller outer = m_callers.first();
        m_callers.clear();
        restoreCaller(outer);
    }
    m_callers.clear();
}

void Interpreter::terminateExecution()
{
    // A report in the last block's tick (or since, when the run ends for want of a next block)
    // is what ended the run.
    m_endedByError = m_reports.reported;
    dropCallers();
    if (m_doc.loadsGui()) {
        if (auto *cb = currentBlock())
            m_doc.setSelectedIndex(cb->surfaceIndex());
        m_doc.setPreviousIndex(-1);
    }
    m_doc.currentBlock = nullptr;
    if (auto *c = m_services.console)
        c->endInput();
    m_enabled = false;
    cancelTimer();
    enableEditMenus(true);
    if (userWindow.active) {
        userWindow.stopped = true;
        if (!userWindow.resizing)
            emit userWindowUnloadRequested();
    }
    emit terminated();
    emit runStateChanged();
}

void Interpreter::enableEditMenus(bool enabled) { emit editMenusEnabled(enabled); }

void Interpreter::setInterval(int ms)
{
    ms = qBound(0, ms, kMaxInterval);
    if (ms == m_interval)
        return;
    m_interval = ms;
    // The new pace holds from now on: a tick already scheduled is rescheduled.
    if (m_timerId) {
        cancelTimer();
        scheduleNext();
    }
    emit intervalChanged(ms);
}

void Interpreter::cancelTimer()
{
    if (m_timerId)
        clock().cancel(m_timerId);
    m_timerId = 0;
}

void Interpreter::scheduleNext()
{
    if (!m_enabled || m_timerId || m_tickBusy || m_inBatch)
        return;
    const qint64 now = clock().monotonicMs();
    qint64 due = now + m_interval;
    if (m_interval > 0 && m_tickDue >= 0) {
        // A repeating timer keeps its rhythm: the time a tick takes is not added to the delay,
        // and ticks that a busy moment delayed are made up, unless the run fell far behind.
        due = m_tickDue + m_interval;
        if (now - due > kMaxLagMs)
            due = now + m_interval;
    }
    m_tickDue = -1;
    const qint64 delay = std::max<qint64>(0, due - now);
    m_timerId = clock().callAfter(delay, [this, due] {
        m_timerId = 0;
        m_tickDue = due;
        onTimer();
        m_tickDue = -1;
    });
}

void Interpreter::onTimer()
{
    if (!m_enabled || m_tickBusy)
        return;
    if (m_interval > 0) {
        runTick();
        scheduleNext();
        return;
    }
    m_inBatch = true;
    QElapsedTimer elapsed;
    elapsed.start();
    int n = 0;
    int stride = 1;
    int untilRead = 1;
    qint64 lastRead = 0;
    while (m_enabled && !m_tickBusy && m_interval == 0) {
        runTick();
        if (++n >= kBatchTicks)
            break;
        if (--untilRead > 0)
            continue;
        const qint64 now = elapsed.nsecsElapsed();
        if (now >= kBatchMs * 1000000)
            break;
        stride = now - lastRead < stride * kQuickTickNs ? std::min(stride * 2, kMaxStride) : 1;
        untilRead = stride;
        lastRead = now;
    }
    m_inBatch = false;
    scheduleNext();
}

void Interpreter::tick()
{
    if (!m_tickBusy)
        runTick();
}

// ---- the tick ----

void Interpreter::runTick()
{
    Block *cb = currentBlock();
    if (!cb) {
        m_endedWithoutBlock = true;
        terminateExecution();
        return;
    }
    m_doc.setSelector(cb);
    m_doc.setSelectorColour(kFrameGreen);
    if (m_doc.loadsGui()) {
        m_doc.setSelectedIndex(cb->surfaceIndex());
        m_doc.setPreviousIndex(-1);
    }
    ++m_blocksExecuted;
    m_reports.reported = false;

    std::shared_ptr<Tick> tick = std::move(m_spareTick);
    if (!tick)
        tick = std::make_shared<Tick>();
    tick->generation = m_generation;
    tick->block = cb;
    tick->blocksRevision = m_doc.blocks.revision();
    if (tick->waited) {
        tick->watched.clear();
        tick->waited = false;
    }
    tick->chosen = false;
    m_tickBusy = true;

    if (const EffectRegistry::Entry *effect = effectOf(cb)) {
        tick->action = &effect->first;
        step(tick, effect->second);
    } else {
        showMessage(QStringLiteral("timerRunner_Timer(). UNKNOWN ACTION!: ") + cb->action);
        terminateExecution();
        finishTick(tick, false);
    }
    // Unless a suspended tick still holds it, the record serves the next tick.
    if (tick.use_count() == 1)
        m_spareTick = std::move(tick);
}

void Interpreter::step(const std::shared_ptr<Tick> &tick, const Effect &fn)
{
    Context ctx(*this, tick);
    std::optional<RunError> failure;
    // Whatever an effect lets escape ends the run with the report; nothing may leave the tick.
    try {
        fn(ctx);
    } catch (const RunError &e) {
        failure = e;
    } catch (const ExprFailure &e) {
        failure = RunError{*tick->action, e.text, e.number};
    } catch (const std::bad_alloc &) {
        // A text that outgrew memory: the run ends with the classic report, the program goes on.
        failure = RunError{*tick->action, platformFailureText(kOutOfMemory), kOutOfMemory};
    } catch (const std::exception &e) {
        failure = RunError{*tick->action, QString::fromLocal8Bit(e.what()), 0};
    } catch (...) {
        failure = RunError{*tick->action, platformFailureText(0), 0};
    }
    if (failure) {
        if (tick->generation == m_generation) {
            reportError(*failure);
            terminateExecution();
        }
        finishTick(tick, false);
        return;
    }
    if (ctx.suspended())
        return; // the continuation finishes the tick
    finishTick(tick, true);
}

void Interpreter::finishTick(const std::shared_ptr<Tick> &tick, bool applyDefaultNext)
{
    if (tick->generation != m_generation)
        return; // a tick of an earlier run: the current run is not its business
    if (applyDefaultNext && !tick->chosen)
        m_doc.currentBlock = nextBlock(currentBlock(), QString());
    m_doc.setSelector(currentBlock());
    m_tickBusy = false;
    scheduleNext();
}

void Interpreter::reportError(const RunError &e)
{
    showMessage(QStringLiteral("timerRunner_Timer(). ERROR CATCHED: \r\nSource: ") + e.source
                + QStringLiteral("\r\nDescription: ") + e.description + QStringLiteral("\r\nError number: ")
                + QString::number(e.number));
}

// ---- next-block rule ----

namespace {

// Whether a text kept from before still equals the text now. While the two share one buffer
// they are equal without reading them (a shared buffer is never written in place); otherwise
// they are compared, and when equal the kept one takes the buffer so the next check is quick.
bool stillSame(QString &kept, const QString &now)
{
    if (kept.constData() == now.constData() && kept.size() == now.size() && kept.data_ptr().isMutable())
        return true;
    if (kept != now)
        return false;
    kept = now;
    return true;
}

} // namespace

Interpreter::BlockMemo &Interpreter::memoOf(const Block *block)
{
    // Fibonacci hashing spreads addresses a fixed allocation size apart over the slots.
    const auto h = quint64(reinterpret_cast<quintptr>(block)) * 0x9E3779B97F4A7C15ull;
    BlockMemo &m = m_memo[size_t(h >> 56) % m_memo.size()];
    if (m.block != block) {
        m = BlockMemo();
        m.block = block;
    }
    return m;
}

const EffectRegistry::Entry *Interpreter::effectOf(const Block *block)
{
    BlockMemo &m = memoOf(block);
    if (m.registryRevision != m_registry.revision() || !stillSame(m.action, block->action)) {
        m.action = block->action;
        m.effect = m_registry.findEntry(m.action);
        m.registryRevision = m_registry.revision();
    }
    return m.effect;
}

const ConnectorIndex::Exits *Interpreter::exitsOf(const Block *block)
{
    const quint64 build = m_connectors.refresh();
    BlockMemo &m = memoOf(block);
    if (m.indexBuild != build || !stillSame(m.tag, block->tagId())) {
        m.tag = block->tagId();
        m.exits = m_connectors.exitsFrom(m.tag);
        m.indexBuild = build;
    }
    return m.exits;
}

Block *Interpreter::nextBlock(Block *block, const QString &caption)
{
    if (!block)
        return nullptr;
    // The first connector in collection order that leaves the block (its fromTag is the block's
    // tag exactly) with the caption asked for (any case; any caption when none is asked for).
    if (const ConnectorIndex::Exits *exits = exitsOf(block)) {
        for (const ConnectorIndex::Exit &exit : *exits) {
            const QString &c = exit.line->caption();
            if (caption.isEmpty() || c == caption || QString::compare(c, caption, Qt::CaseInsensitive) == 0)
                return exit.to;
        }
    }
    const QString &tag = block->tagId();
    if (caption.isEmpty())
        showMessage(QStringLiteral("Block: ") + tag + QStringLiteral(" - NOT CONNECTED!"));
    else
        showMessage(QStringLiteral("Block: ") + tag + QStringLiteral(" - no connection with: ") + caption);
    return nullptr;
}

Block *Interpreter::findBlockByAction(const QString &code)
{
    if (Block *b = m_doc.blocks.findBlockByAction(code))
        return b;
    showMessage(QStringLiteral("Block: ") + code + QStringLiteral(" - not found!"));
    return nullptr;
}

// ---- stack ----

bool Interpreter::push(const QString &value)
{
    if (m_stack.push(value))
        return true;
    if (currentBlock())
        showMessage(QStringLiteral("STACK OVERFLOW!"));
    terminateExecution();
    return false;
}

QString Interpreter::pop()
{
    if (auto v = m_stack.pop())
        return *v;
    showMessage(QStringLiteral("STACK IS EMPTY!"));
    terminateExecution();
    return QString();
}

static QStringList listItems(const QString &list)
{
    QStringList items;
    for (int n = 0;; ++n) {
        const QString item = listItemAt(n, list);
        if (item.isEmpty())
            break;
        items.append(item);
    }
    return items;
}

void Interpreter::pushLocalVars(const QString &list)
{
    for (const QString &item : listItems(list))
        push(m_vars.ifVarGetValue(item));
}

void Interpreter::popLocalVars(const QString &list)
{
    const QStringList items = listItems(list);
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        const QString v = pop();
        m_vars.setVar(*it, v);
    }
}

bool Interpreter::callBuiltinFunction(const QString &name, const QString &argument, const QString &resultVar)
{
    QString result;
    const QString n = name.toUpper();
    auto arg = [&] { return stripQuotes(m_vars.ifVarGetValue(argument)); };
    if (name.isEmpty()) {
        result.clear();
    } else if (n == QLatin1String("CLEAR")) {
        emit consoleShowRequested();
        if (auto *c = m_services.console)
            c->clearScreen();
    } else if (n == QLatin1String("FIX")) {
        result = fixValue(arg());
    } else if (n == QLatin1String("FILEDIALOG")) {
        const QString filter = makeFileFilter(arg());
        result = m_fileChooser ? m_fileChooser(filter) : QString();
    } else if (n == QLatin1String("EXTRACTFILENAME")) {
        result = extractFileName(arg());
    } else {
        return false;
    }
    if (!resultVar.isEmpty())
        m_vars.setVar(resultVar, result);
    return true;
}

void Interpreter::callWindowFunction(const QString &name, const QString &argument)
{
    if (!currentBlock())
        return;
    if (callBuiltinFunction(name, argument, QString()))
        return;
    const QString returnTag = currentBlock()->tagId();
    push(m_vars.ifVarGetValue(QStringLiteral("PARAM")));
    push(m_vars.ifVarGetValue(argument));
    push(QStringLiteral("SUB_RETURN"));
    push(extractFileName(m_doc.projectFile()));
    push(returnTag);
    if (!currentBlock())
        return; // the stack overflowed: the run has ended
    m_doc.hideSelector();
    SavedCaller caller = saveCaller();
    if (m_doc.load(namedFile(m_doc.projectFolder() + name + QStringLiteral(".kqm")))) {
        pushCaller(std::move(caller));
        m_doc.currentBlock = findBlockByAction(QStringLiteral("START"));
        m_doc.setSelector(currentBlock());
    } else {
        if (!currentBlock() && restoreCaller(caller))
            m_doc.currentBlock = m_doc.blocks.item(returnTag);
        showMessage(QStringLiteral("Cannot load function: ") + name);
        m_doc.setSelector(currentBlock());
        // The run ends here, once: an end inside the window's resize handler leaves the window
        // open, and a second end from the next tick would close it after all.
        terminateExecution();
        return;
    }
    startExecution();
}

// ---- callers kept in memory ----

Interpreter::SavedCaller Interpreter::saveCaller() const
{
    SavedCaller s;
    s.bytes = m_doc.serialize();
    s.projectFile = m_doc.projectFile();
    s.projectFolder = m_doc.projectFolder();
    s.caption = m_doc.windowCaption();
    s.modified = m_doc.isModified();
    s.sp = m_stack.sp();
    return s;
}

bool Interpreter::restoreCaller(const SavedCaller &saved)
{
    if (!m_doc.loadBytes(saved.bytes, saved.projectFile))
        return false;
    m_doc.setProjectFile(saved.projectFile);
    m_doc.setProjectFolder(saved.projectFolder);
    m_doc.setWindowCaption(saved.caption);
    m_doc.setModified(saved.modified);
    return true;
}

std::optional<Interpreter::SavedCaller> Interpreter::takeCaller(int sp)
{
    if (m_callers.isEmpty() || m_callers.last().sp != sp)
        return std::nullopt;
    return m_callers.takeLast();
}

// ---- helpers ----

QString makeFileFilter(const QString &extensions)
{
    if (extensions.isEmpty())
        return QString();
    const QStringList exts = extensions.split(QLatin1Char(','));
    QStringList patterns;
    for (const QString &e : exts)
        patterns.append(QStringLiteral("*.") + e);
    return exts.join(QStringLiteral(", ")) + QStringLiteral(" files|") + patterns.join(QLatin1Char(';'));
}

QString fixValue(const QString &text)
{
    const double v = std::trunc(leadingNumber(text));
    return numberText(v == 0 ? 0.0 : v);
}

QString fieldAt(const QString &text, int n, QChar separator)
{
    if (n < 0)
        return QString();
    const QStringList parts = text.split(separator);
    return n < parts.size() ? parts.at(n) : QString();
}

QString listItemAt(int n, const QString &text)
{
    QString item = fieldAt(text, n, QLatin1Char(','));
    int a = 0, b = int(item.size());
    while (a < b && item.at(a) == QLatin1Char(' '))
        ++a;
    while (b > a && item.at(b - 1) == QLatin1Char(' '))
        --b;
    return item.mid(a, b - a);
}

QString addBackslash(const QString &path)
{
    return path.endsWith(QLatin1Char('\\')) ? path : path + QLatin1Char('\\');
}

} // namespace qv
