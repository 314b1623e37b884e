#pragma once
// What the blocks of the simulated world reach: the run-time inputs and outputs of the Virtual
// Projects, the robot of the robot maze and the one media player. The run-time windows implement
// these interfaces and the shell hands them to the interpreter through EngineServices; a null
// pointer means the service is absent (a headless run), and the blocks then act on a plain set of
// inputs and outputs and a robot that no window shows, with the same checks and waits.
#include <QString>

namespace qv {

class Prompter;

class VirtualIo
{
public:
    virtual ~VirtualIo() = default;
    // i0..i7 as the INP block reads them: 1 (active) or 0.
    virtual int inputValue(int n) const = 0;
    // O0..O7.
    virtual bool virtualOutput(int n) const = 0;
    virtual void setVirtualOutput(int n, bool on) = 0;
    // The RFID text of RFIDINP and RFIDRESET: empty from the program's start.
    virtual QString rfidData() const = 0;
    virtual void setRfidData(const QString &text) = 0;
};

// Inputs all active, outputs that nothing shows: the world of a run without windows.
class PlainVirtualIo : public VirtualIo
{
public:
    int inputValue(int) const override { return 1; }
    bool virtualOutput(int n) const override { return n >= 0 && n < 8 && m_out[n]; }
    void setVirtualOutput(int n, bool on) override
    {
        if (n >= 0 && n < 8)
            m_out[n] = on;
    }
    QString rfidData() const override { return m_rfid; }
    void setRfidData(const QString &text) override { m_rfid = text; }

private:
    bool m_out[8] = {};
    QString m_rfid;
};

// The robot of the robot maze, in millimetres from the maze window's top left corner. The
// stored position is where the robot is; the picture trails it by one step during a move.
class RobotMaze
{
public:
    enum class Axis { Horizontal, Vertical };
    // Where the maze window's load and its Reset button put the robot, facing up.
    static constexpr int kStartLeft = 12, kStartTop = 114;
    virtual ~RobotMaze() = default;
    // The maze window's load (robot reset) when it has not been loaded yet; the window stays hidden.
    virtual void ensureLoaded() = 0;
    // "rUP", "rDN", "rLF" or "rRG".
    virtual QString direction() const = 0;
    // Sets the heading and shows its picture.
    virtual void setDirection(const QString &heading) = 0;
    virtual int storedPosition(Axis axis) const = 0;
    virtual void setStoredPosition(Axis axis, int mm) = 0;
    virtual int picturePosition(Axis axis) const = 0;
    virtual void setPicturePosition(Axis axis, int mm) = 0;
    // The hidden labels: the step count of a move and the picture's position before each step.
    virtual void setStepText(const QString &text) = 0;
    virtual void setPositionText(const QString &text) = 0;
};

// The robot of a run without the maze window: it starts where the window's load puts it and
// moves and turns as the window's robot does, unseen.
class PlainRobotMaze : public RobotMaze
{
public:
    void ensureLoaded() override {}
    QString direction() const override { return m_direction; }
    void setDirection(const QString &heading) override { m_direction = heading; }
    int storedPosition(Axis axis) const override { return axis == Axis::Horizontal ? m_left : m_top; }
    void setStoredPosition(Axis axis, int mm) override { (axis == Axis::Horizontal ? m_left : m_top) = mm; }
    int picturePosition(Axis axis) const override { return axis == Axis::Horizontal ? m_picLeft : m_picTop; }
    void setPicturePosition(Axis axis, int mm) override { (axis == Axis::Horizontal ? m_picLeft : m_picTop) = mm; }
    void setStepText(const QString &) override {}
    void setPositionText(const QString &) override {}

private:
    QString m_direction = QStringLiteral("rUP");
    int m_left = kStartLeft, m_top = kStartTop;
    int m_picLeft = kStartLeft, m_picTop = kStartTop;
};

// The one media player. Loading replaces (and so stops) what was loaded before; without a loaded
// medium the other operations do nothing.
class MediaPlayback
{
public:
    virtual ~MediaPlayback() = default;
    // Renders the file. On failure the box "Render error no rendering device found" is shown
    // (unless quiet), nothing stays loaded and the result is false.
    virtual bool loadMediaFile(const QString &path, bool quiet = false) = 0;
    virtual void run() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(double seconds) = 0;
    // Releases the loaded medium, which ends its playback.
    virtual void cleanUp() = 0;
};

// The media file a MEDIA block names, as it is found here: the path itself, or the path with "/"
// separators; "" when neither is a file. A player can only play a file found so.
QString existingMediaFile(const QString &path);
// The warning box of a medium that cannot be played (the text is the same whatever the reason).
extern const QString kRenderError;
void showRenderError(Prompter &prompter);

} // namespace qv
