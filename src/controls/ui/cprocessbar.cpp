/*
 * A plain progress widget: the setters clamp the value and schedule a repaint, and paintEvent
 * fills the value's share of the inner rectangle.
 */
#include "controls/ui/cprocessbar.h"

#include <QPainter>

namespace qv {

cProcessbar::cProcessbar(QWidget *parent) : QWidget(parent) {}

void cProcessbar::setValue(qint64 value)
{
    if (value < 0)
        value = 0;
    if (m_max > 0 && value > m_max)
        value = m_max;
    m_value = value;
    update();
}

void cProcessbar::setMax(qint64 max)
{
    m_max = max;
    setValue(m_value);
}

void cProcessbar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(r, palette().base());
    if (m_max > 0 && m_value > 0) {
        QRect fill = r.adjusted(1, 1, 0, 0);
        // Multiplying in qint64 keeps width times value from overflowing int. For example, width
        // 98, value 30 and max 100 fill 29 pixels.
        fill.setWidth(int(qint64(fill.width()) * m_value / m_max));
        p.fillRect(fill, m_colour);
    }
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(r);
}

} // namespace qv
