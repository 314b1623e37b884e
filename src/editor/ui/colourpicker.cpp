/*
 * Builds the block colour picker. ColourPicture paints a fixed colour gradient into an image once,
 * at construction, and turns left-button presses and drags into picked signals. ColourPickerUi
 * places that picture in the panel with a read-only hex text, a swatch and a decimal text in a row
 * below it. On each pick it asks the Editor's pickColour what the point gives for the target
 * chosen by the option buttons. The editor's answer moves the marker and, when it says so,
 * refreshes the swatch and both texts. The picture keeps no selection of its own: the editor
 * decides what a pick changes.
 */
#include "editor/ui/colourpicker.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include "base/ui/colours.h"
#include "editor/editgeometry.h"
#include "editor/editor.h"

namespace qv {

namespace {

// The picture's size; the gradient loop, the marker's centring and the layout of the texts below
// all follow from it.
constexpr QSize kPicture(150, 104);
// The marker's side in pixels; pick centres the marker by moving it back by half of this, 9 / 2 =
// 4 in integer division.
constexpr int kMarker = 9;

} // namespace

ColourPicture::ColourPicture(QWidget *parent) : QWidget(parent), m_image(kPicture, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("Picture5"));
    setFixedSize(kPicture);
    setCursor(Qt::CrossCursor);
    // Hues left to right; white at the top through the pure hue in the middle to black at the
    // bottom; the last columns a grey scale.
    const int greys = 10;
    // Every pixel is computed here once. t runs from 0 on the top row to 1 on the bottom row (y =
    // 103 gives 103 / 103). The last ten columns (x 140 to 149) are greys from white down to
    // black. The other 140 columns spread the hue from 0 to just under 1 as x / 140.
    for (int x = 0; x < kPicture.width(); ++x) {
        for (int y = 0; y < kPicture.height(); ++y) {
            const double t = double(y) / (kPicture.height() - 1);
            QColor c;
            if (x >= kPicture.width() - greys) {
                c = QColor::fromRgbF(1 - t, 1 - t, 1 - t);
            } else {
                const QColor hue = QColor::fromHsvF(double(x) / (kPicture.width() - greys), 1, 1);
                // The top half blends white toward the hue, with k rising from 0 to 1 as t reaches
                // 0.5. The bottom half scales the hue toward black, with k falling from 1 to 0.
                // Example: t = 0.25 gives k = 0.5, so pure red becomes (1, 0.5, 0.5).
                if (t < 0.5) {
                    const double k = t * 2;
                    c = QColor::fromRgbF(1 - (1 - hue.redF()) * k, 1 - (1 - hue.greenF()) * k, 1 - (1 - hue.blueF()) * k);
                } else {
                    const double k = (1 - t) * 2;
                    c = QColor::fromRgbF(hue.redF() * k, hue.greenF() * k, hue.blueF() * k);
                }
            }
            m_image.setPixelColor(x, y, c);
        }
    }
    // The marker starts wholly off the picture (left-top at -9, -9), so nothing shows before the
    // first pick. It ignores the mouse, so presses over it still reach the picture.
    m_marker = new QFrame(this);
    m_marker->setObjectName(QStringLiteral("Shape1(8)"));
    m_marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_marker->setStyleSheet(QStringLiteral("QFrame { border: 1px solid black; border-radius: 4px; background: transparent; }"));
    m_marker->setGeometry(-kMarker, -kMarker, kMarker, kMarker);
}

uint32_t ColourPicture::colourAt(QPoint p) const
{
    // A point outside the image gives 0 instead of reading past its edge.
    return m_image.valid(p) ? fromQColor(m_image.pixelColor(p)) : 0;
}

void ColourPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

void ColourPicture::mousePressEvent(QMouseEvent *event)
{
    // buttons() must be exactly the left button, so a press made while another button is also held
    // emits nothing. The flag lets the editor tell a fresh press from a drag.
    if (event->buttons() == Qt::LeftButton)
        emit picked(event->position(), true);
}

void ColourPicture::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton)
        emit picked(event->position(), false);
}

ColourPickerUi::ColourPickerUi(Editor &editor, QWidget *panel, QPoint origin, QRadioButton *back, QRadioButton *text,
                               QRadioButton *border)
    : QObject(panel), m_editor(editor), m_back(back), m_text(text), m_border(border)
{
    m_picture = new ColourPicture(panel);
    m_picture->move(origin);
    const int below = origin.y() + kPicture.height() + 4;
    m_hex = new QLineEdit(panel);
    m_hex->setObjectName(QStringLiteral("Text2"));
    m_hex->setReadOnly(true);
    m_hex->setGeometry(origin.x(), below, 72, 22);
    m_swatch = new QLabel(panel);
    m_swatch->setObjectName(QStringLiteral("Label1(1)"));
    m_swatch->setFrameShape(QFrame::Box);
    m_swatch->setGeometry(origin.x() + 76, below, 22, 22);
    fillBackground(m_swatch, 0x00FFC0C0);
    m_decimal = new QLineEdit(panel);
    m_decimal->setObjectName(QStringLiteral("Text3"));
    m_decimal->setReadOnly(true);
    m_decimal->setGeometry(origin.x() + 102, below, 82, 22);
    connect(m_picture, &ColourPicture::picked, this, &ColourPickerUi::pick);
}

void ColourPickerUi::pick(QPointF point, bool press)
{
    // Text wins over Border, and Border over Back. A missing or unchecked button falls through to
    // Back.
    const ColourTarget target = m_text && m_text->isChecked()       ? ColourTarget::Text
                                : m_border && m_border->isChecked() ? ColourTarget::Border
                                                                    : ColourTarget::Back;
    const ColourPicture *pic = m_picture;
    // The editor gets a reader of the picture's colours rather than the image itself. It answers
    // with the point to mark, the colour, and whether that colour is to be shown.
    const Editor::Pick p = m_editor.pickColour(
        point, m_picture->size(), [pic](QPoint at) { return pic->colourAt(at); }, target, press);
    // The marker moves on every pick, even when the editor says the colour is not shown.
    m_picture->marker()->move(p.point.x() - kMarker / 2, p.point.y() - kMarker / 2);
    if (p.shown) {
        fillBackground(m_swatch, p.colour);
        m_hex->setText(colourHexText(p.colour));
        m_decimal->setText(colourDecimalText(p.colour));
    }
}

} // namespace qv
