#pragma once
// Shared harness of the blocks-per-second benchmarks: builds a looping flowchart, runs it at
// delay 0 on the real clock and event loop, headless and then from the main window shown with the
// frame following the run, and reports blocks per second and how responsive the window stayed.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <tuple>
#include <vector>

#include "board/portdiscovery.h"
#include "controls/ui/smoothscrollbar.h"
#include "document/document.h"
#include "engine/interpreter.h"
#include "engine/services.h"
#include "shell/ui/runcontrol.h"
#include "base/clock.h"
#include "base/messages.h"
#include "base/prompter.h"
#include "shell/ui/mainwindow.h"
#include "runtime_windows/viotick.h"

#include <sys/resource.h>

namespace qvbench {

using namespace qv;

// Processor time the whole program has used so far (user + system), in seconds.
inline double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

// Lets events run for a while. A loop of its own: quitting the application would close every
// window (the project windows too).
inline void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// What the program costs while it sits idle for the given time, with the synchronisation passes
// made meanwhile; what the last step left pending settles first.
struct IdleCost
{
    double wall = 0, cpu = 0;
    quint64 passes = 0;
    double percent() const { return 100.0 * cpu / wall; }
};
inline IdleCost measureIdle(double seconds, const VirtualIoTick &tick)
{
    runFor(0.5);
    const quint64 passes = tick.passes();
    const double before = cpuSeconds();
    QElapsedTimer t;
    t.start();
    runFor(seconds);
    const double wall = double(t.nsecsElapsed()) / 1e9;
    return {wall, cpuSeconds() - before, tick.passes() - passes};
}

struct LoopFlowchart
{
    QStringList blocks;                            // "ACTION|p1|p2|..." for id1, id2, ...
    QList<std::tuple<int, int, QString>> lines;    // from, to, caption
    QString counter;                               // variable that must hold `expected` at the end
    QString expected;
    int fillerConnectors = 0;                      // connectors between other blocks, listed first
};

inline void buildFlowchart(Document &doc, const LoopFlowchart &f)
{
    doc.clearFlowchart();
    float x = 20;
    for (int k = 0; k < f.blocks.size(); ++k) {
        const QStringList parts = f.blocks.at(k).split(u'|');
        Block *b = doc.blocks.addBlock(0, QStringLiteral("id%1").arg(k + 1), x, 40);
        x += 120;
        b->action = parts.at(0);
        for (int p = 1; p < parts.size(); ++p)
            b->setParam(p, parts.at(p));
        b->setCaptionToAction();
    }
    // A chain of blocks the run never reaches, whose connectors come before the loop's own.
    for (int k = 1; k <= f.fillerConnectors + 1 && f.fillerConnectors > 0; ++k) {
        Block *b = doc.blocks.addBlock(0, QStringLiteral("f%1").arg(k), x, 200);
        b->action = QStringLiteral("INTERSECTION");
        b->setCaptionToAction();
    }
    for (int k = 1; k <= f.fillerConnectors; ++k)
        doc.connectors.addConnector(QStringLiteral("f%1").arg(k), QStringLiteral("f%1").arg(k + 1), QString());
    for (const auto &[from, to, caption] : f.lines)
        doc.connectors.addConnector(QStringLiteral("id%1").arg(from), QStringLiteral("id%1").arg(to), caption);
    doc.setModified(false);
}

inline bool report(const char *what, quint64 blocks, qint64 ns, Interpreter &in, const LoopFlowchart &f)
{
    const double seconds = double(qMax<qint64>(1, ns)) / 1e9;
    std::printf("%-20s %10llu blocks in %8.3f s: %10.0f blocks/s\n", what, static_cast<unsigned long long>(blocks),
                seconds, double(blocks) / seconds);
    const QString value = in.vars().ifVarGetValue(f.counter);
    if (value != f.expected)
        std::printf("  the loop did not finish: %s = %s\n", qPrintable(f.counter), qPrintable(value));
    return value == f.expected;
}

inline void quitWhenDone(Interpreter &in)
{
    QObject::connect(&in, &Interpreter::terminated, qApp, [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
}

// The flowchart run without a window at delay 0 on the real clock, as qvtool runs it.
struct HeadlessRun
{
    RecordingMessageSink sink;
    ScriptedPrompter prompter;
    Document doc;
    std::unique_ptr<Interpreter> in;

    explicit HeadlessRun(const LoopFlowchart &f)
    {
        doc.setLoadsGui(false);
        buildFlowchart(doc, f);
        EngineServices services;
        services.messages = &sink;
        services.prompter = &prompter;
        services.clock = &SystemClock::instance();
        in = std::make_unique<Interpreter>(doc, services);
        in->setInterval(0);
        quitWhenDone(*in);
    }
};

inline bool runHeadless(const LoopFlowchart &f)
{
    HeadlessRun h(f);
    QElapsedTimer t;
    t.start();
    h.in->run();
    QApplication::exec();
    const bool ok = report("headless", h.in->blocksExecuted(), t.nsecsElapsed(), *h.in, f);
    if (!h.sink.lines.isEmpty())
        std::printf("  messages: %s\n", qPrintable(h.sink.lines.join(" | ")));
    return ok && h.sink.lines.isEmpty();
}

// CPU seconds of the calling thread: unlike the wall clock, not stretched when other work shares
// the machine.
inline double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Blocks per CPU second of a headless run at delay 0 (what qvtool run does), the best and the
// median of `repeats` runs; the flowchart is built once, outside the measurement.
struct HeadlessRate
{
    double best = 0;
    double median = 0;
    bool finished = true;
};

inline HeadlessRate measureHeadlessRate(const LoopFlowchart &f, int repeats)
{
    HeadlessRun h(f);
    HeadlessRate r;
    std::vector<double> rates;
    // One run first, unmeasured: the processor may still be clocked down.
    for (int k = -1; k < repeats; ++k) {
        const quint64 before = h.in->blocksExecuted();
        const double cpu = threadCpuSeconds();
        h.in->run();
        QCoreApplication::exec();
        const double used = std::max(1e-6, threadCpuSeconds() - cpu);
        if (k >= 0)
            rates.push_back(double(h.in->blocksExecuted() - before) / used);
        r.finished = r.finished && h.in->vars().ifVarGetValue(f.counter) == f.expected && h.sink.lines.isEmpty();
    }
    std::sort(rates.begin(), rates.end());
    r.best = rates.back();
    r.median = rates[rates.size() / 2];
    return r;
}

// The main window as a user sees it, on the real clock, with no board and no one to answer a
// question: what the window-side benchmarks measure.
struct ShownMainWindow
{
    ScriptedPrompter prompter;
    MainWindow window{services(prompter)};

    ShownMainWindow()
    {
        window.resize(1280, 800);
        window.show();
    }

    static MainWindow::Services services(Prompter &prompter)
    {
        MainWindow::Services s;
        s.prompter = &prompter;
        s.clock = &SystemClock::instance();
        s.portLister = [] { return QList<SerialPortEntry>{}; };
        s.endProgram = [] {};
        return s;
    }
};

inline bool runInWindow(const LoopFlowchart &f)
{
    ShownMainWindow shown;
    MainWindow &w = shown.window;
    buildFlowchart(*w.document(), f);
    w.scroll_ExecutionDelay->setValue(0);
    Interpreter &in = w.runControl()->interpreter();
    quitWhenDone(in);
    // The window must stay responsive: count how often a 10 ms timer gets through during the run.
    int served = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { ++served; });
    probe.start(10);
    const quint64 before = in.blocksExecuted();
    QElapsedTimer t;
    t.start();
    w.runCommand(QStringLiteral("Image11"));
    QApplication::exec();
    const qint64 ns = t.nsecsElapsed();
    const bool ok = report("main window shown", in.blocksExecuted() - before, ns, in, f);
    std::printf("  a 10 ms timer ran %d times during the run (%.0f%% of its due times)\n", served,
                100.0 * served / qMax<double>(1, double(ns) / 1e7));
    return ok;
}

// Runs both ways; the exit status tells whether both loops finished.
inline int runBoth(int argc, char **argv, const LoopFlowchart &f)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool a = runHeadless(f);
    const bool b = runInWindow(f);
    return a && b ? 0 : 1;
}

inline long long passesArgument(int argc, char **argv, long long fallback)
{
    return argc > 1 ? QByteArray(argv[1]).toLongLong() : fallback;
}

} // namespace qvbench
