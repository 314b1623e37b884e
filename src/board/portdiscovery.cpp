/*
 * Names the serial ports and finds the board among them. friendlyPortName builds each port's shown
 * name. detectBoard scans a list of such names as one growing text, takes the port from the
 * parentheses after each board marker through portAfter, and fills a BoardDetection with the port
 * list, the open button's state and the warning flag.
 */
#include "board/portdiscovery.h"

#include "base/textutil.h"

namespace qv {

QString noBoardWarningText()
{
    return QStringLiteral("Could not detect connected Board\r\n"
                          "Please check your Board and ensure you have installed your Arduino Board Driver...\r\n"
                          "Click Option from the toolbar menu and select the appropriate Driver to install.");
}

QString friendlyPortName(const SerialPortEntry &port)
{
    QString device;
    const bool arduino = port.vendorId == 0x2341 || port.vendorId == 0x2A03;
    // The checks run in order and the first match names the device. For example, an unknown vendor
    // with description " USB Serial " on COM5 gives "USB Serial (COM5)", and an empty description
    // gives "Communications Port (COM5)".
    if (port.vendorId == 0x1A86 && (port.productId == 0x7523 || port.productId == 0x5523))
        device = QStringLiteral("USB-SERIAL CH340");
    else if (arduino && (port.productId == 0x0001 || port.productId == 0x0043 || port.productId == 0x0243))
        device = QStringLiteral("Arduino Uno");
    else if (arduino && !port.description.contains(QLatin1String("Arduino")))
        device = QStringLiteral("Arduino ") + port.description.trimmed();
    else if (!port.description.trimmed().isEmpty())
        device = port.description.trimmed();
    else
        device = QStringLiteral("Communications Port");
    return device + QStringLiteral(" (") + port.portName + QLatin1Char(')');
}

static QString portAfter(const QString &seen, qsizetype markerAt)
{
    int start = 1;
    return extractBetween(seen.mid(markerAt), QStringLiteral("("), QStringLiteral(")"), start);
}

BoardDetection detectBoard(const QStringList &friendlyNames)
{
    BoardDetection d;
    QString seen;
    for (const QString &name : friendlyNames) {
        seen += name + QStringLiteral("\r\n");
        // Each name goes in with CRLF, so seen holds every name so far. Because indexOf finds only
        // the first marker, a second Uno later in the list is never reached, and the first one is
        // added again for every later name.
        if (!seen.contains(QLatin1String("Arduino")) && !seen.contains(QLatin1String("USB-SERIAL CH340"))) {
            d.text = kNoBoard;
            continue;
        }
        const qsizetype c = seen.indexOf(QLatin1String("USB-SERIAL CH340"));
        const qsizetype u = seen.indexOf(QLatin1String("Arduino Uno"));
        for (qsizetype at : {c, u}) {
            if (at < 0)
                continue;
            const QString port = portAfter(seen, at);
            // A name without a port in parentheses gives nothing to open; it is not listed.
            if (!trimBlanks(port).isEmpty())
                d.items << trimBlanks(port);
            d.text = trimBlanks(port);
            d.openEnabled = true;
        }
    }
    // The loop already sets No Board for names without a board, so this branch runs only for an
    // empty list or an empty port text. Only then is the warning raised and open disabled.
    if (d.text.isEmpty()) {
        d.openEnabled = false;
        d.text = kNoBoard;
        d.noBoardWarning = true;
    }
    return d;
}

} // namespace qv
