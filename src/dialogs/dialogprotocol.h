#pragma once
// The block property dialogs, described as data.
//
// HOW TO ADD A DIALOG
// A dialog is a DialogSpec (what it reads and writes) plus a window (its layout):
//
//  1. Describe it. `name` is the window's name ("frmSET"); `editCodes` are the action codes whose
//     Edit Block opens it; `code` says which action the OK writes: a fixed code, or the code at the
//     current index of a list control (`listControl` + `codes`), or the code of the first ticked option
//     button (`options` parallel to `codes`). The edit fill selects the list item / option of the block's
//     code. `bindings` list each control that holds a parameter, in the order of its slots:
//       { "cboxVarName", 1, ControlFill::Text, RecentList::VarsVals, RecentList::VarsVals }
//     = control, param slot (0: none), fill kind, the recent list its items are refilled from on
//     activation (None: keeps its own list), the recent list its text is remembered in after OK.
//     OK writes each slot from its control (Text: the text unchanged; Checked: "1"/"0"; Number: the
//     value; ListIndex: the index), Edit Block fills each control from its slot (Checked ticks only on
//     exactly "1"; Number and ListIndex leave the control as it is when the slot is no whole number that
//     fits). `okButton` / `exitButton` name the buttons when they are not cmdOK / Command1
//     (`exitButton` empty: only the close box). `writeOnlyFor`: OK writes only into a block of that code.
//     Remembering runs in binding order; `refillOrder` overrides the order of the activation refill.
//
//  2. Build the window in src/dialogs/ui: derive from BlockDialog (dialogs/ui/blockdialog.h), give every
//     control its objectName (control arrays: "Name(k)", e.g. "Option1(3)"), make the boxes with its
//     builders (combo(), lineEdit(), checkBox(), button(), okExitRow(): they set the behaviour every
//     dialog shares, such as case-sensitive matching in editable combo boxes), use PushButton for OK and Exit,
//     and build it in the constructor from the design defaults (that is the Load event: a fresh instance
//     after every unload). Override the virtual hooks only for what the table cannot say: extra fill
//     from the block, a check that refuses OK (report through ctx().prompter and return false), extra
//     writes, extra remembering, extra work on activation.
//
//  3. Register it: add a row in a registration function (DialogCatalog::add with the spec, a factory,
//     and optionally a guard that may refuse Edit Block, e.g. while no board is connected, after
//     reporting why). Each family of dialogs registers in its own function, called from
//     registerBlockDialogs() (dialogs/ui/dialogfamilies.cpp), so the dispatch code itself never changes.
//
// The protocol around it is written once (DialogManager): load on first touch, refill on activation,
// OK = write code, write slots, rebuild the caption, hide, remember, mark the flowchart modified;
// Exit/close box = unload, nothing written. A dialog always writes the block it was opened for (by tag),
// never whatever is selected when OK is pressed.
#include "dialogs/recentlists.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace qv {

class Block;

enum class ControlFill { Text, Checked, Number, ListIndex };

struct Binding
{
    QString control;
    int slot = 0;                          // param slot 1..15; 0: none
    ControlFill fill = ControlFill::Text;
    RecentList refill = RecentList::None;  // list offered on activation (text kept)
    RecentList remember = RecentList::None; // list the text joins after OK
};

struct CodeChoice
{
    QString fixed;          // the code OK writes, or
    QString listControl;    // a list whose current index picks codes[index] (no valid index: unchanged), or
    QStringList options;    // option buttons, parallel to codes: the first ticked one picks its code
    QStringList codes;
};

struct DialogSpec
{
    QString name;
    QStringList editCodes;
    CodeChoice code;
    QList<Binding> bindings;
    QString okButton = QStringLiteral("cmdOK");
    QString exitButton = QStringLiteral("Command1");
    QString writeOnlyFor;
    QStringList refillOrder; // empty: the bindings' order
    bool centredOnScreen = false; // else centred on the main window
};

// The spec of a dialog that always writes one code and edits the blocks of that code.
inline DialogSpec fixedCodeSpec(const QString &name, const QString &code)
{
    DialogSpec s;
    s.name = name;
    s.code.fixed = code;
    s.editCodes = {code};
    return s;
}

// The spec of a dialog whose list picks the code it writes; it edits the blocks of every code.
inline DialogSpec listCodeSpec(const QString &name, const QString &listControl, const QStringList &codes)
{
    DialogSpec s;
    s.name = name;
    s.code.listControl = listControl;
    s.code.codes = codes;
    s.editCodes = codes;
    return s;
}

// What the protocol needs of a dialog's controls, by objectName. The windows implement it over their
// widgets; tests use a plain map.
class ControlAccess
{
public:
    virtual ~ControlAccess() = default;
    virtual bool hasControl(const QString &name) const = 0;
    virtual QString text(const QString &name) const = 0;
    virtual bool setText(const QString &name, const QString &text) = 0;
    virtual bool checked(const QString &name) const = 0;
    virtual bool setChecked(const QString &name, bool on) = 0;
    virtual int index(const QString &name) const = 0;
    // False when the control has no such item (nothing changes).
    virtual bool setIndex(const QString &name, int index) = 0;
    virtual std::optional<int> number(const QString &name) const = 0;
    // False when the value lies outside the control's range (nothing changes).
    virtual bool setNumber(const QString &name, int value) = 0;
    // Replaces a combo box's list and keeps the text in its box.
    virtual void replaceItems(const QString &name, const QStringList &items) = 0;
};

// Puts one value into a control. Number: the whole text must be a number that rounds (halves to even)
// to a 16-bit whole number within the control's range; ListIndex: a whole number naming an item;
// otherwise the control stays as it is. Returns false when there is no such control.
bool fillControl(ControlAccess &controls, const QString &name, ControlFill kind, const QString &value);

// Edit fill: every bound control from its slot, and the list item / option of the block's code.
void fillFromBlock(const DialogSpec &spec, const Block &block, ControlAccess &controls);

// Activation: the bound combo boxes get their recent lists, their texts kept.
void refillFromRecents(const DialogSpec &spec, ControlAccess &controls, const RecentLists &recents);

// The code the OK writes, or nothing when the choice leaves the block's code as it is.
std::optional<QString> chosenCode(const DialogSpec &spec, const ControlAccess &controls);

// OK's writing steps: the code, the bound slots (other slots untouched). Does not rebuild the caption.
// False (nothing written) when the spec writes only into blocks of another code.
bool writeBlock(const DialogSpec &spec, Block &block, const ControlAccess &controls);

// saveRecents: the remembered controls' texts, in binding order.
void saveRecents(const DialogSpec &spec, const ControlAccess &controls, RecentLists &recents);

// The text OK writes for one binding.
QString slotText(const Binding &binding, const ControlAccess &controls);

} // namespace qv
