#pragma once
// Checks of the board dialogs that do not need their widgets: the LCD's line lengths, the typing
// limit of boxes that show longer stored texts whole, and the lamp rule of option groups.
#include "board/protocol.h"

#include <QString>

namespace qv {

inline constexpr int kLcdLineLength = board::kLcdWidth;

// The message that refuses OK of the LCD dialog, or "" when both lines fit (line 1 is checked
// first). Lengths count characters as the board receives them, as the run does; a variable name
// in line 2 counts by its own length.
QString lcdLengthProblem(const QString &line1, const QString &line2);

// The first n characters of a text (a character written with two UTF-16 units is not split).
QString firstCharacters(const QString &text, int n);

// A box that takes at most limit typed characters still shows a longer text set by a fill. An
// edit that makes the text longer than the limit and longer than it was keeps only the first
// characters of what it put in that still fit (a key typed at the limit puts in nothing, a long
// paste its beginning). The text the box keeps, and where its cursor goes.
struct LimitedEdit
{
    QString text;
    int cursor = 0;
};
LimitedEdit limitedEdit(const QString &before, const QString &after, int limit);

} // namespace qv
