/*
 * Holds at most one MediaGraph rendered by a MediaBackend. Loading first releases the previous
 * graph, then renders the new file, applies the stored volume and emits loadedChanged. A failure,
 * whether at render time or later through the backend's failed callback, drops the graph and shows
 * the render error unless the load was quiet. Every control forwards only while a graph is loaded.
 */
#include "runtime_windows/mediaplayback.h"

#include <cmath>

namespace qv {

MediaPlaybackModel::MediaPlaybackModel(MediaBackend &backend, Prompter &prompter, QObject *parent)
    : QObject(parent), m_backend(backend), m_prompter(prompter)
{
    // The callback captures this, so the destructor must clear it.
    m_backend.failed = [this](MediaGraph *graph, const QString &) {
        // A late failure of a medium that has been replaced meanwhile is no longer ours.
        if (graph && graph == m_graph.get())
            renderFailed(m_quiet);
    };
}

MediaPlaybackModel::~MediaPlaybackModel()
{
    // The callback is cleared first, so no failure report reaches the model while it is being torn
    // down.
    m_backend.failed = nullptr;
    m_graph.reset();
}

bool MediaPlaybackModel::loadMediaFile(const QString &path, bool quiet)
{
    cleanUp();
    m_file = path;
    m_quiet = quiet;
    QString error;
    // An empty path skips the backend and takes the failure path.
    m_graph = path.isEmpty() ? nullptr : m_backend.render(path, &error);
    if (!m_graph) {
        renderFailed(quiet);
        return false;
    }
    // The volume is kept from earlier loads, so a new medium plays at the last volume set.
    m_graph->setVolume(m_volume);
    emit loadedChanged();
    return true;
}

void MediaPlaybackModel::renderFailed(bool quiet)
{
    // Nothing is emitted here when no graph was loaded.
    cleanUp();
    if (!quiet)
        showRenderError(m_prompter);
}

void MediaPlaybackModel::run()
{
    if (m_graph)
        m_graph->run();
}

void MediaPlaybackModel::pause()
{
    if (m_graph)
        m_graph->pause();
}

void MediaPlaybackModel::stop()
{
    if (m_graph)
        m_graph->stop();
}

void MediaPlaybackModel::setPosition(double seconds)
{
    if (m_graph)
        m_graph->setPosition(seconds);
}

void MediaPlaybackModel::cleanUp()
{
    if (!m_graph)
        return;
    m_graph.reset();
    emit loadedChanged();
}

double MediaPlaybackModel::duration() const { return m_graph ? m_graph->duration() : 0.0; }

double MediaPlaybackModel::position() const { return m_graph ? m_graph->position() : 0.0; }

void MediaPlaybackModel::setVolume(double volume)
{
    // Out-of-range values are clamped; for example, 1.5 becomes 1.0.
    m_volume = qBound(0.0, volume, 1.0);
    if (m_graph)
        m_graph->setVolume(m_volume);
}

QString FormatHMS(double seconds)
{
    const double whole = std::floor(seconds);
    // The negated test also sends NaN to "00:00:00".
    if (!(whole >= 1))
        return QStringLiteral("00:00:00");
    // From 24 whole hours on the clock stops at its last second.
    if (whole >= 24.0 * 3600 + 3600)
        return QStringLiteral("24:59:59");
    const qint64 s = qint64(whole);
    // For example, 3725.9 is floored to 3725, which gives h 1, m 2, sec 5 and the text "01:02:05".
    const qint64 h = s / 3600, m = (s - h * 3600) / 60, sec = s % 60;
    return QStringLiteral("%1:%2:%3").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(sec, 2, 10, QLatin1Char('0'));
}

} // namespace qv
