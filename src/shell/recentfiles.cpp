/*
 * Stores recently opened paths in a text file and keeps an in-memory panel list of opened files.
 * RecentFiles creates the file empty on first use, reads at most ten lines through splitLines, and
 * adds a path by rewriting the whole file through a save file, so a failed write leaves the old
 * content. RecentPanel emits changed after each add or removal that alters its entries.
 * findListIndex is the case-insensitive duplicate test both use.
 */
#include "shell/recentfiles.h"
#include "base/rootfolder.h"
#include "base/textutil.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace qv {

int findListIndex(const QString &text, const QStringList &list)
{
    // A linear scan in which an empty entry matches an empty text: with {"a", "", "b"} an empty
    // text gives 1, and with {"a"} it falls through and gives the size, 1.
    for (int i = 0; i < list.size(); ++i)
        if (list[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return text.isEmpty() ? int(list.size()) : -1;
}

RecentFiles::RecentFiles(QString path) : m_path(path.isEmpty() ? rootPath(QStringLiteral("MRU.txt")) : std::move(path)) {}

bool RecentFiles::ensureExists(QString *error) const
{
    if (QFileInfo::exists(m_path))
        return true;
    QFile f(m_path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

static QStringList splitLines(const QByteArray &content, int limit)
{
    // Lines end with CR LF; a lone LF (a file edited elsewhere) ends a line too.
    QStringList lines;
    qsizetype start = 0;
    // A negative limit reads every line. A final CR LF yields no extra empty line, because start
    // then equals the size and the loop ends.
    while (start < content.size() && (limit < 0 || lines.size() < limit)) {
        qsizetype nl = content.indexOf('\n', start);
        qsizetype end = nl < 0 ? content.size() : nl;
        qsizetype stop = end;
        // The stop > start test keeps an empty line from stepping back before its own start; for
        // "x\r\ny" the first line stops at index 1 and gives "x".
        if (stop > start && content.at(stop - 1) == '\r')
            --stop;
        lines.append(QString::fromUtf8(content.mid(start, stop - start)));
        if (nl < 0)
            break;
        start = nl + 1;
    }
    return lines;
}

QStringList RecentFiles::firstTen() const
{
    if (!ensureExists(nullptr))
        return {};
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return splitLines(f.readAll(), 10);
}

bool RecentFiles::sfile(const QString &mfile, QString *error)
{
    if (!ensureExists(error))
        return false;
    QFile in(m_path);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    const QByteArray content = in.readAll();
    in.close();
    // Only the first ten lines are searched, so a path lower in the file is added again at the
    // top. An empty mfile never gives -1, so it returns true without writing.
    if (findListIndex(mfile, splitLines(content, 10)) != -1)
        return true;
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    out.write(mfile.toUtf8() + "\r\n" + content + "\r\n");
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

QStringList RecentPanel::names() const
{
    QStringList n;
    for (const Entry &e : m_entries)
        n.append(e.name);
    return n;
}

bool RecentPanel::add(const QString &fullPath)
{
    const QString name = extractFileName(fullPath);
    // Duplicates are judged by bare name, so a file of the same name in another folder is refused.
    // An empty name is never added.
    if (findListIndex(name, names()) != -1)
        return false;
    m_entries.append({name, fullPath});
    emit changed();
    return true;
}

void RecentPanel::removeRows(QList<int> rows)
{
    // Sorting, dropping repeats and removing from the highest row keeps lower indices valid: rows
    // {2, 0, 2} become {0, 2}, and row 2 goes before row 0.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    bool any = false;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        if (*it >= 0 && *it < m_entries.size()) {
            m_entries.removeAt(*it);
            any = true;
        }
    }
    if (any)
        emit changed();
}

} // namespace qv
