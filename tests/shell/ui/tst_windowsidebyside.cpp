// Windows opened one after another on a laptop's 1366 x 768 screen: where the screen has room, a
// window that would open over one already shown opens beside it.
#include <QtTest>
#include <QComboBox>
#include <QScreen>

#include "base/clock.h"
#include "base/prompter.h"
#include "engine/ui/consolewindow.h"
#include "runtime_windows/ui/smallprojects.h"
#include "runtime_windows/ui/virtualprojects.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/runcontrol.h"
#include "support/mainwindow.h"
#include "support/offscreenscreen.h"

using namespace qv;

namespace {

QString describe(const QRect &r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

} // namespace

class TestWindowSideBySide : public QObject
{
    Q_OBJECT

    ManualClock clock;
    ScriptedPrompter prompter;

    // The main window filling the screen, as at start, with the Traffic Light window open.
    std::unique_ptr<MainWindow> mainWithTrafficLight(QWidget **light)
    {
        auto w = std::make_unique<MainWindow>(qvtest::mainServices(prompter, clock));
        w->setGeometry(w->screen()->availableGeometry());
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        w->Combo1->setCurrentText(QStringLiteral("Traffic Light"));
        w->runCommand(QStringLiteral("Combo1"));
        *light = w->virtualProjects()->window(QStringLiteral("Traffic Light"));
        if (!*light || !QTest::qWaitForWindowExposed(*light))
            return nullptr;
        return w;
    }

private slots:
    void theConsoleOpensBesideTheTrafficLight()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
        QWidget *light = nullptr;
        auto w = mainWithTrafficLight(&light);
        QVERIFY(w);
        QVERIFY(w->document()->load(QStringLiteral(QV_SOURCE_DIR "/data/Programming Examples/Traffic Light.kqm")));
        w->runCommand(QStringLiteral("Image11"));
        clock.advance(1);
        QVERIFY(w->runControl()->interpreter().isRunning());
        w->runCommand(QStringLiteral("mnuconsole"));
        ConsoleWindow *console = w->runControl()->screen();
        QVERIFY(console && QTest::qWaitForWindowExposed(console));
        const QRect lamps = light->frameGeometry(), text = console->frameGeometry();
        QVERIFY2(!lamps.intersects(text), qPrintable(describe(lamps) + " and " + describe(text)));
        QVERIFY(w->screen()->availableGeometry().contains(text));
        // Still over the main window's work area, below its bars.
        QVERIFY(QRect(w->Picture3->mapToGlobal(QPoint()), w->Picture3->size()).intersects(text));
        QVERIFY(text.top() > w->Picture4->mapToGlobal(QPoint(0, w->Picture4->height())).y());
    }

    // A window that leaves no room beside it: the console opens where it always did, centred on
    // the main window.
    void withNoRoomBesideTheFirstPlacementHolds()
    {
        QWidget *light = nullptr;
        auto w = mainWithTrafficLight(&light);
        QVERIFY(w);
        light->setFixedSize(1300, 560);
        light->move(30, 150);
        w->runCommand(QStringLiteral("mnuconsole"));
        ConsoleWindow *console = w->runControl()->screen();
        QVERIFY(console && QTest::qWaitForWindowExposed(console));
        const QRect text = console->frameGeometry();
        QCOMPARE(text.topLeft(), w->frameGeometry().center() - QPoint(text.width() / 2, text.height() / 2));
    }
};

// The screen of a common laptop.
int main(int argc, char **argv)
{
    QTemporaryDir config;
    qvtest::useOffscreenScreen(config, "laptop", 1366, 768);
    QApplication app(argc, argv);
    TestWindowSideBySide test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_windowsidebyside.moc"
