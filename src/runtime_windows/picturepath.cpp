/*
 * Leaves an empty or existing path as it is. A path under the classic root, matched without regard
 * to case, is moved onto rootPath; any other path has its backslashes turned into slashes.
 */
#include "runtime_windows/picturepath.h"

#include "base/rootfolder.h"

#include <QFileInfo>

namespace qv {

QString picturePath(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    static const QString classicRoot = QStringLiteral("C:\\Plovaprogram\\");
    if (path.startsWith(classicRoot, Qt::CaseInsensitive))
        return rootPath(path.mid(classicRoot.size()));
    QString p = path;
    p.replace(u'\\', u'/');
    return p;
}

} // namespace qv
