#pragma once
// A headless run with the Virtual Projects: the engine rig plus the run-time input and output
// state, its tick, the robot maze model and the media player on a fake backend, all on the
// rig's manual clock.
#include "engine/enginerig.h"
#include "runtime_windows/mediaplayback.h"
#include "runtime_windows/robotmaze.h"
#include "runtime_windows/virtualiostate.h"
#include "runtime_windows/viotick.h"

namespace qv::test {

// Records what the player is asked to do; files whose name contains "missing" do not render.
class FakeMediaBackend : public MediaBackend
{
public:
    struct Graph : MediaGraph
    {
        FakeMediaBackend *owner;
        QString file;
        double pos = 0, dur = 10, vol = 1;
        explicit Graph(FakeMediaBackend *o, QString f) : owner(o), file(std::move(f)) {}
        ~Graph() override { owner->log.append("release " + file); }
        void run() override { owner->log.append("run " + file); }
        void pause() override { owner->log.append("pause " + file); }
        void stop() override { owner->log.append("stop " + file); }
        double duration() const override { return dur; }
        double position() const override { return pos; }
        void setPosition(double s) override
        {
            pos = s;
            owner->log.append(QStringLiteral("seek %1 %2").arg(file).arg(s));
        }
        void setVolume(double v) override { vol = v; }
    };

    std::unique_ptr<MediaGraph> render(const QString &path, QString *error) override
    {
        log.append("render " + path);
        if (path.contains(QLatin1String("missing"))) {
            *error = QStringLiteral("no such file");
            return nullptr;
        }
        return std::make_unique<Graph>(this, path);
    }
    QStringList log;
};

struct VioRig : EngineRig
{
    VirtualIoState state{clock};
    VirtualIoTick tick{state, clock};
    RobotMazeModel robot;
    FakeMediaBackend backend;
    MediaPlaybackModel media{backend, prompter};

    VioRig()
    {
        in->services().virtualIo = &state;
        in->services().robot = &robot;
        in->services().media = &media;
        tick.setMedia(&media);
        tick.setAlarmFile(QStringLiteral("warning1.wav"));
    }

    // Runs the blocks in a row as a whole flowchart START -> blocks -> STOP (a run starts with no
    // variables: set them with ASSIGN blocks).
    void runBlock(const QString &block) { runBlocks({block}); }
    void runBlocks(const QStringList &blocks)
    {
        QStringList chart{"id1 START"};
        int n = 2;
        for (const QString &b : blocks) {
            chart << QStringLiteral("id%1 %2").arg(n).arg(b) << QStringLiteral("id%1>id%2").arg(n - 1).arg(n);
            ++n;
        }
        chart << QStringLiteral("id%1 STOP").arg(n) << QStringLiteral("id%1>id%2").arg(n - 1).arg(n);
        build(chart);
        in->run();
        clock.runDue();
    }
    QString var(const QString &name) { return in->vars().ifVarGetValue(name); }
};

} // namespace qv::test
