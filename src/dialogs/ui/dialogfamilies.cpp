/*
 * Fills the catalog with every block dialog family, then flags a fixed list of windows to open
 * centred on the screen.
 */
#include "dialogs/ui/dialogfamilies.h"

namespace qv {

void registerBlockDialogs(DialogCatalog &catalog)
{
    // The centring list must run after all families register: centreOnScreen only flags entries
    // already in the catalog and quietly skips any name it cannot find, so a name registered later
    // would never be flagged.
    registerFlowDialogs(catalog);
    registerVariableDialogs(catalog);
    registerArithmeticDialogs(catalog);
    registerSingleValueDialogs(catalog);
    registerMathExpressionDialog(catalog);
    registerTimerDialogs(catalog);
    registerVirtualIoDialogs(catalog);
    registerBoardDigitalDialogs(catalog);
    registerBoardAnalogDialogs(catalog);
    registerDataFileDialogs(catalog);
    registerCloudDialogs(catalog);
    registerFunctionsDialog(catalog);
    registerRobotDialog(catalog);
    registerActuatorDialogs(catalog);
    // These open in the middle of the screen; the others in the middle of the main window.
    for (const char *name : {"frmSET", "frmMathOP", "frmRND", "frmCOS", "frmTAN", "frmLOG", "Form1", "frmRTimer",
                             "Form2", "Form3", "frmAROUT", "FrmSHIFT", "frmARIN", "frmAnalogInput", "frmAnalogWrite",
                             "LCDPanel", "frmIOT", "RCServo"})
        catalog.centreOnScreen(QString::fromLatin1(name));
}

} // namespace qv
