/*
 * Resolves the program's root folder from an environment variable or a per-platform default, with
 * native separators and a closing separator, and builds paths below it. layOutRootFolder fills
 * that root from the folder shippedDataFolder finds, creating the fixed subfolders and copying
 * only files not already present.
 */
#include "base/rootfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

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
    // Leading separators are dropped because the root already ends with one, so "\System\a" and
    // "System/a" give the same path.
    while (r.startsWith(pathSeparator()))
        r.remove(0, 1);
    return rootFolder() + r;
}

QString shippedDataFolder(const QString &programFolder)
{
    for (const QString &candidate : {programFolder + QStringLiteral("/data"),
                                     programFolder + QStringLiteral("/../share/quorvel")}) {
        const QFileInfo info(candidate);
        // A candidate counts only with a System folder inside; the first match wins and is
        // returned absolute and cleaned.
        if (info.isDir() && QFileInfo(candidate + QStringLiteral("/System")).isDir())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return {};
}

int layOutRootFolder(const QString &dataFolder, QString *error)
{
    const QDir root(rootFolder());
    QStringList failed;
    for (const char *sub : {"System", "Programming Examples", "Data Files", "Media Files", "Maze"})
        if (!root.mkpath(QLatin1String(sub)))
            failed << root.filePath(QLatin1String(sub));
    int copied = 0;
    if (!dataFolder.isEmpty()) {
        const QDir data(dataFolder);
        QDirIterator it(dataFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString relative = data.relativeFilePath(from);
            const QString to = root.filePath(relative);
            // exists follows links, so a dangling symlink reads as missing; the isSymLink test
            // keeps it from being treated as a missing file.
            if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
                continue;
            // A file that fails is listed and the loop goes on, so one bad file does not stop the
            // rest.
            if (!root.mkpath(QFileInfo(relative).path()) || !QFile::copy(from, to)) {
                failed << to;
                continue;
            }
            // The copy is the user's own file from now on.
            QFile(to).setPermissions(QFile(to).permissions() | QFileDevice::WriteOwner);
            ++copied;
        }
    }
    if (error)
        *error = failed.isEmpty() ? QString() : QStringLiteral("Cannot create: ") + failed.join(QStringLiteral(", "));
    return copied;
}

} // namespace qv
