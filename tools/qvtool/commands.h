#pragma once
// The subcommands of qvtool. Each takes the arguments after its name and returns the exit code.
#include <QStringList>

#include "base/messages.h"
#include "base/prompter.h"

int cmdResave(const QStringList &args);
int cmdRun(const QStringList &args);

// Writes the text and a line break to stderr, whole: a control character (other than a tab or a
// line break) is shown as \xHH, so a NUL does not cut the line short and no byte of a file acts on
// the terminal.
void printLine(const QString &text);

// Messages and message boxes of a headless run go to stderr; questions get their default answer.
class StderrMessageSink : public qv::MessageSink
{
public:
    void showMessage(const QString &text) override;
    int count = 0;
};

class StderrPrompter : public qv::Prompter
{
public:
    int count = 0;

protected:
    qv::PromptAnswer answer(const qv::Prompt &prompt) override;
};
