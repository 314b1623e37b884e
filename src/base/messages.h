#pragma once
// Where run-time and model messages go (the message window in the program, stderr in qvtool, a
// list in tests). Appending never blocks.
#include <QString>
#include <QStringList>

namespace qv {

class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const QString &text) = 0;
};

class RecordingMessageSink : public MessageSink
{
public:
    void showMessage(const QString &text) override { lines.append(text); }
    QStringList lines;
};

} // namespace qv
