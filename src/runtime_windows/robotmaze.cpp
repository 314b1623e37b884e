/*
 * Holds the robot's state between the blocks, which use the RobotMaze overrides, and the window,
 * which listens for changed. load resets position and heading and hides the robot, and mazeLoaded
 * shows it again.
 */
#include "runtime_windows/robotmaze.h"

namespace qv {

void RobotMazeModel::ensureLoaded()
{
    if (!m_loaded)
        load();
}

void RobotMazeModel::load()
{
    m_loaded = true;
    m_robotVisible = false;
    m_label1 = QStringLiteral("0");
    m_label2 = QStringLiteral("0.00");
    reset();
}

void RobotMazeModel::reset()
{
    m_picLeft = m_left = kStartLeft;
    m_picTop = m_top = kStartTop;
    m_direction = QStringLiteral("rUP");
    emit changed();
}

void RobotMazeModel::setDirection(const QString &heading)
{
    m_direction = heading;
    emit changed();
}

void RobotMazeModel::setPicturePosition(Axis axis, int mm)
{
    int &p = axis == Axis::Horizontal ? m_picLeft : m_picTop;
    // Setting the same position emits nothing.
    if (p == mm)
        return;
    p = mm;
    emit changed();
}

void RobotMazeModel::mazeLoaded()
{
    m_robotVisible = true;
    emit changed();
}

} // namespace qv
