/*
 * Keeps the state a board window shows (status, menu caption, enabled actions, port text) in step
 * with a serial port, and calls notify after each change. m_portOpen is the link's own view of the
 * port. m_port.isOpen() can stay true after a close while the queued commands still go out:
 * closePort checks every 10 ms until they have gone or m_drainMs is up, and finishClose then
 * closes the port and runs the callbacks closeThen queued. While the port is open, m_poller calls
 * pollOnce, which feeds incoming frames into m_readings. A write failure or the port's lost signal
 * ends the session through onLost.
 */
#include "board/boardlink.h"

#include "board/protocol.h"
#include "board/serialcontrol.h"
#include "base/clock.h"
#include "base/messages.h"
#include "base/prompter.h"
#include "base/textutil.h"

#include <utility>

namespace qv {

BoardLink::BoardLink(SerialControl &port, Prompter &prompter, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_port(port)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_poller(clock, [this] { pollOnce(); })
{
    // A port that goes away while open is closed through onLost.
    connect(&m_port, &SerialControl::lost, this, &BoardLink::onLost);
}

// Pending after-close callbacks are dropped before finishClose, so none of them runs while the
// link is being destroyed.
BoardLink::~BoardLink()
{
    if (m_scanWait)
        m_clock.cancel(m_scanWait);
    m_poller.stop();
    m_afterClose.clear();
    if (m_port.isOpen())
        finishClose();
}

QString BoardLink::cannotOpenText()
{
    return QStringLiteral("Cannot open USB port\r\n"
                          "Click RESET to refresh port. If problem situation persists Try unPlug and plug your "
                          "Arduino board or change a new board and try again");
}

QString BoardLink::statusText() const
{
    switch (m_status) {
    case Status::Connected:
        return QStringLiteral("Connected");
    case Status::Disconnected:
        return QStringLiteral("Dis-Connected");
    case Status::NotConnected:
        break;
    }
    return QStringLiteral("Not Connected");
}

quint32 BoardLink::statusColor() const
{
    switch (m_status) {
    case Status::Connected:
        return 0x0000FF00;
    case Status::Disconnected:
        return 0x000000FF;
    case Status::NotConnected:
        break;
    }
    return 0x00FFFF00;
}

quint32 BoardLink::lampColor() const
{
    switch (m_status) {
    case Status::Connected:
        return 0x00FFFF00;
    case Status::Disconnected:
        return 0x0080C0FF;
    case Status::NotConnected:
        break;
    }
    return 0x00808080;
}

void BoardLink::setPortText(const QString &text)
{
    // The same text again changes nothing and calls notify for nothing.
    if (m_text == text)
        return;
    m_text = text;
    // A port typed in can be opened even when the detection found no board.
    const QString name = trimBlanks(text);
    if (!m_portOpen && !m_scanning && !name.isEmpty() && name != kNoBoard)
        m_openEnabled = true;
    notify();
}

void BoardLink::setBoardOutput(int row, bool on)
{
    Q_ASSERT(row >= 1 && row <= 5);
    // Rows 1 to 5 map to indexes 0 to 4.
    m_outputs[size_t(row - 1)] = on;
    emit boardOutputChanged(row, on);
}

void BoardLink::setBusy(bool busy)
{
    m_busy = busy;
}

void BoardLink::startUp()
{
    setBusy(true);
    m_readings.resetAnalog();
    detectBoard(false);
    m_shownOpen = false;
    setBusy(false);
    notify();
}

void BoardLink::openCloseComPort()
{
    // Open and Close are ignored while a scan is trying the ports.
    if (m_scanning)
        return;
    if (m_portOpen)
        close();
    else
        open();
}

void BoardLink::open()
{
    const QString name = trimBlanks(m_text);
    if (name.isEmpty() || name == kNoBoard)
        return;
    // These flags are set before the port opens, so the window shows the attempt; failOpen undoes
    // them.
    m_boardConnected = true;
    m_portOpen = true;
    setBusy(true);
    m_menuCaption = QStringLiteral("Close");
    m_scanEnabled = false;
    notify();
    // A close still waiting for its commands to go out ends now: this is another session.
    if (m_drainId)
        finishClose();
    // A port that is already open is reused rather than opened again.
    if (!m_port.isOpen() && !m_port.open(name)) {
        failOpen();
        return;
    }
    m_openedName = name;
    m_poller.start();
    m_shownOpen = true;
    m_status = Status::Connected;
    setBusy(false);
    m_detectEnabled = false;
    notify();
}

// m_status is left unchanged, so the status text and lamp keep their previous state.
void BoardLink::failOpen()
{
    setBusy(false);
    m_openEnabled = true;
    m_scanEnabled = true;
    m_portOpen = false;
    m_boardConnected = false;
    // The port is closed, so the menu offers to open it (the lamp and text were not touched).
    m_menuCaption = QStringLiteral("Open");
    notify();
    m_prompter.ask(Prompt{PromptIcon::Warning, QString(), cannotOpenText(), PromptButtons::Ok});
}

void BoardLink::close()
{
    m_status = Status::Disconnected;
    m_menuCaption = QStringLiteral("Open");
    m_detectEnabled = true;
    m_scanEnabled = true;
    release();
}

void BoardLink::release()
{
    m_boardConnected = false;
    m_portOpen = false;
    // The poller stops before the port closes, so no poll runs on a closing port.
    m_poller.stop();
    m_readings.resetAnalog();
    closePort();
    m_shownOpen = false;
    emit haltRun();
    setBusy(false);
    notify();
}

void BoardLink::closePort()
{
    // A port that is already closed, or already draining, needs nothing more.
    if (!m_port.isOpen() || m_drainId)
        return;
    // With nothing queued, or no drain time allowed, the port closes at once.
    if (m_port.queuedBytes() <= 0 || m_drainMs <= 0) {
        finishClose();
        return;
    }
    // Commands written while the port was open go to the board whole and in order: the port
    // stays open, out of the link's hands, until they have gone or the time is up.
    m_drainStarted = m_clock.monotonicMs();
    m_drainId = m_clock.callAfter(10, [this] {
        m_drainId = 0;
        drainStep();
    });
}

void BoardLink::drainStep()
{
    // The drain stops when the port has closed, the queue is empty, or m_drainMs has passed; with
    // 500 ms that is about 50 steps.
    if (m_port.isOpen() && m_port.queuedBytes() > 0 && m_clock.monotonicMs() - m_drainStarted < m_drainMs) {
        m_drainId = m_clock.callAfter(10, [this] {
            m_drainId = 0;
            drainStep();
        });
        return;
    }
    finishClose();
}

void BoardLink::finishClose()
{
    if (m_drainId) {
        m_clock.cancel(m_drainId);
        m_drainId = 0;
    }
    // The unsent bytes are counted before close discards them.
    const qint64 unsent = m_port.isOpen() ? m_port.queuedBytes() : 0;
    if (m_port.isOpen())
        m_port.close();
    m_lastUnsent = unsent;
    if (unsent > 0 && m_sink) {
        m_sink->showMessage(QStringLiteral("%1 bytes of commands for the board on %2 could not be sent before the port "
                                           "closed.")
                                .arg(unsent)
                                .arg(m_openedName));
    }
    emit portClosed(unsent);
    // The list is emptied before the calls, so a callback that calls closeThen again adds to a new
    // list and is not run twice.
    const auto after = std::exchange(m_afterClose, {});
    for (const auto &fn : after)
        fn();
}

void BoardLink::closeThen(std::function<void()> then)
{
    if (m_portOpen)
        close();
    // While a drain is under way, then waits for finishClose; otherwise it runs at once.
    if (m_drainId) {
        m_afterClose.append(std::move(then));
        return;
    }
    if (m_port.isOpen())
        finishClose();
    then();
}

bool BoardLink::hasRoom() const
{
    // A closed or draining port reports room, as send refuses it anyway; otherwise there must be
    // room for kBlockReserve more bytes in the output buffer.
    return !m_port.isOpen() || m_drainId || m_port.queuedBytes() + kBlockReserve <= SerialControl::kOutBufferSize;
}

void BoardLink::onLost(const QString &reason)
{
    // A loss the link does not count as open, such as one during a drain, is ignored.
    if (!m_portOpen)
        return;
    close();
    if (m_sink) {
        const QString why = reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + u')';
        m_sink->showMessage(QStringLiteral("The board on %1 has gone%2. The port is closed: plug the board in and click Open.")
                                .arg(m_openedName, why));
    }
}

bool BoardLink::scanComPorts()
{
    // It returns false when it does nothing because the port is open or a scan is already running.
    if (m_portOpen || m_scanning)
        return false;
    // A drain still under way ends first, so its port is free for the scan.
    if (m_drainId)
        finishClose();
    m_scanning = true;
    setBusy(true);
    notify();
    // A short pause so the window shows the scan has started before the ports are tried.
    m_scanWait = waitSeconds(m_clock, 0.05, [this] {
        m_scanWait = 0;
        m_openEnabled = false;
        const QList<SerialPortEntry> ports = m_lister ? m_lister() : QList<SerialPortEntry>{};
        m_scanMaximum = int(ports.size());
        m_scanProgress = 0;
        m_text = QStringLiteral("Scanning ...");
        notify();
        emit scanProgressChanged(0, m_scanMaximum);
        int n = 0;
        for (const SerialPortEntry &p : ports) {
            // Each port is only opened and closed again to see whether it answers. When COM3 and
            // COM5 both open, both are added to the items and COM5 becomes the text.
            const bool ok = m_port.open(p.portName);
            if (ok)
                m_port.close();
            m_scanProgress = ++n;
            emit scanProgressChanged(n, m_scanMaximum);
            if (ok) {
                m_items << p.portName;
                m_text = p.portName;
            }
        }
        // When no port opened, the text falls back to the last listed item, or kNoBoard when there
        // is none.
        if (m_text == QLatin1String("Scanning ..."))
            m_text = m_items.isEmpty() ? kNoBoard : m_items.constLast();
        finishScan();
    });
    return true;
}

void BoardLink::finishScan()
{
    m_scanning = false;
    m_portOpen = false;
    setBusy(false);
    m_openEnabled = true;
    notify();
}

void BoardLink::applyDetection(const BoardDetection &d)
{
    m_items = d.items;
    m_text = d.text;
    // openEnabled changes only when the detection gives a value.
    if (d.openEnabled)
        m_openEnabled = *d.openEnabled;
}

void BoardLink::detectBoard(bool warnWhenNone)
{
    QStringList names;
    if (m_lister) {
        for (const SerialPortEntry &p : m_lister())
            names << friendlyPortName(p);
    }
    const BoardDetection d = qv::detectBoard(names);
    applyDetection(d);
    notify();
    if (warnWhenNone && d.noBoardWarning)
        m_prompter.ask(Prompt{PromptIcon::Warning, QString(), noBoardWarningText(), PromptButtons::Ok});
}

void BoardLink::shiftRegisterOff()
{
    // Sending stops at the first command that fails, and that command's error is shown.
    for (const QString &cmd : board::shiftResetCommands()) {
        QString error;
        if (!send(cmd, &error)) {
            m_prompter.ask(Prompt{PromptIcon::Warning, QString(), error, PromptButtons::Ok});
            return;
        }
    }
}

bool BoardLink::send(const QString &command, QString *error)
{
    // A port that only waits for its last commands to go out is closed to new ones.
    if (!m_port.isOpen() || m_drainId) {
        if (error)
            *error = SerialControl::notOpenText();
        return false;
    }
    if (!m_port.write(board::wireBytes(command))) {
        const QString why = m_port.errorString();
        if (error)
            *error = why;
        // The port refused a write while open: the board is as good as gone.
        if (m_portOpen) {
            if (m_port.isOpen())
                m_port.close();
            onLost(why);
        }
        return false;
    }
    return true;
}

void BoardLink::pollOnce()
{
    // A closed port yields an empty array to scan, so the readings get no new frames.
    m_readings.apply(board::scanFrames(m_port.isOpen() ? m_port.readAll() : QByteArray()));
}

} // namespace qv
