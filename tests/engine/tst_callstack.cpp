/*
 * Tests CallStack, a fixed stack of 249 string cells that grows downward from sp 249 (empty) to sp
 * 0 (full). A pop moves sp back up but leaves the old value visible until a push overwrites it.
 * Empty cells read "?", and indexes outside the stack read an empty string.
 */
#include <QtTest>

#include "engine/callstack.h"

using namespace qv;

class TestCallStack : public QObject
{
    Q_OBJECT
private slots:
    void pushFillsDownwardsAndPopLeavesCells()
    {
        CallStack s;
        QCOMPARE(s.sp(), 249);
        QVERIFY(s.push("a"));
        QVERIFY(s.push("b"));
        QCOMPARE(s.sp(), 247);
        QCOMPARE(s.cell(248), QStringLiteral("a"));
        QCOMPARE(s.cell(247), QStringLiteral("b"));
        QCOMPARE(s.cell(249), QStringLiteral("?"));
        QCOMPARE(s.pop().value(), QStringLiteral("b"));
        QCOMPARE(s.sp(), 248);
        QCOMPARE(s.cell(247), QStringLiteral("b")); // still shown until overwritten
        QCOMPARE(s.pop().value(), QStringLiteral("a"));
        // Popping an empty stack yields no value and leaves sp at 249.
        QVERIFY(!s.pop().has_value());
        QCOMPARE(s.sp(), 249);
    }

    void holdsAtMost249Values()
    {
        CallStack s;
        for (int i = 0; i < 249; ++i)
            QVERIFY(s.push(QString::number(i)));
        QCOMPARE(s.sp(), 0);
        QVERIFY(s.isFull());
        QVERIFY(!s.push("over"));
        QCOMPARE(s.cell(0), QStringLiteral("248"));
        QCOMPARE(s.size(), 249);
        s.clearStack();
        QCOMPARE(s.sp(), 249);
        QCOMPARE(s.cell(0), QStringLiteral("?"));
        QCOMPARE(s.cell(250), QString());
        QCOMPARE(s.cell(-1), QString());
    }
};

QTEST_GUILESS_MAIN(TestCallStack)
#include "tst_callstack.moc"
