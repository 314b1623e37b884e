/*
 * Shows a number as six digits copied from a prebuilt digit strip onto a canvas pixmap, which
 * paintEvent copies to the window. Every 10 ms the ClockTicker calls tick, which parses Text1 with
 * counterValue and passes the result to drawDigits. drawDigits repaints the canvas only when the
 * digit text has changed.
 */
#include "runtime_windows/ui/counterwindow.h"

#include "base/ui/fixedwindow.h"
#include "runtime_windows/clockticker.h"
#include "runtime_windows/monitors.h"

#include <QLineEdit>
#include <QPainter>

namespace qv {

namespace {
constexpr int kStripWidth = 408, kStripHeight = 119;
// The ten cells share the strip width, 408 / 10 = 40.8 pixels each, and the fraction is kept so
// the cells tile the strip.
double cellWidth() { return kStripWidth / 10.0; }
}

CounterWindow::CounterWindow(Clock &clock, QWidget *owner)
    : QWidget(owner, kFixedToolWindow)
{
    // 3675 x 885 divided by 15 gives a 245 x 59 pixel window.
    setUpFixedWindow(*this, QStringLiteral("Counter"), QStringLiteral("Counter Window"), QSize(3675 / 15, 885 / 15));
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    m_strip = digitStrip();
    m_canvas = QPixmap(size());
    m_canvas.fill(Qt::black);
    // Load: the window starts at 000000 with "0" in the box.
    Text1->setText(QStringLiteral("0"));
    // m_shown starts empty, so this first draw always paints the six zeros.
    drawDigits(kDigits, 0);
    m_timer = std::make_unique<ClockTicker>(clock, [this] { tick(); });
    m_timer->setInterval(10);
}

CounterWindow::~CounterWindow() = default;

QPixmap CounterWindow::digitStrip()
{
    QPixmap strip(kStripWidth, kStripHeight);
    strip.fill(QColor(20, 20, 20));
    QPainter p(&strip);
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPixelSize(44);
    f.setBold(true);
    p.setFont(f);
    const QString digits = QStringLiteral("1234567890");
    for (int k = 0; k < 10; ++k) {
        const QRectF cell(k * cellWidth(), 0, cellWidth(), kStripHeight / 2.0);
        p.fillRect(cell.adjusted(2, 2, -2, -2), QColor(40, 40, 40));
        p.setPen(QColor(240, 240, 240));
        p.drawText(cell, Qt::AlignCenter, digits.mid(k, 1));
        p.setPen(QColor(90, 90, 90));
        p.drawLine(cell.topRight(), cell.bottomRight());
    }
    return strip;
}

void CounterWindow::tick()
{
    m_kept = counterValue(Text1->text());
    drawDigits(kDigits, m_kept);
}

void CounterWindow::drawDigits(int n, int32_t value)
{
    const QString t = counterDigits(value, n);
    if (t == m_shown)
        return; // the same digits over the same digits: nothing to see
    m_shown = t;
    QPainter p(&m_canvas);
    const double half = kStripHeight / 2.0;
    for (int i = 0; i < n; ++i) {
        const QChar c = i < t.size() ? t.at(i) : QChar();
        // Only the top half of each strip cell is copied, and the character at position i lands in
        // window cell i.
        const QRectF source(counterCell(c) * cellWidth(), 0, cellWidth(), half);
        p.drawPixmap(QRectF(i * cellWidth(), 0, cellWidth(), half), m_strip, source);
    }
    update();
}

void CounterWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_canvas);
}

} // namespace qv
