/*
 * Draws a semicircular dial for values 0 to 300 with a needle over it. dialPicture paints the
 * scale once into m_picture. Each drawNeedle copies that picture into m_canvas and adds the
 * needle, and the DialBox child paints m_canvas through a reference. The hidden VScroll1 is the
 * input: changing its value redraws the needle and writes the number into Label4.
 */
#include "runtime_windows/ui/gaugewindow.h"

#include "base/ui/colours.h"
#include "base/ui/fixedwindow.h"
#include "base/ui/placement.h"
#include "runtime_windows/monitors.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>

namespace qv {

namespace {

constexpr int kBoxW = 252, kBoxH = 129; // the dial picture (250 x 127) with its border

class DialBox : public QWidget
{
public:
    // Holds a reference to the window's m_canvas, so the reassignment in drawNeedle is what the
    // next paint shows.
    DialBox(const QPixmap &canvas, QWidget *parent) : QWidget(parent), m_canvas(canvas) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.drawPixmap(0, 0, m_canvas);
    }

private:
    const QPixmap &m_canvas;
};

} // namespace

GaugeWindow::GaugeWindow(QWidget *owner)
    : QWidget(owner, kFixedToolWindow)
{
    // 4020 x 2535 divided by 15 gives a 268 x 169 pixel window.
    setUpFixedWindow(*this, QStringLiteral("frmGauge"), QStringLiteral("Analog Data Display"),
                     QSize(4020 / 15, 2535 / 15));
    fillBackground(this, 0x00E0E0E0);
    QFont f(QStringLiteral("Arial"), 12);
    f.setBold(true);
    setFont(f);

    m_picture = dialPicture();
    m_canvas = QPixmap(kBoxW, kBoxH);
    m_canvas.fill(Qt::white);
    Picture1 = new DialBox(m_canvas, this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setProperty("index", 3);
    Picture1->setGeometry(8, 6, kBoxW, kBoxH);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setProperty("index", 3);
    VScroll1->setRange(0, 300);
    VScroll1->setInvertedAppearance(true);
    VScroll1->setGeometry(-40, 0, 17, 60); // outside the client area
    VScroll1->hide();

    Label1 = new QLabel(QStringLiteral("Data Value:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(40, 140, 110, 22);
    Label4 = new QLabel(QStringLiteral("0"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setAutoFillBackground(true);
    QPalette lp = Label4->palette();
    lp.setColor(QPalette::Window, Qt::black);
    lp.setColor(QPalette::WindowText, toQColor(0x0000FF00));
    Label4->setPalette(lp);
    Label4->setGeometry(150, 140, 70, 22);

    // After load, the scroll bar's value is the only path to the needle, and a value that does not
    // change emits nothing and draws nothing.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        drawNeedle(v);
        Label4->setText(QString::number(v));
    });
    // Load: the needle starts at 0.
    drawNeedle(0);
}

QPixmap GaugeWindow::dialPicture()
{
    QPixmap pm(kBoxW, kBoxH);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // For 252 x 129, this gives a pivot at (126, 127), radius 121, margin 12 and a needle 109
    // long.
    const GaugeGeometry g = gaugeGeometry(QSize(kBoxW, kBoxH));
    const QPointF c(g.cx, g.cy);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    // Qt measures angles in sixteenths of a degree, so 0 to 180 * 16 is the upper half circle from
    // the right end round to the left.
    p.drawArc(QRectF(c.x() - g.radius, c.y() - g.radius, 2 * g.radius, 2 * g.radius), 0, 180 * 16);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(10);
    p.setFont(f);
    for (int v = 0; v <= 300; v += 10) {
        const double a = qDegreesToRadians(needleAngle(v));
        // There are thirty-one ticks, one per 10 units. The ticks at multiples of 50 are longer
        // and thicker and carry a label.
        const bool major = v % 50 == 0;
        const double outer = g.radius, inner = g.radius - (major ? 10 : 5);
        const QPointF dir(std::sin(a), std::cos(a));
        p.setPen(QPen(major ? QColor(0, 0, 0) : QColor(90, 90, 90), major ? 2 : 1));
        p.drawLine(c + dir * inner, c + dir * outer);
        if (major) {
            const QPointF at = c + dir * (g.radius - 22);
            // 0 and 300 lie on the pivot's line, at the box's foot: lifted so they show whole.
            const double top = std::min(at.y() - 7, double(kBoxH - 2 - 14));
            p.drawText(QRectF(at.x() - 14, top, 28, 14), Qt::AlignCenter, QString::number(v));
        }
    }
    return pm;
}

void GaugeWindow::drawNeedle(double value)
{
    // The box is cleared to its picture, so only the latest needle shows.
    m_canvas = m_picture;
    QPainter p(&m_canvas);
    const GaugeGeometry g = gaugeGeometry(QSize(kBoxW, kBoxH));
    p.setPen(QPen(toQColor(0x000000FF), 4));
    // needleTip uses sin for x and cos for y: at 150 the angle is 180, which puts the tip at (126,
    // 18), straight up from the pivot.
    p.drawLine(QPointF(g.cx, g.cy), needleTip(g, value));
    p.end();
    ++m_draws;
    Picture1->update();
}

void GaugeWindow::showEvent(QShowEvent *event)
{
    placeOnce(*this, m_placed, FirstPlace::CentredOnScreen);
    QWidget::showEvent(event);
}

} // namespace qv
