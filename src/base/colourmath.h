#pragma once
// Colour values as the model stores them (0x00BBGGRR; the top bit set names a system colour) and
// the window units (twips, 15 per pixel).
#include <QList>
#include <cstdint>

namespace qv {

constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

constexpr bool isSystemColour(uint32_t value) { return (value & 0x80000000u) != 0; }
constexpr uint32_t rgbValue(int r, int g, int b) { return uint32_t(b & 0xFF) << 16 | uint32_t(g & 0xFF) << 8 | uint32_t(r & 0xFF); }

struct RgbParts
{
    int red = 0, green = 0, blue = 0;
};

// Splits a stored colour into its parts. The value is read as a signed 32-bit number, so a system
// colour gives a negative blue part.
RgbParts splitColour(int32_t colour);

// One line of the shade strip: y position and its colour (0x00BBGGRR).
struct ShadeLine
{
    double y = 0;
    uint32_t colour = 0;
};

// The shade strip for a plain colour: 20 lighter shades above row sm, then the colour itself and
// 20 darker shades below it, each part rounded halves to even.
QList<ShadeLine> shadeLines(uint32_t colour, double frequency, double sm);

} // namespace qv
