#pragma once
// TollPlazaWindow, "Toll Plaza": the scene with the barrier, the two lamps, the switch and the bar speed.
#include "runtime_windows/ui/vioart.h"

#include <QPushButton>
#include <QScrollBar>

namespace qv {

class TollPlazaPanel;

class TollPlazaWindow : public VioWindow
{
    Q_OBJECT
public:
    TollPlazaWindow(TollPlazaPanel &panel, QWidget *owner);
    VioPicture *Image2 = nullptr;   // the scene with the current barrier frame
    VioPicture *SEG1_34 = nullptr;  // the switch
    QLabel *Shape1[2] = {};         // red and green lamps
    QScrollBar *HScroll1 = nullptr; // bar speed

protected:
    void refresh() override;

private:
    TollPlazaPanel &m_toll;
};

} // namespace qv
