#pragma once
// Small stateless text and path routines shared by every subsystem. Texts are 1-indexed where a
// routine takes or returns a position. Paths accept both "\" and "/" as separators.
#include <QString>
#include <QList>

class QTime;

namespace qv {

bool fileExists(const QString &path);
// An absolute path that exists, else projectFolder + path when that exists, else "".
QString resolveFilePath(const QString &path, const QString &projectFolder);

// A file a flowchart names, as flowcharts made on a system that ignores letter case expect: the
// path itself when it exists, else the one entry of its folder whose name matches without regard
// to case, else the path unchanged.
QString namedFile(const QString &path);
bool isAbsolutePath(const QString &path);
QString extractPath(const QString &path);      // up to and including the last separator
QString extractFileName(const QString &path);  // after the last separator
bool replaceFirst(QString &text, const QString &find, const QString &replacement); // case-insensitive
QString replaceAll(QString text, const QString &find, const QString &replacement);
QString encodeNewLines(const QString &text);   // CR LF -> "[\n]"
QString decodeNewLines(const QString &text);   // "[\n]" (any case) -> CR LF
QString stripQuotes(const QString &text);
QString removeChars(QString text, const QString &characters);
// Searches open from start (1-based, in/out); start ends after the open marker, 0 when absent.
QString extractBetween(const QString &text, const QString &open, const QString &close, int &start);
double minOfList(const QList<double> &values);
double maxOfList(const QList<double> &values);
// Removes blanks (spaces only) at both ends, as the classic Trim did; tabs and line breaks stay.
QString trimBlanks(const QString &text);
QString trimLeftBlanks(const QString &text);
// The system's long time form (hours, minutes, seconds) without a time-zone name.
QString longTimeText(const QTime &time);

} // namespace qv
