#pragma once
// The console window "Screen Console": draws the console model in white on black in a fixed
// font and feeds it the keys typed while it has the focus. Closing it only hides it.
#include <QWidget>

#include "base/framepacer.h"

class QMenu;

namespace qv {

class Console;

class ConsoleWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ConsoleWindow(Console &console, QWidget *parent = nullptr);
    Console &console() { return m_console; }
    // Shows the window, restored from the minimised state, and gives it the keyboard (the console
    // commands and the CLEAR built-in). An input that starts while it is shown takes the keyboard too.
    void showConsole();

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // Tab is a character of the input, not a move to another control.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void updateMetrics();
    void takeKeyboard();

    Console &m_console;
    QMenu *m_popup;
    bool m_placed = false;
    FramePacer m_repaint;
};

} // namespace qv
