#pragma once
// The block dialogs come in families, one dlg_*.cpp file each; each family registers its dialogs in
// the catalog. Below them, the shorthands the families' tables share.
#include "dialogs/ui/dialogcatalog.h"

#include <QStringList>

namespace qv {

void registerFlowDialogs(DialogCatalog &catalog);
void registerVariableDialogs(DialogCatalog &catalog);
void registerArithmeticDialogs(DialogCatalog &catalog);
void registerSingleValueDialogs(DialogCatalog &catalog);
void registerMathExpressionDialog(DialogCatalog &catalog);
void registerTimerDialogs(DialogCatalog &catalog);
void registerVirtualIoDialogs(DialogCatalog &catalog);
void registerBoardDigitalDialogs(DialogCatalog &catalog);
void registerBoardAnalogDialogs(DialogCatalog &catalog);
void registerDataFileDialogs(DialogCatalog &catalog);
void registerCloudDialogs(DialogCatalog &catalog);
void registerFunctionsDialog(DialogCatalog &catalog);
void registerRobotDialog(DialogCatalog &catalog);
void registerActuatorDialogs(DialogCatalog &catalog);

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

// A binding that only takes part in the recent lists (no slot: the dialog writes it itself).
inline Binding recentOnly(const QString &control, RecentList refill, RecentList remember)
{
    return Binding{control, 0, ControlFill::Text, refill, remember};
}

// "prefix0", "prefix1", ...: the captions of an option array.
inline QStringList numberedCaptions(const QString &prefix, int count)
{
    QStringList l;
    for (int k = 0; k < count; ++k)
        l << prefix + QString::number(k);
    return l;
}

// "Name(0)", "Name(1)", ...: the objectNames of a control array.
inline QStringList arrayNames(const QString &name, int count)
{
    QStringList l;
    for (int k = 0; k < count; ++k)
        l << QStringLiteral("%1(%2)").arg(name).arg(k);
    return l;
}

// The pulse timing list of the virtual and the board pulse dialogs (the first five stand twice).
inline QStringList pulseTimings()
{
    return {"0.01", "0.02", "0.03", "0.04", "0.05", "0.01", "0.02", "0.03", "0.04", "0.05", "0.1",
            "0.2",  "0.3",  "0.4",  "0.5",  "1.0",  "1.1",  "1.2",  "1.3",  "1.4",  "1.5"};
}

} // namespace qv
