#pragma once
// Media playback with Qt Multimedia: a QMediaPlayer with its audio output per medium, and a video
// window of its own for media with pictures. A medium that cannot be rendered (missing file, no
// audio device) fails at once; one that turns out not to decode fails a moment later.
#include "runtime_windows/mediaplayback.h"

namespace qv {

class QtMediaBackend : public MediaBackend
{
public:
    std::unique_ptr<MediaGraph> render(const QString &path, QString *error) override;
};

} // namespace qv
