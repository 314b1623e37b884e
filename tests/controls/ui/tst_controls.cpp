/*
 * Checks three controls through their public setters, Qt's event delivery and QSignalSpy:
 * ucScrollbar's clamping, limits, user steps and wheel routing, cProcessbar's stored value against
 * its Max, and XpBs's colour and click handling. Each slot builds its own widgets on the stack, so
 * no state passes between tests. The spies on Change and clicked show that a signal fires only
 * when something really moved or was clicked.
 */
#include <QtTest>
#include <QScrollBar>

#include "controls/ui/cprocessbar.h"
#include "controls/ui/ucscrollbar.h"
#include "controls/ui/xpbs.h"

using namespace qv;

class TestControls : public QObject
{
    Q_OBJECT

    static void wheel(QWidget *target, int notches, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const QPointF pos(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent ev(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, mods,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &ev);
    }

private slots:
    // Change should fire once per real move: a repeated value and a value that clamps to the
    // current one stay silent, and out-of-range values clamp into [0, Max], so 9999 gives 500 and
    // -3 gives 0.
    void valueIsClampedAndChangeOnlyWhenMoved()
    {
        ucScrollbar bar(Qt::Vertical);
        bar.setMax(500);
        QSignalSpy change(&bar, &ucScrollbar::Change);
        bar.setValue(0);
        QCOMPARE(change.count(), 0); // no movement, no Change
        bar.setValue(120);
        QCOMPARE(bar.Value(), 120);
        QCOMPARE(change.count(), 1);
        bar.setValue(120);
        QCOMPARE(change.count(), 1);
        bar.setValue(9999);
        QCOMPARE(bar.Value(), 500);
        QCOMPARE(change.count(), 2);
        bar.setValue(600); // clamps to the same 500: nothing moved
        QCOMPARE(change.count(), 2);
        bar.setValue(-3);
        QCOMPARE(bar.Value(), 0);
        // The inner QScrollBar returned by bar() is expected to hold the clamped value as well.
        QCOMPARE(bar.bar()->value(), 0);
        QCOMPARE(change.count(), 3);
    }

    // Lowering Max below the value drags the value down with one Change, Min is held at or below
    // Max, raising Min pushes the value up, and step sizes below 1 are stored as 1.
    void limitsPullTheValue()
    {
        ucScrollbar bar(Qt::Horizontal);
        bar.setMax(5000);
        bar.setValue(4000);
        QSignalSpy change(&bar, &ucScrollbar::Change);
        bar.setMax(500);
        QCOMPARE(bar.Value(), 500);
        QCOMPARE(change.count(), 1);
        bar.setMin(800); // Min never goes above Max
        QCOMPARE(bar.Min(), 500);
        QCOMPARE(bar.Value(), 500);
        bar.setMin(100);
        bar.setValue(100);
        // The value sits at 100, so raising Min to 200 must carry it to 200.
        bar.setMin(200);
        QCOMPARE(bar.Value(), 200);
        bar.setLargeChange(0);
        bar.setSmallChange(-4);
        QCOMPARE(bar.LargeChange(), 1);
        QCOMPARE(bar.SmallChange(), 1);
    }

    // Actions triggered on the inner slider, as a click on an arrow or the track would, move Value
    // by SmallChange and then by LargeChange: 0 + 1 = 1, then 1 + 10 = 11, with one Change each.
    void userMovesRaiseChange()
    {
        ucScrollbar bar(Qt::Vertical);
        bar.resize(17, 200);
        bar.setMax(500);
        bar.setSmallChange(1);
        bar.setLargeChange(10);
        QSignalSpy change(&bar, &ucScrollbar::Change);
        bar.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(bar.Value(), 1);
        bar.bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(bar.Value(), 11);
        QCOMPARE(change.count(), 2);
    }

    // Wheel over the tracked widget moves the vertical bar by WheelChange per notch, against the
    // sign of the delta, and with Shift held moves the attached horizontal bar instead. Trace:
    // 100, one notch down gives 110, two up give 110 - 20 = 90, Shift with -3 takes h from 0 to 30
    // while v stays at 90, 100 notches up clamp v to 0, and a disabled v ignores the wheel.
    void wheelOverTrackedWidgetAndShiftForAttached()
    {
        QWidget area;
        area.resize(300, 200);
        ucScrollbar v(Qt::Vertical, &area), h(Qt::Horizontal, &area);
        for (ucScrollbar *b : {&v, &h}) {
            b->setMax(500);
            b->setWheelChange(10);
        }
        v.setValue(100);
        v.TrackMouseWheelOnHwnd(&area);
        v.AttachHorizontalScrollBar(&h);
        wheel(&area, -1); // towards the user: down
        QCOMPARE(v.Value(), 110);
        wheel(&area, 2);
        QCOMPARE(v.Value(), 90);
        wheel(&area, -3, Qt::ShiftModifier);
        QCOMPARE(h.Value(), 30);
        QCOMPARE(v.Value(), 90);
        wheel(&area, 100); // far past the end: clamped
        QCOMPARE(v.Value(), 0);
        v.setEnabled(false);
        wheel(&area, -1);
        QCOMPARE(v.Value(), 0);
    }

    // Columns: the Max set, the value set, and the value expected back; a Max of 0 lifts the upper
    // limit, so 5000 is kept.
    void progressBarStoresWithinLimits_data()
    {
        QTest::addColumn<qint64>("max");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("inside") << qint64(1023) << qint64(512) << qint64(512);
        QTest::newRow("negative") << qint64(1023) << qint64(-5) << qint64(0);
        QTest::newRow("above max") << qint64(1023) << qint64(5000) << qint64(1023);
        QTest::newRow("no max: no upper limit") << qint64(0) << qint64(5000) << qint64(5000);
    }

    void progressBarStoresWithinLimits()
    {
        QFETCH(qint64, max);
        QFETCH(qint64, value);
        cProcessbar bar;
        bar.setMax(max);
        bar.setValue(value);
        QTEST(bar.Value(), "stored");
        bar.resize(100, 16);
        // Painting at each stored value must still produce an image.
        QVERIFY(!bar.grab().isNull());
    }

    void pushButtonClicks()
    {
        XpBs b(QStringLiteral("OK"));
        b.setBackColor(QColor(0xC0, 0xFF, 0xC0));
        // setBackColor is expected to reach the palette's Button role.
        QCOMPARE(b.palette().color(QPalette::Button), QColor(0xC0, 0xFF, 0xC0));
        QSignalSpy clicked(&b, &QPushButton::clicked);
        b.resize(80, 24);
        b.show();
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // A disabled button takes no click, so the count stays at 1.
        b.setEnabled(false);
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }
};

// Q_OBJECT classes declared in a .cpp need their moc output included at the end, as on the next
// line.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
