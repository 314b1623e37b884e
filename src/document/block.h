#pragma once
// One flowchart block: its record (action code, fifteen text parameters, captions, colours,
// shape kind, tag id) and the geometry of its drawing surface on the workspace. Blocks are owned
// by a BlockCollection; a QPointer<Block> tells whether a block still exists after the
// flowchart was edited or replaced.
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

namespace qv {

class Document;
class TextMeasurer;

class Block : public QObject
{
    Q_OBJECT
public:
    // doc may be null for a free-standing block (no surface, default measurer).
    explicit Block(Document *doc = nullptr);

    // The action code and the parameters, written directly by dialogs and the file reader.
    // Call setCaptionToAction() afterwards to rebuild the captions.
    QString action;
    std::array<QString, 15> params;

    // Parameter n, 1 to 15 (zParam1 .. zParam15); out-of-range numbers read as "".
    const QString &param(int n) const;
    void setParam(int n, const QString &text);

    uint32_t textColour() const { return m_textColor; } // the file's second BORDERCOLOR line
    void setTextColour(uint32_t c);
    uint32_t borderColour() const { return m_borderColor; } // the file's first BORDERCOLOR line
    void setBorderColour(uint32_t c);
    uint32_t fillColour() const { return m_bgColor; } // the file's BACKCOLOR line
    void setFillColour(uint32_t c);

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &text);
    const QString &upperCaption() const { return m_captionUp; }
    void setUpperCaption(const QString &text);

    const QString &tagId() const { return m_tag; }
    void setTagId(const QString &tag);

    // The stored kind is always the absolute value. Returns false (and changes nothing) when the
    // absolute value does not fit 16 bits.
    int16_t shape() const { return m_shape; } // the file's TYPE line
    bool setShape(int value);

    // Surface geometry, workspace pixels. Width and height are whole pixels and never negative;
    // left is never negative; top is kept as given.
    int16_t shapeWidth() const { return m_width; }
    bool setShapeWidth(int value);
    int16_t shapeHeight() const { return m_height; }
    bool setShapeHeight(int value);
    float shapeLeft() const { return m_left; }
    void setShapeLeft(float value);
    float shapeTop() const { return m_top; }
    void setShapeTop(float value);
    bool isVisible() const { return m_visible; }
    void setVisible(int value) { setVisibleFlag(value != 0); }
    void setVisibleFlag(bool visible);

    // Moves the surface without the absolute-value rule of shapeLeft (scrolling does this).
    void moveSurfaceBy(float dx, float dy);

    // Rebuilds upperCaption/caption from the action code and widens the block to its caption.
    void setCaptionToAction();

    // Index of the block's surface on the workspace (1, 2, ...); 0 when the block was created
    // without a surface (hidden "Load GUI" mode off).
    int surfaceIndex() const { return m_surface; }
    bool hasSurface() const { return m_surface > 0; }

    Document *document() const { return m_doc; }

private:
    friend class BlockCollection;
    void changed();

    Document *m_doc;
    QString m_caption;
    QString m_captionUp;
    QString m_tag;
    uint32_t m_textColor = 0;
    uint32_t m_borderColor = 0;
    uint32_t m_bgColor = 0;
    int16_t m_shape = 0;
    int16_t m_width = 90;
    int16_t m_height = 30;
    float m_left = 0;
    float m_top = 0;
    bool m_visible = false;
    int m_surface = 0;
    QString m_addedKey; // the key the collection holds the block under
};

// Builds the two caption lines of a block from its action code and parameters (no widening).
// Codes without a rule leave both lines as they were.
void applyCaptionRule(Block &block);

// Every action code of the vocabulary, in table order (77 that run, plus DCMOTOR and StopWatch).
const QStringList &allActionCodes();

// A secret as the workspace shows it: every character but the last four replaced by "*".
QString maskedSecret(const QString &secret);

} // namespace qv
