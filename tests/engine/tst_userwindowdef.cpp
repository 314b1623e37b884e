/*
 * Unit tests for the parser that turns a window's three definition strings into a
 * WindowDefinition: a size string "width|height|", a flat list of "|"-separated object records,
 * and "onLoad|onResize|" function names. Records are read field by field with popToken: type, ID,
 * text, x, y, w, h and up to two function names. Zero or empty sizes take a per-type template, an
 * empty type ends the list, and a refused record stops parsing with a failure that holds a message
 * and a number. The last test feeds the objects into a GuiCollection to check lookups by ID and by
 * per-type index.
 */
#include <QtTest>

#include "engine/userwindowdef.h"

using namespace qv;

class TestUserWindowDef : public QObject
{
    Q_OBJECT
private slots:
    void popToken()
    {
        QString t = QStringLiteral("a|b||rest");
        QCOMPARE(qv::popToken(t), QStringLiteral("a"));
        QCOMPARE(qv::popToken(t), QStringLiteral("b"));
        QCOMPARE(qv::popToken(t), QString());
        QCOMPARE(t, QStringLiteral("rest"));
        // With no "|" left, the text is not consumed and an empty token comes back.
        QCOMPARE(qv::popToken(t), QString()); // after the last "|": never read
        QCOMPARE(t, QStringLiteral("rest"));
    }

    void recordsAndTemplates()
    {
        const WindowDefinition d = parseWindowDefinition(
            "3000|2000.5|", "BUTTON|b1|Go|150|300|0|0|onclick|onright|BUTTON|b2|Two|0|0|100.5|101.5|||"
                            "LABEL|l1|Hello\\nWorld|-30|12abc|||||PIC|p1|ignored|1|2|3|4|onpic|",
            "start|grow|");
        QCOMPARE(d.width, 3000.0);
        QCOMPARE(d.height, 2000.5);
        QCOMPARE(d.onLoadFunction, QStringLiteral("start"));
        QCOMPARE(d.onResizeFunction, QStringLiteral("grow"));
        QVERIFY(!d.failure);
        QCOMPARE(d.objects.size(), 4);
        const GuiObject &b1 = d.objects.at(0);
        QCOMPARE(b1.type, QStringLiteral("BUTTON"));
        QCOMPARE(b1.index, 1);
        QCOMPARE(b1.text, QStringLiteral("Go"));
        // w and h of 0 fall back to the BUTTON template of 1245 × 480.
        QCOMPARE(QList<int>({b1.x, b1.y, b1.w, b1.h}), QList<int>({150, 300, 1245, 480})); // 0 keeps the template
        QCOMPARE(b1.function1, QStringLiteral("onclick"));
        QCOMPARE(b1.function2, QStringLiteral("onright"));
        QCOMPARE(d.objects.at(1).index, 2);
        // 100.5 and 101.5 round half to even, giving 100 and 102.
        QCOMPARE(d.objects.at(1).w, 100); // halves to the even neighbour
        QCOMPARE(d.objects.at(1).h, 102);
        const GuiObject &l1 = d.objects.at(2);
        QCOMPARE(l1.index, 1); // its own kind counts from 1
        QCOMPARE(l1.text, QStringLiteral("Hello\\nWorld")); // no line breaks here
        QCOMPARE(l1.x, -30);
        // "12abc" keeps its leading digits, giving 12; the empty w and h take the LABEL template
        // of 975 × 375.
        QCOMPARE(l1.y, 12);
        QCOMPARE(QList<int>({l1.w, l1.h}), QList<int>({975, 375}));
        // The PIC record has only one function field: the list ends with it.
        QCOMPARE(d.objects.at(3).text, QStringLiteral(" "));
        QCOMPARE(d.objects.at(3).function1, QStringLiteral("onpic"));
    }

    void emptyTypeEndsTheList()
    {
        // After TBOX's nine fields an empty type field ends the list, so the LABEL is never built;
        // an empty size string gives width 0.
        const WindowDefinition d = parseWindowDefinition("", "TBOX|t1|x|0|0|0|0|||||LABEL|l9|late|0|0|0|0|||", "");
        QCOMPARE(d.objects.size(), 1);
        QCOMPARE(d.width, 0.0);
        QCOMPARE(d.onLoadFunction, QString());
    }

    void recordCutShort()
    {
        const WindowDefinition d = parseWindowDefinition("", "TAREA|t|some text|", "");
        QCOMPARE(d.objects.size(), 1);
        const GuiObject &t = d.objects.at(0);
        QCOMPARE(QList<int>({t.x, t.y, t.w, t.h}), QList<int>({0, 0, 1245, 720}));
        QCOMPARE(t.function1, QString());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<int>("built");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("number");
        // built is how many objects were made before the failing record.
        QTest::newRow("wrong kind") << "LABEL|a||||||||BOX|x||||||||" << 1 << "Trying to add wrong object: BOX" << 91;
        QTest::newRow("kinds are case sensitive") << "button|x||||||||" << 0 << "Trying to add wrong object: button" << 91;
        // ab and AB collide; the message is empty, and only the number tells this failure apart.
        QTest::newRow("IDs collide without regard to case") << "LABEL|ab||||||||BUTTON|AB||||||||" << 1 << "" << 457;
        QTest::newRow("beyond 16 bits") << "LABEL|a||40000|0|0|0|||" << 0 << "" << 6;
    }
    void failures()
    {
        QFETCH(QString, records);
        QFETCH(int, built);
        QFETCH(QString, message);
        QFETCH(int, number);
        const WindowDefinition d = parseWindowDefinition("100|100|", records, "");
        QVERIFY(d.failure);
        QCOMPARE(d.objects.size(), built);
        QCOMPARE(d.failure->message, message);
        QCOMPARE(d.failure->number, number);
        QVERIFY(!d.failure->description.isEmpty());
    }

    void emptyIdsAreBuiltWithoutKey()
    {
        const WindowDefinition d = parseWindowDefinition("", "LABEL||one|||||||LABEL||two||||||||", "");
        QVERIFY(!d.failure);
        QCOMPARE(d.objects.size(), 2);
        GuiCollection c;
        for (const GuiObject &o : d.objects)
            QVERIFY(c.add(o));
        QCOMPARE(c.find(QString()), -1);
        // Index 2 among the LABELs is the second object, at position 1; there is no second BUTTON.
        QCOMPARE(c.fromIndex(2, QStringLiteral("LABEL")), 1);
        QCOMPARE(c.fromIndex(2, QStringLiteral("BUTTON")), -1);
    }
};

QTEST_GUILESS_MAIN(TestUserWindowDef)
#include "tst_userwindowdef.moc"
