#include "base/clock.h"
#include "base/rootfolder.h"
#include "shell/ui/pictures.h"
#include "base/ui/qtprompter.h"
#include "engine/io/qtspeech.h"
#include "shell/ui/startup.h"

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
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
