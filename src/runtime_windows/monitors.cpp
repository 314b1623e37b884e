/*
 * Pure value rules behind the monitor windows: each function takes plain numbers or text and
 * returns what a window draws. The counter path runs counterValue, then counterDigits, then
 * counterCell for each character. StripChart keeps the chart state: init sizes the buffer, and
 * each tick calls takeInput and, when it returns true, shift. The gauge path builds one
 * GaugeGeometry per box and passes it with a value to needleTip, which uses needleAngle.
 */
#include "runtime_windows/monitors.h"

#include "base/numbers.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace qv {

// ---- counter ----

int32_t counterValue(const QString &text)
{
    const double v = leadingNumber(text);
    // A value that toInt32 accepts is returned as it is. The rest are either NaN, which gives 0,
    // or out of range, which saturates by sign: 3e10 gives INT32_MAX and -3e10 gives INT32_MIN.
    if (const auto whole = toInt32(v))
        return *whole;
    if (std::isnan(v))
        return 0;
    return v < 0 ? INT32_MIN : INT32_MAX;
}

QString counterDigits(int32_t value, int n)
{
    QString t = QString::number(value);
    // With n = 6, -5 becomes "0000-5", while 1234567 stays seven characters long and left(6) keeps
    // "123456".
    if (t.size() < n)
        t.prepend(QString(n - t.size(), u'0'));
    return t.left(n);
}

int counterCell(QChar c)
{
    const int d = c.isDigit() ? c.digitValue() : 0;
    // Cell k of the strip holds digit k+1, so '1' maps to 0 and '9' maps to 8. '0', a minus sign
    // and a null QChar all land on 9, the cell of 0.
    return d == 0 ? 9 : d - 1;
}

// ---- strip chart ----

QString chartLabelText(double value)
{
    // Rounded on the decimal digits as written (12.345 gives 12.35), not on the binary value.
    QString fixed = QString::number(std::fabs(value), 'f', 10);
    const qsizetype point = fixed.indexOf(u'.');
    QString whole = fixed.left(point);
    QString decimals = fixed.mid(point + 1, 2);
    // The character two places after the point decides the rounding, and the ten fixed decimals
    // make sure it exists. Example: 0.999 gives whole "0", decimals "99" and a '9' there, so the
    // carry turns "099" into "100", which leaves "1" and "00" and prints as "1.".
    if (fixed.at(point + 3) >= u'5') {
        // Carry the rounding through the decimals and into the whole part.
        QString digits = whole + decimals;
        int i = int(digits.size()) - 1;
        while (i >= 0) {
            if (digits.at(i) == u'9') {
                digits[i] = u'0';
                --i;
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        // Every digit was 9, so the number gains a leading digit: 99.995 carries "9999" to "0000",
        // the prepend makes "10000", and the result prints as "100.".
        if (i < 0)
            digits.prepend(u'1');
        whole = digits.left(digits.size() - 2);
        decimals = digits.right(2);
    }
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    // A value that rounds to zero drops its sign: -0.001 leaves both whole and decimals empty and
    // gives ".", not "-.".
    const bool negative = value < 0 && !(whole.isEmpty() && decimals.isEmpty());
    return (negative ? QStringLiteral("-") : QString()) + whole + u'.' + decimals;
}

void StripChart::init(int width, int height, int gridX, int gridY)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_gridX = gridX;
    m_gridY = gridY;
    m_graphValue = 0;
    m_buffer = QVector<int16_t>(m_width + 1, 0);
}

int StripChart::usedGridX()
{
    if (m_gridX <= 0)
        m_gridX = 1;
    return m_gridX;
}

int StripChart::usedGridY()
{
    if (m_gridY <= 0)
        m_gridY = 1;
    return m_gridY;
}

bool StripChart::takeInput(QString &box, int manualValue)
{
    const double v = leadingNumber(box);
    if (v < 0) {
        m_graphValue = manualValue;
        return true;
    }
    box = chartLabelText(v);
    const auto whole = toInt16(leadingNumber(box));
    if (!whole)
        return false;
    m_graphValue = *whole;
    return true;
}

void StripChart::shift()
{
    if (m_buffer.isEmpty())
        return;
    std::move(m_buffer.begin() + 1, m_buffer.end(), m_buffer.begin());
    m_buffer.last() = int16_t(std::clamp(m_graphValue, -32768, 32767));
}

// ---- gauge ----

GaugeGeometry gaugeGeometry(QSize box, double marginFactor)
{
    GaugeGeometry g;
    g.cx = int(roundHalfEven(box.width() / 2.0));
    g.cy = int(roundHalfEven(box.height() - 2.0));
    g.radius = std::min(g.cx, g.cy) - 5;
    g.margin = int(roundHalfEven(g.radius * marginFactor));
    return g;
}

double needleAngle(double value)
{
    const double mark = (30.0 - 0.0) / (300.0 - 0.0) * value + 0.0;
    return 270.0 - 6.0 * mark;
}

QPointF needleTip(const GaugeGeometry &g, double value)
{
    const double a = needleAngle(value) * 0.017453292522222223;
    const double len = g.needleLength();
    return {g.cx + std::sin(a) * len, g.cy + std::cos(a) * len};
}

// ---- progress charts ----

int progressBarLength(qint64 value, qint64 max, int width)
{
    if (max <= 0 || width <= 0)
        return 0;
    value = std::clamp<qint64>(value, 0, max);
    // Multiplying before dividing keeps small ratios: value 30, max 120 and width 200 give 6000 /
    // 120 = 50.
    return int(value * width / max);
}

// ---- image viewer ----

ViewerLayout imageViewerLayout(QSize inner, QSize label)
{
    ViewerLayout l;
    l.image = QRect(0, 0, inner.width(), inner.height());
    l.label = QRect((inner.width() - label.width()) / 2, inner.height() - (label.height() + 100), label.width(),
                    label.height());
    return l;
}

} // namespace qv
