/*
 * Creates the monitor and user windows as children of the main window, hands the monitors to the
 * interpreter and registers the commands that open each monitor. Each command holds a guarded
 * pointer and does nothing once its target is deleted. The popup twins and the two added View menu
 * entries do not open windows themselves. They run a named command through the main window, so
 * each opener is defined in one place.
 */
#include "shell/ui/mainwindow_monitors.h"

#include "engine/interpreter.h"
#include "runtime_windows/ui/monitorwindows.h"
#include "runtime_windows/ui/userwindow.h"
#include "shell/ui/mainwindow.h"

#include <QAction>
#include <QMenu>

namespace qv {

MonitorAttachment attachMonitorWindows(MainWindow &main, Interpreter &interpreter)
{
    MonitorAttachment a;
    a.monitors = new MonitorWindows(main.clock(), &main);
    a.monitors->setObjectName(QStringLiteral("monitorWindows"));
    a.userWindows = new UserWindows(interpreter, &main, &main.messages());
    a.userWindows->setObjectName(QStringLiteral("userWindows"));
    // The run reaches the monitor windows through the interpreter's services.
    interpreter.services().monitors = a.monitors;

    QPointer<MonitorWindows> m(a.monitors);
    main.setCommand(QStringLiteral("mnucounter"), [m] { if (m) m->showCounter(); });
    main.setCommand(QStringLiteral("Image36"), [m] { if (m) m->showGauge(); });
    main.setCommand(QStringLiteral("mnuAnalog"), [m] { if (m) m->showChart(); });
    main.setCommand(QStringLiteral("Image4"), [m] { if (m) m->showImageViewer(); });
    main.setCommand(QStringLiteral("mnuProgress1"), [m] { if (m) m->showProgress(1); });
    main.setCommand(QStringLiteral("mnuProgress2"), [m] { if (m) m->showProgress(2); });
    // The popup's entries open what their View menu twins open.
    QPointer<MainWindow> owner(&main);
    // This guard is on the main window rather than on the monitors, because runCommand looks the
    // command up there.
    main.setCommand(QStringLiteral("mnupcounter"), [owner] { if (owner) owner->runCommand(QStringLiteral("mnucounter")); });
    main.setCommand(QStringLiteral("mnupconsole"), [owner] { if (owner) owner->runCommand(QStringLiteral("mnuconsole")); });

    // Nothing else opens the progress charts: they get View menu entries of their own.
    if (auto *view = main.findChild<QMenu *>(QStringLiteral("mnuView"))) {
        QAction *before = nullptr;
        const QList<QAction *> entries = view->actions();
        // The last entry named mnuAnalog decides the position; if it is missing or last, before
        // stays null and insertAction appends at the end.
        for (int i = 0; i < entries.size(); ++i)
            if (entries.at(i)->objectName() == QLatin1String("mnuAnalog") && i + 1 < entries.size())
                before = entries.at(i + 1);
        for (const auto &[name, caption] : {std::pair{"mnuProgress1", "Progress Chart 1"}, {"mnuProgress2", "Progress Chart 2"}}) {
            auto *act = new QAction(QString::fromLatin1(caption), view);
            act->setObjectName(QString::fromLatin1(name));
            // Both entries go in before the same action, so they keep their order: Progress Chart
            // 1, then Progress Chart 2.
            view->insertAction(before, act);
            const QString command = QString::fromLatin1(name);
            // The command name is built once here and captured by value for the menu entry's
            // trigger.
            QObject::connect(act, &QAction::triggered, &main, [owner, command] { if (owner) owner->runCommand(command); });
        }
    }
    return a;
}

} // namespace qv
