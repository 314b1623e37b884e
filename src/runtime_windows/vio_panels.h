#pragma once
// What each Virtual Project window and the Digital IO window shows, kept as plain state for as
// long as the program runs: which picture each lamp, segment and switch shows, the switches'
// toggle numbers, sliders and the project flags. A window widget only mirrors its panel and
// forwards clicks to it; the synchronisation tick reads and writes panels, never widgets, so the
// whole behaviour runs headless.
//
// A panel is "loaded" while its window exists; load() gives it the window's load-time pictures.
// isOpen() is the window's open flag for the tick. Closing the window unloads the panel: a
// running animation sees that at its next step and ends.
#include <QObject>
#include <array>
#include <cstdint>
#include <functional>

namespace qv {

class Clock;

class VioPanel : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void()>;

    explicit VioPanel(Clock &clock, QObject *parent = nullptr) : QObject(parent), m_clock(clock) {}

    bool isOpen() const { return m_open; }
    bool isLoaded() const { return m_loaded; }
    // The chooser: sets the open flag; loads the window unless it is loaded.
    void open();
    // The window closed (unloaded): the flag clears and any animation ends.
    virtual void windowClosed();
    // Creates the window's state without showing it (a command that works on a hidden window).
    void ensureLoaded();
    // Emits changed() when something shown changed since the last call.
    void flush();
    // Counts the changes to what the window shows: a pass that moved it changed something.
    quint64 changes() const { return m_changes; }

signals:
    void changed();
    // The user changed something the tick reads or shows: a pass must follow.
    void stirred();
    // The open flag or the loaded state changed: the tick may have to run again.
    void serviceChanged();

protected:
    virtual void load() = 0;
    // Marks what the window shows as changed.
    void touch()
    {
        m_dirty = true;
        ++m_changes;
    }
    template<typename T>
    void set(T &field, const T &value)
    {
        if (field != value) {
            field = value;
            touch();
        }
    }
    void stir() { emit stirred(); }
    // A click on a two-state picture: it lights when its toggle number stood at litAt, and the
    // number flips between 0 and 1.
    void clickToggle(bool &lit, uint8_t &toggle, uint8_t litAt)
    {
        const bool on = toggle == litAt;
        set(lit, on);
        toggle = on ? uint8_t(1 - litAt) : litAt;
        flush();
        stir();
    }
    // Runs step(k) for k = 0, 1, ... while it returns true, waiting pauseMs() after each, as long as
    // this window stays loaded; then calls done once. step runs synchronously the first time.
    void animate(std::function<bool(int)> step, std::function<int()> pauseMs, Done done);
    Clock &clock() { return m_clock; }
    void setOpenFlag(bool open);

private:
    void animationStep(quint64 generation, int k, std::shared_ptr<std::function<bool(int)>> step,
                       std::shared_ptr<std::function<int()>> pause, Done done);

    Clock &m_clock;
    bool m_open = false;
    bool m_loaded = false;
    bool m_dirty = false;
    quint64 m_changes = 0;
    quint64 m_generation = 0;
};

// DigitalIoWindow, "Digital IO Board". Its flag is never cleared: once opened, the tick serves it for the
// rest of the program, and closing the window only reloads it hidden.
class DigitalIoPanel : public VioPanel
{
    Q_OBJECT
public:
    using VioPanel::VioPanel;
    std::array<bool, 8> inputOn{};   // DI0(n) shows the input-on picture
    std::array<bool, 8> outputLit{}; // DOP0(n) shows the output-on picture
    std::array<uint8_t, 32> inputToggle{};
    std::array<uint8_t, 32> outputToggle{};
    bool offline = false; // Check1

    void clickInput(int n);
    void clickOutput(int n);
    void setOffline(bool on);
    void windowClosed() override;
    // Whether the window is on screen; a hidden window shows nothing, so the tick may rest.
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    // Tick steps 3 and 4.
    void showInput(int n, bool on) { set(inputOn[n], on); }
    void showOutput(int n, bool lit) { set(outputLit[n], lit); }

protected:
    void load() override;

private:
    bool m_shown = false;
};

// SevenSegmentWindow, "7 Segment".
class SevenSegmentPanel : public VioPanel
{
    Q_OBJECT
public:
    using VioPanel::VioPanel;
    std::array<bool, 31> segmentLit{};
    std::array<bool, 5> buttonOn{}; // START, STOP, RESET, UP, DOWN
    std::array<uint8_t, 5> toggle{};
    bool offline = true; // Check1

    void clickButton(int n);
    void setOffline(bool on);
    void showButton(int n, bool on) { set(buttonOn[n], on); }
    void showSegment(int n, bool lit) { set(segmentLit[n], lit); }

protected:
    void load() override;
};

// TrafficLightWindow.
class TrafficLightPanel : public VioPanel
{
    Q_OBJECT
public:
    using VioPanel::VioPanel;
    bool red = false, yellow = false, green = false;
    void show(bool r, bool y, bool g)
    {
        set(red, r);
        set(yellow, y);
        set(green, g);
    }

protected:
    void load() override { show(false, false, false); }
};

// LightWheelWindow, "Light Wheel".
class LightWheelPanel : public VioPanel
{
    Q_OBJECT
public:
    using VioPanel::VioPanel;
    std::array<bool, 8> lampLit{};
    void showLamp(int n, bool lit) { set(lampLit[n], lit); }

protected:
    void load() override { lampLit.fill(false), touch(); }
};

// FlashingTreeWindow, "Flashing Tree": one group of lights per output.
class FlashingTreePanel : public VioPanel
{
    Q_OBJECT
public:
    using VioPanel::VioPanel;
    std::array<bool, 8> groupLit{};
    void showGroup(int n, bool lit) { set(groupLit[n], lit); }

protected:
    void load() override { groupLit.fill(false), touch(); }
};

// TollPlazaWindow, "Toll Plaza".
class TollPlazaPanel : public VioPanel
{
    Q_OBJECT
public:
    static constexpr uint32_t kRed = 0x000000FF, kDarkRed = 0x000000C0, kGreen = 0x0000FF00, kDarkGreen = 0x00004000;
    using VioPanel::VioPanel;
    int frame = 0;          // barrier picture shown: 0 down .. 12 up
    bool switchOn = false;  // SEG1(34) shows the switch-on picture
    uint8_t toggle = 0;     // survives the window
    uint32_t redLamp = kRed, greenLamp = kDarkGreen;
    int barSpeed = 50;      // HScroll1, ms after each frame

    void clickSwitch();
    void setBarSpeed(int ms);
    void rg();
    void cg();
    void barUp(Done done);
    void barDown(Done done);

protected:
    void load() override;
};

// WaterFlowWindow, "Steam Process".
class WaterFlowPanel : public VioPanel
{
    Q_OBJECT
public:
    enum class Level { Neutral, On, Off };
    using VioPanel::VioPanel;
    // Project flags (they outlive the window; the tick clears them while it is closed).
    bool waterStart = false, waterStop = false, levelHigh = false, levelLow = false;
    bool valveOpen = false, heaterOn = false;
    // Shown.
    int tank = 100;          // PB1: 100 empty .. 1 almost full
    int speed = 50;          // HScroll1
    bool demo = false;       // Check1
    bool startBright = false; // START face bright green (else dark green); STOP the other way
    Level highSwitch = Level::Neutral, lowSwitch = Level::Neutral;
    bool valvePicOpen = false, heaterPicOn = false;

    void clickStart();
    void clickStop();
    void clickHigh();
    void clickLow();
    void setSpeed(int ms);
    void setDemo(bool on);
    void showValve(bool open) { set(valvePicOpen, open); }
    void showHeater(bool on) { set(heaterPicOn, on); }
    void clearFlags();
    void waterUp(Done done);
    void waterDown(Done done);

protected:
    void load() override;
};

// HomeAutomationWindow, "Home".
class HomePanel : public VioPanel
{
    Q_OBJECT
public:
    using VioPanel::VioPanel;
    bool lightsOn = false;   // Image1 shows the lights-on picture
    bool detectorOn = false; // MD shows LED_ON
    uint8_t toggle = 0;
    void clickDetector();
    void showLights(bool on) { set(lightsOn, on); }

protected:
    void load() override;
};

// LedBoardWindow, "LED Circuit".
class LedBoardPanel : public VioPanel
{
    Q_OBJECT
public:
    static constexpr int kColours = 4; // the four clickable LED pictures: Image2, Image4, Image5, Image6
    using VioPanel::VioPanel;
    std::array<int, 8> ledColour{};     // -1 unlit, else the colour it was lit with
    std::array<bool, 8> switchOn{};     // TS(n) does not show TLoff
    std::array<uint8_t, 8> toggle{};
    int litColour = 1;                  // Lon: starts as Image4's picture
    void clickSwitch(int n);
    void chooseColour(int c)
    {
        litColour = c;
        stir(); // the lit LEDs take the colour at the next pass
    }
    void showLed(int n, bool lit) { set(ledColour[n], lit ? litColour : -1); }

protected:
    void load() override;
};

// RocketLauncherWindow, "Launcher".
class RocketPanel : public VioPanel
{
    Q_OBJECT
public:
    static constexpr int kResetTop = 3360, kLoadTop = 3340, kGoneTop = -3500;
    using VioPanel::VioPanel;
    bool launchPressed = false;
    int rocketTop = kLoadTop; // twips
    bool padVisible = true, rocketVisible = true, labelVisible = false;
    void clickLaunch();
    void clickReset();
    void hidePad() { set(padVisible, false); }
    void launch(Done done);

protected:
    void load() override;
};

} // namespace qv
