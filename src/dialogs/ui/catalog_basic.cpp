/*
 * Hands the catalog to five family registration functions in turn: flow, variable, arithmetic,
 * single-value and math-expression dialogs.
 */
#include "dialogs/ui/basicdialogs.h"

namespace qv {

void registerBasicDialogs(DialogCatalog &catalog)
{
    registerFlowDialogs(catalog);
    registerVariableDialogs(catalog);
    registerArithmeticDialogs(catalog);
    registerSingleValueDialogs(catalog);
    registerMathExpressionDialog(catalog);
}

} // namespace qv
