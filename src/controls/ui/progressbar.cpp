/*
 * A progress widget that composes its whole face into an off-screen image on each change and
 * paints only that image. Every setter, resize and show runs redrawBar. redrawBar fills the back
 * colour and optional texture, draws the bar with its length from progressrules, the optional
 * percentage text and the chosen border, then emits ProcessChange. It then repaints synchronously
 * when visible.
 */
#include "controls/ui/progressbar.h"
#include "controls/progressmath.h"
#include "controls/ui/paintutil.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qv {

ProgressBar::ProgressBar(QWidget *parent) : QWidget(parent)
{
    // Declared opaque because paintEvent covers the widget with the image, which is resized to the
    // widget on every redraw.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Texture holders without a picture show a blank tile in their own colour.
    m_backTexture = holderImage(QPixmap());
    m_barTexture = holderImage(QPixmap());
}

QPixmap ProgressBar::holderImage(const QPixmap &picture)
{
    if (!picture.isNull())
        return picture;
    // An empty picture becomes a 13 by 16 tile in one fixed colour, so a texture brush always has
    // something to repeat.
    QPixmap tile(13, 16); // 195 x 240 twips
    tile.fill(QColor(0xFF, 0x80, 0xFF));
    return tile;
}

void ProgressBar::setValue(int value)
{
    m_value = progressrules::clampValue(value, m_max);
    redrawBar();
}

QColor ProgressBar::BackColor() const { return m_backColor; }
QColor ProgressBar::BarColor() const { return m_barColor; }
QColor ProgressBar::borderColour() const { return m_borderColor.isValid() ? m_borderColor : palette().color(QPalette::Dark); }
QColor ProgressBar::textColour() const { return m_textColor; }
void ProgressBar::setBackColor(const QColor &colour) { m_backColor = colour; redrawBar(); }
void ProgressBar::setBarColor(const QColor &colour) { m_barColor = colour; redrawBar(); }
void ProgressBar::setBorderColour(const QColor &colour) { m_borderColor = colour; redrawBar(); }
void ProgressBar::setTextColour(const QColor &colour) { m_textColor = colour; redrawBar(); }
void ProgressBar::setShowText(bool show) { m_showText = show; redrawBar(); }
void ProgressBar::setBorderSize(int size) { m_borderSize = size; redrawBar(); }
void ProgressBar::setTextAlign(int align) { m_textAlign = align; redrawBar(); }
void ProgressBar::setBackStyle(int style) { m_backStyle = style; redrawBar(); }
void ProgressBar::setBarType(int type) { m_barType = type; redrawBar(); }
void ProgressBar::setOrientation(int orientation) { m_orientation = orientation; redrawBar(); }
void ProgressBar::setBorderStyle(int style) { m_borderStyle = style; redrawBar(); }
void ProgressBar::setBarFont(const QFont &font) { setFont(font); redrawBar(); }

void ProgressBar::setBackTexture(const QPixmap &picture)
{
    m_backTexture = holderImage(picture);
    redrawBar();
}

void ProgressBar::setBarTexture(const QPixmap &picture)
{
    m_barTexture = holderImage(picture);
    redrawBar();
}

void ProgressBar::redrawBar()
{
    const int w = width(), h = height();
    // Reallocated only when the size changes. A zero width or height still gets a 1-pixel image,
    // so the painter always has a device.
    if (m_image.size() != QSize(w, h))
        m_image = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    const QPalette &pal = palette();
    {
        QPainter p(&m_image);
        p.fillRect(m_image.rect(), m_backColor);
        if (m_backStyle == 1) {
            // Brush origin at 0,0 so the texture tiles from the widget's corner.
            p.setBrushOrigin(0, 0);
            p.fillRect(QRect(0, 0, w, h), QBrush(m_backTexture));
        }
        const int len = progressrules::barLength(m_value, m_max, w, h, m_orientation);
        if (len > 0) {
            // Intersecting with rect() keeps a length larger than the widget from drawing past it.
            const QRect bar = (m_orientation == 0 ? QRect(0, 0, len, h) : QRect(0, 0, w, len)).intersected(rect());
            // A bar type other than 0 or 1 draws no bar.
            if (m_barType == 0)
                p.fillRect(bar, m_barColor);
            else if (m_barType == 1)
                p.fillRect(bar, QBrush(m_barTexture));
        }
        if (m_showText) {
            const QString text = QString::number(m_value) + QLatin1Char('%');
            p.setFont(font());
            const QFontMetricsF fm(font());
            const QPoint at = progressrules::textPosition(w, h, fm.horizontalAdvance(text), fm.height(), m_textAlign,
                                                     m_orientation);
            p.setPen(m_textColor);
            // textPosition gives the top of the text box; adding the ascent turns it into the
            // baseline that drawText expects.
            p.drawText(QPointF(at.x(), at.y() + fm.ascent()), text);
        }
        const QRect all(0, 0, w, h);
        switch (m_borderStyle) {
        case 1: drawEdge(p, all, kRaisedOuter, pal, true); break;
        case 2: drawEdge(p, all, kEdgeRaised, pal, true); break;
        case 3: drawEdge(p, all, kSunkenOuter, pal, true); break;
        case 4: drawEdge(p, all, kEdgeSunken, pal, true); break;
        case 5: drawEdge(p, all, kEdgeBump, pal, true); break;
        case 6: drawEdge(p, all, kEdgeEtched, pal, false); break;
        case 7:
            // Each pass draws one ring a pixel further in, and the loop stops before rings would
            // cross. A bar 20 pixels high takes at most 10 rings.
            for (int i = 0; i < m_borderSize && 2 * i < std::min(w, h); ++i)
                drawFrame(p, all.adjusted(i, i, -i, -i), borderColour());
            break;
        default: break;
        }
    }
    // Emitted on every redraw, including those caused by a colour, size or show, not only by a new
    // value.
    emit ProcessChange(m_value);
    // Shown at once: the caller sees the new bar before it goes on, and nothing else runs meanwhile.
    if (isVisible())
        repaint();
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

void ProgressBar::resizeEvent(QResizeEvent *) { redrawBar(); }
void ProgressBar::showEvent(QShowEvent *) { redrawBar(); }

} // namespace qv
