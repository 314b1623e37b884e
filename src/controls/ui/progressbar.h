#pragma once
// The program's progress bar: a value from 0 to Max shown as a bar from the left (or hanging from
// the top when vertical), an optional "N%" text and a border. Setting a property redraws at once;
// nothing else runs while it does. Colours are plain colours; the border colour follows the
// palette's button shadow until one is set.
#include <QPixmap>
#include <QWidget>


namespace qv {

class ProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressBar(QWidget *parent = nullptr);

    int Value() const { return m_value; }
    void setValue(int value);
    int Max() const { return m_max; }
    // Stored only: no redraw, and the value is not clamped again until it is next set.
    void setMax(int max) { m_max = qBound(-32768, max, 32767); }
    QColor BackColor() const;
    void setBackColor(const QColor &colour);
    QColor BarColor() const;
    void setBarColor(const QColor &colour);
    QColor borderColour() const;
    void setBorderColour(const QColor &colour);
    QColor textColour() const;
    void setTextColour(const QColor &colour);
    bool ShowText() const { return m_showText; }
    void setShowText(bool show);
    int BorderSize() const { return m_borderSize; }
    void setBorderSize(int size);
    // 0 start, 1 centre, 2 end.
    int TextAlign() const { return m_textAlign; }
    void setTextAlign(int align);
    QPixmap BackTexture() const { return m_backTexture; }
    void setBackTexture(const QPixmap &picture);
    QPixmap BarTexture() const { return m_barTexture; }
    void setBarTexture(const QPixmap &picture);
    // 0 plain, 1 textured.
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style);
    // 0 solid, 1 textured.
    int BarType() const { return m_barType; }
    void setBarType(int type);
    // 0 horizontal, 1 vertical.
    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    // 0 none, 1-6 the classic edges, 7 an outline BorderSize wide in borderColour.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    void setBarFont(const QFont &font);

    // What the last redraw drew.
    const QImage &image() const { return m_image; }
    QSize sizeHint() const override { return {150, 18}; }

signals:
    void ProcessChange(int iValue);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void redrawBar();
    static QPixmap holderImage(const QPixmap &picture);

    int m_value = 0, m_max = 100;
    QColor m_backColor = Qt::white, m_barColor = Qt::blue, m_textColor = Qt::black;
    QColor m_borderColor; // invalid: the palette's button shadow
    bool m_showText = true;
    int m_borderSize = 1, m_textAlign = 1, m_backStyle = 0, m_barType = 0, m_orientation = 0, m_borderStyle = 7;
    QPixmap m_backTexture, m_barTexture;
    QImage m_image;
};

} // namespace qv
