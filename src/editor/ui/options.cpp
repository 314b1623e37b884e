/*
 * Builds a fixed-size colour dialog that reads the picked colour and the two graph check boxes
 * from a ColourPickerState at construction and writes them back only in accept. A grid of palette
 * swatches, a hue wheel and a shade strip all feed one current colour through setCurrentColour. A
 * pick on the wheel also reshades the strip through analyzeColour. One eventFilter, installed on
 * every swatch, the wheel, the strip and the current-colour box, turns presses and drags into
 * picks. Dropping the current box on a swatch recolours that swatch in the dialog's own colour
 * list.
 */
#include "editor/ui/options.h"
#include "base/ui/colours.h"
#include "controls/ui/pushbutton.h"
#include "base/colourmath.h"

#include <QCheckBox>
#include <QConicalGradient>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace qv {

namespace {

// Paints a borrowed image at the top-left, unscaled, or a flat fill of colour when no image is
// given. The dialog keeps the image, so redrawing it and calling update is enough to show a
// change.
class SwatchBox : public QWidget
{
public:
    SwatchBox(QWidget *parent, const QImage *image) : QWidget(parent), m_image(image) {}
    QColor colour;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (m_image)
            p.drawImage(0, 0, *m_image);
        else
            p.fillRect(rect(), colour);
        p.setPen(Qt::darkGray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    const QImage *m_image;
};

} // namespace

// Gives 36 entries: 18 listed colours, then 9 and 8 black ones, then one more. The constructor
// lays them out as four rows of nine.
QList<uint32_t> OptionsDialog::paletteColours()
{
    QList<uint32_t> c = {0x0000FF, 0x0060FF, 0x0080FF, 0x00BBFF, 0x00FFFF, 0x00FFBB, 0x00FF00, 0xAAFF00, 0xFFFF00,
                         0xFFAA00, 0xFF0000, 0xFF00AA, 0xFF00FF, 0xAA00FF, 0xFFFFFF, kSysButtonFace, 0x808080, 0x000001};
    for (int i = 0; i < 9; ++i)
        c.append(0x000000);
    for (int i = 0; i < 8; ++i)
        c.append(0x000000);
    c.append(0x000001);
    return c;
}

OptionsDialog::OptionsDialog(ColourPickerState &state, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_state(state), m_colours(paletteColours())
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Options"));
    // The result is 275 by 195 pixels, and every child below is placed in absolute pixels inside
    // that size.
    setFixedSize(4125 / 15, 2925 / 15);

    m_currentSwatch = new QLabel(this);
    m_currentSwatch->setObjectName(QStringLiteral("picCurrent"));
    m_currentSwatch->setGeometry(width() - 13 - 8, 6, 13, 13);
    m_currentSwatch->setAutoFillBackground(true);
    m_currentSwatch->setFrameShape(QFrame::Box);
    m_currentSwatch->installEventFilter(this);

    auto *pallet = new QGroupBox(QStringLiteral("Color Pallet"), this);
    pallet->setObjectName(QStringLiteral("Frame1"));
    pallet->setGeometry(6, 20, 146, 82);
    for (int i = 0; i < m_colours.size(); ++i) {
        auto *s = new SwatchBox(pallet, nullptr);
        s->setObjectName(QStringLiteral("picColor%1").arg(i));
        s->colour = toQColor(m_colours[i], palette());
        // Nine per row on a 15-pixel pitch with 13-pixel boxes; index 10, for example, lands in
        // column 1, row 1, at (21, 33).
        s->setGeometry(6 + (i % 9) * 15, 18 + (i / 9) * 15, 13, 13);
        s->installEventFilter(this);
        m_swatches.append(s);
    }

    auto *custom = new QGroupBox(QStringLiteral("Custom Color"), this);
    custom->setObjectName(QStringLiteral("Frame2"));
    custom->setGeometry(154, 20, 118, 140);
    m_wheelImage = QImage(96, 96, QImage::Format_RGB32);
    {
        m_wheelImage.fill(Qt::white);
        QPainter p(&m_wheelImage);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(2, 2, m_wheelImage.width() - 4, m_wheelImage.height() - 4);
        // The stops at i/6 carry hues 0, 300, 240, 180, 120, 60 and 0, so the ring starts and ends
        // on the same hue.
        QConicalGradient hue(r.center(), 0);
        for (int i = 0; i <= 6; ++i)
            hue.setColorAt(i / 6.0, QColor::fromHsv((360 - i * 60) % 360, 255, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(hue);
        p.drawEllipse(r);
        // A white centre fading to transparent at the rim lays a saturation falloff over the hue
        // ring. The image corners outside the ellipse keep the white fill.
        QRadialGradient white(r.center(), r.width() / 2);
        white.setColorAt(0, Qt::white);
        white.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(white);
        p.drawEllipse(r);
    }
    auto *wheel = new SwatchBox(custom, &m_wheelImage);
    wheel->setObjectName(QStringLiteral("picWheel"));
    wheel->setGeometry(4, 18, m_wheelImage.width(), m_wheelImage.height());
    wheel->installEventFilter(this);
    m_wheel = wheel;

    m_stripImage = QImage(13, 117, QImage::Format_RGB32);
    m_stripImage.fill(Qt::white);
    auto *strip = new SwatchBox(custom, &m_stripImage);
    strip->setObjectName(QStringLiteral("picShades"));
    strip->setGeometry(102, 18, 13, 117);
    strip->installEventFilter(this);
    m_strip = strip;

    auto *graph = new QGroupBox(QStringLiteral("Graph"), this);
    graph->setObjectName(QStringLiteral("Frame3"));
    graph->setGeometry(6, 104, 146, 56);
    m_points = new QCheckBox(QStringLiteral("Show Points"), graph);
    m_points->setObjectName(QStringLiteral("chkPoints"));
    m_points->setGeometry(6, 16, 130, 18);
    m_turning = new QCheckBox(QStringLiteral("Show Turn. Pts"), graph);
    m_turning->setObjectName(QStringLiteral("chkTurning"));
    m_turning->setGeometry(6, 34, 130, 18);

    auto *ok = new PushButton(QStringLiteral("OK"), this);
    ok->setButtonStyle(3);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(120, 164, 70, 24);
    auto *exit = new PushButton(QStringLiteral("Exit"), this);
    exit->setButtonStyle(3);
    exit->setObjectName(QStringLiteral("cmdExit"));
    exit->setGeometry(198, 164, 70, 24);
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::accept);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);

    // Load: the swatch shows the picked colour, the check boxes the two flags.
    m_points->setChecked(m_state.showPoints);
    m_turning->setChecked(m_state.showTurningPoints);
    // Loading comes after the widgets exist because setCurrentColour needs m_currentSwatch and
    // analyzeColour redraws m_strip.
    setCurrentColour(m_state.pickedColour);
    analyzeColour(m_state.pickedColour);
}

QWidget *OptionsDialog::swatch(int index) const { return m_swatches.value(index); }

void OptionsDialog::setCurrentColour(uint32_t colour)
{
    m_current = colour;
    QPalette pal = m_currentSwatch->palette();
    pal.setColor(QPalette::Window, toQColor(colour, palette()));
    m_currentSwatch->setPalette(pal);
}

void OptionsDialog::analyzeColour(uint32_t colour)
{
    // A system colour is shaded from the colour it shows now.
    const uint32_t plain = isSystemColour(colour) ? fromQColor(toQColor(colour, palette())) : colour;
    m_stripImage.fill(Qt::white);
    QPainter p(&m_stripImage);
    for (const ShadeLine &line : shadeLines(plain, 2.75, 56)) {
        p.setPen(QPen(toQColor(line.colour), 3));
        // Each line runs from x = -10 to 30 with a 3-pixel pen, past both edges of the 13-pixel
        // image, so it fills whole rows.
        p.drawLine(QPointF(-10, line.y), QPointF(30, line.y));
    }
    p.end();
    if (m_strip)
        m_strip->update();
}

uint32_t OptionsDialog::shadeAt(QPoint stripPoint) const
{
    if (!m_stripImage.valid(stripPoint))
        return 0;
    return fromQColor(m_stripImage.pixelColor(stripPoint));
}

void OptionsDialog::pickFromWheel(QPoint p)
{
    // 50 / 15 is integer division and gives 3, so on the 96-pixel wheel only x and y from 0 to 93
    // are taken. Points outside that return without changing anything.
    if (p.x() < 0 || p.y() < 0 || p.x() > m_wheel->width() - 50 / 15 || p.y() > m_wheel->height() - 50 / 15)
        return;
    // A hit on a corner outside the ellipse picks the white fill. The wheel colour reshades the
    // strip before it becomes current.
    const uint32_t c = m_wheelImage.valid(p) ? fromQColor(m_wheelImage.pixelColor(p)) : 0;
    analyzeColour(c);
    setCurrentColour(c);
}

void OptionsDialog::pickFromStrip(QPoint p)
{
    // The same 3-pixel margin applies here, so on the 13 by 117 strip x up to 10 and y up to 114
    // are taken. Unlike a wheel pick, this one leaves the strip's shades as they are.
    if (p.x() < 0 || p.y() < 0 || p.x() > m_strip->width() - 50 / 15 || p.y() > m_strip->height() - 50 / 15)
        return;
    setCurrentColour(shadeAt(p));
}

bool OptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    auto *me = static_cast<QMouseEvent *>(event);
    // During a move button() is NoButton, so buttons() tells whether the left button is held; on a
    // press button() names the button pressed.
    const bool left = (me->buttons() & Qt::LeftButton) || me->button() == Qt::LeftButton;
    // Presses and held moves both pick, so dragging across the wheel or the strip keeps updating
    // the current colour, while releases fall through.
    if (watched == m_wheel && left && type != QEvent::MouseButtonRelease) {
        pickFromWheel(me->position().toPoint());
        return true;
    }
    if (watched == m_strip && left && type != QEvent::MouseButtonRelease) {
        pickFromStrip(me->position().toPoint());
        return true;
    }
    if (watched == m_currentSwatch) {
        if (type == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
            // Setting m_dragFrom to 0 marks a drag from the current box; only a release seen while
            // it is 0 counts as a drop.
            m_dragFrom = 0;
            return true;
        }
        if (type == QEvent::MouseButtonRelease && m_dragFrom == 0) {
            m_dragFrom = -1;
            // Dropping the current swatch on a palette swatch gives that swatch the current colour.
            const QPoint global = m_currentSwatch->mapToGlobal(me->position().toPoint());
            // The release point is mapped to global coordinates and tested against each swatch.
            // Any swatch under it takes the current colour, both in m_colours and on screen.
            for (int i = 0; i < m_swatches.size(); ++i) {
                QWidget *s = m_swatches[i];
                if (s->rect().contains(s->mapFromGlobal(global))) {
                    m_colours[i] = m_current;
                    static_cast<SwatchBox *>(s)->colour = toQColor(m_current, palette());
                    s->update();
                }
            }
            return true;
        }
        return false;
    }
    // indexOf gives -1 for any watched object that is not a palette swatch, so only swatch presses
    // select a colour. The shade strip is not reshaded here.
    const int idx = m_swatches.indexOf(static_cast<QWidget *>(watched));
    if (idx >= 0 && type == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
        setCurrentColour(m_colours[idx]);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void OptionsDialog::accept()
{
    // Only OK copies the boxes and the current colour into the shared state; Exit rejects and
    // leaves the state as it was loaded.
    m_state.showPoints = m_points->isChecked();
    m_state.showTurningPoints = m_turning->isChecked();
    m_state.pickedColour = m_current;
    QDialog::accept();
}

} // namespace qv
