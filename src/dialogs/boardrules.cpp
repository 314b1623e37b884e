#include "dialogs/boardrules.h"

#include <QList>

namespace qv {

namespace {
qsizetype characters(const QString &text)
{
    // Characters as the user sees them, so a letter outside the basic plane counts once.
    return text.toUcs4().size();
}
} // namespace

QString lcdLengthProblem(const QString &line1, const QString &line2)
{
    if (characters(line1) > kLcdLineLength)
        return QStringLiteral("Enter only 16 char for Message #1");
    if (characters(line2) > kLcdLineLength)
        return QStringLiteral("Enter only 16 char for Message #2");
    return {};
}

bool typingAllowed(const QString &before, const QString &after, int limit)
{
    const qsizetype n = characters(after);
    return n <= limit || n <= characters(before);
}

} // namespace qv
