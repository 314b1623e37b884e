#pragma once
// Registration of the dialogs of the flow, text, variable and maths blocks, one function per family.
#include "dialogs/ui/dialogcatalog.h"

namespace qv {

void registerFlowDialogs(DialogCatalog &catalog);
void registerVariableDialogs(DialogCatalog &catalog);
void registerArithmeticDialogs(DialogCatalog &catalog);
void registerSingleValueDialogs(DialogCatalog &catalog);
void registerMathExpressionDialog(DialogCatalog &catalog);

// Shorthands for the tables.
inline Binding varBox(const QString &control, int slot, bool remember = true)
{
    return Binding{control, slot, ControlFill::Text, RecentList::VarsVals,
                   remember ? RecentList::VarsVals : RecentList::None};
}
inline Binding textBox(const QString &control, int slot)
{
    return Binding{control, slot, ControlFill::Text, RecentList::None, RecentList::None};
}

} // namespace qv
