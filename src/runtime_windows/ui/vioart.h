#pragma once
// The pictures of the Virtual Projects, drawn in code once and shared: every lamp that shows
// "lit" shows the same pixmap, so repainting a window copies no image data.
#include "base/ui/placement.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace qv {

class VioPanel;

namespace vioart {

QPixmap lamp(const QColor &colour, bool lit, int size);
QPixmap segment(bool lit, bool horizontal);
QPixmap pushButton(const QString &caption, bool on);
QPixmap toggleSwitch(bool on);     // a lever switch (toll plaza)
QPixmap slideSwitch(bool on);      // a slide switch (LED board)
QPixmap tollScene(int frame);      // 0 barrier down .. 12 up
QPixmap trafficStreet();
QPixmap wheel();
QPixmap house(bool lightsOn);
QPixmap rocket();
QPixmap launchPad();
QPixmap waterScene();
QPixmap valve(bool open);
QPixmap heater(bool on);
QPixmap levelSwitch(int state);    // 0 neutral, 1 on, 2 off
QPixmap robot(const QString &heading);
QPixmap defaultMaze();
// The colours of the LED board's four LED pictures (Image2, Image4, Image5, Image6).
QColor ledColour(int index);

} // namespace vioart

// A picture control: shows a shared pixmap, stretched or not, and reports clicks.
class VioPicture : public QLabel
{
    Q_OBJECT
public:
    VioPicture(const QString &name, QWidget *parent, bool stretch = true);
    void setPicture(const QPixmap &pixmap);
    qint64 pictureKey() const { return m_key; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    qint64 m_key = 0;
};

// A project window: a tool window owned by the main window, unloaded (deleted) when closed, and
// repainted from its panel whenever the panel changes. Closing tells the panel, which clears the
// open flag and ends its animations.
class VioWindow : public QWidget
{
    Q_OBJECT
public:
    VioWindow(VioPanel &panel, const QString &name, const QString &caption, int widthTwips, int heightTwips,
              QWidget *owner);
    VioPanel &panel() { return m_panel; }
    // Shows the window, the first time where firstPlace says (centred on its owner unless changed).
    void showWindow();

protected:
    virtual void refresh() = 0;
    void closeEvent(QCloseEvent *event) override;
    // Call at the end of the derived constructor.
    void connectPanel();
    FirstPlace firstPlace = FirstPlace::CentredOnOwner;

private:
    VioPanel &m_panel;
    bool m_placed = false;
};

// A twips length as pixels.
constexpr int tw(int twips) { return twips / 15; }

} // namespace qv
