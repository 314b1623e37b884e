#pragma once
// What the blocks of the simulated world reach: the run-time inputs and outputs of the Virtual
// Projects, the robot of the robot maze and the one media player. The run-time windows implement
// these interfaces and the shell hands them to the interpreter through EngineServices; a null
// pointer means the service is absent (a headless run), and the blocks then act on a plain set of
// inputs and outputs that no window shows.
#include <QString>

namespace qv {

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

} // namespace qv
