// qvtool run FILE: runs a flowchart headless at full speed. Console output goes to stdout (the
// console's lines as the window shows them, typed input included), console input comes from
// stdin one line per INPUT block, message-window lines go to stderr. At the end the number of
// blocks executed and the blocks per second go to stderr. With --port PATH the board link is opened
// on that serial device first, so the board blocks drive a real (or simulated) board.
// Exit status: 0 the run ended by its STOP block, 1 the file or the port could not be opened,
// 2 usage, 3 the input ended, 4 the board went away, 5 the run ended with an error report or
// because a connector leads to a block that does not exist,
// 6 commands for the board could not all be sent before the port closed.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string>

#include "board/boardlink.h"
#include "board/io/qtserialcontrol.h"
#include "commands.h"
#include "document/document.h"
#include "engine/console.h"
#include "engine/interpreter.h"
#include "engine/io/webrequester.h"
#include "engine/ondelay_timers.h"
#include "engine/services.h"
#include "base/clock.h"

namespace {

void out(const QString &text)
{
    const QByteArray b = text.toLocal8Bit();
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
}

} // namespace

int cmdRun(const QStringList &args)
{
    QString file;
    QString port;
    bool bad = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--port") && i + 1 < args.size() && port.isEmpty())
            port = args.at(++i);
        else if (a.startsWith(QLatin1String("--port=")) && port.isEmpty())
            port = a.mid(7);
        else if (a.startsWith(QLatin1String("--")) || !file.isEmpty())
            bad = true;
        else
            file = a;
    }
    if (bad || file.isEmpty() || (args.contains(QStringLiteral("--port")) && port.isEmpty())) {
        std::fprintf(stderr, "usage: qvtool run [--port PATH] FILE\n");
        return 2;
    }

    StderrMessageSink sink;
    StderrPrompter prompter;
    qv::SystemClock &clock = qv::SystemClock::instance();
    qv::Console console;
    console.setClock(&clock);
    qv::Document doc;
    doc.setLoadsGui(false);
    doc.setMessageSink(&sink);
    doc.setPrompter(&prompter);
    if (!doc.load(file)) {
        if (sink.count == 0)
            printLine(QStringLiteral("Error loading: ") + file + QStringLiteral("\r\nThe file does not exist."));
        return 1;
    }

    qv::EngineServices services;
    services.messages = &sink;
    services.prompter = &prompter;
    services.clock = &clock;
    services.console = &console;
    qv::OnDelayTimers timers(&clock);
    timers.setMessageSink(&sink);
    services.timers = &timers;
    qv::QtWebRequester web;
    services.web = &web;
    qv::QtSerialControl serial;
    // The link's own boxes give advice for the window (click RESET, ...); the tool says what failed.
    qv::ScriptedPrompter quiet;
    qv::BoardLink board(serial, quiet, clock);
    board.setMessageSink(&sink);
    bool boardLost = false;
    if (!port.isEmpty()) {
        board.setPortText(port);
        board.openCloseComPort();
        if (!board.portOpen()) {
            std::fprintf(stderr, "qvtool run: cannot open the board's port %s: %s\n", port.toLocal8Bit().constData(),
                         serial.errorString().toLocal8Bit().constData());
            return 1;
        }
        services.board = &board;
    }
    qv::Interpreter interpreter(doc, services);
    interpreter.setInterval(0);
    // Without a window nobody could continue a halted run: a board that goes away ends it.
    const QMetaObject::Connection lostConnection = QObject::connect(&board, &qv::BoardLink::haltRun, &interpreter, [&] {
        boardLost = true;
        if (!interpreter.isStopped())
            interpreter.terminateExecution();
    });

    QObject::connect(&console, &qv::Console::printed, [](const QString &text, bool noNewLine) {
        out(noNewLine ? text : text + QLatin1Char('\n'));
    });
    bool inputEnded = false;
    // Read after the block has started waiting, never inside it.
    QObject::connect(
        &console, &qv::Console::inputStarted, &console,
        [&] {
            if (!console.inputPending())
                return;
            out(console.inputPrompt() + QStringLiteral(" >"));
            std::fflush(stdout);
            std::string line;
            if (!std::getline(std::cin, line)) {
                out(QStringLiteral("\n"));
                inputEnded = true;
                std::fprintf(stderr, "qvtool: end of input; the run stops\n");
                interpreter.terminateExecution();
                return;
            }
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const QString typed = QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
            out(typed + QLatin1Char('\n'));
            for (QChar c : typed)
                console.processKey(c.unicode());
            console.processKey(13);
        },
        Qt::QueuedConnection);
    bool ended = false;
    QObject::connect(&interpreter, &qv::Interpreter::terminated, qApp, [&ended] {
        ended = true;
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    });

    QElapsedTimer elapsed;
    elapsed.start();
    // Without a START block there is no block to run, and the first tick ends the run.
    interpreter.run();
    if (!ended)
        QCoreApplication::exec();
    const qint64 ms = qMax<qint64>(1, elapsed.elapsed());
    std::fflush(stdout);
    // Every command written goes to the board: closing waits (for a bounded time) until the
    // queue has gone out, and says what could not be sent.
    qint64 unsent = 0;
    if (board.portOpen() || board.draining()) {
        QObject::disconnect(lostConnection);
        bool closed = false;
        board.closeThen([&closed] {
            closed = true;
            QCoreApplication::exit(0);
        });
        if (!closed)
            QCoreApplication::exec();
        unsent = board.lastUnsent();
    }
    const quint64 n = interpreter.blocksExecuted();
    std::fprintf(stderr, "Blocks executed: %llu\nBlocks per second: %.0f\n", static_cast<unsigned long long>(n),
                 double(n) * 1000.0 / double(ms));
    if (boardLost)
        return 4;
    if (unsent > 0) {
        std::fprintf(stderr, "qvtool run: %lld bytes of commands could not be sent to the board on %s\n",
                     static_cast<long long>(unsent), port.toLocal8Bit().constData());
        return 6;
    }
    if (inputEnded)
        return 3;
    if (interpreter.endedByError()) {
        printLine(QStringLiteral("qvtool run: the run of ") + file
                  + QStringLiteral(" ended with an error (see the message above)"));
        return 5;
    }
    if (interpreter.endedWithoutBlock()) {
        printLine(QStringLiteral("qvtool run: the run of ") + file
                  + QStringLiteral(" ended with an error: a connector leads to a block that does not exist"));
        return 5;
    }
    return 0;
}
