/*
 * ask tells the application object of the question, only when one exists and the call is on its
 * thread, then leaves the answer to the subclass.
 */
#include "base/prompter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

namespace qv {

PromptAnswer Prompter::ask(const Prompt &prompt)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        QEvent blocked(QEvent::WindowBlocked);
        QCoreApplication::sendEvent(app, &blocked);
    }
    return answer(prompt);
}

PromptAnswer ScriptedPrompter::answer(const Prompt &prompt)
{
    asked.append(prompt);
    if (m_hook) {
        // Moved out before it runs, so a hook that calls onNext sets the hook for the following
        // prompt.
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
