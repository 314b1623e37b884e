#pragma once
// The robot position teach window without its widgets: seven sliders (six axes and the speed)
// whose moves drive the arm at once, Home (a half-second pause on the clock, then the home pose),
// GO (a typed position command) and the command text that the store button saves in a ROBOT
// block. Every command goes to the board through the main board link.
#include <QObject>
#include <QString>
#include <array>
#include <optional>

namespace qv {

class BoardLink;
class Clock;
class Prompter;

// Program-wide state of the teach window, kept by its owner for as long as the program runs.
struct RobotTeachFlags
{
    bool robotNewBlock = false; // a new ROBOT block is being placed
    bool robotHomed = false;    // Home was pressed since the program started
    QString speedText;          // the speed every axis command carries; survives closing the window
};

inline const QString kRobotNoBoardTitle = QStringLiteral("Communication Error");
inline const QString kRobotNoBoardText =
    QStringLiteral("NO Communication with Arduino Established.... Click 'OPEN' to open the displayed Port");
inline const QString kRobotHomeFailedText = QStringLiteral(
    "NO Communication with Arduino Established .... Close the Robot Teach Window and Click 'OPEN' to open the displayed port");

class RobotTeach : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRows = 7; // axes 1 to 6, then the speed
    static constexpr int kSpeed = 6;

    // link may be null (no board): every send then fails as on a closed port. prompter may be null.
    RobotTeach(RobotTeachFlags &flags, BoardLink *link, Clock &clock, Prompter *prompter, QObject *parent = nullptr);
    ~RobotTeach() override;

    // The window's Load: the store button's caption and which controls are enabled.
    void load();

    static int minimum(int row);
    static int maximum(int row);
    static QChar letter(int row); // axes only
    static QString sliderName(int row);
    static QString boxName(int row);

    int slider(int row) const { return m_slider[size_t(row)]; }
    // As the scroll bar does: the value is clamped, and the row's handler runs only on a change.
    void setSlider(int row, int value);
    // A slider set from a stored field: a number that rounds into the slider's range (blanks and
    // line breaks around it ignored); anything else leaves the slider as it is. False then.
    bool fillSlider(int row, const QString &field);

    QString box(int row) const { return m_box[size_t(row)]; }
    void setBox(int row, const QString &text);
    QString serialCommand() const { return m_serial; }
    void setSerialCommand(const QString &text);
    QString commandLine() const { return m_commandLine; }
    void setCommandLine(const QString &text);

    bool slidersEnabled() const { return m_slidersEnabled && !m_waiting; }
    bool goEnabled() const { return m_goEnabled && !m_waiting; }
    bool storeEnabled() const { return m_storeEnabled && !m_waiting; }
    bool homeEnabled() const { return !m_waiting; }
    QString storeCaption() const { return m_storeCaption; }
    bool waiting() const { return m_waiting; }

    // Home: flags set, then after half a second on the clock the home pose and its command.
    void home();
    // The window closes: a pending Home ends here, sending nothing.
    void cancelWait();
    // GO: sends the command line and sets the sliders from it; a failure is shown and ends it.
    void go();
    // Edit Block's fill from a ROBOT block's command text.
    void editFill(const QString &text);
    // What the store button writes into zParam1.
    QString storeText() const;

    const RobotTeachFlags &flags() const { return m_flags; }

signals:
    // Anything shown changed (values, texts, enabled states).
    void changed();

private:
    void axisChanged(int row);
    void speedChanged();
    void buildSerial();
    bool send(const QString &command, QString *error = nullptr);
    void finishHome();
    void goFailed(const QString &description);

    RobotTeachFlags &m_flags;
    BoardLink *m_link;
    Clock &m_clock;
    Prompter *m_prompter;
    std::array<int, kRows> m_slider{1, 1, 1, 1, 0, 0, 0};
    std::array<QString, kRows> m_box;
    QString m_serial;
    QString m_commandLine;
    QString m_storeCaption = QStringLiteral("Create Block");
    bool m_slidersEnabled = true;
    bool m_goEnabled = true;
    bool m_storeEnabled = true;
    bool m_waiting = false;
    int m_waitId = 0;
};

} // namespace qv
