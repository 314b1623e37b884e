#pragma once
// The main window as the window tests drive it: the test's prompter and clock, no serial ports
// listed, and File, Exit ending nothing. Only tests that link the windows include this.
#include "base/clock.h"
#include "base/prompter.h"
#include "board/portdiscovery.h"
#include "shell/ui/frmmain.h"

#include <memory>

namespace qvtest {

inline qv::frmMain::Services mainServices(qv::Prompter &prompter, qv::Clock &clock)
{
    qv::frmMain::Services s;
    s.prompter = &prompter;
    s.clock = &clock;
    s.portLister = [] { return QList<qv::SerialPortEntry>{}; };
    s.endProgram = [] {};
    return s;
}

// Shown at the size its layout was drawn for.
inline std::unique_ptr<qv::frmMain> shownMainWindow(qv::frmMain::Services services)
{
    auto w = std::make_unique<qv::frmMain>(std::move(services));
    w->resize(1280, 800);
    w->show();
    return w;
}

} // namespace qvtest
