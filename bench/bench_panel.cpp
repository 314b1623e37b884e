// CPU used by the board control panel while it is open and idle and the board streams its frames
// every 10 ms. A child process plays the board on a pseudo-terminal, so only the panel's own work
// is measured; the panel runs on the real clock and event loop, shown on the offscreen platform.
// Usage: bench_panel [seconds per run]
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QSerialPort>
#include <algorithm>
#include <cstdio>

#include "base/clock.h"
#include "base/prompter.h"
#include "board/ui/boardpanelwindow.h"
#include "controls/ui/pushbutton.h"

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The board: a frame text every 10 ms until killed; with changing values, the analog inputs move on
// every frame as a real sensor's noise does.
[[noreturn]] void playBoard(int master, bool changing)
{
    unsigned n = 0;
    for (;;) {
        const int a = changing ? int(500 + n % 37) : 512;
        char frame[160];
        const int len = std::snprintf(frame, sizeof frame, "E%d@F%d$G%d%%H%d#P42&Q55*R21!T7^A%dB0C1D0", a, a + 1,
                                      a + 2, a + 3, changing ? int(n % 2) : 1);
        if (::write(master, frame, size_t(len)) < 0) {
            // The panel has not opened the line yet, or has closed it: keep going.
        }
        ++n;
        timespec ts{0, 10 * 1000 * 1000};
        nanosleep(&ts, nullptr);
    }
}

struct Result
{
    double cpuPercent = 0;
    QString a0;
};

Result measure(const QString &path, double seconds)
{
    qv::ScriptedPrompter prompter;
    qv::BoardPanelWindow::Services s;
    s.prompter = &prompter;
    s.clock = &qv::SystemClock::instance();
    s.portLister = [] { return QList<qv::SerialPortEntry>{}; };
    auto *w = new qv::BoardPanelWindow(std::move(s));
    w->show();
    w->cmbComPort->setEditText(path);
    w->cmdOpenCom->click();
    for (QCheckBox *c : w->Check1)
        c->click();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // exit(), not quit(): quitting would close (and so delete) the panel's window first.
    QTimer::singleShot(int(seconds * 1000), qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    Result r;
    r.cpuPercent = 100.0 * (cpuSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9);
    r.a0 = w->Label3[0]->text();
    if (!prompter.asked.isEmpty())
        std::printf("  unexpected box: %s\n", qPrintable(prompter.asked.first().text));
    delete w;
    return r;
}

// The floor: the same stream read by a bare serial port, with nothing parsed or shown.
double measurePortAlone(const QString &path, double seconds)
{
    QSerialPort port(path);
    port.setBaudRate(QSerialPort::Baud9600);
    if (!port.open(QIODevice::ReadWrite))
        return -1;
    qint64 bytes = 0;
    QObject::connect(&port, &QSerialPort::readyRead, [&] { bytes += port.readAll().size(); });
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(int(seconds * 1000), qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    return bytes > 0 ? 100.0 * (cpuSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9) : -1;
}

} // namespace

int main(int argc, char **argv)
{
    const double seconds = argc > 1 ? QByteArray(argv[1]).toDouble() : 5.0;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Both boards start before the application object, so no thread exists when they fork.
    QString paths[2];
    pid_t boards[2] = {-1, -1};
    for (int k = 0; k < 2; ++k) {
        int master = -1, slave = -1;
        char name[128] = {};
        termios tio{};
        cfmakeraw(&tio);
        if (::openpty(&master, &slave, name, &tio, nullptr) != 0) {
            std::printf("no pseudo-terminal\n");
            return 1;
        }
        paths[k] = QString::fromLocal8Bit(name);
        boards[k] = fork();
        if (boards[k] == 0) {
            ::close(slave);
            ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
            playBoard(master, k == 1);
        }
        ::close(master);
        ::close(slave);
    }

    QApplication app(argc, argv);
    bool ok = true;
    // The machine may be busy with other work: each figure is the least of three runs.
    const char *what[2] = {"the same frame", "a changing frame"};
    for (int k = 0; k < 2; ++k) {
        double best = 1e9;
        QString a0;
        for (int run = 0; run < 3; ++run) {
            const Result r = measure(paths[k], seconds);
            best = std::min(best, r.cpuPercent);
            a0 = r.a0;
        }
        std::printf("panel open and idle, board streaming %-16s every 10 ms: %5.2f %% of one core (A0 shows %s)\n",
                    what[k], best, qPrintable(a0));
        ok = ok && !a0.isEmpty() && a0 != QLatin1String("0");
    }
    double floor = 1e9;
    for (int run = 0; run < 3; ++run)
        floor = std::min(floor, measurePortAlone(paths[1], seconds));
    std::printf("for comparison, a bare serial port reading that stream:          %5.2f %% of one core\n", floor);
    for (pid_t b : boards) {
        ::kill(b, SIGTERM);
        ::waitpid(b, nullptr, 0);
    }
    return ok ? 0 : 1;
}
