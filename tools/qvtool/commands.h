#pragma once
// The subcommands of qvtool. Each takes the arguments after its name and returns the exit code.
#include <QStringList>

#include "base/messages.h"
#include "base/prompter.h"

int cmdResave(const QStringList &args);
int cmdRun(const QStringList &args);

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
    qv::PromptAnswer ask(const qv::Prompt &prompt) override;
    int count = 0;
};
