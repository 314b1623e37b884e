/*
 * Turns a stored 32-bit colour into a QColor, either from a palette role picked by a system-colour
 * index or straight from its red, green and blue bytes. It keeps no state, so system colours
 * follow whichever palette is passed in.
 */
#include "document/ui/colors.h"

namespace qv {

QColor colorFromStored(uint32_t value, const QPalette &palette)
{
    // Only the top bit is tested, and only the low byte picks the colour, so 0x80000105 gives the
    // same role as 0x80000005 (Base).
    if (value & 0x80000000u) {
        switch (value & 0xFFu) {
        case 0: return palette.color(QPalette::Mid);              // scroll bar
        case 1: return palette.color(QPalette::Window);           // desktop
        case 2: return palette.color(QPalette::Highlight);        // active caption
        case 3: return palette.color(QPalette::Inactive, QPalette::Highlight);
        case 4: return palette.color(QPalette::Window);           // menu
        case 5: return palette.color(QPalette::Base);             // window background
        case 6: return palette.color(QPalette::Shadow);           // window frame
        case 7: return palette.color(QPalette::WindowText);       // menu text
        case 8: return palette.color(QPalette::Text);             // window text
        case 9: return palette.color(QPalette::HighlightedText);  // caption text
        case 10: return palette.color(QPalette::Mid);             // active border
        case 11: return palette.color(QPalette::Midlight);        // inactive border
        case 12: return palette.color(QPalette::Dark);            // application workspace
        case 13: return palette.color(QPalette::Highlight);
        case 14: return palette.color(QPalette::HighlightedText);
        case 15: return palette.color(QPalette::Button);
        case 16: return palette.color(QPalette::Dark);            // button shadow
        case 17: return palette.color(QPalette::Disabled, QPalette::Text);
        case 18: return palette.color(QPalette::ButtonText);
        case 19: return palette.color(QPalette::Inactive, QPalette::WindowText);
        case 20: return palette.color(QPalette::Light);           // button highlight
        case 21: return palette.color(QPalette::Shadow);          // 3D dark shadow
        case 22: return palette.color(QPalette::Midlight);        // 3D light
        case 23: return palette.color(QPalette::ToolTipText);
        case 24: return palette.color(QPalette::ToolTipBase);
        // Indices above 24 fall back to the Text role rather than failing.
        default: return palette.color(QPalette::Text);
        }
    }
    // The low byte is red: 0x00336699 gives red 0x99, green 0x66, blue 0x33. Bits 24 to 30 are
    // ignored.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace qv
