#include "base/rootfolder.h"

#include <QDir>

namespace qv {

QChar pathSeparator() { return QDir::separator(); }

QString rootFolder()
{
    QString root = qEnvironmentVariable("QUORVEL_ROOT");
    if (root.isEmpty()) {
#ifdef Q_OS_WIN
        root = QStringLiteral("C:\\Plovaprogram");
#else
        root = QDir::homePath() + QStringLiteral("/Plovaprogram");
#endif
    }
    root = QDir::toNativeSeparators(root);
    if (!root.endsWith(pathSeparator()))
        root.append(pathSeparator());
    return root;
}

QString rootPath(const QString &relative)
{
    QString r = relative;
    r.replace(u'\\', pathSeparator());
    r.replace(u'/', pathSeparator());
    while (r.startsWith(pathSeparator()))
        r.remove(0, 1);
    return rootFolder() + r;
}

} // namespace qv
