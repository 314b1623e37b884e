#pragma once
// The question asked before the program ends with unsaved changes, and what each answer does.
#include "base/prompter.h"

#include <QString>
#include <functional>

namespace qv {

// The question "Project <name> isn't saved!" with two line breaks and "Save changes?".
Prompt saveChangesPrompt(const QString &projectFile);

// Decides whether the program may end. Not modified: yes, without a question. Yes: save() runs and
// the program ends only when it reports the flowchart saved, so a cancelled Save As or a failed
// write loses nothing. No: yes. Cancel (or closing the box): no.
bool confirmExit(bool isModified, const QString &projectFile, Prompter &prompter,
                 const std::function<bool()> &save);

} // namespace qv
