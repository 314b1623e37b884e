#include "controls/ui/xpbs.h"
#include "controls/ui/colours.h"

namespace qv {

XpBs::XpBs(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void XpBs::applyColour(int64_t colour)
{
    QPalette pal = palette();
    if (colour < 0) {
        setPalette(QPalette());
        return;
    }
    pal.setColor(QPalette::Button, toQColor(uint32_t(colour)));
    setPalette(pal);
}

void XpBs::setBackColor(int64_t colour)
{
    m_back = colour;
    applyColour(colour);
}

void XpBs::setHoverColor(int64_t colour) { m_hover = colour; }

void XpBs::enterEvent(QEnterEvent *event)
{
    if (m_hover >= 0 && isEnabled())
        applyColour(m_hover);
    QPushButton::enterEvent(event);
}

void XpBs::leaveEvent(QEvent *event)
{
    if (m_hover >= 0)
        applyColour(m_back);
    QPushButton::leaveEvent(event);
}

} // namespace qv
