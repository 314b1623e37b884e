// The blocks that drive the board's outputs and devices and read its inputs. Every command is one
// write of one line; the readings come from what the board link's poller stored last.
#include "board/boardlink.h"
#include "board/protocol.h"
#include "board/serialcontrol.h"
#include "base/textutil.h"
#include "engine/effects.h"
#include "engine/interpreter.h"
#include "engine/services.h"
#include "base/clock.h"
#include "base/numbers.h"

#include <QLocale>
#include <QPointer>
#include <QTime>

#include <cmath>
#include <memory>

namespace qv {

namespace {

using namespace board;

// kSource is the source part of every failure report these effects raise; the constants below are
// their number parts.
const QString kSource = QStringLiteral("Board link");
constexpr int kPortNotOpen = 8018;
constexpr int kInvalidArgument = 5;
constexpr int kTypeMismatch = 13;
constexpr int kOverflow = 6;

BoardLink *link(EffectContext &ctx)
{
    return ctx.services().board;
}

// Without a board link the error is the serial control's not-open text, so a missing link reads
// the same as a closed port; the caller chooses whether a false result ends the run.
bool trySend(EffectContext &ctx, const QString &command, QString *error)
{
    if (BoardLink *b = link(ctx))
        return b->send(command, error);
    *error = SerialControl::notOpenText();
    return false;
}

// A failed write ends the run with the serial control's own text.
void send(EffectContext &ctx, const QString &command)
{
    QString error;
    if (!trySend(ctx, command, &error))
        ctx.fail(kSource, error, kPortNotOpen);
}

void sendAll(EffectContext &ctx, const QStringList &commands)
{
    for (const QString &c : commands)
        send(ctx, c);
}

void setOutput(EffectContext &ctx, int row, bool on)
{
    if (BoardLink *b = link(ctx))
        b->setBoardOutput(row, on);
}

void digital(EffectContext &ctx, int row, bool on)
{
    // The output state is recorded only after the write succeeded, since a failed write throws out
    // of send before setOutput runs.
    send(ctx, digitalCommand(row, on));
    setOutput(ctx, row, on);
}

// A reading as a flowchart value: the number its text begins with, in the general number form.
QString storedNumber(const QString &text)
{
    return numberText(leadingNumber(text));
}

double pulseSeconds(EffectContext &ctx, const QString &text)
{
    // The seconds must parse strictly and also fit a single-precision float; the value returned is
    // that float widened back, so a pause carries single precision. Each failure throws, so the
    // dereferences are reached only with a value.
    const std::optional<double> s = strictNumber(text);
    if (!s)
        ctx.fail(kSource, QStringLiteral("Type mismatch: \"%1\" is not a number of seconds").arg(text), kTypeMismatch);
    const std::optional<float> single = toSingle(*s);
    if (!single)
        ctx.fail(kSource, QStringLiteral("Overflow: \"%1\" is beyond the range of a number of seconds").arg(text), kOverflow);
    return double(*single);
}

QString lcdCommand(EffectContext &ctx, int line, const QString &text)
{
    const std::optional<QString> c = lcdLineCommand(line, text);
    // An empty result means the text does not fit the LCD width; fail throws, so the dereference
    // below only sees a command.
    if (!c) {
        ctx.fail(kSource,
                 QStringLiteral("LCD line %1 is longer than %2 characters: \"%3\"").arg(line).arg(kLcdWidth).arg(text),
                 kInvalidArgument);
    }
    return *c;
}

void pulseOut(EffectContext &ctx)
{
    // A pin that maps to no digital row makes the block do nothing. The seconds text is kept and
    // parsed again after the first pause, so the off time equals the on time.
    const std::optional<int> row = digitalRowForPin(ctx.value(1));
    if (!row)
        return;
    const QString seconds = ctx.value(2);
    digital(ctx, *row, true);
    const double first = pulseSeconds(ctx, seconds);
    const int r = *row;
    // Stopped during the first pause, the block still switches the output off and waits again.
    ctx.wait(first, [r, seconds](EffectContext &c) {
        digital(c, r, false);
        c.wait(pulseSeconds(c, seconds), [](EffectContext &) {});
    });
}

void outBit(EffectContext &ctx)
{
    // Params come in pairs: an odd param names output k as o1S followed by k, the next param is 1
    // for on. For example params 3 and 4 reading o1S2 and 1 switch row 2 on; a pair whose name
    // does not match its position is skipped.
    QString v[11];
    for (int n = 1; n <= 10; ++n)
        v[n] = ctx.value(n);
    for (int k = 1; k <= 5; ++k) {
        if (v[2 * k - 1] == QStringLiteral("o1S") + QString::number(k))
            digital(ctx, k, v[2 * k] == QLatin1String("1"));
    }
}

void shift(EffectContext &ctx, bool on)
{
    QString bit;
    const QString p1 = ctx.value(1);
    const QString p2 = ctx.value(2);
    // The second param wins when both are set; with both empty an empty bit is passed on.
    if (!p1.isEmpty())
        bit = p1;
    if (!p2.isEmpty())
        bit = p2;
    sendAll(ctx, shiftCommands(bit, on));
}

void lcdPanel(EffectContext &ctx)
{
    const QString line1 = ctx.value(1);
    const QString line2 = ctx.value(2);
    const bool number = ctx.value(3) == QLatin1String("1");
    send(ctx, lcdCommand(ctx, 1, line1));
    ctx.wait(0.2, [line2, number](EffectContext &c) {
        const QString text = number ? lcdNumberText(leadingNumber(line2)) : line2;
        send(c, lcdCommand(c, 2, text));
    });
}

void eClock(EffectContext &ctx)
{
    const double secs = ctx.clock().secondsSinceMidnight();
    // The clock's seconds are wrapped into one day before conversion: 90061.5 wraps to 3661.5,
    // giving 01:01:01.500. The display gets hour and minute, and the variable named by param 2 the
    // long time text.
    const QTime now = QTime(0, 0).addMSecs(int(std::fmod(secs, 86400.0) * 1000));
    QString ignored; // the seven-segment display is optional: a failed write is left out
    trySend(ctx, clockCommand(now.hour(), now.minute()), &ignored);
    ctx.setVar(ctx.param(2), longTimeText(now));
}

void readDigitalInput(EffectContext &ctx)
{
    static const QStringList pins{QStringLiteral("PIN2"), QStringLiteral("PIN3"), QStringLiteral("PIN4"),
                                  QStringLiteral("PIN5")};
    const QString name = ctx.param(2);
    // Param 2 is both the pin name and the receiving variable: PIN2 to PIN5 read inputs 0 to 3
    // (PIN4 reads input 2), any other name gets empty text, and without a board the reading is 0.
    const qsizetype i = pins.indexOf(name);
    if (i < 0) {
        ctx.setVar(name, QString());
        return;
    }
    const int v = link(ctx) ? link(ctx)->readings().boardInput(int(i)) : 0;
    ctx.setVar(name, storedNumber(QString::number(v)));
}

void readAnalogInput(EffectContext &ctx)
{
    static const QStringList channels{QStringLiteral("A0"), QStringLiteral("A1"), QStringLiteral("A2"),
                                      QStringLiteral("A3")};
    // Channels A0 to A3 map to 0 to 3; an unknown channel leaves the text empty, a missing board
    // gives 0, and either way the text goes through storedNumber.
    const qsizetype ch = channels.indexOf(ctx.value(1));
    QString text;
    if (ch >= 0)
        text = link(ctx) ? link(ctx)->readings().analogValue(int(ch)) : QStringLiteral("0");
    ctx.setVar(ctx.param(2), storedNumber(text));
}

// A sensor reading; without a board every reading has its start text, which reads 0.
template<typename Get>
QString sensor(EffectContext &ctx, Get get)
{
    return storedNumber(link(ctx) ? get(link(ctx)->readings()) : QString());
}

// A block writes only when the output queue has room for what it writes: a flowchart that writes
// faster than the line carries is paced by the board, and the queue stays within its buffer. The
// block waits on the clock; a closed port lets it go on (its write then fails as usual).
constexpr qint64 kRoomPollMs = 5;

void whenRoom(EffectContext &ctx, const Effect &body)
{
    BoardLink *b = link(ctx);
    // With no link, or room already, the body runs inside this tick without suspending.
    if (!b || b->hasRoom()) {
        body(ctx);
        return;
    }
    // Guarded pointers turn null if the interpreter or link is destroyed while waiting, and the
    // poll checks them before touching either.
    const QPointer<Interpreter> in(&ctx.interpreter());
    const TickContinuation k = ctx.suspend();
    const QPointer<BoardLink> guard(b);
    Clock *clock = &ctx.clock();
    // A run stopped meanwhile does not start the block any more.
    const Effect start = [body](EffectContext &c) {
        if (c.running())
            body(c);
    };
    // The poll refers to itself only weakly; each scheduled call holds the strong reference, so
    // the function lives while a call is pending and is freed after the last one.
    auto poll = std::make_shared<std::function<void()>>();
    const std::weak_ptr<std::function<void()>> self = poll;
    *poll = [k, start, guard, in, clock, self] {
        // The wait ends when the link has room, when the link or interpreter is gone, or when the
        // run was stopped; start then checks running() before the body writes.
        if (!guard || !in || in->isStopped() || guard->hasRoom()) {
            k.resume(start);
            return;
        }
        if (const auto again = self.lock())
            clock->callAfter(kRoomPollMs, [again] { (*again)(); });
    };
    clock->callAfter(kRoomPollMs, [poll] { (*poll)(); });
}

Effect writer(Effect body)
{
    // Every writing code is wrapped so it starts only through whenRoom; the reading codes from
    // aINP on are registered bare and never wait.
    return [body = std::move(body)](EffectContext &ctx) { whenRoom(ctx, body); };
}

} // namespace

void registerBoardEffects(EffectRegistry &registry)
{
    registry.add(QStringLiteral("ArDIO-ON"), writer([](EffectContext &ctx) {
        if (const auto row = digitalRowForPin(ctx.value(1)))
            digital(ctx, *row, true);
    }));
    registry.add(QStringLiteral("ArDIO-OFF"), writer([](EffectContext &ctx) {
        if (const auto row = digitalRowForPin(ctx.value(1)))
            digital(ctx, *row, false);
    }));
    registry.add(QStringLiteral("PulseOUT"), writer(pulseOut));
    registry.add(QStringLiteral("OUTBIT"), writer(outBit));
    registry.add(QStringLiteral("SHIFT-ON"), writer([](EffectContext &ctx) { shift(ctx, true); }));
    registry.add(QStringLiteral("SHIFT-OFF"), writer([](EffectContext &ctx) { shift(ctx, false); }));
    registry.add(QStringLiteral("ANALOGWRITE"), writer([](EffectContext &ctx) {
        const QString value = ctx.value(2);
        if (const auto code = pwmCode(ctx.value(1)))
            send(ctx, pwmCommand(*code, value));
    }));
    registry.add(QStringLiteral("RGBCODE"), writer([](EffectContext &ctx) {
        sendAll(ctx, rgbCommands(ctx.value(1), ctx.value(2), ctx.value(3)));
    }));
    registry.add(QStringLiteral("SETUPSERVO"), writer([](EffectContext &ctx) {
        if (const auto c = setupServoCommand(ctx.value(1)))
            send(ctx, *c);
    }));
    registry.add(QStringLiteral("SERVO"), writer([](EffectContext &ctx) {
        std::array<QString, 9> p;
        for (int n = 1; n <= 9; ++n)
            p[size_t(n - 1)] = ctx.value(n);
        sendAll(ctx, servoCommands(p));
    }));
    registry.add(QStringLiteral("STEPPER"), writer([](EffectContext &ctx) {
        send(ctx, stepperCommand(ctx.value(1), ctx.value(2), ctx.value(3)));
    }));
    registry.add(QStringLiteral("TONE"), writer([](EffectContext &ctx) {
        send(ctx, toneCommand(ctx.value(1), ctx.value(2), ctx.value(3)));
    }));
    registry.add(QStringLiteral("ROBOT"), writer([](EffectContext &ctx) {
        const QString arm = ctx.value(1);
        const std::optional<QString> c = robotCommand(arm);
        // Without a command the run fails, and fail throws, so send only gets a built command.
        if (!c) {
            ctx.fail(kSource, QStringLiteral("Robot arm command needs \"L\" and seven values: \"%1\"").arg(arm),
                     kInvalidArgument);
        }
        send(ctx, *c);
    }));
    registry.add(QStringLiteral("LCDPANEL"), writer(lcdPanel));
    registry.add(QStringLiteral("ShowNumber"), writer([](EffectContext &ctx) {
        QString ignored; // the seven-segment display is optional: a failed write is left out
        trySend(ctx, showNumberCommand(ctx.value(1)), &ignored);
    }));
    registry.add(QStringLiteral("EClock"), writer(eClock));
    registry.add(QStringLiteral("aINP"), readDigitalInput);
    registry.add(QStringLiteral("ANALOGINP"), readAnalogInput);
    // Param 1, and for DHT11 also param 2, names the variable; each reading is cut to its leading
    // number.
    registry.add(QStringLiteral("SONAR"), [](EffectContext &ctx) {
        ctx.setVar(ctx.param(1), sensor(ctx, [](const BoardReadings &r) { return r.sonarValue(); }));
    });
    registry.add(QStringLiteral("DHT11"), [](EffectContext &ctx) {
        ctx.setVar(ctx.param(1), sensor(ctx, [](const BoardReadings &r) { return r.temperatureValue(); }));
        ctx.setVar(ctx.param(2), sensor(ctx, [](const BoardReadings &r) { return r.humidityValue(); }));
    });
    registry.add(QStringLiteral("LoadCell"), [](EffectContext &ctx) {
        ctx.setVar(ctx.param(1), sensor(ctx, [](const BoardReadings &r) { return r.loadCellValue(); }));
    });
}

} // namespace qv
