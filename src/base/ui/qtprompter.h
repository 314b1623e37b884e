#pragma once
#include "base/prompter.h"

class QWidget;

namespace qv {

// The prompter of the running program: a QMessageBox over the active window.
class QtPrompter : public Prompter
{
public:
    PromptAnswer ask(const Prompt &prompt) override;
};

} // namespace qv
