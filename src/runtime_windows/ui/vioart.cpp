/*
 * Draws the pictures for the simulated devices' panels and holds the two widgets that show them.
 * Each drawing function hands drawnPicture a key, a fixed size and a painting lambda, and the key
 * folds in every parameter the drawing depends on (colour, state, frame, caption). VioPicture
 * shows such a pixmap and reports left clicks. VioWindow is a fixed-size tool window tied to a
 * VioPanel: connectPanel makes it redraw on the panel's changed signal, showWindow places and
 * raises it, and closing it tells the panel.
 */
#include "runtime_windows/ui/vioart.h"

#include "base/ui/drawnpicture.h"
#include "base/ui/fixedwindow.h"
#include "base/ui/placement.h"
#include "runtime_windows/vio_panels.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <functional>

namespace qv {

namespace vioart {

QPixmap lamp(const QColor &colour, bool lit, int size)
{
    // The key holds the colour name, the lit flag and the size, so each lamp colour, state and
    // size gets its own key.
    const QString key = QStringLiteral("lamp-%1-%2-%3").arg(colour.name()).arg(lit).arg(size);
    return drawnPicture(key, QSize(size, size), [&](QPainter &p) {
        const QRectF r(1, 1, size - 2, size - 2);
        // The highlight sits up and left of centre by a sixth of the size; for size 18 that is 3
        // px, with a gradient radius of 18 / 1.6 = 11.25 px.
        QRadialGradient g(r.center() - QPointF(size / 6.0, size / 6.0), size / 1.6);
        // An unlit lamp starts from the colour darkened by a factor of 3.8, so it still shows its
        // hue but looks dark.
        const QColor base = lit ? colour : colour.darker(380);
        g.setColorAt(0, lit ? base.lighter(170) : base.lighter(130));
        g.setColorAt(1, base);
        p.setBrush(g);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.drawEllipse(r);
    });
}

QPixmap segment(bool lit, bool horizontal)
{
    // The segment is 10 by 8 px when horizontal and 8 by 10 px when vertical, so it is always
    // drawn lying along its own direction.
    const QSize s = horizontal ? QSize(10, 8) : QSize(8, 10);
    return drawnPicture(QStringLiteral("seg-%1-%2").arg(lit).arg(horizontal), s, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(lit ? QColor(255, 40, 30) : QColor(70, 20, 20));
        p.drawRoundedRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1), 2, 2);
    });
}

QPixmap pushButton(const QString &caption, bool on)
{
    // The caption is part of the key, so two buttons with different captions and the same state
    // get different keys; the picture is always 56 by 26 px.
    return drawnPicture(QStringLiteral("btn-%1-%2").arg(caption).arg(on), QSize(56, 26), [&](QPainter &p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(on ? QColor(60, 200, 60) : QColor(200, 200, 200));
        p.drawRoundedRect(QRectF(1, 1, 54, 24), 5, 5);
        p.setPen(on ? Qt::white : Qt::black);
        QFont f = p.font();
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 56, 26), Qt::AlignCenter, caption);
    });
}

QPixmap toggleSwitch(bool on)
{
    return drawnPicture(QStringLiteral("toggle-%1").arg(on), QSize(18, 18), [&](QPainter &p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(90, 90, 90));
        p.drawRoundedRect(QRectF(1, 1, 16, 16), 3, 3);
        p.setBrush(on ? QColor(50, 220, 50) : QColor(220, 50, 50));
        // When on, the knob sits in the upper half (y 2); when off, in the lower half (y 9).
        p.drawEllipse(on ? QRectF(4, 2, 10, 7) : QRectF(4, 9, 10, 7));
    });
}

QPixmap slideSwitch(bool on)
{
    return drawnPicture(QStringLiteral("slide-%1").arg(on), QSize(22, 40), [&](QPainter &p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(30, 30, 30));
        p.drawRoundedRect(QRectF(4, 1, 14, 38), 4, 4);
        p.setBrush(on ? QColor(240, 240, 240) : QColor(150, 150, 150));
        // When on, the light block is at the top (y 4); when off, a grey block is at the bottom (y
        // 22).
        p.drawRect(on ? QRectF(6, 4, 10, 14) : QRectF(6, 22, 10, 14));
    });
}

QPixmap tollScene(int frame)
{
    // Each frame of the barrier has its own key, so frames 0 to 12 give thirteen different keys.
    return drawnPicture(QStringLiteral("toll-%1").arg(frame), QSize(400, 342), [&](QPainter &p) {
        p.fillRect(QRect(0, 0, 400, 200), QColor(150, 200, 240)); // sky
        p.fillRect(QRect(0, 200, 400, 142), QColor(90, 160, 80));  // grass
        QPolygon road;
        road << QPoint(150, 200) << QPoint(250, 200) << QPoint(400, 342) << QPoint(0, 342);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 80, 85));
        p.drawPolygon(road);
        p.setPen(QPen(Qt::white, 3, Qt::DashLine));
        p.drawLine(200, 205, 200, 340);
        // The booth.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(230, 220, 190));
        p.drawRect(40, 150, 90, 110);
        p.setBrush(QColor(170, 210, 240));
        p.drawRect(55, 170, 60, 40);
        p.setBrush(QColor(200, 60, 50));
        p.drawRect(30, 135, 110, 18);
        // The barrier: a striped arm turning about its post, 0 down (across the road) to 12 up.
        const QPointF pivot(145, 250);
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(QRectF(137, 240, 16, 40));
        p.save();
        p.translate(pivot);
        // A negative angle turns the arm counter-clockwise on screen, which lifts it, because y
        // grows downwards: frame 0 leaves it flat, frame 6 lifts it by 45 degrees, and frame 12 by
        // 90 degrees.
        p.rotate(-frame * 90.0 / 12);
        // Eight stripes of 25 px make an arm 200 px long, reaching from the pivot at x 145 to x
        // 345 when it is down.
        for (int i = 0; i < 8; ++i) {
            p.setBrush(i % 2 ? QColor(220, 30, 30) : Qt::white);
            p.drawRect(QRectF(i * 25, -5, 25, 10));
        }
        // Restoring before the hub is drawn keeps the hub unrotated and centred on the pivot.
        p.restore();
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(pivot, 6, 6);
    });
}

QPixmap trafficStreet()
{
    return drawnPicture(QStringLiteral("street"), QSize(400, 300), [&](QPainter &p) {
        p.fillRect(QRect(0, 0, 400, 300), QColor(160, 200, 235));
        p.fillRect(QRect(0, 220, 400, 80), QColor(80, 80, 85));
        p.setPen(QPen(Qt::white, 4, Qt::DashLine));
        p.drawLine(0, 260, 400, 260);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(255, 140, 10, 80); // the pole
        p.setBrush(QColor(30, 30, 30));
        p.drawRoundedRect(QRectF(230, 10, 60, 140), 8, 8); // the housing
    });
}

QPixmap wheel()
{
    return drawnPicture(QStringLiteral("wheel"), QSize(300, 300), [&](QPainter &p) {
        p.setPen(QPen(QColor(180, 180, 180), 6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(30, 30, 240, 240));
        for (int k = 0; k < 8; ++k) {
            // There are eight spokes, 45 degrees apart. Each is 120 px long, the radius of the 240
            // px rim, so it ends on the rim.
            const double a = qDegreesToRadians(k * 45.0);
            // The sine is subtracted because screen y grows downwards. At k = 2 (90 degrees) the
            // spoke ends at (150, 30), straight up.
            p.drawLine(QPointF(150, 150), QPointF(150 + 120 * std::cos(a), 150 - 120 * std::sin(a)));
        }
        p.setBrush(QColor(120, 120, 120));
        p.drawEllipse(QPointF(150, 150), 22, 22);
    });
}

QPixmap house(bool lightsOn)
{
    return drawnPicture(QStringLiteral("house-%1").arg(lightsOn), QSize(400, 300), [&](QPainter &p) {
        // The sky is also darker when the lights are off, so both states differ in more than the
        // two windows.
        p.fillRect(QRect(0, 0, 400, 300), lightsOn ? QColor(30, 30, 80) : QColor(15, 15, 40));
        p.fillRect(QRect(0, 250, 400, 50), QColor(40, 90, 40));
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(200, 170, 130));
        p.drawRect(90, 130, 220, 120);
        QPolygon roof;
        roof << QPoint(70, 130) << QPoint(200, 40) << QPoint(330, 130);
        p.setBrush(QColor(140, 50, 40));
        p.drawPolygon(roof);
        const QColor window = lightsOn ? QColor(255, 230, 100) : QColor(40, 40, 60);
        p.setBrush(window);
        p.drawRect(115, 155, 50, 40);
        p.drawRect(235, 155, 50, 40);
        p.setBrush(QColor(100, 60, 30));
        p.drawRect(180, 185, 40, 65);
    });
}

QPixmap rocket()
{
    return drawnPicture(QStringLiteral("rocket"), QSize(72, 211), [&](QPainter &p) {
        p.setPen(QPen(Qt::black, 1));
        QPainterPath nose;
        nose.moveTo(36, 2);
        nose.cubicTo(60, 30, 56, 50, 54, 60);
        nose.lineTo(18, 60);
        nose.cubicTo(16, 50, 12, 30, 36, 2);
        p.setBrush(QColor(220, 40, 40));
        p.drawPath(nose);
        p.setBrush(QColor(235, 235, 240));
        p.drawRect(18, 60, 36, 120);
        p.setBrush(QColor(120, 170, 230));
        p.drawEllipse(QPointF(36, 95), 9, 9);
        QPolygon fins;
        fins << QPoint(18, 150) << QPoint(2, 200) << QPoint(18, 185);
        p.setBrush(QColor(220, 40, 40));
        p.drawPolygon(fins);
        fins.clear();
        fins << QPoint(54, 150) << QPoint(70, 200) << QPoint(54, 185);
        p.drawPolygon(fins);
        p.setBrush(QColor(90, 90, 90));
        p.drawRect(26, 180, 20, 12);
    });
}

QPixmap launchPad()
{
    return drawnPicture(QStringLiteral("pad"), QSize(140, 60), [&](QPainter &p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(110, 110, 110));
        p.drawRect(10, 30, 120, 25);
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(20, 5, 12, 25);
        p.drawRect(108, 5, 12, 25);
    });
}

QPixmap waterScene()
{
    return drawnPicture(QStringLiteral("water"), QSize(691, 541), [&](QPainter &p) {
        p.fillRect(QRect(0, 0, 691, 541), QColor(225, 230, 235));
        p.setPen(QPen(QColor(90, 90, 100), 10));
        p.drawLine(20, 90, 330, 90);  // inlet pipe
        p.drawLine(330, 90, 330, 130);
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(280, 130, 110, 300); // the tank around the gauge
        p.setPen(QPen(QColor(150, 150, 160), 6));
        p.drawLine(335, 430, 335, 470);
    });
}

QPixmap valve(bool open)
{
    return drawnPicture(QStringLiteral("valve-%1").arg(open), QSize(50, 40), [&](QPainter &p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(open ? QColor(40, 180, 60) : QColor(200, 40, 40));
        QPolygon bow;
        bow << QPoint(2, 10) << QPoint(25, 25) << QPoint(2, 38);
        p.drawPolygon(bow);
        bow.clear();
        bow << QPoint(48, 10) << QPoint(25, 25) << QPoint(48, 38);
        p.drawPolygon(bow);
        p.drawRect(20, 2, 10, 10);
    });
}

QPixmap heater(bool on)
{
    return drawnPicture(QStringLiteral("heater-%1").arg(on), QSize(90, 40), [&](QPainter &p) {
        p.setPen(QPen(on ? QColor(255, 90, 20) : QColor(90, 90, 90), 4));
        QPainterPath coil;
        coil.moveTo(5, 30);
        // The loop runs for x = 5, 21, 37, 53 and 69. Each step adds two curves 16 px wide, giving
        // five coil turns that end at x 85.
        for (int x = 5; x < 85; x += 16) {
            coil.quadTo(x + 4, 5, x + 8, 20);
            coil.quadTo(x + 12, 35, x + 16, 20);
        }
        p.drawPath(coil);
    });
}

QPixmap levelSwitch(int state)
{
    return drawnPicture(QStringLiteral("level-%1").arg(state), QSize(40, 24), [&](QPainter &p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(180, 180, 180));
        p.drawRect(1, 6, 18, 12);
        // State 1 gives a green ball and state 2 a red one; any other state, 0 or out of range,
        // gives yellow.
        const QColor c = state == 1 ? QColor(40, 220, 40) : state == 2 ? QColor(220, 40, 40) : QColor(200, 200, 60);
        p.setBrush(c);
        p.drawEllipse(QRectF(22, 3, 17, 17));
    });
}

QPixmap robot(const QString &heading)
{
    // The heading string goes into the key as it stands, so each distinct heading gets its own
    // key, even one the turn below does not know.
    return drawnPicture(QStringLiteral("robot-") + heading, QSize(50, 50), [&](QPainter &p) {
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(250, 200, 40));
        p.drawRoundedRect(QRectF(4, 4, 42, 42), 8, 8);
        p.setBrush(QColor(30, 30, 30));
        p.save();
        p.translate(25, 25);
        // "rRG" turns the arrow 90 degrees, "rDN" 180 and "rLF" 270. Any other heading leaves it
        // at 0, pointing up.
        const int turn = heading == QLatin1String("rRG") ? 90 : heading == QLatin1String("rDN") ? 180
                       : heading == QLatin1String("rLF")  ? 270 : 0;
        p.rotate(turn);
        QPolygonF arrow;
        arrow << QPointF(0, -17) << QPointF(11, 4) << QPointF(-11, 4);
        p.drawPolygon(arrow);
        p.restore();
    });
}

QPixmap defaultMaze()
{
    return drawnPicture(QStringLiteral("maze"), QSize(425, 495), [&](QPainter &p) {
        p.fillRect(QRect(0, 0, 425, 495), QColor(245, 245, 235));
        // The 8 px pen with square caps makes the walls meet at corners without gaps.
        p.setPen(QPen(QColor(30, 60, 140), 8, Qt::SolidLine, Qt::SquareCap));
        p.drawRect(8, 8, 409, 479);
        const QLine walls[] = {{90, 8, 90, 330},   {90, 400, 90, 487},  {170, 90, 170, 487}, {170, 90, 330, 90},
                               {250, 170, 417, 170}, {250, 170, 250, 400}, {250, 400, 340, 400}, {340, 250, 340, 400},
                               {170, 487, 170, 487}};
        for (const QLine &l : walls)
            p.drawLine(l);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 180, 60));
        p.drawRect(360, 20, 45, 40); // the goal
    });
}

QColor ledColour(int index)
{
    // The table is built once, on the first call.
    static const QColor colours[4] = {QColor(40, 220, 40), QColor(255, 40, 30), QColor(40, 120, 255), QColor(255, 210, 30)};
    // The index is clamped to 0..3, so -1 gives the first colour (green) and 7 the last (yellow).
    return colours[qBound(0, index, 3)];
}

} // namespace vioart

// ---- VioPicture ----

VioPicture::VioPicture(const QString &name, QWidget *parent, bool stretch) : QLabel(parent)
{
    setObjectName(name);
    // With stretch on, the label scales the pixmap to fill itself; otherwise the pixmap keeps its
    // size and is centred.
    setScaledContents(stretch);
    setAlignment(Qt::AlignCenter);
}

void VioPicture::setPicture(const QPixmap &pixmap)
{
    // The same pixmap, or a copy that shares its data, has the same cache key, so setting it again
    // does no setPixmap and no repaint.
    if (pixmap.cacheKey() == m_key)
        return;
    m_key = pixmap.cacheKey();
    setPixmap(pixmap);
}

void VioPicture::mousePressEvent(QMouseEvent *event)
{
    // Only the left button emits clicked; every press still goes on to QLabel.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

// ---- VioWindow ----

VioWindow::VioWindow(VioPanel &panel, const QString &name, const QString &caption, int widthTwips, int heightTwips,
                     QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_panel(panel)
{
    // Both sizes are given in twips and passed through tw before the window is set up at a fixed
    // size.
    setUpFixedWindow(*this, name, caption, QSize(tw(widthTwips), tw(heightTwips)));
}

void VioWindow::connectPanel()
{
    // The lambda's context is this window, so the connection ends when the window is destroyed.
    connect(&m_panel, &VioPanel::changed, this, [this] { refresh(); });
    // The first refresh is called directly, so the window matches the panel before any change
    // arrives.
    refresh();
}

void VioWindow::showWindow()
{
    // m_placed is passed by reference, so placeOnce can record that placement happened across
    // repeated showWindow calls.
    placeOnce(*this, m_placed, firstPlace);
    show();
    // raise brings an already open window back to the front when it is shown again.
    raise();
}

void VioWindow::closeEvent(QCloseEvent *event)
{
    // Unloading: the open flag clears and a running animation ends at its next step.
    m_panel.windowClosed();
    // The panel is told before the base class handles the event, so a click arriving during the
    // close already sees the window as closed.
    QWidget::closeEvent(event);
}

} // namespace qv
