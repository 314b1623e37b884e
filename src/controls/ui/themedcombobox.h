#pragma once
// Carried once by a window so that its combo boxes look flat: a one-pixel border, an inner frame in
// the box's own background colour and a flat drop button that shows hot, pressed and disabled
// states (or four pictures). It takes the window's combo boxes at the window's first showing or
// activation and paints over each box right after the box's own painting; it changes nothing else
// about the boxes.
#include <QColor>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>

class QComboBox;
class QWidget;

namespace qv {

class ThemedComboBox : public QObject
{
    Q_OBJECT
public:
    explicit ThemedComboBox(QWidget *window);
    ~ThemedComboBox() override;

    // Drawn state of a drop button.
    enum ButtonState { Normal = 1, Hot = 2, Pressed = 3, Disabled = 4 };

    // 0: the border in the theme's border colour; 1: in ComboBoxBorderColor.
    int BorderColorStyle() const { return m_borderColorStyle; }
    void setBorderColorStyle(int style) { m_borderColorStyle = style < 0 ? 0 : (style > 1 ? 1 : style); }
    // 0: the flat drop button; any other value: the button pictures (needs ButtonNormal).
    int ButtonThemeType() const { return m_buttonThemeType; }
    void setButtonThemeType(int type);
    QPixmap buttonPicture(ButtonState state) const { return m_pictures[state - 1]; }
    void setButtonPicture(ButtonState state, const QPixmap &picture);
    QColor ComboBoxBorderColor() const;
    void setComboBoxBorderColor(const QColor &colour) { m_comboBorder = colour; }
    QColor themeBorderColor() const;
    bool Activated() const { return m_activated; }

    // The state the drop button of this box is drawn in now.
    ButtonState stateOf(const QComboBox *box) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hookFormCombos();
    void hook(QComboBox *box);
    void paintCombo(QComboBox *box);
    void pictureCheck();

    QPointer<QWidget> m_window;
    bool m_activated = false;
    int m_borderColorStyle = 0, m_buttonThemeType = 0;
    QPixmap m_pictures[4];
    QColor m_comboBorder;
    QPointer<QComboBox> m_hot, m_pressed, m_open;
    bool m_painting = false;
    QHash<QObject *, QPointer<QWidget>> m_popups; // a list's window and viewport, to their box
};

} // namespace qv
