#pragma once
// The accumulated text of the message window: every message followed by CR LF, oldest first.
// A runaway flowchart can report thousands of lines, so the text is capped and the oldest whole
// lines are dropped once it grows past the cap.
#include "base/messages.h"

#include <QObject>
#include <QString>

namespace qv {

class MessageLog : public QObject, public MessageSink
{
    Q_OBJECT
public:
    static constexpr qsizetype kDefaultCap = 1024 * 1024; // characters

    explicit MessageLog(qsizetype cap = kDefaultCap, QObject *parent = nullptr);

    void showMessage(const QString &text) override;
    void clear();

    const QString &text() const { return m_text; }
    qsizetype cap() const { return m_cap; }
    // Lines dropped at the front since the last clear().
    qsizetype droppedLines() const { return m_dropped; }

signals:
    void changed();

private:
    QString m_text;
    qsizetype m_cap;
    qsizetype m_dropped = 0;
};

} // namespace qv
