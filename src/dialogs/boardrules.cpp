#include "dialogs/boardrules.h"

#include <QList>
#include <algorithm>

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

LimitedEdit limitedEdit(const QString &before, const QString &after, int limit)
{
    const qsizetype room = std::max<qsizetype>(limit, board::wireLength(before));
    if (board::wireLength(after) <= room)
        return {after, -1};
    // The edit replaced before[head, before.size() - tail) by after[head, after.size() - tail); the
    // ends it kept are not cut inside a character of two units.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    if (head > 0 && after.at(head - 1).isHighSurrogate())
        --head;
    qsizetype tail = 0;
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    if (tail > 0 && after.at(after.size() - tail).isLowSurrogate())
        --tail;
    const QString kept = after.left(head) + after.right(tail);
    const qsizetype free = std::max<qsizetype>(0, room - board::wireLength(kept));
    const QString put = firstCharacters(after.mid(head, after.size() - head - tail), int(free));
    return {after.left(head) + put + after.right(tail), int(head + put.size())};
}

} // namespace qv
