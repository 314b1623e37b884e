#pragma once
// Text measuring for the document rules that depend on rendered text sizes: widening a block to
// its caption (measured in the console font) and sizing a connector's caption label. Core code
// never touches fonts; the window supplies a font-based measurer, tests a deterministic one.
#include <QSizeF>
#include <QString>

namespace qv {

class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    // Width in pixels of a block caption line drawn in the console font.
    virtual double captionWidth(const QString &text) const = 0;
    // Size in pixels of a connector label that sizes itself to its text.
    virtual QSizeF labelSize(const QString &text) const = 0;
};

// A fixed-pitch stand-in: every character is charWidth pixels wide (the console's classic
// fixed font is 8 pixels per character); labels are 7 pixels per character and 16 high.
class FixedPitchMeasurer : public TextMeasurer
{
public:
    explicit FixedPitchMeasurer(double charWidth = 8.0, double labelCharWidth = 7.0, double labelHeight = 16.0)
        : m_char(charWidth), m_labelChar(labelCharWidth), m_labelHeight(labelHeight)
    {
    }
    double captionWidth(const QString &text) const override { return m_char * text.size(); }
    QSizeF labelSize(const QString &text) const override
    {
        return QSizeF(m_labelChar * text.size() + 2, m_labelHeight);
    }

private:
    double m_char;
    double m_labelChar;
    double m_labelHeight;
};

} // namespace qv
