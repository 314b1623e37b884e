/*
 * A frameless, stay-on-top tool window that works as a calculator for building a maths expression.
 * Every key, menu choice and typed operator goes through run(): pull() copies the line edit's text
 * and selection into m_model, the model action edits them, and push() writes them back and
 * refocuses the display. calculate() asks the model to check the expression with m_evaluator and,
 * if no error comes back, hands the display text to the accepted callback and closes. Each close
 * path ends in closeBuilder(), which removes any tray icon, hides the window and schedules its
 * deletion. The caption label is the drag handle, and minimise() can leave a tray icon in place of
 * the window.
 */
#include "dialogs/ui/expressionbuilderdialog.h"

#include "base/prompter.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSystemTrayIcon>

namespace qv {

namespace {
// Integer division truncates: px(4080) = 272 and px(3705) = 247, which is the dialog's fixed size.
int px(int twips) { return twips / 15; }
// These are the left edge of each key column and the top of each key row, in the same units px()
// converts; key() indexes them with col 0 to 3 and row 0 to 5.
const int kCols[] = {130, 1105, 2090, 3065};
const int kRows[] = {955, 1405, 1855, 2310, 2760, 3210};
} // namespace

ExpressionBuilderDialog::ExpressionBuilderDialog(Prompter *prompter, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmCalc"));
    setWindowTitle(QStringLiteral("Maths Expression Builder"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(px(4080), px(3705));
    QFont system = font();
    system.setPointSizeF(9.75);
    system.setBold(true);
    setFont(system);

    // The window has no frame of its own, so this box is drawn over the whole fixed size to
    // outline it.
    auto *border = new QFrame(this);
    border->setObjectName(QStringLiteral("shpBorder"));
    border->setFrameShape(QFrame::Box);
    border->setGeometry(0, 0, width(), height());

    m_caption = new QLabel(QStringLiteral(" Maths Expression Builder"), this);
    m_caption->setObjectName(QStringLiteral("lblCaption"));
    QFont times(QStringLiteral("Times New Roman"), 12);
    times.setBold(true);
    // The caption ends left of the Help key. Where the serif face that stands in is wider than the
    // classic one, a narrower cut of it, or else a smaller size, keeps the words clear of the key.
    const int room = width() - px(1400) - 4;
    if (QFontMetrics(times).horizontalAdvance(m_caption->text()) > room)
        times.setStretch(QFont::Condensed);
    // The font shrinks in 0.5 pt steps but never below 8 pt, so a very wide face can still overrun
    // the room at 8 pt.
    while (QFontMetrics(times).horizontalAdvance(m_caption->text()) > room && times.pointSizeF() > 8)
        times.setPointSizeF(times.pointSizeF() - 0.5);
    m_caption->setFont(times);
    m_caption->setAutoFillBackground(true);
    QPalette cp = m_caption->palette();
    cp.setColor(QPalette::Window, QColor(0x00, 0xC0, 0xC0)); // &H00C0C000& is cyan-teal
    m_caption->setPalette(cp);
    m_caption->setGeometry(1, 1, width() - 2, px(400));
    // The filter turns presses and moves on the caption into window drags (see eventFilter).
    m_caption->installEventFilter(this);

    QPushButton *info = key(QStringLiteral("cmdInfo"), QStringLiteral("Help"), 0, 0);
    info->setToolTip(QStringLiteral("Options"));
    info->setGeometry(width() - px(1400), 2, px(800), px(360));
    QPushButton *exit = key(QStringLiteral("cmdExit"), QStringLiteral("X"), 0, 0);
    exit->setToolTip(QStringLiteral("Exit Program"));
    exit->setGeometry(width() - px(560), 2, px(500), px(360));
    // The minimise key is created hidden, but its click is still connected to minimise() below.
    QPushButton *hide = key(QStringLiteral("cmdHide"), QString(), 0, 0);
    hide->setToolTip(QStringLiteral("Minimize"));
    hide->hide();

    m_display = new QLineEdit(this);
    m_display->setObjectName(QStringLiteral("txtCalc"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(11.25);
    arial.setBold(true);
    m_display->setFont(arial);
    m_display->setGeometry(px(130), px(480), px(3825), px(330) + 4);
    // The filter sees Enter, Escape, operator and space keys before the line edit does.
    m_display->installEventFilter(this);

    // This key applies the currently chosen function. Its caption follows the menu choice, and the
    // small "+" key beside it opens that menu.
    m_funcKey = key(QStringLiteral("cmdFuncs(0)"), CalcModel::functionCaption(0), 0, 0);
    m_funcKey->setGeometry(px(kCols[0]), px(kRows[0]), px(600), px(365));
    QPushButton *menuKey = key(QStringLiteral("cmdFuncs(1)"), QStringLiteral("+"), 0, 0);
    menuKey->setToolTip(QStringLiteral("Math Functions"));
    menuKey->setGeometry(px(kCols[0] + 600), px(kRows[0]), px(300), px(365));
    // For example, cmdClear at column 3 and row 0 lands at x = px(3065) = 204 and y = px(955) =
    // 63.
    key(QStringLiteral("cmdUndoRedo(0)"), QStringLiteral("&Undo"), 1, 0);
    key(QStringLiteral("cmdUndoRedo(1)"), QStringLiteral("Re&do"), 2, 0);
    key(QStringLiteral("cmdClear"), QStringLiteral("&Clear"), 3, 0);
    key(QStringLiteral("cmdMem(0)"), QStringLiteral("&Store"), 0, 1);
    key(QStringLiteral("cmdMem(1)"), QStringLiteral("&Recall"), 1, 1);
    key(QStringLiteral("cmdMem(2)"), QStringLiteral("&Exch"), 2, 1);
    const QString ops[] = {QStringLiteral("+"), QStringLiteral("-"), QString(QChar(0x00D7)), QString(QChar(0x00F7))};
    for (int i = 0; i < 4; ++i)
        key(QStringLiteral("cmdOp(%1)").arg(i), ops[i], 3, 1 + i);
    // Digits are laid out with 7 to 9 on top: d = 1 gives column 0 and row 4, while d = 9 gives
    // column 2 and row 2.
    for (int d = 1; d <= 9; ++d)
        key(QStringLiteral("cmdNum(%1)").arg(d), QString::number(d), (d - 1) % 3, 4 - (d - 1) / 3);
    key(QStringLiteral("cmdNum(0)"), QStringLiteral("0"), 0, 5);
    // This key's index 10 is what m_model.digit() receives when it is pressed.
    key(QStringLiteral("cmdNum(10)"), QString(QChar(0x2022)), 1, 5);
    key(QStringLiteral("cmdRevSign"), QStringLiteral("+/ -"), 2, 5);
    QPushButton *calc = key(QStringLiteral("cmdCalc"), QStringLiteral("="), 3, 5);
    QFont big = calc->font();
    big.setPointSizeF(13.5);
    calc->setFont(big);

    // Menus, used only as popups.
    m_funcMenu = new QMenu(QStringLiteral("Calc"), this);
    m_funcMenu->setObjectName(QStringLiteral("mnuCalc"));
    // There is one checkable action per function. Only index 0 starts checked, which matches the
    // caption first given to m_funcKey.
    for (int i = 0; i < CalcModel::kFunctions; ++i) {
        QAction *a = m_funcMenu->addAction(CalcModel::functionMenuCaption(i));
        a->setObjectName(QStringLiteral("mnuFuncs(%1)").arg(i));
        a->setCheckable(true);
        a->setChecked(i == 0);
        m_funcActions.append(a);
        // Checking is kept exclusive by hand: every other action is unchecked, the model learns
        // the choice through run(), and the key's caption follows it.
        connect(a, &QAction::triggered, this, [this, i] {
            for (int k = 0; k < m_funcActions.size(); ++k)
                m_funcActions[k]->setChecked(k == i);
            run([this, i] { m_model.chooseFunction(i); });
            m_funcKey->setText(CalcModel::functionCaption(i));
        });
    }
    connect(m_funcMenu, &QMenu::aboutToHide, this, [this] {
        // A choice arrives after the menu hides; a close without one leaves the model's menu state to
        // the next opening.
        m_display->setFocus();
    });

    m_ctrlMenu = new QMenu(QStringLiteral("Ctrl"), this);
    m_ctrlMenu->setObjectName(QStringLiteral("mnuCtrl"));
    m_onTopAction = m_ctrlMenu->addAction(QStringLiteral("&Always On Top"));
    m_onTopAction->setObjectName(QStringLiteral("mnuOnTop"));
    m_onTopAction->setCheckable(true);
    // The action starts checked to agree with the stays-on-top flag passed to QDialog.
    m_onTopAction->setChecked(true);
    // setOnTop also sets this action, but it only does so when the state differs, so the toggled
    // signal does not loop.
    connect(m_onTopAction, &QAction::toggled, this, &ExpressionBuilderDialog::setOnTop);
    QAction *mini = m_ctrlMenu->addAction(QStringLiteral("&Minimize"));
    mini->setObjectName(QStringLiteral("mnuMin"));
    connect(mini, &QAction::triggered, this, &ExpressionBuilderDialog::minimise);
    QAction *details = m_ctrlMenu->addAction(QStringLiteral("&Details"));
    details->setObjectName(QStringLiteral("mnuInfo"));
    connect(details, &QAction::triggered, this, [this] { DisplayMessage(CalcModel::helpText()); });
    m_ctrlMenu->addSeparator()->setObjectName(QStringLiteral("mnuSep"));
    QAction *quit = m_ctrlMenu->addAction(QStringLiteral("E&xit"));
    quit->setObjectName(QStringLiteral("mnuExit"));
    connect(quit, &QAction::triggered, this, &ExpressionBuilderDialog::closeBuilder);

    m_trayMenu = new QMenu(QStringLiteral("TrayIconMenu"), this);
    m_trayMenu->setObjectName(QStringLiteral("mnuTray"));
    QAction *show = m_trayMenu->addAction(QStringLiteral("&Show"));
    show->setObjectName(QStringLiteral("mnuTrayShow"));
    QFont boldMenu = show->font();
    boldMenu.setBold(true);
    show->setFont(boldMenu);
    connect(show, &QAction::triggered, this, &ExpressionBuilderDialog::CalcShow);
    QAction *trayDetails = m_trayMenu->addAction(QStringLiteral("&Details"));
    trayDetails->setObjectName(QStringLiteral("mnuDetails"));
    connect(trayDetails, &QAction::triggered, this, [this] { DisplayMessage(CalcModel::helpText()); });

    // on() finds a key by object name. The name must match one given to key(), or findChild
    // returns null and the connect fails.
    auto on = [this](const char *name, std::function<void()> fn) {
        connect(findChild<QPushButton *>(QString::fromLatin1(name)), &QPushButton::clicked, this, std::move(fn));
    };
    // The loop runs to 10, so it includes the cmdNum(10) key.
    for (int d = 0; d <= 10; ++d)
        on(qPrintable(QStringLiteral("cmdNum(%1)").arg(d)), [this, d] { run([this, d] { m_model.digit(d); }); });
    for (int i = 0; i < 4; ++i)
        on(qPrintable(QStringLiteral("cmdOp(%1)").arg(i)), [this, i] { run([this, i] { m_model.op(i); }); });
    on("cmdRevSign", [this] { run([this] { m_model.revSign(); }); });
    on("cmdMem(0)", [this] { run([this] { m_model.memStore(); }); });
    on("cmdMem(1)", [this] { run([this] { m_model.memRecall(); }); });
    on("cmdMem(2)", [this] { run([this] { m_model.memExch(); }); });
    on("cmdClear", [this] { run([this] { m_model.clear(); }); });
    on("cmdUndoRedo(0)", [this] { run([this] { m_model.undo(); }); });
    on("cmdUndoRedo(1)", [this] { run([this] { m_model.redo(); }); });
    on("cmdFuncs(0)", [this] { run([this] { m_model.applyKeyFunction(); }); });
    on("cmdFuncs(1)", [this] { popupFunctions(); });
    on("cmdCalc", [this] { calculate(); });
    on("cmdExit", [this] { closeBuilder(); });
    on("cmdHide", [this] { minimise(); });
    on("cmdInfo", [this] { m_ctrlMenu->popup(QCursor::pos()); });

    // This first push shows the model's starting display and puts the focus on it.
    push();
}

// The destructor removes a tray icon left over from minimise().
ExpressionBuilderDialog::~ExpressionBuilderDialog()
{
    CalcShow();
}

// The fifth argument is unnamed and ignored. Every key is 890 by 365 units, which is 59 by 24
// pixels.
QPushButton *ExpressionBuilderDialog::key(const QString &name, const QString &caption, int col, int row, int)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    // The display keeps the focus (and so its selection) while the keys are pressed.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setGeometry(px(kCols[col]), px(kRows[row]), px(890), px(365));
    return b;
}

// With no selection, the model gets the caret position with length 0. Otherwise it gets the
// selection start and the selected text's length.
void ExpressionBuilderDialog::pull()
{
    m_model.display = m_display->text();
    if (m_display->hasSelectedText())
        m_model.setSelection(m_display->selectionStart(), int(m_display->selectedText().size()));
    else
        m_model.setSelection(m_display->cursorPosition(), 0);
}

// This is the reverse of pull(): a length of 0 places only the caret at selStart.
void ExpressionBuilderDialog::push()
{
    m_display->setText(m_model.display);
    if (m_model.selLength > 0)
        m_display->setSelection(m_model.selStart, m_model.selLength);
    else
        m_display->setCursorPosition(m_model.selStart);
    m_display->setFocus();
}

// Every model edit is wrapped this way, so the model always sees text the user typed by hand, and
// the display always shows the model's result.
void ExpressionBuilderDialog::run(const std::function<void()> &action)
{
    pull();
    action();
    push();
}

// The model prepares its menu state from the current text before the menu appears. The choice
// itself arrives later, through the action handlers.
void ExpressionBuilderDialog::popupFunctions()
{
    pull();
    m_model.openFunctionMenu();
    push();
    // Centred horizontally on the pointer.
    const QPoint at = QCursor::pos() - QPoint(m_funcMenu->sizeHint().width() / 2, 0);
    m_funcMenu->popup(at);
}

void ExpressionBuilderDialog::showBuilder()
{
    show();
    raise();
    activateWindow();
    m_display->setFocus();
}

// On error the display still receives the model's changes, the message is shown, and the builder
// stays open. On success accepted, if set, gets the display text before the window closes.
void ExpressionBuilderDialog::calculate()
{
    pull();
    const auto error = m_model.check(m_evaluator);
    push();
    if (error) {
        DisplayMessage(*error);
        return;
    }
    const QString text = m_model.display;
    if (accepted)
        accepted(text);
    closeBuilder();
}

// m_closing makes the close happen once, even when it is reached from several paths such as
// calculate, Escape, Exit or closeEvent. deleteLater frees the dialog after control returns to the
// event loop, so no caller may use it afterwards.
void ExpressionBuilderDialog::closeBuilder()
{
    if (m_closing)
        return;
    m_closing = true;
    CalcShow();
    hide();
    deleteLater();
}

// Overriding reject routes the dialog's own reject path through closeBuilder, not QDialog's
// default.
void ExpressionBuilderDialog::reject()
{
    closeBuilder();
}

void ExpressionBuilderDialog::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps QDialog from closing by itself; closeBuilder then hides and deletes
    // the window.
    event->ignore();
    closeBuilder();
}

// setWindowFlag hides a visible window, so it is shown again only if it was visible before.
void ExpressionBuilderDialog::setTopmost(bool on)
{
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible)
        show();
}

// m_onTop records the user's choice, which DisplayMessage uses to decide whether to restore
// topmost afterwards.
void ExpressionBuilderDialog::setOnTop(bool on)
{
    m_onTop = on;
    if (m_onTopAction->isChecked() != on)
        m_onTopAction->setChecked(on);
    setTopmost(on);
}

void ExpressionBuilderDialog::DisplayMessage(const QString &text)
{
    // A topmost builder would hide its own message box.
    if (m_onTop)
        setTopmost(false);
    // Without a prompter no message is shown, but the topmost state is still restored.
    if (m_prompter)
        m_prompter->inform(text);
    if (m_onTop)
        setTopmost(true);
}

// The tray icon is made once and only where a system tray exists. Without a tray the window is
// simply hidden.
void ExpressionBuilderDialog::minimise()
{
    if (QSystemTrayIcon::isSystemTrayAvailable() && !m_tray) {
        m_tray = new QSystemTrayIcon(windowIcon(), this);
        m_tray->setToolTip(QStringLiteral("Calculator"));
        m_tray->setContextMenu(m_trayMenu);
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                CalcShow();
        });
        m_tray->show();
    }
    hide();
}

// This only removes the tray icon: it hides it, schedules its deletion and clears the pointer so
// minimise() can make a new one. It does nothing when there is no icon.
void ExpressionBuilderDialog::CalcShow()
{
    if (!m_tray)
        return;
    m_tray->hide();
    m_tray->deleteLater();
    m_tray = nullptr;
}

bool ExpressionBuilderDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter calculates only when the display is neither empty nor "0". The key is consumed in
    // every case.
    if (watched == m_display && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pull();
            if (!m_model.display.isEmpty() && m_model.display != QLatin1String("0"))
                calculate();
            return true;
        case Qt::Key_Escape:
            closeBuilder();
            return true;
        default:
            break;
        }
        const QString t = k->text();
        // A typed + - * / goes to the model's typeOperator instead of being inserted as is, and a
        // space goes to typeSpace. Every other key falls through to QDialog::eventFilter and then
        // to the line edit.
        if (t.size() == 1 && QStringLiteral("+-*/").contains(t.at(0))) {
            run([this, c = t.at(0)] { m_model.typeOperator(c); });
            return true;
        }
        if (t == QLatin1String(" ")) {
            run([this] { m_model.typeSpace(); });
            return true;
        }
    } else if (watched == m_caption) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The drag keeps the last global point. A press at (100,50) followed by a left-button
            // move to (110,55) shifts the window by (10,5), and (110,55) becomes the new base.
            m_dragFrom = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            auto *m = static_cast<QMouseEvent *>(event);
            if (m->buttons() == Qt::LeftButton) {
                const QPoint now = m->globalPosition().toPoint();
                move(pos() + now - m_dragFrom);
                m_dragFrom = now;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qv
