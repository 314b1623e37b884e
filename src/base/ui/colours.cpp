#include "base/ui/colours.h"

#include <QGuiApplication>
#include <QWidget>

namespace qv {

SystemColourRole systemColourRole(int index)
{
    using P = QPalette;
    switch (index) {
    case 0: return {P::Active, P::Mid};                  // scroll bar
    case 1: return {P::Active, P::Dark};                 // desktop
    case 2: return {P::Active, P::Highlight};            // active caption
    case 3: return {P::Inactive, P::Highlight};          // inactive caption
    case 4: return {P::Active, P::Window};               // menu
    case 5: return {P::Active, P::Base};                 // window background
    case 6: return {P::Active, P::Shadow};               // window frame
    case 7: return {P::Active, P::WindowText};           // menu text
    case 8: return {P::Active, P::Text};                 // window text
    case 9: return {P::Active, P::HighlightedText};      // caption text
    case 10: return {P::Active, P::Midlight};            // active border
    case 11: return {P::Inactive, P::Midlight};          // inactive border
    case 12: return {P::Active, P::Dark};                // application workspace
    case 13: return {P::Active, P::Highlight};           // highlight
    case 14: return {P::Active, P::HighlightedText};     // highlighted text
    case 15: return {P::Active, P::Button};              // button face
    case 16: return {P::Active, P::Dark};                // button shadow
    case 17: return {P::Disabled, P::Text};              // grey text
    case 18: return {P::Active, P::ButtonText};          // button text
    case 19: return {P::Inactive, P::HighlightedText};   // inactive caption text
    case 20: return {P::Active, P::Light};               // button highlight
    case 21: return {P::Active, P::Shadow};              // 3D dark shadow
    case 22: return {P::Active, P::Midlight};            // 3D light
    case 23: return {P::Active, P::ToolTipText};         // tooltip text
    case 24: return {P::Active, P::ToolTipBase};         // tooltip back
    default: return {P::Active, P::Window};
    }
}

QColor toQColor(uint32_t value, const QPalette &palette)
{
    if (value & 0x80000000u) {
        const SystemColourRole r = systemColourRole(int(value & 0xFFu));
        return palette.color(r.group, r.role);
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

uint32_t fromQColor(const QColor &colour)
{
    return uint32_t(colour.blue()) << 16 | uint32_t(colour.green()) << 8 | uint32_t(colour.red());
}

void fillBackground(QWidget *widget, uint32_t colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, toQColor(colour));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

} // namespace qv
