/*
 * MessageWindow is a non-modal tool dialog whose text lives in a MessageLog. Appending goes to the
 * log, and each change of the log redraws the whole box and scrolls to its end. MessageChannel
 * holds the window through a guarded pointer and creates it when needed. It places the window only
 * when it is new and brings it to the front on every message.
 */
#include "shell/ui/messagewindow.h"
#include "controls/ui/pushbutton.h"
#include "base/messagelog.h"
#include "shell/ui/pictures.h"
#include "base/ui/placement.h"
#include "base/ui/qtprompter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qv {

MessageWindow::MessageWindow(QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_log(new MessageLog(MessageLog::kDefaultCap, this)),
      m_text(new QPlainTextEdit(this)),
      m_ok(new PushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("frm_mBox"));
    setWindowTitle(QStringLiteral("Message"));
    // Closing with the close box deletes the window; the channel's QPointer then becomes null, and
    // the next message builds a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    if (owner)
        setWindowIcon(owner->window()->windowIcon());
    // The size is fixed, so the text box scrolls instead of the window growing.
    setFixedSize(7140 / 15, 1950 / 15);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(toolPicture(QStringLiteral("message"), 32));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    picture->setFixedWidth(480 / 15 + 8);

    m_text->setObjectName(QStringLiteral("txtMessage"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFont(QStringLiteral("Arial"), 9));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setButtonStyle(3);
    m_ok->setDefault(true);

    auto *right = new QVBoxLayout;
    right->addWidget(m_text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    right->addLayout(buttons);
    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 6);
    main->addWidget(picture);
    main->addLayout(right, 1);

    connect(m_log, &MessageLog::changed, this, &MessageWindow::refresh);
    // OK clears the log and only hides the window, so the same window is reused later, starting
    // empty.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_log->clear();
        hide();
    });
}

void MessageWindow::append(const QString &text) { m_log->showMessage(text); }

void MessageWindow::refresh()
{
    // The box shows the lines without the final line break, so the newest line sits at the bottom.
    QString shown = m_log->text();
    // For example, log text "a\r\nb\r\n" is shown as "a\nb".
    if (shown.endsWith(QStringLiteral("\r\n")))
        shown.chop(2);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(shown);
    // Jumping to the scroll maximum after each refresh keeps the newest line in view.
    m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->maximum());
}

void MessageChannel::showMessage(const QString &text) { showMessage(text, nullptr); }

void MessageChannel::showMessage(const QString &text, QWidget *owner)
{
    // An explicit owner wins over the channel's default owner.
    QWidget *parent = owner ? owner : m_owner.data();
    const bool fresh = !m_box;
    if (fresh)
        m_box = new MessageWindow(parent);
    else if (owner && m_box->parentWidget() != owner)
        m_box->setParent(owner, m_box->windowFlags());
    if (!m_box) {
        QtPrompter().ask(Prompt{PromptIcon::None, {}, text, PromptButtons::Ok});
        return;
    }
    m_box->append(text);
    // Placement happens only for a new window, so a window the user has moved stays where it is on
    // later messages.
    if (fresh) {
        bool placed = false;
        placeOnce(*m_box, placed, FirstPlace::CentredOnOwner);
    }
    // show and raise run on every message, so a hidden window comes back in front.
    m_box->show();
    m_box->raise();
}

} // namespace qv
