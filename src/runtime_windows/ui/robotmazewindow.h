#pragma once
// RobotMazeWindow, "Robot Maze ": a maze picture the user loads and the robot that MFWD and MRG blocks
// drive. Positions are millimetres from the top left corner; the robot model keeps them.
#include <QLabel>
#include <QWidget>
#include <functional>

namespace qv {

class Prompter;
class RobotMazeModel;
class VioPicture;
class PushButton;

class RobotMazeWindow : public QWidget
{
    Q_OBJECT
public:
    // Asks for a picture file: filter, title, folder; "" when cancelled.
    using FileChooser = std::function<QString(const QString &filter, const QString &title, const QString &folder)>;

    RobotMazeWindow(RobotMazeModel &robot, Prompter &prompter, FileChooser chooser, QWidget *owner);

    static int mmToPixels(int mm);

    VioPicture *Image2 = nullptr; // the maze
    VioPicture *Robot = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    PushButton *Mload = nullptr, *Command1 = nullptr, *Command2 = nullptr;

    void loadMaze();
    void showWindow();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void refresh();

    RobotMazeModel &m_robot;
    Prompter &m_prompter;
    FileChooser m_chooser;
    bool m_placed = false;
};

} // namespace qv
