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

// The folder of the data the program ships with (System, Programming Examples, ...): "data"
// beside the program (a build tree), or "../share/quorvel" from it (where `cmake --install`
// puts it). Empty when neither exists.
QString shippedDataFolder(const QString &programFolder);

// Lays out the root folder from the shipped data: creates the folders the program uses and
// copies every shipped file that is missing. A file already there is never replaced. Returns the
// number of files copied; *error tells what could not be made (empty when all went well).
int layOutRootFolder(const QString &dataFolder, QString *error = nullptr);

} // namespace qv
