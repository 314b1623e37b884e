/*
 * Renders media files through Qt Multimedia. render checks that the file exists and that an audio
 * output is present. It then returns a QtMediaGraph, which owns a QMediaPlayer and a QAudioOutput
 * for that file. The graph maps MediaGraph calls onto the player and converts milliseconds to
 * seconds. It opens a separate video window once the medium turns out to have pictures. The first
 * player error or invalid-media status goes out through the backend's failed callback, delivered
 * through queued connections.
 */
#include "runtime_windows/ui/qtmediabackend.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QVideoWidget>

namespace qv {

namespace {

class QtMediaGraph : public QObject, public MediaGraph
{
public:
    QtMediaGraph(QtMediaBackend &backend, const QString &file) : m_backend(backend)
    {
        m_player.setAudioOutput(&m_audio);
        // Failures are reported from the event loop, never from inside the player's own signal:
        // the report releases this graph.
        connect(&m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error e, const QString &text) {
            if (e != QMediaPlayer::NoError)
                reportLater(text);
        }, Qt::QueuedConnection);
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::InvalidMedia)
                reportLater(QStringLiteral("invalid media"));
        }, Qt::QueuedConnection);
        connect(&m_player, &QMediaPlayer::hasVideoChanged, this, [this](bool video) {
            if (video)
                showVideo();
        });
        // The file name becomes the video window's title.
        m_title = QFileInfo(file).fileName();
        // The source is set last, after every connection, so status and error changes from this
        // load are caught.
        m_player.setSource(QUrl::fromLocalFile(file));
    }

    ~QtMediaGraph() override
    {
        // The player is stopped and detached from the video widget before the widget is deleted.
        // The QPointer is already null if the user closed that window and WA_DeleteOnClose freed
        // it.
        m_player.stop();
        m_player.setVideoOutput(nullptr);
        delete m_video.data();
    }

    void run() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    // Player times are in milliseconds: 90500 ms gives 90.5 seconds.
    double duration() const override { return m_player.duration() / 1000.0; }
    double position() const override { return m_player.position() / 1000.0; }
    // Negative seconds clamp to 0; 2.5 seconds becomes 2500 ms.
    void setPosition(double seconds) override { m_player.setPosition(qint64(qMax(0.0, seconds) * 1000)); }
    void setVolume(double volume) override { m_audio.setVolume(float(volume)); }

private:
    void reportLater(const QString &reason)
    {
        // Only the first failure is reported, since the report may release this graph.
        if (m_reported)
            return;
        m_reported = true;
        // failed may be empty; the failure is then only marked as reported.
        if (m_backend.failed)
            m_backend.failed(this, reason);
    }

    void showVideo()
    {
        // hasVideoChanged may fire more than once, but at most one window exists per graph at a
        // time.
        if (m_video)
            return;
        // The medium's pictures go to a window of their own, as the classic player did.
        m_video = new QVideoWidget;
        m_video->setObjectName(QStringLiteral("MediaVideo"));
        // The user may close the video window; m_video then turns null, and a later
        // hasVideoChanged(true) makes a new one.
        m_video->setAttribute(Qt::WA_DeleteOnClose);
        m_video->setWindowTitle(m_title);
        m_video->resize(480, 360);
        m_player.setVideoOutput(m_video.data());
        m_video->show();
    }

    QtMediaBackend &m_backend;
    QMediaPlayer m_player;
    QAudioOutput m_audio;
    QPointer<QVideoWidget> m_video;
    QString m_title;
    bool m_reported = false;
};

} // namespace

std::unique_ptr<MediaGraph> QtMediaBackend::render(const QString &path, QString *error)
{
    const QString file = existingMediaFile(path);
    // An empty name from existingMediaFile means no file was found.
    if (file.isEmpty()) {
        *error = QStringLiteral("no such file");
        return nullptr;
    }
    if (QMediaDevices::audioOutputs().isEmpty()) {
        *error = QStringLiteral("no audio device");
        return nullptr;
    }
    // The graph holds a reference to this backend, so the backend must outlive every graph it
    // renders.
    return std::make_unique<QtMediaGraph>(*this, file);
}

} // namespace qv
