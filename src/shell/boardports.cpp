/*
 * Decides whether a port holds a board, first from its vendor and product numbers and then from
 * the description and manufacturer text it reports, and filters a port listing down to the names
 * that pass.
 */
#include "shell/boardports.h"

namespace qv {

bool isBoardPort(const SerialPortEntry &port)
{
    // Arduino LLC / Arduino SRL boards, and the CH340 USB-serial adapter of the compatible boards.
    if (port.vendorId == 0x2341 || port.vendorId == 0x2A03)
        return true;
    if (port.vendorId == 0x1A86 && (port.productId == 0x7523 || port.productId == 0x5523))
        return true;
    const QString text = port.description + u' ' + port.manufacturer;
    return text.contains(QStringLiteral("Arduino"), Qt::CaseInsensitive)
        || text.contains(QStringLiteral("CH340"), Qt::CaseInsensitive)
        || text.contains(QStringLiteral("CH341"), Qt::CaseInsensitive);
}

QStringList findBoardPorts(const QList<SerialPortEntry> &ports)
{
    QStringList names;
    for (const SerialPortEntry &p : ports) {
        // Names are compared after trimming, so "COM5 " and "COM5" count as one port, kept at its
        // first position; a blank name is skipped even when the port matches.
        const QString name = p.portName.trimmed();
        if (!name.isEmpty() && isBoardPort(p) && !names.contains(name))
            names.append(name);
    }
    return names;
}

} // namespace qv
