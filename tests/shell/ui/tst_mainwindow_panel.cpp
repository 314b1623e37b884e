/*
 * Checks that the main window's board-panel toolbar button, pressed while the main serial link is
 * open and a flowchart is running, closes that link and pauses the run where it stands. It then
 * checks that the button opens the panel as an application-modal window without asking anything. A
 * PtyBoard pseudo-terminal gives both windows a port path to open. The test opens the panel's own
 * link on the same path and sees the panel send one byte. Closing the panel must delete it and
 * leave the main link closed. Time moves only when the test advances the ManualClock, so block
 * counts are exact.
 */
#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "board/boardlink.h"
#include "board/ui/boardpanelwindow.h"
#include "controls/ui/smoothscrollbar.h"
#include "controls/ui/pushbutton.h"
#include "document/document.h"
#include "engine/enginerig.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/runcontrol.h"
#include "support/ptyboard.h"
#include "support/mainwindow.h"

using namespace qv;
using namespace qv::test;
using qvtest::PtyBoard;

class TestFrmMainPanel : public QObject
{
    Q_OBJECT

    ManualClock clock;
    ScriptedPrompter prompter;

private slots:
    void toolbarOpensThePanelOnItsOwnLink()
    {
        PtyBoard pty;
        QVERIFY(pty.isValid());
        // The window uses the fixture's prompter and clock, so any question it asks lands in
        // prompter.asked and the run steps only as the clock is advanced.
        auto w = std::make_unique<MainWindow>(qvtest::mainServices(prompter, clock));
        w->show();

        // The main link is open and a flowchart runs.
        w->cmbComPort->lineEdit()->selectAll();
        QTest::keyClicks(w->cmbComPort->lineEdit(), pty.path());
        QTest::mouseClick(w->cmdOpenCom, Qt::LeftButton);
        QCOMPARE(w->Label27->text(), QStringLiteral("Connected"));
        Interpreter &in = w->runControl()->interpreter();
        EngineRig::buildInto(*w->document(), {"id1 START", "id2 INTERSECTION", "id3 INTERSECTION", "id1>id2",
                                              "id2>id3", "id3>id2"});
        w->document()->setModified(false);
        // At a 100 ms delay, 300 ms on the clock gets the ring going; ran keeps the count so the
        // pause can later be shown to run nothing more.
        w->scroll_ExecutionDelay->setValue(100);
        QTest::mouseClick(w->Image11, Qt::LeftButton);
        clock.advance(300);
        QVERIFY(in.isRunning());
        const quint64 ran = in.blocksExecuted();

        QTest::mouseClick(w->image(QStringLiteral("Image28")), Qt::LeftButton);
        QCOMPARE(w->Label27->text(), QStringLiteral("Dis-Connected"));
        QCOMPARE(w->action(QStringLiteral("mnuOpen"))->text(), QStringLiteral("Open"));
        QVERIFY(!w->board->portOpen());
        QVERIFY(w->cport->isEnabled());
        QVERIFY(w->image(QStringLiteral("Image6"))->isEnabled());
        QVERIFY(in.isPaused()); // halted where it stood, not ended
        // A further second adds no blocks, proving the run is held rather than merely slowed.
        clock.advance(1000);
        QCOMPARE(in.blocksExecuted(), ran);

        auto *panel = w->findChild<BoardPanelWindow *>();
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->windowModality(), Qt::ApplicationModal);
        QVERIFY(prompter.asked.isEmpty());

        // The board is free for the panel's own link.
        pty.clearReceived();
        // Received bytes were cleared above, so the comparison below sees only what the panel's
        // open sent.
        panel->cmbComPort->lineEdit()->selectAll();
        QTest::keyClicks(panel->cmbComPort->lineEdit(), pty.path());
        QTest::mouseClick(panel->cmdOpenCom, Qt::LeftButton);
        QVERIFY(pty.waitForBytes(1));
        QCOMPARE(pty.received(), QByteArray("*"));
        QCOMPARE(panel->cmdOpenCom->text(), QStringLiteral("CLOSE"));

        // Closing the panel leaves the main link closed.
        QPointer<BoardPanelWindow> gone(panel);
        // The QPointer clears only when the panel object is deleted, which may happen after event
        // processing, so the check below retries until it does.
        QTest::mouseClick(panel->Command2, Qt::LeftButton);
        QTRY_VERIFY(gone.isNull());
        QVERIFY(!w->board->portOpen());
        QCOMPARE(w->Label27->text(), QStringLiteral("Dis-Connected"));
        QVERIFY(prompter.asked.isEmpty());
    }
};

QTEST_MAIN(TestFrmMainPanel)
#include "tst_mainwindow_panel.moc"
