/*
 * Splits stored colours into red, green and blue parts and builds the shade strip, whose 41 lines
 * step each part toward 255 above row sm and toward 0 below it.
 */
#include "base/colourmath.h"
#include "base/numbers.h"

#include <algorithm>
#include <cmath>

namespace qv {

RgbParts splitColour(int32_t colour)
{
    const double c = colour;
    RgbParts p;
    // Floor division keeps red and green in 0..255 even for negative input: -1 gives blue -1,
    // green 255, red 255.
    p.blue = int(std::floor(c / 65536.0));
    p.green = int(std::floor((c - p.blue * 65536.0) / 256.0));
    p.red = int(c - p.blue * 65536.0 - p.green * 256.0);
    return p;
}

static uint32_t shade(double r, double g, double b)
{
    auto part = [](double v) { return std::clamp(int(roundHalfEven(v)), 0, 255); };
    return rgbValue(part(r), part(g), part(b));
}

QList<ShadeLine> shadeLines(uint32_t colour, double frequency, double sm)
{
    const RgbParts p = splitColour(int32_t(colour & 0x00FFFFFFu));
    const double r = p.red, g = p.green, b = p.blue;
    QList<ShadeLine> lines;
    for (int i = 1; i <= 20; ++i)
        lines.append({sm - i * frequency,
                      shade(r + (255 - r) / 20 * i, g + (255 - g) / 20 * i, b + (255 - b) / 20 * i)});
    for (int i = 0; i <= 20; ++i)
        lines.append({sm + i * frequency, shade(r - r / 20 * i, g - g / 20 * i, b - b / 20 * i)});
    return lines;
}

} // namespace qv
