#pragma once
// The serial line to the board: 9600 baud, 8 data bits, no parity, 1 stop bit, no handshake. The
// board link talks only to this interface, so it can be driven by a real port, a pseudo-terminal
// or a test double.
#include <QObject>
#include <QByteArray>
#include <QString>

namespace qv {

class SerialControl : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialControl() override = default;

    // Opens the named port (a system name such as "ttyACM0" or a device path). On failure the
    // port stays closed and errorString() says why.
    virtual bool open(const QString &portName) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Sends the bytes whole and in order. Fails (false, errorString()) while the port is closed.
    virtual bool write(const QByteArray &bytes) = 0;
    // Everything received since the previous read; never the same byte twice.
    virtual QByteArray readAll() = 0;
    virtual QString errorString() const = 0;
    // Bytes written but not yet handed to the device (they go out while events run). close()
    // discards them.
    virtual qint64 queuedBytes() const { return 0; }

    // The classic control's output buffer: the link lets no more than this wait to go out.
    static constexpr qint64 kOutBufferSize = 32766;

    // The text of a write on a closed port (the classic serial control's own message).
    static QString notOpenText() { return QStringLiteral("Operation valid only when the port is open"); }

signals:
    // The open port has gone (device unplugged, read or write failure); the port has been closed
    // already. reason says what happened, or is empty when nothing more is known.
    void lost(const QString &reason);
    // Bytes have arrived that readAll() will return (not every control tells; pollers may rely on
    // a timer instead).
    void dataReady();
};

} // namespace qv
