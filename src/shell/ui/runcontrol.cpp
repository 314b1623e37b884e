#include "shell/ui/runcontrol.h"

#include "controls/ui/smoothscrollbar.h"
#include "document/document.h"
#include "engine/io/qtspeech.h"
#include "engine/ui/consolewindow.h"
#include "engine/ui/callstackwindow.h"
#include "engine/ui/variableswindow.h"
#include "shell/exitflow.h"
#include "shell/ui/mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace qv {

RunControl::RunControl(MainWindow &main, Document &document) : QObject(&main), m_main(main), m_doc(document)
{
    m_console.setClock(&main.clock());
    m_speech = std::make_unique<QtSpeech>();
    EngineServices s;
    s.messages = &main.messages();
    s.prompter = &main.prompter();
    s.clock = &main.clock();
    s.console = &m_console;
    s.speech = m_speech.get();
    m_interpreter = std::make_unique<Interpreter>(document, s);
    m_interpreter->setFileChooser([this](const QString &filter) {
        return m_main.chooseFile(false, QString(), QCoreApplication::applicationDirPath(), filter);
    });
    connect(m_interpreter.get(), &Interpreter::editMenusEnabled, this, &RunControl::enableEditMenus);
    connect(m_interpreter.get(), &Interpreter::consoleShowRequested, this, &RunControl::showConsole);
    // The console window comes into being, hidden, with the first print, input or clear: its height
    // decides when lines scroll away, also while nobody looks at it.
    connect(&m_console, &Console::changed, this, [this] {
        if (!m_screen)
            screen();
    });

    if (auto *slider = main.scroll_ExecutionDelay) {
        m_interpreter->setInterval(slider->Value());
        auto apply = [this, slider] { m_interpreter->setInterval(slider->Value()); };
        connect(slider, &SmoothScrollBar::Change, this, apply);
        connect(slider, &SmoothScrollBar::Scroll, this, apply);
    }

    main.setCommand(QStringLiteral("Image11"), [this] { runCurrentProgram(); });
    main.setCommand(QStringLiteral("mRun"), [this] { runCurrentProgram(); });
    main.setCommand(QStringLiteral("Image13"), [this] { stopCurrentProgram(); });
    main.setCommand(QStringLiteral("mnustop"), [this] { m_interpreter->terminateExecution(); });
    main.setCommand(QStringLiteral("Image14"), [this] { pauseCurrentProgram(); });
    main.setCommand(QStringLiteral("Image15"), [this] { continueFromPause(); });
    main.setCommand(QStringLiteral("mnuconsole"), [this] { showConsole(); });
    main.setCommand(QStringLiteral("mnuVariable"), [this] { showVariables(); });

    m_workspace = main.WorkSpace;
    if (m_workspace) {
        if (m_workspace->focusPolicy() == Qt::NoFocus)
            m_workspace->setFocusPolicy(Qt::ClickFocus);
        m_workspace->installEventFilter(this);
    }
}

RunControl::~RunControl()
{
    // The windows show the models owned here: they go first, then the interpreter.
    delete m_screen.data();
    delete m_vars.data();
    delete m_stack.data();
    m_interpreter.reset();
}

bool RunControl::askSaveChanges()
{
    // The shell's save question: Yes with a save that did not happen keeps the flowchart as it is.
    return m_main.docCommands().askSaveChanges();
}

void RunControl::runCurrentProgram()
{
    if (!askSaveChanges())
        return;
    m_interpreter->run();
}

void RunControl::stopCurrentProgram() { m_interpreter->stop(); }

void RunControl::pauseCurrentProgram() { m_interpreter->pause(); }

void RunControl::continueFromPause() { m_interpreter->continueRun(); }

void RunControl::enableEditMenus(bool enabled)
{
    // A switched-off menu still lets its entries' shortcuts act (Ctrl+N would replace the running
    // flowchart): the entries go off with it, and only those switched off here come back on.
    static const char *const kHeld = "qvHeldByRun";
    for (const char *name : {"mnuFile", "mnuShape", "mnuDelete", "mnuOption"}) {
        auto *menu = m_main.findChild<QMenu *>(QLatin1String(name));
        if (!menu)
            continue;
        menu->menuAction()->setEnabled(enabled);
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            if (!enabled && a->isEnabled()) {
                a->setProperty(kHeld, true);
                a->setEnabled(false);
            } else if (enabled && a->property(kHeld).toBool()) {
                a->setProperty(kHeld, QVariant());
                a->setEnabled(true);
            }
        }
    }
    if (QAction *a = m_main.action(QStringLiteral("mnuAddCaptionToLine")))
        a->setEnabled(enabled);
    SmoothScrollBar *slider = m_main.scroll_ExecutionDelay;
    if (!slider)
        return;
    if (enabled) {
        slider->setMin(0);
        slider->setEnabled(true);
    } else if (slider->Value() != 0) {
        slider->setMin(1); // a timed run stays timed
    } else {
        slider->setEnabled(false); // a run at full speed stays at full speed
    }
}

bool RunControl::eventFilter(QObject *watched, QEvent *event)
{
    // Only the pointer kept here is compared: the main window may be half destroyed by now.
    if (event->type() == QEvent::ShortcutOverride && watched == m_workspace.data()) {
        // The workspace popup lists F5 to F8 as its own shortcuts; on the workspace the keys are
        // the execution panel's Run, Stop, Pause and Continue, so they must reach the key handler.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() >= Qt::Key_F5 && key->key() <= Qt::Key_F8) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched == m_workspace.data()) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_F5: m_main.runCommand(QStringLiteral("Image11")); return true;
        case Qt::Key_F6: m_main.runCommand(QStringLiteral("Image13")); return true;
        case Qt::Key_F7: m_main.runCommand(QStringLiteral("Image14")); return true;
        case Qt::Key_F8: m_main.runCommand(QStringLiteral("Image15")); return true;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

ConsoleWindow *RunControl::screen()
{
    if (!m_screen)
        m_screen = new ConsoleWindow(m_console, &m_main);
    return m_screen;
}

VariablesWindow *RunControl::variablesWindow()
{
    if (!m_vars)
        m_vars = new VariablesWindow(m_interpreter->vars(), &m_main, &m_main.clock());
    return m_vars;
}

CallStackWindow *RunControl::stackWindow()
{
    if (!m_stack)
        m_stack = new CallStackWindow(m_interpreter->stack(), &m_main);
    return m_stack;
}

void RunControl::showConsole() { screen()->showConsole(); }

void RunControl::showVariables()
{
    variablesWindow()->show();
    m_vars->raise();
}

void RunControl::showStackWindow()
{
    stackWindow()->show();
    m_stack->raise();
}

} // namespace qv
