// Building the window a WINDOW block defines: 500 objects of the five kinds, built, shown and
// unloaded again, several times. Goal: under 200 ms per window.
//   bench_userwindow [objects]      (default 500)
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "base/clock.h"
#include "base/messages.h"
#include "base/prompter.h"
#include "document/document.h"
#include "engine/interpreter.h"
#include "engine/userwindowdef.h"
#include "runtime_windows/ui/userwindow.h"

using namespace qv;

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 500;
    const char *kinds[] = {"BUTTON", "LABEL", "TAREA", "PIC", "TBOX"};
    QString records;
    for (int i = 0; i < count; ++i)
        records += QStringLiteral("%1|o%2|text %2|%3|%4|900|400|f%2||")
                       .arg(QLatin1String(kinds[i % 5]))
                       .arg(i)
                       .arg((i % 20) * 1000)
                       .arg((i / 20) * 450);

    RecordingMessageSink sink;
    ScriptedPrompter prompter;
    Document doc;
    doc.setLoadsGui(false);
    EngineServices services;
    services.messages = &sink;
    services.prompter = &prompter;
    services.clock = &SystemClock::instance();
    Interpreter in(doc, services);
    QWidget owner;
    UserWindows windows(in, &owner, &sink);

    UserWindowHost::Definition d;
    d.tag = QStringLiteral("id2");
    d.file = QStringLiteral("main.kqm");

    const int rounds = 10;
    qint64 best = -1, total = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        // The WINDOW block reads its definition, then the window is built from it.
        d.window = parseWindowDefinition(QStringLiteral("20000|15000|"), records, QString());
        windows.enterWindowBlock(d);
        QCoreApplication::processEvents(); // the first layout and paint of the shown window
        const qint64 ns = t.nsecsElapsed();
        const std::optional<GuiBuildFailure> &failure = d.window.failure;
        if (failure || !windows.window() || windows.window()->controlCount() != count) {
            std::printf("the window was not built: %s\n", failure ? qPrintable(failure->description) : "no window");
            return 1;
        }
        windows.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        total += ns;
        best = best < 0 ? ns : std::min(best, ns);
    }
    std::printf("user window of %d objects: built and shown in %.1f ms on average, %.1f ms at best (goal under 200 ms)\n",
                count, total / 1e6 / rounds, best / 1e6);
    return 0;
}
