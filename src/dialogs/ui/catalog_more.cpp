#include "dialogs/ui/dialogcatalog.h"
#include "dialogs/ui/moredialogs.h"

namespace qv {

void registerMoreDialogs(DialogCatalog &catalog)
{
    registerDeviceDialogs(catalog);
}

} // namespace qv
