#pragma once
// The ten on-delay timers TM0 to TM9. They run beside the interpreter on the clock and meet the
// flowchart only through the variables "TM0" to "TM9": "0" while running, "1" once the preset has
// passed. Neither Run nor Stop touches them. The model also keeps what the "Time ON Delay" window
// shows for each timer, so the window can be created at any time and show the current rows.
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

namespace qv {

class Clock;
class MessageSink;
class VariableStore;

class OnDelayTimers : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCount = 10;
    // How often a running timer looks at the clock; the classic timers had about this resolution.
    static constexpr int kTickMs = 10;

    enum class State { Blank, Off, On };
    // Back colours of the state box (0x00BBGGRR).
    static constexpr unsigned kRed = 0x000000FF, kGreen = 0x0000FF00, kLayoutRed = 0x000000C0;

    explicit OnDelayTimers(Clock *clock, QObject *parent = nullptr);
    ~OnDelayTimers() override;

    void setMessageSink(MessageSink *sink) { m_sink = sink; }

    // The timer index of an exact name "TM0".."TM9", else -1.
    static int indexOf(const QString &name);

    // TON: starts (or restarts) timer n with its preset; the variable is set by the caller.
    void start(int n, const QString &preset, VariableStore *store);
    // TRESET: the state box shows "OFF" on red; a running timer goes on.
    void reset(int n);

    bool isRunning(int n) const { return m_timers.at(n).running; }
    float elapsed(int n) const { return m_timers.at(n).elapsed; }

    // What the window shows in row n.
    QString presetText(int n) const { return m_timers.at(n).presetText; }
    QString elapsedText(int n) const { return m_timers.at(n).elapsedText; }
    State state(int n) const { return m_timers.at(n).state; }
    static QString stateText(State s);
    static unsigned stateColour(State s);
    // Blanks the row (preset and elapsed empty, "OFF" on red), as "Clear Visual IO Bits" does for row 0.
    void blankRow(int n);
    // The window was closed: a new one starts from its layout (empty boxes).
    void resetDisplay();

    // Runs one tick of every running timer (the driver calls it; tests may too).
    void tick();

signals:
    void rowChanged(int n);

private:
    struct Timer
    {
        bool running = false;
        float start = 0;
        QString preset;
        float elapsed = 0;
        QPointer<VariableStore> store;
        QString presetText;
        QString elapsedText;
        State state = State::Blank;
    };
    float clockReading() const;
    void tickOne(int n);
    void schedule();

    Clock *m_clock;
    MessageSink *m_sink = nullptr;
    std::array<Timer, kCount> m_timers;
    int m_pending = 0; // clock callback id of the driver, 0 when idle
};

// Text of a single-precision number: 7 significant digits, as the classic single type printed.
QString singleText(float value);

} // namespace qv
