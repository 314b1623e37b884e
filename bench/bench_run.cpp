// Blocks per second at delay 0: a counting loop (ADD, IF_LESS) run headless, then the same loop
// run from the main window with the window shown.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "controls/ui/ucscrollbar.h"
#include "document/document.h"
#include "engine/console.h"
#include "engine/interpreter.h"
#include "engine/ui/runcontrol.h"
#include "shell/clock.h"
#include "shell/messages.h"
#include "shell/prompter.h"
#include "shell/ui/frmmain.h"

using namespace qv;

namespace {

void buildLoop(Document &doc, int count)
{
    doc.clearFlowchart();
    struct B { const char *tag, *action, *p1, *p2, *p3; };
    const QString n = QString::number(count);
    const B blocks[] = {{"id1", "START", "", "", ""},
                        {"id2", "ADD", "i", "1", "i"},
                        {"id3", "INTERSECTION", "", "", ""},
                        {"id4", "IF_LESS", "i", nullptr, ""},
                        {"id5", "STOP", "", "", ""}};
    float x = 20;
    for (const B &b : blocks) {
        cBlock *blk = doc.theBlockCollection.AddShape(0, QString::fromLatin1(b.tag), x, 40);
        x += 120;
        blk->zAction = QString::fromLatin1(b.action);
        blk->setZParam(1, QString::fromLatin1(b.p1));
        blk->setZParam(2, b.p2 ? QString::fromLatin1(b.p2) : n);
        blk->setZParam(3, QString::fromLatin1(b.p3));
        blk->setCaptionToAction();
    }
    doc.theLineCollection.AddLine("id1", "id2", "");
    doc.theLineCollection.AddLine("id2", "id3", "");
    doc.theLineCollection.AddLine("id3", "id4", "");
    doc.theLineCollection.AddLine("id4", "id2", "YES");
    doc.theLineCollection.AddLine("id4", "id5", "NO");
    doc.setIsModified(false);
}

void report(const char *what, quint64 blocks, qint64 ms)
{
    std::printf("%-28s %10llu blocks in %6lld ms: %12.0f blocks/s\n", what, static_cast<unsigned long long>(blocks),
                static_cast<long long>(ms), double(blocks) * 1000.0 / double(qMax<qint64>(1, ms)));
}

void headless(int count)
{
    RecordingMessageSink sink;
    ScriptedPrompter prompter;
    Console console;
    console.setClock(&SystemClock::instance());
    Document doc;
    doc.setLoadGUI(false);
    buildLoop(doc, count);
    EngineServices s;
    s.messages = &sink;
    s.prompter = &prompter;
    s.clock = &SystemClock::instance();
    s.console = &console;
    Interpreter in(doc, s);
    in.setInterval(0);
    QObject::connect(&in, &Interpreter::terminated, qApp, [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    QElapsedTimer t;
    t.start();
    in.run();
    QApplication::exec();
    report("headless", in.blocksExecuted(), t.elapsed());
    if (!sink.lines.isEmpty())
        std::printf("  messages: %s\n", qPrintable(sink.lines.join(" | ")));
}

void withWindow(int count)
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
    buildLoop(*w.document(), count);
    w.scroll_ExecutionDelay->setValue(0);
    Interpreter &in = w.runControl()->interpreter();
    QObject::connect(&in, &Interpreter::terminated, qApp, [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    const quint64 before = in.blocksExecuted();
    QElapsedTimer t;
    t.start();
    w.runCommand(QStringLiteral("Image11"));
    QApplication::exec();
    report("main window shown", in.blocksExecuted() - before, t.elapsed());
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200000;
    headless(count);
    withWindow(count);
    return 0;
}
