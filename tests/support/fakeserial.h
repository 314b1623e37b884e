#pragma once
// A serial line for tests of the board's rules: ports exist when the test says so, every write is
// recorded (with the time on a clock, when one is given), and the test feeds what the board sends.
#include "base/clock.h"
#include "board/serialcontrol.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <utility>

namespace qvtest {

class FakeSerial : public qv::SerialControl
{
public:
    explicit FakeSerial(qv::Clock *clock = nullptr) : m_clock(clock) {}

    QStringList present;              // ports that open
    QStringList opened;               // every successful open, in order
    QList<QByteArray> writes;         // every write, whole
    QList<qint64> writeTimes;         // the clock's time of each write
    bool failWrites = false;
    QString writeFailure = QStringLiteral("Input/output error"); // the error a failed write leaves
    QByteArray incoming;              // what the board has sent and the link has not read yet
    qint64 queued = 0;                // bytes waiting in the output buffer while open

    bool open(const QString &name) override
    {
        if (!present.contains(name)) {
            m_error = QStringLiteral("No such file or directory");
            return false;
        }
        m_open = true;
        opened << name;
        return true;
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    bool write(const QByteArray &bytes) override
    {
        if (!m_open) {
            m_error = notOpenText();
            return false;
        }
        if (failWrites) {
            m_error = writeFailure;
            return false;
        }
        writes << bytes;
        writeTimes << (m_clock ? m_clock->monotonicMs() : 0);
        return true;
    }
    qint64 queuedBytes() const override { return m_open ? queued : 0; }
    QByteArray readAll() override { return std::exchange(incoming, {}); }
    QString errorString() const override { return m_error; }

    // The board sends bytes; the control tells it has data.
    void receive(const QByteArray &bytes)
    {
        incoming += bytes;
        emit dataReady();
    }
    // The device disappears while open.
    void unplug()
    {
        m_open = false;
        emit lost(QStringLiteral("Input/output error"));
    }
    QByteArray written() const
    {
        QByteArray all;
        for (const QByteArray &w : writes)
            all += w;
        return all;
    }
    void clearWrites()
    {
        writes.clear();
        writeTimes.clear();
    }

private:
    qv::Clock *m_clock = nullptr;
    bool m_open = false;
    QString m_error;
};

} // namespace qvtest
