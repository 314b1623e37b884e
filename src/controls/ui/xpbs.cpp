/*
 * Recolours the button's Button palette role: the back colour is stored and shown at once, and a
 * valid hover colour replaces it while the pointer is over the enabled button.
 */
#include "controls/ui/xpbs.h"

namespace qv {

XpBs::XpBs(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void XpBs::applyColour(const QColor &colour)
{
    QPalette pal = palette();
    // An invalid colour, such as an unset back colour on leave, falls back to a
    // default-constructed palette.
    if (!colour.isValid()) {
        setPalette(QPalette());
        return;
    }
    pal.setColor(QPalette::Button, colour);
    setPalette(pal);
}

void XpBs::setBackColor(const QColor &colour)
{
    m_back = colour;
    applyColour(colour);
}

void XpBs::setHoverColor(const QColor &colour) { m_hover = colour; }

void XpBs::enterEvent(QEnterEvent *event)
{
    if (m_hover.isValid() && isEnabled())
        applyColour(m_hover);
    QPushButton::enterEvent(event);
}

void XpBs::leaveEvent(QEvent *event)
{
    if (m_hover.isValid())
        applyColour(m_back);
    QPushButton::leaveEvent(event);
}

} // namespace qv
