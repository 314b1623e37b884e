/*
 * Writes, removes and reads small note files, kept in a notes folder under the program's root
 * folder, that record a file about to be saved: its absolute path, byte count and SHA-256 hex
 * digest, one per line. begin writes a note before a save commits and returns its path, and end
 * deletes that note afterwards. nameInterruptedSaves reads and deletes every note of a file, then
 * renames each temporary copy beside the file whose size and digest match one of them. Note names
 * begin with a key hashed from the absolute path, so a wildcard listing finds one file's notes.
 */
#include "document/savejournal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "base/rootfolder.h"

namespace qv::savejournal {

namespace {

QString notesFolder() { return rootPath(QStringLiteral("System\\Saves under way\\")); }

QByteArray digest(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// Notes are named after the file saved, so those of one file are found without reading the others.
QString keyOf(const QString &path)
{
    // The key is the first 32 hex digits of the hash of the UTF-8 absolute path, so relative and
    // absolute spellings of one file share a key.
    return QString::fromLatin1(digest(QFileInfo(path).absoluteFilePath().toUtf8()).left(32));
}

struct Note
{
    QString path;
    // -1 marks a note that could not be read or whose size line is not a number; such notes are
    // dropped.
    qint64 size = -1;
    QByteArray digest;
};

Note readNote(const QString &notePath)
{
    QFile f(notePath);
    Note n;
    if (!f.open(QIODevice::ReadOnly))
        return n;
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Text ending in a newline splits into one more, empty part, so a complete note gives four
    // parts; fewer than three parts leaves size at -1.
    if (lines.size() < 3)
        return n;
    n.path = QString::fromUtf8(lines.at(0));
    bool ok = false;
    n.size = lines.at(1).toLongLong(&ok);
    if (!ok)
        n.size = -1;
    n.digest = lines.at(2);
    return n;
}

} // namespace

QString begin(const QString &path, const QByteArray &bytes)
{
    // Only where the program has laid out its folder: the headless tool makes none in a home
    // folder that has no such folder.
    const QString folder = notesFolder();
    // An empty result means no note; the save goes ahead without one.
    if (!QFileInfo(rootFolder()).isDir() || !QDir().mkpath(folder))
        return {};
    const QByteArray d = digest(bytes);
    // Key, dash, the first 16 hex digits of the content digest, then ".note". Two saves of the
    // same bytes reuse one note, because Truncate overwrites it.
    const QString notePath = folder + keyOf(path) + u'-' + QString::fromLatin1(d.left(16)) + QStringLiteral(".note");
    QFile f(notePath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    // Path, size and digest, each ending in a newline, in the order readNote expects.
    const QByteArray text = QFileInfo(path).absoluteFilePath().toUtf8() + '\n' + QByteArray::number(bytes.size()) + '\n' + d + '\n';
    // A short write removes the partial note, so no note with a wrong size or digest is left
    // behind.
    if (f.write(text) != text.size()) {
        f.close();
        QFile::remove(notePath);
        return {};
    }
    return notePath;
}

void end(const QString &note)
{
    if (!note.isEmpty())
        QFile::remove(note);
}

void nameInterruptedSaves(const QString &path)
{
    const QDir notes(notesFolder());
    const QStringList noteNames = notes.entryList({keyOf(path) + QStringLiteral("-*.note")}, QDir::Files);
    if (noteNames.isEmpty())
        return;
    const QFileInfo target(path);
    const QString absolute = target.absoluteFilePath();
    QList<Note> left;
    for (const QString &name : noteNames) {
        const Note n = readNote(notes.filePath(name));
        // Comparing the full path drops a note from another file that shares the key. Each note is
        // removed whether it is kept or not.
        if (n.path == absolute && n.size >= 0)
            left.append(n);
        QFile::remove(notes.filePath(name));
    }

    const QDir dir = target.absoluteDir();
    // The whole name must be the file name, a dot and six ASCII letters: for "prog.kqm",
    // "prog.kqm.AbCdEf" matches.
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.([A-Za-z]{6})")));
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &name : names) {
        // A length check first, the file name plus 7: for "prog.kqm", only 15-character names
        // reach the pattern.
        if (name.size() != target.fileName().size() + 7)
            continue;
        const QRegularExpressionMatch m = temporary.match(name);
        const QFileInfo copy(dir.filePath(name));
        if (!m.hasMatch() || copy.isSymLink())
            continue;
        // The whole copy is read and hashed only when its size matches a note.
        const auto vouched = std::find_if(left.cbegin(), left.cend(), [&copy](const Note &n) {
            if (n.size != copy.size())
                return false;
            QFile f(copy.filePath());
            return f.open(QIODevice::ReadOnly) && digest(f.readAll()) == n.digest;
        });
        if (vouched == left.cend())
            continue;
        const QString suffix = target.suffix().isEmpty() ? QString() : QStringLiteral(".") + target.suffix();
        // For "prog.kqm" and "AbCdEf" this gives "prog (interrupted save AbCdEf).kqm"; a name
        // without a suffix gets no trailing dot.
        const QString shown = target.completeBaseName() + QStringLiteral(" (interrupted save ") + m.captured(1)
                              + QStringLiteral(")") + suffix;
        QFile::rename(copy.filePath(), dir.filePath(shown)); // never over an existing file
    }
}

} // namespace qv::savejournal
