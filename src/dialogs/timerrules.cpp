/*
 * Decides the delay keypad's text and the on-delay timer dialog's OK outcome from its kind word
 * and preset, without touching any widget.
 */
#include "dialogs/timerrules.h"

#include "base/numbers.h"

namespace qv {

QString timerKeypadText(const QString &current, const QString &key)
{
    if (key == u"Clear")
        return {};
    return current + key;
}

bool isNumericPreset(const QString &text)
{
    return strictNumber(text).has_value();
}

TimerDialogOk timerDialogOk(const QString &kindWord, const QString &preset)
{
    // A TSET whose preset is not a number is refused, while TRESET writes whatever the preset
    // holds.
    if (kindWord == u"TSET")
        return {isNumericPreset(preset) ? TimerDialogOk::Action::WriteTon : TimerDialogOk::Action::Refuse};
    if (kindWord == u"TRESET")
        return {TimerDialogOk::Action::WriteTreset};
    return {TimerDialogOk::Action::WriteNothing};
}

} // namespace qv
