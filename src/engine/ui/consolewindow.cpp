/*
 * Draws the Console model's screen lines in white on black and feeds it keystrokes. Console
 * signals drive the window: changed asks the FramePacer for a paced repaint, printed restores a
 * minimised window, and inputStarted takes the keyboard when the window is shown. Each resize
 * tells the console the line height and the window height. A right click opens a menu whose only
 * item clears the screen.
 */
#include "engine/ui/consolewindow.h"

#include "base/ui/placement.h"
#include "engine/console.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

namespace qv {

ConsoleWindow::ConsoleWindow(Console &console, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_console(console)
    , m_repaint([this] { update(); }, console.clock())
{
    setObjectName(QStringLiteral("frmScreen"));
    setWindowTitle(QStringLiteral("Screen Console"));
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(9);
    setFont(f);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    if (parent)
        setWindowIcon(parent->windowIcon());

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("mnuPopup"));
    QAction *clear = m_popup->addAction(QStringLiteral("Clear Screen"));
    clear->setObjectName(QStringLiteral("mnuClearScreen"));
    connect(clear, &QAction::triggered, &m_console, &Console::clearScreen);

    // A run may print a line every millisecond: the window shows the newest text as often as the
    // screen can show it.
    connect(&m_console, &Console::changed, this, [this] { m_repaint.request(); });
    connect(&m_console, &Console::printed, this, [this] {
        // Printing restores a minimised window so the new output is seen.
        if (isMinimized())
            showNormal();
    });
    connect(&m_console, &Console::inputStarted, this, [this] {
        // Only a shown, unminimised window takes the focus; otherwise the keyboard stays where it
        // is.
        if (isVisible() && !isMinimized())
            takeKeyboard();
    });
    // 4650 twips gives 310 pixels and 3165 gives 211 pixels.
    resize(4650 / 15, 3165 / 15);
    updateMetrics();
}

void ConsoleWindow::showConsole()
{
    placeOnce(*this, m_placed, FirstPlace::CentredOnOwner);
    // A minimised window needs showNormal, because show alone leaves it minimised.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    takeKeyboard();
}

void ConsoleWindow::takeKeyboard()
{
    // What the learner types next is meant for the console: an answer typed while another window
    // holds the keys would go nowhere.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void ConsoleWindow::updateMetrics()
{
    // For example, 14-pixel lines in a 211-pixel window pass 14 and 211.
    m_console.setViewMetrics(QFontMetrics(font()).height(), height());
}

void ConsoleWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    updateMetrics();
}

void ConsoleWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::white);
    p.setFont(font());
    const QFontMetrics fm(font());
    int y = 0;
    for (const QString &line : m_console.screenLines()) {
        // Adding the ascent puts the baseline so that the top of the first line touches the top of
        // the window.
        p.drawText(0, y + fm.ascent(), line);
        y += fm.height();
    }
}

void ConsoleWindow::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    // Editing keys go on as control codes: Enter 13, Backspace 8, Tab 9, Escape 27.
    case Qt::Key_Enter: m_console.processKey(13); return;
    case Qt::Key_Backspace: m_console.processKey(8); return;
    case Qt::Key_Tab: m_console.processKey(9); return;
    case Qt::Key_Escape: m_console.processKey(27); return;
    default: break;
    }
    const QString text = e->text();
    // Keys without text, such as arrows, function keys and modifiers, go to the base class.
    if (text.isEmpty()) {
        QWidget::keyPressEvent(e);
        return;
    }
    // Each UTF-16 unit of the text goes on as its own key.
    for (QChar c : text)
        m_console.processKey(c.unicode());
}

void ConsoleWindow::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        m_popup->popup(e->globalPosition().toPoint());
        return;
    }
    // A left click takes the focus, so what is typed next reaches the console.
    setFocus();
    QWidget::mousePressEvent(e);
}

void ConsoleWindow::closeEvent(QCloseEvent *e)
{
    // The text and any pending input survive; the window only hides.
    e->ignore();
    hide();
}

} // namespace qv
