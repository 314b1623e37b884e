#include <QtTest>

#include "engine/console.h"
#include "engine/ui/consolewindow.h"

using namespace qv;

// The console window drawn at sizes where the whole 37-line buffer fits.
class TestFrmScreen : public QObject
{
    Q_OBJECT

private slots:
    void tallWindowScrollsAtTheThirtyEighthLine()
    {
        Console console;
        ConsoleWindow screen(console);
        const int lineHeight = QFontMetrics(screen.font()).height();
        screen.resize(300, lineHeight * 45);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        for (int i = 1; i <= 37; ++i)
            console.printLine(QStringLiteral("line %1").arg(i));
        QCOMPARE(console.lineCount(), 37);
        // Painting with every buffer row finished must not read past the buffer.
        screen.repaint();
        const QImage shot = screen.grab().toImage();
        QVERIFY(!shot.isNull());
        QCOMPARE(console.screenLines().size(), 37);
        QCOMPARE(console.screenLines().last(), QStringLiteral("line 37"));

        console.printLine(QStringLiteral("line 38"));
        screen.repaint();
        const QStringList lines = console.screenLines();
        QCOMPARE(lines.size(), 37);
        QCOMPARE(lines.first(), QStringLiteral("line 2"));
        QCOMPARE(lines.last(), QStringLiteral("line 38"));

        // An input that starts on a full buffer scrolls first, and ends on the last row.
        for (int i = 39; i <= 40; ++i)
            console.printLine(QStringLiteral("line %1").arg(i));
        QString typed;
        console.inputLine(QStringLiteral("Name"), [&typed](const QString &t) { typed = t; });
        screen.repaint();
        console.processKey('A');
        console.processKey(13);
        screen.repaint();
        QCOMPARE(typed, QStringLiteral("A"));
        QCOMPARE(console.screenLines().last(), QStringLiteral("Name >A"));
        QCOMPARE(console.screenLines().size(), 37);
    }
};

QTEST_MAIN(TestFrmScreen)
#include "tst_consolewindow.moc"
