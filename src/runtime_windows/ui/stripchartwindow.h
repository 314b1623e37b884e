#pragma once
// "Analysis Chart" (StripChartWindow): the recent history of the number a flowchart sends, one value per
// pixel column, scrolling right to left on its own tick. The engine writes into Label2.
#include <QImage>
#include <QPolygon>
#include <QVector>
#include <QLine>
#include <QWidget>
#include <memory>

#include "runtime_windows/monitors.h"

class QComboBox;
class QLabel;
class QScrollBar;

namespace qv {

class Clock;
class ClockTicker;
class PushButton;

class StripChartWindow : public QWidget
{
    Q_OBJECT
public:
    StripChartWindow(Clock &clock, QWidget *owner = nullptr);
    ~StripChartWindow() override;

    QWidget *pGraph = nullptr;
    QLabel *Label2 = nullptr;  // incoming data
    QScrollBar *HScroll2 = nullptr; // scrolling time, ms
    QLabel *lblTime = nullptr;
    QComboBox *cboDrawStyle = nullptr;
    PushButton *Command1 = nullptr;
    QScrollBar *HScroll1 = nullptr; // manual graph value
    QLabel *lblValue = nullptr;
    QScrollBar *hsGridX = nullptr, *hsGridY = nullptr;
    QLabel *lblXValue = nullptr, *lblYValue = nullptr;

    const StripChart &chart() const { return m_chart; }
    const QImage &surface() const { return m_surface; }
    bool timerActive() const;
    // The chart tick (also what the timer runs).
    void tick();

private:
    void initChart();
    void updateGraph();
    void drawGrid(class QPainter &p);

    StripChart m_chart;
    QImage m_surface;
    QPolygon m_points;      // reused every tick: no allocation while the chart runs
    QVector<QLine> m_bars;
    std::unique_ptr<ClockTicker> m_timer;
};

} // namespace qv
