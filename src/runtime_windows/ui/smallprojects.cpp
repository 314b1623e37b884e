/*
 * Builds the small virtual I/O project windows, each a VioWindow over its own panel model: seven
 * segment, traffic light, light wheel, flashing tree, LED board, home and rocket launcher. Each
 * constructor lays out fixed pictures and labels, wires clickable pictures and buttons to panel
 * methods, and ends with connectPanel. refresh redraws the pictures from the panel's public
 * fields, using vioart drawings. Input goes to the panel through its methods, and refresh reads
 * its fields.
 */
#include "runtime_windows/ui/smallprojects.h"

#include "base/ui/colours.h"
#include "controls/ui/pushbutton.h"
#include "runtime_windows/vio_panels.h"

#include <QtMath>

namespace qv {

namespace {

// Makes a bold label 16 pixels high in the given colour, at x, y with width w. The object name is
// set only when one is given.
QLabel *text(const QString &caption, QWidget *parent, int x, int y, int w, const QColor &colour = Qt::black,
             const QString &name = {})
{
    auto *l = new QLabel(caption, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour.name()));
    l->setGeometry(x, y, w, 16);
    return l;
}

void background(QWidget *w, uint32_t colour)
{
    // Paints the window colour, then turns palette text white, so widgets using the palette rather
    // than a style sheet read white.
    fillBackground(w, colour);
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(pal);
}

} // namespace

// ---- SevenSegmentWindow, 7 Segment ----

SevenSegmentWindow::SevenSegmentWindow(SevenSegmentPanel &panel, QWidget *owner)
    : VioWindow(panel, QStringLiteral("Form5"), QStringLiteral("7 Segment"), 3705, 5325, owner), m_p(panel)
{
    background(this, 0x00008000);
    // The digit: five pictures per horizontal bar, four per vertical one.
    const int x0 = 78, y0 = 20;
    // Horizontal pieces are 10 wide by 8 high and vertical ones 8 by 10. The orientation is kept
    // as a property so refresh can draw each piece the right way.
    auto place = [&](int index, int x, int y, bool horizontal) {
        SEG1[index] = new VioPicture(QStringLiteral("SEG1_%1").arg(index), this);
        SEG1[index]->setGeometry(x, y, horizontal ? 10 : 8, horizontal ? 8 : 10);
        SEG1[index]->setProperty("horizontal", horizontal);
    };
    // Bar pieces are 10 pixels apart: for i = 2 the top piece lands at x 78 + 10 + 20 = 108, and
    // the middle and bottom bars lie 48 and 96 pixels lower.
    for (int i = 0; i < 5; ++i) {
        place(i, x0 + 10 + i * 10, y0, true);            // top
        place(9 + i, x0 + 10 + i * 10, y0 + 48, true);   // middle
        place(18 + i, x0 + 10 + i * 10, y0 + 96, true);  // bottom
    }
    for (int i = 0; i < 4; ++i) {
        // Indices fill in this order: top 0 to 4, upper right 5 to 8, middle 9 to 13, lower right
        // 14 to 17, bottom 18 to 22, lower left 23 to 26, upper left 27 to 30.
        place(5 + i, x0 + 62, y0 + 8 + i * 10, false);   // upper right
        place(14 + i, x0 + 62, y0 + 56 + i * 10, false); // lower right
        place(23 + i, x0, y0 + 56 + i * 10, false);      // lower left
        place(27 + i, x0, y0 + 8 + i * 10, false);       // upper left
    }
    // Buttons 0 to 4 take SEG1 indices 31 to 35, three to a row. Button n = 4 is in row 1, column
    // 1, at x 92, y 200.
    const char *captions[5] = {"START", "STOP", "RESET", "UP", "DOWN"};
    for (int n = 0; n < 5; ++n) {
        VioPicture *b = new VioPicture(QStringLiteral("SEG1_%1").arg(31 + n), this);
        b->setGeometry(20 + (n % 3) * 72, 160 + (n / 3) * 40, 56, 26);
        b->setProperty("caption", QString::fromLatin1(captions[n]));
        b->setCursor(Qt::PointingHandCursor);
        SEG1[31 + n] = b;
        // n is captured by value, so each click passes its own button number to the panel.
        connect(b, &VioPicture::clicked, this, [this, n] { m_p.clickButton(n); });
        text(QString::number(n), this, 20 + (n % 3) * 72 + 24, 146 + (n / 3) * 40, 20, Qt::white);
    }
    text(QStringLiteral("Off-line"), this, 20, height() - 30, 80, Qt::white);
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(90, height() - 30, 20, 16);
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { m_p.setOffline(on); });
    connectPanel();
}

void SevenSegmentWindow::refresh()
{
    // Every segment and button picture is redrawn from the panel on each refresh.
    for (int n = 0; n < 31; ++n)
        SEG1[n]->setPicture(vioart::segment(m_p.segmentLit[size_t(n)], SEG1[n]->property("horizontal").toBool()));
    for (int n = 0; n < 5; ++n)
        SEG1[31 + n]->setPicture(vioart::pushButton(SEG1[31 + n]->property("caption").toString(), m_p.buttonOn[size_t(n)]));
    // When the panel's flag differs, setting the box emits toggled, which writes that same flag
    // back to the panel.
    if (Check1->isChecked() != m_p.offline)
        Check1->setChecked(m_p.offline);
}

// ---- TrafficLightWindow ----

TrafficLightWindow::TrafficLightWindow(TrafficLightPanel &panel, QWidget *owner)
    : VioWindow(panel, QStringLiteral("TrafficLight"), QStringLiteral("Traffic Light"), 6000, 5070, owner), m_p(panel)
{
    auto *street = new VioPicture(QStringLiteral("Image10"), this);
    street->setGeometry(0, 0, width(), 300);
    street->setPicture(vioart::trafficStreet());
    // Pointers to the three members let one loop create them: Image4 (red) at y 18, Image5
    // (yellow) at 62 and Image6 (green) at 106.
    VioPicture **lamps[3] = {&Image4, &Image5, &Image6};
    for (int n = 0; n < 3; ++n) {
        *lamps[n] = new VioPicture(QStringLiteral("Image%1").arg(4 + n), this);
        (*lamps[n])->setGeometry(242, 18 + n * 44, 36, 36);
    }
    text(QStringLiteral("Digital Output Signal :    Red - 0    Yellow - 1    Green - 2"), this, 10, height() - 26,
         width() - 20);
    connectPanel();
}

void TrafficLightWindow::refresh()
{
    Image4->setPicture(vioart::lamp(QColor(255, 30, 30), m_p.red, 36));
    Image5->setPicture(vioart::lamp(QColor(255, 200, 0), m_p.yellow, 36));
    Image6->setPicture(vioart::lamp(QColor(30, 230, 60), m_p.green, 36));
}

// ---- LightWheelWindow, Light Wheel ----

LightWheelWindow::LightWheelWindow(LightWheelPanel &panel, QWidget *owner)
    : VioWindow(panel, QStringLiteral("Form6"), QStringLiteral("Light Wheel"), 5265, 5205, owner), m_p(panel)
{
    background(this, 0x00404040);
    auto *w = new VioPicture(QStringLiteral("Image4"), this);
    w->setGeometry(25, 15, 300, 300);
    w->setPicture(vioart::wheel());
    for (int n = 0; n < 8; ++n) {
        // Lamp 0 sits at the top and the rest follow clockwise, 45 degrees apart; the sine is
        // subtracted because y grows downward. For n = 2 the angle is 0, so the lamp centre is
        // (295, 165).
        const double a = qDegreesToRadians(90.0 - n * 45.0);
        const QPointF c(175 + 120 * std::cos(a), 165 - 120 * std::sin(a));
        DOP0[n] = new VioPicture(QStringLiteral("DOP0_%1").arg(n), this);
        DOP0[n]->setGeometry(int(c.x()) - 14, int(c.y()) - 14, 28, 28);
        // Numbers sit on a wider circle of 148 pixels, outside the lamps.
        const QPointF t(175 + 148 * std::cos(a), 165 - 148 * std::sin(a));
        text(QString::number(n), this, int(t.x()) - 4, int(t.y()) - 8, 12, Qt::white);
    }
    connectPanel();
}

void LightWheelWindow::refresh()
{
    for (int n = 0; n < 8; ++n)
        DOP0[n]->setPicture(vioart::lamp(QColor(255, 220, 40), m_p.lampLit[size_t(n)], 28));
}

// ---- FlashingTreeWindow, Flashing Tree ----

namespace {
// The lit colour of each output's group: Image2 yellow (O0, O2), Image4 green (O1), Image3 blue
// (O3), Image1 red (O4..O7).
QColor treeColour(int output)
{
    switch (output) {
    case 0:
    case 2: return QColor(255, 220, 40);
    case 1: return QColor(40, 230, 60);
    case 3: return QColor(60, 140, 255);
    default: return QColor(255, 40, 40);
    }
}
} // namespace

FlashingTreeWindow::FlashingTreeWindow(FlashingTreePanel &panel, QWidget *owner)
    : VioWindow(panel, QStringLiteral("frmLEDFlash"), QStringLiteral("Flashing Tree"), 6870, 7845, owner), m_p(panel)
{
    background(this, 0x00000000);
    text(QStringLiteral("Flashing Tree"), this, 170, 6, 140, Qt::white, QStringLiteral("Label_Title"));
    // Each light is placed by its centre as an 18 pixel square offset by 9. group[output] collects
    // all the pictures one output lights.
    const QPointF centre(229, 210);
    auto light = [&](const QString &name, QPointF at, int output) {
        auto *p = new VioPicture(name, this);
        p->setGeometry(int(at.x()) - 9, int(at.y()) - 9, 18, 18);
        group[output].append(p);
    };
    light(QStringLiteral("Image8_0"), centre, 0);
    struct Ring { const char *name; int first; int radius; int output; };
    // Image8 numbering starts at 1, because Image8_0 is the centre light.
    const Ring rings[] = {{"Image6", 0, 45, 1}, {"Image8", 1, 90, 2}, {"Image7", 0, 135, 3}, {"Image5", 0, 180, 4}};
    for (const Ring &r : rings) {
        for (int i = 0; i < 8; ++i) {
            // Odd outputs rotate their ring by 22.5 degrees, so rings 1 and 3 fall between the
            // lights of the even rings. Scaling the sine by 0.8 flattens each ring into an
            // ellipse.
            const double a = qDegreesToRadians(i * 45.0 + (r.output % 2) * 22.5);
            light(QStringLiteral("%1_%2").arg(QLatin1String(r.name)).arg(r.first + i),
                  centre + QPointF(r.radius * std::cos(a), r.radius * std::sin(a) * 0.8), r.output);
        }
    }
    // The trunk: top pair O7, middle pair O6, lowest pair O5.
    for (int pair = 0; pair < 3; ++pair) {
        const int y = 375 + pair * 40;
        // Image5 names continue after the outer ring's 0 to 7. Pair 0, at y 375, takes Image5_8
        // and Image5_9 for O7.
        light(QStringLiteral("Image5_%1").arg(8 + 2 * pair), QPointF(210, y), 7 - pair);
        light(QStringLiteral("Image5_%1").arg(9 + 2 * pair), QPointF(248, y), 7 - pair);
    }
    // Labels run top to bottom: outputs 4 down to 0 beside the rings, then 7, 6 and 5 beside the
    // trunk pairs at y 370, 410 and 450.
    const char *labels[8] = {"4", "3", "2", "1", "0", "7", "6", "5"};
    const int labelY[8] = {30, 75, 120, 165, 205, 370, 410, 450};
    for (int i = 0; i < 8; ++i)
        text(QString::fromLatin1(labels[i]), this, 430, labelY[i], 20, Qt::white, QStringLiteral("Label1_%1").arg(i));
    connectPanel();
}

void FlashingTreeWindow::refresh()
{
    // Each group is redrawn in its own colour, all its lights lit or dark together from groupLit.
    for (int o = 0; o < 8; ++o)
        for (VioPicture *p : group[o])
            p->setPicture(vioart::lamp(treeColour(o), m_p.groupLit[size_t(o)], 18));
}

// ---- LedBoardWindow, LED board ----

LedBoardWindow::LedBoardWindow(LedBoardPanel &panel, QWidget *owner)
    : VioWindow(panel, QStringLiteral("LEDCIRCUIT"), QStringLiteral("LED Circuit"), 8040, 5100, owner), m_p(panel)
{
    text(QStringLiteral("Output"), this, 10, 30, 60);
    text(QStringLiteral("Input"), this, 10, 140, 60);
    for (int n = 0; n < 8; ++n) {
        // Bit 0 is on the right: n = 0 goes to x 70 + 7 * 52 = 434, and n = 7 to x 70.
        const int x = 70 + (7 - n) * 52;
        text(QString::number(n), this, x + 10, 10, 16);
        Image3[n] = new VioPicture(QStringLiteral("Image3_%1").arg(n), this);
        Image3[n]->setGeometry(x, 28, 30, 30);
        TS[n] = new VioPicture(QStringLiteral("TS_%1").arg(n), this);
        TS[n]->setGeometry(x + 4, 120, 22, 40);
        TS[n]->setCursor(Qt::PointingHandCursor);
        connect(TS[n], &VioPicture::clicked, this, [this, n] { m_p.clickSwitch(n); });
        text(QString::number(n), this, x + 10, 164, 16);
    }
    text(QStringLiteral("Click LED to select"), this, 10, 230, 160);
    const char *names[4] = {"Image2", "Image4", "Image5", "Image6"};
    for (int c = 0; c < 4; ++c) {
        chooser[c] = new VioPicture(QString::fromLatin1(names[c]), this);
        chooser[c]->setGeometry(170 + c * 44, 222, 30, 30);
        // The colour choices are always drawn lit; clicking one passes its index c to the panel.
        chooser[c]->setPicture(vioart::lamp(vioart::ledColour(c), true, 30));
        chooser[c]->setCursor(Qt::PointingHandCursor);
        connect(chooser[c], &VioPicture::clicked, this, [this, c] { m_p.chooseColour(c); });
    }
    connectPanel();
}

void LedBoardWindow::refresh()
{
    for (int n = 0; n < 8; ++n) {
        // A negative index draws the LED grey and unlit; any other value picks the lit colour
        // through ledColour.
        const int c = m_p.ledColour[size_t(n)];
        Image3[n]->setPicture(c < 0 ? vioart::lamp(QColor(150, 150, 150), false, 30) : vioart::lamp(vioart::ledColour(c), true, 30));
        TS[n]->setPicture(vioart::slideSwitch(m_p.switchOn[size_t(n)]));
    }
}

// ---- HomeAutomationWindow ----

HomeAutomationWindow::HomeAutomationWindow(HomePanel &panel, QWidget *owner)
    : VioWindow(panel, QStringLiteral("HomeAutomation"), QStringLiteral("Home"), 6000, 6000, owner), m_p(panel)
{
    Image1 = new VioPicture(QStringLiteral("Image1"), this);
    Image1->setGeometry(0, 0, width(), 300);
    MD = new VioPicture(QStringLiteral("MD"), this);
    MD->setGeometry(326, 310, 24, 24);
    MD->setCursor(Qt::PointingHandCursor);
    MD->setToolTip(QStringLiteral("Motion Detector"));
    connect(MD, &VioPicture::clicked, this, [this] { m_p.clickDetector(); });
    text(QStringLiteral("Motion Detector"), this, 280, 338, 118)->setAlignment(Qt::AlignHCenter);
    text(QStringLiteral("Output"), this, 10, 310, 80);
    text(QStringLiteral("Lights = 0"), this, 10, 328, 100);
    text(QStringLiteral("Alarm = 1"), this, 10, 346, 100);
    text(QStringLiteral("Input"), this, 130, 310, 80);
    text(QStringLiteral("Motion Detector = 0"), this, 130, 328, 148);
    connectPanel();
}

void HomeAutomationWindow::refresh()
{
    // The house picture depends on the lights flag; the detector is a red lamp lit from
    // detectorOn.
    Image1->setPicture(vioart::house(m_p.lightsOn));
    MD->setPicture(vioart::lamp(QColor(255, 60, 40), m_p.detectorOn, 24));
}

// ---- RocketLauncherWindow, rocket launcher ----

RocketLauncherWindow::RocketLauncherWindow(RocketPanel &panel, QWidget *owner)
    : VioWindow(panel, QStringLiteral("Form10"), QStringLiteral("Launcher"), 2235, 7440, owner), m_p(panel)
{
    Image4 = new VioPicture(QStringLiteral("Image4"), this);
    Image4->setGeometry(5, tw(3340) + tw(3165) - 40, 140, 60);
    Image4->setPicture(vioart::launchPad());
    Image2 = new VioPicture(QStringLiteral("Image2"), this);
    Image2->setPicture(vioart::rocket());
    Label2 = new QLabel(QStringLiteral("Launch Complete !!! Click Reset to Launch Again"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(5, 60, width() - 10, 60);
    // The legend at the top, in the sky: at the foot it would lie over the pad, and the narrow
    // window takes it whole only in a small face.
    for (QLabel *l : {text(QStringLiteral("Digital Output Signal"), this, 5, 4, width() - 10),
                      text(QStringLiteral("Start = 0   Launch = 1"), this, 5, 20, width() - 10)})
        l->setStyleSheet(l->styleSheet() + QStringLiteral(" font-size: 7.5pt;"));
    Command5 = new PushButton(QStringLiteral("Launch - 0"), this);
    Command5->setButtonStyle(3);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setBackColor(QColor(60, 200, 60));
    // Launch sits 60 pixels and Reset 30 pixels above the bottom edge, both full width less 5
    // pixels on each side.
    Command5->setGeometry(5, height() - 60, width() - 10, 26);
    Command4 = new PushButton(QStringLiteral("Reset"), this);
    Command4->setButtonStyle(3);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(5, height() - 30, width() - 10, 26);
    connect(Command5, &QPushButton::clicked, this, [this] { m_p.clickLaunch(); });
    connect(Command4, &QPushButton::clicked, this, [this] { m_p.clickReset(); });
    connectPanel();
}

void RocketLauncherWindow::refresh()
{
    // The rocket is centred horizontally, with its top at rocketTop divided by 15: a rocketTop of
    // 1500 puts it 100 pixels down.
    Image2->setGeometry((width() - tw(1080)) / 2, m_p.rocketTop / 15, tw(1080), tw(3165));
    Image2->setVisible(m_p.rocketVisible);
    Image4->setVisible(m_p.padVisible);
    Label2->setVisible(m_p.labelVisible);
    // Raised so the completion text is drawn over the rocket picture.
    Label2->raise();
}

} // namespace qv
