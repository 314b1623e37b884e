#pragma once
// The block property dialogs as the editor sees them. The editor and the dialogs live side by side,
// so the editor knows only this interface; the main window plugs the real dialogs in.
#include <QString>
#include <functional>

namespace qv {

// How a value is put into a dialog's control.
enum class FillKind {
    Text,      // text of a text box, combo box (its edit text) or label
    Checked,   // "1" ticks a check box or turns an option button on (the others of its group off), "0" unticks
    Number,    // a scroll bar, slider or spin box takes the value read as a number, rounded; a value that is
               // no number or does not fit leaves the control as it is
    ListIndex, // selects list item number `value` of a combo box
};

class BlockDialogs
{
public:
    virtual ~BlockDialogs() = default;

    // Shows the dialog `dialogName` for the block `tag`, modal over the main window, in whatever state it
    // is: loaded with the values of its last OK or of a duplicate's fill, or fresh from its defaults.
    // `closed` runs once after OK, Exit or the close box. Returns false, without running `closed`, when
    // there is no such dialog.
    virtual bool showForBlock(const QString &dialogName, const QString &tag, std::function<void()> closed) = 0;

    // Loads the dialog if needed (hidden) and sets its control `controlName` (the widget's objectName;
    // elements of control arrays are named "Name(k)", e.g. "Option1(3)"). The control's own change
    // handling runs as for a user's change. Returns false when the dialog or the control does not exist.
    virtual bool fill(const QString &dialogName, const QString &controlName, FillKind kind, const QString &value) = 0;

    // Edit Block for the block `tag`: its kind's dialog filled from the block, shown, unloaded after.
    // `closed` runs once when it closes.
    virtual void editBlock(const QString &tag, std::function<void()> closed) = 0;

    // The robot teach dialog's "new block" flag, set while a ROBOT block is duplicated.
    virtual void setRobotNewBlock(bool on) = 0;

    // True while a dialog is shown.
    virtual bool isShowing() const = 0;
};

} // namespace qv
