// Where the windows the program opens first appear: over the main window, clear of its menu bar and
// toolbar, and whole on the screen. Each is opened through the main window's own command.
#include <QtTest>
#include <QComboBox>
#include <QMenuBar>
#include <QScreen>

#include "base/clock.h"
#include "base/prompter.h"
#include "engine/ui/callstackwindow.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/runcontrol.h"
#include "support/mainwindow.h"

using namespace qv;

namespace {

QRect globalRect(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

    ManualClock clock;
    ScriptedPrompter prompter;

    // The window a command opens: the one top-level window that was not shown before.
    static QWidget *opened(MainWindow &w, const std::function<void()> &command)
    {
        QList<QWidget *> before;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible())
                before.append(t);
        command();
        QWidget *found = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && !before.contains(t) && t != &w) {
                if (found)
                    return nullptr;
                found = t;
            }
        return found;
    }

private slots:
    void init() { prompter = ScriptedPrompter(); }

    void firstPlacement_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("mainPlace"); // "start": filling the screen as at start; else x,y,w,h
        const QStringList commands{"mnuVariable", "stack",       "mnuTimer",   "mnuconsole",    "message",
                                   "mnuMedia",    "mnuDIO",      "mnucounter", "Image36",       "mnuAnalog",
                                   "mnuProgress1", "Traffic Light", "Toll Plaza", "Water Flow", "Robot Maze"};
        for (const QString &c : commands) {
            QTest::newRow(qPrintable(c + " / start")) << c << "start";
            QTest::newRow(qPrintable(c + " / small")) << c << "90,60,620,440";
            QTest::newRow(qPrintable(c + " / corner")) << c << "420,330,380,270";
        }
    }

    void firstPlacement()
    {
        QFETCH(QString, command);
        QFETCH(QString, mainPlace);
        auto w = std::make_unique<MainWindow>(qvtest::mainServices(prompter, clock));
        const QRect screen = w->screen()->availableGeometry();
        if (mainPlace == QLatin1String("start")) {
            w->setGeometry(screen);
        } else {
            const QStringList n = mainPlace.split(',');
            w->setGeometry(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        QWidget *win = opened(*w, [&] {
            if (command == QLatin1String("stack")) {
                w->runControl()->showStackWindow();
            } else if (command == QLatin1String("message")) {
                w->showMessage(QStringLiteral("Block: id9 - NOT CONNECTED!"));
            } else if (command.contains(' ')) {
                w->Combo1->setCurrentText(command);
                w->runCommand(QStringLiteral("Combo1"));
            } else {
                w->runCommand(command);
            }
        });
        QVERIFY2(win, "the command opens one window");
        QVERIFY(QTest::qWaitForWindowExposed(win));
        const QRect frame = win->frameGeometry();
        QVERIFY2(screen.contains(frame),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(win->objectName()).arg(frame.x()).arg(frame.y())
                                .arg(frame.width()).arg(frame.height())));
        const QRect menuBar = globalRect(w->menuBar());
        const QRect toolbar = globalRect(w->Picture4);
        QVERIFY(!menuBar.isEmpty() && !toolbar.isEmpty());
        // Clear of the bars wherever the screen has room below them.
        const int roomBelow = screen.bottom() - toolbar.bottom();
        if (frame.height() <= roomBelow) {
            QVERIFY2(!frame.intersects(menuBar), qPrintable(win->objectName() + " covers the menu bar"));
            QVERIFY2(!frame.intersects(toolbar), qPrintable(win->objectName() + " covers the toolbar"));
        }
        // Windows with no place of their own open over the main window's work area.
        if (QStringList{"mnuVariable", "stack", "mnuMedia", "Toll Plaza"}.contains(command)
            && mainPlace == QLatin1String("start"))
            QVERIFY(globalRect(w->Picture3).intersects(frame));
    }

    // Only the first showing places a window: one the user moved stays where they left it.
    void aMovedWindowStaysWhereItWasLeft()
    {
        auto w = qvtest::shownMainWindow(qvtest::mainServices(prompter, clock));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->runControl()->showStackWindow();
        CallStackWindow *stack = w->runControl()->stackWindow();
        stack->move(stack->pos() + QPoint(30, 20));
        const QPoint left = stack->pos();
        stack->close();
        QVERIFY(!stack->isVisible());
        w->runControl()->showStackWindow();
        QCOMPARE(stack->pos(), left);
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
