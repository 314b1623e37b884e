// qvtool: the program's headless helper for benchmarks and black-box tests.
#include <QGuiApplication>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "commands.h"

namespace {

struct Command
{
    const char *name;
    const char *usage;
    int (*run)(const QStringList &args);
};

const Command kCommands[] = {
    {"resave", "resave IN OUT    load IN as the program does and write it to OUT", cmdResave},
    {"run", "run [--port PATH] FILE\n                          run FILE headless at full speed (console on stdin/stdout), the board on PATH", cmdRun},
};

int usage()
{
    std::fprintf(stderr, "usage: qvtool COMMAND ...\n");
    for (const Command &c : kCommands)
        std::fprintf(stderr, "  qvtool %s\n", c.usage);
    return 2;
}

} // namespace

void printLine(const QString &text)
{
    QString shown;
    shown.reserve(text.size() + 1);
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\r' && c != u'\n')
            shown += QStringLiteral("\\x") + QString::number(c.unicode(), 16).rightJustified(2, u'0').toUpper();
        else
            shown += c;
    }
    shown += u'\n';
    const QByteArray bytes = shown.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

void StderrMessageSink::showMessage(const QString &text)
{
    ++count;
    printLine(text);
}

qv::PromptAnswer StderrPrompter::answer(const qv::Prompt &prompt)
{
    ++count;
    printLine(prompt.text);
    switch (prompt.buttons) {
    case qv::PromptButtons::Ok: return qv::PromptAnswer::Ok;
    case qv::PromptButtons::OkCancel:
    case qv::PromptButtons::YesNoCancel:
    case qv::PromptButtons::RetryCancel: return qv::PromptAnswer::Cancel;
    case qv::PromptButtons::YesNo: return qv::PromptAnswer::No;
    case qv::PromptButtons::AbortRetryIgnore: return qv::PromptAnswer::Abort;
    }
    return qv::PromptAnswer::Ok;
}

int main(int argc, char **argv)
{
    // Under a limit on file sizes (ulimit -f) the system would end the tool without a word at the
    // first byte too many; ignored, the write fails instead and the tool says which file and why.
    std::signal(SIGXFSZ, SIG_IGN);
    // Headless by default: the tool measures text with the window's fonts but shows nothing.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The application object takes the user's locale for the C library too; numbers in files and
    // blocks are read and written with "." whatever the user's settings.
    std::setlocale(LC_NUMERIC, "C");
    QStringList args = app.arguments();
    args.removeFirst();
    if (args.isEmpty())
        return usage();
    const QString name = args.takeFirst();
    for (const Command &c : kCommands)
        if (name == QLatin1String(c.name))
            return c.run(args);
    return usage();
}
