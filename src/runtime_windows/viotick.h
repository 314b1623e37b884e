#pragma once
// The synchronisation tick of the Virtual Projects: every millisecond one pass reads the switches
// of the open project windows and the Digital IO window into the virtual inputs, turns them into
// the input values, shows the outputs in the windows and runs the toll plaza, water tank, rocket
// and alarm actions, in a fixed order of steps.
//
// A pass whose step runs an animation is suspended until the animation ends (the rest of the
// pass then runs); passes never nest, and the next pass is scheduled only when one has ended.
// While no window needs serving the tick rests: a pass after the last window closed leaves the
// state as the classic endless timer would, and further passes would change nothing. It rests too
// after a pass that changed nothing, as the next one would change nothing either: a block, the
// board or the user changing an output or a switch brings it back one interval later, when the
// endless timer's next pass would have come.
#include <QObject>
#include <QString>

namespace qv {

class Clock;
class MediaPlayback;
class VirtualIoState;

class VirtualIoTick : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 1;

    VirtualIoTick(VirtualIoState &state, Clock &clock, QObject *parent = nullptr);
    ~VirtualIoTick() override;

    // The player of the home alarm and its sound file; without a player the alarm is silent.
    void setMedia(MediaPlayback *media) { m_media = media; }
    void setAlarmFile(const QString &path) { m_alarmFile = path; }

    // Runs a pass now unless one is in progress (tests, and a window that wants to be painted).
    void runPass();
    // Makes sure a pass follows soon when something needs serving.
    void wake();
    // Something the passes read changed: the next pass follows after the interval.
    void stir();

    bool passInProgress() const { return m_inPass; }
    bool scheduled() const { return m_timerId != 0; }
    quint64 passes() const { return m_passes; }

private:
    void continuePass();
    // Runs step s; false when it suspended (its completion continues the pass).
    bool runStep(int s);
    bool suspendFor(const std::function<void(std::function<void()>)> &start, std::function<void()> after);
    void finishPass();
    void schedule(qint64 ms);
    void alarm();

    VirtualIoState &m_state;
    Clock &m_clock;
    MediaPlayback *m_media = nullptr;
    QString m_alarmFile;
    bool m_inPass = false;
    bool m_wakeAfterPass = false;
    bool m_stirredInPass = false;
    quint64 m_changesAtStart = 0;
    int m_step = 0;
    int m_timerId = 0;
    quint64 m_passes = 0;
};

} // namespace qv
