/*
 * Holds the run-time input and output state, its tick, the robot maze model and the one media
 * player, and builds each project window on first request. create() looks the text up in a hash of
 * QPointers, which read as null once their widget is deleted, so a window that is gone is built
 * again on the next request. choose() and the show methods open the window's panel before showing
 * it, and the destructor deletes any live windows before the models they display.
 */
#include "runtime_windows/ui/virtualprojects.h"

#include "base/rootfolder.h"
#include "runtime_windows/ui/mediacontrolwindow.h"
#include "runtime_windows/ui/digitaliowindow.h"
#include "runtime_windows/ui/tollplazawindow.h"
#include "runtime_windows/ui/qtmediabackend.h"
#include "runtime_windows/ui/smallprojects.h"
#include "runtime_windows/ui/waterflow.h"

namespace qv {

namespace {
const QString kDigitalIo = QStringLiteral("Digital IO");
const QString kMediaControl = QStringLiteral("Media Control");
} // namespace

// A null backend falls back to QtMediaBackend. m_tick is built from m_state, so m_state must stay
// declared before m_tick in the class.
VirtualProjects::VirtualProjects(QWidget *owner, Clock &clock, Prompter &prompter, std::unique_ptr<MediaBackend> backend,
                                 QObject *parent)
    : QObject(parent), m_owner(owner), m_prompter(prompter), m_state(clock), m_tick(m_state, clock),
      m_backend(backend ? std::move(backend) : std::make_unique<QtMediaBackend>())
{
    // The tick gets a raw pointer to this model and uses it only for the home project's alarm
    // sound.
    m_media = std::make_unique<MediaPlaybackModel>(*m_backend, prompter);
    m_tick.setMedia(m_media.get());
    m_tick.setAlarmFile(rootPath(QStringLiteral("Media Files\\Sounds\\warning1.wav")));
}

// Deleting a QPointer that already reads null does nothing, so windows closed earlier are skipped.
VirtualProjects::~VirtualProjects()
{
    // The windows show the models held here: they go first.
    for (const QPointer<QWidget> &w : std::as_const(m_windows))
        delete w.data();
}

const QStringList &VirtualProjects::entries()
{
    static const QStringList e{QStringLiteral("Robot Maze"),      QStringLiteral("Traffic Light"),
                               QStringLiteral("Light Wheel"),     QStringLiteral("Flashing Tree"),
                               QStringLiteral("Toll Plaza"),      QStringLiteral("7-Segment"),
                               QStringLiteral("Home Automation"), QStringLiteral("Led Board"),
                               QStringLiteral("Water Flow"),      QStringLiteral("Rocket Launcher")};
    return e;
}

// Null both for a text that never had a window and for one whose window has been deleted.
QWidget *VirtualProjects::window(const QString &entry) const { return m_windows.value(entry).data(); }

QWidget *VirtualProjects::create(const QString &entry)
{
    if (QWidget *w = window(entry))
        return w;
    QWidget *w = nullptr;
    VirtualIoState &s = m_state;
    if (entry == QLatin1String("Robot Maze"))
        w = new RobotMazeWindow(m_robot, m_prompter, m_chooser, m_owner);
    else if (entry == QLatin1String("Traffic Light"))
        w = new TrafficLightWindow(s.trafficLight, m_owner);
    else if (entry == QLatin1String("Light Wheel"))
        w = new LightWheelWindow(s.lightWheel, m_owner);
    else if (entry == QLatin1String("Flashing Tree"))
        w = new FlashingTreeWindow(s.flashingTree, m_owner);
    else if (entry == QLatin1String("Toll Plaza"))
        w = new TollPlazaWindow(s.tollPlaza, m_owner);
    else if (entry == QLatin1String("7-Segment"))
        w = new SevenSegmentWindow(s.sevenSegment, m_owner);
    else if (entry == QLatin1String("Home Automation"))
        w = new HomeAutomationWindow(s.home, m_owner);
    else if (entry == QLatin1String("Led Board"))
        w = new LedBoardWindow(s.ledBoard, m_owner);
    else if (entry == QLatin1String("Water Flow"))
        w = new WaterFlowWindow(s.waterFlow, m_owner);
    else if (entry == QLatin1String("Rocket Launcher"))
        w = new RocketLauncherWindow(s.rocket, m_owner);
    else if (entry == kDigitalIo)
        w = new DigitalIoWindow(s.io, m_owner);
    else if (entry == kMediaControl)
        w = new MediaControlWindow(*m_media, m_owner);
    // An unknown text leaves w null and is not recorded in the hash.
    if (w)
        m_windows.insert(entry, w);
    return w;
}

void VirtualProjects::choose(const QString &entry)
{
    // This check guards the static_casts below: each of the ten chooser texts makes create()
    // return a window.
    if (!entries().contains(entry))
        return;
    // Robot Maze is shown without opening any panel; its window is built from the maze model, not
    // from one of the state's panels.
    if (entry == QLatin1String("Robot Maze")) {
        static_cast<RobotMazeWindow *>(create(entry))->showWindow();
        return;
    }
    auto *w = static_cast<VioWindow *>(create(entry));
    // Opening first loads the panel and sets its open flag, so the window's first paint and the
    // tick both see it open.
    w->panel().open();
    w->showWindow();
}

void VirtualProjects::showDigitalIo()
{
    auto *w = static_cast<DigitalIoWindow *>(create(kDigitalIo));
    w->panel().open();
    w->show();
    w->raise();
}

void VirtualProjects::showMediaControl()
{
    QWidget *w = create(kMediaControl);
    // Only a hidden window is recentred on the owner's top-level frame; a visible one stays where
    // it is.
    if (!w->isVisible() && m_owner) {
        const QRect owner = m_owner->window()->frameGeometry();
        w->move(owner.center() - w->rect().center());
    }
    w->show();
    w->raise();
}

void VirtualProjects::clearVisualIoBits(OnDelayTimers *timers) { m_state.clearVisualIoBits(timers); }

} // namespace qv
