#pragma once
// The program's scroll bar: a Qt scroll bar with the classic control's rules. Value is always
// within Min..Max; Change is raised only when the value really moved; Scroll while the thumb is
// dragged. The wheel can be taken from another widget, and a horizontal bar can be attached to a
// vertical one so Shift+wheel scrolls sideways.
#include <QPointer>
#include <QWidget>

class QScrollBar;

namespace qv {

class ucScrollbar : public QWidget
{
    Q_OBJECT
public:
    explicit ucScrollbar(Qt::Orientation orientation, QWidget *parent = nullptr);

    int Value() const { return m_value; }
    void setValue(int value);
    int Min() const { return m_min; }
    void setMin(int min);
    int Max() const { return m_max; }
    void setMax(int max);
    int LargeChange() const { return m_large; }
    void setLargeChange(int step);
    int SmallChange() const { return m_small; }
    void setSmallChange(int step);
    int WheelChange() const { return m_wheel; }
    void setWheelChange(int step);

    Qt::Orientation orientation() const;
    QScrollBar *bar() const { return m_bar; }

    // The bar also takes wheel input while the pointer is over that widget.
    void TrackMouseWheelOnHwnd(QWidget *widget);
    // On a vertical bar: the attached horizontal bar takes the wheel while Shift is held.
    void AttachHorizontalScrollBar(ucScrollbar *horizontal);

    // One wheel notch away from the user (positive) or towards the user (negative).
    void wheelNotches(int notches);

    QSize sizeHint() const override;

signals:
    void Change();
    void Scroll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void syncBar();
    void fromBar(int v);
    bool takeWheel(class QWheelEvent *event);

    QScrollBar *m_bar;
    int m_value = 0, m_min = 0, m_max = 32767, m_large = 1, m_small = 1, m_wheel = 1;
    bool m_syncing = false;
    QPointer<ucScrollbar> m_attached;
    QPointer<QWidget> m_tracked;
};

} // namespace qv
