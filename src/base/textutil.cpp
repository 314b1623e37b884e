/*
 * Small stateless helpers for paths and text. Paths split at the last "\" or "/", whichever comes
 * later. namedFile and resolveFilePath look on disk for a file whose name differs from the one
 * asked for only in letter case. The other routines edit strings; the find-and-replace ones match
 * without regard to case.
 */
#include "base/textutil.h"

#include <QDir>

#include <QFileInfo>
#include <QLocale>
#include <QTime>

#include <algorithm>

namespace qv {

bool fileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    return QFileInfo::exists(path);
}

bool isAbsolutePath(const QString &path)
{
    // A second character ':' counts as a drive letter, so "C:file" is absolute even without a
    // separator.
    if (path.size() >= 2 && path.at(1) == u':')
        return true;
    if (path.startsWith(QLatin1String("\\\\")) || path.startsWith(u'/'))
        return true;
    return false;
}

static qsizetype lastSeparator(const QString &path)
{
    // lastIndexOf gives -1 when a separator is absent, so the result is -1 only when neither is
    // present; for "a/b\c" it is 3.
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
}

QString namedFile(const QString &path)
{
    // An existing path is returned at once, without reading its folder.
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const qsizetype sep = lastSeparator(path);
    // For "dir\Data.TXT", sep is 3: folder "dir\", name "Data.TXT"; with no separator, sep is -1,
    // the folder is empty and the name is the whole path.
    const QString folder = path.left(sep + 1);
    const QString name = path.mid(sep + 1);
    // A path ending in a separator has no name to match.
    if (name.isEmpty())
        return path;
    // With no folder, the current one is searched, and folder + found below is then the bare entry
    // name.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QString found;
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!found.isEmpty())
            return path; // two candidates: neither is the one meant
        found = entry;
    }
    // The folder stays as written; only the letter case of the name can change.
    return found.isEmpty() ? path : folder + found;
}

QString resolveFilePath(const QString &path, const QString &projectFolder)
{
    if (path.isEmpty())
        return {};
    // projectFolder is joined by plain concatenation, so it has to end with a separator; an
    // absolute path that is not found is also tried under it.
    if (isAbsolutePath(path)) {
        // namedFile returns the path unchanged when nothing matches, so its result still has to be
        // checked.
        if (const QString found = namedFile(path); fileExists(found))
            return found;
    }
    if (!projectFolder.isEmpty()) {
        if (const QString found = namedFile(projectFolder + path); fileExists(found))
            return found;
    }
    return {};
}

QString extractPath(const QString &path)
{
    const qsizetype p = lastSeparator(path);
    // The result keeps the separator; a path with none gives "".
    return p < 0 ? QString() : path.left(p + 1);
}

QString extractFileName(const QString &path)
{
    const qsizetype p = lastSeparator(path);
    return p < 0 ? path : path.mid(p + 1);
}

bool replaceFirst(QString &text, const QString &find, const QString &replacement)
{
    if (find.isEmpty())
        return false;
    // Only the first match is replaced, found without regard to case.
    const qsizetype p = text.indexOf(find, 0, Qt::CaseInsensitive);
    if (p < 0)
        return false;
    text.replace(p, find.size(), replacement);
    return true;
}

QString replaceAll(QString text, const QString &find, const QString &replacement)
{
    // One left-to-right pass; equal to repeated replaceFirst for every pair the callers use, and
    // it cannot loop when the replacement contains the find text.
    if (find.isEmpty())
        return text;
    return text.replace(find, replacement, Qt::CaseInsensitive);
}

// Only CR LF pairs are encoded; a lone LF or CR stays as it is.
QString encodeNewLines(const QString &text) { return replaceAll(text, QStringLiteral("\r\n"), QStringLiteral("[\\n]")); }

QString decodeNewLines(const QString &text) { return replaceAll(text, QStringLiteral("[\\n]"), QStringLiteral("\r\n")); }

QString stripQuotes(const QString &text)
{
    // A lone quote is both first and last character; it is returned as it is.
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
        return text.mid(1, text.size() - 2);
    return text;
}

QString removeChars(QString text, const QString &characters)
{
    for (QChar c : characters)
        text.remove(c, Qt::CaseSensitive);
    return text;
}

QString extractBetween(const QString &text, const QString &open, const QString &close, int &start)
{
    // start is 1-based and values below 1 count as 1; from is the 0-based index.
    const qsizetype from = std::max(start, 1) - 1;
    const qsizetype p = text.indexOf(open, from, Qt::CaseSensitive);
    if (p < 0) {
        start = 0;
        return {};
    }
    // For "a[bc]" with open "[", p is 1 and start becomes 3, the 1-based position of 'b'. start
    // moves on even when no close follows.
    start = int(p + 1 + open.size());
    // Here close is searched from index 2, and ']' is found at 4, so the result is mid(2, 2),
    // "bc".
    const qsizetype q = text.indexOf(close, start - 1, Qt::CaseSensitive);
    // No close, or a close right after open, gives "", but start is still past the open marker.
    if (q < 0 || q == start - 1)
        return {};
    return text.mid(start - 1, q - (start - 1));
}

double minOfList(const QList<double> &values)
{
    // value(0) gives 0.0 for an empty list, so an empty list yields 0.
    double m = values.value(0);
    for (qsizetype i = 1; i < values.size(); ++i)
        if (values[i] < m)
            m = values[i];
    return m;
}

double maxOfList(const QList<double> &values)
{
    double m = values.value(0);
    for (qsizetype i = 1; i < values.size(); ++i)
        if (values[i] > m)
            m = values[i];
    return m;
}

QString trimLeftBlanks(const QString &text)
{
    qsizetype b = 0;
    // Only U+0020 counts; tabs stay.
    while (b < text.size() && text.at(b) == u' ')
        ++b;
    return text.mid(b);
}

QString trimBlanks(const QString &text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b) == u' ')
        ++b;
    while (e > b && text.at(e - 1) == u' ')
        --e;
    return text.mid(b, e - b);
}

QString longTimeText(const QTime &time)
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // In Qt's format 't' names the time zone; trimming then drops the blank that stood before it.
    format.remove(u't');
    format = format.trimmed();
    if (format.isEmpty())
        format = QStringLiteral("HH:mm:ss");
    return QLocale::system().toString(time, format);
}

} // namespace qv
