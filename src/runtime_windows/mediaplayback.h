#pragma once
// The one media player of the program: the MEDIA block, the home alarm and the Media Control
// window share it. Loading a file releases what was loaded before (which stops it) and renders
// the new file through a backend; a file that cannot be rendered shows the box "Render error no
// rendering device found" and leaves nothing loaded. Without anything loaded every control does
// nothing.
#include "engine/virtualio.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace qv {

class Prompter;

// One rendered medium: dropping it ends its playback.
class MediaGraph
{
public:
    virtual ~MediaGraph() = default;
    virtual void run() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual double duration() const = 0; // seconds
    virtual double position() const = 0; // seconds
    virtual void setPosition(double seconds) = 0;
    virtual void setVolume(double volume) = 0; // 0..1
};

class MediaBackend
{
public:
    virtual ~MediaBackend() = default;
    // Builds the playback of the file, or null (with a reason in *error). A failure that shows
    // only later (a format that cannot be decoded) is reported through failed.
    virtual std::unique_ptr<MediaGraph> render(const QString &path, QString *error) = 0;
    std::function<void(MediaGraph *graph, const QString &reason)> failed;
};

class MediaPlaybackModel : public QObject, public MediaPlayback
{
    Q_OBJECT
public:
    MediaPlaybackModel(MediaBackend &backend, Prompter &prompter, QObject *parent = nullptr);
    ~MediaPlaybackModel() override;

    bool loadMediaFile(const QString &path, bool quiet = false) override;
    void run() override;
    void pause() override;
    void stop() override;
    void setPosition(double seconds) override;
    void cleanUp() override;

    bool loaded() const { return bool(m_graph); }
    QString fileName() const { return m_file; }
    double duration() const;
    double position() const;
    // 0..1; kept for the next medium too.
    void setVolume(double volume);
    double volume() const { return m_volume; }

signals:
    void loadedChanged();

private:
    void renderFailed(bool quiet);

    MediaBackend &m_backend;
    Prompter &m_prompter;
    std::unique_ptr<MediaGraph> m_graph;
    QString m_file;
    bool m_quiet = false;
    double m_volume = 1.0;
};

// "hh:mm:ss" of a number of seconds (fraction dropped); under 1 s "00:00:00"; from 25 hours on
// "24:59:59".
QString FormatHMS(double seconds);

} // namespace qv
