/*
 * Checks the CRFILE and WRDATA data effects by running each through BlockRun against a registry
 * filled by registerDataEffects, then reading back the bytes written under the temporary root's
 * "Data Files" folder. Before every test, init points QUORVEL_ROOT at that root and rebuilds the
 * folder empty. The tests pin the header and data-line layout with CRLF endings, the file-name
 * rules, and names that are refused with a message. They also check that a failed write is
 * reported without ending the run and that non-ASCII text comes back unchanged.
 */
#include <QtTest>
#include "tst_effects_math_context.h"
#include "engine/effects_data.h"

using namespace qv;
using namespace qv::testing;

class TestCsvData : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void headerAndLinesByteForByte();
    void fileNames_data();
    void fileNames();
    void refusesNamesOutsideTheDataFolder_data();
    void refusesNamesOutsideTheDataFolder();
    void writeFailureIsReportedAndRunGoesOn();
    void emptyValuesGiveEmptyFields();
    void everyCharacterSurvives();

private:
    // Returns the marker "<missing>" when the file cannot be opened, so a missing file never
    // compares equal to an expected empty array.
    QByteArray read(const QString &file) const
    {
        QFile f(root.path() + QStringLiteral("/Data Files/") + file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir root;
    EffectRegistry registry;
};

void TestCsvData::init()
{
    QVERIFY(root.isValid());
    // read() looks in this root's "Data Files" folder, so the effects must take their location
    // from this variable before they run.
    qputenv("QUORVEL_ROOT", root.path().toLocal8Bit());
    // This removes the root directory itself, and the mkpath below recreates it together with an
    // empty data folder, so no file from an earlier test remains.
    QDir(root.path()).removeRecursively();
    QVERIFY(QDir().mkpath(root.path() + QStringLiteral("/Data Files")));
    // A fresh registry per test, refilled by registerDataEffects.
    registry = EffectRegistry();
    registerDataEffects(registry);
}

void TestCsvData::headerAndLinesByteForByte()
{
    BlockRun b;
    // 13:04:05 as seconds since midnight: 13*3600 + 4*60 + 5 = 47045. The first data line carries
    // this time.
    b.clock.setTimeOfDay(13 * 3600 + 4 * 60 + 5);
    b.setVar(QStringLiteral("temp"), QStringLiteral("21.5"));
    // The first parameter is the file name and the other five are header captions. The header
    // always begins with "Date ," (with the blank) and "Time".
    QVERIFY(b.run(registry, QStringLiteral("CRFILE"), {"log", "h1", "h2", "h3", "h4", "h5"}));
    QCOMPARE(read(QStringLiteral("log.csv")), QByteArray("Date ,Time,h1,h2,h3,h4,h5\r\n"));
    // "temp" is a variable and is written as its value 21.5. The other values are not variables
    // and are written as their text, so the comma inside "c, d" is laid out exactly as csvDataLine
    // lays it out.
    QVERIFY(b.run(registry, QStringLiteral("WRDATA"), {"log", "temp", "b", "c, d", "", "e"}));
    // One second later, so the second line carries 13:04:06.
    b.clock.advance(1000);
    // Given "log.csv", WRDATA appends to the same file and does not create log.csv.csv.
    QVERIFY(b.run(registry, QStringLiteral("WRDATA"), {"log.csv", "1", "2", "3", "4", "5"}));

    // The date comes from QDate::currentDate, while the time of day comes from the manual clock.
    const QDateTime first(QDate::currentDate(), QTime(13, 4, 5));
    const QDateTime second(QDate::currentDate(), QTime(13, 4, 6));
    const QByteArray expected = "Date ,Time,h1,h2,h3,h4,h5\r\n"
        + csvDataLine(csvDateText(first), csvTimeText(first), {"21.5", "b", "c, d", "", "e"}).toUtf8() + "\r\n"
        + csvDataLine(csvDateText(second), csvTimeText(second), {"1", "2", "3", "4", "5"}).toUtf8() + "\r\n";
    QCOMPARE(read(QStringLiteral("log.csv")), expected);
    // The byte comparison builds its times with the same helper, so only this line catches a
    // helper that drops minutes and seconds.
    QVERIFY(csvTimeText(first).contains(QStringLiteral("04:05")));
    QVERIFY(b.messages.lines.isEmpty());

    // CRFILE empties an existing file.
    QVERIFY(b.run(registry, QStringLiteral("CRFILE"), {"log", "a", "", "", "", ""}));
    // Recreating an existing file truncates it to a bare header; empty captions leave empty fields
    // between the commas.
    QCOMPARE(read(QStringLiteral("log.csv")), QByteArray("Date ,Time,a,,,,\r\n"));
}

void TestCsvData::fileNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    // CRFILE always appends ".csv". WRDATA appends it only when the name does not already end in
    // lowercase ".csv", as the LOG.CSV row shows.
    QTest::newRow("crfile adds .csv") << "CRFILE" << "log" << "log.csv";
    QTest::newRow("crfile always adds") << "CRFILE" << "log.csv" << "log.csv.csv";
    QTest::newRow("wrdata keeps .csv") << "WRDATA" << "log.csv" << "log.csv";
    QTest::newRow("wrdata exact case") << "WRDATA" << "LOG.CSV" << "LOG.CSV.csv";
    QTest::newRow("wrdata without header") << "WRDATA" << "new" << "new.csv";
}

void TestCsvData::fileNames()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, file);
    BlockRun b;
    QVERIFY(b.run(registry, code, {name, "1", "", "", "", ""}));
    const QByteArray bytes = read(file);
    QVERIFY2(bytes != "<missing>", qPrintable(file));
    // Only CRFILE writes a header, so the file starts with "Date ,Time,1" exactly when the code is
    // CRFILE.
    QCOMPARE(bytes.startsWith("Date ,Time,1"), code == u"CRFILE");
    // Exactly one file in the folder, so no second file appeared under another spelling of the
    // name.
    QCOMPARE(QDir(root.path() + QStringLiteral("/Data Files")).entryList(QDir::Files).size(), 1);
}

void TestCsvData::refusesNamesOutsideTheDataFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent back slash") << "..\\x";
    QTest::newRow("parent slash") << "../x";
    QTest::newRow("absolute") << "/tmp/x";
    QTest::newRow("drive") << "C:x";
    QTest::newRow("sub folder") << "sub/x";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("line break") << "a\nb";
}

void TestCsvData::refusesNamesOutsideTheDataFolder()
{
    QFETCH(QString, name);
    for (const char *code : {"CRFILE", "WRDATA"}) {
        BlockRun b;
        // A refused name is not a run failure: run() still returns true, and the effect posts one
        // message saying that nothing was written.
        QVERIFY(b.run(registry, QString::fromLatin1(code), {name, "1", "2", "3", "4", "5"}));
        QCOMPARE(b.messages.lines.size(), 1);
        QVERIFY(b.messages.lines.at(0).startsWith(QString::fromLatin1(code) + QStringLiteral(": ")));
        QVERIFY(b.messages.lines.at(0).contains(QStringLiteral("nothing was written")));
    }
    // Walks every file below the root, data folder included, and shows the first stray file when
    // one exists.
    QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
    QVERIFY2(!it.hasNext(), qPrintable(it.hasNext() ? it.next() : QString()));
    QVERIFY(!QFile::exists(root.path() + QStringLiteral("/x.csv")));
}

void TestCsvData::writeFailureIsReportedAndRunGoesOn()
{
    // Removing the data folder makes both writes fail.
    QVERIFY(QDir(root.path() + QStringLiteral("/Data Files")).removeRecursively());
    BlockRun b;
    QVERIFY(b.run(registry, QStringLiteral("CRFILE"), {"log", "a", "b", "c", "d", "e"}));
    QVERIFY(b.run(registry, QStringLiteral("WRDATA"), {"log", "1", "2", "3", "4", "5"}));
    QCOMPARE(b.messages.lines.size(), 2);
    QVERIFY(b.messages.lines.at(0).startsWith(QStringLiteral("CRFILE: cannot write")));
    QVERIFY(b.messages.lines.at(1).startsWith(QStringLiteral("WRDATA: cannot write")));
    // A failed write neither terminates the run nor raises a RunError.
    QVERIFY(!b.terminated && !b.error);
}

void TestCsvData::emptyValuesGiveEmptyFields()
{
    BlockRun b;
    QVERIFY(b.run(registry, QStringLiteral("WRDATA"), {"v", "7", "", "", "", ""}));
    // The 7 is followed by four empty values, so the line ends with four empty fields.
    QVERIFY(read(QStringLiteral("v.csv")).endsWith(",7,,,,\r\n"));
}

// The files take the flowchart files' encoding: no character becomes "?".
void TestCsvData::everyCharacterSurvives()
{
    BlockRun b;
    const QString euro = QString::fromUtf8("Preis \u20ac");
    const QString cyrillic = QString::fromUtf8("\u0416\u0443\u043a");
    QVERIFY(b.run(registry, QStringLiteral("CRFILE"), {"intl", euro, cyrillic, "", "", ""}));
    QVERIFY(b.run(registry, QStringLiteral("WRDATA"), {"intl", cyrillic, "", "", "", "\u00e9"}));
    const QString text = QString::fromUtf8(read(QStringLiteral("intl.csv")));
    // Empty captions stay as fields, so three commas follow the Cyrillic caption.
    QVERIFY2(text.startsWith(QStringLiteral("Date ,Time,") + euro + u',' + cyrillic + QStringLiteral(",,,\r\n")), qPrintable(text));
    QVERIFY2(text.endsWith(u',' + cyrillic + QStringLiteral(",,,,\u00e9\r\n")), qPrintable(text));
    // None of the inputs contains '?', so any '?' here would be a character lost in encoding.
    QVERIFY(!text.contains(u'?'));
}

QTEST_GUILESS_MAIN(TestCsvData)
#include "tst_effects_math_data.moc"
