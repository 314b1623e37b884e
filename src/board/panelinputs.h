#pragma once
// What the board control panel shows of the board's inputs, and the rules by which one read of
// the panel's link changes it: the analog values and bars behind their show boxes, the sensors,
// and the digital inputs behind their enable boxes. Nothing here reaches the run-time input state.
#include "board/protocol.h"

#include <QString>
#include <array>

namespace qv {

class PanelInputs
{
public:
    static constexpr int kBarMax = 1023;

    PanelInputs();

    // ---- Analog inputs A0 to A3 -----------------------------------------------------------------
    // The show box of a channel (clear at load): a ticked box lets the channel's readings through.
    bool analogShown(int channel) const { return m_shown.at(size_t(channel)); }
    // Returns whether anything shown changed.
    bool setAnalogShown(int channel, bool shown);
    QString analogLabel(int channel) const { return m_analog.at(size_t(channel)); }
    // The bar: the label's number, rounded, for a ticked box; 0 for a clear one.
    int analogBar(int channel) const { return m_bars.at(size_t(channel)); }

    // ---- Sensors: sonar, humidity, temperature, load cell (empty until the first reading) -------
    QString sonar() const { return m_sensor[0]; }
    QString humidity() const { return m_sensor[1]; }
    QString temperature() const { return m_sensor[2]; }
    QString loadCell() const { return m_sensor[3]; }

    // ---- Digital inputs, pins 2 to 5 (index 0 = pin 2) ------------------------------------------
    // The enable box of a pin (pin 2 ticked at load): a reported 1 shows only on an enabled pin.
    bool digitalEnabled(int index) const { return m_enabled.at(size_t(index)); }
    void setDigitalEnabled(int index, bool enabled) { m_enabled[size_t(index)] = enabled; }
    // Indicator lit (green) after a shown 1, dark (red) after a 0 and at load.
    bool indicatorLit(int index) const { return m_lit.at(size_t(index)); }
    QString stateLabel(int index) const { return m_lit.at(size_t(index)) ? QStringLiteral("ON") : QStringLiteral("OFF"); }
    // The state character of the pin in the last read ("" when the letter was absent or last).
    QString digitalText(int index) const { return m_digitalText.at(size_t(index)); }

    // Applies one read. Only the first frame of each kind counts (the wire protocol's framing).
    // Analog values show as they came, and each bar follows its label (a number beyond 16 bits
    // gives the bar's end). A sensor reading of 0 or less (no reading) leaves the sensor as it
    // was; one that is no number ends the read there: the later sensors and the digital inputs
    // wait for the next read. Returns whether anything shown changed.
    bool apply(const board::FrameScan &scan);

    // Loading the panel: the analog labels empty.
    void clearAnalog();
    // Closing the panel's port or a port scan: the analog labels "0", the bars 0.
    void resetAnalog();

private:
    bool updateBars();

    std::array<bool, 4> m_shown{};
    std::array<QString, 4> m_analog;
    std::array<int, 4> m_bars{};
    std::array<QString, 4> m_sensor;
    std::array<bool, 4> m_enabled{true, false, false, false};
    std::array<bool, 4> m_lit{};
    std::array<QString, 4> m_digitalText;
};

} // namespace qv
