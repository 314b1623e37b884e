#pragma once
// The Virtual Projects of the main window: the run-time input and output state with its tick, the
// robot maze, the one media player, and the single instance of each of their windows, created on
// first use. The shell hands the models to the interpreter and routes its menu entries here.
#include "runtime_windows/mediaplayback.h"
#include "runtime_windows/robotmaze.h"
#include "runtime_windows/ui/robotmazewindow.h"
#include "runtime_windows/viotick.h"
#include "runtime_windows/virtualiostate.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

namespace qv {

class Clock;
class MediaControlWindow;
class OnDelayTimers;
class Prompter;
class DigitalIoWindow;

class VirtualProjects : public QObject
{
    Q_OBJECT
public:
    // owner: the main window, which owns every window shown from here. backend: null for Qt's.
    VirtualProjects(QWidget *owner, Clock &clock, Prompter &prompter, std::unique_ptr<MediaBackend> backend = nullptr,
                    QObject *parent = nullptr);
    ~VirtualProjects() override;

    // The chooser's entries, in order.
    static const QStringList &entries();

    VirtualIoState &state() { return m_state; }
    VirtualIoTick &tick() { return m_tick; }
    RobotMazeModel &robot() { return m_robot; }
    MediaPlaybackModel &media() { return *m_media; }

    void setFileChooser(RobotMazeWindow::FileChooser chooser) { m_chooser = std::move(chooser); }

    // A chooser entry, by its exact text: sets its open flag and shows its window. Other texts do
    // nothing.
    void choose(const QString &entry);
    // Either Digital IO menu entry.
    void showDigitalIo();
    void showMediaControl();
    void clearVisualIoBits(OnDelayTimers *timers);

    // The window of an entry ("Toll Plaza"), or of "Digital IO" / "Media Control", if it exists.
    QWidget *window(const QString &entry) const;

private:
    QWidget *create(const QString &entry);

    QWidget *m_owner;
    Prompter &m_prompter;
    VirtualIoState m_state;
    VirtualIoTick m_tick;
    RobotMazeModel m_robot;
    std::unique_ptr<MediaBackend> m_backend;
    std::unique_ptr<MediaPlaybackModel> m_media;
    RobotMazeWindow::FileChooser m_chooser;
    QHash<QString, QPointer<QWidget>> m_windows;
};

} // namespace qv
