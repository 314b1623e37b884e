#pragma once
// Every modal message box and question of the program goes through a Prompter, so tests (and the
// headless tool) answer them without a person.
#include <QString>
#include <QList>
#include <functional>

namespace qv {

inline const QString kAppTitle = QStringLiteral("Zirov Ururuzevera");

enum class PromptIcon { None, Information, Warning, Critical, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Prompt
{
    PromptIcon icon = PromptIcon::None;
    QString title; // empty: the application's title
    QString text;
    PromptButtons buttons = PromptButtons::Ok;

    QString shownTitle() const { return title.isEmpty() ? kAppTitle : title; }
};

class Prompter
{
public:
    virtual ~Prompter() = default;
    // Puts the question. The user's attention moves to it: first the application object hears so
    // (WindowBlocked, as every window hears when a modal box opens), and whatever the user holds
    // down on a control lets go there, also when the question shows no window of its own.
    PromptAnswer ask(const Prompt &prompt);

    // Shorthands.
    void inform(const QString &text, const QString &title = {}, PromptIcon icon = PromptIcon::Information)
    {
        ask(Prompt{icon, title, text, PromptButtons::Ok});
    }

protected:
    virtual PromptAnswer answer(const Prompt &prompt) = 0;
};

// Answers from a script, in order; records every prompt. With the script empty it gives the
// default answer of the buttons (Ok, Cancel for a question with Cancel, else No).
class ScriptedPrompter : public Prompter
{
public:
    void push(PromptAnswer a) { m_answers.append(a); }
    // Runs when the next prompt appears, before it is answered (to check state, or act as a user would).
    void onNext(std::function<void(const Prompt &)> fn) { m_hook = std::move(fn); }

    QList<Prompt> asked;
    QList<PromptAnswer> m_answers;

protected:
    PromptAnswer answer(const Prompt &prompt) override;

private:
    std::function<void(const Prompt &)> m_hook;
};

} // namespace qv
