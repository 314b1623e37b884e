/*
 * Copies the system's serial port listing into plain SerialPortEntry records that the board
 * detection reads.
 */
#include "shell/io/serialports.h"

#include <QSerialPortInfo>

namespace qv {

QList<SerialPortEntry> listSerialPorts()
{
    QList<SerialPortEntry> out;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports) {
        SerialPortEntry e;
        e.portName = info.portName();
        e.description = info.description();
        e.manufacturer = info.manufacturer();
        // A port without an identifier keeps 0, so detection falls back to its description and
        // manufacturer text.
        if (info.hasVendorIdentifier())
            e.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            e.productId = info.productIdentifier();
        out.append(e);
    }
    return out;
}

} // namespace qv
