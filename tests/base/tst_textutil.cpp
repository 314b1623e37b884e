/*
 * Checks the text and file helpers: splitting paths, finding files whatever their letter case,
 * replacing and encoding text, and pulling out quoted or bracketed parts. It also covers waiting
 * on a manual clock across midnight, and the scripted prompter that hands back queued answers.
 */
#include <QtTest>
#include <QTemporaryDir>
#include "base/clock.h"
#include "base/textutil.h"
#include "base/prompter.h"

using namespace qv;

class TestTextUtil : public QObject
{
    Q_OBJECT
private slots:
    void paths()
    {
        QCOMPARE(extractFileName(QStringLiteral("C:\\a\\b.kqm")), QStringLiteral("b.kqm"));
        // Both kinds of separator are understood, and the folder part keeps its trailing
        // separator; a bare name has an empty folder part.
        QCOMPARE(extractPath(QStringLiteral("C:\\a\\b.kqm")), QStringLiteral("C:\\a\\"));
        QCOMPARE(extractFileName(QStringLiteral("b.kqm")), QStringLiteral("b.kqm"));
        QCOMPARE(extractPath(QStringLiteral("b.kqm")), QString());
        QCOMPARE(extractFileName(QStringLiteral("/tmp/x/")), QString());
        QCOMPARE(extractPath(QStringLiteral("/tmp/x/y.kqm")), QStringLiteral("/tmp/x/"));
    }

    void resolve()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        // A relative name is looked up in the given folder and gives an empty result until the
        // file exists.
        QCOMPARE(resolveFilePath(QStringLiteral("pic.jpg"), folder), QString());
        QFile f(folder + QStringLiteral("pic.jpg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(resolveFilePath(QStringLiteral("pic.jpg"), folder), folder + QStringLiteral("pic.jpg"));
        QCOMPARE(resolveFilePath(folder + QStringLiteral("pic.jpg"), QString()), folder + QStringLiteral("pic.jpg"));
        QCOMPARE(resolveFilePath(folder + QStringLiteral("missing.jpg"), folder), QString());
        QCOMPARE(resolveFilePath(QString(), folder), QString());
        QVERIFY(!fileExists(QString()));
        QVERIFY(fileExists(folder));

        // A name in another letter case finds the one entry that matches; two matches find none.
        QCOMPARE(resolveFilePath(QStringLiteral("PIC.JPG"), folder), folder + QStringLiteral("pic.jpg"));
        QCOMPARE(resolveFilePath(folder + QStringLiteral("Pic.Jpg"), QString()), folder + QStringLiteral("pic.jpg"));
        QCOMPARE(namedFile(folder + QStringLiteral("pic.jpg")), folder + QStringLiteral("pic.jpg"));
        QCOMPARE(namedFile(folder + QStringLiteral("nope.jpg")), folder + QStringLiteral("nope.jpg"));
        // namedFile returns the name as given when no entry matches it, or when more than one
        // does; with Twin.kqm and TWIN.kqm both present, twin.kqm comes back unchanged.
        QFile g(folder + QStringLiteral("Twin.kqm")), h(folder + QStringLiteral("TWIN.kqm"));
        QVERIFY(g.open(QIODevice::WriteOnly) && h.open(QIODevice::WriteOnly));
        QCOMPARE(namedFile(folder + QStringLiteral("twin.kqm")), folder + QStringLiteral("twin.kqm"));
        QCOMPARE(namedFile(folder + QStringLiteral("TWIN.kqm")), folder + QStringLiteral("TWIN.kqm"));
    }

    void replacing()
    {
        QString t = QStringLiteral("Hello");
        // The match ignores letter case: "LL" finds "ll" in Hello, giving Hero. A failed search
        // returns false and leaves the text alone.
        QVERIFY(replaceFirst(t, QStringLiteral("LL"), QStringLiteral("r")));
        QCOMPARE(t, QStringLiteral("Hero"));
        QVERIFY(!replaceFirst(t, QStringLiteral("zz"), QStringLiteral("r")));
        QCOMPARE(t, QStringLiteral("Hero"));
        // Only a CR LF pair becomes the [\n] marker, and a lone CR or LF is kept; decoding also
        // accepts the upper-case [\N].
        QCOMPARE(encodeNewLines(QStringLiteral("a\r\nb")), QStringLiteral("a[\\n]b"));
        QCOMPARE(decodeNewLines(QStringLiteral("a[\\n]b[\\N]c")), QStringLiteral("a\r\nb\r\nc"));
        QCOMPARE(encodeNewLines(QStringLiteral("a\rb\nc")), QStringLiteral("a\rb\nc"));
        // Inserted text is not searched again, so each a becomes aa once and the call ends.
        QCOMPARE(replaceAll(QStringLiteral("aXa"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aaXaa"));
    }

    void quotesAndChars()
    {
        // One pair of outer quotes is removed only when both ends are quotes and they are two
        // distinct characters, so a lone quote stays.
        QCOMPARE(stripQuotes(QStringLiteral("\"\"x\"\"")), QStringLiteral("\"x\""));
        QCOMPARE(stripQuotes(QStringLiteral("\"x")), QStringLiteral("\"x"));
        QCOMPARE(stripQuotes(QStringLiteral("\"\"")), QString());
        QCOMPARE(stripQuotes(QStringLiteral("\"")), QStringLiteral("\""));
        QCOMPARE(removeChars(QStringLiteral("COM12"), QStringLiteral("COM")), QStringLiteral("12"));
    }

    void between()
    {
        int start = 1;
        // start is 1-based and is moved to where the text after the opening mark begins: "(" sits
        // at position 18, so start becomes 19. With nothing between the marks the result is empty
        // and start is 3; with no opening mark, start becomes 0.
        QCOMPARE(extractBetween(QStringLiteral("USB-SERIAL CH340 (COM5)"), QStringLiteral("("), QStringLiteral(")"), start), QStringLiteral("COM5"));
        QCOMPARE(start, 19);
        start = 1;
        QCOMPARE(extractBetween(QStringLiteral("a()"), QStringLiteral("("), QStringLiteral(")"), start), QString());
        QCOMPARE(start, 3);
        start = 1;
        QCOMPARE(extractBetween(QStringLiteral("abc"), QStringLiteral("("), QStringLiteral(")"), start), QString());
        QCOMPARE(start, 0);
    }

    void lists()
    {
        QCOMPARE(maxOfList({3, 3}), 3.0);
        QCOMPARE(minOfList({2, -1}), -1.0);
    }

    void waitAcrossMidnight()
    {
        ManualClock clock;
        // 86399 is one second before midnight, so the two-second wait ends after the time of day
        // has wrapped back towards zero.
        clock.setTimeOfDay(86399);
        bool done = false;
        waitSeconds(clock, 2, [&] { done = true; });
        // The callback runs at exactly 2000 ms and not a millisecond earlier.
        clock.advance(1999);
        QVERIFY(!done);
        clock.advance(1);
        QVERIFY(done);
        QVERIFY(clock.secondsSinceMidnight() < 2);
    }

    void scriptedPrompter()
    {
        ScriptedPrompter p;
        p.push(PromptAnswer::Yes);
        // A queued answer is used once, and with the queue empty the prompter answers Cancel;
        // every question is recorded together with the title it shows.
        QCOMPARE(p.ask({PromptIcon::None, {}, QStringLiteral("q"), PromptButtons::YesNoCancel}), PromptAnswer::Yes);
        QCOMPARE(p.ask({PromptIcon::None, {}, QStringLiteral("q"), PromptButtons::YesNoCancel}), PromptAnswer::Cancel);
        QCOMPARE(p.asked.size(), 2);
        QCOMPARE(p.asked[0].shownTitle(), QStringLiteral("Zirov Ururuzevera"));
    }
};

QTEST_GUILESS_MAIN(TestTextUtil)
#include "tst_textutil.moc"
