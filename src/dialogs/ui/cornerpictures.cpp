#include "dialogs/ui/cornerpictures.h"

#include "base/ui/drawnpicture.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <functional>

namespace qv {

namespace {

const QColor kInk(0x30, 0x30, 0x40);

// A round wall clock showing ten past ten, the hands' usual pose in a picture.
void drawClock(QPainter &p)
{
    const QPointF c(16, 16);
    QRadialGradient rim(c, 15);
    rim.setColorAt(0.85, QColor(0x40, 0x70, 0xc0));
    rim.setColorAt(1, QColor(0x20, 0x40, 0x80));
    p.setPen(QPen(QColor(0x20, 0x30, 0x60), 1));
    p.setBrush(rim);
    p.drawEllipse(c, 15, 15);
    p.setBrush(QColor(0xfc, 0xfc, 0xf4));
    p.drawEllipse(c, 12, 12);
    for (int h = 0; h < 12; ++h) {
        const qreal a = qDegreesToRadians(h * 30.0);
        const QPointF dir(qSin(a), -qCos(a));
        p.setPen(QPen(kInk, h % 3 == 0 ? 1.6 : 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + dir * (h % 3 == 0 ? 8.5 : 9.5), c + dir * 11);
    }
    const auto hand = [&](qreal degrees, qreal length, qreal width, const QColor &colour) {
        const qreal a = qDegreesToRadians(degrees);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(qSin(a), -qCos(a)) * length);
    };
    hand(305, 6.5, 2.2, kInk); // hour, just past ten
    hand(60, 9.5, 1.5, kInk);  // minute, at ten past
    hand(180, 9.5, 0.8, QColor(0xd0, 0x20, 0x20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0x20, 0x20));
    p.drawEllipse(c, 1.6, 1.6);
}

// A sheet of paper with a folded corner and a small table on it, the header row shaded.
void drawDataSheet(QPainter &p)
{
    QPainterPath page;
    page.moveTo(5, 1.5);
    page.lineTo(21, 1.5);
    page.lineTo(27.5, 8);
    page.lineTo(27.5, 30.5);
    page.lineTo(5, 30.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(0x60, 0x60, 0x70), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(21, 1.5);
    fold.lineTo(21, 8);
    fold.lineTo(27.5, 8);
    fold.closeSubpath();
    p.setBrush(QColor(0xd8, 0xd8, 0xe0));
    p.drawPath(fold);
    const QRectF table(8.5, 11.5, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0xa0, 0x40));
    p.drawRect(QRectF(table.left(), table.top(), table.width(), 4));
    p.setPen(QPen(QColor(0x30, 0x80, 0x40), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(table);
    for (int r = 1; r < 4; ++r)
        p.drawLine(QPointF(table.left(), table.top() + 4 * r), QPointF(table.right(), table.top() + 4 * r));
    for (int k = 1; k < 3; ++k) {
        const qreal x = table.left() + table.width() * k / 3;
        p.drawLine(QPointF(x, table.top()), QPointF(x, table.bottom()));
    }
    p.setPen(QPen(QColor(0x70, 0x70, 0x80), 1));
    p.drawLine(QPointF(8.5, 6), QPointF(17, 6));
}

// A cloud with an arrow going up into it: data sent to the cloud.
void drawCloud(QPainter &p)
{
    const auto puff = [](const QRectF &r) {
        QPainterPath part;
        part.addEllipse(r);
        return part;
    };
    QPainterPath base;
    base.addRoundedRect(QRectF(6, 14, 20, 9), 4, 4);
    const QPainterPath cloud = base.united(puff(QRectF(2, 12, 12, 11)))
                                   .united(puff(QRectF(8, 5, 15, 15)))
                                   .united(puff(QRectF(18, 10, 12, 12)));
    QLinearGradient sky(0, 5, 0, 23);
    sky.setColorAt(0, QColor(0xf4, 0xfa, 0xff));
    sky.setColorAt(1, QColor(0xa8, 0xcc, 0xf0));
    p.setPen(QPen(QColor(0x30, 0x60, 0xa0), 1.2));
    p.setBrush(sky);
    p.drawPath(cloud);
    QPainterPath arrow;
    arrow.moveTo(16, 11);
    arrow.lineTo(21.5, 17);
    arrow.lineTo(18.2, 17);
    arrow.lineTo(18.2, 30.5);
    arrow.lineTo(13.8, 30.5);
    arrow.lineTo(13.8, 17);
    arrow.lineTo(10.5, 17);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0x10, 0x60, 0x20), 0.8));
    p.setBrush(QColor(0x30, 0xb0, 0x40));
    p.drawPath(arrow);
}

// A closed envelope.
void drawEnvelope(QPainter &p)
{
    const QRectF body(2.5, 7.5, 27, 18);
    p.setPen(QPen(QColor(0x40, 0x50, 0x80), 1.1));
    p.setBrush(QColor(0xff, 0xfa, 0xe8));
    p.drawRect(body);
    p.setPen(QPen(QColor(0x90, 0x98, 0xb0), 0.9));
    p.drawLine(body.bottomLeft(), QPointF(13, 17));
    p.drawLine(body.bottomRight(), QPointF(19, 17));
    QPainterPath flap;
    flap.moveTo(body.topLeft());
    flap.lineTo(16, 19);
    flap.lineTo(body.topRight());
    flap.closeSubpath();
    p.setPen(QPen(QColor(0x40, 0x50, 0x80), 1.1));
    p.setBrush(QColor(0xf4, 0xec, 0xd0));
    p.drawPath(flap);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0x28, 0x28));
    p.drawEllipse(QPointF(16, 17), 2.2, 2.2);
}

// A hobby servo from the side: the blue case with its mounting ears, the white horn on the output
// shaft and the three wires.
void drawServo(QPainter &p)
{
    const QColor caseColour(0x28, 0x5c, 0xc8);
    const QPen outline(QColor(0x10, 0x28, 0x60), 1);
    p.setPen(outline);
    p.setBrush(caseColour.darker(115));
    p.drawRect(QRectF(1.5, 14.5, 33, 4)); // the ears
    QLinearGradient shade(0, 10, 0, 30);
    shade.setColorAt(0, caseColour.lighter(130));
    shade.setColorAt(1, caseColour.darker(120));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(6.5, 10.5, 23, 20), 1.5, 1.5);
    p.setBrush(QColor(0x90, 0x90, 0x98));
    p.drawRect(QRectF(10.5, 6.5, 4, 4)); // the shaft
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2.5, 2.5, 20, 4.5), 2.2, 2.2); // the horn
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x80, 0x80));
    for (const qreal x : {5.0, 8.5, 16.5, 20.0})
        p.drawEllipse(QPointF(x, 4.75), 0.8, 0.8);
    const QColor wires[3] = {QColor(0x70, 0x40, 0x20), QColor(0xd0, 0x20, 0x20), QColor(0xf0, 0x90, 0x10)};
    for (int k = 0; k < 3; ++k) {
        QPainterPath wire;
        const qreal y = 22 + 2 * k;
        wire.moveTo(29.5, y);
        wire.cubicTo(34, y, 33, 26 + 1.5 * k, 39, 26 + 1.5 * k);
        p.setPen(QPen(wires[k], 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wire);
    }
}

// A square stepper motor seen from the front: four mounting holes, the round boss and the shaft.
void drawStepper(QPainter &p)
{
    QPainterPath face;
    face.moveTo(6, 1.5);
    face.lineTo(26, 1.5);
    face.lineTo(30.5, 6);
    face.lineTo(30.5, 26);
    face.lineTo(26, 30.5);
    face.lineTo(6, 30.5);
    face.lineTo(1.5, 26);
    face.lineTo(1.5, 6);
    face.closeSubpath();
    QLinearGradient metal(0, 0, 32, 32);
    metal.setColorAt(0, QColor(0x70, 0x70, 0x78));
    metal.setColorAt(1, QColor(0x30, 0x30, 0x36));
    p.setPen(QPen(QColor(0x18, 0x18, 0x20), 1));
    p.setBrush(metal);
    p.drawPath(face);
    p.setBrush(QColor(0x10, 0x10, 0x14));
    p.setPen(Qt::NoPen);
    for (const QPointF &hole : {QPointF(6.5, 6.5), QPointF(25.5, 6.5), QPointF(6.5, 25.5), QPointF(25.5, 25.5)})
        p.drawEllipse(hole, 1.8, 1.8);
    const QPointF c(16, 16);
    p.setPen(QPen(QColor(0x20, 0x20, 0x24), 1));
    p.setBrush(QColor(0xb8, 0xb8, 0xc0));
    p.drawEllipse(c, 8, 8);
    p.setBrush(QColor(0xe8, 0xe8, 0xf0));
    p.setPen(QPen(QColor(0x50, 0x50, 0x58), 0.8));
    QPainterPath shaft;
    shaft.addEllipse(c, 3, 3);
    QPainterPath cut;
    cut.addRect(QRectF(c.x() - 4, c.y() + 1.8, 8, 4)); // the flat of a D-shaft
    p.drawPath(shaft.subtracted(cut));
}

// A temperature and humidity sensor: the blue grille case on its board, with three pins below.
void drawSensor(QPainter &p)
{
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.2, Qt::SolidLine, Qt::FlatCap));
    for (const qreal x : {11.5, 16.0, 20.5})
        p.drawLine(QPointF(x, 24), QPointF(x, 31));
    p.setPen(QPen(QColor(0x10, 0x28, 0x60), 1));
    QLinearGradient shade(0, 1, 0, 25);
    shade.setColorAt(0, QColor(0x50, 0x90, 0xe0));
    shade.setColorAt(1, QColor(0x20, 0x58, 0xb0));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(6.5, 1.5, 19, 23), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x30, 0x70));
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(9.5 + 5 * col, 4 + 4 * row, 3, 2)); // the grille's slots
}

// A round buzzer from above: the black case, its sound hole and the + mark, two legs below.
void drawBuzzer(QPainter &p)
{
    p.setPen(QPen(QColor(0x80, 0x80, 0x88), 1.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(10, 22), QPointF(10, 31));
    p.drawLine(QPointF(18, 22), QPointF(18, 31));
    const QPointF c(14, 13);
    QRadialGradient shine(c - QPointF(4, 4), 13);
    shine.setColorAt(0, QColor(0x60, 0x60, 0x68));
    shine.setColorAt(1, QColor(0x14, 0x14, 0x18));
    p.setPen(QPen(QColor(0x08, 0x08, 0x0c), 1));
    p.setBrush(shine);
    p.drawEllipse(c, 11, 11);
    p.setBrush(QColor(0x05, 0x05, 0x05));
    p.drawEllipse(c, 2.5, 2.5);
    p.setPen(QPen(QColor(0xf0, 0xf0, 0xf0), 1.2));
    p.drawLine(QPointF(6, 8.5), QPointF(10, 8.5));
    p.drawLine(QPointF(8, 6.5), QPointF(8, 10.5));
    // Sound going out.
    p.setPen(QPen(QColor(0x30, 0x80, 0xd0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(21, 5, 9, 16), -50 * 16, 100 * 16);
}

} // namespace

QPixmap cornerPicture(CornerPicture kind)
{
    const auto picture = [kind](const QSize &size, void (*draw)(QPainter &)) {
        return drawnPicture(QStringLiteral("corner-%1").arg(int(kind)), size, draw);
    };
    switch (kind) {
    case CornerPicture::Clock:
        return picture(QSize(32, 32), drawClock);
    case CornerPicture::DataSheet:
        return picture(QSize(32, 32), drawDataSheet);
    case CornerPicture::Cloud:
        return picture(QSize(32, 32), drawCloud);
    case CornerPicture::Envelope:
        return picture(QSize(32, 32), drawEnvelope);
    case CornerPicture::Servo:
        return picture(QSize(40, 32), drawServo);
    case CornerPicture::Stepper:
        return picture(QSize(32, 32), drawStepper);
    case CornerPicture::Sensor:
        return picture(QSize(32, 32), drawSensor);
    case CornerPicture::Buzzer:
        return picture(QSize(32, 32), drawBuzzer);
    }
    return {};
}

namespace {

// Keeps the picture at the window's bottom left whenever the layout moves the button row. The
// picture stands outside the layout: it is taller than the buttons, and in the layout it would make
// the row and so the window taller; beside the buttons it has the row's height, the spacing above
// the row and the window's bottom margin to itself.
class CornerPlacer : public QObject
{
public:
    CornerPlacer(QWidget *row, QLabel *picture) : QObject(picture), m_row(row), m_picture(picture)
    {
        row->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_row && (event->type() == QEvent::Move || event->type() == QEvent::Resize
                                 || event->type() == QEvent::Show))
            place();
        return false;
    }

    void place()
    {
        const QWidget *window = m_row->parentWidget();
        const QLayout *outer = window->layout();
        const int spacing = outer && outer->spacing() >= 0 ? outer->spacing() : 0;
        const int h = m_picture->height();
        const QRect row = m_row->geometry();
        // Level with the buttons where the room allows, else as low as it goes without touching
        // what stands above the row.
        int y = row.center().y() - h / 2;
        y = std::min(y, window->height() - 2 - h);
        y = std::max(y, row.top() - spacing + 2);
        m_picture->move(row.left(), y);
    }

private:
    QWidget *m_row;
    QLabel *m_picture;
};

} // namespace

QWidget *withCornerPicture(QWidget *okExitRow, CornerPicture kind)
{
    auto *picture = new QLabel(okExitRow->parentWidget());
    picture->setObjectName(QStringLiteral("Image1"));
    const QPixmap pm = cornerPicture(kind);
    picture->setPixmap(pm);
    picture->setFixedSize(pm.size());
    // The row starts with the stretch that pushes the buttons right; a gap as wide as the picture
    // goes before it, so a narrow window still keeps the buttons clear of the picture.
    if (auto *row = qobject_cast<QBoxLayout *>(okExitRow->layout()))
        row->insertSpacing(0, pm.width() + 4);
    auto *placer = new CornerPlacer(okExitRow, picture);
    placer->place();
    return okExitRow;
}

} // namespace qv
