#pragma once
#include "base/prompter.h"

class QWidget;

namespace qv {

// The prompter of the running program: a QMessageBox over the active window.
class QtPrompter : public Prompter
{
protected:
    PromptAnswer answer(const Prompt &prompt) override;
};

} // namespace qv
