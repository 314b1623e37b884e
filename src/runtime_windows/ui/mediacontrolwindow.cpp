/*
 * Builds the Media Control tool window over the MediaPlaybackModel it is given. Its three buttons,
 * seek slider and volume slider all call the model directly. The only reads from the model are the
 * volume, taken once at construction, and the times. A 100 ms timer fetches the times and writes
 * the time left and the time played into two hidden fields. The timer starts in showEvent after
 * the first placement and stops in hideEvent.
 */
#include "runtime_windows/ui/mediacontrolwindow.h"

#include "base/ui/fixedwindow.h"
#include "base/ui/ontop.h"
#include "base/ui/placement.h"
#include "runtime_windows/mediaplayback.h"
#include "runtime_windows/ui/vioart.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace qv {

MediaControlWindow::MediaControlWindow(MediaPlaybackModel &media, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_media(media)
{
    setUpFixedWindow(*this, QStringLiteral("Form8"), QStringLiteral("Media Control"), QSize(tw(3945), tw(825) + 10));
    // Makes a 26 pixel square tool button with a standard style icon at x on the top row, 4 pixels
    // down.
    auto button = [this](const char *name, QStyle::StandardPixmap icon, int x, const QString &tip) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(tip);
        b->setGeometry(x, 4, 26, 26);
        return b;
    };
    Command2 = button("Command2", QStyle::SP_MediaPlay, 4, QStringLiteral("Run"));
    Command1 = button("Command1", QStyle::SP_MediaPause, 32, QStringLiteral("Pause"));
    Command3 = button("Command3", QStyle::SP_MediaStop, 60, QStringLiteral("Stop"));
    connect(Command2, &QToolButton::clicked, this, [this] { m_media.run(); });
    connect(Command1, &QToolButton::clicked, this, [this] { m_media.pause(); });
    connect(Command3, &QToolButton::clicked, this, [this] {
        m_media.stop();
        m_media.cleanUp();
    });
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(0, 240);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(10);
    HScroll1->setGeometry(92, 4, width() - 96, 14);
    // Seeks on every change; it does not follow the playback.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { m_media.setPosition(v); });
    auto *vol = new QLabel(QStringLiteral("Vol:"), this);
    vol->setGeometry(92, 20, 26, 14);
    HScroll2 = new QScrollBar(Qt::Horizontal, this);
    HScroll2->setObjectName(QStringLiteral("HScroll2"));
    HScroll2->setRange(0, 1000);
    HScroll2->setSingleStep(100);
    HScroll2->setPageStep(200);
    HScroll2->setGeometry(120, 20, width() - 124, 14);
    // Starts at the model's volume scaled by 1000, so 0.5 gives 500. Set before the connect below,
    // so this first change is not written back to the model.
    HScroll2->setValue(int(m_media.volume() * 1000));
    // Dividing by 1000 gives the model a volume from 0.0 to 1.0.
    connect(HScroll2, &QScrollBar::valueChanged, this, [this](int v) { m_media.setVolume(v / 1000.0); });
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Hidden, yet updateTimes still fills it on every tick.
    Text1->hide();
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();
    // The times are read while the window is on screen, often enough for a clock of seconds.
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &MediaControlWindow::updateTimes);
    SetOnTop(this, true); // kept above the other windows from its load on
}

void MediaControlWindow::updateTimes()
{
    const double duration = m_media.duration();
    const double position = m_media.position();
    // Time left is duration minus position: 180.0 and 42.5 give 137.5 seconds, formatted by
    // FormatHMS.
    Text1->setText(FormatHMS(duration - position));
    Text2->setText(FormatHMS(position));
}

void MediaControlWindow::showEvent(QShowEvent *event)
{
    placeOnce(*this, m_placed, FirstPlace::OverOwner);
    QWidget::showEvent(event);
    // Started after placement and the base show handling, and stopped on hide, so times are polled
    // only while the window is visible.
    m_timer.start();
}

void MediaControlWindow::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

} // namespace qv
