#pragma once
// MediaControlWindow, "Media Control": run, pause and stop for whatever the one media player holds, a seek
// slider over the first four minutes and a volume slider. The window keeps no playback state.
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace qv {

class MediaPlaybackModel;

class MediaControlWindow : public QWidget
{
    Q_OBJECT
public:
    MediaControlWindow(MediaPlaybackModel &media, QWidget *owner);

    QToolButton *Command2 = nullptr; // run
    QToolButton *Command1 = nullptr; // pause
    QToolButton *Command3 = nullptr; // stop
    QScrollBar *HScroll1 = nullptr;  // position, 0..240 s
    QScrollBar *HScroll2 = nullptr;  // volume, 0..1000
    QLineEdit *Text1 = nullptr;      // time left (hidden)
    QLineEdit *Text2 = nullptr;      // time played (hidden)

    void updateTimes();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    MediaPlaybackModel &m_media;
    QTimer m_timer;
    bool m_placed = false;
};

} // namespace qv
