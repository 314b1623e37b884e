/*
 * Integer rules for the progress bar's stored value, bar length and text position, each a pure
 * function of its arguments.
 */
#include "controls/progressmath.h"

#include <cmath>

namespace qv::progressrules {

int clampValue(int value, int max)
{
    if (value < 0)
        value = 0;
    if (max > 0 && value > max)
        value = max;
    // With max 0 or less only the 16-bit cap bounds the value, so 40000 becomes 32767.
    return value > 32767 ? 32767 : value;
}

int barLength(int value, int max, int width, int height, int orientation)
{
    if (max <= 0)
        return 0;
    int extent;
    if (orientation == 0)
        extent = width;
    else if (orientation == 1)
        extent = height;
    else
        return 0;
    // The product is formed in single precision, as the bar has always measured it.
    const qint64 product = qint64(std::nearbyint(float(value) * float(extent)));
    // The division truncates. Value 50 of 100 on a 201-pixel width gives 10050 / 100 = 100.
    return int(product / max);
}

QPoint textPosition(int width, int height, double textW, double textH, int textAlign, int orientation)
{
    // Half the leftover space, rounded and then halved with truncation. Width 100 and a text width
    // of 21.5 give 78 / 2 = 39.
    const int xm = int(std::nearbyint(width - textW)) / 2;
    const int ym = int(std::nearbyint(height - textH)) / 2;
    double x = 0, y = ym;
    if (textAlign == 1) {
        x = xm;
    } else if (orientation == 0 && textAlign == 0) {
        x = 3;
    } else if (orientation == 0 && textAlign == 2) {
        x = width - textW - 4;
    } else if (orientation == 1 && textAlign == 0) {
        x = xm;
        y = 3;
    } else if (orientation == 1 && textAlign == 2) {
        x = xm;
        y = height - textH - 4;
    }
    return QPoint(int(std::nearbyint(x)), int(std::nearbyint(y)));
}

} // namespace qv::progressrules
