#include "dialogs/ui/dialogfamilies.h"

namespace qv {

void registerBlockDialogs(DialogCatalog &catalog)
{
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
}

} // namespace qv
