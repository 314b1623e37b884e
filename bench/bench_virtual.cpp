// The Virtual Projects' cost. First the blocks per second at delay 0 of a loop that switches a
// virtual output and reads an input (ADD, DIO-ON, INP, DIO-OFF, IF_LESS) with the main window, the
// Digital IO window and the Toll Plaza shown, the synchronisation tick running beside the run.
// Then the program's processor time while it sits idle: with no project window open (the tick
// rests), and with the Digital IO window and the Toll Plaza shown (the tick rests until something changes).
//   bench_virtual [count] [idle seconds]      (default 200,000 passes, 3 s)
#include "loopbench.h"
#include "runtime_windows/ui/virtualprojects.h"

#include <QEventLoop>

namespace {

// Lets the event loop run for the given time and reports the processor time it took.
void idle(const char *what, double seconds, const qv::VirtualIoTick &tick)
{
    const qvbench::IdleCost c = qvbench::measureIdle(seconds, tick);
    std::printf("idle, %-34s %5.2f s: %6.3f s of processor time, %5.2f %% of one core, %6.0f passes/s\n", what,
                c.wall, c.cpu, c.percent(), double(c.passes) / c.wall);
}

} // namespace

int main(int argc, char **argv)
{
    using namespace qvbench;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString count = QString::number(passesArgument(argc, argv, 200000));
    const double idleSeconds = argc > 2 ? QByteArray(argv[2]).toDouble() : 3.0;

    qvbench::ShownMainWindow shown;
    MainWindow &w = shown.window;
    VirtualProjects *hub = w.virtualProjects();

    idle("no project window open", idleSeconds, hub->tick());

    hub->showDigitalIo();
    hub->choose(QStringLiteral("Toll Plaza"));
    LoopFlowchart f;
    f.blocks = {"START", "ADD|i|1|i", "DIO-ON|O5", "INP||i3", "DIO-OFF|O5", "IF_LESS|i|" + count, "STOP"};
    f.lines = {{1, 2, ""}, {2, 3, ""}, {3, 4, ""}, {4, 5, ""}, {5, 6, ""}, {6, 2, "YES"}, {6, 7, "NO"}};
    f.counter = QStringLiteral("i");
    f.expected = count;
    buildFlowchart(*w.document(), f);
    w.scroll_ExecutionDelay->setValue(0);
    Interpreter &in = w.runControl()->interpreter();
    QEventLoop loop;
    QObject::connect(&in, &Interpreter::terminated, &loop, [&loop] { QTimer::singleShot(0, &loop, &QEventLoop::quit); });
    const quint64 blocksBefore = in.blocksExecuted();
    const quint64 passesBefore = hub->tick().passes();
    QElapsedTimer t;
    t.start();
    w.runCommand(QStringLiteral("Image11"));
    loop.exec();
    const qint64 ns = t.nsecsElapsed();
    const bool ok = report("Digital IO + Toll Plaza", in.blocksExecuted() - blocksBefore, ns, in, f);
    std::printf("  %llu synchronisation passes meanwhile (%.0f per second)\n",
                static_cast<unsigned long long>(hub->tick().passes() - passesBefore),
                double(hub->tick().passes() - passesBefore) / (double(ns) / 1e9));

    idle("Digital IO and Toll Plaza shown", idleSeconds, hub->tick());
    for (const QString &name : {QStringLiteral("Toll Plaza"), QStringLiteral("Digital IO")})
        if (QWidget *win = hub->window(name))
            win->close();
    QCoreApplication::processEvents();
    idle("every project window closed again", idleSeconds, hub->tick());
    return ok ? 0 : 1;
}
