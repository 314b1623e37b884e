#pragma once
// WaterFlowWindow, "Steam Process": the tank and its level gauge, the inlet valve, the heater, the level
// switches, START and STOP, the DEMO box and the speed slider.
#include "runtime_windows/ui/vioart.h"

#include <QCheckBox>
#include <QScrollBar>

namespace qv {

class WaterFlowPanel;
class PushButton;

// The tank gauge: a vertical bar whose grey part, anchored at the top, is the empty part of the
// tank (Value 100 empty, 1 almost full).
class TankGauge : public QWidget
{
public:
    explicit TankGauge(QWidget *parent);
    int Value() const { return m_value; }
    void setValue(int v);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_value = 100;
};

class WaterFlowWindow : public VioWindow
{
    Q_OBJECT
public:
    WaterFlowWindow(WaterFlowPanel &panel, QWidget *owner);
    TankGauge *PB1 = nullptr;
    PushButton *cmdSTART = nullptr;
    PushButton *cmdSTOP = nullptr;
    QCheckBox *Check1 = nullptr;
    VioPicture *LW_High = nullptr, *LW_Low = nullptr, *Valve = nullptr, *HEATER = nullptr;
    QScrollBar *HScroll1 = nullptr;

protected:
    void refresh() override;

private:
    WaterFlowPanel &m_water;
    int m_faces = -1;
};

} // namespace qv
