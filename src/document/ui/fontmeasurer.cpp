#include "document/ui/fontmeasurer.h"

namespace qv {

QFont consoleFont()
{
    QFont f(QStringLiteral("Fixedsys"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(9);
    return f;
}

QFont connectorLabelFont()
{
    QFont f(QStringLiteral("Tahoma"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

QFont blockCaptionFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.75);
    return f;
}

FontTextMeasurer::FontTextMeasurer() : m_console(consoleFont()), m_label(connectorLabelFont()) {}

double FontTextMeasurer::captionWidth(const QString &text) const { return m_console.horizontalAdvance(text); }

QSizeF FontTextMeasurer::labelSize(const QString &text) const
{
    return QSizeF(m_label.horizontalAdvance(text) + 2, m_label.height());
}

} // namespace qv
