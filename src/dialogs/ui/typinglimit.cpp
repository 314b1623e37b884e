#include "dialogs/ui/typinglimit.h"

#include <memory>

#include "dialogs/boardrules.h"

#include <QLineEdit>
#include <QPointer>

namespace qv {

void limitTyping(QLineEdit *edit, int limit)
{
    // The text before each user edit, to cut back from when an edit would pass the limit.
    auto before = std::make_shared<QString>(edit->text());
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, before, limit](const QString &now) {
        const LimitedEdit kept = edit->isModified() ? limitedEdit(*before, now, limit) : LimitedEdit{now, -1};
        *before = kept.text;
        if (kept.text == now)
            return;
        edit->setText(kept.text); // comes back here as a change that is not the user's
        edit->setCursorPosition(kept.cursor);
    });
}

} // namespace qv
