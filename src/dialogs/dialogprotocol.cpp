/*
 * Runs the table-driven steps shared by block dialogs: filling controls from a block's slots and
 * code, refilling combo boxes from recent lists, choosing the code OK writes, writing slots back,
 * and remembering texts. Controls are reached by name through ControlAccess, and a binding whose
 * control is missing is skipped by every step.
 */
#include "dialogs/dialogprotocol.h"

#include "base/numbers.h"
#include "document/block.h"

namespace qv {

bool fillControl(ControlAccess &controls, const QString &name, ControlFill kind, const QString &value)
{
    // A missing control returns false; an unparsable Number or ListIndex value still returns true
    // with the control left as it was.
    if (!controls.hasControl(name))
        return false;
    switch (kind) {
    case ControlFill::Text:
        controls.setText(name, value);
        break;
    case ControlFill::Checked:
        // Only the exact "1" ticks; a stored "1 " or "true" leaves the box unticked.
        controls.setChecked(name, value == QLatin1String("1"));
        break;
    case ControlFill::Number:
        if (const auto n = strictInt16(value))
            controls.setNumber(name, *n);
        break;
    case ControlFill::ListIndex:
        if (const auto n = strictInt32(value))
            controls.setIndex(name, *n);
        break;
    }
    return true;
}

void fillFromBlock(const DialogSpec &spec, const Block &block, ControlAccess &controls)
{
    const CodeChoice &c = spec.code;
    const qsizetype at = c.codes.indexOf(block.action);
    for (const Binding &b : spec.bindings) {
        // Slot 0 marks a binding with no parameter and is never filled.
        if (b.slot >= 1 && b.slot <= 15)
            fillControl(controls, b.control, b.fill, block.param(b.slot));
    }
    if (at < 0)
        return;
    // The code is applied after the bindings, so the list index or option it selects wins over a
    // binding on the same control; codes {A,B,C} and code B select index 1 or tick options[1].
    if (!c.listControl.isEmpty())
        controls.setIndex(c.listControl, int(at));
    else if (at < c.options.size())
        controls.setChecked(c.options.at(at), true);
}

void refillFromRecents(const DialogSpec &spec, ControlAccess &controls, const RecentLists &recents)
{
    auto refill = [&](const Binding &b) {
        if (b.refill != RecentList::None && controls.hasControl(b.control))
            controls.replaceItems(b.control, recents.items(b.refill));
    };
    // With refillOrder, bindings are visited per listed name, so bindings on unlisted controls are
    // not refilled.
    if (spec.refillOrder.isEmpty()) {
        for (const Binding &b : spec.bindings)
            refill(b);
        return;
    }
    for (const QString &name : spec.refillOrder) {
        for (const Binding &b : spec.bindings) {
            if (b.control == name)
                refill(b);
        }
    }
}

std::optional<QString> chosenCode(const DialogSpec &spec, const ControlAccess &controls)
{
    const CodeChoice &c = spec.code;
    if (!c.fixed.isEmpty())
        return c.fixed;
    if (!c.listControl.isEmpty()) {
        const int i = controls.index(c.listControl);
        // An out-of-range index, such as -1 for no selection, leaves the block's code unchanged.
        if (i >= 0 && i < c.codes.size())
            return c.codes.at(i);
        return std::nullopt;
    }
    // Options beyond the codes list are never consulted.
    for (qsizetype i = 0; i < c.options.size() && i < c.codes.size(); ++i) {
        if (controls.checked(c.options.at(i)))
            return c.codes.at(i);
    }
    return std::nullopt;
}

QString slotText(const Binding &b, const ControlAccess &controls)
{
    switch (b.fill) {
    case ControlFill::Text:
        return controls.text(b.control);
    case ControlFill::Checked:
        return controls.checked(b.control) ? QStringLiteral("1") : QStringLiteral("0");
    case ControlFill::Number:
        if (const auto n = controls.number(b.control))
            return QString::number(*n);
        return {};
    case ControlFill::ListIndex:
        return QString::number(controls.index(b.control));
    }
    return {};
}

bool writeBlock(const DialogSpec &spec, Block &block, const ControlAccess &controls)
{
    // The refusal comes before any write, so a refused block keeps both its code and its slots.
    if (!spec.writeOnlyFor.isEmpty() && block.action != spec.writeOnlyFor)
        return false;
    if (const auto code = chosenCode(spec, controls))
        block.action = *code;
    for (const Binding &b : spec.bindings) {
        if (b.slot >= 1 && b.slot <= 15 && controls.hasControl(b.control))
            block.setParam(b.slot, slotText(b, controls));
    }
    return true;
}

void saveRecents(const DialogSpec &spec, const ControlAccess &controls, RecentLists &recents)
{
    for (const Binding &b : spec.bindings) {
        if (b.remember != RecentList::None && controls.hasControl(b.control))
            recents.add(b.remember, controls.text(b.control));
    }
}

} // namespace qv
