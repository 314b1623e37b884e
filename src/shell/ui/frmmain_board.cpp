#include "shell/ui/frmmain.h"

namespace qv {

// Connects the port bar and the Comm menu to the board link.
void frmMain::wireBoard() {}

} // namespace qv
