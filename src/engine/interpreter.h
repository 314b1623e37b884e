#pragma once
// The interpreter: runs the open flowchart one block per tick, and the run control around it
// (Run, Stop, Pause, Continue, speed). It lives in core and reaches the world through
// EngineServices, so a whole run works headless on a ManualClock.
//
// Ticks: at a delay above 0 one tick falls due per interval on the clock. At delay 0 ticks run
// back to back in batches; between batches the clock's callAfter(0) lets pending events run, at
// least every few milliseconds, so Stop and Pause act at once. A block that waits suspends its
// tick (see effects.h); while it is suspended no other tick starts.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/callstack.h"
#include "base/messages.h"
#include "engine/connectorindex.h"
#include "engine/effects.h"
#include "engine/services.h"
#include "engine/variables.h"

namespace qv {

class Document;
class Block;

class Interpreter : public QObject
{
    Q_OBJECT
public:
    static constexpr uint32_t kFrameGreen = 0x0000FF00;
    static constexpr uint32_t kFrameRed = 0x000000FF;
    static constexpr int kMaxInterval = 5000;

    Interpreter(Document &document, const EngineServices &services, QObject *parent = nullptr);
    ~Interpreter() override;

    Document &document() { return m_doc; }
    EngineServices &services() { return m_services; }
    VariableStore &vars() { return m_vars; }
    CallStack &stack() { return m_stack; }
    EffectRegistry &registry() { return m_registry; }

    // Run without the save question (the window asks it first): clears the console, variables and
    // stack, pushes the outer frame, starts at the first START block.
    void run();
    // The Stop command: red frame, terminateExecution, media stopped.
    void stop();
    void pause();
    // Continue: resumes ticking as startExecution does.
    void continueRun() { startExecution(); }
    void startExecution();
    void terminateExecution();

    // The delay between two ticks in ms (0..5000); takes effect at once, also during a run.
    void setInterval(int ms);
    int interval() const { return m_interval; }

    bool timerEnabled() const { return m_enabled; }
    Block *currentBlock() const;
    bool isStopped() const { return currentBlock() == nullptr; }
    bool isRunning() const { return !isStopped() && m_enabled; }
    bool isPaused() const { return !isStopped() && !m_enabled; }
    // A tick is in progress (suspended in a wait).
    bool tickInProgress() const { return m_tickBusy; }

    // The next-block rule (messages for a missing connector).
    Block *nextBlock(Block *block, const QString &caption);
    // First block whose action equals code exactly; "Block: code - not found!" otherwise.
    Block *findBlockByAction(const QString &code);

    // Stack operations with the run's messages: overflow ends the run.
    bool push(const QString &value);
    QString pop();
    void pushLocalVars(const QString &list);
    void popLocalVars(const QString &list);
    bool callBuiltinFunction(const QString &name, const QString &argument, const QString &resultVar);

    // The FILEDIALOG built-in asks through this (filter in "Desc|*.a;*.b" form); gives the chosen
    // path or "" (cancelled, or no chooser set).
    void setFileChooser(std::function<QString(const QString &filter)> chooser) { m_fileChooser = std::move(chooser); }

    // The user window's flags as the run sees them (the window keeps them current).
    struct UserWindowFlags
    {
        bool open = false;     // loaded
        bool active = false;   // activated since it was loaded
        bool resizing = false; // its resize handler is running
        bool stopped = false;  // the run ended it: its close must not continue the run
    };
    UserWindowFlags userWindow;

    // An event of the user window runs the program it names: a built-in function, or the file
    // name & ".kqm" from the flowchart's folder as a sub-program whose result lands in
    // SUB_RETURN and whose STOP resumes at the current block. Nothing without a run.
    void callWindowFunction(const QString &name, const QString &argument);

    // Blocks executed since the interpreter was made (for the benchmark and qvtool).
    quint64 blocksExecuted() const { return m_blocksExecuted; }
    // The last run ended because of a report (a run-time error, a block not connected, a
    // sub-program that cannot be loaded), not by its STOP block or the Stop command.
    bool endedByError() const { return m_endedByError; }
    // The last run ended because there was no block to execute: no START block, a block not
    // connected, or a connector that leads to a block that does not exist (no report for that).
    bool endedWithoutBlock() const { return m_endedWithoutBlock; }

    // Runs a tick now, as the timer would (does nothing while one is in progress).
    void tick();

signals:
    // Editing menus and the speed slider: off for a run, on after it.
    void editMenusEnabled(bool enabled);
    void runStateChanged();
    // The Stop command asks the media player to stop.
    void mediaStopRequested();
    // The CLEAR built-in shows the console.
    void consoleShowRequested();
    // The run ended (terminateExecution ran).
    void terminated();
    void intervalChanged(int ms);
    // The run ended while the user window was active: unload it.
    void userWindowUnloadRequested();

private:
    struct Tick;
    class Context;
    friend class Context;

    void onTimer();
    void runTick();
    void step(const std::shared_ptr<Tick> &tick, const Effect &fn);
    void finishTick(const std::shared_ptr<Tick> &tick, bool applyDefaultNext);
    void scheduleNext();
    void cancelTimer();
    void reportError(const RunError &e);
    void enableEditMenus(bool enabled);
    void dropCallers();
    void showMessage(const QString &text);
    Clock &clock();

    // What a tick needs of a block, worked out once and checked cheaply at every later tick: the
    // effect its action code names and the connectors leaving it. Each part is kept with the text
    // it was worked out from and is worked out again when that text, the registry or the
    // connector index moved on.
    struct BlockMemo
    {
        const Block *block = nullptr;
        QString action;
        const EffectRegistry::Entry *effect = nullptr;
        quint64 registryRevision = ~0ull;
        QString tag;
        const ConnectorIndex::Exits *exits = nullptr;
        quint64 indexBuild = 0;
    };
    BlockMemo &memoOf(const Block *block);
    const EffectRegistry::Entry *effectOf(const Block *block);
    const ConnectorIndex::Exits *exitsOf(const Block *block);

public:
    // Sub-program calls keep the caller in memory (edits included) and restore it exactly.
    struct SavedCaller
    {
        QByteArray bytes;
        QString projectFile;
        QString projectFolder;
        QString caption;
        bool modified = false;
        int sp = 0; // stack pointer right after its frame was pushed
    };
    // Used by FUNCTION and STOP.
    SavedCaller saveCaller() const;
    bool restoreCaller(const SavedCaller &saved);
    void pushCaller(SavedCaller saved) { m_callers.append(std::move(saved)); }
    // The saved caller whose frame has its return tag at row sp, if it is the innermost one.
    std::optional<SavedCaller> takeCaller(int sp);

private:
    // Passes every report on and notes that the tick made one.
    class ReportWatch : public MessageSink
    {
    public:
        void showMessage(const QString &text) override
        {
            reported = true;
            if (target)
                target->showMessage(text);
        }
        MessageSink *target = nullptr;
        bool reported = false;
    };

    Document &m_doc;
    ConnectorIndex m_connectors;
    // Slots by block address; a block that meets another's slot only costs a fresh look-up.
    std::array<BlockMemo, 256> m_memo;
    // The last tick's record, used again by the next one unless a suspended tick still holds it.
    std::shared_ptr<Tick> m_spareTick;
    ReportWatch m_reports;
    EngineServices m_services;
    VariableStore m_vars;
    CallStack m_stack;
    EffectRegistry m_registry;
    QVector<SavedCaller> m_callers;
    std::function<QString(const QString &)> m_fileChooser;

    int m_interval = 10;
    bool m_enabled = false;
    bool m_tickBusy = false;
    bool m_inBatch = false;
    int m_timerId = 0;
    quint64 m_generation = 0;
    quint64 m_blocksExecuted = 0;
    bool m_endedByError = false;
    bool m_endedWithoutBlock = false;
    qint64 m_tickDue = -1; // while a timed tick runs: when it was due
};

// The parts of the FUNCTION built-ins and of the list helpers that stand alone.
QString makeFileFilter(const QString &extensions);
QString fixValue(const QString &text);
QString fieldAt(const QString &text, int n, QChar separator);
QString listItemAt(int n, const QString &text);
QString addBackslash(const QString &path);

} // namespace qv
