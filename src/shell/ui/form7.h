#pragma once
// The welcome dialog: how the learner begins. Every choice closes it; the chosen action is carried
// out by whoever showed it, after it has closed.
#include <QDialog>

class QRadioButton;

namespace qv {

class XpBs;

class Form7 : public QDialog
{
    Q_OBJECT
public:
    enum class Choice { None, New, Exit, Sample, OpenExisting, GettingStarted, VideoTutorials };

    explicit Form7(const QString &programVersion, QWidget *parent = nullptr);

    Choice choice() const { return m_choice; }

    XpBs *Command1 = nullptr; // " New Plovaprogram"
    XpBs *Command2 = nullptr; // "Exit"
    XpBs *Command3 = nullptr; // "Video Tutorials"
    XpBs *Command4 = nullptr; // "Getting Started"
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;

signals:
    void chosen(qv::Form7::Choice choice);

private:
    void choose(Choice c);
    Choice m_choice = Choice::None;
};

} // namespace qv
