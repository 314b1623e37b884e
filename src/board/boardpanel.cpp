/*
 * Drives the board panel's own serial link, separate from the main window's. Detection and rescans
 * fill the port list, open() claims the port and proves it with a first write, and every command
 * then goes through send(), which needs both m_connected and an open port. Incoming data triggers
 * pollOnce, which parses frames into m_inputs, and a lost port closes the link. The LCD, tone,
 * homing and pattern actions run as timed sequences whose steps share one error string that is
 * shown when the sequence ends; closing stops all four first. The widgets read the state fields
 * after notify().
 */
#include "board/boardpanel.h"

#include "base/clock.h"
#include "base/numbers.h"
#include "base/prompter.h"
#include "base/textutil.h"
#include "board/protocol.h"
#include "board/serialcontrol.h"

#include <QPointer>
#include <QRandomGenerator>

namespace qv {

using namespace panel;

namespace {

// Placeholder text treated like kNoBoard: open() refuses it, and typing it never enables Open.
const QString kDesignPortText = QStringLiteral("Select Com port");

QString notANumberText(const QString &text)
{
    return QStringLiteral("\"%1\" is not a number").arg(text);
}

// Used by go() for a value outside an axis or speed range; for example, 200 with a range of 0 to
// 180 reads "200 is outside 0 to 180".
QString outOfRangeText(int value, AxisRange range)
{
    return QStringLiteral("%1 is outside %2 to %3").arg(value).arg(range.min).arg(range.max);
}

} // namespace

// m_draw returns 0 to 7, since bounded(8) excludes 8, and playPattern hands it to patternSteps.
// dataReady drives pollOnce, so readings follow incoming data rather than a timer.
BoardPanel::BoardPanel(SerialControl &port, Prompter &prompter, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_port(port)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_draw([] { return int(QRandomGenerator::global()->bounded(8)); })
    , m_lcdSeq(clock)
    , m_toneSeq(clock)
    , m_homeSeq(clock)
    , m_patternSeq(clock)
{
    connect(&m_port, &SerialControl::lost, this, &BoardPanel::onLost);
    connect(&m_port, &SerialControl::dataReady, this, &BoardPanel::pollOnce);
}

// Stops the sequences, cancels a pending scan wait and closes the port before the members go away.
BoardPanel::~BoardPanel()
{
    unload();
}

QString BoardPanel::openHintText()
{
    return QStringLiteral("Click ? to check the port and OPEN again. If problem situation persists Try unPlug and plug "
                          "your Arduino board or change a new board and try again");
}

QString BoardPanel::notDetectedText()
{
    return QStringLiteral("Could not detect your Arduino board..., Click ? to check...");
}

QString BoardPanel::mailErrorText()
{
    return QStringLiteral("Internet Connection Error: Unable send Email...");
}

// The prompter's reply is ignored; OK is the only button offered.
void BoardPanel::warn(const QString &text)
{
    m_prompter.ask(Prompt{PromptIcon::Warning, QString(), text, PromptButtons::Ok});
}

void BoardPanel::setStatus(const QString &text, quint32 colour, bool bold)
{
    m_statusText = text;
    m_statusColour = colour;
    m_statusBold = bold;
}

void BoardPanel::setMessage(const QString &text, quint32 colour)
{
    m_messageText = text;
    m_messageColour = colour;
}

// True while any of the four timed sequences is running.
bool BoardPanel::sequenceRunning() const
{
    return m_lcdSeq.isRunning() || m_toneSeq.isRunning() || m_homeSeq.isRunning() || m_patternSeq.isRunning();
}

// ---- Loading and unloading ---------------------------------------------------------------------------

void BoardPanel::load()
{
    // Analog readings are cleared and the "not detected" message is preset. Detection runs without
    // the warning box and may replace the message when it finds ports.
    m_inputs.clearAnalog();
    setMessage(notDetectedText(), kBlack);
    runDetection(false);
    notify();
    emit inputsChanged();
}

void BoardPanel::unload()
{
    stopSequences();
    // Only a scan still waiting to start has anything to cancel; clearing the wait keeps its
    // callback from trying ports after unload.
    if (m_scanWait) {
        m_clock.cancel(m_scanWait);
        m_scanWait = 0;
        m_scanning = false;
        m_busy = false;
    }
    m_connected = false;
    closePort();
}

void BoardPanel::stopSequences()
{
    m_lcdSeq.stop();
    m_toneSeq.stop();
    m_homeSeq.stop();
    m_patternSeq.stop();
}

void BoardPanel::closePort()
{
    // The check makes closing harmless when the port is already closed.
    if (m_port.isOpen())
        m_port.close();
}

// ---- Port bar ----------------------------------------------------------------------------------------

void BoardPanel::setPortText(const QString &text)
{
    // Unchanged text returns without notifying. The test below can only enable Open, never disable
    // it.
    if (m_text == text)
        return;
    m_text = text;
    // A device path typed in can be opened even when the detection found no board.
    const QString name = trimBlanks(text);
    if (!m_connected && !m_scanning && !name.isEmpty() && name != kNoBoard && name != kDesignPortText)
        m_openEnabled = true;
    notify();
}

// Without a lister, detectBoard gets an empty name list. m_openEnabled changes only when the
// detection supplies a value. The no-board message and status are set after the found-ports
// message so they win, and the bold flag is kept. The warning box comes only from the button,
// after notify() so the window already shows the state.
void BoardPanel::runDetection(bool fromButton)
{
    QStringList names;
    if (m_lister) {
        for (const SerialPortEntry &p : m_lister())
            names << friendlyPortName(p);
    }
    const BoardDetection d = qv::detectBoard(names);
    m_items = d.items;
    m_text = d.text;
    if (d.openEnabled)
        m_openEnabled = *d.openEnabled;
    if (!d.items.isEmpty()) {
        if (fromButton)
            setMessage(QStringLiteral("Click OPEN to connect to Arduino board..."), kGreen);
        else
            setMessage(QStringLiteral("Click on the OPEN button to connect to Arduino board..."), kRed);
    }
    if (d.noBoardWarning) {
        setMessage(notDetectedText(), kRed);
        setStatus(fromButton ? QStringLiteral("Click ? to check for board...")
                             : QStringLiteral("Click ? or RESCAN to check for ports"),
                  kRed, m_statusBold);
    }
    notify();
    if (fromButton && d.noBoardWarning)
        warn(noBoardWarningText());
}

void BoardPanel::detect()
{
    // Refused while connected or scanning, so the list cannot change under an open link or a
    // running scan.
    if (m_connected || m_scanning)
        return;
    runDetection(true);
}

void BoardPanel::openClose()
{
    // Clicks during a scan are ignored; otherwise the button toggles.
    if (m_scanning)
        return;
    if (m_connected)
        close();
    else
        open();
}

void BoardPanel::open()
{
    // Empty or placeholder text warns instead of trying to open. busy is shown before the open
    // call so the window reflects it while the port is opened. A port that is already open is
    // reused.
    const QString name = trimBlanks(m_text);
    if (name.isEmpty() || name == kNoBoard || name == kDesignPortText) {
        warn(notDetectedText());
        return;
    }
    m_busy = true;
    notify();
    if (!m_port.isOpen() && !m_port.open(name)) {
        failOpen(m_port.errorString());
        return;
    }
    // Bytes the board sent before the port was ours belong to nobody.
    m_port.readAll();
    // Set before the first write because send() refuses while m_connected is false.
    m_connected = true;
    QString error;
    if (!send(QStringLiteral("*"), &error)) {
        // A port that takes no write is no connection: leave it closed rather than half open.
        m_connected = false;
        closePort();
        failOpen(error);
        return;
    }
    m_openedName = name;
    setStatus(QStringLiteral("Click CLOSE to disconnect from board..."), kBlack, m_statusBold);
    setMessage(QStringLiteral("Connected to arduino board via ") + name, kGreen);
    // A successful open leaves Open enabled so the same button can close.
    m_openEnabled = true;
    m_busy = false;
    notify();
}

// An empty description closes quietly with no warning box.
void BoardPanel::failOpen(const QString &description)
{
    m_busy = false;
    m_connected = false;
    setStatus(QStringLiteral("Click ? or RESCAN to check for ports"), kRed, m_statusBold);
    notify();
    if (!description.isEmpty())
        warn(description + QStringLiteral("\r\n") + openHintText());
}

// Sequences stop first so none runs another step after the link is gone. Analog readings are reset
// and listeners told.
void BoardPanel::close()
{
    stopSequences();
    m_connected = false;
    closePort();
    setStatus(QStringLiteral("Click OPEN to open displayed port..."), kBlack, m_statusBold);
    setMessage(QStringLiteral("Click on the OPEN button to connect to Arduino board..."), kRed);
    m_openEnabled = true;
    m_busy = false;
    m_inputs.resetAnalog();
    notify();
    emit inputsChanged();
}

// Ignored when not connected, for example for the brief opens of a rescan. close() sets the usual
// message, and the loss message then replaces it, naming the port opened last.
void BoardPanel::onLost(const QString &reason)
{
    if (!m_connected)
        return;
    close();
    setMessage(QStringLiteral("The board on %1 has gone (%2). Plug it in and click OPEN.").arg(m_openedName, reason), kRed);
    notify();
}

// Returns false when refused. The bold status and notify() run before the 0.05 s wait so the
// window shows the scan first.
bool BoardPanel::rescan()
{
    if (m_connected || m_scanning)
        return false;
    m_scanning = true;
    m_busy = true;
    setStatus(QStringLiteral(" Please wait... scanning Com Port.."), kBlack, true);
    notify();
    // A short pause so the window shows the scan has started before the ports are tried.
    m_scanWait = waitSeconds(m_clock, 0.05, [this] {
        m_scanWait = 0;
        const QList<SerialPortEntry> ports = m_lister ? m_lister() : QList<SerialPortEntry>{};
        // Each port that opens is closed again and added to the list, and the port text follows
        // the last one that opened. Ports that fail are skipped, and with none opening the text
        // stays as it was.
        for (const SerialPortEntry &p : ports) {
            const bool ok = m_port.open(p.portName);
            if (!ok)
                continue;
            m_port.close();
            m_items << p.portName;
            m_text = p.portName;
        }
        finishScan();
    });
    return true;
}

void BoardPanel::finishScan()
{
    // The status depends on whether the port text is still the no-board entry; Open is enabled
    // either way.
    if (m_text == kNoBoard)
        setStatus(QStringLiteral("Connect your board..."), kRed, true);
    else
        setStatus(QStringLiteral("Click OPEN to open displayed port..."), kBlack, true);
    m_scanning = false;
    m_busy = false;
    m_openEnabled = true;
    m_inputs.resetAnalog();
    notify();
    emit inputsChanged();
}

// Releases everything, then asks the owner to close the panel.
void BoardPanel::closeButton()
{
    unload();
    notify();
    emit closeRequested();
}

// ---- Sending -----------------------------------------------------------------------------------------

bool BoardPanel::send(const QString &command, QString *error)
{
    // Fails with the control's "not open" text unless both the flag and the port agree. The
    // command goes out as one write of board::wireBytes; a refused write reports the port's error
    // but leaves the link open.
    if (!m_connected || !m_port.isOpen()) {
        if (error)
            *error = SerialControl::notOpenText();
        return false;
    }
    if (!m_port.write(board::wireBytes(command))) {
        if (error)
            *error = m_port.errorString();
        return false;
    }
    return true;
}

// Shows any failure at once; used for single, user-triggered commands.
bool BoardPanel::sendOrWarn(const QString &command)
{
    QString error;
    if (send(command, &error))
        return true;
    warn(error);
    return false;
}

// The shared error lets every step of one sequence fill the same string that sequenceEnd reads.
TimedSequence::Item BoardPanel::sendStep(const QString &command, const std::shared_ptr<QString> &error)
{
    return TimedSequence::step([this, command, error] { return send(command, error.get()); });
}

// Runs when a sequence ends: refreshes the window and warns only when some step recorded an error.
std::function<void()> BoardPanel::sequenceEnd(const std::shared_ptr<QString> &error)
{
    return [this, error] {
        notify();
        if (!error->isEmpty())
            warn(*error);
    };
}

// ---- Inputs ------------------------------------------------------------------------------------------

void BoardPanel::setAnalogShown(int channel, bool shown)
{
    // Listeners hear only when m_inputs reports a real change.
    if (m_inputs.setAnalogShown(channel, shown))
        emit inputsChanged();
}

void BoardPanel::setDigitalEnabled(int index, bool enabled)
{
    m_inputs.setDigitalEnabled(index, enabled);
}

// Data is ignored while not connected. An empty read ends early, and inputsChanged is emitted only
// when parsed frames change m_inputs.
void BoardPanel::pollOnce()
{
    if (!m_connected || !m_port.isOpen())
        return;
    const QByteArray read = m_port.readAll();
    if (read.isEmpty())
        return;
    if (m_inputs.apply(board::scanFrames(read)))
        emit inputsChanged();
}

// ---- Digital outputs and shift register -----------------------------------------------------------

void BoardPanel::pressLed(int button)
{
    // Buttons pair up: even turns LED button/2 on, odd turns it off; for example, button 7 gives
    // LED 3 Off. The state changes only after the write succeeds.
    if (button < 0 || button > 9)
        return;
    if (!sendOrWarn(ledCommand(button)))
        return;
    m_led[size_t(button / 2)] = button % 2 == 0 ? Led::On : Led::Off;
    notify();
}

// A bit outside 0 to 7, or one already in the wanted state, counts as success with no write. The
// state is recorded and notified before the write, so it stays set even when the write fails.
bool BoardPanel::applyShiftBit(int bit, bool on, QString *error)
{
    if (bit < 0 || bit > 7 || m_shift[size_t(bit)] == on)
        return true;
    m_shift[size_t(bit)] = on;
    notify();
    return send(shiftBitCommand(bit, on), error);
}

bool BoardPanel::setShiftBit(int bit, bool on)
{
    QString error;
    if (applyShiftBit(bit, on, &error))
        return true;
    warn(error);
    return false;
}

// Each bit goes through setShiftBit, which writes only if the bit was on, and then its off command
// is written again regardless. The first failure warns and ends the loop.
void BoardPanel::shiftAllOff()
{
    for (int i = 0; i < 8; ++i) {
        if (!setShiftBit(i, false) || !sendOrWarn(shiftBitCommand(i, false)))
            return;
    }
}

// ---- PWM ---------------------------------------------------------------------------------------------

void BoardPanel::setPwmValue(int channel, int value)
{
    // Value and text update before the connection check, so the slider moves and shows "Device not
    // Ready" when not connected.
    value = std::clamp(value, kPwmMin, kPwmMax);
    if (m_pwm[size_t(channel)] == value)
        return;
    m_pwm[size_t(channel)] = value;
    m_pwmText[size_t(channel)] = QString::number(value);
    notify();
    if (!m_connected) {
        warn(QStringLiteral("Device not Ready"));
        return;
    }
    sendOrWarn(pwmSliderCommand(channel, value));
}

void BoardPanel::sendPwm(int channel)
{
    // Text that is not a strict integer is refused with the warning below. When the typed value
    // differs from the slider, setPwmValue writes once and the line below writes again.
    const std::optional<int> typed = strictInt32(m_pwmText[size_t(channel)]);
    if (!typed) {
        warn(QStringLiteral("Value cannot be 0."));
        return;
    }
    // The slider takes the value first (and sends it when it moves); the button then sends what
    // the slider shows, so a value beyond the range goes out as the slider's end.
    setPwmValue(channel, std::clamp(*typed, kPwmMin, kPwmMax));
    m_pwmText[size_t(channel)] = QString::number(m_pwm[size_t(channel)]);
    notify();
    sendOrWarn(pwmSliderCommand(channel, m_pwm[size_t(channel)]));
}

// ---- Seven-segment display, LCD, tone, stepper ----------------------------------------------------

void BoardPanel::sendNumber()
{
    sendOrWarn(board::showNumberCommand(m_number));
}

void BoardPanel::sendClock()
{
    // Hours and minutes of the clock's time of day; for example, 45296 s gives 45296/3600 = 12 and
    // 45296/60 % 60 = 754 % 60 = 34, so 12:34.
    const int seconds = int(m_clock.secondsSinceMidnight()) % 86400;
    sendOrWarn(board::clockCommand(seconds / 3600, seconds / 60 % 60));
}

void BoardPanel::setLcdText(int line, const QString &text)
{
    // Lines are 1 and 2, stored at line-1 and cut to kLcdBoxLength characters.
    m_lcd[size_t(line - 1)] = text.left(kLcdBoxLength);
}

void BoardPanel::sendLcdLine(int line)
{
    sendOrWarn(lcdPanelCommand(line, lcdText(line)));
}

void BoardPanel::sendLcdBoth()
{
    // Ignored when not connected or already running; the two line commands are separated by
    // kLcdPauseMs.
    if (!m_connected || m_lcdSeq.isRunning())
        return;
    auto error = std::make_shared<QString>();
    m_lcdSeq.start({sendStep(lcdPanelCommand(1, lcdText(1)), error), TimedSequence::pause(kLcdPauseMs),
                    sendStep(lcdPanelCommand(2, lcdText(2)), error)},
                   sequenceEnd(error));
    notify();
}

void BoardPanel::playTone()
{
    // Same guard as the LCD: the two tone commands go out kTonePauseMs apart.
    if (!m_connected || m_toneSeq.isRunning())
        return;
    auto error = std::make_shared<QString>();
    m_toneSeq.start({sendStep(kToneFirst, error), TimedSequence::pause(kTonePauseMs), sendStep(kToneSecond, error)},
                    sequenceEnd(error));
    notify();
}

void BoardPanel::moveStepper()
{
    sendOrWarn(board::stepperCommand(m_steps, m_stepSpeed, m_ccw ? QStringLiteral("CCW") : QStringLiteral("CW")));
}

// ---- Servos ------------------------------------------------------------------------------------------

void BoardPanel::setServoAngle(int value)
{
    // Nothing is written when servoCommand yields no command for the current servo, angle text and
    // speed.
    value = std::clamp(value, kServoAngleMin, kServoAngleMax);
    if (m_servoAngle == value)
        return;
    m_servoAngle = value;
    m_spos = QString::number(value);
    notify();
    if (const auto cmd = servoCommand(m_servo, m_spos, QString::number(m_servoSpeed)))
        sendOrWarn(*cmd);
}

void BoardPanel::sendServo()
{
    // Non-numeric angle text warns with the text itself. A changed angle is written by
    // setServoAngle and then written again below.
    const std::optional<int> typed = strictInt32(m_spos);
    if (!typed) {
        warn(notANumberText(m_spos));
        return;
    }
    setServoAngle(std::clamp(*typed, kServoAngleMin, kServoAngleMax));
    m_spos = QString::number(m_servoAngle);
    notify();
    if (const auto cmd = servoCommand(m_servo, m_spos, QString::number(m_servoSpeed)))
        sendOrWarn(*cmd);
}

void BoardPanel::setServoSpeed(int value)
{
    // Only stored; the speed goes out with the next servo command.
    value = std::clamp(value, kServoSpeedMin, kServoSpeedMax);
    if (m_servoSpeed == value)
        return;
    m_servoSpeed = value;
    notify();
}

// ---- Robot arm ---------------------------------------------------------------------------------------

void BoardPanel::setAxis(int axis, int value)
{
    // Clamped to the axis's own range, and an unchanged value writes nothing. Axes below 3 also
    // copy the speed text into the speed box, and the serial command text is rebuilt before the
    // write.
    const AxisRange range = axisRange(axis);
    value = std::clamp(value, range.min, range.max);
    if (m_axis[size_t(axis)] == value)
        return;
    m_axis[size_t(axis)] = value;
    m_axisBox[size_t(axis)] = signedText(value);
    if (axis < 3)
        m_speedBox = m_speedText;
    m_serialCommand = serialCommandText(m_axisBox, m_speedText);
    notify();
    sendOrWarn(axisCommand(axis, value, m_speedText));
}

void BoardPanel::setArmSpeed(int value)
{
    // Only stored and shown; the speed goes out with the next axis command.
    value = std::clamp(value, kArmSpeedRange.min, kArmSpeedRange.max);
    if (m_armSpeed == value)
        return;
    m_armSpeed = value;
    m_speedText = signedText(value);
    m_speedBox = m_speedText;
    m_serialCommand = serialCommandText(m_axisBox, m_speedText);
    notify();
}

void BoardPanel::home()
{
    // After kHomePauseMs one step fills the boxes with the home pose and moves each axis; setAxis
    // writes only for axes whose value changes. The loop stops if a close has stopped the
    // sequence. Then the speed is set, the arm unlocked and a full "L" line written: each pose
    // value followed by a comma, then the home speed and LF.
    if (!m_connected || m_homeSeq.isRunning())
        return;
    auto error = std::make_shared<QString>();
    m_homeSeq.start({TimedSequence::pause(kHomePauseMs), TimedSequence::step([this, error] {
                         for (int a = 0; a < kAxisCount; ++a)
                             m_axisBox[size_t(a)] = QString::number(kHomePose[size_t(a)]);
                         m_speedBox = QString::number(kHomeSpeed);
                         // Each axis that moves sends its own command, with the speed that stood before.
                         for (int a = 0; a < kAxisCount && m_homeSeq.isRunning(); ++a)
                             setAxis(a, kHomePose[size_t(a)]);
                         if (!m_homeSeq.isRunning())
                             return false; // the port closed meanwhile
                         setArmSpeed(kHomeSpeed);
                         m_armUnlocked = true;
                         QString pose = QStringLiteral("L");
                         for (int v : kHomePose)
                             pose += QString::number(v) + QLatin1Char(',');
                         pose += QString::number(kHomeSpeed) + QLatin1Char(board::LF);
                         if (!send(pose, error.get()))
                             return false;
                         m_serialCommand = pose;
                         return true;
                     })},
                    sequenceEnd(error));
    notify();
}

// The raw line is written before it is parsed, so a line that fails to parse has already gone out.
// Boxes show the parsed text before validation; the first bad value warns and stops, and axes
// before it are already set and written. The entry after the axes is the speed.
void BoardPanel::go()
{
    if (m_commandLine.isEmpty())
        return;
    if (!sendOrWarn(board::lineSafe(m_commandLine) + QLatin1Char(board::LF)))
        return;
    QString error;
    const auto values = splitArmLine(m_commandLine, &error);
    if (!values) {
        warn(error);
        return;
    }
    for (int a = 0; a < kAxisCount; ++a)
        m_axisBox[size_t(a)] = values->at(size_t(a));
    m_speedBox = values->at(6);
    notify();
    for (int a = 0; a <= kAxisCount; ++a) {
        const QString &text = values->at(size_t(a));
        const AxisRange range = a < kAxisCount ? axisRange(a) : kArmSpeedRange;
        const std::optional<int> n = strictInt32(text);
        if (!n) {
            warn(notANumberText(text));
            return;
        }
        if (*n < range.min || *n > range.max) {
            warn(outOfRangeText(*n, range));
            return;
        }
        if (a < kAxisCount)
            setAxis(a, *n);
        else
            setArmSpeed(*n);
    }
}

// ---- Demo patterns and e-mail test ---------------------------------------------------------------

void BoardPanel::playPattern(Pattern pattern)
{
    // Pause entries wait kPatternPauseMs. Tick turns the step's bit on and other steps turn it
    // off, through applyShiftBit, so only bits that change are written.
    if (!m_connected || m_patternSeq.isRunning())
        return;
    auto error = std::make_shared<QString>();
    QList<TimedSequence::Item> items;
    for (const PatternStep &s : patternSteps(pattern, m_draw)) {
        if (s.kind == PatternStep::Pause) {
            items << TimedSequence::pause(kPatternPauseMs);
        } else {
            const int bit = s.bit;
            const bool on = s.kind == PatternStep::Tick;
            items << TimedSequence::step([this, bit, on, error] { return applyShiftBit(bit, on, error.get()); });
        }
    }
    m_patternSeq.start(items, sequenceEnd(error));
    notify();
}

// Only one test runs at a time. The QPointer makes a reply that arrives after the panel is gone do
// nothing. Sent is silent, NotConfigured shows the relay's detail, Offline the general text, and
// Failed the general text with the detail in parentheses.
void BoardPanel::sendEmail()
{
    if (m_mailPending)
        return;
    if (!m_mailer) {
        warn(QStringLiteral("The e-mail test is not available: no e-mail relay is set up."));
        return;
    }
    m_mailPending = true;
    notify();
    QPointer<BoardPanel> self(this);
    m_mailer->send(m_address, m_mailText, [self](const PanelMailer::Result &r) {
        if (!self)
            return;
        self->m_mailPending = false;
        self->notify();
        switch (r.outcome) {
        case PanelMailer::Outcome::Sent:
            break;
        case PanelMailer::Outcome::NotConfigured:
            self->warn(r.detail);
            break;
        case PanelMailer::Outcome::Offline:
            self->warn(mailErrorText());
            break;
        case PanelMailer::Outcome::Failed:
            self->warn(mailErrorText() + QStringLiteral("\r\n(") + r.detail + QLatin1Char(')'));
            break;
        }
    });
}

} // namespace qv
