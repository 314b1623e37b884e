/*
 * Checks what a user sees of the main window's right-hand group boxes and of the wide pictures
 * that carry the program's title. Each panel's heading must appear once only, counting the group
 * box title and any child label with the same text. Each picture from widePicture must come out at
 * the requested size. No white, which is the title's colour, may touch its last four columns,
 * taken as the title fitting inside the picture. The splash window's shown pixmap is checked the
 * same way.
 */
#include <QtTest>
#include <QGroupBox>
#include <QLabel>

#include "base/clock.h"
#include "base/prompter.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/splashwindow.h"
#include "shell/ui/pictures.h"
#include "support/mainwindow.h"

using namespace qv;

// What a user sees of the right-hand panels and the program's wide pictures.
class TestPanelsAndPictures : public QObject
{
    Q_OBJECT

    // Columns at the right edge of a picture that hold white (the title's colour).
    static int whiteColumnsAtRightEdge(const QImage &image, int columns)
    {
        // Counts columns, not pixels: the inner loop breaks at a column's first white pixel, so
        // with columns 4 on a 480-wide picture only x 476 to 479 are tested and the result is 0 to
        // 4.
        int found = 0;
        for (int x = image.width() - columns; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                // Each channel above 200 counts as white, so near-white antialiased edges of the
                // title also count.
                if (c.red() > 200 && c.green() > 200 && c.blue() > 200) {
                    ++found;
                    break;
                }
            }
        return found;
    }

private slots:
    void eachPanelHeadingOnce()
    {
        ManualClock clock;
        ScriptedPrompter prompter;
        const auto shown = qvtest::shownMainWindow(qvtest::mainServices(prompter, clock));
        MainWindow &w = *shown;
        for (QGroupBox *frame : {w.Frame1, w.Frame3}) {
            // A non-empty title is one heading; a label repeating it, in any letter case, makes
            // two and fails.
            int headings = frame->title().isEmpty() ? 0 : 1;
            for (QLabel *label : frame->findChildren<QLabel *>())
                if (label->text().compare(frame->title(), Qt::CaseInsensitive) == 0)
                    ++headings;
            QCOMPARE(headings, 1);
        }
        QCOMPARE(w.Frame1->title(), QStringLiteral("Program Execution"));
        QCOMPARE(w.Frame3->title(), QStringLiteral("Recent Project Files"));
    }

    void titlesFitTheirPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // The banner is drawn at two sizes, so the title must fit at each of them.
        QTest::newRow("splash") << "splash" << QSize(480, 280);
        QTest::newRow("welcome banner") << "banner" << QSize(429, 113);
        QTest::newRow("about banner") << "banner" << QSize(340, 73);
        QTest::newRow("logo") << "logo" << QSize(200, 56);
    }
    void titlesFitTheirPictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage image = widePicture(name, size).toImage();
        QCOMPARE(image.size(), size);
        QCOMPARE(whiteColumnsAtRightEdge(image, 4), 0);
    }

    void splashShowsTheWholeTitle()
    {
        SplashWindow splash(QStringLiteral("5.0"));
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        auto *picture = splash.findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(picture);
        // The pixmap set on the shown label is checked, not a fresh call to widePicture.
        QCOMPARE(whiteColumnsAtRightEdge(picture->pixmap().toImage(), 4), 0);
    }
};

QTEST_MAIN(TestPanelsAndPictures)
#include "tst_panelsandpictures.moc"
