/*
 * Exercises the monitor windows a run feeds: the counter, the strip chart, the gauge, the two
 * progress charts, the image viewer and the on-delay timer view. Most tests build a bare
 * MonitorWindows on a ManualClock and push values through its setters. Each advance of the clock
 * is what lets timer-driven drawing happen, so assertions about drawn output follow an advance.
 * The remaining tests build a whole MainWindow through Main, open windows through its commands,
 * and check that the opened windows are the ones the interpreter's services reach.
 */
#include <QtTest>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QTemporaryDir>
#include <QWindow>

#include "base/clock.h"
#include "base/prompter.h"
#include "base/ui/colours.h"
#include "board/portdiscovery.h"
#include "controls/ui/progressbar.h"
#include "controls/ui/pushbutton.h"
#include "engine/enginerig.h"
#include "engine/interpreter.h"
#include "engine/ondelay_timers.h"
#include "engine/ui/ondelaytimerwindow.h"
#include "engine/variables.h"
#include "runtime_windows/monitors.h"
#include "runtime_windows/ui/counterwindow.h"
#include "runtime_windows/ui/gaugewindow.h"
#include "runtime_windows/ui/imageviewerwindow.h"
#include "runtime_windows/ui/monitorwindows.h"
#include "runtime_windows/ui/progresschartwindow.h"
#include "runtime_windows/ui/stripchartwindow.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/runcontrol.h"
#include "support/mainwindow.h"

using namespace qv;

namespace {

// Writes a 40x30 solid red picture; QImage::save picks the format from the suffix, so callers pass
// a .bmp path. A false return stops the caller's QVERIFY before anything loads it.
bool saveRedPicture(const QString &path)
{
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    return red.save(path);
}

// The colour of a needle pixel: red, as the gauge draws it.
bool reddish(const QColor &c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }

// clock and prompter are declared before w, so both exist when w is built with them and outlive
// it, since members are destroyed in reverse order.
struct Main
{
    ManualClock clock;
    ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> w;
    Main()
    {
        w = std::make_unique<MainWindow>(qvtest::mainServices(prompter, clock));
    }
    // Finds the monitor set by its object name; the result is null when the main window has none.
    MonitorWindows *monitors() const { return w->findChild<MonitorWindows *>(QStringLiteral("monitorWindows")); }
    template <typename T>
    QList<T *> windows(const QString &name) const
    {
        QList<T *> found;
        // Keeps a top-level widget only when it has type T, the given object name and is not
        // hidden, so a closed window left alive does not count as a second copy.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<T *>(top); t && t->objectName() == name && !t->testAttribute(Qt::WA_WState_Hidden))
                found << t;
        return found;
    }
};

} // namespace

class TestMonitorWindows : public QObject
{
    Q_OBJECT
private slots:
    // Text1 shows the text verbatim, while the digits are six places wide: "12.7" rounds to 000013
    // and text that is not a number shows all zeros.
    void counterDrawsWhatItIsGiven_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");
        QTest::newRow("42") << "42" << "000042";
        QTest::newRow("12.7") << "12.7" << "000013";
        QTest::newRow("abc") << "abc" << "000000";
    }
    void counterDrawsWhatItIsGiven()
    {
        QFETCH(QString, text);
        QFETCH(QString, digits);
        ManualClock clock;
        MonitorWindows m(clock, nullptr);
        CounterWindow *c = m.showCounter();
        QCOMPARE(c->windowTitle(), QStringLiteral("Counter Window"));
        QCOMPARE(c->shownDigits(), QStringLiteral("000000"));
        QCOMPARE(c->Text1->text(), QStringLiteral("0"));
        QVERIFY(m.isOpen(MonitorLink::Monitor::Counter));
        m.setCounterText(text);
        QCOMPARE(c->Text1->text(), text);
        // The digits are read only after the clock advances 10, so the check covers the timed
        // update.
        clock.advance(10);
        QCOMPARE(c->shownDigits(), digits);
        // The picture shows the strip's cells in that order.
        const QImage shown = c->grab().toImage();
        const QImage strip = CounterWindow::digitStrip().toImage();
        // Each of the six cells is sampled at its centre. With cell 40.8 and i = 2, x = int(81.6 +
        // 20.4) = 102, and the strip is sampled at the centre of the cell counterCell gives for
        // that digit.
        const double cell = 40.8;
        for (int i = 0; i < 6; ++i) {
            const int x = int(i * cell + cell / 2), sx = int(counterCell(digits.at(i)) * cell + cell / 2);
            QCOMPARE(shown.pixelColor(x, 20), strip.pixelColor(sx, 20));
        }
        c->close();
        // Flushing the deferred deletes destroys the closed window, so MonitorWindows no longer
        // reports it open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m.isOpen(MonitorLink::Monitor::Counter));
        // A timer left on the destroyed window would run here and fail the test.
        clock.advance(100); // no timer of a closed window runs
    }

    void chartPlotsTheIncomingValue()
    {
        ManualClock clock;
        MonitorWindows m(clock, nullptr);
        StripChartWindow *g = m.showChart();
        QCOMPARE(g->windowTitle(), QStringLiteral("Analysis Chart"));
        QCOMPARE(g->cboDrawStyle->currentIndex(), 2);
        QVERIFY(QTest::qWaitForWindowExposed(g));
        const QImage look = g->cboDrawStyle->grab().toImage(); // the flat look's one-pixel border
        QCOMPARE(look.pixel(0, look.height() / 2), g->palette().color(QPalette::Dark).rgb());
        // The time scroll starts at 25 and lblTime mirrors it. The grid maxima, 481 and 201, are
        // the W and H used for pixel positions below.
        QCOMPARE(g->HScroll2->value(), 25);
        QCOMPARE(g->lblTime->text(), QStringLiteral("25"));
        QCOMPARE(g->hsGridX->maximum(), 481);
        QCOMPARE(g->hsGridY->maximum(), 201);
        clock.advance(25);
        QCOMPARE(g->Label2->text(), QStringLiteral(".")); // right after opening: a lone point
        // The input keeps its leading space as a run would send it; the label shows 12.5 while the
        // history buffer holds 12.
        m.setChartInput(QStringLiteral(" 12.5"));
        clock.advance(25);
        QCOMPARE(g->Label2->text(), QStringLiteral("12.5"));
        // A value v is drawn on row H - v, so 12 lands on row 189 and 150 on row 51.
        const int H = 201, W = 481;
        QCOMPARE(g->chart().buffer().last(), int16_t(12));
        // The newest value stands in column W, just past the right edge; a tick later it is in view.
        clock.advance(25);
        QCOMPARE(g->surface().pixelColor(W - 1, H - 12), toQColor(0x00FFFF00));
        QCOMPARE(g->surface().pixelColor(W - 3, H - 12), toQColor(0x00400000));
        // Dots: the same history, drawn as points.
        g->cboDrawStyle->setCurrentIndex(0);
        clock.advance(25);
        QCOMPARE(g->surface().pixelColor(W - 2, H - 12), toQColor(0x00FFFF00));
        // In dots mode the pixel between two points keeps the background colour, where the line
        // style would have joined them.
        QCOMPARE(g->surface().pixelColor(W - 3, H - 6), toQColor(0x00400000)); // no line between dots
        // Scrolling time 0 stops the chart; moving it back restarts it.
        g->HScroll2->setValue(0);
        QVERIFY(!g->timerActive());
        g->HScroll2->setValue(40);
        QVERIFY(g->timerActive());
        // While a value beyond 16 bits is held the chart stands still: no scrolling, no new points.
        m.setChartInput(QStringLiteral(" 40000"));
        clock.advance(40);
        QCOMPARE(g->Label2->text(), QStringLiteral("40000."));
        const QImage held = g->surface().copy();
        const QVector<int16_t> buffer = g->chart().buffer();
        // Five more out-of-range inputs, each followed by a tick, must leave both the surface and
        // the buffer exactly as held.
        for (int i = 0; i < 5; ++i) {
            m.setChartInput(QStringLiteral(" 40000"));
            clock.advance(40);
        }
        QCOMPARE(g->surface(), held);
        QCOMPARE(g->chart().buffer(), buffer);
        QVERIFY(g->surface().pixelColor(W - 1, 0) != toQColor(0x00FFFF00)); // nothing on the top row
        // A value that fits moves it on again.
        m.setChartInput(QStringLiteral(" 150"));
        // Eighty ticks with 150 resume scrolling, and the point appears at column W - 1.
        clock.advance(80);
        QCOMPARE(g->Label2->text(), QStringLiteral("150."));
        QVERIFY(g->surface() != held);
        QCOMPARE(g->surface().pixelColor(W - 1, H - 150), toQColor(0x00FFFF00));
        // Command1 closes the chart, and the deferred delete then removes it from the open set.
        g->Command1->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m.isOpen(MonitorLink::Monitor::Chart));
    }

    // needleDraws counts redraws, so setting the same value twice must add only one.
    void gaugeNeedle()
    {
        ManualClock clock;
        MonitorWindows m(clock, nullptr);
        GaugeWindow *g = m.showGauge();
        QCOMPARE(g->windowTitle(), QStringLiteral("Analog Data Display"));
        QCOMPARE(g->Label4->text(), QStringLiteral("0"));
        const int drawn = g->needleDraws();
        m.setGaugeValue(75);
        QCOMPARE(g->Label4->text(), QStringLiteral("75"));
        QCOMPARE(g->needleDraws(), drawn + 1);
        // The geometry is computed for a 252x129 dial, and needleTip gives the tip for a value on
        // it.
        const GaugeGeometry geo = gaugeGeometry(QSize(252, 129));
        const QImage dial = g->dial().toImage();
        // Along the needle at 225 degrees, up and to the left of the pivot.
        const QPointF mid = (QPointF(geo.cx, geo.cy) + needleTip(geo, 75)) / 2;
        QVERIFY(reddish(dial.pixelColor(mid.toPoint())));
        QVERIFY(!reddish(dial.pixelColor(QPointF((QPointF(geo.cx, geo.cy) + needleTip(geo, 0)) / 2).toPoint())));
        m.setGaugeValue(75); // the same value: no redraw
        QCOMPARE(g->needleDraws(), drawn + 1);
        // After moving to 300, the old midpoint is no longer red, so each redraw erases the
        // previous needle.
        m.setGaugeValue(300);
        const QImage right = g->dial().toImage();
        QVERIFY(reddish(right.pixelColor(((QPointF(geo.cx, geo.cy) + needleTip(geo, 300)) / 2).toPoint())));
        QVERIFY(!reddish(right.pixelColor(mid.toPoint()))); // only the latest needle
    }

    // The two windows are distinct and carry numbered titles and label names; setProgress routes
    // by that number.
    void progressCharts()
    {
        ManualClock clock;
        MonitorWindows m(clock, nullptr);
        ProgressChartWindow *p1 = m.showProgress(1);
        ProgressChartWindow *p2 = m.showProgress(2);
        QCOMPARE(p1->windowTitle(), QStringLiteral("Progress Chart 1"));
        QCOMPARE(p2->windowTitle(), QStringLiteral("Progress Chart 2"));
        QCOMPARE(p2->valueLabel->objectName(), QStringLiteral("dValue2"));
        // Out-of-range values are clamped: 2000 fills the bar at 1023 and -5 gives 0, while the
        // label keeps the text as given.
        m.setProgress(1, 2000, QStringLiteral("2000"));
        QCOMPARE(p1->cProcessbar1->Value(), 1023); // the whole bar
        QCOMPARE(p1->valueLabel->text(), QStringLiteral("2000"));
        m.setProgress(2, -5, QStringLiteral("-5"));
        QCOMPARE(p2->cProcessbar1->Value(), 0);
        QCOMPARE(p2->valueLabel->text(), QStringLiteral("-5"));
        m.setProgress(1, 512, QStringLiteral("512"));
        // 512 on a 200-pixel bar draws 100 pixels, half its length.
        QCOMPARE(progressBarLength(p1->cProcessbar1->Value(), p1->cProcessbar1->Max(), 200), 100);
    }

    void imageViewer()
    {
        QTemporaryDir dir;
        QVERIFY(saveRedPicture(dir.filePath("red.bmp")));
        ManualClock clock;
        MonitorWindows m(clock, nullptr);
        QVERIFY(!m.isOpen(MonitorLink::Monitor::ImageViewer));
        ImageViewerWindow *v = m.showImageViewer();
        QCOMPARE(v->windowTitle(), QStringLiteral("ImageViewer"));
        m.showImage(dir.filePath("red.bmp"), QStringLiteral("Red"));
        QCOMPARE(v->Label1->text(), QStringLiteral("Red"));
        QVERIFY(!v->Image1->pixmap().isNull());
        // A file that fails to load keeps the old pixmap, yet the caption still changes.
        m.showImage(dir.filePath("missing.bmp"), QStringLiteral("Still"));
        QVERIFY(!v->Image1->pixmap().isNull()); // a file that does not load leaves the picture
        QCOMPARE(v->Label1->text(), QStringLiteral("Still"));
        // The image fills the whole client area. The caption is centred, with its bottom 100/15 ≈
        // 6.7 pixels above the bottom edge, near row 393 of 400.
        v->resize(600, 400);
        QCOMPARE(v->Image1->geometry(), QRect(0, 0, 600, 400));
        QVERIFY(qAbs(v->Label1->geometry().center().x() - 300) <= 1);
        QVERIFY(qAbs(v->Label1->geometry().bottom() + 1 - (400 - 100 / 15.0)) <= 1); // 100 twips above the bottom
        // An empty path clears the picture.
        m.showImage(QString(), QString());
        QVERIFY(v->Image1->pixmap().isNull());
    }

    // The viewer belongs to the main window like the monitors: a window of a kind the window system
    // keeps above its owner, so pressing Run does not bury the pictures the run shows.
    void imageViewerStaysOverTheMainWindowAfterRun()
    {
        QTemporaryDir dir;
        QVERIFY(saveRedPicture(dir.filePath("red.bmp")));
        Main main;
        main.w->show();
        main.w->runCommand(QStringLiteral("Image4"));
        ImageViewerWindow *v = main.monitors()->imageViewer();
        QVERIFY(v);
        // The flow goes START, then an ImageViewer step with path|caption, then STOP.
        test::EngineRig::buildInto(*main.w->document(), {"id1 START", "id2 ImageViewer|" + dir.filePath("red.bmp") + "|Red",
                                                   "id3 STOP", "id1>id2", "id2>id3"});
        main.w->document()->setModified(false);
        // Image11 starts the run; 50 ticks are enough for it to reach STOP.
        QTest::mouseClick(main.w->Image11, Qt::LeftButton);
        main.clock.advance(50);
        Interpreter &in = main.w->runControl()->interpreter();
        QVERIFY(in.isStopped());
        QCOMPARE(v->Label1->text(), QStringLiteral("Red"));
        QVERIFY(v->isVisible());
        QVERIFY(v->windowHandle());
        // The viewer's native window is transient for the main window, whose window kind keeps it
        // above its owner.
        QCOMPARE(v->windowHandle()->transientParent(), main.w->windowHandle());
        const Qt::WindowType kind = v->windowHandle()->type();
        QVERIFY2(kind == Qt::Dialog || kind == Qt::Tool, "a plain window is not kept above its owner");
        // Still a picture window the user sizes, with its own buttons.
        QVERIFY(v->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(v->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(v->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    // Each pair of commands opens one window kind; opening again must reuse the existing window
    // instead of adding one.
    void openersGiveOneWindowEach()
    {
        Main main;
        main.w->runCommand(QStringLiteral("Image2"));
        main.w->runCommand(QStringLiteral("mnucounter"));
        main.w->runCommand(QStringLiteral("mnupcounter"));
        QCOMPARE(main.windows<CounterWindow>(QStringLiteral("Counter")).size(), 1);
        QVERIFY(main.monitors()->isOpen(MonitorLink::Monitor::Counter));
        main.w->runCommand(QStringLiteral("Image1"));
        main.w->runCommand(QStringLiteral("mnuAnalog"));
        QCOMPARE(main.windows<StripChartWindow>(QStringLiteral("frmSgraph")).size(), 1);
        main.w->runCommand(QStringLiteral("Image36"));
        main.w->runCommand(QStringLiteral("Image36"));
        QCOMPARE(main.windows<GaugeWindow>(QStringLiteral("frmGauge")).size(), 1);
        main.w->runCommand(QStringLiteral("Image4"));
        QVERIFY(main.monitors()->isOpen(MonitorLink::Monitor::ImageViewer));
        // Progress Chart 1 is reached through its View menu action, found by object name, to cover
        // the menu path as well as runCommand.
        auto *view = main.w->findChild<QMenu *>(QStringLiteral("mnuView"));
        QAction *p1 = nullptr;
        for (QAction *a : view->actions())
            if (a->objectName() == QLatin1String("mnuProgress1"))
                p1 = a;
        QVERIFY(p1);
        QCOMPARE(p1->text(), QStringLiteral("Progress Chart 1"));
        p1->trigger();
        QVERIFY(main.monitors()->isOpen(MonitorLink::Monitor::Progress1));
        main.w->runCommand(QStringLiteral("mnuProgress2"));
        QVERIFY(main.monitors()->isOpen(MonitorLink::Monitor::Progress2));
        // The run reaches the windows the openers made.
        QCOMPARE(main.w->runControl()->interpreter().services().monitors, main.monitors());
    }

    // A timer started before its window opens must already show its state when the window appears.
    void timerRowFilledBeforeTheWindowOpens()
    {
        Main main;
        Interpreter &in = main.w->runControl()->interpreter();
        OnDelayTimers *timers = in.services().timers;
        QVERIFY(timers);
        VariableStore vars;
        // Timer 4 starts with preset "3" against an empty variable store, and 1000 ticks pass
        // before Image27 opens the view.
        timers->start(4, QStringLiteral("3"), &vars);
        main.clock.advance(1000);
        main.w->runCommand(QStringLiteral("Image27"));
        OnDelayTimerWindow *f = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("Form9") && top->isVisible())
                f = qobject_cast<OnDelayTimerWindow *>(top);
        QVERIFY(f);
        // Boxes 13 to 15 show "3", "1" and "OFF" for this timer.
        QCOMPARE(f->box(13)->text(), QStringLiteral("3"));
        QCOMPARE(f->box(14)->text(), QStringLiteral("1"));
        QCOMPARE(f->box(15)->text(), QStringLiteral("OFF"));
    }
};

QTEST_MAIN(TestMonitorWindows)
#include "tst_monitorwindows.moc"
