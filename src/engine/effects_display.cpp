// VDISPLAY, ImageViewer and WINDOW: the blocks that show something outside the workspace.
#include "engine/effects.h"

#include "document/document.h"
#include "engine/console.h"
#include "engine/displays.h"
#include "engine/effects_math.h"
#include "engine/expr_failure.h"
#include "engine/interpreter.h"
#include "engine/services.h"
#include "base/numbers.h"
#include "base/textutil.h"

#include <cmath>

namespace qv {

namespace {

constexpr int kInvalidPropertyValue = 380;

int wholeNumber(EffectContext &ctx, double number)
{
    const std::optional<int16_t> v = toInt16(number);
    if (!v)
        failTick(ctx, kOverflow);
    return *v;
}

void vdisplayEffect(EffectContext &ctx)
{
    const QString v = ctx.value(1);
    const QString w = ctx.value(2);
    const double number = leadingNumber(v);
    if (w == QLatin1String("W1")) {
        if (Console *console = ctx.services().console)
            console->printLine(numberText(number));
        return;
    }
    MonitorLink *monitors = ctx.services().monitors;
    if (!monitors)
        return;
    using M = MonitorLink::Monitor;
    if (w == QLatin1String("W2")) {
        if (monitors->isOpen(M::Counter))
            monitors->setCounterText(v);
    } else if (w == QLatin1String("W3")) {
        if (monitors->isOpen(M::Chart))
            monitors->setChartInput(blankNumberText(std::fabs(number)));
    } else if (w == QLatin1String("W4")) {
        if (!monitors->isOpen(M::Gauge))
            return;
        const int value = wholeNumber(ctx, number);
        // The gauge's scale holds 0 to 300 and refuses anything else.
        if (value < 0 || value > 300)
            ctx.fail(kEngineErrorSource, QStringLiteral("Invalid property value"), kInvalidPropertyValue);
        monitors->setGaugeValue(value);
    } else if (w == QLatin1String("W5") || w == QLatin1String("W6")) {
        const bool first = w == QLatin1String("W5");
        if (!monitors->isOpen(first ? M::Progress1 : M::Progress2))
            return;
        monitors->setProgress(first ? 1 : 2, wholeNumber(ctx, number), numberText(number));
    }
}

void imageViewerEffect(EffectContext &ctx)
{
    MonitorLink *monitors = ctx.services().monitors;
    if (!monitors || !monitors->isOpen(MonitorLink::Monitor::ImageViewer))
        return;
    // The viewer steps over its own failures: a picture that does not load leaves the old one.
    try {
        monitors->showImage(ctx.param(1), ctx.param(2));
    } catch (...) {
    }
}

void windowEffect(EffectContext &ctx)
{
    UserWindowHost *host = ctx.services().userWindowHost;
    UserWindowHost::Definition d;
    if (!host || !host->windowLoaded()) {
        // The window is built from the block now: a definition that cannot be built ends the run
        // here, window or not.
        d.window = parseWindowDefinition(ctx.param(1), ctx.param(2), ctx.param(3));
        if (const std::optional<GuiBuildFailure> &f = d.window.failure) {
            if (!f->message.isEmpty())
                ctx.showMessage(f->message);
            ctx.fail(kEngineErrorSource, f->description, f->number);
        }
    }
    if (!host)
        return; // no window can be shown here: the flowchart goes on as if it had been closed
    Interpreter &in = ctx.interpreter();
    ctx.pauseTimer();
    d.tag = ctx.tag();
    d.file = extractFileName(in.document().projectFile());
    const UserWindowHost::Entry entry = host->enterWindowBlock(d);
    if (entry.continuePast) {
        in.startExecution();
        ctx.next();
        return;
    }
    // The run waits here; events and the close move it on.
    ctx.stay();
    if (!entry.onLoadFunction.isEmpty())
        in.callWindowFunction(entry.onLoadFunction, QStringLiteral("ONLOAD-NOPARAM"));
}

} // namespace

void registerDisplayEffects(EffectRegistry &registry)
{
    registry.add(QStringLiteral("VDISPLAY"), vdisplayEffect);
    registry.add(QStringLiteral("ImageViewer"), imageViewerEffect);
    registry.add(QStringLiteral("WINDOW"), windowEffect);
}

} // namespace qv
