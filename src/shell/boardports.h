#pragma once
// Which serial ports hold an Uno class board. The listing itself comes from the platform (see
// shell/io/serialports.h); the rule here is plain data in, names out, so it is testable anywhere.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace qv {

struct SerialPortEntry
{
    QString portName;     // system name: ttyACM0, ttyUSB0, COM5
    QString description;  // friendly name as the system reports it
    QString manufacturer;
    quint16 vendorId = 0; // 0: unknown
    quint16 productId = 0;
};

using SerialPortLister = std::function<QList<SerialPortEntry>()>;

bool isBoardPort(const SerialPortEntry &port);

// The names of the ports that hold a board, in listing order, each once.
QStringList findBoardPorts(const QList<SerialPortEntry> &ports);

inline const QString kNoBoard = QStringLiteral("No Board");

} // namespace qv
