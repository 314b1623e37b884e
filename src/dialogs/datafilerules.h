#pragma once
// The data-file dialogs accept only a bare file name (the run refuses anything else, which could
// write outside the data folder), and the "Load" chooser turns a chosen path into such a name.
#include <QString>

namespace qv {

// "" when the dialog may store the name, else the message that keeps the dialog open.
QString dataFileNameProblem(const QString &name);

// What a file chooser of the dialogs leaves: the chosen path (or, after a cancel, the one chosen before),
// whether to say "Please select a file", and the bare name for the file name box.
struct FileChoice
{
    QString path;      // remembered by the chooser for the next cancel
    bool warn = false; // empty path, or no such file
    QString name;      // the part after the last separator
};
FileChoice fileChoice(const QString &chosen, bool cancelled, const QString &previous);

inline const QString kSelectAFile = QStringLiteral("Please select a file");

} // namespace qv
