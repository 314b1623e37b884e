#pragma once
#include <QString>

namespace qv {

// The program's fixed folder tree: "C:\Plovaprogram\" on Windows, ~/Plovaprogram elsewhere,
// or the folder named by QUORVEL_ROOT. Ends with the native separator.
QString rootFolder();

// A path below the root given in the classic form ("System\NEW_TEMPLATE.kqm"); separators are
// converted to the native ones.
QString rootPath(const QString &relative);

// The separator used in paths the program builds ("\" on Windows, "/" elsewhere).
QChar pathSeparator();

} // namespace qv
