/*
 * Draws the 16 x 16 lamp pictures and builds option groups whose lamps follow the checked radio
 * button. The constructor makes one radio button, one lamp label and one unlit flag per caption,
 * all parented to the given widget. Any button's toggled signal runs repaint(), which compares
 * each button's checked state with the flag in m_lit and redraws only the lamps whose state
 * changed. So m_lit always mirrors the picture each lamp currently shows.
 */
#include "dialogs/ui/lamps.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

namespace qv {

QPixmap lampPicture(bool lit, LampColour colour)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (!lit) {
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0x70, 0x80, 0x98), 1, Qt::DotLine));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        return pm;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd8, 0x00));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setBrush(colour == LampColour::Red ? QColor(0xe0, 0x10, 0x10) : QColor(0x10, 0xb0, 0x20));
    p.drawEllipse(QRectF(4, 4, 8, 8));
    return pm;
}

OptionLamps::OptionLamps(QWidget *parent, const QString &optionName, const QStringList &captions,
                         const QStringList &lampNames, LampColour colour)
    : QObject(parent), m_colour(colour)
{
    for (int k = 0; k < captions.size(); ++k) {
        auto *o = new QRadioButton(captions.at(k), parent);
        // With optionName "Mode" the buttons are named "Mode(0)", "Mode(1)" and so on, one per
        // caption.
        o->setObjectName(QStringLiteral("%1(%2)").arg(optionName).arg(k));
        m_options.append(o);
        auto *l = new QLabel(parent);
        // value(k) gives an empty string when lampNames is shorter than captions, so the extra
        // lamps stay unnamed instead of reading out of range.
        l->setObjectName(lampNames.value(k));
        l->setFixedSize(16, 16);
        l->setPixmap(lampPicture(false, colour));
        m_lamps.append(l);
        m_lit.append(false);
        // Every change of the group repaints all lamps, the fill's selections included.
        connect(o, &QRadioButton::toggled, this, &OptionLamps::repaint);
    }
}

int OptionLamps::selected() const
{
    for (int k = 0; k < m_options.size(); ++k)
        if (m_options.at(k)->isChecked())
            return k;
    return -1;
}

void OptionLamps::select(int k)
{
    // An out-of-range index is ignored; a valid one checks that button, which unchecks its sibling
    // and reaches repaint() through the toggled signal.
    if (k >= 0 && k < m_options.size())
        m_options.at(k)->setChecked(true);
}

// value(k) returns false for an index outside the list, so asking about a lamp that does not exist
// reads as unlit.
bool OptionLamps::lit(int k) const { return m_lit.value(k); }

void OptionLamps::addRows(QGridLayout *grid, int firstRow, int lampColumn, int optionColumn)
{
    for (int k = 0; k < m_options.size(); ++k) {
        grid->addWidget(m_lamps.at(k), firstRow + k, lampColumn);
        grid->addWidget(m_options.at(k), firstRow + k, optionColumn);
    }
}

void OptionLamps::repaint()
{
    for (int k = 0; k < m_options.size(); ++k) {
        const bool on = m_options.at(k)->isChecked();
        // Only lamps whose state differs from the cache are redrawn; a toggle normally changes two
        // of them, the old and the new selection.
        if (on != m_lit.at(k)) {
            m_lit[k] = on;
            m_lamps.at(k)->setPixmap(lampPicture(on, m_colour));
        }
    }
}

} // namespace qv
