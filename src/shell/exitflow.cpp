/*
 * Builds the save-changes question and turns its three answers into whether the caller may go on,
 * saving first on Yes.
 */
#include "shell/exitflow.h"
#include "base/textutil.h"

namespace qv {

Prompt saveChangesPrompt(const QString &projectFile)
{
    Prompt p;
    p.icon = PromptIcon::None;
    p.title = QStringLiteral("Save changes?");
    p.text = QStringLiteral("Project ") + extractFileName(projectFile)
        + QStringLiteral(" isn't saved!\r\n\r\nSave changes?");
    p.buttons = PromptButtons::YesNoCancel;
    return p;
}

bool confirmExit(bool isModified, const QString &projectFile, Prompter &prompter,
                 const std::function<bool()> &save)
{
    if (!isModified)
        return true;
    switch (prompter.ask(saveChangesPrompt(projectFile))) {
    case PromptAnswer::Yes:
        // An empty save function counts as a save that did not happen.
        return save ? save() : false;
    case PromptAnswer::No:
        return true;
    // Cancel and any other answer end up here.
    default:
        return false;
    }
}

} // namespace qv
