#pragma once
// The welcome dialog: how the learner begins. Every choice closes it; the chosen action is carried
// out by whoever showed it, after it has closed.
#include <QDialog>

class QRadioButton;

namespace qv {

class PushButton;

class WelcomeDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Choice { None, New, Exit, Sample, OpenExisting, GettingStarted, VideoTutorials };

    explicit WelcomeDialog(const QString &programVersion, QWidget *parent = nullptr);

    Choice choice() const { return m_choice; }

    PushButton *Command1 = nullptr; // " New Plovaprogram"
    PushButton *Command2 = nullptr; // "Exit"
    PushButton *Command3 = nullptr; // "Video Tutorials"
    PushButton *Command4 = nullptr; // "Getting Started"
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;

signals:
    void chosen(qv::WelcomeDialog::Choice choice);

private:
    void choose(Choice c);
    Choice m_choice = Choice::None;
};

} // namespace qv
