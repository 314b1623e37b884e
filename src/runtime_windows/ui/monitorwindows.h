#pragma once
// The monitor windows of a main window (counter, strip chart, gauge, the two progress charts and
// the image viewer) as the engine's VDISPLAY and ImageViewer blocks see them. Each window is a
// single instance, created when it is opened and gone when it is closed: "open" means it exists.
#include <QObject>
#include <QPointer>

#include "engine/displays.h"

class QWidget;

namespace qv {

class Clock;
class CounterWindow;
class GaugeWindow;
class StripChartWindow;
class ImageViewerWindow;
class ProgressChartWindow;

class MonitorWindows : public QObject, public MonitorLink
{
    Q_OBJECT
public:
    MonitorWindows(Clock &clock, QWidget *owner);
    ~MonitorWindows() override;

    // The openers: show the window modeless over the owner, creating it when it is not open.
    CounterWindow *showCounter();
    StripChartWindow *showChart();
    GaugeWindow *showGauge();
    ProgressChartWindow *showProgress(int which);
    ImageViewerWindow *showImageViewer();

    CounterWindow *counter() const;
    StripChartWindow *chart() const;
    GaugeWindow *gauge() const;
    ProgressChartWindow *progress(int which) const;
    ImageViewerWindow *imageViewer() const;

    // MonitorLink
    bool isOpen(Monitor monitor) const override;
    void setCounterText(const QString &text) override;
    void setChartInput(const QString &text) override;
    void setGaugeValue(int value) override;
    void setProgress(int which, int value, const QString &label) override;
    void showImage(const QString &path, const QString &caption) override;

private:
    Clock &m_clock;
    QPointer<QWidget> m_owner;
    QPointer<CounterWindow> m_counter;
    QPointer<StripChartWindow> m_chart;
    QPointer<GaugeWindow> m_gauge;
    QPointer<ProgressChartWindow> m_progress1, m_progress2;
    QPointer<ImageViewerWindow> m_viewer;
};

} // namespace qv
