#pragma once
// What the display and window blocks (VDISPLAY, ImageViewer, WINDOW) reach outside the engine.
// The windows themselves live above the engine; the shell plugs them in through
// EngineServices::monitors and EngineServices::userWindowHost. A null pointer means that no such
// window exists in this program (qvtool, tests): the blocks then make their own checks and go on.
#include <QString>
#include <optional>

#include "engine/effects.h"
#include "engine/userwindowdef.h"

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

// The window a WINDOW block defines. The block pauses the run and hands the window here; the
// window's events then call flowchart functions through the interpreter. The engine reads and
// checks the definition itself, so a run without windows refuses the same definitions.
class UserWindowHost
{
public:
    struct Definition
    {
        WindowDefinition window; // read from the block when the window is not loaded; else empty
        QString tag;             // the WINDOW block's tag
        QString file;            // the flowchart file that holds it
    };

    // What the WINDOW block does next.
    struct Entry
    {
        // The user closed the window while one of its functions ran: the run goes on past the
        // block instead of waiting.
        bool continuePast = false;
        // The window was built just now and names an on-load function.
        QString onLoadFunction;
    };

    virtual ~UserWindowHost() = default;
    // Whether the block will show a window that exists (its definition is not read again).
    virtual bool windowLoaded() const = 0;
    // Builds the window from the definition unless it is loaded, and shows it (or, after a noted
    // close, unloads it and says so).
    virtual Entry enterWindowBlock(const Definition &definition) = 0;
};

} // namespace qv
