/*
 * Implements the shared panel life cycle and each project's actions. A panel loads when its window
 * is opened or needed and unloads when the window closes, reporting to the tick through
 * serviceChanged and stirred. Writes through set() mark the panel dirty, and flush() turns that
 * into a single changed() signal. Animations advance one step per clock callback and end when the
 * generation changes or the panel unloads; done is still called.
 */
#include "runtime_windows/vio_panels.h"

#include "base/clock.h"

#include <QPointer>
#include <memory>

namespace qv {

// ---- VioPanel ----

void VioPanel::open()
{
    ensureLoaded();
    setOpenFlag(true);
}

void VioPanel::setOpenFlag(bool open)
{
    if (m_open == open)
        return;
    m_open = open;
    emit serviceChanged();
}

void VioPanel::ensureLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    load();
    // touch() marks everything as changed, so flush() emits changed() even when load() wrote
    // values equal to the old ones.
    touch();
    flush();
    emit serviceChanged();
}

void VioPanel::windowClosed()
{
    ++m_generation; // animations of the closed window end at their next step
    m_loaded = false;
    m_open = false;
    emit serviceChanged();
}

void VioPanel::flush()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    emit changed();
}

// The callbacks are shared across the chain of timer callbacks rather than copied at each step.
// The generation captured here ties the chain to the current load of the window.
void VioPanel::animate(std::function<bool(int)> step, std::function<int()> pauseMs, Done done)
{
    animationStep(m_generation, 0, std::make_shared<std::function<bool(int)>>(std::move(step)),
                  std::make_shared<std::function<int()>>(std::move(pauseMs)), std::move(done));
}

void VioPanel::animationStep(quint64 generation, int k, std::shared_ptr<std::function<bool(int)>> step,
                             std::shared_ptr<std::function<int()>> pause, Done done)
{
    // The animation ends on a newer generation, an unloaded panel, or a step that returns false;
    // the last flush shows the final state before done runs.
    if (generation != m_generation || !m_loaded || !(*step)(k)) {
        flush();
        done();
        return;
    }
    flush();
    // The pause is read afresh after every step: moving the slider changes the steps to come.
    QPointer<VioPanel> self(this);
    // If the panel is deleted during the pause, done still runs, so whatever waits on the
    // animation is released.
    clock().callAfter((*pause)(), [self, generation, k, step, pause, done] {
        if (!self) {
            done();
            return;
        }
        self->animationStep(generation, k + 1, step, pause, done);
    });
}

// ---- Digital IO ----

void DigitalIoPanel::load()
{
    inputToggle[0] = 0;
    outputToggle[0] = 0;
    offline = false;
    inputOn.fill(false);
    outputLit.fill(false);
}

void DigitalIoPanel::clickInput(int n)
{
    // With litAt 0, a toggle of 0 lights the picture and becomes 1; the next click darkens it and
    // sets the toggle back to 0.
    clickToggle(inputOn[n], inputToggle[n], 0);
}

void DigitalIoPanel::clickOutput(int n)
{
    clickToggle(outputLit[n], outputToggle[n], 0);
}

void DigitalIoPanel::setOffline(bool on)
{
    set(offline, on);
    flush();
    stir();
}

void DigitalIoPanel::windowClosed()
{
    // The flag stays set: the window comes back hidden, reloaded (offline box unticked).
    VioPanel::windowClosed();
    m_shown = false;
    ensureLoaded();
    setOpenFlag(true);
}

void DigitalIoPanel::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit serviceChanged();
}

// ---- 7 Segment ----

void SevenSegmentPanel::load()
{
    segmentLit.fill(false);
    buttonOn.fill(false);
    offline = true;
}

void SevenSegmentPanel::clickButton(int n)
{
    // Buttons light at toggle 1. From the initial 0, the first click leaves the button dark and
    // sets the toggle to 1; the second click lights it.
    clickToggle(buttonOn[n], toggle[n], 1);
}

void SevenSegmentPanel::setOffline(bool on)
{
    set(offline, on);
    flush();
    stir();
}

// ---- Toll plaza ----

void TollPlazaPanel::load()
{
    frame = 0;
    switchOn = false;
    redLamp = kRed;
    greenLamp = kDarkGreen;
    barSpeed = 50;
}

void TollPlazaPanel::clickSwitch()
{
    clickToggle(switchOn, toggle, 1);
}

void TollPlazaPanel::setBarSpeed(int ms) { barSpeed = qBound(10, ms, 100); }

void TollPlazaPanel::rg()
{
    set(redLamp, kRed);
    set(greenLamp, kDarkGreen);
}

void TollPlazaPanel::cg()
{
    set(redLamp, kDarkRed);
    set(greenLamp, kGreen);
}

void TollPlazaPanel::barUp(Done done)
{
    // Frames 0..12 are set for k = 0..12, and k = 13 ends the animation. At barSpeed 50 that is 13
    // pauses, about 650 ms.
    animate([this](int k) {
        if (k > 12)
            return false;
        set(frame, k);
        return true;
    }, [this] { return barSpeed; }, std::move(done));
}

void TollPlazaPanel::barDown(Done done)
{
    animate([this](int k) {
        if (k > 12)
            return false;
        set(frame, 12 - k);
        return true;
    }, [this] { return barSpeed; }, std::move(done));
}

// ---- Water flow ----

void WaterFlowPanel::load()
{
    waterStart = false;
    startBright = false;
    tank = 100;
    speed = 50;
    demo = false;
    highSwitch = Level::Neutral;
    lowSwitch = Level::On;
    levelLow = levelHigh = valveOpen = heaterOn = false;
    valvePicOpen = false;
    heaterPicOn = false;
}

void WaterFlowPanel::clickStart()
{
    waterStart = true;
    waterStop = false;
    set(startBright, true);
    flush();
    stir();
}

void WaterFlowPanel::clickStop()
{
    waterStop = true;
    waterStart = false;
    set(startBright, false);
    flush();
    stir();
}

void WaterFlowPanel::clickHigh()
{
    // These flags are not shown, so nothing is flushed; the stir alone makes the tick copy them to
    // inputs 0 and 1.
    levelLow = false;
    levelHigh = true;
    stir();
}

void WaterFlowPanel::clickLow()
{
    levelLow = true;
    levelHigh = false;
    stir();
}

void WaterFlowPanel::setSpeed(int ms) { speed = qBound(10, ms, 100); }

void WaterFlowPanel::setDemo(bool on)
{
    set(demo, on);
    flush();
}

// The tick calls this while the window is closed, so clicks made earlier are not fed to the inputs
// when it reopens.
void WaterFlowPanel::clearFlags() { waterStart = waterStop = levelHigh = levelLow = heaterOn = valveOpen = false; }

void WaterFlowPanel::waterUp(Done done)
{
    // The tank fills for k = 0..99, from 100 down to 1. At speed 50 that is 100 pauses, 5 s. At k
    // = 100 the switches flip and, in demo, the level flags act as if the high switch had been
    // clicked.
    animate([this](int k) {
        if (k >= 100) {
            if (demo) {
                levelHigh = true;
                levelLow = false;
            }
            set(highSwitch, Level::On);
            set(lowSwitch, Level::Off);
            valveOpen = true;
            return false;
        }
        set(tank, 100 - k);
        return true;
    }, [this] { return speed; }, std::move(done));
}

void WaterFlowPanel::waterDown(Done done)
{
    animate([this](int k) {
        if (k >= 100) {
            if (demo) {
                levelLow = true;
                levelHigh = false;
            }
            set(highSwitch, Level::Off);
            set(lowSwitch, Level::On);
            heaterOn = true;
            return false;
        }
        set(tank, k + 1);
        return true;
    }, [this] { return speed; }, std::move(done));
}

// ---- Home ----

void HomePanel::load()
{
    toggle = 0;
    lightsOn = false;
    detectorOn = false;
}

void HomePanel::clickDetector()
{
    clickToggle(detectorOn, toggle, 0);
}

// ---- LED board ----

void LedBoardPanel::load()
{
    // Switches load on with toggle 1; with litAt 0, the first click turns a switch off and sets
    // its toggle to 0.
    toggle.fill(1);
    switchOn.fill(true);
    ledColour.fill(-1);
    litColour = 1;
}

void LedBoardPanel::clickSwitch(int n)
{
    clickToggle(switchOn[n], toggle[n], 0);
}

// ---- Rocket launcher ----

void RocketPanel::load()
{
    launchPressed = false;
    rocketTop = kLoadTop;
    padVisible = rocketVisible = true;
    labelVisible = false;
}

void RocketPanel::clickLaunch()
{
    launchPressed = true;
    stir();
}

void RocketPanel::clickReset()
{
    set(rocketTop, int(kResetTop));
    set(labelVisible, false);
    set(rocketVisible, true);
    set(padVisible, true);
    launchPressed = false;
    flush();
    stir(); // back on the pad: a held O1 launches it again
}

void RocketPanel::launch(Done done)
{
    // The rocket rises 10 twips every 10 ms while its top is above kGoneTop. From 3340 that takes
    // 684 moves to reach -3500, then the label shows.
    animate([this](int) {
        if (rocketTop > kGoneTop) {
            set(rocketTop, rocketTop - 10);
            return true;
        }
        set(labelVisible, true);
        return false;
    }, [] { return 10; }, std::move(done));
}

} // namespace qv
