// Rules of the timer, board, data-file and function dialogs that need no widgets.
#include "dialogs/boardrules.h"
#include "dialogs/datafilerules.h"
#include "dialogs/functionrules.h"
#include "dialogs/timerrules.h"
#include "document/block.h"

#include <QtTest>

using namespace qv;

class TestKindRules : public QObject
{
    Q_OBJECT
private slots:
    void keypad();
    void presetNumeric_data();
    void presetNumeric();
    void timerOk();
    void lcdLengths();
    void typingLimit();
    void dataFileNames_data();
    void dataFileNames();
    void fileChoice();
    void outbitRoundTrip();
    void outbitFillIsExact();
    void rgbRows_data();
    void rgbRows();
    void oneLetter();
    void iotCaptionMasksKey();
};

void TestKindRules::keypad()
{
    QString t = QStringLiteral("2");
    for (const char *key : {"Clear", "1", ".", "5"})
        t = timerKeypadText(t, QString::fromLatin1(key));
    QCOMPARE(t, QStringLiteral("1.5"));
    QCOMPARE(timerKeypadText(QStringLiteral("2"), QStringLiteral("5")), QStringLiteral("25"));
    QCOMPARE(timerKeypadText(QStringLiteral("1,"), QStringLiteral(",")), QStringLiteral("1,,")); // no checks
}

// Accepts blanks around, a sign, an exponent and a leading point; refuses empty, a lone sign,
// overflow, a second point, a comma separator and "nan".
void TestKindRules::presetNumeric_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::newRow("decimal") << "2.5" << true;
    QTest::newRow("blanks") << " 10 " << true;
    QTest::newRow("signed exponent") << "-1.5E+2" << true;
    QTest::newRow("point first") << ".5" << true;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("sign only") << "-" << false;
    QTest::newRow("overflow") << "1e400" << false;
    QTest::newRow("two points") << "1.2.3" << false;
    QTest::newRow("comma") << "2,5" << false;
    QTest::newRow("nan") << "nan" << false;
}

void TestKindRules::presetNumeric()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(isNumericPreset(text), numeric);
}

void TestKindRules::timerOk()
{
    using A = TimerDialogOk::Action;
    // Only the exact upper-case codes act: TSET needs a numeric preset, TRESET writes whatever the
    // text, and an empty or lower-case code writes nothing.
    QCOMPARE(timerDialogOk(QStringLiteral("TSET"), QStringLiteral("abc")).action, A::Refuse);
    QCOMPARE(timerDialogOk(QStringLiteral("TSET"), QStringLiteral("2.5")).action, A::WriteTon);
    QCOMPARE(timerDialogOk(QStringLiteral("TRESET"), QString()).action, A::WriteTreset); // never checked
    QCOMPARE(timerDialogOk(QString(), QStringLiteral("2")).action, A::WriteNothing);
    QCOMPARE(timerDialogOk(QStringLiteral("tset"), QStringLiteral("2")).action, A::WriteNothing);
}

void TestKindRules::lcdLengths()
{
    const QString s16(16, u'x'), s17(17, u'x');
    QCOMPARE(lcdLengthProblem(s16, s16), QString());
    QCOMPARE(lcdLengthProblem(s17, QString()), QStringLiteral("Enter only 16 char for Message #1"));
    QCOMPARE(lcdLengthProblem(s17, s17), QStringLiteral("Enter only 16 char for Message #1")); // line 1 first
    QCOMPARE(lcdLengthProblem(s16, s17), QStringLiteral("Enter only 16 char for Message #2"));
    // A character outside the basic plane is one character, not two.
    QString wide;
    for (int i = 0; i < 16; ++i)
        wide += QString::fromUcs4(U"\U0001F600");
    // Sixteen of these take 32 UTF-16 units but count as 16, so the length is counted in code
    // points.
    QCOMPARE(lcdLengthProblem(wide, QString()), QString());
}

void TestKindRules::typingLimit()
{
    // limitedEdit(before, after, limit) gives the accepted text and cursor: going from 15 to 16 is
    // kept, and going from 16 to 17 reverts to the old text.
    QCOMPARE(limitedEdit(QString(15, u'a'), QString(16, u'a'), 16).text, QString(16, u'a'));
    QCOMPARE(limitedEdit(QString(16, u'a'), QString(17, u'a'), 16).text, QString(16, u'a'));
    // A longer stored text stays whole; deleting from it is fine, adding to it is not.
    QCOMPARE(limitedEdit(QString(20, u'a'), QString(19, u'a'), 16).text, QString(19, u'a'));
    QCOMPARE(limitedEdit(QString(20, u'a'), QString(21, u'a'), 16).text, QString(20, u'a'));
    // What an edit puts in is cut to the room left, wherever it goes, and not inside a character
    // of two units; the cursor ends after what was put in.
    const QString smile = QStringLiteral("\U0001F600");
    // Four characters leave room for 2 under limit 6, so the inserted "XYZ" is cut to "XY" and the
    // cursor lands at 4, after it.
    const LimitedEdit middle = limitedEdit(QStringLiteral("abcd"), QStringLiteral("abXYZcd"), 6);
    QCOMPARE(middle.text, QStringLiteral("abXYcd"));
    QCOMPARE(middle.cursor, 4);
    // Room for one more character keeps one whole smiley, both of its units, rather than half of
    // the second.
    QCOMPARE(limitedEdit(QStringLiteral("ab"), QStringLiteral("ab") + smile + smile, 3).text, QStringLiteral("ab") + smile);
    QCOMPARE(limitedEdit(smile, smile + smile, 1).text, smile);
    // Over a selection: the selection goes, and the paste takes its place as far as it fits.
    QCOMPARE(limitedEdit(QStringLiteral("aaXXaa"), QStringLiteral("aaYYYYYaa"), 6).text, QStringLiteral("aaYYaa"));
}

void TestKindRules::dataFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // Plain names and a .csv suffix pass; path separators, a drive colon, dot names and line
    // breaks are refused.
    QTest::newRow("plain") << "Readings" << true;
    QTest::newRow("with csv") << "Readings.csv" << true;
    QTest::newRow("variable name") << "fname" << true;
    QTest::newRow("backslash") << "..\\evil" << false;
    QTest::newRow("slash") << "sub/file" << false;
    QTest::newRow("drive") << "C:file" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("line break") << "a\nb" << false;
}

void TestKindRules::dataFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(dataFileNameProblem(name).isEmpty(), accepted);
}

void TestKindRules::fileChoice()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Log.csv"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    // The arguments are the picked path, whether the dialog was cancelled, and the earlier choice;
    // the name returned has its directory dropped.
    FileChoice c = qv::fileChoice(QString(), true, QString()); // cancel before any choice
    QVERIFY(c.warn);
    QCOMPARE(c.name, QString());
    c = qv::fileChoice(file, false, QString());
    QVERIFY(!c.warn);
    QCOMPARE(c.name, QStringLiteral("Log.csv"));
    c = qv::fileChoice(QString(), true, file); // cancel keeps the earlier choice
    QCOMPARE(c.name, QStringLiteral("Log.csv"));
    // A path to a file that does not exist also warns.
    QVERIFY(qv::fileChoice(dir.filePath(QStringLiteral("gone.csv")), false, QString()).warn);
}

void TestKindRules::outbitRoundTrip()
{
    OutbitRows rows;
    // The ten params hold a code and an on flag for each of the five rows. A ticked row writes
    // "o1S" plus its 1-based number and its flag; an unticked row writes an empty code and "0",
    // whatever its on value.
    rows.ticked = {false, true, false, true, true};
    rows.on = {true, true, false, false, true};
    const auto p = outbitParams(rows);
    const std::array<QString, 10> expected{"", "0", "o1S2", "1", "", "0", "o1S4", "0", "o1S5", "1"};
    QCOMPARE(p, expected);
    // Only ticked is compared, because unticked rows lose their on value when written.
    const OutbitRows back = outbitRows(p);
    QCOMPARE(back.ticked, rows.ticked);
    QCOMPARE(outbitParams(back), p);
}

void TestKindRules::outbitFillIsExact()
{
    // Row 1's code in row 2's place, and "1 " or "ON" for ON, tick and switch nothing.
    const std::array<QString, 10> p{"o1S1", "1 ", "o1S1", "ON", "O1S3", "1", "", "1", "o1S5", "1"};
    // Codes are case-sensitive ("O1S3" leaves row 3 unticked), and on is read apart from the tick:
    // row 3 is on but not ticked.
    const OutbitRows r = outbitRows(p);
    QCOMPARE(r.ticked, (std::array<bool, 5>{true, false, false, false, true}));
    QCOMPARE(r.on, (std::array<bool, 5>{false, false, true, true, true}));
}

void TestKindRules::rgbRows_data()
{
    QTest::addColumn<QString>("param");
    QTest::addColumn<QString>("box");
    // The box always shows the text (with empty shown as "0"). The bar is set only for a number in
    // range, rounded half to even, as 120.5 gives 120.
    QTest::addColumn<int>("bar"); // -1: the bar keeps its value
    QTest::newRow("number") << "120" << "120" << 120;
    QTest::newRow("half to even") << "120.5" << "120.5" << 120;
    QTest::newRow("empty shows 0") << "" << "0" << 0;
    QTest::newRow("letter") << "G" << "G" << -1;
    QTest::newRow("name") << "red" << "red" << -1;
    QTest::newRow("too big") << "300" << "300" << -1;
    QTest::newRow("negative") << "-1" << "-1" << -1;
    QTest::newRow("overflow") << "1e400" << "1e400" << -1;
    QTest::newRow("dash") << "-" << "-" << -1;
}

void TestKindRules::rgbRows()
{
    QFETCH(QString, param);
    QFETCH(QString, box);
    QFETCH(int, bar);
    const RgbRowFill f = rgbRowFill(param);
    QCOMPARE(f.boxText, box);
    QCOMPARE(f.bar.value_or(-1), bar);
}

// Exactly one ASCII letter passes; an empty name, two letters, a digit or an accented letter fail.
void TestKindRules::oneLetter()
{
    QVERIFY(isOneLetterName(QStringLiteral("a")));
    QVERIFY(isOneLetterName(QStringLiteral("Q")));
    QVERIFY(!isOneLetterName(QString()));
    QVERIFY(!isOneLetterName(QStringLiteral("ab")));
    QVERIFY(!isOneLetterName(QStringLiteral("1")));
    QVERIFY(!isOneLetterName(QStringLiteral("\u00e9")));
}

void TestKindRules::iotCaptionMasksKey()
{
    Block b;
    b.action = QStringLiteral("IOT");
    b.setParam(1, QStringLiteral("ABCDEFGH1234"));
    b.setParam(2, QStringLiteral("t"));
    b.setCaptionToAction();
    // All but the last four characters of the 12-character key are shown as '*', so the key text
    // never reaches the caption.
    QCOMPARE(b.upperCaption(), QStringLiteral("API : ********1234"));
    QVERIFY(!b.caption().contains(QStringLiteral("ABCD")));
    b.setParam(1, QStringLiteral("abc"));
    b.setCaptionToAction();
    // A short key is shown whole.
    QCOMPARE(b.upperCaption(), QStringLiteral("API : abc"));
}

// No widgets are created, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(TestKindRules)
#include "tst_kindrules.moc"
