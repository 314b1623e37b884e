#include "base/prompter.h"

namespace qv {

PromptAnswer ScriptedPrompter::ask(const Prompt &prompt)
{
    asked.append(prompt);
    if (m_hook) {
        auto hook = std::move(m_hook);
        m_hook = nullptr;
        hook(prompt);
    }
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    switch (prompt.buttons) {
    case PromptButtons::Ok:
        return PromptAnswer::Ok;
    case PromptButtons::OkCancel:
    case PromptButtons::YesNoCancel:
    case PromptButtons::RetryCancel:
        return PromptAnswer::Cancel;
    case PromptButtons::YesNo:
        return PromptAnswer::No;
    case PromptButtons::AbortRetryIgnore:
        return PromptAnswer::Abort;
    }
    return PromptAnswer::Ok;
}

} // namespace qv
