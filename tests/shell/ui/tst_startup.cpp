/*
 * Drives start-up through Startup with a manual clock and a scripted prompter. A splash shows for
 * 2000 ms on that clock, and then the maximized main window appears with an application-modal
 * welcome dialog. The later tests click the dialog's buttons and judge the result by the
 * endProgram counter, the welcomeAction hook and the prompter's record of questions asked. A
 * data-driven test checks how the listed serial ports set the port combo and the open button. init
 * resets the clock, the prompter and the counter before each test, so every test starts from time
 * zero with no calls counted.
 */
#include <QtTest>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "controls/ui/smoothscrollbar.h"
#include "controls/ui/pushbutton.h"
#include "base/clock.h"
#include "base/prompter.h"
#include "shell/ui/welcomedialog.h"
#include "shell/ui/splashwindow.h"
#include "shell/ui/startup.h"
#include "support/mainwindow.h"

using namespace qv;

class TestStartup : public QObject
{
    Q_OBJECT

    ManualClock clock;
    ScriptedPrompter prompter;
    // Counts calls to endProgram, so a test can tell whether Exit ended the program (1) or not
    // (0).
    int ended = 0;

    // Starts from the shared test services, then replaces the port lister with one that returns
    // the given ports and replaces endProgram with the counter. The ports are captured by value,
    // so the lister outlives this call.
    MainWindow::Services services(QList<SerialPortEntry> ports = {})
    {
        MainWindow::Services s = qvtest::mainServices(prompter, clock);
        s.portLister = [ports] { return ports; };
        s.endProgram = [this] { ++ended; };
        return s;
    }

private slots:
    // Runs before each test function, so clock time, recorded questions and the end count never
    // carry over from one test to the next.
    void init()
    {
        clock = ManualClock();
        prompter = ScriptedPrompter();
        ended = 0;
    }

    void splashThenMainThenWelcome()
    {
        Startup startup(services());
        startup.start();
        QVERIFY(startup.splash());
        QVERIFY(startup.splash()->isVisible());
        QVERIFY(startup.splash()->findChild<QLabel *>(QStringLiteral("Label1"))->text() == QStringLiteral("Ver : 5.0"));
        QVERIFY(!startup.mainWindow());
        // 1999 ms is one short of the splash time, so the main window must not exist yet; the next
        // 1 ms completes the 2000.
        clock.advance(1999);
        QVERIFY(!startup.mainWindow()); // the splash stays its 2 seconds
        QVERIFY(startup.splash()->isVisible());
        clock.advance(1);
        MainWindow *main = startup.mainWindow();
        QVERIFY(main);
        QVERIFY(main->isVisible());
        QVERIFY(main->windowState() & Qt::WindowMaximized);
        // Passes whether the splash was deleted or only hidden.
        QVERIFY(!startup.splash() || !startup.splash()->isVisible());
        QCOMPARE(main->windowTitle(), QStringLiteral("Quorvel 6 Build: 17032024 Version 5.0"));
        QCOMPARE(main->Label16->text(), QStringLiteral("Quorvel 6.0 Ver 5.0"));

        WelcomeDialog *welcome = main->welcomeDialog();
        QVERIFY(welcome);
        QVERIFY(welcome->isVisible());
        QCOMPARE(welcome->windowModality(), Qt::ApplicationModal);
        QCOMPARE(welcome->windowTitle(), QStringLiteral("Welcome to Quorvel 6 Ver 5.0"));
        QCOMPARE(welcome->Command1->text(), QStringLiteral(" New Plovaprogram"));
        QCOMPARE(welcome->Command2->text(), QStringLiteral("Exit"));
        QCOMPARE(welcome->Option2->text(), QStringLiteral("Sample Plovaprogram"));
        QCOMPARE(welcome->Option3->text(), QStringLiteral("Open Existing Plovaprogram"));
        // asked records each question the prompter was given; empty means no message box appeared.
        QVERIFY(prompter.asked.isEmpty()); // start-up shows no box
    }

    void newClosesOntoEmptyWorkspaceAtOrigin()
    {
        Startup startup(services());
        startup.start();
        clock.advance(2000);
        MainWindow *main = startup.mainWindow();
        // Moves both scroll bars off the origin, so the zeros checked after New show that it reset
        // them.
        main->VScroll1->setValue(40);
        main->HScroll1->setValue(7);
        // QPointer becomes null if the dialog is deleted on close, which the QTRY check below
        // accepts.
        QPointer<WelcomeDialog> welcome = main->welcomeDialog();
        QTest::mouseClick(welcome->Command1, Qt::LeftButton);
        // QTRY_VERIFY keeps running the event loop until the condition holds or it times out, so a
        // deferred close still counts.
        QTRY_VERIFY(!welcome || !welcome->isVisible());
        QCOMPARE(main->VScroll1->Value(), 0);
        QCOMPARE(main->HScroll1->Value(), 0);
        QCOMPARE(ended, 0);
        QVERIFY(main->isVisible());
        QVERIFY(!main->document()->isModified());
    }

    void exitEndsTheProgramWithoutAQuestion()
    {
        Startup startup(services());
        startup.start();
        clock.advance(2000);
        MainWindow *main = startup.mainWindow();
        main->document()->setModified(true); // even then: Exit asks nothing
        QTest::mouseClick(main->welcomeDialog()->Command2, Qt::LeftButton);
        QCOMPARE(ended, 1);
        QVERIFY(prompter.asked.isEmpty());
    }

    void welcomeAgainHasItsOwnCaption()
    {
        Startup startup(services());
        startup.start();
        clock.advance(2000);
        MainWindow *main = startup.mainWindow();
        QTest::mouseClick(main->welcomeDialog()->Command1, Qt::LeftButton);
        // false asks for a later showing, whose caption differs from the start-up one checked in
        // the first test.
        WelcomeDialog *again = main->showWelcome(false);
        QCOMPARE(again->windowTitle(), QStringLiteral("Welcome  to Tessaly 6 Ver 5.0"));
        QTest::mouseClick(again->Command2, Qt::LeftButton);
        QCOMPARE(ended, 1); // Exit ends the program from a later showing too
    }

    void openChoicesCloseTheDialogFirst()
    {
        Startup startup(services());
        startup.start();
        clock.advance(2000);
        MainWindow *main = startup.mainWindow();
        QList<WelcomeDialog::Choice> seen;
        // Starts true, so the check below also fails if the action never ran.
        bool dialogVisibleDuringAction = true;
        // Replaces the handler with one that records each choice and whether the dialog was still
        // shown when the action ran.
        main->welcomeAction = [&](WelcomeDialog::Choice c) {
            seen.append(c);
            dialogVisibleDuringAction = main->welcomeDialog() && main->welcomeDialog()->isVisible();
        };
        QTest::mouseClick(main->welcomeDialog()->Option3, Qt::LeftButton);
        QCOMPARE(seen, QList<WelcomeDialog::Choice>{WelcomeDialog::Choice::OpenExisting});
        QVERIFY(!dialogVisibleDuringAction);
        // Option3 closed the dialog, so it is shown again before Option2 is clicked.
        main->showWelcome(false);
        QTest::mouseClick(main->welcomeDialog()->Option2, Qt::LeftButton);
        QCOMPARE(seen.last(), WelcomeDialog::Choice::Sample);
    }

    // Each row gives the ports listed, the text the combo must show, and whether the open button
    // is enabled.
    void portDiscovery_data()
    {
        QTest::addColumn<QList<SerialPortEntry>>("ports");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("openEnabled");
        QTest::newRow("no port") << QList<SerialPortEntry>{} << QStringLiteral("No Board") << false;
        // A plain serial port is no board, but a path may still be typed in and opened.
        QTest::newRow("no board") << QList<SerialPortEntry>{{QStringLiteral("ttyS0"), {}, {}, 0, 0}}
                                  << QStringLiteral("No Board") << true;
        // The second entry has a description and nonzero ids. The combo is expected to show it
        // even though a plain port is listed first.
        QTest::newRow("a board") << QList<SerialPortEntry>{{QStringLiteral("ttyS0"), {}, {}, 0, 0},
                                                           {QStringLiteral("ttyACM0"), QStringLiteral("Arduino Uno"), {}, 0x2341, 0x0043}}
                                 << QStringLiteral("ttyACM0") << true;
    }

    void portDiscovery()
    {
        QFETCH(QList<SerialPortEntry>, ports);
        // Built directly, without Startup: the ports are looked up when the window is constructed.
        MainWindow main(services(ports));
        QTEST(main.cmbComPort->currentText(), "shown");
        QTEST(main.cmdOpenCom->isEnabled(), "openEnabled");
        QCOMPARE(main.Label27->text(), QStringLiteral("Not Connected"));
        QVERIFY(prompter.asked.isEmpty());
        // Listing ports alone opens none.
        QVERIFY(!main.state.portOpen);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
