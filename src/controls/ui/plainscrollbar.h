#pragma once
// A standard scroll bar of the program's forms, used as a slider: a press on an arrow or the
// track changes the value at once, a thumb drag changes it once when the thumb is dropped, and the
// wheel does not move it (a stray notch must not drive what the slider controls).
#include <QScrollBar>

namespace qv {

class PlainScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit PlainScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

} // namespace qv
