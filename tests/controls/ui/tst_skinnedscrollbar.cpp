/*
 * Exercises SkinnedScrollBar through Qt Test. It covers the part boxes of a default 17-by-81 bar,
 * arrow clicks and held repeats, track paging, thumb dragging, value clamping, a minimum height
 * inside a parent, and the pixels the bar paints. Tests that depend on timing install a
 * SteppedTimerSource through ScopedTimerSource and step time with timers.advance, so tick counts
 * are checked to the millisecond. Each slot builds its own bar, so no state carries from one test
 * to the next.
 */
#include <QtTest>

#include "controls/controltimer.h"
#include "controls/ui/skinnedscrollbar.h"

using namespace qv;

class TestCtlScrollbar : public QObject
{
    Q_OBJECT

private slots:
    // A default bar is 17 by 81: a 17-pixel arrow at each end, a 47-pixel track between them, and
    // a 17-pixel thumb at the track start for Value 0.
    void geometryOfA17By81Bar()
    {
        SkinnedScrollBar bar;
        QCOMPARE(bar.size(), QSize(17, 81));
        QCOMPARE(bar.partBox(SkinnedScrollBar::FirstArrow), (Box{0, 0, 17, 17}));
        QCOMPARE(bar.partBox(SkinnedScrollBar::SecondArrow), (Box{0, 64, 17, 81}));
        QCOMPARE(bar.trackBox(), (Box{0, 17, 17, 64}));
        QCOMPARE(bar.partBox(SkinnedScrollBar::Thumb), (Box{0, 17, 17, 34}));
        // The thumb can travel 47 − 17 = 30 pixels over the values 0 to 100, so one unit moves it
        // 0.3 pixels.
        QCOMPARE(bar.unitScale(), 0.3);
        QCOMPARE(bar.Value(), 0.0);
        // Orientation 1 with the size swapped lays the same parts out along x.
        bar.setOrientation(1);
        bar.resize(81, 17);
        QCOMPARE(bar.partBox(SkinnedScrollBar::SecondArrow), (Box{64, 0, 81, 17}));
        QCOMPARE(bar.trackBox(), (Box{17, 0, 64, 17}));
    }

    void clickOnTheSecondArrow()
    {
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        SkinnedScrollBar bar;
        bar.show();
        QList<double> seen;
        connect(&bar, &SkinnedScrollBar::Change, this, [&] { seen << bar.Value(); });
        // y = 72 is inside the second arrow, which spans 64 to 81.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(8, 72));
        QCOMPARE(seen, (QList<double>{0.0})); // Change sees the value before the step
        // One step of 1 unit moves the thumb 1 × 0.3 = 0.3 pixels.
        QCOMPARE(bar.thumbPos(), 0.3);
        QCOMPARE(bar.Value(), 1.0);
        // At the start the first arrow still raises Change once.
        bar.setValue(0);
        seen.clear();
        // y = 8 hits the first arrow at Value 0, so nothing can be lowered; one Change is still
        // raised and the thumb stays at 0.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(bar.thumbPos(), 0.0);
        // The right button's release makes no step.
        QTest::mouseClick(&bar, Qt::RightButton, {}, QPoint(8, 72));
        QCOMPARE(seen.size(), 1);
    }

    void heldArrowStepsEvery100msAndAtTheRelease()
    {
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        SkinnedScrollBar bar;
        bar.show();
        QSignalSpy change(&bar, &SkinnedScrollBar::Change);
        QTest::mouseMove(&bar, QPoint(8, 72));
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(8, 72));
        QCOMPARE(change.count(), 0); // no step at the press
        QCOMPARE(bar.partState(SkinnedScrollBar::SecondArrow), SkinnedScrollBar::Pressed);
        // The first repeat comes 100 ms after the press: 99 ms bring nothing and the 100th brings
        // one Change.
        timers.advance(99);
        QCOMPARE(change.count(), 0);
        timers.advance(1);
        QCOMPARE(change.count(), 1);
        // 200 ms more bring two ticks, at 200 and 300 ms, for three steps of 1 unit.
        timers.advance(200);
        QCOMPARE(change.count(), 3);
        QCOMPARE(bar.Value(), 3.0);
        // Off the button the ticks pause; the release still steps once.
        QTest::mouseMove(&bar, QPoint(8, 30));
        // Leaving the arrow while the button is held drops its state back to Normal.
        QCOMPARE(bar.partState(SkinnedScrollBar::SecondArrow), SkinnedScrollBar::Normal);
        timers.advance(300);
        QCOMPARE(change.count(), 3);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(8, 30));
        QCOMPARE(change.count(), 4);
        QCOMPARE(bar.Value(), 4.0);
        // After the release the repeat is gone: no tick comes in 500 ms.
        timers.advance(500);
        QCOMPARE(change.count(), 4);
    }

    void heldTrackPagesUntilTheThumbIsUnderThePointer()
    {
        SteppedTimerSource timers;
        ScopedTimerSource use(timers);
        SkinnedScrollBar bar;
        // At 200 pixels the track runs from 17 to 183, so y = 150 lies below the thumb and each
        // page moves the thumb down.
        bar.resize(17, 200);
        bar.show();
        QSignalSpy change(&bar, &SkinnedScrollBar::Change);
        const QPoint at(8, 150);
        QTest::mousePress(&bar, Qt::LeftButton, {}, at);
        QCOMPARE(change.count(), 0);
        // 2000 ms is far more time than the thumb needs to page down to y = 150.
        timers.advance(2000);
        const Box thumb = bar.partBox(SkinnedScrollBar::Thumb);
        QVERIFY(thumb.contains(at.x(), at.y())); // paging stopped under the pointer
        const int pages = int(change.count());
        QVERIFY(pages > 1);
        timers.advance(500);
        QCOMPARE(change.count(), pages);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, at);
        QCOMPARE(change.count(), pages); // released on the thumb: no page
        // Each page moved the value by 10.
        QCOMPARE(bar.Value(), double(pages * 10));
    }

    void thumbDragScrolls()
    {
        SkinnedScrollBar bar;
        bar.show();
        QSignalSpy scroll(&bar, &SkinnedScrollBar::Scroll), change(&bar, &SkinnedScrollBar::Change);
        // y = 20 is on the thumb (17 to 34); moving 6 pixels down gives thumbPos 6 and Value 6 /
        // 0.3 = 20.
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(8, 20));
        QTest::mouseMove(&bar, QPoint(8, 26));
        QCOMPARE(bar.thumbPos(), 6.0);
        QCOMPARE(bar.Value(), 20.0);
        QTest::mouseMove(&bar, QPoint(12, 26)); // across the bar: nothing
        // y = 200 lies past the bar's 81 pixels; the thumb stops at its full 30-pixel travel,
        // which is Value 100.
        QTest::mouseMove(&bar, QPoint(8, 200)); // clamped at the end
        QCOMPARE(bar.thumbPos(), 30.0);
        QCOMPARE(bar.Value(), 100.0);
        // The count of 2 covers the moves to y = 26 and y = 200; the sideways move added none.
        QCOMPARE(scroll.count(), 2);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(8, 200));
        QCOMPARE(scroll.count(), 2);
        // A drag reports through Scroll alone, so Change stays at zero.
        QCOMPARE(change.count(), 0);
    }

    void valueSetterAndRange()
    {
        SkinnedScrollBar bar;
        // Values are clamped to 0..100, and 2.4 comes back as the whole number 2.
        bar.setValue(150);
        QCOMPARE(bar.Value(), 100.0);
        bar.setValue(-5);
        QCOMPARE(bar.Value(), 0.0);
        bar.setValue(2.4);
        QCOMPARE(bar.Value(), 2.0);
        bar.setValue(50);
        // At Value 50 the thumb sits 15 pixels in. With Max 200 a unit is 30 / 200 = 0.15 pixels,
        // so those same 15 pixels now read as 100.
        bar.setMax(200); // the thumb keeps its pixels
        QCOMPARE(bar.Value(), 100.0);
        bar.setMax(0); // no scale: no division, the thumb rests at the start
        QCOMPARE(bar.Value(), 0.0);
        QCOMPARE(bar.thumbPos(), 0.0);
        // The bar still paints with a zero range.
        QVERIFY(!bar.grab().isNull());
    }

    void shortBarGrowsBack()
    {
        QWidget form;
        SkinnedScrollBar bar(&form);
        form.show();
        // With the bar in a shown parent, a height of 40 is raised to 61.
        bar.resize(17, 40);
        QCOMPARE(bar.height(), 61);
    }

    void facesAndPictures()
    {
        SkinnedScrollBar bar;
        bar.show();
        QPalette pal = bar.palette();
        pal.setColor(QPalette::ButtonText, Qt::black);
        pal.setColor(QPalette::Button, QColor(200, 200, 200));
        bar.setPalette(pal);
        bar.setStateNormal(9); // no edge: the glyph alone on the face
        QImage img = bar.grab().toImage();
        // The first arrow's glyph has its tip at (8, 7), only one pixel wide since (7, 7) is still
        // face colour, and widens to x = 5 by y = 10, so it points up.
        QCOMPARE(img.pixelColor(8, 7), QColor(Qt::black));
        QCOMPARE(img.pixelColor(7, 7), QColor(200, 200, 200));
        QCOMPARE(img.pixelColor(5, 10), QColor(Qt::black));
        QCOMPARE(img.pixelColor(5, 64 + 6), QColor(Qt::black)); // the second arrow points down
        QCOMPARE(img.pixelColor(8, 64 + 9), QColor(Qt::black));
        // A picture thumb takes the picture's size.
        QPixmap pic(17, 25);
        pic.fill(Qt::red);
        bar.setPartPicture(SkinnedScrollBar::Thumb, SkinnedScrollBar::Normal, pic);
        bar.setUsePictureThumb(true);
        QCOMPARE(bar.partBox(SkinnedScrollBar::Thumb).height(), 25);
        // A 25-pixel thumb leaves 47 − 25 = 22 pixels of travel, 0.22 per unit.
        QCOMPARE(bar.unitScale(), 0.22);
        img = bar.grab().toImage();
        // At Value 0 the picture thumb covers y = 17 to 42, so (8, 30) shows the red picture.
        QCOMPARE(img.pixelColor(8, 30), QColor(Qt::red));
        // Background tiles over the track colour.
        QPixmap tile(16, 16);
        tile.fill(Qt::green);
        bar.setBackgroundPicture(tile);
        bar.setUsePictureThumb(false);
        img = bar.grab().toImage();
        // With the picture thumb off, y = 50 is bare track again, where the green tile now shows.
        QCOMPARE(img.pixelColor(16, 50), QColor(Qt::green));
    }
};

QTEST_MAIN(TestCtlScrollbar)
#include "tst_skinnedscrollbar.moc"
