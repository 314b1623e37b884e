#pragma once
// The seven small Virtual Projects, a window each: 7 Segment, Traffic Light, Light Wheel, Flashing Tree,
// LED Circuit, Home and Launcher. Each shows its panel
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

class SevenSegmentWindow : public VioWindow
{
    Q_OBJECT
public:
    SevenSegmentWindow(SevenSegmentPanel &panel, QWidget *owner);
    VioPicture *SEG1[36] = {};
    QCheckBox *Check1 = nullptr;

protected:
    void refresh() override;

private:
    SevenSegmentPanel &m_p;
};

class TrafficLightWindow : public VioWindow
{
    Q_OBJECT
public:
    TrafficLightWindow(TrafficLightPanel &panel, QWidget *owner);
    VioPicture *Image4 = nullptr, *Image5 = nullptr, *Image6 = nullptr; // red, yellow, green

protected:
    void refresh() override;

private:
    TrafficLightPanel &m_p;
};

class LightWheelWindow : public VioWindow
{
    Q_OBJECT
public:
    LightWheelWindow(LightWheelPanel &panel, QWidget *owner);
    VioPicture *DOP0[8] = {};

protected:
    void refresh() override;

private:
    LightWheelPanel &m_p;
};

class FlashingTreeWindow : public VioWindow
{
    Q_OBJECT
public:
    FlashingTreeWindow(FlashingTreePanel &panel, QWidget *owner);
    // The lights of each output's group.
    QVector<VioPicture *> group[8];

protected:
    void refresh() override;

private:
    FlashingTreePanel &m_p;
};

class LedBoardWindow : public VioWindow
{
    Q_OBJECT
public:
    LedBoardWindow(LedBoardPanel &panel, QWidget *owner);
    VioPicture *Image3[8] = {}; // the LEDs
    VioPicture *TS[8] = {};     // the switches
    VioPicture *chooser[4] = {}; // Image2, Image4, Image5, Image6

protected:
    void refresh() override;

private:
    LedBoardPanel &m_p;
};

class HomeAutomationWindow : public VioWindow
{
    Q_OBJECT
public:
    HomeAutomationWindow(HomePanel &panel, QWidget *owner);
    VioPicture *Image1 = nullptr; // the house
    VioPicture *MD = nullptr;     // the motion detector

protected:
    void refresh() override;

private:
    HomePanel &m_p;
};

class RocketLauncherWindow : public VioWindow
{
    Q_OBJECT
public:
    RocketLauncherWindow(RocketPanel &panel, QWidget *owner);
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
