/*
 * Builds the "Toll Plaza" window over a TollPlazaPanel. It holds the scene picture, a black band
 * of legends with a bar-speed slider, a clickable switch and two round lamps. User input goes to
 * the panel: the slider calls setBarSpeed() and a switch click calls clickSwitch(). refresh()
 * reads the panel's frame, switch state, lamp colours and bar speed back into the widgets.
 */
#include "runtime_windows/ui/tollplazawindow.h"

#include "base/ui/colours.h"
#include "runtime_windows/vio_panels.h"

namespace qv {

namespace {
// Makes a white bold 8 point caption, 14 pixels high, at the given position and width inside
// parent.
QLabel *legend(const QString &text, QWidget *parent, int x, int y, int w)
{
    auto *l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: white; font: bold 8pt \"Arial\";"));
    l->setGeometry(x, y, w, 14);
    return l;
}
void paintLamp(QLabel *lamp, uint32_t colour)
{
    // The last colour is stored in a dynamic property so an unchanged lamp is not restyled. The
    // isValid() test makes the first call paint even when colour is 0, since an unset property
    // also reads as 0.
    if (lamp->property("colour").toUInt() == colour && lamp->property("colour").isValid())
        return;
    lamp->setProperty("colour", colour);
    // The 8 pixel border radius gives the lamp its round look.
    lamp->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black; border-radius: 8px;").arg(toQColor(colour).name()));
}
} // namespace

TollPlazaWindow::TollPlazaWindow(TollPlazaPanel &panel, QWidget *owner)
    : VioWindow(panel, QStringLiteral("frmtoll"), QStringLiteral("Toll Plaza"), 6000, 5955, owner), m_toll(panel)
{
    firstPlace = FirstPlace::OverOwner; // it has no place of its own
    Image2 = new VioPicture(QStringLiteral("Image2"), this);
    Image2->setGeometry(0, 0, tw(6000), tw(5130));
    // Black by its palette: a style sheet would reach the speed slider too and hide its parts.
    auto *band = new QWidget(this);
    fillBackground(band, 0x00000000);
    band->setGeometry(0, tw(5130), width(), height() - tw(5130));
    legend(QStringLiteral("Output"), band, 6, 2, 80);
    legend(QStringLiteral("Bar Up - 2"), band, 6, 16, 90);
    legend(QStringLiteral("Bar Down - 3"), band, 6, 30, 90);
    legend(QStringLiteral("Red Light - 0"), band, 100, 16, 90);
    legend(QStringLiteral("Green Light - 1"), band, 100, 30, 100);
    legend(QStringLiteral("Input"), band, 210, 2, 60);
    legend(QStringLiteral("Switch - 0"), band, 210, 16, 80);
    auto *speedCaption = legend(QStringLiteral("Bar Speed"), band, 300, 2, 90);
    speedCaption->setObjectName(QStringLiteral("Label_BarSpeed"));
    HScroll1 = new QScrollBar(Qt::Horizontal, band);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // refresh() keeps this 10 to 100 range in line with the panel's barSpeed.
    HScroll1->setRange(10, 100);
    HScroll1->setGeometry(300, 18, 90, 16);
    HScroll1->setPalette(QPalette());
    // This also fires when refresh() moves the slider, which hands the panel back its own value.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { m_toll.setBarSpeed(v); });

    SEG1_34 = new VioPicture(QStringLiteral("SEG1_34"), this);
    SEG1_34->setGeometry(tw(4700), tw(4300), tw(270), tw(270));
    SEG1_34->setCursor(Qt::PointingHandCursor);
    connect(SEG1_34, &VioPicture::clicked, this, [this] { m_toll.clickSwitch(); });
    auto *switchCaption = new QLabel(QStringLiteral("Switch"), this);
    switchCaption->setGeometry(tw(4600), tw(4050), 50, 14);
    for (int n = 0; n < 2; ++n) {
        Shape1[n] = new QLabel(this);
        Shape1[n]->setObjectName(QStringLiteral("Shape1_%1").arg(n));
        // The two lamps sit side by side, 22 pixels apart: index 0 is red and index 1 is green.
        Shape1[n]->setGeometry(tw(300) + n * 22, tw(900), tw(255), tw(255));
    }
    auto *lightCaption = new QLabel(QStringLiteral("Light"), this);
    lightCaption->setGeometry(tw(300), tw(700), 40, 14);
    auto *barCaption = new QLabel(QStringLiteral("Bar"), this);
    barCaption->setGeometry(tw(2400), tw(3500) - 6, 30, 14); // above the barrier's arm
    connectPanel();
}

void TollPlazaWindow::refresh()
{
    Image2->setPicture(vioart::tollScene(m_toll.frame));
    SEG1_34->setPicture(vioart::toggleSwitch(m_toll.switchOn));
    paintLamp(Shape1[0], m_toll.redLamp);
    paintLamp(Shape1[1], m_toll.greenLamp);
    // setValue() is called only on a difference, so a refresh with no change sends nothing back
    // through valueChanged.
    if (HScroll1->value() != m_toll.barSpeed)
        HScroll1->setValue(m_toll.barSpeed);
}

} // namespace qv
