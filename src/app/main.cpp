#include "base/clock.h"
#include "base/rootfolder.h"
#include "shell/ui/pictures.h"
#include "base/ui/qtprompter.h"
#include "engine/io/qtspeech.h"
#include "shell/ui/startup.h"

#include <QApplication>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Without any display Qt ends in an abort and advice to reinstall it; a user needs to hear what is
// missing instead. A display named in the environment or on the command line is left to Qt.
bool displayNamed(int argc, char **argv)
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(name);
        if (value && *value)
            return true;
    }
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // Under a limit on file sizes (ulimit -f) the system would end the program, unsaved work and
    // all, at the first byte too many; ignored, the save fails and says why, and the work stays.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!displayNamed(argc, argv)) {
        std::fputs("quorvel: no display to show its window on (DISPLAY and WAYLAND_DISPLAY are not set): "
                   "start it inside a desktop session\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // The application object takes the user's locale for the C library too; numbers in files and
    // blocks are read and written with "." whatever the user's settings.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral("5.0"));
    QApplication::setWindowIcon(qv::appIcon());
    // A fresh user (or a new root folder) gets the template, the samples and the folders the
    // program uses; nothing already there is replaced.
    qv::layOutRootFolder(qv::shippedDataFolder(QCoreApplication::applicationDirPath()));

    qv::QtPrompter prompter;
    qv::MainWindow::Services services;
    services.prompter = &prompter;
    services.clock = &qv::SystemClock::instance();
    // Exit and the end of the exit question leave the event loop with status 0.
    services.endProgram = [] { QCoreApplication::exit(0); };

    qv::Startup startup(services);
    startup.start();
    const int status = app.exec();
    // Everything the user made is saved by the exit flow before the loop ends; what is left is
    // teardown, and the speech engine's audio output may abort in it.
    if (qv::speechEngineMade()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
