#pragma once
// The program's push button. A release of the left or middle button inside the button is a click
// (clicked()), as is the release of Space and the caption's access key (Alt with the letter after
// "&"); every other key goes on to the window. Five looks (ButtonStyle): 0 raised 3-D, 1 a border
// only while hot or pressed, 2 flat with a coloured face while hot (the default), 3 the rounded
// gradient face, 4 no border. A picture sits above, left of, right of or below the caption. After a
// click the button may open its URL (web and mail addresses only) and plays its click sound when
// that file exists beside the program.
#include "controls/buttonmath.h"

#include <QPixmap>
#include <QPushButton>

#include <functional>

namespace qv {

class PushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButton(const QString &caption = {}, QWidget *parent = nullptr);
    ~PushButton() override;

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);
    int ButtonStyle() const { return m_style; }
    void setButtonStyle(int style);
    int PicturePosition() const { return m_picturePosition; }
    void setPicturePosition(int position);
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    QPixmap PictureHover() const { return m_pictureHover; }
    void setPictureHover(const QPixmap &picture) { m_pictureHover = picture; }
    int PictureWidth() const { return m_pictureW; }
    void setPictureWidth(int w);
    int PictureHeight() const { return m_pictureH; }
    void setPictureHeight(int h);
    // 0: 16 x 16; 1: 32 x 32; 2: the picture's own size.
    int PictureSize() const { return m_pictureSize; }
    void setPictureSize(int size);
    int OriginalPicSizeW() const { return m_originalW; }
    int OriginalPicSizeH() const { return m_originalH; }
    bool ShowFocusRect() const { return m_showFocusRect; }
    void setShowFocusRect(bool show);
    QString URL() const { return m_url; }
    void setURL(const QString &url) { m_url = url; }
    // Colours; an invalid colour stands for the palette's own (button face, button text, 3-D
    // highlight for pressed, 3-D light for hover).
    QColor BackColor() const;
    void setBackColor(const QColor &colour);
    QColor ForeColor() const;
    void setForeColor(const QColor &colour);
    QColor XPColor_Pressed() const;
    void setXPColor_Pressed(const QColor &colour) { m_xpPressed = colour; }
    QColor XPColor_Hover() const;
    void setXPColor_Hover(const QColor &colour) { m_xpHover = colour; }
    bool XPDefaultColors() const { return m_xpDefaultColors; }
    void setXPDefaultColors(bool useDefaults) { m_xpDefaultColors = useDefaults; }
    // A colour shown while the pointer is over the button (sets XPColor_Hover and uses it).
    void setHoverColor(const QColor &colour);
    QString SoundOver() const { return m_soundOver; }
    void setSoundOver(const QString &sound) { m_soundOver = sound; }
    QString SoundClick() const { return m_soundClick; }
    void setSoundClick(const QString &sound) { m_soundClick = sound; }
    QString version() const { return QStringLiteral("030102-15"); }
    bool DefCurHand() const { return m_defCurHand; }
    void setDefCurHand(bool hand) { m_defCurHand = hand; }
    bool XPShowBorderAlways() const { return m_showBorderAlways; }
    void setXPShowBorderAlways(bool always) { m_showBorderAlways = always; }
    // Pixels of this colour in the picture are transparent.
    QColor MaskColor() const { return m_maskColor; }
    void setMaskColor(const QColor &colour);
    bool TransparentBG() const { return m_transparentBG; }
    void setTransparentBG(bool transparent);
    int BEVEL() const { return m_bevel; }
    void setBEVEL(int bevel);
    int BEVELDEPTH() const { return m_bevelDepth; }
    void setBEVELDEPTH(int depth);

    void Refresh() { update(); }
    // Opens URL when it is a web or mail address; anything else is left alone.
    void GoToURL();

    // How click sounds are played; tests replace it. The default plays the file when it exists.
    static void setSoundPlayer(std::function<void(const QString &path)> player);

    // State, for the painter and for tests.
    bool isHotState() const { return m_hot; }
    bool isPressedState() const { return m_pressed; }
    bool showsPressed() const { return m_pressed && !m_away; }
    QChar accessKey() const { return m_accessKey; }
    const buttonrules::ContentLayout &contentLayout() const { return m_layout; }
    // Runs the caption and picture layout as a redraw does.
    void layoutNow();

    // Wide enough for the caption on one line inside the face's border.
    QSize sizeHint() const override;

signals:
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void MouseIn(int shift);
    void MouseOut(int shift);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static void passOnUnlessSpace(QKeyEvent *event);
    void release(int button, int shift, double x, double y);
    // The user's attention moved away while the button was held (PressTracker): it shows released
    // and raises MouseUp, with no click; the late release of the button does nothing more.
    void endPress();
    // Not named click(): QAbstractButton::click() stays callable on the button.
    void raiseClick();
    void playClickSound();
    void pointerLeft();
    void setRoundShape();
    void prepareMaskedPicture();
    QSize measureCaption() const;

    int m_style = 2, m_picturePosition = 1, m_pictureW = 32, m_pictureH = 32, m_pictureSize = 1;
    int m_originalW = 0, m_originalH = 0;
    QPixmap m_picture, m_normalPicture, m_pictureHover, m_shown;
    bool m_showFocusRect = true;
    QString m_url;
    QColor m_back, m_fore, m_xpPressed, m_xpHover, m_maskColor = Qt::black;
    bool m_xpDefaultColors = true;
    QString m_soundOver = QStringLiteral(".\\resources\\over.wav"), m_soundClick = QStringLiteral(".\\resources\\click.wav");
    bool m_defCurHand = false, m_showBorderAlways = false, m_transparentBG = false;
    int m_bevel = 1, m_bevelDepth = 8;

    bool m_hasFocus = false, m_pressed = false, m_hot = false, m_away = false, m_keyLatch = false;
    bool m_pressEnded = false;
    struct LastDown
    {
        int button = 0, shift = 0;
        float x = 0, y = 0;
    } m_lastDown;
    QChar m_accessKey;
    buttonrules::ContentLayout m_layout;
};

} // namespace qv
