/*
 * Drives a shown MainWindow through its serial-port bar and checks the widgets, window state and
 * prompts that result. Each test builds its own window through make(), whose port lister hands
 * back whatever the test put in ports. init() clears that list and the prompter before every test,
 * so counts of prompter.asked start from zero. Tests that need a live device type a PtyBoard path
 * into the port combo and then use its streamed readings, received bytes, hang-up and return to
 * move the window between the connected and dis-connected states.
 */
#include "board/boardlink.h"
#include "board/serialcontrol.h"
#include "controls/ui/progressbar.h"
#include "base/clock.h"
#include "base/prompter.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/messagewindow.h"
#include "engine/interpreter.h"
#include "shell/ui/runcontrol.h"
#include "support/mainwindow.h"
#include "support/ptyboard.h"

#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace qv;
using qvtest::PtyBoard;

class TestPortBar : public QObject
{
    Q_OBJECT

    ScriptedPrompter prompter;
    // Read by the lister lambda through this at each call, not copied at construction, so a test
    // may fill it after the window exists, as scanListsPortsThatOpen does.
    QList<SerialPortEntry> ports;

    // Uses the shared test services with the system clock and replaces only the port lister.
    // show() makes the isVisible checks on the progress bar meaningful, since a widget inside a
    // hidden window never reports itself visible.
    std::unique_ptr<MainWindow> make()
    {
        MainWindow::Services s = qvtest::mainServices(prompter, SystemClock::instance());
        s.portLister = [this] { return ports; };
        auto w = std::make_unique<MainWindow>(s);
        w->show();
        return w;
    }

    // Selecting all of the edit first makes the typed text replace the current entry, such as No
    // Board, rather than being appended to it.
    static void typePort(MainWindow &w, const QString &text)
    {
        w.cmbComPort->lineEdit()->selectAll();
        QTest::keyClicks(w.cmbComPort->lineEdit(), text);
    }

    // Shared check after a port closes or fails to open: the menu caption is back to Open, cport,
    // Image6 and mnuReset are enabled again, and neither the board link nor the window state
    // counts a port as open or a board as connected.
    static void verifyClosedBar(MainWindow &w)
    {
        QCOMPARE(w.action("mnuOpen")->text(), QStringLiteral("Open"));
        QVERIFY(w.cport->isEnabled());
        QVERIFY(w.Image6->isEnabled());
        QVERIFY(w.action("mnuReset")->isEnabled());
        QVERIFY(!w.board->portOpen());
        QVERIFY(!w.state.portOpen);
        QVERIFY(!w.state.boardConnected);
    }

private slots:
    void init()
    {
        // QtTest calls init before each test and each data row, so a fresh prompter keeps one
        // test's prompts out of the next.
        prompter = ScriptedPrompter();
        ports.clear();
    }

    // Of the two listed ports, only the entry carrying a description and identifiers reaches the
    // combo, giving a count of 1, and it becomes the current text. The run control's interpreter
    // must also hold the same board link as the window.
    void loadFindsTheBoard()
    {
        ports = {{"ttyS0", "", "", 0, 0}, {"ttyACM0", "Uno R3", "Arduino", 0x2341, 0x0043}};
        auto w = make();
        QCOMPARE(w->cmbComPort->currentText(), QStringLiteral("ttyACM0"));
        QCOMPARE(w->cmbComPort->count(), 1);
        QVERIFY(w->cmdOpenCom->isEnabled());
        QCOMPARE(w->Label27->text(), QStringLiteral("Not Connected"));
        QCOMPARE(w->action("mnuOpen")->text(), QStringLiteral("Open/Close"));
        QVERIFY(!w->cProcessbar1->isVisible());
        QVERIFY(prompter.asked.isEmpty());
        QVERIFY(w->runControl());
        QCOMPARE(w->runControl()->interpreter().services().board, w->board);
    }

    // With an empty port list the combo reads No Board and the open button is disabled; a click on
    // cport then raises exactly one detection warning.
    void detectionWarnsOnClick()
    {
        auto w = make();
        QCOMPARE(w->cmbComPort->currentText(), QStringLiteral("No Board"));
        QVERIFY(!w->cmdOpenCom->isEnabled());
        QTest::mouseClick(w->cport, Qt::LeftButton);
        QCOMPARE(prompter.asked.size(), 1);
        QVERIFY(prompter.asked[0].text.startsWith("Could not detect connected Board"));
        // A device path typed in can be opened all the same.
        typePort(*w, QStringLiteral("/dev/ttyACM7"));
        QVERIFY(w->cmdOpenCom->isEnabled());
        QCOMPARE(w->board->portText(), QStringLiteral("/dev/ttyACM7"));
    }

    // The path lies inside a fresh temporary directory, so no such device exists; the open fails
    // with one Warning prompt, the bar returns to its closed state and no override cursor is left
    // behind.
    void openMissingPort()
    {
        auto w = make();
        QTemporaryDir dir;
        typePort(*w, dir.filePath("ttyACM9"));
        QTest::mouseClick(w->cmdOpenCom, Qt::LeftButton);
        QCOMPARE(prompter.asked.size(), 1);
        QVERIFY(prompter.asked[0].text.startsWith("Cannot open USB port\r\n"));
        QCOMPARE(prompter.asked[0].icon, PromptIcon::Warning);
        QCOMPARE(w->Label27->text(), QStringLiteral("Not Connected"));
        verifyClosedBar(*w);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Covers one connection over a PtyBoard from start to end: open, streamed readings into Text9
    // and Text6, the mnuSH command, loss of the device, then reopen and close through mnuOpen.
    void openStreamUnplugReopen()
    {
        PtyBoard pty;
        QVERIFY(pty.isValid());
        auto w = make();
        typePort(*w, pty.path());
        QTest::mouseClick(w->cmdOpenCom, Qt::LeftButton);
        QVERIFY(prompter.asked.isEmpty());
        QCOMPARE(w->Label27->text(), QStringLiteral("Connected"));
        QCOMPARE(w->Label27->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QVERIFY(w->Shape3->styleSheet().contains("#00ffff"));
        QCOMPARE(w->action("mnuOpen")->text(), QStringLiteral("Close"));
        QVERIFY(!w->cport->isEnabled());
        QVERIFY(!w->Image6->isEnabled());
        QVERIFY(!w->action("mnuReset")->isEnabled());
        QVERIFY(w->state.portOpen);
        QVERIFY(w->state.boardConnected);

        // QTRY waits up to 5000 ms, letting the event loop carry the streamed channel 0 value of
        // 512 and the sonar reading of 42 into the two text fields.
        pty.setAnalog(0, 512);
        pty.setSonar("42");
        pty.startStreaming(5);
        QTRY_COMPARE_WITH_TIMEOUT(w->Text9->text(), QStringLiteral("512"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(w->Text6->text(), QStringLiteral("42"), 5000);

        // mnuSH sends eight lines, A0,0 to A7,0, of 5 bytes each, which is why the wait is for 40
        // bytes.
        w->runCommand("mnuSH");
        QVERIFY(pty.waitForBytes(40));
        QCOMPARE(pty.received(), QByteArray("A0,0\nA1,0\nA2,0\nA3,0\nA4,0\nA5,0\nA6,0\nA7,0\n"));

        // After hangUp the link must emit haltRun exactly once. Text9 falls back to 0 while Text6
        // keeps 42, and the port path is reported in the message window, not through a prompt.
        QSignalSpy halted(w->board, &BoardLink::haltRun);
        pty.hangUp();
        QTRY_COMPARE_WITH_TIMEOUT(w->Label27->text(), QStringLiteral("Dis-Connected"), 5000);
        QCOMPARE(halted.count(), 1);
        QVERIFY(w->Shape3->styleSheet().contains("#ffc080"));
        QCOMPARE(w->Text9->text(), QStringLiteral("0"));
        QCOMPARE(w->Text6->text(), QStringLiteral("42"));
        verifyClosedBar(*w);
        QVERIFY(w->messages().window());
        QVERIFY(w->messages().window()->txtMessage()->toPlainText().contains(pty.path()));
        QVERIFY(prompter.asked.isEmpty());

        // mnuOpen toggles: once the device is back, the first call connects and the second closes,
        // leaving the underlying port closed.
        QVERIFY(pty.comeBack());
        w->runCommand("mnuOpen");
        QCOMPARE(w->Label27->text(), QStringLiteral("Connected"));
        w->runCommand("mnuOpen");
        QCOMPARE(w->Label27->text(), QStringLiteral("Dis-Connected"));
        QVERIFY(!w->board->port().isOpen());
    }

    // ports is filled after make() so that the scan started by clicking Image6 reads it. Only the
    // pseudo-terminal entry opens, so it ends as the current text. The progress value of 2 matches
    // the two listed entries. The open button stays disabled during the scan, and the scan leaves
    // the port closed.
    void scanListsPortsThatOpen()
    {
        PtyBoard pty;
        QTemporaryDir dir;
        auto w = make();
        ports = {{dir.filePath("ttyUSB9"), "", "", 0, 0}, {pty.path(), "", "", 0, 0}};
        QTest::mouseClick(w->Image6, Qt::LeftButton);
        QVERIFY(w->board->scanning());
        QVERIFY(!w->cmdOpenCom->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!w->board->scanning(), 5000);
        QCOMPARE(w->cmbComPort->currentText(), pty.path());
        QCOMPARE(w->cProcessbar1->Value(), 2);
        QVERIFY(!w->cProcessbar1->isVisible());
        QVERIFY(w->cmdOpenCom->isEnabled());
        QVERIFY(!w->board->port().isOpen());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void driverInstallersInform_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("32 bit") << "AD32";
        QTest::newRow("64 bit") << "AD64";
        QTest::newRow("CH341") << "mnu341";
    }

    // Each of the three entries, AD32, AD64 and mnu341, must give a single Information prompt
    // whose text mentions part of the system.
    void driverInstallersInform()
    {
        QFETCH(QString, entry);
        auto w = make();
        w->action(entry)->trigger();
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].icon, PromptIcon::Information);
        QVERIFY(prompter.asked[0].text.contains("part of the system"));
    }
};

QTEST_MAIN(TestPortBar)
#include "tst_portbar.moc"
