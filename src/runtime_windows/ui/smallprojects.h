#pragma once
// The seven small Virtual Projects: the 7-Segment display (Form5), the traffic light
// (TrafficLight), the light wheel (Form6), the flashing tree (frmLEDFlash), the LED board
// (LEDCIRCUIT), the home (HomeAutomation) and the rocket launcher (Form10). Each shows its panel
// and forwards its clicks; arrays of pictures are named name_index ("SEG1_31").
#include "runtime_windows/ui/vioart.h"

#include <QCheckBox>
#include <QVector>

namespace qv {

class SevenSegmentPanel;
class TrafficLightPanel;
class LightWheelPanel;
class FlashingTreePanel;
class LedBoardPanel;
class HomePanel;
class RocketPanel;
class PushButton;

class Form5 : public VioWindow
{
    Q_OBJECT
public:
    Form5(SevenSegmentPanel &panel, QWidget *owner);
    VioPicture *SEG1[36] = {};
    QCheckBox *Check1 = nullptr;

protected:
    void refresh() override;

private:
    SevenSegmentPanel &m_p;
};

class TrafficLight : public VioWindow
{
    Q_OBJECT
public:
    TrafficLight(TrafficLightPanel &panel, QWidget *owner);
    VioPicture *Image4 = nullptr, *Image5 = nullptr, *Image6 = nullptr; // red, yellow, green

protected:
    void refresh() override;

private:
    TrafficLightPanel &m_p;
};

class Form6 : public VioWindow
{
    Q_OBJECT
public:
    Form6(LightWheelPanel &panel, QWidget *owner);
    VioPicture *DOP0[8] = {};

protected:
    void refresh() override;

private:
    LightWheelPanel &m_p;
};

class frmLEDFlash : public VioWindow
{
    Q_OBJECT
public:
    frmLEDFlash(FlashingTreePanel &panel, QWidget *owner);
    // The lights of each output's group.
    QVector<VioPicture *> group[8];

protected:
    void refresh() override;

private:
    FlashingTreePanel &m_p;
};

class LEDCIRCUIT : public VioWindow
{
    Q_OBJECT
public:
    LEDCIRCUIT(LedBoardPanel &panel, QWidget *owner);
    VioPicture *Image3[8] = {}; // the LEDs
    VioPicture *TS[8] = {};     // the switches
    VioPicture *chooser[4] = {}; // Image2, Image4, Image5, Image6

protected:
    void refresh() override;

private:
    LedBoardPanel &m_p;
};

class HomeAutomation : public VioWindow
{
    Q_OBJECT
public:
    HomeAutomation(HomePanel &panel, QWidget *owner);
    VioPicture *Image1 = nullptr; // the house
    VioPicture *MD = nullptr;     // the motion detector

protected:
    void refresh() override;

private:
    HomePanel &m_p;
};

class Form10 : public VioWindow
{
    Q_OBJECT
public:
    Form10(RocketPanel &panel, QWidget *owner);
    VioPicture *Image2 = nullptr; // the rocket
    VioPicture *Image4 = nullptr; // the launch pad
    QLabel *Label2 = nullptr;
    PushButton *Command5 = nullptr;     // "Launch - 0"
    PushButton *Command4 = nullptr;     // "Reset"

protected:
    void refresh() override;

private:
    RocketPanel &m_p;
};

} // namespace qv
