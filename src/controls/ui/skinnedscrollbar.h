#pragma once
// A scroll bar assembled from parts that a designer can skin with pictures: two arrow buttons, a
// track and a thumb inside it. Each arrow and the thumb is drawn from its picture for the state
// (normal, hover, pressed) or as a plain face with a 3-D edge of the chosen style. The thumb's
// pixel offset is the master of the position: Value follows it at every redraw. Arrows step at
// their release and every 100 ms while held over them; a held track press pages every 100 ms until
// the thumb reaches the pointer. Change follows every step (before the redraw, so a handler reads
// the value before the step); Scroll follows every thumb drag move.
#include "controls/box.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace qv {

class ControlTimer;

class SkinnedScrollBar : public QWidget
{
    Q_OBJECT
public:
    explicit SkinnedScrollBar(QWidget *parent = nullptr);
    ~SkinnedScrollBar() override;

    enum SkinPart { FirstArrow = 0, Thumb = 1, SecondArrow = 2 };
    enum PartState { Normal = 0, Hover = 1, Pressed = 2 };
    // Edge styles of the plain faces.
    enum Edge { EdgeRaised = 0, EdgeSunken = 1, EdgeBump = 2, EdgeEtched = 3, EdgeRaisedOuter = 4, EdgeSunkenOuter = 5 };

    // 0 vertical, any other value horizontal.
    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    double Value() const { return m_value; }
    void setValue(double value);
    double Min() const { return m_min; }
    void setMin(double min);
    double Max() const { return m_max; }
    void setMax(double max);
    int SmallChange() const;
    void setSmallChange(double step);
    int LargeChange() const;
    void setLargeChange(double step);
    QColor TrackColor() const;
    void setTrackColor(const QColor &colour); // invalid: the palette's button highlight
    int StateNormal() const { return m_stateNormal; }
    void setStateNormal(int edge);
    int StateOver() const { return m_stateOver; }
    void setStateOver(int edge);
    int StateDown() const { return m_stateDown; }
    void setStateDown(int edge);
    bool UsePictureUp() const { return m_usePicture[FirstArrow]; }
    void setUsePictureUp(bool use);
    bool UsePictureThumb() const { return m_usePicture[Thumb]; }
    void setUsePictureThumb(bool use);
    bool UsePictureDown() const { return m_usePicture[SecondArrow]; }
    void setUsePictureDown(bool use);
    // The pictures of a part for each state (UpButtonNormal ... ThumbButtonDown).
    QPixmap partPicture(SkinPart part, PartState state) const { return m_pictures[part][state]; }
    void setPartPicture(SkinPart part, PartState state, const QPixmap &picture);
    QPixmap BackgroundPicture() const { return m_background; }
    void setBackgroundPicture(const QPixmap &picture);

    // Geometry and state as the last redraw left them (control pixels), for tests and hosts.
    Box partBox(SkinPart part) const { ensureDrawn(); return m_parts[part]; }
    Box trackBox() const { ensureDrawn(); return m_track; }
    double thumbPos() const { ensureDrawn(); return m_thumbPos; }
    double unitScale() const { ensureDrawn(); return m_unitScale; }
    PartState partState(SkinPart part) const { ensureDrawn(); return m_states[part]; }

    QSize sizeHint() const override;

signals:
    void Scroll();
    void Change();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum Target { None, Arrow1, Arrow2, ThumbTarget, Track };
    bool vertical() const { return m_orientation == 0; }
    int along(const Box &b) const { return vertical() ? b.height() : b.width(); }
    int alongOf(const QPoint &p) const { return vertical() ? p.y() : p.x(); }
    int trackLength() const { return along(m_track); }
    int available() const { return trackLength() - along(m_parts[Thumb]); }
    Box thumbInTrack() const;
    Target targetAt(const QPoint &p) const;
    bool isPointerOver(Target t) const;
    void redrawAll();
    // A hidden widget hears of a new size only when shown: redraw whenever the size moved on.
    void ensureDrawn() const;
    void layoutParts();
    void sizePart(SkinPart part, PartState state);
    void ensureMinimumLength();
    void stepArrow(bool back);
    void stepPage(bool back);
    void press(Target t, Qt::MouseButton button, const QPoint &pos);
    void tickArrow(bool first);
    void tickPage(bool back);
    // The user's attention moved away (PressTracker): the press ends as a release of no button
    // would, with no step, and the next press starts afresh on the part it lands on.
    void endPress();

    int m_orientation = 0;
    double m_value = 0, m_min = 0, m_max = 100, m_small = 1, m_large = 10;
    QColor m_trackColor;
    int m_stateNormal = 0, m_stateOver = 0, m_stateDown = 1;
    bool m_usePicture[3] = {false, false, false};
    QPixmap m_pictures[3][3];
    QPixmap m_background;

    double m_thumbPos = 0, m_unitScale = 0;
    float m_grabOffset = 0;
    bool m_upPressed = false, m_downPressed = false, m_thumbDragging = false, m_pageUpPressed = false,
         m_pageDownPressed = false;
    Box m_parts[3];
    Box m_track;
    PartState m_states[3] = {Normal, Normal, Normal};
    QPoint m_pointer;
    bool m_pointerKnown = false;
    Target m_captured = None;
    QSize m_drawnSize;

    std::unique_ptr<ControlTimer> m_tmUp, m_tmDn, m_tmUp2, m_tmDn2;
};

} // namespace qv
