/*
 * Stands a pseudo-terminal pair in for a board. The code under test opens the slave through a
 * fixed link path, and everything it writes is read from the master into m_received. Replies
 * queued with answer are matched in order against all bytes received so far and sent either at
 * once or as timed chunks; a timer can also stream a frame of sensor readings. The read rate
 * decides whether the master is drained whenever it is readable, read in throttled slices, or not
 * read at all. hangUp removes the pair and its link, and comeBack makes a new pair at the same
 * link path.
 */
#include "support/ptyboard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace qvtest {

PtyBoard::PtyBoard(QObject *parent)
    : QObject(parent)
{
    // The link keeps one path across pairs, so a test can reopen the same name after comeBack even
    // if the slave's own name changes.
    m_linkPath = m_dir.filePath(QStringLiteral("ttyACM0"));
    connect(&m_stream, &QTimer::timeout, this, [this] { send(frameText()); });
    // Each 10 ms tick reads rate/100 bytes, at least 1; for example, 250 B/s gives 2 bytes per
    // tick, about 200 B/s.
    connect(&m_slowRead, &QTimer::timeout, this, [this] {
        if (m_readRate > 0)
            readMaster(std::max(1, m_readRate / 100));
    });
    openPair();
}

PtyBoard::~PtyBoard()
{
    m_stream.stop();
    closePair();
}

bool PtyBoard::openPair()
{
    char name[128] = {};
    termios tio{};
    // Raw mode, so the terminal layer neither echoes nor translates the bytes.
    cfmakeraw(&tio);
    if (::openpty(&m_master, &m_slave, name, &tio, nullptr) != 0) {
        m_master = m_slave = -1;
        return false;
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_slavePath = QString::fromLocal8Bit(name);
    // Removed first, so a link left by an earlier pair is replaced.
    QFile::remove(m_linkPath);
    QFile::link(m_slavePath, m_linkPath);
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readMaster(); });
    m_notifier->setEnabled(m_readRate < 0);
    return true;
}

void PtyBoard::closePair()
{
    // The notifier goes before its descriptor is closed, so it never watches a closed fd.
    m_notifier.reset();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
    QFile::remove(m_linkPath);
}

// Negative reads everything as soon as it is readable, positive throttles, and zero reads nothing,
// leaving bytes in the pty. Switching to negative drains what has piled up.
void PtyBoard::setReadRate(int bytesPerSecond)
{
    m_readRate = bytesPerSecond;
    if (m_notifier)
        m_notifier->setEnabled(m_readRate < 0);
    if (m_readRate > 0)
        m_slowRead.start(10);
    else
        m_slowRead.stop();
    if (m_readRate < 0 && m_master >= 0)
        readMaster();
}

void PtyBoard::readMaster(qsizetype limit)
{
    if (m_master < 0)
        return;
    char buf[512];
    for (;;) {
        // A negative limit means unlimited; each read takes at most 512 bytes. With limit 2, want
        // is 2, and after 2 bytes the limit reaches 0 and the loop stops.
        const size_t want = limit < 0 ? sizeof buf : size_t(std::min<qsizetype>(limit, qsizetype(sizeof buf)));
        if (want == 0)
            break;
        const ssize_t n = ::read(m_master, buf, want);
        if (n > 0) {
            m_received.append(buf, n);
            if (limit >= 0)
                limit -= n;
            continue;
        }
        // Only an interrupted read is retried; end of data, EAGAIN or any other error ends the
        // loop.
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    checkScripts();
}

void PtyBoard::checkScripts()
{
    // Only the first script's trigger is tested, so scripts fire in the order queued. The trigger
    // may lie anywhere in all the bytes received and is not consumed.
    while (!m_scripts.isEmpty() && m_received.contains(m_scripts.first().trigger)) {
        const Script s = m_scripts.takeFirst();
        if (s.delayMs == 0 && s.chunks.size() == 1)
            send(s.chunks.first());
        else
            sendChunks(s.chunks, s.delayMs);
    }
}

bool PtyBoard::waitForBytes(int count, int timeoutMs)
{
    // Runs the event loop so the notifier and the timers can deliver bytes while waiting.
    QDeadlineTimer deadline(timeoutMs);
    while (m_received.size() < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return m_received.size() >= count;
}

void PtyBoard::send(const QByteArray &bytes)
{
    if (m_master < 0)
        return;
    qsizetype off = 0;
    while (off < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + off, size_t(bytes.size() - off));
        if (n < 0) {
            // Retries at once on EAGAIN; any other error drops the rest of the bytes.
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return;
        }
        off += n;
    }
}

void PtyBoard::sendChunks(const QList<QByteArray> &chunks, int delayMs)
{
    // Chunk k goes out at k × delayMs, so the first one waits too; for example, 3 chunks at 50 ms
    // go at 50, 100 and 150 ms.
    int at = 0;
    for (const QByteArray &c : chunks) {
        at += delayMs;
        QTimer::singleShot(at, this, [this, c] { send(c); });
    }
}

void PtyBoard::answer(const QByteArray &trigger, const QList<QByteArray> &chunks, int delayMs)
{
    // Checked at once, so a trigger that has already arrived is answered immediately.
    m_scripts.append(Script{trigger, chunks, delayMs});
    checkScripts();
}

QByteArray PtyBoard::frameText() const
{
    // Builds four analog values, each between a start letter and an end mark (512 in slot 0 gives
    // "E512@"), then four text readings, then digital flags A–D as 1 or 0.
    static constexpr char starts[4] = {'E', 'F', 'G', 'H'};
    static constexpr char ends[4] = {'@', '$', '%', '#'};
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out += starts[i] + QByteArray::number(m_analog[size_t(i)]) + ends[i];
    out += 'P' + m_sonar.toLatin1() + '&';
    out += 'Q' + m_humidity.toLatin1() + '*';
    out += 'R' + m_temperature.toLatin1() + '!';
    out += 'T' + m_loadCell.toLatin1() + '^';
    for (int i = 0; i < 4; ++i)
        out += char('A' + i) + QByteArray(m_digital[size_t(i)] ? "1" : "0");
    return out;
}

void PtyBoard::startStreaming(int intervalMs)
{
    m_stream.start(intervalMs);
}

void PtyBoard::stopStreaming()
{
    m_stream.stop();
}

void PtyBoard::hangUp()
{
    // Stops the stream first, so no frame is sent to a closed pair.
    m_stream.stop();
    closePair();
}

bool PtyBoard::comeBack()
{
    // An open pair is kept; a new pair is made only after hangUp or a failed open.
    if (m_master >= 0)
        return true;
    return openPair();
}

} // namespace qvtest
