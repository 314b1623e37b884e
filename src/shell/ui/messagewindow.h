#pragma once
// The message window: the one non-blocking report channel. Messages accumulate until OK empties
// and hides the window; the close box discards the window with its text.
#include "base/messages.h"

#include <QDialog>
#include <QPointer>

class QPlainTextEdit;

namespace qv {

class MessageLog;
class PushButton;

class MessageWindow : public QDialog
{
    Q_OBJECT
public:
    explicit MessageWindow(QWidget *owner);

    MessageLog *log() const { return m_log; }
    QPlainTextEdit *txtMessage() const { return m_text; }

    void append(const QString &text);

private:
    void refresh();
    MessageLog *m_log;
    QPlainTextEdit *m_text;
    PushButton *m_ok;
};

// The program's MessageSink: creates the message window on first use (again after its close
// box discarded it) and shows it in front of its owner without waiting.
class MessageChannel : public MessageSink
{
public:
    explicit MessageChannel(QWidget *owner) : m_owner(owner) {}
    void showMessage(const QString &text) override;
    void showMessage(const QString &text, QWidget *owner);

    // The window, or null when it does not exist now.
    MessageWindow *window() const { return m_box.data(); }

private:
    QPointer<QWidget> m_owner;
    QPointer<MessageWindow> m_box;
};

} // namespace qv
