#pragma once
// The latest values the board has sent over the main link, as the flowchart's input blocks read
// them. Texts are kept as received; the readers apply the leading-number rule.
#include "board/protocol.h"

#include <QObject>
#include <QString>
#include <array>

namespace qv {

class BoardReadings : public QObject
{
    Q_OBJECT
public:
    explicit BoardReadings(QObject *parent = nullptr);

    // A0 to A3, "0" at start and after the link closes.
    QString analogValue(int channel) const { return m_analog.at(size_t(channel)); }
    QString sonarValue() const { return m_sonar; }
    QString humidityValue() const { return m_humidity; }
    QString temperatureValue() const { return m_temperature; }
    QString loadCellValue() const { return m_loadCell; }
    // The raw state text last seen for pins 2 to 5 (index 0 = pin 2): "1", "0", "" or the start text.
    QString digitalText(int index) const { return m_digitalText.at(size_t(index)); }
    // boardInput PIN2 to PIN5: 1 or 0; 0 until the first "1"/"0" state for that pin.
    int boardInput(int index) const { return m_input.at(size_t(index)); }
    // The indicator of a pin: lit (green) after a "1", dark (red) after a "0" and at start.
    bool indicatorLit(int index) const { return m_lit.at(size_t(index)); }

    // Applies one poll's frames. Analog payloads are taken whatever they hold; a sonar, humidity or
    // temperature payload that is a number of 0 or less is dropped (a sensor's "no reading"); a
    // load cell at rest reads 0 and below, so its readings are always kept.
    void apply(const board::FrameScan &scan);
    // What closing the link does to the readings: the analog values go back to "0".
    void resetAnalog();

signals:
    void changed();

private:
    std::array<QString, 4> m_analog;
    QString m_sonar;
    QString m_humidity;
    QString m_temperature;
    QString m_loadCell;
    std::array<QString, 4> m_digitalText;
    std::array<int, 4> m_input{};
    std::array<bool, 4> m_lit{};
};

} // namespace qv
