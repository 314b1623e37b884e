/*
 * Builds the "Time ON Delay" window from twip coordinates: a head row, then ten rows of a label
 * and three boxes for preset, elapsed time and state, named Text1 to Text30 row by row. The window
 * keeps no timer state. showRow copies a row from the OnDelayTimers model on each rowChanged, and
 * once for every row at construction. single() holds the one window, and instance replaces it when
 * the timers or the owner differ. Closing resets the model's display, so the next window starts
 * empty.
 */
#include "engine/ui/ondelaytimerwindow.h"

#include "base/ui/colours.h"
#include "base/ui/fixedwindow.h"
#include "base/ui/placement.h"
#include "engine/ondelay_timers.h"
#include "engine/interpreter.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

namespace qv {

namespace {

// At 15 twips per pixel, 3150 twips gives 210 pixels.
constexpr int twips(int t) { return t / 15; }

void setBack(QLineEdit *box, unsigned bgr)
{
    QPalette p = box->palette();
    // QPalette::Base is the background a line edit fills its text area with.
    p.setColor(QPalette::Base, toQColor(bgr));
    box->setPalette(p);
}

QPointer<OnDelayTimerWindow> &single()
{
    // The QPointer turns null once the window is deleted, so instance then builds a new one.
    static QPointer<OnDelayTimerWindow> window;
    return window;
}

} // namespace

OnDelayTimerWindow::OnDelayTimerWindow(OnDelayTimers *timers, QWidget *owner)
    : QWidget(owner, kFixedToolWindow), m_timers(timers)
{
    setUpFixedWindow(*this, QStringLiteral("Form9"), QStringLiteral("Time ON Delay"), QSize(twips(3150), twips(4035)));

    const int top = twips(480), rowStep = twips(360), rowHeight = twips(285);
    // In pixels: xSet 56, xValue 56+41+4 = 101 and xState 101+65+4 = 170.
    const int xSet = twips(840), xValue = xSet + twips(615) + twips(60), xState = xValue + twips(975) + twips(60);
    auto head = [this](const QString &text, int x, int width) {
        auto *l = new QLabel(text, this);
        // A head wider than its column stays centred over it and inside the window.
        const int w = qMax(width, l->fontMetrics().horizontalAdvance(text) + 4);
        // A head 50 pixels wide over the 33-pixel Status column at 170 gives left 170+(33-50)/2 =
        // 162. The bound of 210-50 = 160 then pulls it back inside the window.
        const int left = qBound(0, x + (width - w) / 2, twips(3150) - w);
        l->setGeometry(left, twips(120), w, twips(285));
        l->setAlignment(Qt::AlignCenter);
    };
    head(QStringLiteral("SET "), xSet, twips(615));
    head(QStringLiteral("Value"), xValue, twips(975));
    head(QStringLiteral("Status"), xState, twips(495));

    for (int n = 0; n < OnDelayTimers::kCount; ++n) {
        const int y = top + n * rowStep;
        auto *label = new QLabel(QStringLiteral("Timer %1").arg(n), this);
        label->setGeometry(twips(60), y, twips(760), rowHeight);
        const int widths[3] = {twips(615), twips(975), twips(495)};
        const int xs[3] = {xSet, xValue, xState};
        for (int c = 0; c < 3; ++c) {
            auto *box = new QLineEdit(this);
            // Box c of row n is number 3n+c+1, so row 2's state box is Text9.
            box->setObjectName(QStringLiteral("Text%1").arg(3 * n + c + 1));
            box->setGeometry(xs[c], y, widths[c], rowHeight);
            box->setAlignment(Qt::AlignCenter);
            box->setFrame(true);
            m_boxes[3 * n + c] = box;
        }
        // State boxes start on the layout's red until a row is shown.
        setBack(m_boxes[3 * n + 2], OnDelayTimers::kLayoutRed);
    }
    if (m_timers) {
        connect(m_timers, &OnDelayTimers::rowChanged, this, &OnDelayTimerWindow::showRow);
        for (int n = 0; n < OnDelayTimers::kCount; ++n)
            showRow(n);
    }
}

OnDelayTimerWindow *OnDelayTimerWindow::instance(OnDelayTimers *timers, QWidget *owner)
{
    QPointer<OnDelayTimerWindow> &w = single();
    if (w && (w->m_timers != timers || w->parentWidget() != owner)) {
        // Another main window's timers (tests make several): this one shows its own.
        w->deleteLater();
        w = nullptr;
    }
    if (!w)
        w = new OnDelayTimerWindow(timers, owner);
    return w;
}

OnDelayTimerWindow *OnDelayTimerWindow::showWindow(OnDelayTimers *timers, QWidget *owner)
{
    OnDelayTimerWindow *w = instance(timers, owner);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

QLineEdit *OnDelayTimerWindow::box(int number) const
{
    // Numbers 1 to 30 match the box names; any other number gives null.
    return number >= 1 && number <= 30 ? m_boxes[number - 1] : nullptr;
}

void OnDelayTimerWindow::showRow(int n)
{
    // A window without timers keeps its layout's empty boxes.
    if (!m_timers || n < 0 || n >= OnDelayTimers::kCount)
        return;
    m_boxes[3 * n]->setText(m_timers->presetText(n));
    m_boxes[3 * n + 1]->setText(m_timers->elapsedText(n));
    const auto state = m_timers->state(n);
    m_boxes[3 * n + 2]->setText(OnDelayTimers::stateText(state));
    // The back colour follows the state: red for Off, green for On, layout red for Blank.
    setBack(m_boxes[3 * n + 2], OnDelayTimers::stateColour(state));
}

void OnDelayTimerWindow::showEvent(QShowEvent *event)
{
    placeOnce(*this, m_placed, FirstPlace::CentredOnOwner);
    QWidget::showEvent(event);
}

void OnDelayTimerWindow::closeEvent(QCloseEvent *event)
{
    // Closing unloads the window: a new one starts from the layout's empty boxes.
    if (m_timers)
        m_timers->resetDisplay();
    QWidget::closeEvent(event);
}

} // namespace qv
