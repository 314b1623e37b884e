#pragma once
// The value rules of the monitor windows (counter, strip chart, gauge, progress charts, image
// viewer). The windows only draw what these give; everything here is plain and testable.
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <cstdint>

namespace qv {

// ---- counter ----

// The whole number the counter shows for the text it was given: the number the text begins with,
// halves to the even neighbour; 0 without a number. Numbers beyond the 32-bit range stop at its
// ends.
int32_t counterValue(const QString &text);
// The n characters drawn, left to right: the value's text padded with zeros in front and cut to n
// characters (a seven-digit number loses its last digit; a minus sign is drawn as 0).
QString counterDigits(int32_t value, int n = 6);
// The cell of the digit strip (1, 2, ..., 9, 0 side by side) that shows one drawn character.
int counterCell(QChar c);

// ---- strip chart ----

// The "Incoming data" box rewritten as "###.##": integer digits only when not zero, the point,
// at most two decimals (rounded), so 42 gives "42.", 12.346 gives "12.35" and 0 a lone point.
QString chartLabelText(double value);

class StripChart
{
public:
    enum Style { Dots = 0, Bars = 1, Line = 2 };

    // Size of the surface in pixels; the buffer holds one value per column 0..width, all 0.
    void init(int width, int height, int gridX, int gridY);
    int width() const { return m_width; }
    int height() const { return m_height; }

    int drawStyle() const { return m_style; }
    void setDrawStyle(int style) { m_style = style; }
    int graphValue() const { return m_graphValue; }
    void setGraphValue(int value) { m_graphValue = value; }
    int gridX() const { return m_gridX; }
    void setGridX(int step) { m_gridX = step; }
    int gridY() const { return m_gridY; }
    void setGridY(int step) { m_gridY = step; }
    // Grid steps as drawn: a step of 0 is taken (and kept) as 1.
    int usedGridX();
    int usedGridY();

    // The chart tick's first step: reads the incoming box. A negative number takes the manual
    // value instead; otherwise the box is rewritten as "###.##" and its rounded number becomes the
    // graph value. False for a number beyond 16 bits: the graph value stays and the tick goes no
    // further, so the chart holds still until a number that fits arrives.
    bool takeInput(QString &box, int manualValue);

    // Scrolls the history one column to the left and appends the graph value at the right edge.
    void shift();
    const QVector<int16_t> &buffer() const { return m_buffer; }
    // The pixel row a value is drawn on: height - value, or 0 when that is negative (values of 0
    // and below fall below the surface, values above the height sit on the top row).
    int rowOf(int value) const { return value > m_height ? 0 : m_height - value; }

private:
    int m_width = 0, m_height = 0;
    int m_gridX = 20, m_gridY = 20;
    int m_style = Line;
    int m_graphValue = 0;
    QVector<int16_t> m_buffer;
};

// ---- gauge ----

struct GaugeGeometry
{
    int cx = 0, cy = 0; // pivot, pixels of the dial box
    double radius = 0;
    int margin = 0;
    double needleLength() const { return radius - margin; }
};
// The needle's pivot and length for a dial box of the given size.
GaugeGeometry gaugeGeometry(QSize box, double marginFactor = 0.1);
// The needle's angle in degrees for a value of 0..300: 270 at 0 (left), 180 at 150 (up), 90 at
// 300 (right).
double needleAngle(double value);
// The needle's tip in the box's pixels (y grows downwards).
QPointF needleTip(const GaugeGeometry &g, double value);

// ---- progress charts ----

// The filled width of a bar of the given width for a value (clamped to 0..max).
int progressBarLength(qint64 value, qint64 max, int width);

// ---- image viewer ----

struct ViewerLayout
{
    QRect image;
    QRect label;
};
// The picture fills the inner area; the caption is centred, 100 twips above the bottom edge.
// Everything in twips.
ViewerLayout imageViewerLayout(QSize inner, QSize label);

} // namespace qv
