#pragma once
// The program's smooth scroll bar, used as a scroll bar and as a slider. Presses on the arrows and
// the track, wheel steps and thumb drags move a target; a 10 ms smoothing timer walks Value towards
// it by a share of the remaining distance and raises Change at every step. Setting Value from code
// moves it at once (Change when it really moved). The wheel is also taken over a tracked widget,
// and Shift with the wheel goes to an attached horizontal bar.
#include "controls/scrollbarmath.h"

#include <QPointer>
#include <QWidget>

#include <memory>

#include <QPainter>

namespace qv {

class ControlTimer;

class SmoothScrollBar : public QWidget
{
    Q_OBJECT
public:
    explicit SmoothScrollBar(QWidget *parent = nullptr);
    explicit SmoothScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~SmoothScrollBar() override;

    // Parts and states handed to OnPaint in the owner-drawn style.
    enum PaintPart { PaintArrow1 = 0, PaintArrow2 = 1, PaintTrackBefore = 2, PaintTrackAfter = 3, PaintGap = 4, PaintThumb = 5 };

    int Value() const { return m_value; }
    void setValue(int value);
    int Min() const { return m_min; }
    void setMin(int min);
    int Max() const { return m_max; }
    void setMax(int max);
    int SmallChange() const { return m_small; }
    void setSmallChange(int step);
    int LargeChange() const { return m_large; }
    void setLargeChange(int step);
    int ChangeDelay() const { return m_changeDelay; }
    void setChangeDelay(int ms);
    int ChangeFrequency() const { return m_changeFrequency; }
    void setChangeFrequency(int ms);
    // 0 vertical, 1 horizontal.
    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    Qt::Orientation orientation() const { return m_orientation == 0 ? Qt::Vertical : Qt::Horizontal; }
    // 0 classic, 1 flat, 2 the platform's style, 3 owner-drawn (OnPaint).
    int Style() const { return m_style; }
    void setStyle(int style);
    bool ShowButtons() const { return m_showButtons; }
    void setShowButtons(bool show);
    bool DisableMouseWheelSupport() const { return m_disableWheel; }
    void setDisableMouseWheelSupport(bool disable) { m_disableWheel = disable; }
    float SmoothScrollFactor() const { return m_factor; }
    void setSmoothScrollFactor(float factor) { m_factor = factor; }
    int WheelChange() const { return m_wheel; }
    void setWheelChange(int step) { m_wheel = step; }

    int TargetValue() const { return m_target; }
    bool IsXP() const { return m_isXP; }
    bool IsThemed() const { return m_isThemed; }

    void Refresh() { update(); }
    // On a vertical bar: the horizontal bar that takes Shift with the wheel (nullptr detaches).
    void AttachHorizontalScrollBar(SmoothScrollBar *horizontal);
    SmoothScrollBar *attachedScrollBar() const { return m_attached; }
    void WheelScrollTopLeft();
    void WheelScrollBotRight();
    // Glides to the target; not clamped, the value stops at Min or Max.
    void ScrollToValue(int target);
    // The wheel is also taken while the pointer is over this widget.
    void TrackMouseWheelOnHwnd(QWidget *widget);
    void TrackMouseWheelOnHwndStop() { TrackMouseWheelOnHwnd(nullptr); }
    void AddedFromCodeINIT_AND_DEFAULTS() { detectThemeSupport(); }
    static QString AboutText();

    // Working state, read by the painter and by tests.
    const scrollrules::Layout &layout() const { ensureLayout(); return m_layout; }
    int thumbPos() const { ensureLayout(); return m_thumbPos; }
    int thumbSize() const { ensureLayout(); return m_thumbSize; }
    int mode() const { return m_mode; }
    bool isSmoothing() const;
    bool partPressed(scrollrules::Part part) const;

    QSize sizeHint() const override;

signals:
    void Change();
    void Scroll();
    void ThemeChanged();
    void MouseDown(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    // Owner-drawn style: one call per part, the host draws it.
    void OnPaint(QPainter *painter, int x1, int y1, int x2, int y2, int part, int state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool vertical() const { return m_orientation == 0; }
    int trackStart() const;
    int trackLength() const;
    qint64 range() const { return qint64(m_max) - qint64(m_min); }
    void updateLayout();
    // A hidden widget hears of a new size only when shown: lay out whenever the size moved on.
    void ensureLayout() const;
    void recalcThumb();
    int valueToThumbPos() const;
    void onLButtonDown(int x, int y);
    void onMouseMove(bool keys, int x, int y);
    void onLButtonUp();
    // A press or a glide of the user's begins; it is followed until it is over (PressTracker).
    void gestureBegins(bool pressed);
    void gestureMayBeOver();
    // The user's attention moved away: the press ends as at a release and the glide stops where
    // it is, the thumb back at the value.
    void endGesture();
    void onTimer1();
    void onTimer2();
    void onSmoothTick();
    void smoothDecrease(int n);
    void smoothIncrease(int n);
    void stepBy(qint64 n);
    void startSmoothing();
    bool takeWheel(QWheelEvent *event);
    void detectThemeSupport();
    void paintClassicOrFlat(QPainter &p, bool flat);
    void paintThemed(QPainter &p);
    void paintOwnerDrawn(QPainter &p);

    int m_value = 0, m_min = 0, m_max = 100, m_small = 10, m_large = 40;
    int m_changeDelay = 250, m_changeFrequency = 75, m_orientation = 0, m_style = 1;
    bool m_showButtons = true, m_disableWheel = false;
    float m_factor = 0.15f;
    int m_wheel = 3000;

    scrollrules::Layout m_layout;
    int m_thumbPos = 0, m_thumbSize = 0;
    bool m_arrow1Pressed = false, m_arrow2Pressed = false, m_trackBeforePressed = false, m_trackAfterPressed = false,
         m_thumbPressed = false;
    bool m_arrow1Hot = false, m_arrow2Hot = false, m_thumbHot = false;
    int m_mode = 0;
    bool m_buttonHeld = false, m_pressEnded = false;
    int m_mouseX = 0, m_mouseY = 0, m_dragOffset = 0;
    int m_target = 0;
    int m_wheelRemainder = 0;
    QSize m_laidOut;
    bool m_isXP = false, m_isThemed = false;

    std::unique_ptr<ControlTimer> m_timer1, m_timer2, m_smooth;
    QPointer<SmoothScrollBar> m_attached;
    QPointer<QWidget> m_tracked;
};

} // namespace qv
