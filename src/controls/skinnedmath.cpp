/*
 * Pure arithmetic for the picture-skinned scroll bar. It clamps a value and turns a thumb offset
 * into pixels per unit and a value. It moves the offset by whole units within 0..available, rounds
 * held change amounts to 16-bit integers and lists the pixel rows of an arrow glyph. The unitScale
 * from geometry is what stepBack and stepForward multiply by, so all three work in track pixels.
 */
#include "controls/skinnedmath.h"

#include <algorithm>
#include <cmath>

namespace qv::skinrules {

double clampValue(double v, double min, double max)
{
    if (v < min)
        v = min;
    if (v > max)
        v = max;
    return v;
}

Scale geometry(double thumbPos, int trackLength, int thumbLength, double min, double max, double oldValue)
{
    const int available = trackLength - thumbLength;
    const double range = max - min;
    Scale s;
    // A range that is not positive takes this branch, NaN included, because !(range > 0) is true
    // when range is NaN.
    if (!(range > 0) || available <= 0) {
        s.unitScale = 0;
        s.value = min <= max ? clampValue(oldValue, min, max) : max;
        return s;
    }
    s.unitScale = double(available) / range;
    // Rounds half up. With 100 free pixels over a range of 50, unitScale is 2, so an offset of 5
    // gives floor(2.5 + 0.5) = 3 above Min.
    s.value = std::floor(thumbPos / s.unitScale + 0.5) + min;
    return s;
}

double stepBack(double thumbPos, double units, double unitScale)
{
    const double d = units * unitScale;
    return thumbPos - d > 0 ? thumbPos - d : 0;
}

double stepForward(double thumbPos, double units, double unitScale, int available)
{
    const double n = thumbPos + units * unitScale;
    return n < available ? n : std::max(available, 0);
}

int readChange(double held)
{
    const double r = std::nearbyint(held);
    // NaN compares unequal to itself, so a NaN amount reads back as 0.
    if (!(r == r))
        return 0;
    return int(std::clamp(r, -32768.0, 32767.0));
}

QList<GlyphLine> glyphLines(int across, bool towardStart, bool pressed)
{
    // The centre cell rounds half up: a bar 17 across gives floor(8.5 + 0.5) = 9.
    const int c = int(std::floor(across / 2.0 + 0.5));
    QList<GlyphLine> lines;
    if (towardStart)
        lines = {{7, c - 1, c - 1}, {8, c - 2, c}, {9, c - 3, c + 1}, {10, c - 4, c + 2}};
    else
        lines = {{6, c - 4, c + 2}, {7, c - 3, c + 1}, {8, c - 2, c}, {9, c - 1, c - 1}};
    if (pressed)
        for (GlyphLine &l : lines) {
            ++l.row;
            ++l.from;
            ++l.to;
        }
    return lines;
}

} // namespace qv::skinrules
