#pragma once
// Finding the board among the system's serial ports by the names the devices give themselves
// ("Arduino Uno (ttyACM0)", "USB-SERIAL CH340 (ttyUSB0)").
#include <QString>
#include <QStringList>
#include <QList>
#include <functional>
#include <optional>

namespace qv {

struct SerialPortEntry
{
    QString friendlyName; // "Arduino Uno (ttyACM0)"
    QString portName;     // "ttyACM0"
};
// The present serial ports in enumeration order. The program uses the system's list; tests give
// their own.
using PortLister = std::function<QList<SerialPortEntry>()>;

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

inline const QString kNoBoard = QStringLiteral("No Board");
QString noBoardWarningText();

} // namespace qv
