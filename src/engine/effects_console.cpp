// INPUT and OUTPUT: the console, and spoken output.
#include "engine/effects.h"

#include "engine/console.h"
#include "engine/services.h"
#include "engine/speech.h"

namespace qv {

namespace {

void inputEffect(EffectContext &ctx)
{
    Console *console = ctx.services().console;
    const QString prompt = ctx.param(1);
    const QString target = ctx.param(2);
    if (!console) {
        ctx.setVar(target, QString());
        return;
    }
    TickContinuation k = ctx.suspend();
    console->inputLine(prompt, [k, target](const QString &text) {
        k.resume([target, text](EffectContext &c) {
            // Stopped (or restarted) while waiting: nothing is stored and no block follows.
            if (!c.running())
                return;
            c.setVar(target, text);
        });
    });
}

void outputEffect(EffectContext &ctx)
{
    const QString text = ctx.param(1);
    const QString name = ctx.param(2);
    const QString line = name.isEmpty() ? text : text + QLatin1Char(' ') + ctx.getVar(name);
    if (Console *console = ctx.services().console)
        console->printLine(line);
    if (ctx.param(3) != QLatin1String("1"))
        return;
    // Speech steps over its own failures: no engine or no audio device only means silence.
    Speech *speech = ctx.services().speech;
    if (!speech)
        return;
    const QString spoken = text + ctx.getVar(name);
    TickContinuation k = ctx.suspend();
    try {
        speech->speak(spoken, [k] { k.resume(); });
    } catch (...) {
        k.resume();
    }
}

} // namespace

void registerConsoleEffects(EffectRegistry &registry)
{
    registry.add(QStringLiteral("INPUT"), inputEffect);
    registry.add(QStringLiteral("OUTPUT"), outputEffect);
}

} // namespace qv
