/*
 * Keeps the last board readings and updates them from each poll's FrameScan. Analog and load-cell
 * payloads replace the old text, and sensor payloads pass takeSensor first. Digital states set
 * each pin's text, input and indicator. changed is emitted after every apply and every reset, even
 * when nothing differs.
 */
#include "board/readings.h"

#include "base/numbers.h"

namespace qv {

BoardReadings::BoardReadings(QObject *parent)
    : QObject(parent)
    , m_analog{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}
    , m_sonar(QStringLiteral("Text6"))
    , m_humidity(QStringLiteral("Text4"))
    , m_temperature(QStringLiteral("Text5"))
    , m_digitalText{QStringLiteral("Text2"), QStringLiteral("Text3"), QStringLiteral("Text4"), QStringLiteral("Text5")}
{
}

// A positive number is a reading; a number of 0 or less means the sensor had none; a payload that
// is no number at all is kept as it came.
static void takeSensor(QString &holder, const std::optional<QString> &payload)
{
    if (!payload)
        return;
    // "-1" or "0" leave the old text and "23.5" replaces it. A payload for which strictNumber
    // gives no value is stored as it came.
    const std::optional<double> n = strictNumber(*payload);
    if (n && !(*n > 0))
        return;
    holder = *payload;
}

void BoardReadings::apply(const board::FrameScan &scan)
{
    using board::ValueFrame;
    for (int ch = 0; ch < 4; ++ch) {
        if (const auto &v = scan.values[size_t(ch)])
            m_analog[size_t(ch)] = *v;
    }
    takeSensor(m_sonar, scan.value(ValueFrame::Sonar));
    takeSensor(m_humidity, scan.value(ValueFrame::Humidity));
    takeSensor(m_temperature, scan.value(ValueFrame::Temperature));
    if (const auto &v = scan.value(ValueFrame::LoadCell))
        m_loadCell = *v;
    for (size_t i = 0; i < 4; ++i) {
        // The text is always overwritten, "" included, but input and indicator move only on "1" or
        // "0". Any other state keeps their last values.
        m_digitalText[i] = scan.digital[i];
        if (m_digitalText[i] == QLatin1String("1")) {
            m_input[i] = 1;
            m_lit[i] = true;
        } else if (m_digitalText[i] == QLatin1String("0")) {
            m_input[i] = 0;
            m_lit[i] = false;
        }
    }
    emit changed();
}

void BoardReadings::resetAnalog()
{
    for (QString &a : m_analog)
        a = QStringLiteral("0");
    emit changed();
}

} // namespace qv
