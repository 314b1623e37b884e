/*
 * Keeps one QPointer per monitor window, and opens, finds and feeds these windows for the engine.
 * Each show method creates its window under the owner if it does not exist yet, then brings it to
 * the front. The counter and the strip chart are placed right after creation. A QPointer turns
 * null once its window is deleted. So the getters, isOpen and the setters all treat a deleted
 * window as absent, and the setters then do nothing. The destructor deletes whichever windows
 * still exist.
 */
#include "runtime_windows/ui/monitorwindows.h"

#include "base/ui/ownedwindow.h"
#include "base/ui/placement.h"

#include "runtime_windows/ui/counterwindow.h"
#include "runtime_windows/ui/gaugewindow.h"
#include "runtime_windows/ui/imageviewerwindow.h"
#include "runtime_windows/ui/progresschartwindow.h"
#include "runtime_windows/ui/stripchartwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>

namespace qv {

namespace {

// Brings the window to the front and hands it back, so each opener ends in a single return.
template <typename W>
W *bringForward(W *w)
{
    bringToFront(*w);
    return w;
}

} // namespace

MonitorWindows::MonitorWindows(Clock &clock, QWidget *owner) : QObject(owner), m_clock(clock), m_owner(owner) {}

MonitorWindows::~MonitorWindows()
{
    // Deleting the null pointer of a window already gone does nothing, so only the surviving
    // windows are deleted.
    delete m_counter.data();
    delete m_chart.data();
    delete m_gauge.data();
    delete m_progress1.data();
    delete m_progress2.data();
    delete m_viewer.data();
}

CounterWindow *MonitorWindows::showCounter()
{
    if (!m_counter) {
        m_counter = new CounterWindow(m_clock, m_owner);
        // A local flag ties this placement to creation alone; opening the window again does not
        // place it here again.
        bool placed = false;
        placeOnce(*m_counter, placed, FirstPlace::CentredOnScreen);
    }
    return bringForward(m_counter.data());
}

StripChartWindow *MonitorWindows::showChart()
{
    if (!m_chart) {
        m_chart = new StripChartWindow(m_clock, m_owner);
        bool placed = false;
        placeOnce(*m_chart, placed, FirstPlace::CentredOnOwner);
    }
    return bringForward(m_chart.data());
}

GaugeWindow *MonitorWindows::showGauge()
{
    if (!m_gauge)
        m_gauge = new GaugeWindow(m_owner);
    return bringForward(m_gauge.data());
}

ProgressChartWindow *MonitorWindows::showProgress(int which)
{
    // Any value other than 2 selects the first progress window, so 0 or 3 open Progress Chart 1.
    QPointer<ProgressChartWindow> &w = which == 2 ? m_progress2 : m_progress1;
    if (!w)
        w = new ProgressChartWindow(which, m_owner);
    return bringForward(w.data());
}

ImageViewerWindow *MonitorWindows::showImageViewer()
{
    if (!m_viewer)
        m_viewer = new ImageViewerWindow(m_owner);
    return bringForward(m_viewer.data());
}

CounterWindow *MonitorWindows::counter() const { return m_counter; }
StripChartWindow *MonitorWindows::chart() const { return m_chart; }
GaugeWindow *MonitorWindows::gauge() const { return m_gauge; }
ProgressChartWindow *MonitorWindows::progress(int which) const { return which == 2 ? m_progress2 : m_progress1; }
ImageViewerWindow *MonitorWindows::imageViewer() const { return m_viewer; }

bool MonitorWindows::isOpen(Monitor monitor) const
{
    switch (monitor) {
    // The QPointer converts to bool, true while the window object still exists.
    case Monitor::Counter: return m_counter;
    case Monitor::Chart: return m_chart;
    case Monitor::Gauge: return m_gauge;
    case Monitor::Progress1: return m_progress1;
    case Monitor::Progress2: return m_progress2;
    case Monitor::ImageViewer: return m_viewer;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

void MonitorWindows::setCounterText(const QString &text)
{
    // The text goes straight into the window's widget; if the window is not open, the value is
    // dropped.
    if (m_counter)
        m_counter->Text1->setText(text);
}

void MonitorWindows::setChartInput(const QString &text)
{
    if (m_chart)
        m_chart->Label2->setText(text);
}

void MonitorWindows::setGaugeValue(int value)
{
    if (m_gauge)
        m_gauge->VScroll1->setValue(value);
}

void MonitorWindows::setProgress(int which, int value, const QString &label)
{
    if (ProgressChartWindow *w = progress(which))
        w->setProgress(value, label);
}

void MonitorWindows::showImage(const QString &path, const QString &caption)
{
    if (m_viewer)
        m_viewer->showImage(path, caption);
}

} // namespace qv
