#include "shell/ui/frmmain.h"

namespace qv {

// Connects the execution panel, the run commands and the speed bar to the run controller.
void frmMain::wireRun() {}

} // namespace qv
