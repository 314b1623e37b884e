#pragma once
// The monitor windows, the image viewer and the user window, attached to the main window: their
// openers on the toolbar, the View menu and the workspace popup, and their links into the run.

namespace qv {

class MainWindow;
class Interpreter;
class MonitorWindows;
class UserWindows;

struct MonitorAttachment
{
    MonitorWindows *monitors = nullptr;
    UserWindows *userWindows = nullptr;
};

MonitorAttachment attachMonitorWindows(MainWindow &main, Interpreter &interpreter);

} // namespace qv
