#pragma once
// Text measuring with the fonts the window draws in: block captions are widened to their width
// in the console font, connector labels size themselves in their bold label font.
#include <QFont>
#include <QFontMetricsF>
#include <array>

#include "document/textmeasurer.h"

namespace qv {

// The console's fixed font (the classic Fixedsys 9 point, or the system's fixed-pitch font).
QFont consoleFont();
// The connector label font (Tahoma 9.75 point bold or its nearest match).
QFont connectorLabelFont();
// The block caption font (Arial 9.75 point or its nearest match).
QFont blockCaptionFont();

class FontTextMeasurer : public TextMeasurer
{
public:
    FontTextMeasurer();
    double captionWidth(const QString &text) const override;
    QSizeF labelSize(const QString &text) const override;

private:
    QFontMetricsF m_console;
    // Advances of the first code points, filled on first use (captions are measured a character
    // at a time, as the classic fixed font was; text needing shaping is measured whole).
    mutable std::array<double, 0x300> m_advance{};
    QFontMetricsF m_label;
};

} // namespace qv
