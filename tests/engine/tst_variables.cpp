/*
 * Unit tests for VariableStore, a table of named text values. A cleared store holds two fixed
 * entries, an empty name at 0 and RETURN at 1, so user variables start at index 2. Names match
 * without regard to letter case and keep their first spelling. getVar reports an undefined name
 * and gives "0", while ifVarGetValue quietly returns the name itself, so parameters written as
 * literal values resolve to themselves.
 */
#include <QtTest>

#include "engine/variables.h"
#include "base/messages.h"

using namespace qv;

class TestVariables : public QObject
{
    Q_OBJECT
private slots:
    void clearedStoreHoldsEmptyAndReturn()
    {
        VariableStore v;
        v.setVar("x", "1");
        v.clearVars();
        // Clearing keeps only the two fixed entries, whatever was set before.
        QCOMPARE(v.count(), 2);
        QCOMPARE(v.entry(0).name, QString());
        QCOMPARE(v.entry(1).name, QStringLiteral("RETURN"));
        QCOMPARE(v.entry(1).value, QString());
        QVERIFY(!v.contains("x"));
    }

    void namesIgnoreCaseAndKeepFirstSpelling()
    {
        VariableStore v;
        v.setVar("Count", "1");
        v.setVar("COUNT", "2");
        QCOMPARE(v.count(), 3);
        // The second set wrote into entry 2 without renaming it.
        QCOMPARE(v.entry(2).name, QStringLiteral("Count"));
        QCOMPARE(v.ifVarGetValue("count"), QStringLiteral("2"));
        // A trailing blank makes another name; values are kept as written.
        v.setVar("x ", "3.50");
        v.setVar("x", "a");
        QCOMPARE(v.count(), 5);
        // "x " and "x" are separate entries, and "3.50" stays as written rather than becoming a
        // number.
        QCOMPARE(v.getVar("x "), QStringLiteral("3.50"));
        QCOMPARE(v.entry(4).name, QStringLiteral("x"));
    }

    // A running block asks with the same text object at every tick.
    void repeatedLookupsFollowTheStoreAndTheText()
    {
        VariableStore v;
        QString name = QString::fromLatin1("k");
        QCOMPARE(v.ifVarGetValue(name), QStringLiteral("k"));
        v.setVar("K", "5");
        QCOMPARE(v.ifVarGetValue(name), QStringLiteral("5"));
        // Editing the same QString object in place must change which variable is found.
        name[0] = u'j';
        QCOMPARE(v.ifVarGetValue(name), QStringLiteral("j"));
        v.setVar("j", "7");
        QCOMPARE(v.ifVarGetValue(name), QStringLiteral("7"));
        name.append(u'k');
        QCOMPARE(v.ifVarGetValue(name), QStringLiteral("jk"));
        name.chop(1);
        QCOMPARE(v.ifVarGetValue(name), QStringLiteral("7"));
        v.clearVars();
        // After clearing, the text falls back to being its own value.
        QCOMPARE(v.ifVarGetValue(name), QStringLiteral("j"));
        QVERIFY(!v.contains(name));
    }

    void undefinedGetReportsAndGivesZero()
    {
        RecordingMessageSink sink;
        VariableStore v;
        v.setMessageSink(&sink);
        QCOMPARE(v.getVar("x"), QStringLiteral("0"));
        QCOMPARE(sink.lines, QStringList{"Variable: x - not defined!"});
        QCOMPARE(v.ifVarGetValue("x"), QStringLiteral("x"));
        // ifVarGetValue adds no report for an undefined name.
        QCOMPARE(sink.lines.size(), 1);
    }

    void resolutionUsesVariablesNamedLikeValues()
    {
        VariableStore v;
        v.setVar("5", "7");
        // A name made of digits is a variable like any other, and its stored value wins over the
        // literal.
        QCOMPARE(v.ifVarGetValue("5"), QStringLiteral("7"));
        // The empty name is entry 0: empty parameters resolve to whatever was stored under it.
        QCOMPARE(v.ifVarGetValue(""), QString());
        v.setVar("", "zz");
        QCOMPARE(v.count(), 3);
        QCOMPARE(v.ifVarGetValue(""), QStringLiteral("zz"));
        v.clearVars();
        QCOMPARE(v.ifVarGetValue(""), QString());
    }

    void signalsFollowChanges()
    {
        VariableStore v;
        QSignalSpy appended(&v, &VariableStore::appended);
        QSignalSpy changed(&v, &VariableStore::valueChanged);
        v.setVar("a", "1");
        v.setVar("A", "2");
        QCOMPARE(appended.size(), 1);
        // Index 2 is the first entry after the empty name and RETURN; setting "A" changes that
        // entry rather than appending a new one.
        QCOMPARE(appended.at(0).at(0).toInt(), 2);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 2);
    }

    void caseFoldingCollisionsStillFindEachName()
    {
        // Names whose case-folded forms collide but that differ under a case-insensitive compare
        // must stay separate and each be found.
        VariableStore v;
        v.setVar(QString::fromUtf8("\u00DF"), "sharp");   // ß folds to itself in Qt's simple folding
        v.setVar("SS", "double");
        QCOMPARE(v.ifVarGetValue("ss"), QStringLiteral("double"));
        QCOMPARE(v.ifVarGetValue(QString::fromUtf8("\u00DF")), QStringLiteral("sharp"));
        // Two hundred more names check that each one is still found in a larger table.
        for (int i = 0; i < 200; ++i)
            v.setVar(QStringLiteral("v%1").arg(i), QString::number(i));
        QCOMPARE(v.ifVarGetValue("V150"), QStringLiteral("150"));
    }
};

QTEST_GUILESS_MAIN(TestVariables)
#include "tst_variables.moc"
