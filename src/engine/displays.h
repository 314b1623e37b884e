#pragma once
// What the display and window blocks (VDISPLAY, ImageViewer, WINDOW) reach outside the engine.
// The windows themselves live above the engine; the shell plugs them in through
// EngineServices::monitors and EngineServices::userWindowHost. A null pointer means that no such
// window exists in this program (qvtool, tests): the blocks then do nothing and go on.
#include <QString>
#include <optional>

#include "engine/effects.h"

namespace qv {

// The monitor windows a VDISPLAY block writes to, and the image viewer. Each is written only
// while it is open; the windows keep their own open state.
class MonitorLink
{
public:
    enum class Monitor { Counter, Chart, Gauge, Progress1, Progress2, ImageViewer };

    virtual ~MonitorLink() = default;
    virtual bool isOpen(Monitor monitor) const = 0;
    // W2: the text goes into the counter as it is.
    virtual void setCounterText(const QString &text) = 0;
    // W3: the chart's "Incoming data" box.
    virtual void setChartInput(const QString &text) = 0;
    // W4: the gauge's value, already checked to lie in 0..300.
    virtual void setGaugeValue(int value) = 0;
    // W5 (which 1) and W6 (which 2): the bar's value (the bar clamps it) and the label's text.
    virtual void setProgress(int which, int value, const QString &label) = 0;
    // ImageViewer: the picture file (as stored) and the caption; failures are the viewer's own.
    virtual void showImage(const QString &path, const QString &caption) = 0;
};

// The window a WINDOW block defines. The block pauses the run and hands its three parameters
// here; the window's events then call flowchart functions through the interpreter.
class UserWindowHost
{
public:
    struct Definition
    {
        QString size;      // zParam1: "width|height|" in twips
        QString objects;   // zParam2: the object records
        QString functions; // zParam3: "onLoad|onResize|"
        QString tag;       // the WINDOW block's tag
        QString file;      // the flowchart file that holds it
    };

    // What the WINDOW block does next.
    struct Entry
    {
        // The window could not be built (it is gone again): the tick fails with this.
        std::optional<RunError> failure;
        // The user closed the window while one of its functions ran: the run goes on past the
        // block instead of waiting.
        bool continuePast = false;
        // The window was built just now and names an on-load function.
        QString onLoadFunction;
    };

    virtual ~UserWindowHost() = default;
    // Loads the window from the definition unless it is loaded, and shows it (or, after a noted
    // close, unloads it and says so).
    virtual Entry enterWindowBlock(const Definition &definition) = 0;
};

} // namespace qv
