#pragma once
#include <QColor>
#include <QPalette>
#include <cstdint>

namespace qv {

// A stored colour 0x00BBGGRR as a QColor; values with the top bit set name system colours
// (low byte = system colour index), taken from the palette.
QColor colorFromStored(uint32_t value, const QPalette &palette);

} // namespace qv
