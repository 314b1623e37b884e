#pragma once
// The run-time input and output state of the Virtual Projects, alive as long as the program runs:
// the virtual outputs O0..O7 that blocks switch, the board output flags S1..S5 that two projects
// also follow, the virtual inputs and the input values the INP block reads, and the panel of every
// project window (with its open flag). Nothing of it is saved, and starting or stopping a run
// changes none of it.
#include "engine/virtualio.h"
#include "runtime_windows/vio_panels.h"

#include <QObject>
#include <array>

namespace qv {

class Clock;
class OnDelayTimers;

class VirtualIoState : public QObject, public VirtualIo
{
    Q_OBJECT
public:
    explicit VirtualIoState(Clock &clock, QObject *parent = nullptr);

    // VirtualIo (the blocks' side).
    int inputValue(int n) const override { return n >= 0 && n < 8 ? m_inputValue[size_t(n)] : 0; }
    bool virtualOutput(int n) const override { return n >= 0 && n < 8 && m_output[size_t(n)]; }
    void setVirtualOutput(int n, bool on) override
    {
        if (n >= 0 && n < 8 && m_output[size_t(n)] != on) {
            m_output[size_t(n)] = on;
            ++m_changes;
            emit stirred();
        }
    }
    QString rfidData() const override { return m_rfid; }
    void setRfidData(const QString &text) override { m_rfid = text; }

    // S1..S5 (rows 1..5): what the flowchart last commanded for board pins 6..10.
    bool boardOutput(int row) const { return row >= 1 && row <= 5 && m_board[size_t(row - 1)]; }
    void setBoardOutput(int row, bool on)
    {
        if (row >= 1 && row <= 5 && m_board[size_t(row - 1)] != on) {
            m_board[size_t(row - 1)] = on;
            ++m_changes;
            emit stirred();
        }
    }

    // True = inactive (switch off). Written only by the tick.
    bool virtualInput(int n) const { return m_input[size_t(n)]; }
    void setVirtualInput(int n, bool inactive) { changeTo(m_input[size_t(n)], inactive); }
    void setInputValue(int n, int v) { changeTo(m_inputValue[size_t(n)], v); }

    DigitalIoPanel io;
    SevenSegmentPanel sevenSegment;
    TrafficLightPanel trafficLight;
    LightWheelPanel lightWheel;
    FlashingTreePanel flashingTree;
    TollPlazaPanel tollPlaza;
    HomePanel home;
    LedBoardPanel ledBoard;
    WaterFlowPanel waterFlow;
    RocketPanel rocket;

    QList<VioPanel *> panels();
    // A window that the tick must serve on its next pass is open (or one just closed).
    bool needsService() const;
    // Counts every change to the state and to what the windows show: a pass that leaves it as it
    // was changed nothing, and the next one would change nothing either.
    quint64 changes() const;

    // "Clear Visual IO Bits": the project flags and the outputs go off, the 7-Segment's segments
    // 0..7 and the light wheel's lamps unlit (in hidden windows too), and row 0 of the on-delay
    // timer window blanked. Inputs, S1..S5 and the open flags stay.
    void clearVisualIoBits(OnDelayTimers *timers);

signals:
    // An open flag, a window's visibility or a value the tick shows changed: it should run.
    void serviceChanged();
    // A block, the board or the user changed an output or a switch: the next pass has work.
    void stirred();

private:
    template<typename T>
    void changeTo(T &field, T value)
    {
        if (field != value) {
            field = value;
            ++m_changes;
        }
    }

    std::array<bool, 8> m_output{};
    std::array<bool, 5> m_board{};
    std::array<bool, 8> m_input{};
    std::array<int, 8> m_inputValue{1, 1, 1, 1, 1, 1, 1, 1};
    QString m_rfid;
    quint64 m_changes = 0;
};

} // namespace qv
