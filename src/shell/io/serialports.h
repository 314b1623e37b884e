#pragma once
#include "shell/boardports.h"

namespace qv {

// The serial ports the system reports now (QSerialPortInfo).
QList<SerialPortEntry> listSerialPorts();

} // namespace qv
