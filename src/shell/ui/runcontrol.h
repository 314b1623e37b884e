#pragma once
// The run controller of the main window: owns the interpreter, the console and the engine's
// windows, and connects the execution panel (Run, Stop, Pause, Continue, speed), F5 to F8 on the
// workspace, the popup entries and the console and variables commands to them.
#include <QObject>
#include <QPointer>
#include <memory>

#include "engine/console.h"
#include "engine/interpreter.h"

namespace qv {

class Document;
class MainWindow;
class ConsoleWindow;
class CallStackWindow;
class VariablesWindow;
class QtSpeech;

class RunControl : public QObject
{
    Q_OBJECT
public:
    RunControl(MainWindow &main, Document &document);
    ~RunControl() override;

    Interpreter &interpreter() { return *m_interpreter; }
    Console &console() { return m_console; }

    // The run commands as the toolbar images run them.
    void runCurrentProgram();   // save question, then Run
    void stopCurrentProgram();  // red frame, end of the run, media stopped
    void pauseCurrentProgram();
    void continueFromPause();

    // The single instances, created on first use (hidden).
    ConsoleWindow *screen();
    VariablesWindow *variablesWindow();
    CallStackWindow *stackWindow();
    void showConsole();
    void showVariables();
    void showStackWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enableEditMenus(bool enabled);
    bool askSaveChanges();

    MainWindow &m_main;
    Document &m_doc;
    Console m_console;
    std::unique_ptr<QtSpeech> m_speech;
    std::unique_ptr<Interpreter> m_interpreter;
    QPointer<ConsoleWindow> m_screen;
    QPointer<VariablesWindow> m_vars;
    QPointer<CallStackWindow> m_stack;
    QPointer<QWidget> m_workspace;
};

} // namespace qv
