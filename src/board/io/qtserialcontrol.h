#pragma once
// The board's serial line over QSerialPort: 9600 baud, 8N1, no flow control.
#include "board/portdiscovery.h"
#include "board/serialcontrol.h"

#include <QSerialPort>

namespace qv {

class QtSerialControl : public SerialControl
{
    Q_OBJECT
public:
    explicit QtSerialControl(QObject *parent = nullptr);
    ~QtSerialControl() override;

    bool open(const QString &portName) override;
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    QString errorString() const override { return m_error; }
    qint64 queuedBytes() const override;

private:
    void onError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    QString m_error;
};

// The system's serial ports, in the order the system lists them.
QList<SerialPortEntry> systemSerialPorts();

} // namespace qv
