#pragma once
// The block colour picker of the execution panel: a palette picture (Picture5) to click or drag on,
// the marker on the last picked point, the swatch and the two texts of the picked colour. The
// option buttons Back, Text and Border choose which colour of the selected block it sets.
#include <QImage>
#include <QWidget>
#include <cstdint>

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qv {

class Editor;

class ColourPicture : public QWidget
{
    Q_OBJECT
public:
    explicit ColourPicture(QWidget *parent = nullptr);
    const QImage &image() const { return m_image; }
    uint32_t colourAt(QPoint p) const;
    QFrame *marker() const { return m_marker; }

signals:
    // The left button alone pressed (press) or held while moving, at a point of the picture.
    void picked(QPointF point, bool press);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    QFrame *m_marker = nullptr;
};

class ColourPickerUi : public QObject
{
    Q_OBJECT
public:
    // Builds the picture, swatch and texts in panel, left-top at origin; back, text and border are
    // the option buttons that choose the target.
    ColourPickerUi(Editor &editor, QWidget *panel, QPoint origin, QRadioButton *back, QRadioButton *text,
                   QRadioButton *border);

    ColourPicture *picture() const { return m_picture; }
    QLabel *swatch() const { return m_swatch; }
    QLineEdit *hexText() const { return m_hex; }
    QLineEdit *decimalText() const { return m_decimal; }

private:
    void pick(QPointF point, bool press);

    Editor &m_editor;
    ColourPicture *m_picture = nullptr;
    QLabel *m_swatch = nullptr;
    QLineEdit *m_hex = nullptr;
    QLineEdit *m_decimal = nullptr;
    QRadioButton *m_back = nullptr;
    QRadioButton *m_text = nullptr;
    QRadioButton *m_border = nullptr;
};

} // namespace qv
