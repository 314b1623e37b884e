#pragma once
// A simulated board on the far side of a pseudo-terminal pair (raw, no echo). The program under
// test opens path() with a real serial port; the fixture records every byte it receives, answers
// with scripted frames in chosen chunks and delays, streams frames built from simulated inputs,
// and can hang up (the device vanishes) and come back at the same path.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <memory>

namespace qvtest {

class PtyBoard : public QObject
{
    Q_OBJECT
public:
    explicit PtyBoard(QObject *parent = nullptr);
    ~PtyBoard() override;

    bool isValid() const { return m_master >= 0; }
    // A stable device path (a link to the current pseudo-terminal), as a board's device node.
    QString path() const { return m_linkPath; }
    QString slavePath() const { return m_slavePath; }

    // Everything received since the start or the last clear, exactly as sent.
    QByteArray received() const { return m_received; }
    void clearReceived() { m_received.clear(); }
    // Runs the event loop until at least count bytes have come (false on timeout).
    bool waitForBytes(int count, int timeoutMs = 5000);

    // Writes at once to the program.
    void send(const QByteArray &bytes);
    // Writes each chunk in turn, delayMs apart (the first after delayMs).
    void sendChunks(const QList<QByteArray> &chunks, int delayMs);
    // When the received bytes come to contain trigger, answers with chunks (delayMs apart). Each
    // script runs once, in the order added.
    void answer(const QByteArray &trigger, const QList<QByteArray> &chunks, int delayMs = 0);

    // Simulated inputs, streamed as one frame text every intervalMs while streaming.
    void setAnalog(int channel, int value) { m_analog[size_t(channel)] = value; }
    void setDigital(int pin, bool high) { m_digital[size_t(pin - 2)] = high; }
    void setSonar(const QString &v) { m_sonar = v; }
    void setHumidity(const QString &v) { m_humidity = v; }
    void setTemperature(const QString &v) { m_temperature = v; }
    void setLoadCell(const QString &v) { m_loadCell = v; }
    QByteArray frameText() const;
    void startStreaming(int intervalMs = 5);
    void stopStreaming();

    // How fast the board takes what the program sends: -1 as fast as it can (the default), 0 not
    // at all (the line backs up), else about that many bytes per second.
    void setReadRate(int bytesPerSecond);

    // The board is unplugged: the pseudo-terminal closes and the device path disappears.
    void hangUp();
    // Plugged in again: a fresh pseudo-terminal behind the same path.
    bool comeBack();

private:
    bool openPair();
    void closePair();
    void readMaster(qsizetype limit = -1);
    void checkScripts();

    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QTemporaryDir m_dir;
    QString m_linkPath;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_received;
    struct Script
    {
        QByteArray trigger;
        QList<QByteArray> chunks;
        int delayMs;
    };
    QList<Script> m_scripts;
    QTimer m_stream;
    QTimer m_slowRead;
    int m_readRate = -1;
    std::array<int, 4> m_analog{};
    std::array<bool, 4> m_digital{};
    QString m_sonar = QStringLiteral("0");
    QString m_humidity = QStringLiteral("0");
    QString m_temperature = QStringLiteral("0");
    QString m_loadCell = QStringLiteral("0");
};

} // namespace qvtest
