#include "dialogs/ui/typinglimit.h"

#include "dialogs/boardrules.h"

#include <QLineEdit>
#include <QPointer>

namespace qv {

void limitTyping(QLineEdit *edit, int limit)
{
    // The text before each user edit, to go back to when an edit would pass the limit.
    auto before = std::make_shared<QString>(edit->text());
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, before, limit](const QString &now) {
        if (!edit->isModified() || typingAllowed(*before, now, limit)) {
            *before = now;
            return;
        }
        const int cursor = edit->cursorPosition() - int(now.size() - before->size());
        edit->setText(*before);
        edit->setCursorPosition(std::max(0, cursor));
    });
}

} // namespace qv
