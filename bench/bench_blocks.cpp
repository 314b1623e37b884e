// Blocks per second at delay 0 for a loop of ASSIGN, ADD and IF_LESS blocks, run by the
// interpreter on the real clock and event loop: headless, then with the main window shown and the
// frame following the run.
//   bench_blocks [passes]      (default 1,000,000 loop passes = 3,000,000 blocks)
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "board/portdiscovery.h"
#include "controls/ui/ucscrollbar.h"
#include "document/document.h"
#include "engine/interpreter.h"
#include "engine/services.h"
#include "engine/ui/runcontrol.h"
#include "shell/clock.h"
#include "shell/messages.h"
#include "shell/prompter.h"
#include "shell/ui/frmmain.h"

using namespace qv;

namespace {

void buildLoop(Document &doc, long long passes)
{
    doc.clearFlowchart();
    const QStringList blocks = {"START", "ASSIGN|i|0", "ASSIGN|x|i", "ADD|i|1|i",
                                "IF_LESS|i|" + QString::number(passes), "STOP"};
    float x = 20;
    for (int k = 0; k < blocks.size(); ++k) {
        const QStringList parts = blocks.at(k).split(u'|');
        cBlock *b = doc.theBlockCollection.AddShape(0, QStringLiteral("id%1").arg(k + 1), x, 40);
        x += 120;
        b->zAction = parts.at(0);
        for (int p = 1; p < parts.size(); ++p)
            b->setZParam(p, parts.at(p));
        b->setCaptionToAction();
    }
    auto line = [&](int from, int to, const char *caption) {
        doc.theLineCollection.AddLine(QStringLiteral("id%1").arg(from), QStringLiteral("id%1").arg(to),
                                      QString::fromLatin1(caption));
    };
    line(1, 2, "");
    line(2, 3, "");
    line(3, 4, "");
    line(4, 5, "");
    line(5, 3, "YES");
    line(5, 6, "NO");
    doc.setIsModified(false);
}

bool report(const char *what, quint64 blocks, qint64 ns, Interpreter &in, long long passes)
{
    const double seconds = double(qMax<qint64>(1, ns)) / 1e9;
    std::printf("%-20s %10llu blocks in %8.3f s: %10.0f blocks/s\n", what, static_cast<unsigned long long>(blocks),
                seconds, double(blocks) / seconds);
    const bool ok = in.vars().ifVarGetValue(QStringLiteral("i")) == QString::number(passes);
    if (!ok)
        std::printf("  the loop did not finish: i = %s\n", qPrintable(in.vars().ifVarGetValue(QStringLiteral("i"))));
    return ok;
}

bool headless(long long passes)
{
    RecordingMessageSink sink;
    ScriptedPrompter prompter;
    Document doc;
    doc.setLoadGUI(false);
    buildLoop(doc, passes);
    EngineServices services;
    services.messages = &sink;
    services.prompter = &prompter;
    services.clock = &SystemClock::instance();
    Interpreter in(doc, services);
    in.setInterval(0);
    QObject::connect(&in, &Interpreter::terminated, qApp, [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    QElapsedTimer t;
    t.start();
    in.run();
    QApplication::exec();
    return report("headless", in.blocksExecuted(), t.nsecsElapsed(), in, passes) && sink.lines.isEmpty();
}

bool withWindow(long long passes)
{
    ScriptedPrompter prompter;
    frmMain::Services s;
    s.prompter = &prompter;
    s.clock = &SystemClock::instance();
    s.portLister = [] { return QList<SerialPortEntry>{}; };
    s.endProgram = [] {};
    frmMain w(s);
    w.resize(1280, 800);
    w.show();
    buildLoop(*w.document(), passes);
    w.scroll_ExecutionDelay->setValue(0);
    Interpreter &in = w.runControl()->interpreter();
    QObject::connect(&in, &Interpreter::terminated, qApp, [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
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
    const bool ok = report("main window shown", in.blocksExecuted() - before, ns, in, passes);
    std::printf("  a 10 ms timer ran %d times during the run (%.0f%% of its due times)\n", served,
                100.0 * served / qMax<double>(1, double(ns) / 1e7));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long long passes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;
    const bool a = headless(passes);
    const bool b = withWindow(passes);
    return a && b ? 0 : 1;
}
