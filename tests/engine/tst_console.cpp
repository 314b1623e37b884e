/*
 * Tests Console, a text screen that keeps printed lines in a buffer and can show one pending input
 * line under them. Each case creates a Console and drives it with printLine, inputLine and
 * processKey. It then compares screenLines, which is what is shown including the prompt and
 * cursor, with bufferLine and lineCount, which are the lines kept. When a ManualClock is set, the
 * cursor blink and the input callback both wait on that clock. Without a clock, the callback runs
 * inside processKey.
 */
#include <QtTest>

#include "engine/console.h"
#include "base/clock.h"

using namespace qv;

class TestConsole : public QObject
{
    Q_OBJECT
private slots:
    // The pending line is drawn as the prompt, " >", the typed text and a cursor that is "_" or a
    // blank.
    void inputLineShowsPromptTypedTextAndCursor()
    {
        ManualClock clock;
        Console c;
        c.setClock(&clock);
        c.printLine("Hello");
        QString got = "unset";
        c.inputLine("Name", [&](const QString &t) { got = t; });
        QVERIFY(c.inputPending());
        QCOMPARE(c.screenLines(), (QStringList{"Hello", "Name >_"}));
        for (char ch : QByteArray("Bob"))
            c.processKey(ch);
        // Key 8 removes the last typed character, so "Bob" becomes "Bo".
        c.processKey(8);
        QCOMPARE(c.screenLines().last(), QStringLiteral("Name >Bo_"));
        clock.advance(220); // blink draws, then flips the cursor
        clock.advance(220);
        QCOMPARE(c.screenLines().last(), QStringLiteral("Name >Bo "));
        // Key 13 ends the input at once, so inputPending turns false, but the callback is queued
        // on the clock.
        c.processKey(13);
        QVERIFY(!c.inputPending());
        QCOMPARE(got, QStringLiteral("unset")); // completes after the key has been handled
        // runDue runs the queued completion, which receives only the typed text, without the
        // prompt.
        clock.runDue();
        QCOMPARE(got, QStringLiteral("Bo"));
        // The finished input stays in the buffer as prompt, " >" and text, without the cursor.
        QCOMPARE(c.lineCount(), 2);
        QCOMPARE(c.bufferLine(1), QStringLiteral("Name >Bo"));
    }

    // An empty prompt still draws " >". Ending with nothing typed passes an empty string.
    void emptyPromptAndEmptyInput()
    {
        Console c; // no clock: completes inside the key
        QString got = "unset";
        c.inputLine("", [&](const QString &t) { got = t; });
        c.processKey(8); // nothing to delete
        c.processKey(13);
        QCOMPARE(got, QString());
        QCOMPARE(c.bufferLine(0), QStringLiteral(" >"));
    }

    // With no input pending, typed keys and Enter add nothing to the screen or to inputText.
    void keysWithoutInputChangeNothing()
    {
        Console c;
        c.printLine("x");
        c.processKey('a');
        c.processKey(13);
        QCOMPARE(c.screenLines(), QStringList{"x"});
        QCOMPARE(c.inputText(), QString());
    }

    // endInput finishes the pending input from code and passes along whatever was typed so far.
    // Key 9 is stored as a tab character.
    void endInputGivesTextTypedSoFar()
    {
        Console c;
        QString got = "unset";
        c.inputLine("p", [&](const QString &t) { got = t; });
        c.processKey('4');
        c.processKey(9); // control codes are characters too
        c.endInput();
        QCOMPARE(got, QStringLiteral("4\t"));
        c.endInput(); // nothing pending: no second completion
        QCOMPARE(got, QStringLiteral("4\t"));
    }

    // A second argument of true makes the next print continue the same line. "c" is printed
    // without it, so "abc" ends there and counts as one buffer line.
    void continuedPrintsShareALine()
    {
        Console c;
        c.printLine("a", true);
        c.printLine("b", true);
        c.printLine("c");
        c.printLine("d");
        QCOMPARE(c.screenLines(), (QStringList{"abc", "d"}));
        QCOMPARE(c.lineCount(), 2);
    }

    void bufferScrollsAtThirtyEightLines()
    {
        Console c;
        for (int i = 1; i <= 37; ++i)
            c.printLine(QString::number(i));
        QCOMPARE(c.lineCount(), 37);
        QCOMPARE(c.bufferLine(0), QStringLiteral("1"));
        c.printLine("38");
        QCOMPARE(c.lineCount(), 37);
        QCOMPARE(c.bufferLine(0), QStringLiteral("2"));
        QCOMPARE(c.bufferLine(36), QStringLiteral("38"));
        // An input at the bottom scrolls too, and its line stays in the buffer.
        c.inputLine("q", nullptr);
        c.processKey(13);
        QCOMPARE(c.bufferLine(36), QStringLiteral("q >"));
        QCOMPARE(c.bufferLine(0), QStringLiteral("3"));
    }

    void smallWindowScrollsOneLinePerPrint()
    {
        Console c;
        c.setViewMetrics(10, 100); // room for 10 lines
        for (int i = 1; i <= 10; ++i)
            c.printLine(QString::number(i));
        QCOMPARE(c.lineCount(), 10);
        c.printLine("11");
        QCOMPARE(c.lineCount(), 10);
        QCOMPARE(c.bufferLine(0), QStringLiteral("2"));
        c.setViewMetrics(10, 50); // the user made it smaller: each print scrolls by one line only
        for (int i = 12; i <= 17; ++i) {
            c.printLine(QString::number(i));
            QCOMPARE(c.lineCount(), 10);
        }
        QCOMPARE(c.screenLines().first(), QStringLiteral("8"));
        QCOMPARE(c.screenLines().last(), QStringLiteral("17"));
    }

    void clearKeepsPendingInput()
    {
        Console c;
        c.printLine("a");
        QString got;
        c.inputLine("n", [&](const QString &t) { got = t; });
        c.clearScreen();
        QCOMPARE(c.lineCount(), 0);
        QCOMPARE(c.screenLines(), QStringList{"n >_"});
        c.processKey('z');
        c.processKey(13);
        QCOMPARE(got, QStringLiteral("z"));
        QCOMPARE(c.bufferLine(0), QStringLiteral("n >z"));
    }
};

QTEST_GUILESS_MAIN(TestConsole)
#include "tst_console.moc"
