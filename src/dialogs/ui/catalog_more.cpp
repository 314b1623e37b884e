#include "dialogs/ui/dialogcatalog.h"

namespace qv {

void registerMoreDialogs(DialogCatalog &)
{
}

} // namespace qv
