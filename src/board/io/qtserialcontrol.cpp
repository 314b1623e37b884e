#include "board/io/qtserialcontrol.h"

#include <QSerialPortInfo>

namespace qv {

QtSerialControl::QtSerialControl(QObject *parent)
    : SerialControl(parent)
{
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialControl::onError);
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
    if (m_port.isOpen())
        m_port.close();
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
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
        // The device is gone. Left open, the port would report this error again and again.
        if (m_port.isOpen()) {
            m_error = m_port.errorString();
            m_port.close();
            emit lost(m_error);
        }
        break;
    default:
        // Pseudo-terminals and some adapters refuse modem-line requests; that is harmless.
        break;
    }
}

QString friendlyPortName(const QSerialPortInfo &info)
{
    // The names the boards' drivers give them, so the detection finds them by name.
    QString device;
    const quint16 vid = info.hasVendorIdentifier() ? info.vendorIdentifier() : 0;
    const quint16 pid = info.hasProductIdentifier() ? info.productIdentifier() : 0;
    if (vid == 0x1A86 && (pid == 0x7523 || pid == 0x5523))
        device = QStringLiteral("USB-SERIAL CH340");
    else if ((vid == 0x2341 || vid == 0x2A03) && (pid == 0x0043 || pid == 0x0001 || pid == 0x0243))
        device = QStringLiteral("Arduino Uno");
    else if (!info.description().isEmpty())
        device = info.description();
    else
        device = QStringLiteral("Communications Port");
    return device + QStringLiteral(" (") + info.portName() + QLatin1Char(')');
}

QList<SerialPortEntry> systemSerialPorts()
{
    QList<SerialPortEntry> out;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        out.append(SerialPortEntry{friendlyPortName(info), info.portName()});
    return out;
}

} // namespace qv
