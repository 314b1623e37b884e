// The strip chart window redrawing on its own 25 ms tick while values arrive, shown, on the real
// clock and event loop. Reports the process's CPU time as a share of one core over the run, and
// the cost of one tick. Goal: under 5 % of one core.
//   bench_stripchart [seconds]      (default 5)
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "base/clock.h"
#include "runtime_windows/ui/monitorwindows.h"
#include "runtime_windows/ui/stripchartwindow.h"

using namespace qv;

static double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? QByteArray(argv[1]).toDouble() : 5.0;

    MonitorWindows monitors(SystemClock::instance(), nullptr);
    StripChartWindow *chart = monitors.showChart();

    // One tick alone, many times: what each redraw costs.
    QElapsedTimer t;
    t.start();
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        monitors.setChartInput(QStringLiteral(" %1").arg(100 + 90 * std::sin(i / 20.0)));
        chart->tick();
    }
    const double perTick = t.nsecsElapsed() / 1e3 / n;

    // The window as it runs on its own, then with values arriving every 10 ms as a fast
    // flowchart sends them.
    auto measure = [&](bool feeding) {
        int sent = 0;
        QTimer feed;
        QObject::connect(&feed, &QTimer::timeout, [&] {
            monitors.setChartInput(QStringLiteral(" %1").arg(100 + 90 * std::sin(++sent / 20.0)));
        });
        if (feeding)
            feed.start(10);
        QTimer::singleShot(int(seconds * 1000), &app, &QCoreApplication::quit);
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QApplication::exec();
        return 100.0 * (cpuSeconds() - cpu0) / (wall.nsecsElapsed() / 1e9);
    };
    const double alone = measure(false);
    const double fed = measure(true);
    std::printf("strip chart: %.0f us per tick; shown and redrawing every 25 ms, %.1f s each: %.2f %% of one core, "
                "%.2f %% with a value arriving every 10 ms (goal under 5 %%)\n", perTick, seconds, alone, fed);
    return 0;
}
