#pragma once
// Rules of the push button (PushButton) that need no drawing: the access key of a caption, the colour
// steps of its faces, the layout of caption and picture, and which addresses and sounds it uses.
#include "controls/box.h"

#include <QChar>
#include <QString>

namespace qv::buttonrules {

struct Rgb
{
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// Red and green move by d, blue by d scaled with its own brightness (blue + blue * d / 192,
// truncated); each part kept within 0..255.
Rgb shiftColor(Rgb c, int d);
// Adds d to each part, at most 255 (the light steps of the bevels).
Rgb lighten(Rgb c, int d);
// Adds a different amount to each part, at most 255.
Rgb addCapped(Rgb c, int dr, int dg, int db);
// The flat style's faces, from the highlight colour.
inline Rgb flatHotFace(Rgb highlight) { return addCapped(highlight, 171, 154, 108); }
inline Rgb flatPressedFace(Rgb highlight) { return addCapped(highlight, 156, 139, 108); }
// The XP face: its base colour, and the colour step of gradient row i (1..h); span 25 for the
// normal look, 15 for the pressed one.
inline Rgb xpBase(Rgb back) { return shiftColor(back, 48); }
int xpGradientStep(int h, int i, int span);
// The contrast of two colours, 1 (the same lightness) to 21 (black on white), from their relative
// luminance (sRGB).
double contrast(Rgb a, Rgb b);
// The text colour darkened, as little as needed, until it stands out from the face by at least the
// given contrast (a disabled caption stays readable on a light face).
Rgb readableOn(Rgb text, Rgb face, double minContrast = 4.5);

// The access key of a caption, in lower case, or a null QChar for none. "&&" is a literal
// ampersand.
QChar accessKey(const QString &caption);

// Only web and mail addresses are opened.
bool isOpenableUrl(const QString &url);
// The file of a click sound: a relative name (".\resources\click.wav") is taken from the
// program's folder, never from the current folder.
QString soundFilePath(const QString &sound, const QString &programDir);

enum PicturePosition { PictureAbove = 0, PictureLeft = 1, PictureRight = 2, PictureBelow = 3 };

struct ContentLayout
{
    Box picture, caption;
};
// Places picture and caption in a w x h face. captionW x captionH is the measured caption;
// pictureW x pictureH the drawn picture size. Rectangles that a case does not set keep the values
// of 'previous'.
ContentLayout layoutContent(int w, int h, bool hasPicture, int pictureW, int pictureH, bool hasCaption,
                            int captionW, int captionH, int position, const ContentLayout &previous = {});
inline Box contentRect(int w, int h) { return {4, 4, w - 4, h - 4}; }

} // namespace qv::buttonrules
