#include "board/panelinputs.h"

#include "base/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

PanelInputs::PanelInputs() = default;

bool PanelInputs::setAnalogShown(int channel, bool shown)
{
    m_shown[size_t(channel)] = shown;
    return updateBars();
}

bool PanelInputs::apply(const board::FrameScan &scan)
{
    using board::ValueFrame;
    bool changed = false;
    auto set = [&changed](QString &holder, const QString &value) {
        if (holder != value) {
            holder = value;
            changed = true;
        }
    };

    // The panel shows the board's analog values as they came, whatever they hold.
    for (int ch = 0; ch < 4; ++ch) {
        const std::optional<QString> &v = scan.values[size_t(ch)];
        if (v)
            set(m_analog[size_t(ch)], m_shown[size_t(ch)] ? *v : QStringLiteral("0"));
    }

    static constexpr ValueFrame sensors[4] = {ValueFrame::Sonar, ValueFrame::Humidity, ValueFrame::Temperature,
                                              ValueFrame::LoadCell};
    for (int k = 0; k < 4; ++k) {
        const std::optional<QString> &v = scan.value(sensors[k]);
        if (!v)
            continue;
        const std::optional<double> n = strictNumber(*v);
        // A garbled sensor reading ends this read: the rest waits for the next. The bars still
        // follow the analog labels already shown, or a label would sit beside an old bar.
        if (!n)
            return updateBars() || changed;
        if (*n > 0)
            set(m_sensor[size_t(k)], *v);
    }

    for (size_t i = 0; i < 4; ++i) {
        m_digitalText[i] = scan.digital[i];
        bool lit = m_lit[i];
        if (m_digitalText[i] == QLatin1String("1") && m_enabled[i])
            lit = true;
        else if (m_digitalText[i] == QLatin1String("0"))
            lit = false;
        if (lit != m_lit[i]) {
            m_lit[i] = lit;
            changed = true;
        }
    }

    return updateBars() || changed;
}

bool PanelInputs::updateBars()
{
    bool changed = false;
    for (size_t i = 0; i < 4; ++i) {
        int bar = 0;
        if (m_shown[i]) {
            // A number beyond what a bar can take shows the bar at its end, as its label says.
            const double n = roundHalfEven(leadingNumber(m_analog[i]));
            if (!std::isnan(n))
                bar = int(std::clamp(n, double(std::numeric_limits<int16_t>::min()),
                                     double(std::numeric_limits<int16_t>::max())));
        }
        if (bar != m_bars[i]) {
            m_bars[i] = bar;
            changed = true;
        }
    }
    return changed;
}

void PanelInputs::clearAnalog()
{
    for (QString &a : m_analog)
        a.clear();
    updateBars();
}

void PanelInputs::resetAnalog()
{
    for (QString &a : m_analog)
        a = QStringLiteral("0");
    m_bars = {};
}

} // namespace qv
