/*
 * Exercises SmoothScrollBar with Qt Test. It checks the defaults, how each setter clamps its
 * property while keeping Min <= Value <= Max, and the part layout in long and short bars. It also
 * covers the glide that eases Value toward TargetValue, and wheel input on the bar, on a tracked
 * widget and with Shift sent to an attached horizontal bar. Further tests cover held arrow and
 * track repeats, thumb dragging, a held press ending when the mouse is taken, and painting in each
 * Style. Timing tests install a SteppedTimerSource through ScopedTimerSource and step it with
 * timers.advance, so ChangeDelay, repeat intervals and glide ticks are checked exactly.
 */
#include <QtTest>

#include "controls/controltimer.h"
#include "controls/ui/smoothscrollbar.h"

#include <QStyle>
#include <QStyleFactory>

using namespace qv;
using namespace qv::scrollrules;

class TestSmoothScrollBar : public QObject
{
    Q_OBJECT

    static void wheel(QWidget *target, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The event sits at the widget's centre and carries only a vertical angle delta; sendEvent
        // delivers it at once, so the bar has handled it when the call returns.
        const QPointF pos(target->width() / 2.0, target->height() / 2.0);
        // A delta of -120 is one notch that the tests below see raise the value; 120 lowers it.
        QWheelEvent ev(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &ev);
    }

    // Steps time until the bar stops gliding; returns the values it took on the way.
    static QList<int> glide(SteppedTimerSource &timers, SmoothScrollBar &bar)
    {
        QList<int> values;
        // The lambda captures the local list by reference, so the connection has to be removed
        // before the list is destroyed.
        auto c = QObject::connect(&bar, &SmoothScrollBar::Change, [&] { values << bar.Value(); });
        // The cap of 1000 ticks of 10 ms turns a glide that never settles into a failed comparison
        // instead of a hang.
        for (int i = 0; i < 1000 && bar.isSmoothing(); ++i)
            timers.advance(10);
        QObject::disconnect(c);
        return values;
    }

private slots:
    void newControlDefaults()
    {
        SmoothScrollBar bar;
        // These defaults are the baseline the other tests start from: Max 100 and LargeChange 40
        // set the thumb sizes below, and WheelChange 3000 is lowered wherever a wheel notch is
        // measured.
        QCOMPARE(bar.Min(), 0);
        QCOMPARE(bar.Max(), 100);
        QCOMPARE(bar.SmallChange(), 10);
        QCOMPARE(bar.LargeChange(), 40);
        QCOMPARE(bar.ChangeDelay(), 250);
        QCOMPARE(bar.ChangeFrequency(), 75);
        QCOMPARE(bar.Style(), 1);
        QCOMPARE(bar.SmoothScrollFactor(), 0.15f);
        QCOMPARE(bar.WheelChange(), 3000);
        QVERIFY(bar.ShowButtons());
        QVERIFY(SmoothScrollBar::AboutText().startsWith(QStringLiteral("ucScrollbar 1.0.9")));
    }

    void setters_data()
    {
        QTest::addColumn<QString>("script"); // property=value steps, applied in order
        QTest::addColumn<QString>("expect"); // property=value read back afterwards
        QTest::addColumn<int>("changes");
        // Max 50 below Min 80 is raised to Min, and Value 90 follows down to 80. The one Change
        // counted comes from setValue(90), so a Value moved by Min or Max raises none.
        QTest::newRow("Max below Min") << "Max=500;Value=90;Min=80;Max=50" << "Min=80;Max=80;Value=80" << 1;
        // Min 150 above Max is lowered to 100, and Value 60 is lifted to it; again only the
        // setValue call counts.
        QTest::newRow("Min above Max") << "Value=60;Min=150" << "Min=100;Max=100;Value=100" << 1;
        QTest::newRow("Value beyond the range") << "Max=500;Value=1000" << "Value=500" << 1;
        // Value 700 is clamped to 500, which the value already holds, so no second Change is
        // raised.
        QTest::newRow("Value at the limit again") << "Max=500;Value=1000;Value=700" << "Value=500" << 1;
        // -3 clamps to 0, the value it already had, so no Change is raised.
        QTest::newRow("Value below Min") << "Value=-3" << "Value=0" << 0;
        // The timing and step properties have floors: 25 ms for ChangeFrequency, 0 for
        // ChangeDelay, and 1 for SmallChange and LargeChange.
        QTest::newRow("ChangeFrequency below 25") << "ChangeFrequency=10" << "ChangeFrequency=25" << 0;
        QTest::newRow("ChangeDelay negative") << "ChangeDelay=-5" << "ChangeDelay=0" << 0;
        QTest::newRow("SmallChange 0") << "SmallChange=0" << "SmallChange=1" << 0;
        QTest::newRow("LargeChange 0") << "LargeChange=0" << "LargeChange=1" << 0;
        // Style is held in 0..3 and Orientation in 0..1, each clamped to the nearer end.
        QTest::newRow("unknown Style") << "Style=7" << "Style=3" << 0;
        QTest::newRow("negative Style") << "Style=-2" << "Style=0" << 0;
        QTest::newRow("Orientation -1") << "Orientation=-1" << "Orientation=0" << 0;
        QTest::newRow("Orientation 5") << "Orientation=5" << "Orientation=1" << 0;
        // LargeChange is capped at the range, Max − Min = 10, and the cap is not undone when Max
        // grows again.
        QTest::newRow("LargeChange above the range") << "Max=10;LargeChange=40" << "LargeChange=10" << 0;
        QTest::newRow("... and stays when Max grows") << "Max=10;LargeChange=40;Max=100" << "LargeChange=10" << 0;
    }

    void setters()
    {
        QFETCH(QString, script);
        QFETCH(QString, expect);
        QFETCH(int, changes);
        SmoothScrollBar bar;
        bar.resize(17, 200);
        QSignalSpy change(&bar, &SmoothScrollBar::Change);
        const QHash<QString, std::function<void(int)>> set = {
            {"Min", [&](int v) { bar.setMin(v); }},
            {"Max", [&](int v) { bar.setMax(v); }},
            {"Value", [&](int v) { bar.setValue(v); }},
            {"SmallChange", [&](int v) { bar.setSmallChange(v); }},
            {"LargeChange", [&](int v) { bar.setLargeChange(v); }},
            {"ChangeDelay", [&](int v) { bar.setChangeDelay(v); }},
            {"ChangeFrequency", [&](int v) { bar.setChangeFrequency(v); }},
            {"Style", [&](int v) { bar.setStyle(v); }},
            {"Orientation", [&](int v) { bar.setOrientation(v); }},
        };
        const QHash<QString, std::function<int()>> get = {
            {"Min", [&] { return bar.Min(); }},
            {"Max", [&] { return bar.Max(); }},
            {"Value", [&] { return bar.Value(); }},
            {"SmallChange", [&] { return bar.SmallChange(); }},
            {"LargeChange", [&] { return bar.LargeChange(); }},
            {"ChangeDelay", [&] { return bar.ChangeDelay(); }},
            {"ChangeFrequency", [&] { return bar.ChangeFrequency(); }},
            {"Style", [&] { return bar.Style(); }},
            {"Orientation", [&] { return bar.Orientation(); }},
        };
        // Steps run in script order, because clamping makes the result depend on that order.
        for (const QString &step : script.split(QLatin1Char(';'))) {
            const QStringList kv = step.split(QLatin1Char('='));
            set.value(kv[0])(kv[1].toInt());
        }
        for (const QString &step : expect.split(QLatin1Char(';'))) {
            const QStringList kv = step.split(QLatin1Char('='));
            QCOMPARE(get.value(kv[0])(), kv[1].toInt());
        }
        QCOMPARE(change.count(), changes);
        // Whatever the script, Value ends inside Min..Max.
        QVERIFY(bar.Min() <= bar.Value() && bar.Value() <= bar.Max());
    }

    void layoutOfA17By200Bar()
    {
        SmoothScrollBar bar;
        // A 17-by-200 bar has arrows at 0..17 and 183..200, leaving a 166-pixel track.
        bar.resize(17, 200);
        bar.setValue(50);
        const Layout &l = bar.layout();
        QCOMPARE(l.arrow1, (Box{0, 0, 17, 17}));
        QCOMPARE(l.arrow2, (Box{0, 183, 17, 200}));
        QVERIFY(l.trackVisible);
        // 66 is LargeChange 40 over the range 100 times the 166-pixel track, rounded down. The
        // remaining 100 pixels of travel put Value 50 at 17 + 50 = 67.
        QCOMPARE(bar.thumbSize(), 66);
        QCOMPARE(bar.thumbPos(), 67);
        // The track before the thumb ends where the thumb begins, and the track after it starts
        // where the thumb ends.
        QCOMPARE(l.trackBefore, (Box{0, 17, 17, 67}));
        QCOMPARE(l.thumb, (Box{0, 67, 17, 133}));
        QCOMPARE(l.trackAfter, (Box{0, 133, 17, 183}));
        // Horizontal: the same along x.
        bar.setOrientation(1);
        bar.resize(200, 17);
        QCOMPARE(bar.layout().arrow2, (Box{183, 0, 200, 17}));
        QCOMPARE(bar.layout().thumb, (Box{67, 0, 133, 17}));
    }

    void layoutWhenShort_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("showButtons");
        QTest::addColumn<bool>("track");
        QTest::addColumn<Box>("arrow1");
        QTest::addColumn<Box>("arrow2");
        QTest::addColumn<Box>("gap"); // empty: no gap
        // At 40 pixels the two 17-pixel arrows leave 6 pixels, shown as a bare gap with no track;
        // at 42 the 8 pixels left hold a track.
        QTest::newRow("40: gap") << 40 << true << false << Box{0, 0, 17, 17} << Box{0, 23, 17, 40} << Box{0, 17, 17, 23};
        QTest::newRow("42: track") << 42 << true << true << Box{0, 0, 17, 17} << Box{0, 25, 17, 42} << Box{};
        // Below twice the arrow size each arrow gets half the length: 30 gives 15 and 15, and 31
        // leaves the odd pixel as a 1-pixel gap between them.
        QTest::newRow("30: halves") << 30 << true << false << Box{0, 0, 17, 15} << Box{0, 15, 17, 30} << Box{};
        QTest::newRow("31: halves and a gap") << 31 << true << false << Box{0, 0, 17, 15} << Box{0, 16, 17, 31}
                                               << Box{0, 15, 17, 16};
        // Without buttons the arrows are empty boxes at each end and the whole length is track.
        QTest::newRow("no buttons") << 30 << false << true << Box{0, 0, 17, 0} << Box{0, 30, 17, 30} << Box{};
    }

    void layoutWhenShort()
    {
        QFETCH(int, height);
        QFETCH(bool, showButtons);
        SmoothScrollBar bar;
        bar.setShowButtons(showButtons);
        bar.resize(17, height);
        const Layout &l = bar.layout();
        QTEST(l.trackVisible, "track");
        QTEST(l.arrow1, "arrow1");
        QTEST(l.arrow2, "arrow2");
        QFETCH(Box, gap);
        // An empty expected gap stands for no gap at all, so gapVisible must match it.
        QCOMPARE(l.gapVisible, !gap.isEmpty());
        if (l.gapVisible)
            QCOMPARE(l.gap, gap);
        // Where no track is shown, a point just past the middle must not hit a thumb.
        if (!l.trackVisible)
            QVERIFY(hitTest(l, 8, height / 2 + 1) != PartThumb);
    }

    void noRangeNeverDivides()
    {
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        SmoothScrollBar bar;
        bar.resize(17, 200);
        // Min and Max both at 30 make a zero range: Value is pulled to 30, and LargeChange is
        // capped at 0, below the floor of 1 seen in the setters.
        bar.setMin(30);
        bar.setMax(30);
        QCOMPARE(bar.Value(), 30);
        QCOMPARE(bar.LargeChange(), 0);
        QCOMPARE(bar.thumbPos(), 17); // at the track start, filling the track
        // The thumb fills all 166 pixels of the track, so there is no travel to divide by.
        QCOMPARE(bar.thumbSize(), 166);
        QSignalSpy change(&bar, &SmoothScrollBar::Change);
        // Pressing, dragging and releasing over the thumb change nothing, and no Change is raised.
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(8, 100));
        QTest::mouseMove(&bar, QPoint(8, 150));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(8, 150));
        timers.advance(500);
        QCOMPARE(bar.Value(), 30);
        QCOMPARE(change.count(), 0);
        // A thumb that fills the track of a real range: the drag leaves the value too.
        bar.setMax(40);
        // Max 40 gives a range of 10; LargeChange 1000 is capped to it, so the thumb again fills
        // the track.
        bar.setLargeChange(1000);
        QCOMPARE(bar.thumbSize(), 166);
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(8, 100));
        QTest::mouseMove(&bar, QPoint(8, 60));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(8, 60));
        timers.advance(500);
        QCOMPARE(bar.Value(), 30);
    }

    void smoothingSteps()
    {
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        SmoothScrollBar bar;
        // With factor 0.3 the first tick covers 0.3 of the 5-unit distance, 1.5, landing on 2.
        // After that 0.3 of what remains is under one unit, yet each tick still moves by one,
        // giving 3, 4 and 5.
        bar.setSmoothScrollFactor(0.3f);
        bar.ScrollToValue(5);
        QCOMPARE(glide(timers, bar), (QList<int>{2, 3, 4, 5}));
        // A target beyond Max: the value stops at Max and the target follows.
        bar.ScrollToValue(1000);
        const QList<int> values = glide(timers, bar);
        QCOMPARE(values.last(), 100);
        // TargetValue is clamped to Max as well, and the glide ends there.
        QCOMPARE(bar.TargetValue(), 100);
        QVERIFY(!bar.isSmoothing());
    }

    void twoQuickWheelNotchesGlideToTwenty()
    {
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        QWidget form;
        form.resize(300, 300);
        SmoothScrollBar bar(Qt::Vertical, &form);
        bar.setGeometry(280, 0, 17, 280);
        bar.setMax(500);
        // WheelChange 10 makes one notch move the target by 10.
        bar.setWheelChange(10);
        form.show();
        wheel(&bar, -120);
        wheel(&bar, -120); // before the first smoothing tick
        // Both notches add to the target, 10 + 10 = 20, while Value has not moved yet.
        QCOMPARE(bar.TargetValue(), 20);
        QCOMPARE(bar.Value(), 0);
        const QList<int> values = glide(timers, bar);
        QCOMPARE(bar.Value(), 20);
        // The glide takes more than one step, and Change is raised only for steps that really
        // moved the value.
        QVERIFY(values.size() > 1);
        for (int i = 1; i < values.size(); ++i)
            QVERIFY(values[i] > values[i - 1]); // one Change per step, each a real move
        QCOMPARE(values.last(), 20);
        // Away from the user scrolls back towards Min.
        wheel(&bar, 120);
        glide(timers, bar);
        // One notch away from the user takes 10 off the target of 20.
        QCOMPARE(bar.Value(), 10);
    }

    void wheelOverTrackedWidgetAndShift()
    {
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        QWidget form;
        form.resize(300, 300);
        QWidget area(&form);
        area.setGeometry(0, 0, 260, 260);
        SmoothScrollBar v(Qt::Vertical, &form), h(Qt::Horizontal, &form);
        v.setGeometry(270, 0, 17, 260);
        h.setGeometry(0, 270, 260, 17);
        for (SmoothScrollBar *b : {&v, &h}) {
            b->setMax(500);
            b->setWheelChange(10);
            // With factor 1 the value reaches its target within the 20 ms stepped below.
            b->setSmoothScrollFactor(1);
        }
        form.show();
        // Wheel events on area now reach v, and v sends Shift notches on to h.
        v.TrackMouseWheelOnHwnd(&area);
        v.AttachHorizontalScrollBar(&h);
        wheel(&area, -120);
        timers.advance(20);
        QCOMPARE(v.Value(), 10);
        // With Shift the notch moves h instead of v.
        wheel(&area, -120, Qt::ShiftModifier);
        timers.advance(20);
        QCOMPARE(h.Value(), 10);
        QCOMPARE(v.Value(), 10);
        // Attaching a vertical bar, or attaching to a horizontal one, changes nothing.
        SmoothScrollBar other(Qt::Vertical);
        // A vertical bar is refused, and v keeps h attached.
        v.AttachHorizontalScrollBar(&other);
        QCOMPARE(v.attachedScrollBar(), &h);
        // A horizontal bar takes no attached bar, not even itself.
        h.AttachHorizontalScrollBar(&h);
        QCOMPARE(h.attachedScrollBar(), nullptr);
        // A disabled or hidden bar ignores the wheel, and the event goes on unconsumed.
        v.setEnabled(false);
        wheel(&area, -120);
        timers.advance(50);
        // The disabled bar's value stays at 10.
        QCOMPARE(v.Value(), 10);
        v.setEnabled(true);
        v.hide();
        wheel(&area, -120);
        timers.advance(50);
        QCOMPARE(v.Value(), 10);
        v.show();
        // Once tracking stops, a notch on area no longer reaches v.
        v.TrackMouseWheelOnHwndStop();
        wheel(&area, -120);
        timers.advance(50);
        QCOMPARE(v.Value(), 10);
        // Attaching null detaches h.
        v.AttachHorizontalScrollBar(nullptr);
        QCOMPARE(v.attachedScrollBar(), nullptr);
    }

    void heldArrowRepeats()
    {
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        SmoothScrollBar bar;
        bar.resize(17, 200);
        bar.setMax(1000);
        bar.setSmallChange(10);
        bar.setSmoothScrollFactor(1);
        bar.show();
        // y = 190 lies in the second arrow, 183..200. The press steps once at once, to a target of
        // 10.
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(8, 190));
        QVERIFY(bar.partPressed(PartArrow2));
        QCOMPARE(bar.TargetValue(), 10); // a step at the press
        // The first repeat waits for ChangeDelay, 250 ms: nothing comes at 249, and a step comes
        // at 250.
        timers.advance(249);
        QCOMPARE(bar.Value(), 10);
        timers.advance(1); // after ChangeDelay
        QCOMPARE(bar.TargetValue(), 20);
        // Later arrow repeats come every 50 ms, not at the ChangeFrequency of 75 that the track
        // test waits for.
        timers.advance(49);
        QCOMPARE(bar.TargetValue(), 20);
        timers.advance(1); // then every 50 ms
        QCOMPARE(bar.TargetValue(), 30);
        // 100 ms more give two steps, from 30 to 50.
        timers.advance(100);
        QCOMPARE(bar.TargetValue(), 50);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(8, 190));
        QVERIFY(!bar.partPressed(PartArrow2));
        // After the release no repeat runs: 500 ms later Value is still 50.
        timers.advance(500);
        QCOMPARE(bar.Value(), 50);
        // The first arrow at Min: no Change.
        bar.setValue(0);
        QSignalSpy change(&bar, &SmoothScrollBar::Change);
        // y = 5 is the first arrow. At Min its step moves nothing, so neither a Change nor a glide
        // follows.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(8, 5));
        timers.advance(100);
        QCOMPARE(change.count(), 0);
        QVERIFY(!bar.isSmoothing());
    }

    void heldTrackPagesUntilTheThumbReachesThePointer()
    {
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        SmoothScrollBar bar;
        bar.resize(17, 200);
        bar.setMax(100);
        bar.setLargeChange(10);
        bar.setSmoothScrollFactor(1);
        bar.show();
        // y = 150 is below the thumb, so the press hits the track after it and pages down at once,
        // to a target of 10.
        const QPoint at(8, 150);
        QTest::mousePress(&bar, Qt::LeftButton, {}, at);
        QVERIFY(bar.partPressed(PartTrackAfter));
        QCOMPARE(bar.TargetValue(), 10);
        timers.advance(250 + 75); // ChangeDelay, then the first repeat at ChangeFrequency
        QCOMPARE(bar.TargetValue(), 20);
        // 3000 ms give ample repeats for the thumb to reach y = 150. There paging stops and the
        // part is no longer pressed, though the button is still down.
        timers.advance(3000);
        const int stopped = bar.Value();
        QVERIFY(bar.thumbPos() + bar.thumbSize() >= at.y()); // the thumb reached the pointer
        QVERIFY(bar.thumbPos() < at.y());
        QVERIFY(!bar.partPressed(PartTrackAfter));
        // Further time brings no more pages.
        timers.advance(1000);
        QCOMPARE(bar.Value(), stopped);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, at);
    }

    void thumbDragMovesTheTarget()
    {
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        SmoothScrollBar bar;
        bar.resize(17, 200);
        bar.setMax(100);
        bar.setLargeChange(40);
        bar.show();
        QSignalSpy scroll(&bar, &SmoothScrollBar::Scroll);
        const int grabY = bar.thumbPos() + 10; // thumb at 17, 66 long
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(8, grabY));
        QVERIFY(bar.partPressed(PartThumb));
        // The drag moves the thumb by the pointer's travel: 50 pixels down puts it at 17 + 50 =
        // 67, which over 100 pixels of travel is a target of 50.
        QTest::mouseMove(&bar, QPoint(8, grabY + 50));
        QCOMPARE(bar.thumbPos(), 67);
        QCOMPARE(bar.TargetValue(), 50);
        // One move so far, and one Scroll.
        QCOMPARE(scroll.count(), 1);
        // Far beside the bar the thumb stays; coming back it jumps under the pointer again.
        QTest::mouseMove(&bar, QPoint(300, grabY + 80));
        QCOMPARE(bar.thumbPos(), 67);
        // At x = 200 the pointer counts as near again, and the thumb jumps to 17 + 80 = 97.
        QTest::mouseMove(&bar, QPoint(200, grabY + 80));
        QCOMPARE(bar.thumbPos(), 97);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(200, grabY + 80));
        timers.advance(2000);
        // After the release the value glides to the target of 80.
        QCOMPARE(bar.Value(), 80);
        QCOMPARE(bar.thumbPos(), 97); // the thumb stays where it was dropped
    }

    // A held press ends when the bar loses the mouse, as at a release: one step, nothing pressed.
    void pressEndsWhenTheMouseIsTaken_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::newRow("window blocked by a modal window") << "modal";
        QTest::newRow("bar hidden") << "hide";
        QTest::newRow("bar disabled") << "disable";
        QTest::newRow("release went elsewhere") << "elsewhere";
    }
    void pressEndsWhenTheMouseIsTaken()
    {
        QFETCH(QString, loss);
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        QWidget form;
        SmoothScrollBar bar(Qt::Vertical, &form);
        bar.resize(17, 200);
        bar.setMax(1000);
        bar.setSmoothScrollFactor(1);
        form.show();
        QWidget elsewhere;
        elsewhere.resize(40, 40);
        // In the elsewhere case the button first goes down in another window of the application,
        // and it is released there later.
        if (loss == QLatin1String("elsewhere")) {
            // The application sees the button go down (and later up) in a window of its own.
            elsewhere.show();
            QTest::mousePress(elsewhere.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        }
        // Factor 1 and 10 ms let the step made at the press land, so Value reads 10.
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(8, 190));
        timers.advance(10);
        QCOMPARE(bar.Value(), 10);
        QWidget modal;
        if (loss == QLatin1String("elsewhere")) {
            QTest::mouseRelease(elsewhere.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
            timers.advance(250); // the next repeat finds no button down
        } else if (loss == QLatin1String("modal")) {
            // An application-modal window blocks the bar's window while the button is held.
            modal.setWindowModality(Qt::ApplicationModal);
            modal.show();
        } else if (loss == QLatin1String("hide")) {
            bar.hide();
        } else {
            bar.setEnabled(false);
        }
        // Each loss clears the pressed part; in the elsewhere case this happens at the repeat 250
        // ms later, which finds the button up.
        QVERIFY(!bar.partPressed(PartArrow2));
        timers.advance(2000);
        // 2000 ms bring no repeats: Value stays at the one step, and mode() reads 0.
        QCOMPARE(bar.Value(), 10);
        QCOMPARE(bar.mode(), 0);
        // The modal window goes and the button is released, so nothing stays held when the test
        // ends.
        modal.hide();
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(8, 190));
    }

    // A bar whose value the host set (at its Min, 10 here): a click on the thumb without a drag
    // leaves the thumb at the value, inside its track.
    void thumbClickKeepsTheThumbAtTheValue()
    {
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        SmoothScrollBar bar(Qt::Horizontal);
        // An 89-pixel horizontal bar over 10..255 at Value 10 puts the thumb at the track start,
        // where the first arrow ends.
        bar.resize(89, 17);
        bar.setMin(10);
        bar.setMax(255);
        bar.setSmallChange(1);
        bar.setLargeChange(1);
        bar.setValue(10);
        bar.show();
        const int home = bar.thumbPos();
        QCOMPARE(home, bar.layout().arrow1.right);
        // A click 2 pixels into the thumb, without a drag, must move neither the thumb nor the
        // value.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(home + 2, 8));
        timers.advance(500);
        QCOMPARE(bar.thumbPos(), home);
        QCOMPARE(bar.Value(), 10);
        // The same must hold away from Min, at 200.
        bar.setValue(200);
        const int at200 = bar.thumbPos();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(at200 + 2, 8));
        timers.advance(500);
        QCOMPARE(bar.thumbPos(), at200);
        QCOMPARE(bar.Value(), 200);
    }

    // After a drag, once the glide is over, a value set by the host moves the thumb with it.
    void hostValueAfterADragMovesTheThumb()
    {
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        SmoothScrollBar bar;
        bar.resize(17, 200);
        bar.setMax(100);
        bar.setLargeChange(40);
        bar.show();
        const int grabY = bar.thumbPos() + 10;
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(8, grabY));
        QTest::mouseMove(&bar, QPoint(8, grabY + 50));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(8, grabY + 50));
        timers.advance(2000);
        QCOMPARE(bar.Value(), 50);
        // Once the glide has settled, setValue(0) brings the thumb back to the track start at 17.
        bar.setValue(0);
        QCOMPARE(bar.thumbPos(), 17);
    }

    // The platform's look (style 2) shows arrows and a thumb apart from the track in every style
    // the system offers, falling back to the classic drawing where a style draws no single parts.
    void themedStyleShowsItsParts_data()
    {
        QTest::addColumn<QString>("style");
        // One row for each style the system offers.
        for (const QString &key : QStyleFactory::keys())
            QTest::newRow(qPrintable(key)) << key;
    }
    void themedStyleShowsItsParts()
    {
        QFETCH(QString, style);
        std::unique_ptr<QStyle> st(QStyleFactory::create(style));
        QVERIFY(st);
        SmoothScrollBar bar;
        // QWidget::setStyle is named because the bar's setStyle(int) hides it. QWidget takes no
        // ownership of the style, so st must outlive its use.
        bar.QWidget::setStyle(st.get());
        bar.resize(17, 200);
        // Style 2 selects the platform look.
        bar.setStyle(2);
        bar.setValue(50);
        const QImage img = bar.grab().toImage();
        QSet<QRgb> arrow;
        // More than one colour in the first arrow's 17-by-17 box means a glyph was drawn on its
        // face.
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 17; ++x)
                arrow.insert(img.pixel(x, y));
        QVERIFY2(arrow.size() > 1, "the arrow shows a glyph");
        const int thumbMid = bar.thumbPos() + bar.thumbSize() / 2;
        QSet<QRgb> thumb, track;
        // Value 50 puts the thumb at 67..133, so its middle row and y = 20, just past the first
        // arrow, sample thumb and track across x = 4..12.
        for (int x = 4; x < 13; ++x) {
            thumb.insert(img.pixel(x, thumbMid));
            track.insert(img.pixel(x, 20));
        }
        QVERIFY2(thumb != track, "the thumb stands out from the track");
        // The widget drops its pointer to st before the unique_ptr deletes it.
        bar.QWidget::setStyle(nullptr);
    }

    void ownerDrawnPaintsEveryPart()
    {
        SmoothScrollBar bar;
        bar.resize(17, 200);
        // Style 3 leaves painting to the host through OnPaint, once for each part.
        bar.setStyle(3);
        QList<QList<int>> parts;
        connect(&bar, &SmoothScrollBar::OnPaint, this,
                [&](QPainter *, int x1, int y1, int x2, int y2, int part, int state) {
                    parts << QList<int>{part, state, x1, y1, x2, y2};
                });
        bar.grab();
        // Five parts are reported. The first two are the arrows, part 0 at 0..17 and part 1 at
        // 183..200, both in state 0, and the last is part 5.
        QCOMPARE(parts.size(), 5);
        QCOMPARE(parts[0], (QList<int>{0, 0, 0, 0, 17, 17}));
        QCOMPARE(parts[1], (QList<int>{1, 0, 0, 183, 17, 200}));
        QCOMPARE(parts[4].first(), 5);
        // Every other style draws without the host.
        for (int style : {0, 1, 2}) {
            bar.setStyle(style);
            // Style 1 is painted disabled and the others enabled, and each must still draw.
            bar.setEnabled(style != 1);
            QVERIFY(!bar.grab().isNull());
        }
    }
};

QTEST_MAIN(TestSmoothScrollBar)
#include "tst_smoothscrollbar.moc"
