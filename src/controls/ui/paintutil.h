#pragma once
// Drawing helpers the custom controls share: 3-D edges in the classic look, the checkered track,
// scroll arrows in their classic and flat looks.
#include <QColor>
#include <QPalette>
#include <QRect>

#include <cstdint>

class QPainter;

namespace qv {

// Edge bits of the classic 3-D border: outer and inner line, raised or sunken.
enum EdgeBits : int {
    kRaisedOuter = 1,
    kSunkenOuter = 2,
    kRaisedInner = 4,
    kSunkenInner = 8,
    kEdgeRaised = kRaisedOuter | kRaisedInner,
    kEdgeSunken = kSunkenOuter | kSunkenInner,
    kEdgeEtched = kSunkenOuter | kRaisedInner,
    kEdgeBump = kRaisedOuter | kSunkenInner,
};

// Draws the edge around all four sides of r (nothing filled). Soft edges use the lighter of the two
// highlight colours outside.
void drawEdge(QPainter &p, const QRect &r, int edge, const QPalette &pal, bool soft = false);
// One-pixel outline just inside r.
void drawFrame(QPainter &p, const QRect &r, const QColor &colour);
// The one-pixel black and white checkerboard of a scroll bar track.
void fillCheckerTrack(QPainter &p, const QRect &r);

enum class ArrowDirection { Up, Down, Left, Right };
enum class ArrowLook { Normal, Pushed, Inactive, Flat, FlatPressed, FlatHot, FlatInactive };
void drawScrollArrow(QPainter &p, const QRect &r, ArrowDirection dir, ArrowLook look, const QPalette &pal);

} // namespace qv
