#include "board/io/qtserialcontrol.h"

#include <QSerialPortInfo>

namespace qv {

QtSerialControl::QtSerialControl(QObject *parent)
    : SerialControl(parent)
{
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialControl::onError);
    connect(&m_port, &QSerialPort::readyRead, this, &SerialControl::dataReady);
}

QtSerialControl::~QtSerialControl()
{
    if (m_port.isOpen())
        m_port.close();
}

bool QtSerialControl::open(const QString &portName)
{
    if (m_port.isOpen())
        m_port.close();
    m_error.clear();
    m_port.setPortName(portName);
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_error = m_port.errorString();
        if (m_error.isEmpty())
            m_error = QStringLiteral("Cannot open %1").arg(portName);
        return false;
    }
    return true;
}

void QtSerialControl::close()
{
    if (!m_port.isOpen())
        return;
    // What the device takes at once still goes; the link waits for the rest before it closes.
    m_port.flush();
    m_port.close();
}

qint64 QtSerialControl::queuedBytes() const
{
    return m_port.isOpen() ? m_port.bytesToWrite() : 0;
}

bool QtSerialControl::isOpen() const
{
    return m_port.isOpen();
}

bool QtSerialControl::write(const QByteArray &bytes)
{
    if (!m_port.isOpen()) {
        m_error = notOpenText();
        return false;
    }
    if (m_port.write(bytes) != bytes.size()) {
        m_error = m_port.errorString();
        // A port that takes no more is gone, as one that cannot be read.
        if (m_port.isOpen()) {
            m_port.close();
            emit lost(QStringLiteral("it can no longer be written to"));
        }
        return false;
    }
    return true;
}

QByteArray QtSerialControl::readAll()
{
    if (!m_port.isOpen())
        return {};
    return m_port.readAll();
}

void QtSerialControl::onError(QSerialPort::SerialPortError error)
{
    QString reason;
    switch (error) {
    case QSerialPort::ResourceError:
        reason = QStringLiteral("the device was removed");
        break;
    case QSerialPort::ReadError:
        reason = QStringLiteral("it can no longer be read");
        break;
    case QSerialPort::WriteError:
        reason = QStringLiteral("it can no longer be written to");
        break;
    default:
        // Pseudo-terminals and some adapters refuse modem-line requests; that is harmless.
        return;
    }
    // The device is gone. Left open, the port would report this error again and again. The
    // port's own error text may come from an unrelated earlier call, so the kind of failure
    // is what is reported.
    if (m_port.isOpen()) {
        m_error = reason;
        m_port.close();
        emit lost(reason);
    }
}

QList<SerialPortEntry> systemSerialPorts()
{
    QList<SerialPortEntry> out;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports) {
        SerialPortEntry e;
        e.portName = info.portName();
        e.description = info.description();
        e.manufacturer = info.manufacturer();
        if (info.hasVendorIdentifier())
            e.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            e.productId = info.productIdentifier();
        out.append(e);
    }
    return out;
}

} // namespace qv
