/*
 * Builds the Robot Maze dialog over a shared RobotMazeModel. It shows a maze picture, a robot
 * picture moved over it, hint labels, and Load Maze, Reset and Exit buttons. The model holds all
 * state, and its changed signal drives refresh. refresh converts the model's millimetre position
 * to pixels and updates the robot picture, its visibility and the hidden text labels. Constructing
 * the window loads the model unless it is already loaded, and closing the window unloads it.
 * Loading a maze asks the chooser for a file, checks it, shows it and then tells the model.
 */
#include "runtime_windows/ui/robotmazewindow.h"

#include "base/prompter.h"
#include "base/rootfolder.h"
#include "base/ui/fixedwindow.h"
#include "base/ui/placement.h"
#include "controls/ui/pushbutton.h"
#include "runtime_windows/robotmaze.h"
#include "runtime_windows/ui/vioart.h"

#include <QCloseEvent>
#include <QFile>
#include <QPixmap>

namespace qv {

RobotMazeWindow::RobotMazeWindow(RobotMazeModel &robot, Prompter &prompter, FileChooser chooser, QWidget *owner)
    : QWidget(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_robot(robot), m_prompter(prompter), m_chooser(std::move(chooser))
{
    setUpFixedWindow(*this, QStringLiteral("Form12"), QStringLiteral("Robot Maze "), QSize(tw(6375), tw(8430)));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(pal);
    setAutoFillBackground(true);

    Image2 = new VioPicture(QStringLiteral("Image2"), this);
    Image2->setGeometry(0, 0, tw(6375), tw(7425));
    Image2->setFrameShape(QFrame::Box);
    // A built-in maze is shown until the user loads one.
    Image2->setPicture(vioart::defaultMaze());
    Robot = new VioPicture(QStringLiteral("Robot"), this);
    Robot->resize(tw(750), tw(750));
    Label4 = new QLabel(QStringLiteral("Please Load Maze image to Start"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setStyleSheet(QStringLiteral("color: white; font: bold 14pt \"Arial Narrow\"; background: rgba(0,0,0,90);"));
    Label4->setGeometry(0, tw(3400), width(), 30);
    Label3 = new QLabel(QStringLiteral("Write an algorithm to navigate your robot thru the Maze. Good luck !!!"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setStyleSheet(QStringLiteral("color: white;"));
    Label3->setWordWrap(true);
    Label3->setGeometry(6, tw(7425) + 4, width() - 12, 30);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Hidden, yet refresh still writes the step text here, and the position text into Label2.
    Label1->hide();
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();

    // The three buttons share one row 30 pixels above the bottom edge, starting 140 pixels apart.
    const int y = height() - 30;
    Mload = new PushButton(QStringLiteral("Load Maze"), this);
    Mload->setButtonStyle(3);
    Mload->setObjectName(QStringLiteral("Mload"));
    Mload->setGeometry(10, y, 120, 26);
    Command1 = new PushButton(QStringLiteral("Reset"), this);
    Command1->setButtonStyle(3);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(150, y, 120, 26);
    Command2 = new PushButton(QStringLiteral("Exit"), this);
    Command2->setButtonStyle(3);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(290, y, 120, 26);
    connect(Mload, &QPushButton::clicked, this, &RobotMazeWindow::loadMaze);
    connect(Command1, &QPushButton::clicked, this, [this] { m_robot.reset(); });
    // Exit goes through close, so closeEvent unloads the model exactly as the title bar's close
    // button does.
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    // The window's load resets the robot, unless a block already loaded the window's state
    // (then the robot stays where the blocks left it).
    if (!m_robot.isLoaded())
        m_robot.load();
    // Connected after the load, so any change signal from that load does not reach this window;
    // the explicit refresh below shows the loaded state instead.
    connect(&m_robot, &RobotMazeModel::changed, this, &RobotMazeWindow::refresh);
    refresh();
}

// At 96 pixels per inch and 25.4 mm per inch, 10 mm gives 37.8 and rounds to 38 pixels.
int RobotMazeWindow::mmToPixels(int mm) { return int(std::lround(mm * 96.0 / 25.4)); }

void RobotMazeWindow::refresh()
{
    Robot->move(mmToPixels(m_robot.picturePosition(RobotMaze::Axis::Horizontal)),
                mmToPixels(m_robot.picturePosition(RobotMaze::Axis::Vertical)));
    Robot->setPicture(vioart::robot(m_robot.direction()));
    Robot->setVisible(m_robot.robotVisible());
    // Raised on each refresh so the robot stays above the maze and the labels it may overlap.
    Robot->raise();
    Label1->setText(m_robot.stepText());
    Label2->setText(m_robot.positionText());
    // The load prompt is shown exactly while the robot is hidden.
    Label4->setVisible(!m_robot.robotVisible());
}

void RobotMazeWindow::loadMaze()
{
    // Without a chooser the path is empty, and the method returns without doing anything.
    const QString path = m_chooser ? m_chooser(QStringLiteral("Picture Files(*.jpg,*.gif,*.bmp)|*.jpg;*.gif;*.bmp"),
                                               QStringLiteral("Select Image"), rootPath(QStringLiteral("Maze\\")))
                                   : QString();
    if (path.isEmpty())
        return;
    QPixmap maze;
    QFile file(path);
    // Both checks must pass: QPixmap must decode the file and QFile must open it for reading.
    // Either failure shows the error prompt and leaves the picture and the model as they were.
    if (!maze.load(path) || !file.open(QIODevice::ReadOnly)) {
        m_prompter.ask(Prompt{PromptIcon::Critical, QString(), QStringLiteral("Invalid Picture! Please try again!"),
                              PromptButtons::Ok});
        return;
    }
    file.close();
    Image2->setPicture(maze);
    // The model is told only after the new picture is shown.
    m_robot.mazeLoaded();
}

void RobotMazeWindow::showWindow()
{
    // m_placed lets placeOnce centre the window over its owner on the first call; every call then
    // shows the window and raises it to the front.
    placeOnce(*this, m_placed, FirstPlace::CentredOnOwner);
    show();
    raise();
}

void RobotMazeWindow::closeEvent(QCloseEvent *event)
{
    // The robot keeps its position; the next load of the window resets it.
    m_robot.unload();
    QWidget::closeEvent(event);
}

} // namespace qv
