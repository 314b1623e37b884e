// What a run at the default pace costs: CPU seconds the whole program uses (getrusage, user +
// system) while the main window runs a loop at a delay of 1 ms for a while, first with only the
// main window shown, then with the console and the variables window open as well. The loop
// counts and prints, so the frame moves, a variable changes and the console scrolls at every pass.
//   bench_pace [seconds] [delay ms] [main|windows]      (default 10 s at 1 ms, both ways)
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise (e.g. xcb under xvfb-run).
// With QV_BENCH_PAINTS set it also says how often each kind of widget and each window was painted.
#include "loopbench.h"

#include "engine/ui/consolewindow.h"
#include "engine/ui/variableswindow.h"

#include <QEventLoop>
#include <QMap>

namespace {

// Counts the paint events each widget class gets, and the passes each window makes: what the
// run makes the windows draw.
class PaintCounter : public QObject
{
public:
    QMap<QString, int> counts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window's pass: it paints what is due in it and sends that to the screen.
        if (event->type() == QEvent::UpdateRequest)
            ++counts[QStringLiteral("(window pass) ") + watched->objectName()];
        if (event->type() == QEvent::Paint)
            ++counts[QString::fromLatin1(watched->metaObject()->className()) + (watched->objectName().isEmpty() ? QString() : QStringLiteral(" ") + watched->objectName())];
        return false;
    }
};

bool runPaced(const qvbench::LoopFlowchart &f, bool withWindows, int seconds, int delay)
{
    using namespace qv;
    qvbench::ShownMainWindow shown;
    MainWindow &w = shown.window;
    qvbench::buildFlowchart(*w.document(), f);
    w.scroll_ExecutionDelay->setValue(delay);
    if (withWindows) {
        w.runControl()->showConsole();
        w.runControl()->showVariables();
    }
    // Let the windows settle (shown, laid out, first painted) before the clock starts.
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();

    Interpreter &in = w.runControl()->interpreter();
    const quint64 blocksBefore = in.blocksExecuted();
    // Counting paints looks at every event: only when asked, as it costs CPU time of its own.
    PaintCounter paints;
    const bool countPaints = qEnvironmentVariableIsSet("QV_BENCH_PAINTS");
    if (countPaints)
        qApp->installEventFilter(&paints);
    const double cpuBefore = qvbench::cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    w.runCommand(QStringLiteral("Image11"));
    QEventLoop during;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &during, [&] {
        w.runCommand(QStringLiteral("Image13"));
        during.quit();
    });
    during.exec();
    const double cpu = qvbench::cpuSeconds() - cpuBefore;
    qApp->removeEventFilter(&paints);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const double blocks = double(in.blocksExecuted() - blocksBefore);
    const double ideal = 1000.0 / delay;
    std::printf("%-34s %6.3f CPU s in %6.3f s (%5.1f%% of a core, %6.3f CPU s per 10 s); %7.1f blocks/s "
                "(%5.1f%% of %4.0f)\n",
                withWindows ? "main window, console and variables" : "main window only", cpu, elapsed,
                100.0 * cpu / elapsed, 10.0 * cpu / elapsed, blocks / elapsed, 100.0 * blocks / elapsed / ideal,
                ideal);
    QStringList painted;
    for (auto it = paints.counts.cbegin(); it != paints.counts.cend(); ++it)
        painted.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value() / elapsed, 0, 'f', 0));
    if (countPaints)
        std::printf("  paints per second: %s\n", qPrintable(painted.join(QStringLiteral(", "))));
    // The run really went on: the windows hold what it did.
    const QString value = in.vars().ifVarGetValue(f.counter);
    const QString lastLine = w.runControl()->console().screenLines().value(
        w.runControl()->console().screenLines().size() - 1);
    // (Stopped between the count and its print, the line shows the count before.)
    const bool ran = value.toLongLong() > 0
                     && (lastLine == QStringLiteral("i ") + value
                         || lastLine == QStringLiteral("i ") + QString::number(value.toLongLong() - 1));
    if (!ran)
        std::printf("  the run did not go as planned: i = %s, last console line \"%s\"\n", qPrintable(value),
                    qPrintable(lastLine));
    return ran;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const int seconds = int(qvbench::passesArgument(argc, argv, 10));
    const int delay = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 1;
    std::printf("platform %s, %d s per run at a delay of %d ms\n", qPrintable(QGuiApplication::platformName()),
                seconds, delay);
    qvbench::LoopFlowchart f;
    f.blocks = {"START", "ADD|i|1|i", "OUTPUT|i|i", "IF_LESS|i|1000000000", "STOP"};
    f.lines = {{1, 2, ""}, {2, 3, ""}, {3, 4, ""}, {4, 2, "YES"}, {4, 5, "NO"}};
    f.counter = QStringLiteral("i");
    const QByteArray only = argc > 3 ? QByteArray(argv[3]) : QByteArray();
    const bool a = only == "windows" || runPaced(f, false, seconds, delay);
    const bool b = only == "main" || runPaced(f, true, seconds, delay);
    return a && b ? 0 : 1;
}
