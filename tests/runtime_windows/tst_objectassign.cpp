/*
 * Exercises processObjectDefinition, which applies one "target = value" assignment where either
 * side may be an object property, a window property or a variable. FakeWindow plays the window
 * through GuiObjectAccess: it holds three objects as plain records and looks their names up
 * without regard to case. Rig joins it to a VariableStore and a RecordingMessageSink through
 * ObjectAssignEnv. Positions travel as twips at 15 per pixel, so the tests check both the stored
 * twips and the pixels read back. In every failing case the call returns false, posts exactly one
 * message and leaves both the object and the target variable unchanged.
 */
#include <QtTest>
#include <QTemporaryDir>

#include "base/messages.h"
#include "engine/variables.h"
#include "runtime_windows/objectassign.h"

using namespace qv;

namespace {

// The window's objects as plain records: b1 BUTTON, l1 LABEL, p1 PIC.
struct FakeWindow : GuiObjectAccess
{
    // One object's state; g holds the four Geometry values in twips, indexed by the enum's integer
    // value.
    struct Obj
    {
        QString type, text;
        int g[4] = {0, 0, 0, 0};
        bool visible = true, invert = false;
        QString image;
        QStringList lines;
    };
    // The braced initializers set only type and text; the picture starts with empty text.
    QMap<QString, Obj> objs{{"b1", {"BUTTON", "button"}}, {"l1", {"LABEL", "label"}}, {"p1", {"PIC", ""}}};
    double width = 3300, height = 2400;

    // Linear scan comparing names without regard to case, so "B1" finds b1; an unknown name gives
    // null.
    Obj *find(const QString &id)
    {
        for (auto it = objs.begin(); it != objs.end(); ++it)
            if (QString::compare(it.key(), id, Qt::CaseInsensitive) == 0)
                return &it.value();
        return nullptr;
    }
    QString typeOf(const QString &id) const override
    {
        // find is non-const, hence the cast; an unknown name yields an empty type.
        auto *self = const_cast<FakeWindow *>(this);
        Obj *o = self->find(id);
        return o ? o->type : QString();
    }
    QString text(const QString &id) const override { return const_cast<FakeWindow *>(this)->find(id)->text; }
    void setText(const QString &id, const QString &t) override { find(id)->text = t; }
    int geometry(const QString &id, Geometry g) const override { return const_cast<FakeWindow *>(this)->find(id)->g[int(g)]; }
    void setGeometry(const QString &id, Geometry g, int twips) override { find(id)->g[int(g)] = twips; }
    void setVisible(const QString &id, bool v) override { find(id)->visible = v; }
    void setImage(const QString &id, const QString &path) override
    {
        // Any .txt path throws and stands for a file that is not a picture; notAPicture expects
        // the thrown text "Invalid picture" in its message.
        if (path.endsWith(QLatin1String(".txt")))
            throw GuiPropertyError{QStringLiteral("Invalid picture"), 481};
        find(id)->image = path;
    }
    void drawLine(const QString &id, double x1, double y1, double x2, double y2) override
    {
        // Each line is logged as its four coordinates joined by commas, so a test can compare the
        // parsed numbers.
        find(id)->lines << QStringLiteral("%1,%2,%3,%4").arg(x1).arg(y1).arg(x2).arg(y2);
    }
    void setInvertMode(const QString &id, bool invert) override { find(id)->invert = invert; }
    double windowWidth() const override { return width; }
    double windowHeight() const override { return height; }
    void setWindowWidth(double t) override { width = t; }
    void setWindowHeight(double t) override { height = t; }
};

struct Rig
{
    FakeWindow w;
    VariableStore vars;
    RecordingMessageSink sink;
    ObjectAssignEnv env;
    Rig()
    {
        env.vars = &vars;
        env.messages = &sink;
    }
    // Copies the value because processObjectDefinition takes it by non-const reference.
    bool assign(const QString &target, const QString &value)
    {
        QString v = value;
        return processObjectDefinition(target, v, w, env);
    }
};

} // namespace

class TestObjectAssign : public QObject
{
    Q_OBJECT
private slots:
    void positionsReadBackInPixels()
    {
        Rig r;
        QVERIFY(r.assign("b1.X", "10"));
        // 10 pixels are stored as 150 twips.
        QCOMPARE(r.w.objs["b1"].g[0], 150);
        QVERIFY(r.assign("x", "b1.X"));
        QCOMPARE(r.vars.ifVarGetValue("x"), QStringLiteral("10"));
        QVERIFY(r.assign("B1.y", "\"10.5\"")); // property and object names without regard to case
        // 10.5 pixels give 157.5 twips, stored as 158; reading back 158 / 15 ≈ 10.53 yields 10, so
        // reads drop the fraction.
        QCOMPARE(r.w.objs["b1"].g[1], 158);
        QVERIFY(r.assign("y", "b1.Y"));
        QCOMPARE(r.vars.ifVarGetValue("y"), QStringLiteral("10"));
        r.w.objs["b1"].g[2] = 1245;
        QVERIFY(r.assign("b1.W", "0")); // 0 or less leaves the width
        QCOMPARE(r.w.objs["b1"].g[2], 1245);
        // Negative positions are written as given: -3 becomes -45 twips.
        QVERIFY(r.assign("b1.X", "-3"));
        QCOMPARE(r.w.objs["b1"].g[0], -45);
        QVERIFY(r.sink.lines.isEmpty());
    }

    void valuesAreResolvedAndUnquoted()
    {
        Rig r;
        r.vars.setVar("greeting", "\"Hi there\"");
        // A quoted variable name is replaced by the variable's value, and that value's own quotes
        // are also stripped.
        QVERIFY(r.assign("l1.TEXT", "\"greeting\""));
        QCOMPARE(r.w.objs["l1"].text, QStringLiteral("Hi there"));
        // Both \n and \N become CR LF.
        QVERIFY(r.assign("l1.TEXT", "Hello\\nWorld\\Nagain"));
        QCOMPARE(r.w.objs["l1"].text, QStringLiteral("Hello\r\nWorld\r\nagain"));
        // Quoted, 3.14 is text; unquoted it reads as object "3" with property "14", as the message
        // table shows.
        QVERIFY(r.assign("l1.text", "\"3.14\""));
        QCOMPARE(r.w.objs["l1"].text, QStringLiteral("3.14"));
        QVERIFY(r.assign("t", "l1.TEXT"));
        QCOMPARE(r.vars.ifVarGetValue("t"), QStringLiteral("3.14"));
        QVERIFY(r.assign("t", "p1.TEXT")); // a picture has no text
        QCOMPARE(r.vars.ifVarGetValue("t"), QString());
        // Writing TEXT to a picture is accepted and changes nothing.
        QVERIFY(r.assign("p1.TEXT", "ignored"));
    }

    void visibilityAndDrawing()
    {
        Rig r;
        QVERIFY(r.assign("b1.VISIBLE", "false"));
        QVERIFY(!r.w.objs["b1"].visible);
        QVERIFY(r.assign("b1.VISIBLE", "true"));
        QVERIFY(r.w.objs["b1"].visible);
        // Only "true" shows the object; any other word, YES included, hides it.
        QVERIFY(r.assign("b1.VISIBLE", "YES"));
        QVERIFY(!r.w.objs["b1"].visible);
        QVERIFY(r.assign("p1.DRAWMODE", "invert"));
        QVERIFY(r.w.objs["p1"].invert);
        QVERIFY(r.assign("p1.DRAWMODE", "copy"));
        QVERIFY(!r.w.objs["p1"].invert);
        // Spaces around the commas are trimmed, and the variable's text splits into four numbers.
        r.vars.setVar("pts", "1, 2 ,3,4.5");
        QVERIFY(r.assign("p1.LINE", "pts"));
        QCOMPARE(r.w.objs["p1"].lines, QStringList{"1,2,3,4.5"});
    }

    void windowSize()
    {
        Rig r;
        QVERIFY(r.assign("w", "WINDOW.W"));
        QVERIFY(r.assign("h", "window.h"));
        // The 3300 × 2400 twip window reads as 220 × 160 pixels; writing 300 stores 4500.
        QCOMPARE(r.vars.ifVarGetValue("w"), QStringLiteral("220"));
        QCOMPARE(r.vars.ifVarGetValue("h"), QStringLiteral("160"));
        QVERIFY(r.assign("WINDOW.W", "300"));
        QCOMPARE(r.w.width, 4500.0);
    }

    void imagesFromTheProjectFolder()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("cat.bmp"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        Rig r;
        // Image names are joined to the project folder as a plain prefix, hence the trailing
        // slash.
        r.env.projectFolder = dir.path() + "/";
        QVERIFY(r.assign("p1.IMAGE", "\"cat.bmp\""));
        QCOMPARE(r.w.objs["p1"].image, dir.filePath("cat.bmp"));
        QVERIFY(r.assign("p1.IMAGE", "\"nowhere.bmp\"")); // removes the picture without a message
        QCOMPARE(r.w.objs["p1"].image, QString());
        QVERIFY(r.sink.lines.isEmpty());
    }

    void messages_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // Two message shapes occur: lookup failures start "Cannot do: target = value" and property
        // failures start "Error in object definition:"; both show the value with its quotes
        // removed.
        QTest::newRow("object to object") << "b1.X" << "l1.X" << "Object to object assignment is not supported yet!";
        QTest::newRow("3.14 read as an object") << "v" << "3.14"
                                                << "Cannot do: v = 3.14\r\nObject with name: 3\r\nnot found on current window.";
        QTest::newRow("3.14 written to TEXT") << "l1.TEXT" << "3.14" << "Object to object assignment is not supported yet!";
        QTest::newRow("unknown object written") << "zz.TEXT" << "\"a\""
                                                << "Cannot do: zz.TEXT = a\r\nObject with name: zz\r\nnot found on current window.";
        QTest::newRow("property not readable") << "v" << "b1.VISIBLE"
                                               << "Cannot do: v = b1.VISIBLE\r\nProperty not available for reading!";
        QTest::newRow("window property not readable")
            << "v" << "WINDOW.TEXT" << "Cannot do: v = WINDOW.TEXT\r\nThis window's property isn't\r\navailable for reading!";
        QTest::newRow("window property not found") << "WINDOW.X" << "5" << "Cannot do: WINDOW.X = 5\r\nProperty not found!";
        QTest::newRow("object property not found") << "b1.COLOR" << "\"red\"" << "Cannot do: b1.COLOR = red\r\nProperty not found!";
        QTest::newRow("image on a label")
            << "l1.IMAGE" << "x" << "Error in object definition: \r\nl1.IMAGE = x\r\nObject doesn't support this property or method";
        QTest::newRow("line on a button")
            << "b1.LINE" << "\"1,2,3,4\"" << "Error in object definition: \r\nb1.LINE = 1,2,3,4\r\nObject doesn't support this property or method";
        QTest::newRow("line with three items")
            << "p1.LINE" << "\"1,2,3\"" << "Error in object definition: \r\np1.LINE = 1,2,3\r\nType mismatch";
        QTest::newRow("line item not a number")
            << "p1.LINE" << "\"1,2,x,4\"" << "Error in object definition: \r\np1.LINE = 1,2,x,4\r\nType mismatch";
        QTest::newRow("drawmode on a label")
            << "l1.DRAWMODE" << "INVERT" << "Error in object definition: \r\nl1.DRAWMODE = INVERT\r\nObject doesn't support this property or method";
        // 3000 pixels are 45000 twips, past the 16-bit range, so the assignment is refused with
        // Overflow.
        QTest::newRow("beyond 16 bits of twips")
            << "b1.X" << "3000" << "Error in object definition: \r\nb1.X = 3000\r\nOverflow";
        // A lone quote cannot be unquoted and is rejected as an invalid argument.
        QTest::newRow("lone quote") << "b1.TEXT" << "\"" << "Error in object definition: \r\nb1.TEXT = \"\r\nInvalid procedure call or argument";
    }
    void messages()
    {
        QFETCH(QString, target);
        QFETCH(QString, value);
        QFETCH(QString, message);
        Rig r;
        // b1's X is noted first, so the test can show that a failed assignment leaves it as it
        // was.
        const auto before = r.w.objs["b1"].g[0];
        QVERIFY(!r.assign(target, value));
        QCOMPARE(r.sink.lines, QStringList{message});
        QCOMPARE(r.w.objs["b1"].g[0], before);
        // No failing case may create the target variable v.
        QVERIFY(!r.vars.contains("v"));
    }

    void notAPicture()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("notes.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("text");
        f.close();
        Rig r;
        r.env.projectFolder = dir.path() + "/";
        r.vars.setVar("file", "notes.txt");
        // The message shows the value as written, "file", not the resolved notes.txt.
        QVERIFY(!r.assign("p1.IMAGE", "file"));
        QCOMPARE(r.sink.lines, QStringList{"Error in object definition: \r\np1.IMAGE = file\r\nInvalid picture"});
    }
};

QTEST_GUILESS_MAIN(TestObjectAssign)
#include "tst_objectassign.moc"
