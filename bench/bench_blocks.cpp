// Blocks per second at delay 0 for a loop of ASSIGN, ADD and IF_LESS blocks, run by the
// interpreter on the real clock and event loop, headless.
//   bench_blocks [iterations]       (default 2,000,000 loop passes = 6,000,000 blocks)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <cstdio>

#include "document/document.h"
#include "engine/interpreter.h"
#include "engine/services.h"
#include "shell/clock.h"
#include "shell/messages.h"
#include "shell/prompter.h"

using namespace qv;

namespace {

void build(Document &doc, long long iterations)
{
    doc.clearFlowchart();
    const QStringList blocks = {"START", "ASSIGN|i|0", "ASSIGN|x|i", "ADD|i|1|i", "IF_LESS|i|" + QString::number(iterations), "STOP"};
    int x = 10;
    for (int k = 0; k < blocks.size(); ++k) {
        const QStringList parts = blocks.at(k).split(u'|');
        cBlock *b = doc.theBlockCollection.AddShape(0, QStringLiteral("id%1").arg(k + 1), x, 10);
        x += 20;
        b->zAction = parts.at(0);
        for (int p = 1; p < parts.size(); ++p)
            b->setZParam(p, parts.at(p));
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
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const long long iterations = argc > 1 ? QByteArray(argv[1]).toLongLong() : 2000000;

    RecordingMessageSink sink;
    ScriptedPrompter prompter;
    Document doc;
    doc.setLoadGUI(false);
    build(doc, iterations);

    EngineServices services;
    services.messages = &sink;
    services.prompter = &prompter;
    services.clock = &SystemClock::instance();
    Interpreter in(doc, services);
    in.setInterval(0);

    QElapsedTimer timer;
    QObject::connect(&in, &Interpreter::terminated, &app, [&] { app.quit(); });
    timer.start();
    in.run();
    app.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const quint64 blocks = in.blocksExecuted();

    QTextStream out(stdout);
    out << "loop passes:      " << iterations << "\n"
        << "blocks executed:  " << blocks << "\n"
        << "seconds:          " << seconds << "\n"
        << "blocks per second (headless, delay 0): " << qint64(blocks / seconds) << "\n";
    if (in.vars().ifVarGetValue(QStringLiteral("i")) != QString::number(iterations) || !sink.lines.isEmpty()) {
        out << "unexpected end: i=" << in.vars().ifVarGetValue(QStringLiteral("i")) << " " << sink.lines.join(u'|') << "\n";
        return 1;
    }
    return 0;
}
