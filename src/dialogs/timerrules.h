#pragma once
// What the two timing dialogs decide, apart from their widgets: the delay keypad and the
// on-delay timer dialog's OK (the preset must be a number, the kind word picks TON or TRESET).
#include <QString>

namespace qv {

// The delay keypad: "Clear" empties the box, every other key appends its caption at the end,
// wherever the caret is. Nothing checks what the keys build.
QString timerKeypadText(const QString &current, const QString &key);

// The TON preset test: blanks around, an optional sign, digits with an optional "." and an
// optional exponent, and a finite value. An empty text is not numeric.
bool isNumericPreset(const QString &text);

inline const QString kPresetNotNumeric = QStringLiteral("Please enter numbers value only.");

// The outcome of OK in the on-delay timer dialog for its kind word ("TSET", "TRESET" or anything).
struct TimerDialogOk
{
    enum class Action { Refuse, WriteTon, WriteTreset, WriteNothing };
    Action action = Action::WriteNothing;
};
TimerDialogOk timerDialogOk(const QString &kindWord, const QString &preset);

} // namespace qv
