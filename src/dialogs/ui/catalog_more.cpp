/*
 * Hands the catalog to nine family registration functions in turn, from timers, virtual and board
 * I/O and data files through cloud, functions and robot to the actuator dialogs.
 */
#include "dialogs/ui/dialogcatalog.h"
#include "dialogs/ui/moredialogs.h"

namespace qv {

void registerMoreDialogs(DialogCatalog &catalog)
{
    registerTimerDialogs(catalog);
    registerVirtualIoDialogs(catalog);
    registerBoardDigitalDialogs(catalog);
    registerBoardAnalogDialogs(catalog);
    registerDataFileDialogs(catalog);
    registerCloudDialogs(catalog);
    registerFunctionsDialog(catalog);
    registerRobotDialog(catalog);
    registerActuatorDialogs(catalog);
}

} // namespace qv
