/*
 * Maps an action code to an edit decision: INTERSECTION and STOP are refused by name,
 * ROBOTCOODINATE does nothing, a code in the table opens its dialog, and anything else is refused
 * as unsupported.
 */
#include "dialogs/editdispatch.h"

namespace qv {

EditDecision decideEdit(const QString &code, const QHash<QString, QString> &dialogOfCode)
{
    EditDecision d;
    if (code == QLatin1String("INTERSECTION") || code == QLatin1String("STOP")) {
        d.message = code + QStringLiteral(" can not be edited!");
        return d;
    }
    if (code == QLatin1String("ROBOTCOODINATE")) {
        d.kind = EditDecision::Nothing;
        return d;
    }
    const auto it = dialogOfCode.constFind(code);
    if (it != dialogOfCode.constEnd()) {
        d.kind = EditDecision::OpenDialog;
        d.dialog = it.value();
        return d;
    }
    d.message = QStringLiteral("Edit not supported yet for function: ") + code + QStringLiteral(". sorry");
    return d;
}

} // namespace qv
