#pragma once
// Notes of saves under way. QSaveFile puts a save in place in two steps: it links the finished
// copy under a temporary name (the file's name, a dot and six random letters), then renames it
// over the file. A save killed between the two leaves that copy, which holds the newest work; but
// a user's own "prog.kqm.backup" has the same form. So a save notes its file and what it is about
// to put in place before the commit and takes the note back after it: only a copy that a left-over
// note vouches for (the same file, the same bytes) came from an interrupted save.
#include <QByteArray>
#include <QString>

namespace qv::savejournal {

// Notes that bytes are about to be put in place as path. The note's own path, to end it with
// ("" when no note could be written: such a save is then never recovered, nothing else changes).
QString begin(const QString &path, const QByteArray &bytes);
void end(const QString &note);

// After a save of path: every copy beside it that a note left by an interrupted save of path
// vouches for is given a name that says what it is, "NAME (interrupted save XXXXXX).kqm", never
// over an existing file. The notes of path are taken back.
void nameInterruptedSaves(const QString &path);

} // namespace qv::savejournal
