#pragma once
// Finding the board among the system's serial ports by the names the devices give themselves
// ("Arduino Uno (ttyACM0)", "USB-SERIAL CH340 (ttyUSB0)").
#include <QString>
#include <QStringList>
#include <QList>
#include <functional>
#include <optional>

namespace qv {

// A serial port as the system lists it.
struct SerialPortEntry
{
    QString portName;     // system name (ttyACM0, ttyUSB0, COM5) or a device path
    QString description;  // what the device calls itself
    QString manufacturer;
    quint16 vendorId = 0; // 0: unknown
    quint16 productId = 0;
};
// The present serial ports in the system's order. The program lists the system's ports
// (systemSerialPorts, board/io); tests give their own.
using SerialPortLister = std::function<QList<SerialPortEntry>()>;

inline const QString kNoBoard = QStringLiteral("No Board");

// The name a port shows among the system's devices: the device's name, then the port in
// parentheses. Uno boards and CH340 adapters get the names their drivers give them ("Arduino Uno
// (ttyACM0)", "USB-SERIAL CH340 (ttyUSB0)"); other ports their description.
QString friendlyPortName(const SerialPortEntry &port);

struct BoardDetection
{
    QStringList items;                // the port list's entries, in order
    QString text;                     // the port list's text
    std::optional<bool> openEnabled;  // the open button's new state; none: leave it as it is
    bool noBoardWarning = false;      // the run found nothing (the "?" button warns then)
};

// The board detection over the friendly names in enumeration order. The names seen so far are
// searched as one running text after each device, so a board already found is listed again for
// each later device; a CH340 is taken before an Uno, so with both present the Uno's port wins.
// The port is the whole text between the parentheses that follow the marker.
BoardDetection detectBoard(const QStringList &friendlyNames);

QString noBoardWarningText();

} // namespace qv
