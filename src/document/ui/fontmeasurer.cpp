/*
 * Builds the three fonts the window draws with and measures text in them. FontTextMeasurer keeps
 * metrics for the console and label fonts. captionWidth sums per-character advances cached across
 * calls for code points below 0x300.
 */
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

double FontTextMeasurer::captionWidth(const QString &text) const
{
    double w = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // One character beyond the table makes the whole text be measured at once, and the partial
        // sum is dropped.
        if (u >= m_advance.size())
            return m_console.horizontalAdvance(text);
        double &a = m_advance[u];
        if (a == 0)
            a = m_console.horizontalAdvance(c) + 1e-9; // never 0 again, so it is cached
        w += a;
    }
    return w;
}

QSizeF FontTextMeasurer::labelSize(const QString &text) const
{
    // Two pixels are added to the advance, as FixedPitchMeasurer does; the height is the font's
    // line height.
    return QSizeF(m_label.horizontalAdvance(text) + 2, m_label.height());
}

} // namespace qv
