// Blocks per second at the run delays a user picks on the speed bar (1 ms and 10 ms), with the
// main window shown and the frame following the run, against the ideal of one block per delay.
// Also how long one block takes with the window, so a shortfall can be told from a busy machine,
// and first the full speed without a window (blocks per CPU second, so other work on the machine
// does not count against it).
//   bench_speed [seconds per delay]      (default 3)
#include "loopbench.h"

namespace {

using namespace qv;

// A ring of blocks that never ends: the run is stopped after the measured time.
qvbench::LoopFlowchart ring()
{
    qvbench::LoopFlowchart f;
    f.blocks = {"START", "ADD|i|1|i", "INTERSECTION", "IF_LESS|i|1000000000", "STOP"};
    f.lines = {{1, 2, ""}, {2, 3, ""}, {3, 4, ""}, {4, 2, "YES"}, {4, 5, "NO"}};
    return f;
}

double measure(MainWindow &w, int delayMs, int seconds)
{
    qvbench::buildFlowchart(*w.document(), ring());
    w.scroll_ExecutionDelay->setValue(delayMs);
    Interpreter &in = w.runControl()->interpreter();
    const quint64 before = in.blocksExecuted();
    QElapsedTimer t;
    t.start();
    w.runCommand(QStringLiteral("Image11"));
    QTimer::singleShot(seconds * 1000, qApp, [&] {
        w.runCommand(QStringLiteral("Image13"));
        QCoreApplication::quit();
    });
    QApplication::exec();
    const double s = double(t.nsecsElapsed()) / 1e9;
    const double rate = double(in.blocksExecuted() - before) / s;
    const double ideal = 1000.0 / delayMs;
    std::printf("delay %4d ms: %8.1f blocks/s, ideal %6.0f (%5.1f%%)\n", delayMs, rate, ideal, 100.0 * rate / ideal);
    return rate / ideal;
}

// The same delay without a window: what the timer alone gives on this machine.
double measureHeadless(int delayMs, int seconds)
{
    RecordingMessageSink sink;
    ScriptedPrompter prompter;
    Document doc;
    doc.setLoadsGui(false);
    qvbench::buildFlowchart(doc, ring());
    EngineServices services;
    services.messages = &sink;
    services.prompter = &prompter;
    services.clock = &SystemClock::instance();
    Interpreter in(doc, services);
    in.setInterval(delayMs);
    QElapsedTimer t;
    t.start();
    in.run();
    QTimer::singleShot(seconds * 1000, qApp, [&] {
        in.stop();
        QCoreApplication::quit();
    });
    QApplication::exec();
    const double rate = double(in.blocksExecuted()) / (double(t.nsecsElapsed()) / 1e9);
    std::printf("delay %4d ms: %8.1f blocks/s without a window\n", delayMs, rate);
    return rate;
}

// Full speed without a window, as qvtool run goes: a counting loop of 1,000,000 passes.
void measureFullSpeed()
{
    qvbench::LoopFlowchart f;
    f.blocks = {"START", "ADD|i|1|i", "IF_LESS|i|1000000", "STOP"};
    f.lines = {{1, 2, ""}, {2, 3, ""}, {3, 2, "YES"}, {3, 4, "NO"}};
    f.counter = QStringLiteral("i");
    f.expected = QStringLiteral("1000000");
    const qvbench::HeadlessRate r = qvbench::measureHeadlessRate(f, 5);
    std::printf("delay    0 ms: %11.0f blocks/s per CPU second without a window (median of 5), best %11.0f%s\n",
                r.median, r.best, r.finished ? "" : " - the loop did not finish");
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = int(qvbench::passesArgument(argc, argv, 3));
    qvbench::ShownMainWindow shown;
    MainWindow &w = shown.window;
    measureFullSpeed();
    measureHeadless(1, seconds);
    const double one = measure(w, 1, seconds);
    const double ten = measure(w, 10, seconds);
    // Full speed for reference: what one block costs with the window shown.
    qvbench::buildFlowchart(*w.document(), ring());
    w.scroll_ExecutionDelay->setValue(0);
    Interpreter &in = w.runControl()->interpreter();
    const quint64 before = in.blocksExecuted();
    QElapsedTimer t;
    t.start();
    w.runCommand(QStringLiteral("Image11"));
    QTimer::singleShot(1000, qApp, [&] {
        w.runCommand(QStringLiteral("Image13"));
        QCoreApplication::quit();
    });
    QApplication::exec();
    const double perBlockUs = double(t.nsecsElapsed()) / 1e3 / double(qMax<quint64>(1, in.blocksExecuted() - before));
    std::printf("delay    0 ms: %8.2f us per block with the window shown\n", perBlockUs);
    return one > 0.9 && ten > 0.9 ? 0 : 1;
}
