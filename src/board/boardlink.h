#pragma once
// The main window's link to the board: the port bar's state (port list, open button, lamp and
// status text, menu caption), opening and closing the port, the port scan and board detection,
// the poller that keeps BoardReadings current, and the one place every board command is written.
// Widgets only mirror this object and forward clicks to it.
#include "board/poller.h"
#include "board/portdiscovery.h"
#include "board/readings.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

namespace qv {

class Clock;
class MessageSink;
class Prompter;
class SerialControl;

class BoardLink : public QObject
{
    Q_OBJECT
public:
    enum class Status { NotConnected, Connected, Disconnected };

    // port, prompter and clock must outlive the link.
    BoardLink(SerialControl &port, Prompter &prompter, Clock &clock, QObject *parent = nullptr);
    ~BoardLink() override;

    void setPortLister(SerialPortLister lister) { m_lister = std::move(lister); }
    void setMessageSink(MessageSink *sink) { m_sink = sink; }

    // ---- Flags the rest of the program reads ----------------------------------------------------
    bool portOpen() const { return m_portOpen; }
    bool boardConnected() const { return m_boardConnected; }
    BoardReadings &readings() { return m_readings; }
    const BoardReadings &readings() const { return m_readings; }
    SerialControl &port() { return m_port; }
    bool polling() const { return m_poller.isActive(); }
    // boardOutput S1 to S5 (rows 1 to 5, pins 6 to 10): what the flowchart's digital commands last
    // set; false at start and never reset.
    bool boardOutput(int row) const { return m_outputs.at(size_t(row - 1)); }
    void setBoardOutput(int row, bool on);

    // The port the link opened last (for messages).
    QString openedPortName() const { return m_openedName; }

    // ---- Port bar state --------------------------------------------------------------------------
    QStringList portItems() const { return m_items; }
    QString portText() const { return m_text; }
    void setPortText(const QString &text); // the user typed or picked an entry
    bool openEnabled() const { return m_openEnabled; }
    bool scanEnabled() const { return m_scanEnabled; }
    bool detectEnabled() const { return m_detectEnabled; }
    bool resetEnabled() const { return !m_portOpen && !m_scanning; }
    bool openShownOpen() const { return m_shownOpen; } // the open button's picture
    QString openMenuCaption() const { return m_menuCaption; }
    Status status() const { return m_status; }
    QString statusText() const;
    quint32 statusColor() const; // 0x00BBGGRR
    quint32 lampColor() const;
    bool busy() const { return m_busy; }
    bool scanning() const { return m_scanning; }
    int scanProgress() const { return m_scanProgress; }
    int scanMaximum() const { return m_scanMaximum; }

    // ---- Commands ----------------------------------------------------------------------------------
    // The start-up of the main window: analog readings "0", detection without the warning box.
    void startUp();
    // Opens the port named by the port text when the link is closed, closes it otherwise.
    void openCloseComPort();
    // Lists the system's serial ports that can be opened. Runs after a short pause that lets the
    // window repaint; refused (false) while the link is open or a scan is running.
    bool scanComPorts();
    // The "?" button: finds the board among the ports by name; warns when none is found.
    void detectBoard(bool warnWhenNone = true);
    // "Turn OFF Shift Register Bits": A0,0 .. A7,0; the first failure is shown and ends it.
    void shiftRegisterOff();
    // Closes the link for good or for the board panel: flags cleared, poller off, analog readings
    // "0", port closed, a running flowchart halted.
    void release();
    // Before the board panel opens its own link: closed as by the user's Close ("Dis-Connected",
    // menu "Open", a running flowchart halted), whether the port was open or not.
    void closeForPanel() { close(); }

    // Writes one command text whole (one write). Fails while the port is not open, with the
    // control's text in *error. A write the open port refuses closes the link as an unplugged
    // board does.
    bool send(const QString &command, QString *error = nullptr);

    // Room in the output queue for the commands of one block (blocks write far less than this):
    // a block waits for room before it writes, so the queue never outgrows the control's buffer.
    static constexpr qint64 kBlockReserve = 1024;
    bool hasRoom() const;

    // Closing waits this long at most for the queued commands to go out (by default the time a
    // full buffer takes at 9600 baud); what is left then is reported and discarded.
    void setDrainTimeout(qint64 ms) { m_drainMs = ms; }
    bool draining() const { return m_drainId != 0; }
    // Bytes the last close could not send.
    qint64 lastUnsent() const { return m_lastUnsent; }
    // Closes the link (as Close does) and calls then() once the port is closed, the queue sent
    // or the time up. At once when the port is not open.
    void closeThen(std::function<void()> then);

    // One poll: everything received since the last one, parsed into the readings.
    void pollOnce();

    static QString cannotOpenText();

signals:
    // Any of the port bar's state changed.
    void stateChanged();
    // Closing the link stops the interpreter's timer: a running flowchart halts where it is.
    void haltRun();
    void boardOutputChanged(int row, bool on);
    // Scan progress, for the progress bar.
    void scanProgressChanged(int value, int maximum);
    // The port is closed at last; unsent bytes of commands were discarded.
    void portClosed(qint64 unsent);

private:
    void open();
    void close();
    void failOpen();
    void onLost(const QString &reason);
    void closePort();
    void drainStep();
    void finishClose();
    void finishScan();
    void applyDetection(const BoardDetection &d);
    void setBusy(bool busy);
    void notify() { emit stateChanged(); }

    SerialControl &m_port;
    Prompter &m_prompter;
    Clock &m_clock;
    MessageSink *m_sink = nullptr;
    SerialPortLister m_lister;
    BoardReadings m_readings;
    BoardPoller m_poller;

    bool m_portOpen = false;
    bool m_boardConnected = false;
    QStringList m_items;
    QString m_text = QStringLiteral("USB Port");
    QString m_openedName;
    bool m_openEnabled = true;
    bool m_scanEnabled = true;
    bool m_detectEnabled = true;
    bool m_shownOpen = false;
    QString m_menuCaption = QStringLiteral("Open/Close");
    Status m_status = Status::NotConnected;
    bool m_busy = false;
    bool m_scanning = false;
    int m_scanProgress = 0;
    int m_scanMaximum = 0;
    int m_scanWait = 0;
    std::array<bool, 5> m_outputs{};
    qint64 m_drainMs = 35000;
    qint64 m_drainStarted = 0;
    int m_drainId = 0;
    qint64 m_lastUnsent = 0;
    QList<std::function<void()>> m_afterClose;
};

} // namespace qv
