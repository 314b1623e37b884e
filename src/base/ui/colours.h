#pragma once
// The one conversion between the model's colour values (0x00BBGGRR; top bit set = a system
// colour, its low byte the system colour's index) and QColor.
#include <QColor>
#include <QPalette>
#include <cstdint>

class QWidget;

namespace qv {

// The palette role and group a system colour index stands for.
struct SystemColourRole
{
    QPalette::ColorGroup group = QPalette::Active;
    QPalette::ColorRole role = QPalette::Window;
};
SystemColourRole systemColourRole(int index);

QColor toQColor(uint32_t value, const QPalette &palette = QPalette());
uint32_t fromQColor(const QColor &colour);

// Fills the widget's background with a stored colour.
void fillBackground(QWidget *widget, uint32_t colour);

// Colours of the system's button face, window text and so on as stored values.
constexpr uint32_t kSysButtonFace = 0x8000000Fu;
constexpr uint32_t kSysWindowText = 0x80000008u;
constexpr uint32_t kSysWindow = 0x80000005u;
constexpr uint32_t kSysButtonText = 0x80000012u;

} // namespace qv
