#include "dialogs/boardrules.h"

#include <QList>

namespace qv {

QString lcdLengthProblem(const QString &line1, const QString &line2)
{
    // Counted as the run counts what it sends, so a line the dialog takes is a line the run sends.
    if (board::lcdLineLength(line1) > kLcdLineLength)
        return QStringLiteral("Enter only 16 char for Message #1");
    if (board::lcdLineLength(line2) > kLcdLineLength)
        return QStringLiteral("Enter only 16 char for Message #2");
    return {};
}

QString firstCharacters(const QString &text, int n)
{
    qsizetype i = 0;
    for (int taken = 0; taken < n && i < text.size(); ++taken)
        i += text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
    return text.left(i);
}

bool typingAllowed(const QString &before, const QString &after, int limit)
{
    const qsizetype n = board::wireLength(after);
    return n <= limit || n <= board::wireLength(before);
}

} // namespace qv
