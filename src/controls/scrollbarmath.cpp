/*
 * Integer geometry of the scroll bar. calcPartRects lays out the arrows from the client size and
 * decides whether a track fits. calcTrackRects then fills the track and thumb from the position
 * that valueToThumbPos derives, and thumbPosToValue maps a position back to a value. hitTest reads
 * the resulting boxes, which orient builds from coordinates along and across the bar.
 */
#include "controls/scrollbarmath.h"

#include <cmath>

namespace qv::scrollrules {

int nearest(double x)
{
    const double r = std::nearbyint(x);
    // Only NaN differs from itself, so NaN gives 0. Values beyond the int range saturate.
    if (!(r == r))
        return 0;
    if (r > 2147483647.0)
        return 2147483647;
    if (r < -2147483648.0)
        return -2147483647 - 1;
    return int(r);
}

namespace {

// Builds a box from coordinates along and across the bar.
Box orient(bool vertical, int acrossFrom, int alongFrom, int acrossTo, int alongTo)
{
    return vertical ? Box{acrossFrom, alongFrom, acrossTo, alongTo} : Box{alongFrom, acrossFrom, alongTo, acrossTo};
}

} // namespace

void calcPartRects(Layout &l, int width, int height, bool vertical, bool showButtons)
{
    const int across = vertical ? width : height;
    const int len = vertical ? height : width;
    const int b = showButtons ? kArrowSize : 0;
    l.trackVisible = false;
    l.gapVisible = false;
    l.gap = {};
    // With buttons (b is 17) a track needs at least 42 pixels. Lengths of 35 to 41 keep full
    // arrows with a bare gap between them. Lengths of 34 or less split the bar, so 33 gives arrows
    // 0..16 and 17..33 with a 1-pixel gap at 16.
    if (2 * b + 8 <= len) {
        l.trackVisible = true;
        l.arrow1 = orient(vertical, 0, 0, across, b);
        l.arrow2 = orient(vertical, 0, len - b, across, len);
    } else if (2 * b < len) {
        l.arrow1 = orient(vertical, 0, 0, across, b);
        l.arrow2 = orient(vertical, 0, len - b, across, len);
        l.gapVisible = true;
        l.gap = orient(vertical, 0, b, across, len - b);
    } else {
        l.arrow1 = orient(vertical, 0, 0, across, len / 2);
        l.arrow2 = orient(vertical, 0, len / 2 + len % 2, across, len);
        if (len % 2 != 0) {
            l.gapVisible = true;
            l.gap = orient(vertical, 0, len / 2, across, len / 2 + 1);
        }
    }
    l.drag = orient(vertical, -250, -25, across + 250, len + 25);
    if (!l.trackVisible) {
        l.trackBefore = {};
        l.trackAfter = {};
        l.thumb = {};
    }
}

int trackStart(const Layout &l, bool vertical) { return vertical ? l.arrow1.bottom : l.arrow1.right; }
int trackEnd(const Layout &l, bool vertical) { return vertical ? l.arrow2.top : l.arrow2.left; }

void calcTrackRects(Layout &l, bool vertical, int thumbPos, int thumbSize)
{
    if (!l.trackVisible)
        return;
    if (vertical) {
        l.trackBefore = {0, l.arrow1.bottom, l.arrow1.right, thumbPos};
        l.trackAfter = {0, thumbPos + thumbSize, l.arrow2.right, l.arrow2.top};
        l.thumb = {0, thumbPos, l.arrow2.right, thumbPos + thumbSize};
    } else {
        l.trackBefore = {l.arrow1.right, 0, thumbPos, l.arrow1.bottom};
        l.trackAfter = {thumbPos + thumbSize, 0, l.arrow2.left, l.arrow2.bottom};
        l.thumb = {thumbPos, 0, thumbPos + thumbSize, l.arrow2.bottom};
    }
}

int calcThumbSize(int &largeChange, qint64 range, int trackLength)
{
    if (largeChange > range)
        largeChange = int(range);
    int len = trackLength;
    // Example: largeChange 10 of range 100 on a 166-pixel track gives 16.6, which rounds to 17.
    // Anything below 8 is widened to 8.
    if (range > 0)
        len = nearest(double(largeChange) / double(range) * double(trackLength));
    return len < kMinThumb ? kMinThumb : len;
}

int valueToThumbPos(qint64 v, int min, qint64 range, int trackStart, int trackLength, int thumbSize)
{
    const int free = trackLength - thumbSize;
    if (range <= 0 || free <= 0)
        return trackStart;
    // Example: track start 17, length 166 and thumb 17 leave 149 free. With range 100 and v - min
    // 50 this gives 91.5, which rounds to 92. thumbPosToValue maps 92 back to 50.34, so 50 above
    // min.
    return nearest(double(trackStart) + double(free) / double(range) * double(v - min));
}

bool thumbPosToValue(int thumbPos, int min, qint64 range, int trackStart, int trackLength, int thumbSize, int &out)
{
    const int free = trackLength - thumbSize;
    if (range <= 0 || free <= 0)
        return false;
    out = nearest(double(min) + double(thumbPos - trackStart) / double(free) * double(range));
    return true;
}

Part hitTest(const Layout &l, int x, int y)
{
    // Arrows are tested first. The gap and drag boxes are never reported, and an empty box
    // contains no point.
    if (l.arrow1.contains(x, y))
        return PartArrow1;
    if (l.arrow2.contains(x, y))
        return PartArrow2;
    if (l.trackBefore.contains(x, y))
        return PartTrackBefore;
    if (l.trackAfter.contains(x, y))
        return PartTrackAfter;
    if (l.thumb.contains(x, y))
        return PartThumb;
    return PartNone;
}

int smoothStep(float factor, qint64 distance)
{
    // At least 1, so each step moves toward the target. Factor 0.25 with distance -10 gives 2.5,
    // which rounds to 2.
    const int step = nearest(double(factor) * double(distance < 0 ? -distance : distance));
    return step < 1 ? 1 : step;
}

} // namespace qv::scrollrules
