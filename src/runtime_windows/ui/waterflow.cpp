/*
 * Builds the Steam Process window at fixed pixel positions and mirrors a WaterFlowPanel onto it.
 * Clicks on the level switches, START, STOP, the DEMO box and the slider go to the panel, which
 * updates its state and stirs the tick. refresh() copies the panel's fields back into the widgets.
 * TankGauge draws the level as a grey empty part over a water-coloured fill.
 */
#include "runtime_windows/ui/waterflow.h"

#include "base/ui/colours.h"
#include "controls/ui/pushbutton.h"
#include "runtime_windows/vio_panels.h"

#include <QPainter>

namespace qv {

TankGauge::TankGauge(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("PB1")); }

void TankGauge::setValue(int v)
{
    // Values are clamped to 0..100, and an unchanged value skips the repaint.
    v = qBound(0, v, 100);
    if (v == m_value)
        return;
    m_value = v;
    update();
}

void TankGauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(0x00C0C000)); // the water
    // Grey is proportional from the top: on the 265-pixel gauge with value 50, 265 * 50 / 100
    // gives 132 grey pixels.
    const int empty = height() * m_value / 100;
    p.fillRect(QRect(0, 0, width(), empty), toQColor(0x00808080));
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

WaterFlowWindow::WaterFlowWindow(WaterFlowPanel &panel, QWidget *owner)
    : VioWindow(panel, QStringLiteral("WaterFlow"), QStringLiteral("Steam Process"), 10365, 8115, owner), m_water(panel)
{
    auto *scene = new VioPicture(QStringLiteral("LW_N"), this);
    scene->setGeometry(0, 0, width(), height());
    scene->setPicture(vioart::waterScene());
    PB1 = new TankGauge(this);
    // Centred on x = 335: tw(735) is 49 pixels, so the gauge starts at 335 - 24 = 311 and is
    // tw(3975) = 265 pixels tall.
    PB1->setGeometry(335 - tw(735) / 2, 150, tw(735), tw(3975));
    Valve = new VioPicture(QStringLiteral("Valve"), this);
    Valve->setGeometry(150, 70, 50, 40);
    HEATER = new VioPicture(QStringLiteral("HEATER"), this);
    HEATER->setGeometry(290, 440, 90, 40);
    LW_High = new VioPicture(QStringLiteral("LW_High"), this);
    LW_High->setGeometry(400, 160, 40, 24);
    LW_Low = new VioPicture(QStringLiteral("LW_Low"), this);
    LW_Low->setGeometry(400, 390, 40, 24);
    // Each level switch gets a caption 4 pixels lower on its right and a hand cursor, because it
    // takes clicks.
    for (auto [pic, text, y] : {std::tuple{LW_High, "High Level", 160}, std::tuple{LW_Low, "Low Level", 390}}) {
        auto *l = new QLabel(QString::fromLatin1(text), this);
        l->setGeometry(446, y + 4, 80, 16);
        pic->setCursor(Qt::PointingHandCursor);
    }
    connect(LW_High, &VioPicture::clicked, this, [this] { m_water.clickHigh(); });
    connect(LW_Low, &VioPicture::clicked, this, [this] { m_water.clickLow(); });

    cmdSTART = new PushButton(QStringLiteral("START"), this);
    cmdSTART->setButtonStyle(3);
    cmdSTART->setObjectName(QStringLiteral("cmdSTART"));
    cmdSTART->setGeometry(540, 300, 90, 34);
    cmdSTOP = new PushButton(QStringLiteral("STOP"), this);
    cmdSTOP->setButtonStyle(3);
    cmdSTOP->setObjectName(QStringLiteral("cmdSTOP"));
    cmdSTOP->setGeometry(540, 345, 90, 34);
    connect(cmdSTART, &QPushButton::clicked, this, [this] { m_water.clickStart(); });
    connect(cmdSTOP, &QPushButton::clicked, this, [this] { m_water.clickStop(); });

    Check1 = new QCheckBox(QStringLiteral("DEMO"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(540, 400, 90, 20);
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { m_water.setDemo(on); });
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // The range 10..100 matches the clamp in WaterFlowPanel::setSpeed, so each slider position is
    // a usable pause in milliseconds.
    HScroll1->setRange(10, 100);
    HScroll1->setGeometry(20, height() - 40, 200, 16);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { m_water.setSpeed(v); });
    auto *legend = new QLabel(QStringLiteral("Output: Valve = 3  Heater = 1     Input: High Level = 0  Low Level = 1  STOP = 4  START = 5"), this);
    legend->setGeometry(20, height() - 20, width() - 40, 16);
    // Runs after every widget exists, because refresh() dereferences each of them.
    connectPanel();
}

void WaterFlowWindow::refresh()
{
    PB1->setValue(m_water.tank);
    Valve->setPicture(vioart::valve(m_water.valvePicOpen));
    HEATER->setPicture(vioart::heater(m_water.heaterPicOn));
    LW_High->setPicture(vioart::levelSwitch(int(m_water.highSwitch)));
    LW_Low->setPicture(vioart::levelSwitch(int(m_water.lowSwitch)));
    // m_faces starts at -1, so the first refresh colours both buttons; later refreshes recolour
    // them only when startBright flips.
    if (m_faces != int(m_water.startBright)) {
        m_faces = int(m_water.startBright);
        cmdSTART->setBackColor(toQColor(m_water.startBright ? 0x0000FF00 : 0x00008000));
        cmdSTOP->setBackColor(toQColor(m_water.startBright ? 0x00000080 : 0x000000FF));
    }
    // A differing value still emits toggled or valueChanged back into the panel, but with the
    // value the panel already holds, so the round trip changes nothing.
    if (Check1->isChecked() != m_water.demo)
        Check1->setChecked(m_water.demo);
    if (HScroll1->value() != m_water.speed)
        HScroll1->setValue(m_water.speed);
}

} // namespace qv
