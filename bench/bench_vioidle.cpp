// What an open Virtual Project window costs: CPU seconds the whole program uses (getrusage, user +
// system) with the main window shown and one project window open, first while nothing runs, then
// while the Traffic Light example drives the outputs at the default delay (its run lasts about
// five seconds). The same two figures with no project window open come first: what a window adds
// is the difference.
//   bench_vioidle [idle seconds] [window ...]     (default 3 s, every project window in turn)
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise (e.g. xcb under xvfb-run).
#include "loopbench.h"
#include "runtime_windows/ui/virtualprojects.h"

#include <QEventLoop>

namespace {

using namespace qv;
using qvbench::cpuSeconds;
using qvbench::runFor;

struct Cost
{
    double percent = 0; // of one core
    quint64 passes = 0; // synchronisation passes meanwhile
};

Cost idle(double seconds, const VirtualIoTick &tick)
{
    const qvbench::IdleCost c = qvbench::measureIdle(seconds, tick);
    return {c.percent(), c.passes};
}

// The Traffic Light example from start to end at the main window's default delay.
Cost driven(MainWindow &w, const VirtualIoTick &tick, bool *finished)
{
    Interpreter &in = w.runControl()->interpreter();
    QEventLoop loop;
    const auto done = QObject::connect(&in, &Interpreter::terminated, &loop,
                                       [&loop] { QTimer::singleShot(0, &loop, &QEventLoop::quit); });
    // Ends a run that does not finish, so that the benchmark does.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(30000);
    const quint64 passes = tick.passes();
    const double before = cpuSeconds();
    QElapsedTimer t;
    t.start();
    w.runCommand(QStringLiteral("Image11"));
    loop.exec();
    const double wall = double(t.nsecsElapsed()) / 1e9;
    const Cost c{100.0 * (cpuSeconds() - before) / wall, tick.passes() - passes};
    QObject::disconnect(done);
    *finished = guard.isActive() && in.isStopped() && !in.endedByError();
    return c;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const double seconds = argc > 1 ? QByteArray(argv[1]).toDouble() : 3.0;
    QStringList windows;
    for (int k = 2; k < argc; ++k)
        windows.append(QString::fromLocal8Bit(argv[k]));
    if (windows.isEmpty())
        windows = QStringList{QStringLiteral("Digital IO")} + VirtualProjects::entries();

    qvbench::ShownMainWindow shown;
    MainWindow &w = shown.window;
    VirtualProjects *hub = w.virtualProjects();
    const VirtualIoTick &tick = hub->tick();
    const QString example = QCoreApplication::applicationDirPath() + QStringLiteral("/data/Programming Examples/Traffic Light.kqm");
    if (!w.document()->load(example)) {
        std::printf("cannot load %s\n", qPrintable(example));
        return 1;
    }
    std::printf("platform %s, %.1f s idle; driven: the Traffic Light example at a delay of %d ms\n",
                qPrintable(QGuiApplication::platformName()), seconds, w.scroll_ExecutionDelay->Value());
    std::printf("%-18s %9s %8s   %9s %8s %10s\n", "project window", "idle", "passes", "driven", "passes", "window adds");

    bool ok = true;
    const Cost idleAlone = idle(seconds, tick);
    const Cost runAlone = driven(w, tick, &ok);
    std::printf("%-18s %8.2f%% %8llu   %8.2f%% %8llu\n", "(none)", idleAlone.percent,
                static_cast<unsigned long long>(idleAlone.passes), runAlone.percent,
                static_cast<unsigned long long>(runAlone.passes));
    for (const QString &name : std::as_const(windows)) {
        if (name == QLatin1String("Digital IO"))
            hub->showDigitalIo();
        else
            hub->choose(name);
        QWidget *win = hub->window(name);
        if (!win) {
            std::printf("no window \"%s\"\n", qPrintable(name));
            ok = false;
            continue;
        }
        const Cost i = idle(seconds, tick);
        bool finished = false;
        const Cost d = driven(w, tick, &finished);
        ok = ok && finished;
        std::printf("%-18s %8.2f%% %8llu   %8.2f%% %8llu %+9.2f%%%s\n", qPrintable(name), i.percent,
                    static_cast<unsigned long long>(i.passes), d.percent, static_cast<unsigned long long>(d.passes),
                    d.percent - runAlone.percent, finished ? "" : "  (the run did not finish)");
        win->close();
        runFor(0.3);
    }
    return ok ? 0 : 1;
}
