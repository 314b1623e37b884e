#pragma once
// Geometry and value rules of the smooth scroll bar (SmoothScrollBar): the division of the bar into
// arrows, track and thumb, the mapping between value and thumb position, and the smoothing step.
#include "controls/box.h"

#include <QtGlobal>

namespace qv::scrollrules {

enum Part { PartNone = 0, PartArrow1 = 1, PartArrow2 = 2, PartTrackBefore = 3, PartTrackAfter = 4, PartThumb = 5 };

// The classic system arrow size at 96 dpi, the length of each arrow button.
constexpr int kArrowSize = 17;
constexpr int kMinThumb = 8;

struct Layout
{
    Box arrow1, arrow2, trackBefore, trackAfter, thumb, gap, drag;
    bool trackVisible = false, gapVisible = false;
};

// Conversions of computed fractions to whole pixels or units round halves to even.
int nearest(double x);

// Arrows, gap and drag area from the client size; clears the track rectangles when no track fits.
void calcPartRects(Layout &l, int width, int height, bool vertical, bool showButtons);
int trackStart(const Layout &l, bool vertical);
int trackEnd(const Layout &l, bool vertical);
// Track and thumb rectangles from the thumb's leading edge and length (only with a track).
void calcTrackRects(Layout &l, bool vertical, int thumbPos, int thumbSize);

// Thumb length; lowers largeChange to range first when it is larger. At least kMinThumb. With no
// range (Min = Max) the thumb fills the track.
int calcThumbSize(int &largeChange, qint64 range, int trackLength);
// Leading edge of the thumb for value v. With no range, or a thumb that fills the track, the thumb
// sits at the track start.
int valueToThumbPos(qint64 v, int min, qint64 range, int trackStart, int trackLength, int thumbSize);
// Value for a thumb leading edge; nullopt-like: returns false when no value follows (no range, or a
// thumb that fills the track), leaving out unchanged.
bool thumbPosToValue(int thumbPos, int min, qint64 range, int trackStart, int trackLength, int thumbSize, int &out);

Part hitTest(const Layout &l, int x, int y);

// One smoothing step: the share of the remaining distance, at least 1.
int smoothStep(float factor, qint64 distance);

// Setter rules of the properties.
struct Limits
{
    static int style(int v) { return v < 0 ? 0 : (v > 3 ? 3 : v); }
    static int orientation(int v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
    static int smallChange(int v) { return v < 1 ? 1 : v; }
    static int largeChange(int v) { return v < 1 ? 1 : v; }
    static int changeDelay(int v) { return v < 0 ? 0 : v; }
    static int changeFrequency(int v) { return v < 25 ? 25 : v; }
};

} // namespace qv::scrollrules
