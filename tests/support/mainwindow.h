#pragma once
// The main window as the window tests drive it: the test's prompter and clock, no serial ports
// listed, and File, Exit ending nothing. Only tests that link the windows include this.
#include "base/clock.h"
#include "base/prompter.h"
#include "board/portdiscovery.h"
#include "shell/ui/mainwindow.h"

#include <memory>

namespace qvtest {

inline qv::MainWindow::Services mainServices(qv::Prompter &prompter, qv::Clock &clock)
{
    qv::MainWindow::Services s;
    s.prompter = &prompter;
    s.clock = &clock;
    s.portLister = [] { return QList<qv::SerialPortEntry>{}; };
    s.endProgram = [] {};
    return s;
}

// Shown at the size its layout was drawn for.
inline std::unique_ptr<qv::MainWindow> shownMainWindow(qv::MainWindow::Services services)
{
    auto w = std::make_unique<qv::MainWindow>(std::move(services));
    w->resize(1280, 800);
    w->show();
    return w;
}

} // namespace qvtest
