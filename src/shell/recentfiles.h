#pragma once
// The two lists that let the user reopen flowcharts: the recent-files file ("MRU.txt" in the root
// folder: full paths, newest first, kept across starts) and the panel list of files opened since
// the program started (shown as bare names, each keeping its full path).
#include <QObject>
#include <QString>
#include <QStringList>

namespace qv {

// Index of the first entry equal to text ignoring case, else -1. An empty text always counts as
// found: the first empty entry, or the number of entries when there is none.
int findListIndex(const QString &text, const QStringList &list);

class RecentFiles
{
public:
    // path: the recent-files file; empty means the root folder's "MRU.txt".
    explicit RecentFiles(QString path = {});

    const QString &path() const { return m_path; }

    // Records a path at the top unless it is among the first ten lines (ignoring case). An empty
    // path is never recorded. Creates the file when missing; false (with the reason) when the
    // file cannot be read or written, the file then stays as it was.
    bool sfile(const QString &mfile, QString *error = nullptr);

    // The first ten lines (fewer when the file is shorter; blank lines count). Creates the file
    // empty when it is missing.
    QStringList firstTen() const;

private:
    bool ensureExists(QString *error) const;
    QString m_path;
};

// The "Recent Project Files" panel's list.
class RecentPanel : public QObject
{
    Q_OBJECT
public:
    struct Entry
    {
        QString name;     // bare file name, as shown
        QString fullPath; // what a click opens
    };

    using QObject::QObject;

    const QList<Entry> &entries() const { return m_entries; }
    QStringList names() const;
    // Adds the file when no entry has its name (ignoring case). True when it was added.
    bool add(const QString &fullPath);
    // Removes the given rows, last first; rows out of range are ignored.
    void removeRows(QList<int> rows);
    QString fullPathAt(int row) const { return row >= 0 && row < m_entries.size() ? m_entries[row].fullPath : QString(); }

signals:
    void changed();

private:
    QList<Entry> m_entries;
};

} // namespace qv
