/*
 * A push button that draws its own face in several styles and raises its own click, mouse and key
 * signals. A mouse press sets m_pressed and registers with PressTracker, so the press can be ended
 * from outside through endPress. A release inside the widget plays the click sound, emits clicked
 * and opens the button's address. The hot state swaps the hover picture in and out, and each
 * picture change reruns prepareMaskedPicture to rebuild m_shown. paintEvent recomputes the layout
 * and draws the background, the border for the style, the picture, the focus rectangle and the
 * caption.
 */
#include "controls/ui/pushbutton.h"
#include "controls/ui/presstracker.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QSoundEffect>
#include <QUrl>

namespace qv {

using buttonrules::Rgb;

namespace {

std::function<void(const QString &)> &soundPlayer()
{
    // The default player ignores paths that do not exist and reuses one QSoundEffect owned by the
    // application, resetting its source for each click.
    static std::function<void(const QString &)> player = [](const QString &path) {
        if (!QFileInfo::exists(path))
            return;
        static QSoundEffect *effect = nullptr;
        if (!effect)
            effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
        effect->play();
    };
    return player;
}

Rgb rgb(const QColor &c) { return {c.red(), c.green(), c.blue()}; }
QColor qc(Rgb c) { return QColor(c.r, c.g, c.b); }

int shiftState(Qt::KeyboardModifiers m)
{
    // Packs modifiers as bits: Shift 1, Control 2, Alt 4, so Shift with Alt gives 5.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int buttonCode(Qt::MouseButton b)
{
    // Left, right and middle map to 1, 2 and 4. Any other button gives 0, which release treats as
    // clicking because it excludes only 2.
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Drawing in the rules' own terms: boxes with the right and bottom edges outside, lines without
// their end point.
struct Pen
{
    QPainter &p;
    // Right and bottom are exclusive. frame(0,0,W,H) outlines the outermost pixels, while
    // frame(0,0,W+1,H+1) puts its right and bottom lines outside the widget, so only its top and
    // left show.
    void frame(int l, int t, int r, int b, const QColor &c) const
    {
        if (r <= l || b <= t)
            return;
        p.fillRect(QRect(l, t, r - l, 1), c);
        p.fillRect(QRect(l, b - 1, r - l, 1), c);
        p.fillRect(QRect(l, t, 1, b - t), c);
        p.fillRect(QRect(r - 1, t, 1, b - t), c);
    }
    void fill(int l, int t, int r, int b, const QColor &c) const
    {
        if (r > l && b > t)
            p.fillRect(QRect(l, t, r - l, b - t), c);
    }
    // Horizontal or vertical lines only, as the faces use.
    void line(int x1, int y1, int x2, int y2, const QColor &c) const
    {
        // The end point is left out either way: line(2,5,6,5) covers x 2..5 and line(6,5,2,5)
        // covers x 3..6. A line that is neither horizontal nor vertical draws nothing.
        if (y1 == y2) {
            if (x2 > x1)
                p.fillRect(QRect(x1, y1, x2 - x1, 1), c);
            else if (x2 < x1)
                p.fillRect(QRect(x2 + 1, y1, x1 - x2, 1), c);
        } else if (x1 == x2) {
            if (y2 > y1)
                p.fillRect(QRect(x1, y1, 1, y2 - y1), c);
            else
                p.fillRect(QRect(x1, y2 + 1, 1, y1 - y2), c);
        }
    }
    void pixel(int x, int y, const QColor &c) const { p.fillRect(QRect(x, y, 1, 1), c); }
};

// Keeps the picture's alpha and paints all of it in one colour; used for the disabled emboss and
// the hover shadow.
QPixmap silhouette(const QPixmap &pix, const QColor &colour)
{
    QPixmap out(pix.size());
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawPixmap(0, 0, pix);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), colour);
    return out;
}

} // namespace

void PushButton::setSoundPlayer(std::function<void(const QString &)> player)
{
    // A null player is replaced by one that does nothing, so soundPlayer() always has something to
    // call.
    soundPlayer() = player ? std::move(player) : [](const QString &) {};
}

PushButton::PushButton(const QString &caption, QWidget *parent) : QPushButton(parent)
{
    // Enter and Escape are the window's business, not the button's.
    setAutoDefault(false);
    // Moves with no button held must reach mouseMoveEvent, which drives the hot state. Qt's own
    // hover repaints are off because that state is kept here and in leaveEvent.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
    setCaption(caption);
}

// ---- properties

void PushButton::setCaption(const QString &caption)
{
    setText(caption);
    // The access key becomes an Alt shortcut on its upper-case letter; a caption without one
    // clears any earlier shortcut.
    m_accessKey = buttonrules::accessKey(caption);
    if (m_accessKey.isNull())
        setShortcut(QKeySequence());
    else
        setShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(m_accessKey.toUpper().unicode()))));
    update();
}

void PushButton::setButtonStyle(int style)
{
    m_style = style;
    // The rounded style paints its whole face itself, so transparency is switched off and the
    // corner mask is applied now rather than at the next resize.
    if (style == 3)
        setTransparentBG(false);
    if (style == 3)
        setRoundShape();
    update();
}

void PushButton::setPicturePosition(int position) { m_picturePosition = position; update(); }

void PushButton::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_normalPicture = picture;
    // Without a picture the original size counts as 32 by 32; in size mode 2 the shown size
    // follows the original.
    m_originalW = picture.isNull() ? 32 : picture.width();
    m_originalH = picture.isNull() ? 32 : picture.height();
    if (m_pictureSize == 2) {
        m_pictureW = m_originalW;
        m_pictureH = m_originalH;
    }
    prepareMaskedPicture();
    update();
}

void PushButton::setPictureWidth(int w) { m_pictureW = w; update(); }
void PushButton::setPictureHeight(int h) { m_pictureH = h; update(); }

void PushButton::setPictureSize(int size)
{
    m_pictureSize = size;
    // Modes 0 and 1 fix 16 and 32 pixel squares, and mode 2 takes the picture's own size. Any
    // other mode keeps the width and height set directly.
    if (size == 0) {
        m_pictureW = m_pictureH = 16;
    } else if (size == 1) {
        m_pictureW = m_pictureH = 32;
    } else if (size == 2) {
        const bool none = m_picture.isNull();
        m_pictureW = none ? 32 : m_originalW;
        m_pictureH = none ? 32 : m_originalH;
    }
    update();
}

void PushButton::setShowFocusRect(bool show) { m_showFocusRect = show; update(); }

QColor PushButton::BackColor() const { return m_back.isValid() ? m_back : palette().color(QPalette::Button); }
void PushButton::setBackColor(const QColor &colour) { m_back = colour; update(); }
QColor PushButton::ForeColor() const { return m_fore.isValid() ? m_fore : palette().color(QPalette::ButtonText); }
void PushButton::setForeColor(const QColor &colour) { m_fore = colour; update(); }
QColor PushButton::XPColor_Pressed() const { return m_xpPressed.isValid() ? m_xpPressed : palette().color(QPalette::Light); }
QColor PushButton::XPColor_Hover() const { return m_xpHover.isValid() ? m_xpHover : palette().color(QPalette::Midlight); }

void PushButton::setHoverColor(const QColor &colour)
{
    m_xpHover = colour;
    // A valid hover colour turns off the default shades for both the hover and the pressed faces;
    // an invalid one brings them back.
    m_xpDefaultColors = !colour.isValid();
}

void PushButton::setMaskColor(const QColor &colour)
{
    m_maskColor = colour;
    prepareMaskedPicture();
    update();
}

void PushButton::setTransparentBG(bool transparent) { m_transparentBG = transparent; update(); }
void PushButton::setBEVEL(int bevel) { m_bevel = bevel; update(); }
void PushButton::setBEVELDEPTH(int depth) { m_bevelDepth = depth; update(); }

void PushButton::prepareMaskedPicture()
{
    m_shown = m_picture;
    if (m_shown.isNull())
        return;
    // Pixels of the mask colour let the face show through.
    QImage img = m_shown.toImage().convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off so only the RGB of the mask colour is compared; pixels already
    // transparent are left alone.
    const QRgb key = m_maskColor.rgb() & 0x00FFFFFFu;
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == key && qAlpha(line[x]) != 0)
                line[x] = 0;
    }
    m_shown = QPixmap::fromImage(img);
}

// ---- addresses and sound

void PushButton::GoToURL()
{
    // An empty address, or one buttonrules rejects, opens nothing; the address is trimmed before
    // opening.
    if (m_url.isEmpty() || !buttonrules::isOpenableUrl(m_url))
        return;
    QDesktopServices::openUrl(QUrl(m_url.trimmed()));
}

void PushButton::playClickSound()
{
    // An empty path from buttonrules means no sound.
    const QString path = buttonrules::soundFilePath(m_soundClick, QCoreApplication::applicationDirPath());
    if (!path.isEmpty())
        soundPlayer()(path);
}

void PushButton::raiseClick()
{
    // Sound first, then clicked, then the address, so a slot on clicked runs before the address
    // opens.
    playClickSound();
    emit clicked(false);
    GoToURL();
}

// ---- input

bool PushButton::event(QEvent *e)
{
    if (e->type() == QEvent::Shortcut) {
        // The access key clicks at once: no press look and no sound.
        if (isEnabled()) {
            emit clicked(false);
            GoToURL();
        }
        // The shortcut is consumed even when disabled, so it does nothing further.
        return true;
    }
    return QPushButton::event(e);
}

void PushButton::mousePressEvent(QMouseEvent *e)
{
    const QPointF pos = e->position();
    // Recorded so endPress can report a matching MouseUp when the tracker ends the press from
    // outside.
    m_lastDown = {buttonCode(e->button()), shiftState(e->modifiers()), float(pos.x()), float(pos.y())};
    m_pressEnded = false;
    // A right press only emits MouseDown: it does not show pressed, is not tracked, and release
    // never clicks for it.
    if (e->button() != Qt::RightButton) {
        m_pressed = true;
        m_away = false;
        update();
        // begin updates an entry already present, so the second press of a double-click does not
        // add another.
        PressTracker::instance().begin(this, e->button(), [this] { endPress(); });
    }
    emit MouseDown(m_lastDown.button, m_lastDown.shift, m_lastDown.x, m_lastDown.y);
    e->accept();
}

void PushButton::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double-click is a press like the first; its release clicks again.
    mousePressEvent(e);
}

void PushButton::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    // A press the tracker already ended has sent its MouseUp, so the real release that follows is
    // swallowed and only clears the flag.
    if (m_pressEnded) {
        m_pressEnded = false;
        return;
    }
    // The tracker lets go before the click, so a window or question opened from a clicked slot
    // cannot end this press again.
    PressTracker::instance().finished(this);
    release(buttonCode(e->button()), shiftState(e->modifiers()), e->position().x(), e->position().y());
}

void PushButton::release(int buttonNo, int shift, double x, double y)
{
    m_pressed = false;
    m_away = false;
    if (buttonNo != 2) {
        update();
        // Clicks only when the release lands inside; a Space release passes 0,0, which is always
        // inside.
        if (x >= 0 && x < width() && y >= 0 && y < height())
            raiseClick();
    }
    // MouseUp is emitted for every button, right included, after any click.
    emit MouseUp(buttonNo, shift, float(x), float(y));
}

// forget drops the tracker entry whose callback captures this button.
PushButton::~PushButton() { PressTracker::forget(this); }

void PushButton::endPress()
{
    // The focus may have gone first and cleared the pressed look; the press ends all the same.
    m_pressed = false;
    m_away = false;
    // Marks the press ended so the later real release neither clicks nor emits a second MouseUp.
    m_pressEnded = true;
    update();
    // Reports the press position, since no release position is known.
    emit MouseUp(m_lastDown.button, m_lastDown.shift, m_lastDown.x, m_lastDown.y);
}

void PushButton::mouseMoveEvent(QMouseEvent *e)
{
    const QPointF pos = e->position();
    const bool inside = pos.x() >= 0 && pos.x() < width() && pos.y() >= 0 && pos.y() < height();
    // Entering sets hot once per stay, and a hover picture, if any, replaces the shown one.
    if (inside && !m_hot) {
        m_hot = true;
        m_away = false;
        if (!m_pictureHover.isNull()) {
            m_picture = m_pictureHover;
            prepareMaskedPicture();
        }
        emit MouseIn(shiftState(e->modifiers()));
        update();
    } else if (!inside && m_hot && m_pressed) {
        // Held and dragged off: the button shows released until the pointer comes back.
        pointerLeft();
    }
    // Held buttons are packed with the same 1, 2, 4 codes as buttonCode.
    int buttons = 0;
    if (e->buttons() & Qt::LeftButton)
        buttons |= 1;
    if (e->buttons() & Qt::RightButton)
        buttons |= 2;
    if (e->buttons() & Qt::MiddleButton)
        buttons |= 4;
    emit MouseMove(buttons, shiftState(e->modifiers()), float(pos.x()), float(pos.y()));
}

void PushButton::leaveEvent(QEvent *e)
{
    // Leaving without a drag also goes through pointerLeft, which restores the normal picture.
    if (m_hot)
        pointerLeft();
    QPushButton::leaveEvent(e);
}

void PushButton::pointerLeft()
{
    m_hot = false;
    m_picture = m_normalPicture;
    prepareMaskedPicture();
    // MouseOut reports the modifier state of the last press, not the current one.
    emit MouseOut(m_lastDown.shift);
    if (m_pressed)
        m_away = true;
    update();
}

void PushButton::keyPressEvent(QKeyEvent *e)
{
    // Any key press sets the latch and any real release clears it. So only a Space press with no
    // other key down shows the pressed face, and repeats do not re-enter it.
    if (!m_keyLatch && e->key() == Qt::Key_Space) {
        m_pressed = true;
        m_hot = true;
        m_away = false;
        update();
    }
    m_keyLatch = true;
    emit KeyDown(e->key(), shiftState(e->modifiers()));
    // KeyPress carries the first character of the key's text, when it has any.
    if (!e->text().isEmpty())
        emit KeyPress(e->text().at(0).unicode());
    passOnUnlessSpace(e);
}

void PushButton::passOnUnlessSpace(QKeyEvent *e)
{
    // Space is the button's own key; every other one goes on to the window, so that Enter reaches
    // its default button and Escape closes a dialog while this button has the focus.
    e->setAccepted(e->key() == Qt::Key_Space);
}

void PushButton::keyReleaseEvent(QKeyEvent *e)
{
    // A held key repeats its press; only the real release counts.
    if (e->isAutoRepeat()) {
        passOnUnlessSpace(e);
        return;
    }
    const int shift = shiftState(e->modifiers());
    if (e->key() == Qt::Key_Space) {
        m_hot = false;
        // Space releases as a left button at 0,0, so it clicks whether or not the pressed face was
        // shown.
        release(1, shift, 0, 0);
    }
    m_keyLatch = false;
    emit KeyUp(e->key(), shift);
    passOnUnlessSpace(e);
}

void PushButton::focusInEvent(QFocusEvent *e)
{
    m_hasFocus = true;
    update();
    QWidget::focusInEvent(e);
}

void PushButton::focusOutEvent(QFocusEvent *e)
{
    m_hasFocus = false;
    // Losing focus clears the pressed face but leaves the tracker entry; the press still ends
    // through a release or endPress.
    m_pressed = false;
    m_away = false;
    update();
    QWidget::focusOutEvent(e);
}

void PushButton::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange && !isEnabled()) {
        // Disabling drops every press, hover and key flag; the repaint below runs for every change
        // type.
        m_pressed = m_hot = m_away = m_keyLatch = false;
    }
    update();
    QPushButton::changeEvent(e);
}

// ---- size and shape

void PushButton::resizeEvent(QResizeEvent *)
{
    // Sizes under 10 are grown to 10, and the resize event this causes does the shaping.
    if (width() < 10 || height() < 10) {
        resize(std::max(width(), 10), std::max(height(), 10));
        return;
    }
    if (m_style == 3)
        setRoundShape();
    update();
}

void PushButton::setRoundShape()
{
    const int w = width(), h = height();
    QRegion r(0, 0, w, h);
    // Twelve pixels, three per corner, are cut from the mask to round the corners.
    for (const QPoint &pt : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(0, h - 1), QPoint(1, h - 1),
                             QPoint(0, h - 2), QPoint(w - 2, 0), QPoint(w - 1, 0), QPoint(w - 1, 1),
                             QPoint(w - 2, h - 1), QPoint(w - 1, h - 1), QPoint(w - 1, h - 2)})
        r -= QRegion(pt.x(), pt.y(), 1, 1);
    setMask(r);
}

// ---- layout and drawing

QSize PushButton::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    if (!text().isEmpty()) {
        // The style's hint leaves less room than the face's 4-pixel border and the caption's own pixel
        // on each side: a layout that gives the button only that would wrap a one-line caption.
        const int oneLine = QFontMetrics(font()).size(Qt::TextShowMnemonic, text()).width() + 2 * 4 + 4;
        // For example, a caption measured at 60 pixels asks for at least 72.
        hint.setWidth(std::max(hint.width(), oneLine));
    }
    return hint;
}

QSize PushButton::measureCaption() const
{
    const Box c = buttonrules::contentRect(width(), height());
    const QFontMetrics fm(font());
    // Measured wrapped to the content width less the caption's two side pixels, with an
    // effectively unbounded height; those two pixels are added back to the width.
    const QRect br = fm.boundingRect(QRect(0, 0, std::max(c.width() - 2, 1), 100000),
                                     Qt::TextWordWrap | Qt::AlignHCenter | Qt::TextShowMnemonic, text());
    return {br.width() + 2, br.height()};
}

void PushButton::layoutNow()
{
    const QSize cs = text().isEmpty() ? QSize() : measureCaption();
    m_layout = buttonrules::layoutContent(width(), height(), !m_picture.isNull(), m_pictureW, m_pictureH, !text().isEmpty(),
                                     cs.width(), cs.height(), m_picturePosition, m_layout);
}

void PushButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const Pen pen{p};
    const QPalette &pal = palette();
    const int W = width(), H = height();
    const bool pressed = showsPressed();
    const QColor back = BackColor();
    const QColor light = pal.color(QPalette::Light);   // 3-D highlight
    const QColor shadow = pal.color(QPalette::Dark);   // button shadow
    const QColor dark = pal.color(QPalette::Shadow);   // 3-D dark shadow
    const Rgb highlight = rgb(pal.color(QPalette::Highlight));

    // Background.
    QColor surface = back;
    bool clear = true;
    // Style 3 paints its whole face in the border step, so there is no plain fill. Style 2 skips
    // the fill when transparent and idle, but when hot or pressed it fills with the hover or
    // pressed shade. Other styles skip it only when transparent.
    if (m_style == 3) {
        clear = false;
    } else if (m_style == 2) {
        if (!pressed && m_transparentBG)
            clear = false;
        if (m_hot && !pressed) {
            surface = m_xpDefaultColors ? qc(buttonrules::flatHotFace(highlight)) : XPColor_Hover();
            clear = true;
        } else if (pressed) {
            surface = m_xpDefaultColors ? qc(buttonrules::flatPressedFace(highlight)) : XPColor_Pressed();
            clear = true;
        }
    } else if (m_transparentBG) {
        clear = false;
    }
    if (clear)
        p.fillRect(rect(), surface);

    const Rgb c = rgb(surface);
    const int n = m_bevel, d = m_bevelDepth;
    // The W by H frame puts shadow on all four edges. The W+1 by H+1 frame then covers the top and
    // left with light, leaving shadow on the right and bottom only.
    auto raisedFrame = [&] {
        pen.frame(0, 0, W, H, shadow);
        pen.frame(0, 0, W + 1, H + 1, light);
    };
    auto sunkenFrame = [&] {
        pen.frame(0, 0, W, H, light);
        pen.frame(0, 0, W + 1, H + 1, shadow);
    };
    // Draws n+1 rings from the inside out, each darker by depth than the one before, then redraws
    // each ring's top and left lighter in the same way. With n at 2 the outermost ring is shifted
    // three times.
    auto bevelUp = [&](int depth) {
        Rgb col = c;
        for (int k = n; k >= 0; --k) {
            col = buttonrules::shiftColor(col, -depth);
            pen.frame(k, k, W - k, H - k, qc(col));
        }
        col = c;
        for (int k = n; k >= 0; --k) {
            col = buttonrules::lighten(col, depth);
            pen.line(k, k, W - k - 1, k, qc(col));
            pen.line(k, k, k, H - k - 1, qc(col));
        }
    };
    // The mirror of bevelUp at the fixed depth: lighter rings, then darker top and left lines, so
    // the face looks sunken.
    auto bevelDown = [&] {
        Rgb col = c;
        for (int k = n; k >= 0; --k) {
            col = buttonrules::lighten(col, d);
            pen.frame(k, k, W - k, H - k, qc(col));
        }
        col = c;
        for (int k = n; k >= 0; --k) {
            col = buttonrules::shiftColor(col, -d);
            pen.line(k, k, W - k - 1, k, qc(col));
            pen.line(k, k, k, H - k - 1, qc(col));
        }
    };

    // Border.
    switch (m_style) {
    case 2:
        // The flat style draws a one-pixel frame in the text colour only while hot, unless
        // m_showBorderAlways is set.
        if (m_showBorderAlways || m_hot)
            pen.frame(0, 0, W, H, ForeColor());
        break;
    case 3: {
        const Rgb b = buttonrules::xpBase(rgb(back));
        auto corners = [&](const QColor &col) {
            pen.pixel(1, 1, col);
            pen.pixel(1, H - 2, col);
            pen.pixel(W - 2, 1, col);
            pen.pixel(W - 2, H - 2, col);
        };
        pen.fill(0, 0, W, H, back);
        // A disabled rounded button gets only a darker flat fill, a darker outline and corners.
        if (!isEnabled()) {
            pen.fill(0, 0, W, H, qc(buttonrules::shiftColor(b, -24)));
            pen.frame(0, 0, W, H, qc(buttonrules::shiftColor(b, -84)));
            corners(qc(buttonrules::shiftColor(b, -72)));
            break;
        }
        // With the default colours the focus and hover rings use fixed shades; otherwise they use
        // the pressed and hover properties.
        const QColor focusC = m_xpDefaultColors ? QColor(140, 170, 230) : XPColor_Pressed();
        const QColor hoverC = m_xpDefaultColors ? QColor(225, 153, 71) : XPColor_Hover();
        auto sh = [](Rgb col, int step) { return qc(buttonrules::shiftColor(col, step)); };
        // The focus and hover rings: one colour, shaded lighter at the top and darker at the bottom.
        auto ring = [&](const QColor &col, int bottom, int top, int second, int sides) {
            const Rgb c = rgb(col);
            pen.frame(1, 2, W - 1, H - 2, col);
            pen.line(2, H - 2, W - 2, H - 2, sh(c, bottom));
            pen.line(2, 1, W - 2, 1, sh(c, top));
            pen.line(1, 2, W - 1, 2, sh(c, second));
            pen.line(2, 3, 2, H - 3, sh(c, sides));
            pen.line(W - 3, 3, W - 3, H - 3, sh(c, sides));
        };
        if (!pressed) {
            // The unpressed face is a gradient drawn one row at a time from 1 to H, each row
            // shifted by xpGradientStep.
            for (int i = 1; i <= H; ++i)
                pen.line(0, i, W, i, sh(b, buttonrules::xpGradientStep(H, i, 25)));
            pen.frame(0, 0, W, H, dark);
            corners(dark);
            if (m_hasFocus) {
                ring(focusC, -33, 65, 50, 31);
            } else {
                pen.line(2, H - 2, W - 2, H - 2, sh(b, -48));
                pen.line(1, H - 3, W - 2, H - 3, sh(b, -32));
                pen.line(W - 2, 2, W - 2, H - 2, sh(b, -36));
                pen.line(W - 3, 3, W - 3, H - 3, sh(b, -24));
                pen.line(2, 1, W - 2, 1, sh(b, 16));
                pen.line(1, 2, W - 2, 2, sh(b, 10));
                pen.line(1, 2, 1, H - 2, sh(b, -5));
                pen.line(2, 3, 2, H - 3, sh(b, -10));
            }
            // The hover ring is drawn after the focus ring, so it shows when both apply.
            if (m_hot)
                ring(hoverC, -40, 90, 35, 20);
        } else {
            // Pressed: the base is shifted 32 darker, the gradient runs bottom up with a smaller
            // spread, and the light and dark edge lines trade places.
            const Rgb pr = buttonrules::shiftColor(b, -32);
            for (int i = 1; i <= H; ++i)
                pen.line(0, H - i, W, H - i, sh(pr, buttonrules::xpGradientStep(H, i, 15)));
            pen.frame(0, 0, W, H, dark);
            corners(dark);
            pen.line(2, H - 2, W - 2, H - 2, sh(pr, 16));
            pen.line(1, H - 3, W - 2, H - 3, sh(pr, 10));
            pen.line(W - 2, 2, W - 2, H - 2, sh(pr, 5));
            pen.line(W - 3, 3, W - 3, H - 3, qc(pr));
            pen.line(2, 1, W - 2, 1, sh(pr, -32));
            pen.line(1, 2, W - 2, 2, sh(pr, -24));
            pen.line(1, 2, 1, H - 2, sh(pr, -32));
            pen.line(2, 2, 2, H - 2, sh(pr, -22));
        }
        break;
    }
    // Style 4 draws no border.
    case 4:
        break;
    default: {
        if (pressed) {
            // Bevels under 2 use the two-frame border; 2 or more use the ring bevel.
            if (n < 2)
                sunkenFrame();
            else
                bevelDown();
        } else if (m_hot || m_style == 0) {
            if (n < 2)
                raisedFrame();
            else
                bevelUp(d);
        }
        // A focused style-0 button gets a bevel 3 deeper, or with a thin border a second shadow
        // line just inside the right and bottom edges.
        if (m_hasFocus && m_style == 0 && !pressed) {
            if (n >= 2) {
                bevelUp(d + 3);
            } else {
                pen.frame(0, 0, W - 1, H - 1, shadow);
                pen.frame(0, 0, W + 1, H + 1, light);
            }
        }
        break;
    }
    }

    // Recomputed on every paint from the current size, caption and picture.
    layoutNow();

    // Picture.
    if (!m_shown.isNull()) {
        int o = 0;
        // The flat style lifts a hot picture 3 pixels and leaves a grey shadow at its resting
        // place; the other styles push a pressed picture down 1 pixel.
        if (m_hot && !pressed && m_style == 2)
            o = -3;
        else if (pressed && m_style != 2)
            o = 1;
        const QRect rest = m_layout.picture.toRect();
        const QRect at = m_layout.picture.moved(o, o).toRect();
        // Scaled to the picture size on each paint, ignoring aspect ratio, at least 1 by 1.
        const QPixmap scaled = m_shown.scaled(std::max(m_pictureW, 1), std::max(m_pictureH, 1), Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
        // Disabled: an embossed pair of silhouettes, the light one a pixel down and right under
        // the shadow one.
        if (!isEnabled()) {
            p.drawPixmap(at.topLeft() + QPoint(1, 1), silhouette(scaled, light));
            p.drawPixmap(at.topLeft(), silhouette(scaled, shadow));
        } else {
            if (o == -3)
                p.drawPixmap(rest.topLeft(), silhouette(scaled, QColor(146, 146, 146)));
            p.drawPixmap(at.topLeft(), scaled);
        }
    }

    // Focus rectangle.
    if (m_hasFocus && m_showFocusRect && m_style != 3) {
        p.save();
        QPen dots(ForeColor(), 1, Qt::DotLine);
        p.setPen(dots);
        p.setBrush(Qt::NoBrush);
        // A width of W-9 with a one-pixel pen puts the dotted lines at x 4 and W-5.
        p.drawRect(QRect(4, 4, W - 9, H - 9));
        p.restore();
    }

    // Caption.
    if (!text().isEmpty()) {
        Box r = m_layout.caption;
        // A pressed caption moves 1 pixel down and right, except in the flat style, as the picture
        // does.
        if (pressed && m_style != 2)
            r = r.moved(1, 1);
        const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        p.setFont(font());
        // One pixel comes off each side, the same pixels measureCaption added.
        const QRect area = r.toRect().adjusted(1, 0, -1, 0);
        if (isEnabled()) {
            p.setPen(ForeColor());
            p.drawText(area, flags, text());
        } else {
            // Embossed; the shadow copy is darkened where it would fade into a light face.
            const QColor face = m_style == 3 ? qc(buttonrules::shiftColor(buttonrules::xpBase(rgb(back)), -24)) : surface;
            p.setPen(light);
            p.drawText(area.translated(1, 1), flags, text());
            p.setPen(qc(buttonrules::readableOn(rgb(shadow), rgb(face))));
            p.drawText(area, flags, text());
        }
    }
}

} // namespace qv
