/*
 * Tests the timer window against OnDelayTimers driven by a ManualClock, so time moves only when a
 * test calls advance. Each timer n owns three boxes, Text(3n+1) to Text(3n+3), holding its preset,
 * its elapsed seconds and its OFF/ON state, as the cases for timers 0, 2, 4 and 9 show. Every
 * check comes straight after start, advance, reset or blankRow with no event-loop wait, so the
 * window must rewrite its boxes at once. The last case goes through MainWindow to check that the
 * window opened by a run command shows the same timer set the interpreter's services hold.
 */
#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include "engine/ondelay_timers.h"
#include "engine/ui/ondelaytimerwindow.h"
#include "engine/variables.h"
#include "base/clock.h"
#include "base/prompter.h"
#include "shell/ui/mainwindow.h"
#include "engine/interpreter.h"
#include "engine/services.h"
#include "shell/ui/runcontrol.h"
#include "board/portdiscovery.h"
#include "support/mainwindow.h"

using namespace qv;

class TestOnDelayTimerWindow : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void showsTimersStartedBeforeItExisted();
    void followsTheTimer();
    void closingStartsFromEmptyBoxes();
    void mainWindowShowsTheRunsTimers();
};

namespace {
// Reads the box's Base palette colour, the fill that marks a row's state, which the text alone
// does not show.
QColor back(QLineEdit *box) { return box->palette().color(QPalette::Base); }
}

void TestOnDelayTimerWindow::layout()
{
    ManualClock clock;
    OnDelayTimers timers(&clock);
    OnDelayTimerWindow w(&timers);
    QCOMPARE(w.windowTitle(), QStringLiteral("Time ON Delay"));
    QCOMPARE(w.size(), QSize(210, 269));
    QVERIFY(w.windowFlags() & Qt::Tool);
    for (int i = 1; i <= 30; ++i)
        QVERIFY(w.findChild<QLineEdit *>(QStringLiteral("Text%1").arg(i)));
    QCOMPARE(w.box(3)->text(), QString());
    // An unused row's state box is empty but still filled with (0xC0, 0, 0), a different fill from
    // the OFF one checked later.
    QCOMPARE(back(w.box(3)), QColor(0xC0, 0, 0));
    QVERIFY(w.findChild<QLabel *>() != nullptr);
    // Row k lies 360 twips (24 pixels) below row k-1.
    QCOMPARE(w.box(4)->y() - w.box(1)->y(), 24);
}

void TestOnDelayTimerWindow::showsTimersStartedBeforeItExisted()
{
    ManualClock clock;
    OnDelayTimers timers(&clock);
    VariableStore vars;
    // Timer 2 maps to boxes 7, 8 and 9 (3 × 2 + 1 onward); it runs for 1000 ms before the window
    // exists, so the window must read the timer's current state when it is built.
    timers.start(2, QStringLiteral("5"), &vars);
    clock.advance(1000);
    OnDelayTimerWindow w(&timers);
    QCOMPARE(w.box(7)->text(), QStringLiteral("5"));
    // Elapsed time is shown in seconds: 1000 ms reads as 1.
    QCOMPARE(w.box(8)->text(), QStringLiteral("1"));
    QCOMPARE(w.box(9)->text(), QStringLiteral("OFF"));
    QCOMPARE(back(w.box(9)), QColor(0xFF, 0, 0));
}

void TestOnDelayTimerWindow::followsTheTimer()
{
    ManualClock clock;
    OnDelayTimers timers(&clock);
    VariableStore vars;
    OnDelayTimerWindow w(&timers);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Timer 9 uses boxes 28 to 30; its state reads OFF from the moment it starts.
    timers.start(9, QStringLiteral("1.5"), &vars);
    QCOMPARE(w.box(30)->text(), QStringLiteral("OFF"));
    clock.advance(500);
    QCOMPARE(w.box(28)->text(), QStringLiteral("1.5"));
    // 500 ms shows as 0.5, so fractions of a second are kept.
    QCOMPARE(w.box(29)->text(), QStringLiteral("0.5"));
    clock.advance(500);
    QCOMPARE(w.box(30)->text(), QStringLiteral("ON"));
    QCOMPARE(back(w.box(30)), QColor(0, 0xFF, 0));
    // Reaching the 1.5 s preset also sets TM9 to 1 in the store passed to start.
    QCOMPARE(vars.ifVarGetValue(QStringLiteral("TM9")), QStringLiteral("1"));
    timers.reset(9);
    QCOMPARE(w.box(30)->text(), QStringLiteral("OFF"));
    // Blanking row 0 empties its preset box while its state box still reads OFF.
    timers.blankRow(0);
    QCOMPARE(w.box(1)->text(), QString());
    QCOMPARE(w.box(3)->text(), QStringLiteral("OFF"));
}

void TestOnDelayTimerWindow::closingStartsFromEmptyBoxes()
{
    ManualClock clock;
    OnDelayTimers timers(&clock);
    VariableStore vars;
    QWidget owner;
    timers.start(0, QStringLiteral("10"), &vars);
    clock.advance(100);
    // showWindow and instance share one window per timer set and owner; closing deletes it, so a
    // QPointer is used to see it go null.
    QPointer<OnDelayTimerWindow> first = OnDelayTimerWindow::showWindow(&timers, &owner);
    QCOMPARE(OnDelayTimerWindow::instance(&timers, &owner), first.data());
    QCOMPARE(first->box(3)->text(), QStringLiteral("OFF"));
    first->close();
    QTRY_VERIFY(first.isNull());
    // After the deletion, instance builds a fresh hidden window whose boxes start empty instead of
    // re-reading the running timer.
    OnDelayTimerWindow *second = OnDelayTimerWindow::instance(&timers, &owner);
    QVERIFY(second->isHidden());
    QCOMPARE(second->box(3)->text(), QString());
    clock.advance(100); // the running timer writes its boxes again
    QCOMPARE(second->box(1)->text(), QStringLiteral("10"));
    // The update refills the preset and elapsed boxes but leaves the state box empty.
    QCOMPARE(second->box(3)->text(), QString());
}

void TestOnDelayTimerWindow::mainWindowShowsTheRunsTimers()
{
    ScriptedPrompter prompter;
    ManualClock clock;
    MainWindow main(qvtest::mainServices(prompter, clock));
    Interpreter &in = main.runControl()->interpreter();
    OnDelayTimers *timers = in.services().timers;
    QVERIFY(timers);
    QVERIFY(in.services().web);
    // Timer 4 fills boxes 13 to 15; the Image27 command opens the window as a child of the main
    // window.
    timers->start(4, QStringLiteral("3"), &in.vars());
    main.runCommand(QStringLiteral("Image27"));
    OnDelayTimerWindow *w = main.findChild<OnDelayTimerWindow *>();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->box(15)->text(), QStringLiteral("OFF"));
    // Running mnuTimer while the window is open must reuse it, leaving exactly one.
    main.runCommand(QStringLiteral("mnuTimer"));
    QCOMPARE(main.findChildren<OnDelayTimerWindow *>().size(), 1);
    w->close();
}

QTEST_MAIN(TestOnDelayTimerWindow)
#include "tst_ondelaytimerwindow.moc"
