#pragma once
// What Edit Block does with a block, decided from its action code alone (compared exactly).
#include <QHash>
#include <QString>

namespace qv {

struct EditDecision
{
    enum Kind { OpenDialog, Refuse, Nothing };
    Kind kind = Refuse;
    QString dialog;   // OpenDialog: the window's name
    QString message;  // Refuse: the line for the message window
};

// dialogOfCode: every action code that has a dialog, with that dialog's name.
EditDecision decideEdit(const QString &code, const QHash<QString, QString> &dialogOfCode);

} // namespace qv
