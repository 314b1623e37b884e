/*
 * Builds the welcome window: a banner picture, two radio options in a group, and four buttons.
 * Each radio option and button reports a Choice through choose. Exit closes the dialog as
 * rejected. New, Sample and Open Existing close it as accepted. Getting Started and Video
 * Tutorials leave it open. Every choice, including those that leave it open, emits chosen.
 */
#include "shell/ui/welcomedialog.h"
#include "base/ui/colours.h"
#include "controls/ui/pushbutton.h"
#include "shell/ui/pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qv {

WelcomeDialog::WelcomeDialog(const QString &programVersion, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Welcome  to Tessaly 6 Ver ") + programVersion);
    // Integer division gives 445 by 210 pixels.
    setFixedSize(6675 / 15, 3150 / 15);

    auto *banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Image1"));
    // 429 by 113 at (8, 8), so the banner spans nearly the full width.
    banner->setGeometry(8, 8, 6435 / 15, 1695 / 15);
    banner->setFrameShape(QFrame::Box);
    // The picture is made at the label's size, which is why setGeometry must come first.
    banner->setPixmap(widePicture(QStringLiteral("banner"), banner->size()));
    banner->setScaledContents(true);

    auto *frame = new QGroupBox(QStringLiteral("Quorvel 6 Plovaprogram"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(8, 126, 250, 76);
    Option2 = new QRadioButton(QStringLiteral("Sample Plovaprogram"), frame);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option3 = new QRadioButton(QStringLiteral("Open Existing Plovaprogram"), frame);
    Option3->setObjectName(QStringLiteral("Option3"));
    auto *fl = new QVBoxLayout(frame);
    fl->addWidget(Option2);
    fl->addWidget(Option3);

    Command2 = new PushButton(QStringLiteral("Exit"), this);
    Command2->setButtonStyle(3);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setHoverColor(toQColor(0x0000FF));
    Command2->setGeometry(280, 132, 156, 30);
    Command1 = new PushButton(QStringLiteral(" New Plovaprogram"), this);
    Command1->setButtonStyle(3);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setBackColor(toQColor(0xC0FFC0));
    Command1->setGeometry(280, 168, 156, 30);
    // Beyond the visible area: reachable with Tab and the keyboard only.
    Command4 = new PushButton(QStringLiteral("Getting Started"), this);
    Command4->setButtonStyle(3);
    Command4->setObjectName(QStringLiteral("Command4"));
    // width() is 445 from setFixedSize, so x is 465, past the right edge.
    Command4->setGeometry(width() + 20, 132, 120, 30);
    Command3 = new PushButton(QStringLiteral("Video Tutorials"), this);
    Command3->setButtonStyle(3);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(width() + 20, 168, 120, 30);

    connect(Command1, &QPushButton::clicked, this, [this] { choose(Choice::New); });
    connect(Command2, &QPushButton::clicked, this, [this] { choose(Choice::Exit); });
    connect(Command3, &QPushButton::clicked, this, [this] { choose(Choice::VideoTutorials); });
    connect(Command4, &QPushButton::clicked, this, [this] { choose(Choice::GettingStarted); });
    connect(Option2, &QRadioButton::clicked, this, [this] { choose(Choice::Sample); });
    connect(Option3, &QRadioButton::clicked, this, [this] { choose(Choice::OpenExisting); });

    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void WelcomeDialog::choose(Choice c)
{
    // The choice is stored before the dialog closes, so code reading it after the dialog returns
    // sees it.
    m_choice = c;
    // Getting Started and Video Tutorials open outside documents; the dialog stays.
    if (c == Choice::GettingStarted || c == Choice::VideoTutorials) {
        // No done call here, so the dialog stays open.
        emit chosen(c);
        return;
    }
    // done sets the result and hides the dialog before chosen is sent.
    done(c == Choice::Exit ? QDialog::Rejected : QDialog::Accepted);
    emit chosen(c);
}

} // namespace qv
