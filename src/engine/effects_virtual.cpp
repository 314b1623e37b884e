// The blocks of the simulated world: virtual inputs and outputs of the Virtual Projects, the
// robot of the robot maze, the RFID text, media playback. None of them writes to the board.
#include "base/numbers.h"
#include "base/prompter.h"
#include "engine/effects.h"
#include "engine/services.h"
#include "engine/virtualio.h"

#include <QFileInfo>

namespace qv {

const QString kRenderError = QStringLiteral("Render error no rendering device found");

void showRenderError(Prompter &prompter)
{
    prompter.ask(Prompt{PromptIcon::Warning, QStringLiteral("Error"), kRenderError, PromptButtons::Ok});
}

QString existingMediaFile(const QString &path)
{
    if (path.isEmpty())
        return QString();
    if (QFileInfo(path).isFile())
        return path;
    QString native = path;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(native).isFile() ? native : QString();
}

namespace {

constexpr int kTypeMismatch = 13;
constexpr int kOverflow = 6;
const QString kSource = QStringLiteral("Virtual Projects");

VirtualIo &io(EffectContext &ctx)
{
    if (VirtualIo *v = ctx.services().virtualIo)
        return *v;
    static PlainVirtualIo plain; // a run without windows still keeps its outputs and RFID text
    return plain;
}

// "O0".."O7" / "i0".."i7" / "0".."7": the index, else -1. Exact text, case included.
int indexAfter(const QString &text, const QString &prefix)
{
    if (text.size() != prefix.size() + 1 || !text.startsWith(prefix))
        return -1;
    const QChar d = text.back();
    return d >= QLatin1Char('0') && d <= QLatin1Char('7') ? d.unicode() - '0' : -1;
}

void readInput(EffectContext &ctx)
{
    const QString name = ctx.param(2);
    const int n = indexAfter(name, QStringLiteral("i"));
    const QString v = n < 0 ? QString() : numberText(leadingNumber(QString::number(io(ctx).inputValue(n))));
    if (!ctx.running())
        return;
    ctx.setVar(name, v);
}

void pulse(EffectContext &ctx)
{
    const int n = indexAfter(ctx.value(1), QString());
    if (n < 0)
        return;
    const QString t = ctx.value(2);
    io(ctx).setVirtualOutput(n, true);
    const std::optional<double> seconds = strictNumber(t);
    if (!seconds)
        ctx.fail(kSource, QStringLiteral("Type mismatch: \"%1\" is not a number of seconds").arg(t), kTypeMismatch);
    // Stopped during the pause, the block still switches the output off.
    ctx.wait(double(float(*seconds)), [n](EffectContext &c) { io(c).setVirtualOutput(n, false); });
}

struct Move
{
    RobotMaze::Axis axis;
    int step;
};

// One millimetre per step, the picture one step behind the stored position.
void moveSteps(EffectContext &ctx, RobotMaze *maze, Move m, int i, int d)
{
    if (i > d)
        return;
    maze->setPositionText(numberText(maze->picturePosition(m.axis)));
    maze->setPicturePosition(m.axis, maze->storedPosition(m.axis));
    maze->setStepText(QString::number(i));
    maze->setStoredPosition(m.axis, maze->storedPosition(m.axis) + m.step);
    ctx.wait(0.03, [maze, m, i, d](EffectContext &c) { moveSteps(c, maze, m, i + 1, d); });
}

// Without the maze window the robot still moves, unseen, with the window's checks and pace.
RobotMaze &robot(EffectContext &ctx)
{
    if (RobotMaze *r = ctx.services().robot)
        return *r;
    static PlainRobotMaze plain;
    return plain;
}

void moveForward(EffectContext &ctx)
{
    RobotMaze *maze = &robot(ctx);
    const QString t = ctx.value(1);
    maze->ensureLoaded();
    const QString heading = maze->direction();
    Move m{RobotMaze::Axis::Horizontal, 1};
    if (heading == QLatin1String("rRG"))
        m = {RobotMaze::Axis::Horizontal, 1};
    else if (heading == QLatin1String("rLF"))
        m = {RobotMaze::Axis::Horizontal, -1};
    else if (heading == QLatin1String("rUP"))
        m = {RobotMaze::Axis::Vertical, -1};
    else if (heading == QLatin1String("rDN"))
        m = {RobotMaze::Axis::Vertical, 1};
    else
        return;
    maze->setPicturePosition(m.axis, maze->storedPosition(m.axis));
    const std::optional<double> number = strictNumber(t);
    if (!number)
        ctx.fail(kSource, QStringLiteral("Type mismatch: \"%1\" is not a distance").arg(t), kTypeMismatch);
    const std::optional<int16_t> d = toInt16(*number);
    if (!d)
        ctx.fail(kSource, QStringLiteral("Overflow: %1 millimetres").arg(t), kOverflow);
    moveSteps(ctx, maze, m, 1, *d);
}

void turn(EffectContext &ctx)
{
    RobotMaze *maze = &robot(ctx);
    const QString r = ctx.value(1);
    static const QHash<QString, QString> headings{{QStringLiteral("Up"), QStringLiteral("rUP")},
                                                  {QStringLiteral("Down"), QStringLiteral("rDN")},
                                                  {QStringLiteral("Left"), QStringLiteral("rLF")},
                                                  {QStringLiteral("Right"), QStringLiteral("rRG")}};
    const auto it = headings.constFind(r);
    if (it == headings.constEnd())
        return;
    maze->ensureLoaded();
    maze->setDirection(*it);
}

void media(EffectContext &ctx)
{
    // Failures of the player are its own to report; none of them ends the run.
    if (MediaPlayback *m = ctx.services().media) {
        m->loadMediaFile(ctx.param(1));
        m->run();
        m->setPosition(0);
    } else if (existingMediaFile(ctx.param(1)).isEmpty()) {
        // Nothing plays without a player, but a file that is not there is reported as the
        // player reports it.
        if (Prompter *p = ctx.services().prompter)
            showRenderError(*p);
    }
    if (!ctx.running())
        return;
    ctx.setVar(ctx.param(2), QString());
}

void audioPlayer(EffectContext &ctx)
{
    // "Play" plays the sound through the media player, quietly: a sound that cannot be played is
    // left out. "Stop" ends whatever the player holds.
    MediaPlayback *m = ctx.services().media;
    if (!m)
        return;
    const QString order = ctx.param(2);
    if (order == QLatin1String("Play")) {
        if (m->loadMediaFile(ctx.param(1), true)) {
            m->run();
            m->setPosition(0);
        }
    } else if (order == QLatin1String("Stop")) {
        m->stop();
        m->cleanUp();
    }
}

} // namespace

void registerVirtualEffects(EffectRegistry &registry)
{
    registry.add(QStringLiteral("INP"), readInput);
    registry.add(QStringLiteral("DIO-ON"), [](EffectContext &ctx) {
        const int n = indexAfter(ctx.value(1), QStringLiteral("O"));
        if (n >= 0)
            io(ctx).setVirtualOutput(n, true);
    });
    registry.add(QStringLiteral("DIO-OFF"), [](EffectContext &ctx) {
        const int n = indexAfter(ctx.value(1), QStringLiteral("O"));
        if (n >= 0)
            io(ctx).setVirtualOutput(n, false);
    });
    registry.add(QStringLiteral("vPulseOUT"), pulse);
    registry.add(QStringLiteral("MFWD"), moveForward);
    registry.add(QStringLiteral("MRG"), turn);
    registry.add(QStringLiteral("RFIDINP"), [](EffectContext &ctx) {
        if (ctx.running())
            ctx.setVar(ctx.param(2), io(ctx).rfidData());
    });
    registry.add(QStringLiteral("RFIDRESET"), [](EffectContext &ctx) {
        io(ctx).setRfidData(QStringLiteral(" "));
        if (ctx.running())
            ctx.setVar(ctx.param(1), QStringLiteral(" "));
    });
    registry.add(QStringLiteral("MEDIA"), media);
    registry.add(QStringLiteral("AudioPlayer"), audioPlayer);
}

} // namespace qv
