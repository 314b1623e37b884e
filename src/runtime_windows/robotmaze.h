#pragma once
// The robot of the robot maze window: its position in millimetres, its heading and the two
// hidden labels the MFWD block writes. The window only shows this model; the model exists for
// the whole program, so a flowchart can move the robot before the window was ever opened (the
// window then shows the robot where the blocks left it). The maze picture belongs to the window.
#include "engine/virtualio.h"

#include <QObject>
#include <QString>

namespace qv {

class RobotMazeModel : public QObject, public RobotMaze
{
    Q_OBJECT
public:
    explicit RobotMazeModel(QObject *parent = nullptr) : QObject(parent) {}

    // RobotMaze (the blocks' side).
    void ensureLoaded() override;
    QString direction() const override { return m_direction; }
    void setDirection(const QString &heading) override;
    int storedPosition(Axis axis) const override { return axis == Axis::Horizontal ? m_left : m_top; }
    void setStoredPosition(Axis axis, int mm) override { (axis == Axis::Horizontal ? m_left : m_top) = mm; }
    int picturePosition(Axis axis) const override { return axis == Axis::Horizontal ? m_picLeft : m_picTop; }
    void setPicturePosition(Axis axis, int mm) override;
    void setStepText(const QString &text) override { m_label1 = text; }
    void setPositionText(const QString &text) override { m_label2 = text; }

    bool isLoaded() const { return m_loaded; }
    // The window's load: robot reset, robot hidden until a maze is loaded.
    void load();
    // The window closed: the next load resets the robot again.
    void unload() { m_loaded = false; }
    // Reset button and load: back at (12, 114) facing up; visibility unchanged.
    void reset();
    bool robotVisible() const { return m_robotVisible; }
    // A maze picture was loaded: the robot appears and the prompt goes.
    void mazeLoaded();

    QString stepText() const { return m_label1; }
    QString positionText() const { return m_label2; }

signals:
    void changed();

private:
    bool m_loaded = false;
    bool m_robotVisible = false;
    // The main window's start-up leaves the heading "rRG" until the window first loads.
    QString m_direction = QStringLiteral("rRG");
    int m_left = 0, m_top = 0;
    int m_picLeft = kStartLeft, m_picTop = kStartTop;
    QString m_label1 = QStringLiteral("0"), m_label2 = QStringLiteral("0.00");
};

} // namespace qv
