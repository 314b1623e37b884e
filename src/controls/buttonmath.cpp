/*
 * Colour, caption, address and layout rules of the push button, computed from plain numbers and
 * strings with no drawing and no state kept between calls. Colours change channel by channel,
 * captions give an access key, and addresses and sound names are checked or resolved.
 * layoutContent places picture and caption inside the face that contentRect insets by 4 on each
 * side.
 */
#include "controls/buttonmath.h"

#include <QDir>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace qv::buttonrules {

namespace {

int clampByte(int v) { return std::clamp(v, 0, 255); }

// Integer division truncating toward zero, as the face rules are written.
int idiv(int a, int b) { return a / b; }

} // namespace

Rgb shiftColor(Rgb c, int d)
{
    // Example: (100, 100, 96) shifted by 48 gives (148, 148, 120), because blue gains 96 * 48 /
    // 192 = 24. A negative d lowers blue by the same share.
    return {clampByte(c.r + d), clampByte(c.g + d), clampByte(c.b + idiv(c.b * d, 192))};
}

Rgb lighten(Rgb c, int d) { return {std::min(c.r + d, 255), std::min(c.g + d, 255), std::min(c.b + d, 255)}; }

Rgb addCapped(Rgb c, int dr, int dg, int db)
{
    return {std::min(c.r + dr, 255), std::min(c.g + dg, 255), std::min(c.b + db, 255)};
}

namespace {
double luminance(Rgb c)
{
    // Turns one 0..255 channel into linear light: a straight slope for dark values and a power
    // curve above them.
    auto part = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * part(c.r) + 0.7152 * part(c.g) + 0.0722 * part(c.b);
}
} // namespace

double contrast(Rgb a, Rgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb readableOn(Rgb text, Rgb face, double minContrast)
{
    // Each pass keeps seven eighths of every channel, truncated, so 255 becomes 223, then 195.
    // Truncation brings every channel to 0, so the loop stops at black at the latest, even if the
    // contrast is never reached.
    while (contrast(text, face) < minContrast && (text.r | text.g | text.b) != 0)
        text = {text.r * 7 / 8, text.g * 7 / 8, text.b * 7 / 8};
    return text;
}

int xpGradientStep(int h, int i, int span)
{
    if (h <= 0)
        return 0;
    const float q = float(span) / float(h);
    // Rows darken in proportion to their index. With h 20 and span 25, q is 1.25, and row 10 gives
    // -12.5, which rounds to -12 because halves go to even.
    return int(std::nearbyint(-q * float(i)));
}

QChar accessKey(const QString &caption)
{
    const int n = int(caption.size());
    if (n <= 1)
        return {};
    // Only the first '&' is examined, and, when it begins a literal "&&", the next '&' after it.
    // In "Save && &Exit" the key is 'e'. A trailing '&' gives no key.
    const int p = int(caption.indexOf(QLatin1Char('&')));
    if (p < 0 || p >= n - 1)
        return {};
    QChar key;
    if (caption.at(p + 1) != QLatin1Char('&')) {
        key = caption.at(p + 1);
    } else {
        const int q = int(caption.indexOf(QLatin1Char('&'), p + 2));
        if (q >= 0 && q + 1 < n && caption.at(q + 1) != QLatin1Char('&'))
            key = caption.at(q + 1);
    }
    return key.isNull() ? QChar() : key.toLower();
}

bool isOpenableUrl(const QString &url)
{
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    if (!u.isValid())
        return false;
    const QString scheme = u.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !u.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !u.host().isEmpty();
}

QString soundFilePath(const QString &sound, const QString &programDir)
{
    if (sound.trimmed().isEmpty())
        return {};
    QString name = sound;
    // Backslashes become slashes so that ".\resources\click.wav" with the program folder /app
    // resolves to /app/resources/click.wav.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    return QDir::cleanPath(QDir(programDir).filePath(name));
}

ContentLayout layoutContent(int w, int h, bool hasPicture, int pw, int ph, bool hasCaption, int cw, int ch,
                            int position, const ContentLayout &previous)
{
    const Box c = contentRect(w, h);
    const int CW = c.width(), CH = c.height();
    ContentLayout out = previous;
    auto caption = [&](int left, int top) { out.caption = {left, top, left + cw, top + ch}; };
    auto picture = [&](int left, int top) { out.picture = {left, top, left + pw, top + ph}; };
    // idiv truncates toward zero, so a caption 10 wider than CW starts 5 left of c.left.
    const int centredCaptionLeft = c.left + idiv(CW - cw, 2);
    const int centredCaptionTop = c.top + idiv(CH - ch, 2);
    if (!hasPicture) {
        caption(centredCaptionLeft, centredCaptionTop);
        return out;
    }
    if (!hasCaption) {
        picture(c.left + idiv(CW - pw, 2), c.top + idiv(CH - ph, 2));
        return out;
    }
    switch (position) {
    case PictureAbove:
        // Picture, a 4-pixel gap and caption are centred as one block. In a 100 x 40 face, a 16 x
        // 16 picture above a 40 x 10 caption lands at (42, 5), and the caption at (30, 25).
        picture(c.left + idiv(CW - pw, 2), c.top + idiv(CH - (ph + 4 + ch), 2));
        caption(centredCaptionLeft, out.picture.bottom + 4);
        break;
    case PictureLeft:
        picture(c.left + idiv(CW - (pw + 4 + cw), 2), c.top + idiv(CH - ph, 2));
        caption(out.picture.right + 4, centredCaptionTop);
        break;
    case PictureRight:
        caption(c.left + idiv(CW - (cw + 4 + pw), 2), centredCaptionTop);
        picture(out.caption.right + 4, c.top + idiv(CH - ph, 2));
        break;
    case PictureBelow:
        caption(centredCaptionLeft, c.top + idiv(CH - (ch + 4 + ph), 2));
        picture(c.left + idiv(CW - pw, 2), out.caption.bottom + 4);
        break;
    default:
        // The picture keeps its place (its size may still change); the caption is centred.
        out.picture = {previous.picture.left, previous.picture.top, previous.picture.left + pw,
                       previous.picture.top + ph};
        caption(centredCaptionLeft, centredCaptionTop);
        break;
    }
    return out;
}

} // namespace qv::buttonrules
