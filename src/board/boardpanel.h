#pragma once
// The board control panel: a link of its own to the board, from which every output can be driven
// and every input watched by hand. This object holds the panel's whole state and rules (its port
// bar, which controls may be used, what each control sends, the timed sequences of the LCD, tone,
// HOME and demo buttons, and what the board's readings show); the window only mirrors it and
// forwards the user's input to it.
//
// Waits are timer continuations on the Clock. A button whose action waits is disabled until its
// sequence ends; closing the port or the panel stops every sequence, and nothing is sent after.
#include "board/panelinputs.h"
#include "board/panelmailer.h"
#include "board/panelrules.h"
#include "board/portdiscovery.h"
#include "board/timedsequence.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

namespace qv {

class Clock;
class Prompter;
class SerialControl;

class BoardPanel : public QObject
{
    Q_OBJECT
public:
    // Colours as stored (0x00BBGGRR).
    static constexpr quint32 kBlack = 0x00000000;
    static constexpr quint32 kRed = 0x000000FF;
    static constexpr quint32 kGreen = 0x0000FF00;
    static constexpr quint32 kLedOnColour = 0x0080FF80;
    static constexpr quint32 kLedOffColour = 0x008080FF;

    enum class Led { Unset, On, Off };

    // port, prompter and clock must outlive the panel. The port is closed when the panel goes.
    BoardPanel(SerialControl &port, Prompter &prompter, Clock &clock, QObject *parent = nullptr);
    ~BoardPanel() override;

    void setPortLister(SerialPortLister lister) { m_lister = std::move(lister); }
    void setMailer(PanelMailer *mailer) { m_mailer = mailer; }
    // The bits of the "Random" pattern (0 to 7); the process-wide generator by default.
    void setRandomBits(std::function<int()> draw) { m_draw = std::move(draw); }

    // ---- Loading and unloading -------------------------------------------------------------------
    // The panel comes up: analog labels empty, the board detection without the warning box, the
    // output controls disabled.
    void load();
    // The panel goes: every sequence stops, the port closes.
    void unload();

    // ---- Port bar ------------------------------------------------------------------------------------
    bool connected() const { return m_connected; }  // the panel's own port is open
    QStringList portItems() const { return m_items; }
    QString portText() const { return m_text; }
    void setPortText(const QString &text);           // typed or picked in the port list
    bool openEnabled() const { return m_openEnabled && !m_scanning; }
    QString openCaption() const { return m_connected ? QStringLiteral("CLOSE") : QStringLiteral("OPEN"); }
    quint32 openColour() const { return m_connected ? kGreen : kRed; }
    bool rescanEnabled() const { return !m_connected; }
    bool detectEnabled() const { return !m_connected; }
    QString statusText() const { return m_statusText; } // the status line under the port bar
    quint32 statusColour() const { return m_statusColour; }
    bool statusBold() const { return m_statusBold; }
    QString messageText() const { return m_messageText; } // the message line at the bottom
    quint32 messageColour() const { return m_messageColour; }
    bool busy() const { return m_busy; }
    bool scanning() const { return m_scanning; }

    void openClose();          // OPEN, or CLOSE while connected
    void detect();             // the "?" button
    bool rescan();             // RESCAN: lists the ports that open; refused while connected or scanning
    void closeButton();        // the panel's CLOSE button: the port closes, then the panel

    // ---- Which controls may be used -----------------------------------------------------------------
    bool outputsEnabled() const { return m_connected; }
    bool lcdBothEnabled() const { return m_connected && !m_lcdSeq.isRunning(); }
    bool toneEnabled() const { return m_connected && !m_toneSeq.isRunning(); }
    bool homeEnabled() const { return m_connected && !m_homeSeq.isRunning(); }
    bool patternsEnabled() const { return m_connected && !m_patternSeq.isRunning(); }
    bool emailEnabled() const { return m_connected && !m_mailPending; }
    bool armSlidersEnabled() const { return m_armUnlocked; }
    bool sequenceRunning() const;

    // ---- Inputs -------------------------------------------------------------------------------------------
    const PanelInputs &inputs() const { return m_inputs; }
    void setAnalogShown(int channel, bool shown);
    void setDigitalEnabled(int index, bool enabled);
    // One read of the port, parsed on its own (runs whenever the port has data).
    void pollOnce();

    // ---- Digital outputs and shift register -------------------------------------------------------
    void pressLed(int button);                       // 0 to 9: ON/OFF of pins 6 to 10
    Led led(int output) const { return m_led.at(size_t(output)); }
    bool shiftBit(int bit) const { return m_shift.at(size_t(bit)); }
    // A box changed (by the user or the panel): sends the bit's command; the same state sends nothing.
    bool setShiftBit(int bit, bool on);
    void shiftAllOff();                              // "OFF ALL"

    // ---- PWM (channel 0, 1, 2 = pins 6, 9, 10) ------------------------------------------------------
    int pwmValue(int channel) const { return m_pwm.at(size_t(channel)); }
    QString pwmText(int channel) const { return m_pwmText.at(size_t(channel)); }
    void setPwmText(int channel, const QString &text) { m_pwmText[size_t(channel)] = text; }
    void setPwmValue(int channel, int value);        // the slider moved
    void sendPwm(int channel);                       // ">>": the typed value, clamped as the slider shows it

    // ---- Seven-segment display, LCD, tone, stepper -----------------------------------------------
    QString numberText() const { return m_number; }
    void setNumberText(const QString &text) { m_number = text; }
    void sendNumber();
    void sendClock();
    QString lcdText(int line) const { return m_lcd.at(size_t(line - 1)); }
    void setLcdText(int line, const QString &text);
    void sendLcdLine(int line);
    void sendLcdBoth();                              // line 1, a pause, line 2
    void playTone();                                 // two tones with a pause between
    QString stepperSteps() const { return m_steps; }
    QString stepperSpeed() const { return m_stepSpeed; }
    bool stepperCcw() const { return m_ccw; }
    void setStepperSteps(const QString &text) { m_steps = text; }
    void setStepperSpeed(const QString &text) { m_stepSpeed = text; }
    void setStepperCcw(bool ccw) { m_ccw = ccw; }
    void moveStepper();

    // ---- Servos ------------------------------------------------------------------------------------------
    panel::Servo servo() const { return m_servo; }
    void chooseServo(panel::Servo servo) { m_servo = servo; }
    int servoAngle() const { return m_servoAngle; }
    QString servoAngleText() const { return m_spos; }
    void setServoAngleText(const QString &text) { m_spos = text; }
    void setServoAngle(int value);                   // the slider moved
    void sendServo();                                // ">>"
    int servoSpeed() const { return m_servoSpeed; }
    void setServoSpeed(int value);

    // ---- Robot arm (axes 0 to 5) -----------------------------------------------------------------------
    int axisValue(int axis) const { return m_axis.at(size_t(axis)); }
    QString axisBox(int axis) const { return m_axisBox.at(size_t(axis)); }
    void setAxisBox(int axis, const QString &text) { m_axisBox[size_t(axis)] = text; }
    void setAxis(int axis, int value);               // an axis slider moved
    int armSpeed() const { return m_armSpeed; }
    QString armSpeedBox() const { return m_speedBox; }
    void setArmSpeedBox(const QString &text) { m_speedBox = text; }
    void setArmSpeed(int value);                     // the speed slider moved
    QString serialCommand() const { return m_serialCommand; }
    QString commandLine() const { return m_commandLine; }
    void setCommandLine(const QString &text) { m_commandLine = text; }
    void home();                                     // a pause, the home pose, the sliders unlocked
    void go();                                       // sends the typed line, then follows it if it is an arm line

    // ---- Demo patterns and e-mail test ----------------------------------------------------------------
    void playPattern(panel::Pattern pattern);
    QString emailAddress() const { return m_address; }
    QString emailMessage() const { return m_mailText; }
    void setEmailAddress(const QString &text) { m_address = text; }
    void setEmailMessage(const QString &text) { m_mailText = text; }
    void sendEmail();

    // Texts of the panel's boxes and lines.
    static QString openHintText();
    static QString notDetectedText();
    static QString mailErrorText();

signals:
    // Anything the window shows changed, apart from the inputs.
    void changed();
    // What the inputs show changed.
    void inputsChanged();
    // The CLOSE button asks the window to close.
    void closeRequested();

private:
    void open();
    void close();
    void closePort();
    void stopSequences();
    void onLost(const QString &reason);
    void runDetection(bool fromButton);
    void finishScan();
    void failOpen(const QString &description);
    bool applyShiftBit(int bit, bool on, QString *error);
    // A sequence's steps send through this; the first failure ends the sequence and is shown then.
    TimedSequence::Item sendStep(const QString &command, const std::shared_ptr<QString> &error);
    std::function<void()> sequenceEnd(const std::shared_ptr<QString> &error);
    bool send(const QString &command, QString *error = nullptr);
    bool sendOrWarn(const QString &command);
    void warn(const QString &text);
    void setStatus(const QString &text, quint32 colour, bool bold = false);
    void setMessage(const QString &text, quint32 colour);
    void notify() { emit changed(); }

    SerialControl &m_port;
    Prompter &m_prompter;
    Clock &m_clock;
    SerialPortLister m_lister;
    PanelMailer *m_mailer = nullptr;
    std::function<int()> m_draw;
    PanelInputs m_inputs;

    bool m_connected = false;
    QStringList m_items;
    QString m_text = QStringLiteral("Select Com port");
    QString m_openedName;
    bool m_openEnabled = true;
    QString m_statusText = QStringLiteral("...");
    quint32 m_statusColour = kBlack;
    bool m_statusBold = false;
    QString m_messageText;
    quint32 m_messageColour = kBlack;
    bool m_busy = false;
    bool m_scanning = false;
    int m_scanWait = 0;

    std::array<Led, 5> m_led{};
    std::array<bool, 8> m_shift{};
    std::array<int, 3> m_pwm{1, 1, 1};
    std::array<QString, 3> m_pwmText{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
    QString m_number = QStringLiteral("0");
    std::array<QString, 2> m_lcd;
    QString m_steps;
    QString m_stepSpeed;
    bool m_ccw = false;

    panel::Servo m_servo = panel::Servo::None;
    int m_servoAngle = panel::kServoAngleMin;
    QString m_spos = QStringLiteral("128");
    int m_servoSpeed = panel::kServoSpeedMin;

    std::array<int, panel::kAxisCount> m_axis{1, 1, 1, 1, 0, 0};
    std::array<QString, panel::kAxisCount> m_axisBox{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    int m_armSpeed = 0;
    QString m_speedText = QStringLiteral(" 0");
    QString m_speedBox = QStringLiteral("0");
    QString m_serialCommand;
    QString m_commandLine;
    bool m_armUnlocked = false;

    QString m_address;
    QString m_mailText;
    bool m_mailPending = false;

    TimedSequence m_lcdSeq;
    TimedSequence m_toneSeq;
    TimedSequence m_homeSeq;
    TimedSequence m_patternSeq;
};

} // namespace qv
