#pragma once
// DigitalIoWindow, "Digital IO Board": eight input and eight output pictures (element 0 at the right end)
// and the offline box. Pictures are named DI0_n and DOP0_n.
#include "runtime_windows/ui/vioart.h"

#include <QCheckBox>

namespace qv {

class DigitalIoPanel;

class DigitalIoWindow : public VioWindow
{
    Q_OBJECT
public:
    DigitalIoWindow(DigitalIoPanel &panel, QWidget *owner);
    VioPicture *DI0[8] = {};
    VioPicture *DOP0[8] = {};
    QCheckBox *Check1 = nullptr;

protected:
    void refresh() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    DigitalIoPanel &m_io;
    // Image1 (off), Image2 (output on) and Image3 (input on): every picture shares one of them.
    QPixmap m_off, m_outputOn, m_inputOn;
    bool m_placedAtLoad = false;
};

} // namespace qv
