#pragma once
// Rules of the picture-skinned scroll bar (SkinnedScrollBar): the thumb's pixel offset is the master
// of the position and Value follows it at every redraw; steps move the offset by units of the
// scale; the arrow glyphs are fixed rows of pixels.
#include <QList>
#include <QtGlobal>

namespace qv::skinrules {

// The length of an arrow button or thumb drawn as a face.
constexpr int kFaceLength = 17;

struct Scale
{
    double unitScale = 0; // track pixels per unit; 0 when there is no scale
    double value = 0;
};
// Pixels per unit and the value for a thumb offset. With Max at or below Min, or a thumb that
// fills the track, there is no scale: the value stays as it was (kept within Min..Max).
Scale geometry(double thumbPos, int trackLength, int thumbLength, double min, double max, double oldValue);

double stepBack(double thumbPos, double units, double unitScale);
double stepForward(double thumbPos, double units, double unitScale, int available);

// Value setter: below Min becomes Min, then above Max becomes Max.
double clampValue(double v, double min, double max);
// SmallChange and LargeChange read back as whole 16-bit numbers, halves to even.
int readChange(double held);

// One line of an arrow glyph: along-the-bar row 'row', across-the-bar cells from..to inclusive.
struct GlyphLine
{
    int row = 0, from = 0, to = 0;
    friend bool operator==(const GlyphLine &, const GlyphLine &) = default;
};
// The four lines of an arrow glyph on a bar 'across' pixels thick.
QList<GlyphLine> glyphLines(int across, bool towardStart, bool pressed);

} // namespace qv::skinrules
