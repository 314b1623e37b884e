/*
 * Builds the Digital IO Board on VioWindow and keeps it in step with a DigitalIoPanel. Clicks on
 * the sixteen pictures and toggles of Check1 go to the panel. refresh reads the panel's inputOn,
 * outputLit and offline state back into the pictures and the box. Showing and hiding the window
 * are reported to the panel through setShown.
 */
#include "runtime_windows/ui/digitaliowindow.h"

#include "runtime_windows/vio_panels.h"

#include <QGroupBox>
#include <QLabel>
#include <QScreen>

namespace qv {

namespace {
QLabel *label(const QString &name, const QString &text, QWidget *parent, const QColor &colour)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    return l;
}
} // namespace

DigitalIoWindow::DigitalIoWindow(DigitalIoPanel &panel, QWidget *owner)
    : VioWindow(panel, QStringLiteral("frmIO"), QStringLiteral("Digital IO Board"), 3705, 2355, owner), m_io(panel),
      m_off(vioart::lamp(QColor(150, 150, 150), false, 20)), m_outputOn(vioart::lamp(QColor(255, 40, 30), true, 20)),
      m_inputOn(vioart::lamp(QColor(60, 255, 60), true, 20))
{
    setStyleSheet(QStringLiteral("DigitalIoWindow { background: #008000; } QGroupBox { font-weight: bold; }"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    setPalette(pal);

    auto makeRow = [this](const QString &frameName, const QString &caption, const QColor &captionColour, int top,
                          const QString &pictureName, VioPicture **pictures, int firstLabel) {
        auto *frame = new QGroupBox(caption, this);
        frame->setObjectName(frameName);
        frame->setStyleSheet(QStringLiteral("QGroupBox { color: %1; border: 1px solid #c0ffc0; margin-top: 8px; }"
                                            "QGroupBox::title { subcontrol-origin: margin; left: 6px; }")
                                 .arg(captionColour.name()));
        frame->setGeometry(4, top, width() - 8, 62);
        for (int n = 0; n < 8; ++n) {
            // Pictures run right to left, 24 pixels apart: element 0 sits 36 pixels from the right
            // edge and element 7 at width() - 204.
            const int x = width() - 8 - 28 - n * 24; // element 0 at the right end
            // Captions are numbered from firstLabel, so the input row gets Label3_0 to Label3_7
            // and the output row gets Label3_8 to Label3_15.
            auto *num = label(QStringLiteral("Label3_%1").arg(firstLabel + n), QString::number(n), frame, QColor(0xC0, 0xFF, 0xFF));
            num->setGeometry(x + 6, 16, 12, 14);
            pictures[n] = new VioPicture(QStringLiteral("%1_%2").arg(pictureName).arg(n), frame);
            pictures[n]->setGeometry(x, 32, 20, 20);
        }
    };
    makeRow(QStringLiteral("Frame1_2"), QStringLiteral("Digital Input"), QColor(0xFF, 0xFF, 0), 2, QStringLiteral("DI0"), DI0, 0);
    makeRow(QStringLiteral("Frame1_1"), QStringLiteral("Digital Output"), QColor(0xFF, 0, 0), 66, QStringLiteral("DOP0"), DOP0, 8);
    for (int n = 0; n < 8; ++n) {
        // Each lambda captures its own n, so a click passes that picture's index to the panel.
        connect(DI0[n], &VioPicture::clicked, this, [this, n] { m_io.clickInput(n); });
        connect(DOP0[n], &VioPicture::clicked, this, [this, n] { m_io.clickOutput(n); });
    }
    auto *caption = label(QStringLiteral("Label1"), QStringLiteral("Offline Simulation Tick Here >>"), this, Qt::white);
    caption->setGeometry(8, height() - 24, width() - 40, 18);
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(width() - 26, height() - 24, 20, 18);
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { m_io.setOffline(on); });
    // Every picture and Check1 exist by this point, and refresh dereferences all of them without a
    // null check.
    connectPanel();
}

void DigitalIoWindow::refresh()
{
    // The window's three hidden pictures, shared by every input and output.
    const QPixmap &off = m_off, &outputOn = m_outputOn, &inputOn = m_inputOn;
    for (int n = 0; n < 8; ++n) {
        DI0[n]->setPicture(m_io.inputOn[size_t(n)] ? inputOn : off);
        DOP0[n]->setPicture(m_io.outputLit[size_t(n)] ? outputOn : off);
    }
    // setChecked fires toggled only on a change. The box is set only when it disagrees with the
    // panel, and the resulting toggle hands the panel its own offline value through setOffline.
    if (Check1->isChecked() != m_io.offline)
        Check1->setChecked(m_io.offline);
}

void DigitalIoWindow::showEvent(QShowEvent *event)
{
    // The flag is handed to placeOnceAt. Without a screen, placeOnceAt is never called and the
    // flag is left as it was, so a later show tries again.
    if (!m_placedAtLoad) {
        // Placed at load: 2900 twips right of and 2200 twips above the centred position.
        if (QScreen *s = screen()) {
            const QRect area = s->geometry();
            placeOnceAt(*this, m_placedAtLoad,
                        QPoint(area.x() + (area.width() - width()) / 2 + tw(2900),
                               area.y() + (area.height() - height()) / 2 - tw(2200)));
        }
    }
    QWidget::showEvent(event);
    // The panel hears of the show after Qt's own handling, and of a hide after Qt's handling too.
    m_io.setShown(true);
}

void DigitalIoWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_io.setShown(false);
}

} // namespace qv
