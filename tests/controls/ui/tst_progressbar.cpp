/*
 * Tests ProgressBar by reading pixels from its image() rendering: value clamping against Max, bar
 * length in both orientations, setValue's immediate redraw and ProcessChange signal, text
 * placement, every border style, and the placeholder texture. Where exact pixels are compared,
 * border style 0 and hidden text leave only the white background and the blue bar.
 */
#include <QtTest>

#include "controls/ui/progressbar.h"

using namespace qv;

class TestProgressBar : public QObject
{
    Q_OBJECT

private slots:
    // With the default Max of 100, -5 is stored as 0 and 150 as 100. With Max 1023 on 199 pixels,
    // 512 fills 512 * 199 / 1023 = 99.6 pixels, drawn as 99, so x 98 is blue and x 99 is white.
    void valueRulesAndBarLength()
    {
        ProgressBar bar;
        bar.resize(199, 20);
        bar.setBorderStyle(0);
        bar.setShowText(false);
        bar.setValue(-5);
        QCOMPARE(bar.Value(), 0);
        bar.setValue(150);
        QCOMPARE(bar.Value(), 100);
        bar.setMax(1023);
        bar.setValue(512);
        QCOMPARE(bar.Value(), 512);
        const QImage &img = bar.image();
        QCOMPARE(img.pixelColor(98, 10), QColor(Qt::blue)); // 99 pixels of bar
        QCOMPARE(img.pixelColor(99, 10), QColor(Qt::white));
        // Lowering Max changes nothing until the next redraw, which then fills the whole length.
        bar.setMax(100);
        QCOMPARE(bar.Value(), 512);
        QCOMPARE(bar.image().pixelColor(150, 10), QColor(Qt::white));
        bar.setBorderSize(1);
        QCOMPARE(bar.image().pixelColor(198, 10), QColor(Qt::blue));
    }

    // Orientation 1 fills from row 0 downward: 30 of 100 over 100 rows covers rows 0 to 29.
    void verticalBarHangsFromTheTop()
    {
        ProgressBar bar;
        bar.resize(20, 100);
        bar.setBorderStyle(0);
        bar.setShowText(false);
        bar.setOrientation(1);
        bar.setValue(30);
        const QImage &img = bar.image();
        QCOMPARE(img.pixelColor(10, 0), QColor(Qt::blue));
        QCOMPARE(img.pixelColor(10, 29), QColor(Qt::blue));
        QCOMPARE(img.pixelColor(10, 30), QColor(Qt::white));
        QCOMPARE(img.pixelColor(10, 99), QColor(Qt::white));
    }

    // setValue must paint at once without running the event loop. A zero-delay timer and a posted
    // event are queued first and must still be pending right after the call. QTRY_VERIFY then lets
    // the loop run them.
    void settingTheValueRedrawsAtOnceAndRunsNothingElse()
    {
        QWidget form;
        form.resize(300, 60);
        ProgressBar bar(&form);
        bar.setGeometry(10, 10, 200, 20);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        bool ranInside = false;
        QSignalSpy changed(&bar, &ProgressBar::ProcessChange);
        QTimer::singleShot(0, this, [&] { ranInside = true; });
        QCoreApplication::postEvent(&form, new QEvent(QEvent::User));
        bar.setValue(50);
        QVERIFY(!ranInside); // no pending event or timer ran inside the setter
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 50);
        QCOMPARE(bar.image().pixelColor(50, 10), QColor(Qt::blue));
        // The widget's own grab must match image(), so what is shown is the fresh drawing.
        QCOMPARE(bar.grab().toImage().pixelColor(50, 10), QColor(Qt::blue));
        QTRY_VERIFY(ranInside);
    }

    // Bar and background are both white, so any other pixel is text. Max 0 lifts the limit so 5000
    // is kept. The default alignment centres the text, 0 puts it at the left and 2 at the right.
    void textShowsTheValue()
    {
        ProgressBar bar;
        bar.resize(200, 20);
        bar.setBorderStyle(0);
        bar.setBarColor(Qt::white); // only the text differs from the background
        bar.setMax(0);
        bar.setValue(5000);
        QCOMPARE(bar.Value(), 5000);
        auto inked = [&](int x0, int x1) {
            for (int y = 0; y < 20; ++y)
                for (int x = x0; x < x1; ++x)
                    if (bar.image().pixelColor(x, y) != QColor(Qt::white))
                        return true;
            return false;
        };
        QVERIFY(inked(60, 140)); // centred
        QVERIFY(!inked(0, 40) && !inked(160, 200));
        bar.setTextAlign(0);
        QVERIFY(inked(0, 40) && !inked(160, 200));
        bar.setTextAlign(2);
        QVERIFY(!inked(0, 40) && inked(160, 200));
        bar.setShowText(false);
        QVERIFY(!inked(0, 200));
    }

    // Styles 1 to 7 are expected to draw a border; 0 and 8 draw none.
    void everyBorderStyleDraws_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("border");
        for (int s = 0; s <= 8; ++s)
            QTest::addRow("style %d", s) << s << (s >= 1 && s <= 7);
    }

    // The green back colour differs from every palette shade set here, so a border shows as an
    // edge pixel at x 0 or x 99 that is not green. The middle must stay green because the bar is
    // empty. For style 7, pixels 0 to 2 take the Dark colour and pixel 3 is back.
    void everyBorderStyleDraws()
    {
        QFETCH(int, style);
        QFETCH(bool, border);
        QWidget host;
        QPalette pal;
        pal.setColor(QPalette::Light, QColor(250, 250, 250));
        pal.setColor(QPalette::Midlight, QColor(240, 240, 240));
        pal.setColor(QPalette::Dark, QColor(128, 128, 128));
        pal.setColor(QPalette::Shadow, QColor(10, 10, 10));
        host.setPalette(pal);
        ProgressBar bar(&host);
        bar.resize(100, 20);
        bar.setShowText(false);
        bar.setBackColor(QColor(1, 200, 1));
        bar.setBorderSize(3);
        bar.setBorderStyle(style);
        const QImage &img = bar.image();
        const QColor back(1, 200, 1);
        QCOMPARE(img.pixelColor(0, 10) != back || img.pixelColor(99, 10) != back, border);
        QCOMPARE(img.pixelColor(50, 10), back); // the inside stays unfilled
        if (style == 7) {
            QCOMPARE(img.pixelColor(2, 10), QColor(128, 128, 128)); // 3 pixels of borderColour
            QCOMPARE(img.pixelColor(3, 10), back);
        }
    }

    // Back style 1 without a picture shows a fixed blank tile colour. Bar type 1 draws with the
    // given green texture, and type 5 draws no bar, so pixel 20 shows the tile again.
    void texturesWithoutAPictureShowTheBlankTile()
    {
        ProgressBar bar;
        bar.resize(100, 20);
        bar.setBorderStyle(0);
        bar.setShowText(false);
        bar.setBackStyle(1);
        QCOMPARE(bar.image().pixelColor(80, 10), QColor(0xFF, 0x80, 0xFF));
        QPixmap tex(4, 4);
        tex.fill(Qt::green);
        bar.setBarTexture(tex);
        bar.setBarType(1);
        bar.setValue(50);
        QCOMPARE(bar.image().pixelColor(20, 10), QColor(Qt::green));
        bar.setBarType(5); // no bar at all
        QCOMPARE(bar.image().pixelColor(20, 10), QColor(0xFF, 0x80, 0xFF));
    }
};

QTEST_MAIN(TestProgressBar)
#include "tst_progressbar.moc"
