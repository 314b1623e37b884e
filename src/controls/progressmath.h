#pragma once
// Value rules of the progress bar (ProgressBar): the stored value, the bar's length and the place
// of its "N%" text.
#include <QPoint>
#include <QtGlobal>

namespace qv::progressrules {

// Below 0 becomes 0; above max becomes max when max is above 0. Kept within 16 bits.
int clampValue(int value, int max);
// Length of the bar along its orientation (0 horizontal: the width; 1 vertical: the height); 0 for
// a max of 0 or less and for any other orientation.
int barLength(int value, int max, int width, int height, int orientation);
// Top-left of the value text of size textW x textH on a width x height surface.
QPoint textPosition(int width, int height, double textW, double textH, int textAlign, int orientation);

} // namespace qv::progressrules
