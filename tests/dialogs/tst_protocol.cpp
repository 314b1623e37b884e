// The dialog protocol without windows: recent lists, the table-driven fill / write / remember steps,
// the edit dispatch decision and the expression builder's calculator.
#include "dialogs/calcmodel.h"
#include "dialogs/dialogprotocol.h"
#include "dialogs/editdispatch.h"
#include "dialogs/recentlists.h"
#include "document/block.h"
#include "engine/expr_evaluator.h"

#include <QHash>
#include <QtTest>

using namespace qv;

namespace {

// Controls as plain values: texts, ticks, list indexes (with item counts) and ranged numbers.
class FakeControls : public ControlAccess
{
public:
    // Each control is a plain entry in a hash. hasControl looks only at texts, checks, indexes and
    // numbers; counts, ranges and lists are side data for those controls.
    QHash<QString, QString> texts;
    QHash<QString, bool> checks;
    QHash<QString, int> indexes, counts;
    QHash<QString, int> numbers;
    QHash<QString, QPair<int, int>> ranges;
    QHash<QString, QStringList> lists;

    bool hasControl(const QString &n) const override
    {
        return texts.contains(n) || checks.contains(n) || indexes.contains(n) || numbers.contains(n);
    }
    QString text(const QString &n) const override { return texts.value(n); }
    bool setText(const QString &n, const QString &t) override { texts[n] = t; return true; }
    bool checked(const QString &n) const override { return checks.value(n); }
    bool setChecked(const QString &n, bool on) override { checks[n] = on; return true; }
    // An unknown list reads as -1, the same as nothing selected.
    int index(const QString &n) const override { return indexes.value(n, -1); }
    bool setIndex(const QString &n, int i) override
    {
        // Accepts -1 through count-1; a list with no count entry counts as 0 items, so only -1 is
        // accepted.
        if (i < -1 || i >= counts.value(n))
            return false;
        indexes[n] = i;
        return true;
    }
    std::optional<int> number(const QString &n) const override
    {
        if (!numbers.contains(n))
            return std::nullopt;
        return numbers.value(n);
    }
    bool setNumber(const QString &n, int v) override
    {
        // Names without a ranges entry get 0..100; a value outside the range returns false and
        // keeps the old value.
        const auto r = ranges.value(n, {0, 100});
        if (v < r.first || v > r.second)
            return false;
        numbers[n] = v;
        return true;
    }
    // Records the items, so tests can see which controls a refill touched.
    void replaceItems(const QString &n, const QStringList &items) override { lists[n] = items; }
};

// The operation list's index picks a code by position (2 is MULTIPLY). Each binding gives a
// control, a param slot, a fill kind and two recent lists: VarsVals for the three combos, None for
// the tick box.
DialogSpec mathOpSpec()
{
    DialogSpec s;
    s.name = QStringLiteral("frmMathOP");
    s.code.listControl = QStringLiteral("cboxOperation");
    s.code.codes = {QStringLiteral("ADD"), QStringLiteral("SUBTRACT"), QStringLiteral("MULTIPLY"), QStringLiteral("DIVIDE")};
    s.bindings = {{QStringLiteral("cboxOperand1"), 1, ControlFill::Text, RecentList::VarsVals, RecentList::VarsVals},
                  {QStringLiteral("cboxOperand2"), 2, ControlFill::Text, RecentList::VarsVals, RecentList::VarsVals},
                  {QStringLiteral("cboxResult"), 3, ControlFill::Text, RecentList::VarsVals, RecentList::VarsVals},
                  {QStringLiteral("Check1"), 4, ControlFill::Checked, RecentList::None, RecentList::None}};
    return s;
}

FakeControls mathOpControls()
{
    // Blank controls matching mathOpSpec, with nothing chosen in a four-item operation list.
    FakeControls c;
    for (const char *n : {"cboxOperand1", "cboxOperand2", "cboxResult"})
        c.texts[QString::fromLatin1(n)] = QString();
    c.checks[QStringLiteral("Check1")] = false;
    c.indexes[QStringLiteral("cboxOperation")] = -1;
    c.counts[QStringLiteral("cboxOperation")] = 4;
    return c;
}

} // namespace

class TestProtocol : public QObject
{
    Q_OBJECT
private slots:
    void recentListsKeepFirstOrderAndSkipEmptyAndRepeats()
    {
        RecentLists r;
        // Five built-in functions come first, and the variable list starts empty.
        QCOMPARE(r.ListBox_functions(), QStringList({"Fix", "FileDialog", "Clear", "ExtractFileName", "End"}));
        QVERIFY(r.ListBox_vars_vals().isEmpty());
        r.addRecentVarVal(QString());
        r.addRecentVarVal(QStringLiteral("count"));
        r.addRecentVarVal(QStringLiteral("x"));
        r.addRecentVarVal(QStringLiteral("count"));
        r.addRecentVarVal(QStringLiteral("Count"));
        // Empty strings and repeats are skipped with case-sensitive matching, so "count" and
        // "Count" are both kept, in first-insertion order.
        QCOMPARE(r.ListBox_vars_vals(), QStringList({"count", "x", "Count"}));
        r.addRecentFunc(QStringLiteral("Fix"));
        r.addRecentFunc(QStringLiteral("sub1"));
        // "Fix" is already present, so only "sub1" is added, making 6.
        QCOMPARE(r.ListBox_functions().size(), 6);
        QCOMPARE(r.ListBox_functions().last(), QStringLiteral("sub1"));
    }

    void fillControlNumberAndIndexAreSafe_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("whole") << "42" << 42;
        // Blanks are trimmed and halves round to even. A value that is not wholly numeric, is
        // outside the control's range or outside 16 bits leaves the control at 50.
        QTest::newRow("blanks around") << " 7 " << 7;
        QTest::newRow("half to even") << "2.5" << 2;
        QTest::newRow("half to even up") << "3.5" << 4;
        QTest::newRow("outside the range") << "101" << 50;
        QTest::newRow("outside 16 bits") << "70000" << 50;
        QTest::newRow("not a number") << "abc" << 50;
        QTest::newRow("number then text") << "12abc" << 50;
        QTest::newRow("empty") << "" << 50;
        QTest::newRow("nan") << "nan" << 50;
    }
    void fillControlNumberAndIndexAreSafe()
    {
        QFETCH(QString, value);
        QFETCH(int, expected);
        FakeControls c;
        c.numbers[QStringLiteral("HScroll1")] = 50;
        QVERIFY(fillControl(c, QStringLiteral("HScroll1"), ControlFill::Number, value));
        QCOMPARE(c.numbers.value(QStringLiteral("HScroll1")), expected);
        // fillControl returns true for an existing control even when it keeps the old value, and
        // false for an unknown name.
        QVERIFY(!fillControl(c, QStringLiteral("nothing"), ControlFill::Number, value));
    }

    void fillControlCheckedOnlyOnExactOne()
    {
        FakeControls c;
        c.checks[QStringLiteral("Check1")] = true;
        // Only exactly "1" ticks the box; each of these clears a box that started ticked.
        for (const char *v : {"1 ", "true", "0", "", "01"}) {
            fillControl(c, QStringLiteral("Check1"), ControlFill::Checked, QString::fromLatin1(v));
            QVERIFY2(!c.checks.value(QStringLiteral("Check1")), v);
        }
        fillControl(c, QStringLiteral("Check1"), ControlFill::Checked, QStringLiteral("1"));
        QVERIFY(c.checks.value(QStringLiteral("Check1")));

        c.indexes[QStringLiteral("cbo")] = 1;
        c.counts[QStringLiteral("cbo")] = 3;
        fillControl(c, QStringLiteral("cbo"), ControlFill::ListIndex, QStringLiteral("7"));
        // 7 is past the 3 items, so setIndex refuses it and the index stays 1.
        QCOMPARE(c.indexes.value(QStringLiteral("cbo")), 1);
        fillControl(c, QStringLiteral("cbo"), ControlFill::ListIndex, QStringLiteral("2"));
        QCOMPARE(c.indexes.value(QStringLiteral("cbo")), 2);
    }

    void fillWriteRoundTripKeepsOtherSlots()
    {
        const DialogSpec spec = mathOpSpec();
        Block block;
        block.action = QStringLiteral("MULTIPLY");
        for (int i = 1; i <= 15; ++i)
            block.setParam(i, QStringLiteral("p%1").arg(i));
        block.setParam(4, QStringLiteral("1"));
        FakeControls c = mathOpControls();
        // MULTIPLY is code 2, and param 4 holding "1" ticks Check1.
        fillFromBlock(spec, block, c);
        QCOMPARE(c.indexes.value(QStringLiteral("cboxOperation")), 2);
        QVERIFY(c.checks.value(QStringLiteral("Check1")));

        Block copy;
        for (int i = 1; i <= 15; ++i)
            copy.setParam(i, QStringLiteral("other%1").arg(i));
        // writeBlock sets the action and only the four bound slots; slots 5 to 15 keep what copy
        // had.
        QVERIFY(writeBlock(spec, copy, c));
        QCOMPARE(copy.action, QStringLiteral("MULTIPLY"));
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(copy.param(i), block.param(i));
        for (int i = 5; i <= 15; ++i)
            QCOMPARE(copy.param(i), QStringLiteral("other%1").arg(i));
    }

    void noOperatorLeavesTheCodeButWritesTheSlots()
    {
        const DialogSpec spec = mathOpSpec();
        FakeControls c = mathOpControls();
        c.texts[QStringLiteral("cboxOperand1")] = QStringLiteral("a");
        Block block;
        // With no operation chosen the action is left as it was, but every bound slot is still
        // written, with an unticked box giving "0".
        QVERIFY(writeBlock(spec, block, c));
        QCOMPARE(block.action, QString());
        QCOMPARE(block.param(1), QStringLiteral("a"));
        QCOMPARE(block.param(4), QStringLiteral("0"));
    }

    void optionChoiceAndWriteOnlyFor()
    {
        DialogSpec s;
        // Each option tick matches the code at the same position, so DIO-OFF ticks the second
        // option, and chosenCode reads it back.
        s.code.options = {QStringLiteral("Option1(0)"), QStringLiteral("Option1(1)")};
        s.code.codes = {QStringLiteral("DIO-ON"), QStringLiteral("DIO-OFF")};
        FakeControls c;
        c.checks[QStringLiteral("Option1(0)")] = false;
        c.checks[QStringLiteral("Option1(1)")] = false;
        Block b;
        b.action = QStringLiteral("DIO-OFF");
        fillFromBlock(s, b, c);
        QVERIFY(c.checks.value(QStringLiteral("Option1(1)")));
        QCOMPARE(chosenCode(s, c), std::optional<QString>(QStringLiteral("DIO-OFF")));

        DialogSpec general;
        general.writeOnlyFor = QStringLiteral("START");
        general.bindings = {{QStringLiteral("txtLocalVars"), 1}};
        FakeControls g;
        g.texts[QStringLiteral("txtLocalVars")] = QStringLiteral("a, b");
        Block notStart;
        notStart.action = QStringLiteral("OUTPUT");
        // writeOnlyFor makes writeBlock refuse any other action, returning false and writing no
        // slot.
        QVERIFY(!writeBlock(general, notStart, g));
        QCOMPARE(notStart.param(1), QString());
        Block start;
        start.action = QStringLiteral("START");
        QVERIFY(writeBlock(general, start, g));
        QCOMPARE(start.param(1), QStringLiteral("a, b"));
    }

    void refillAndRememberFollowTheTable()
    {
        DialogSpec s = mathOpSpec();
        RecentLists r;
        r.addRecentVarVal(QStringLiteral("k"));
        FakeControls c = mathOpControls();
        c.texts[QStringLiteral("cboxOperand1")] = QStringLiteral("count");
        c.texts[QStringLiteral("cboxOperand2")] = QStringLiteral("1");
        // Each control bound to a non-None list has its items replaced with that recent list;
        // Check1 is untouched.
        refillFromRecents(s, c, r);
        QCOMPARE(c.lists.value(QStringLiteral("cboxResult")), QStringList({"k"}));
        QVERIFY(!c.lists.contains(QStringLiteral("Check1")));
        saveRecents(s, c, r);
        // The operand texts are appended after "k", and the empty cboxResult text is skipped like
        // any empty value.
        QCOMPARE(r.ListBox_vars_vals(), QStringList({"k", "count", "1"}));
    }

    void dispatchDecisions_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("result");
        // A code found in the table opens its dialog. STOP and INTERSECTION are refused with their
        // own message, and any other code gets the "not supported" message; the lookup is
        // case-sensitive, so "Start" misses START.
        QTest::newRow("dialog") << "ADD" << int(EditDecision::OpenDialog) << "frmMathOP";
        QTest::newRow("stop") << "STOP" << int(EditDecision::Refuse) << "STOP can not be edited!";
        QTest::newRow("intersection") << "INTERSECTION" << int(EditDecision::Refuse) << "INTERSECTION can not be edited!";
        QTest::newRow("window") << "WINDOW" << int(EditDecision::Refuse) << "Edit not supported yet for function: WINDOW. sorry";
        QTest::newRow("case differs") << "Start" << int(EditDecision::Refuse) << "Edit not supported yet for function: Start. sorry";
        QTest::newRow("setupservo") << "SETUPSERVO" << int(EditDecision::Refuse) << "Edit not supported yet for function: SETUPSERVO. sorry";
        // This code alone yields Nothing with an empty message.
        QTest::newRow("robot coordinate") << "ROBOTCOODINATE" << int(EditDecision::Nothing) << "";
    }
    void dispatchDecisions()
    {
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(QString, result);
        const QHash<QString, QString> table{{QStringLiteral("ADD"), QStringLiteral("frmMathOP")},
                                            {QStringLiteral("START"), QStringLiteral("frmDlgGeneral")}};
        const EditDecision d = decideEdit(code, table);
        QCOMPARE(int(d.kind), kind);
        QCOMPARE(d.kind == EditDecision::OpenDialog ? d.dialog : d.message, result);
    }

    // The calculator.
    void calcKeysAndFreshDisplay()
    {
        CalcModel m;
        // The display starts as "0" and fresh; op(1) is "-" and digit(10) is the point.
        QCOMPARE(m.display, QStringLiteral("0"));
        QCOMPARE(m.selectedText(), QStringLiteral("0"));
        m.op(0);
        QCOMPARE(m.display, QStringLiteral("0")); // "+" on "0" does nothing
        m.op(1);
        QCOMPARE(m.display, QStringLiteral("-")); // "-" on "0" gives "-"
        m.clear();
        m.digit(7);
        QCOMPARE(m.display, QStringLiteral("7"));
        m.digit(10);
        m.digit(5);
        QCOMPARE(m.display, QStringLiteral("7.5"));
        // A digit typed into the box (not a key) keeps the display fresh: the next key replaces.
        CalcModel t;
        t.display = QStringLiteral("7");
        // The caret after "7" counts as nothing selected, and the display is still fresh, so the
        // next key replaces it.
        t.setSelection(1, 0);
        t.digit(8);
        QCOMPARE(t.display, QStringLiteral("8"));
    }

    void calcSignAndMemory()
    {
        CalcModel m;
        // revSign toggles a minus at the very start of the display, even before an expression.
        for (const auto &[from, to] : {std::pair{"-5", "5"}, std::pair{"5", "-5"}, std::pair{"2+3", "-2+3"}}) {
            m.display = QString::fromLatin1(from);
            m.revSign();
            QCOMPARE(m.display, QString::fromLatin1(to));
        }
        CalcModel s;
        s.digit(1);
        s.digit(2);
        s.memStore();
        s.clear();
        s.digit(3);
        s.op(0);
        // Recall appends "12" after the operator.
        s.memRecall();
        QCOMPARE(s.display, QStringLiteral("3+12"));
        s.display = QStringLiteral("5");
        s.memRecall();
        // Here recall replaces the directly set "5" instead of appending.
        QCOMPARE(s.display, QStringLiteral("12"));
        s.display = QStringLiteral("9");
        // memExch swaps the display with the stored memory text.
        s.memExch();
        QCOMPARE(s.display, QStringLiteral("12"));
        QCOMPARE(s.memoryText, QStringLiteral("9"));
    }

    void calcUndoRedo()
    {
        CalcModel m;
        m.digit(1);
        m.op(0);
        m.digit(2);
        // Each key saves a step, and undo and redo walk between those steps.
        m.undo();
        QCOMPARE(m.display, QStringLiteral("1+"));
        m.redo();
        QCOMPARE(m.display, QStringLiteral("1+2"));
        m.undo();
        m.undo();
        QCOMPARE(m.display, QStringLiteral("1"));
        // Undo stops at the first saved slot rather than clearing the display.
        m.undo(); // the slot before holds "0": nothing to go back to
        QCOMPARE(m.display, QStringLiteral("1"));

        // Twenty-one saved steps: undo reaches back eighteen of them.
        CalcModel r;
        for (int i = 1; i <= 21; ++i) {
            r.display = QString::number(i);
            // Each of the 21 passes saves two states, so more are saved than the 18 undo steps
            // that can be walked back.
            r.op(0); // saves "i" and "i+"
        }
        const QString last = r.display;
        int steps = 0;
        QString before = r.display;
        for (int i = 0; i < 40; ++i) {
            r.undo();
            if (r.display == before)
                break;
            before = r.display;
            ++steps;
        }
        QCOMPARE(steps, 18);
        QVERIFY(last != r.display);
    }

    void calcFunctions()
    {
        CalcModel m;
        m.display = QStringLiteral("2+3");
        m.setSelection(0, 3);
        m.displayFresh = false;
        m.openFunctionMenu();
        // Choice 8 is Sqr, and a selection is wrapped whole; the key then takes on the last
        // choice, as its caption shows.
        m.chooseFunction(8);
        QCOMPARE(m.display, QStringLiteral("Sqr(2+3)"));
        QCOMPARE(CalcModel::functionCaption(m.keyFunction()), QStringLiteral("&Sqr"));

        CalcModel e;
        e.display = QStringLiteral("4+");
        e.setSelection(2, 0);
        e.displayFresh = false;
        e.openFunctionMenu();
        e.chooseFunction(8);
        QCOMPARE(e.display, QStringLiteral("4+Sqr()"));
        // With only a caret, "Sqr()" is inserted and the caret lands inside the parentheses at 6.
        QCOMPARE(e.selStart, 6);
        e.applyKeyFunction(); // the key repeats Sqr at the caret
        QCOMPARE(e.display, QStringLiteral("4+Sqr(Sqr())"));

        CalcModel f; // fresh display, nothing selected: the display is emptied first
        f.setSelection(1, 0);
        // The key starts as Abs, and a fresh display is emptied before the call is inserted.
        f.applyKeyFunction();
        QCOMPARE(f.display, QStringLiteral("Abs()"));

        CalcModel n; // a menu closed without a choice changes nothing
        n.display = QStringLiteral("9");
        n.setSelection(1, 0);
        n.openFunctionMenu();
        n.functionMenuClosed();
        // After the menu closes without a choice, a later chooseFunction is ignored.
        n.chooseFunction(3);
        QCOMPARE(n.display, QStringLiteral("9"));
    }

    void calcCheck_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("error");
        QTest::newRow("valid") << "(3+4)/2" << "";
        QTest::newRow("divide by zero") << "1/0" << "Sorry, you cannot divide by zero.";
        QTest::newRow("integer division by zero") << "5\\0" << "Sorry, you cannot divide by zero.";
        QTest::newRow("variable") << "x+1" << "Expected (, got '+'";
        QTest::newRow("trailing") << "1)" << "Syntax error, token = ')'";
    }
    void calcCheck()
    {
        QFETCH(QString, display);
        QFETCH(QString, error);
        CalcModel m;
        m.display = display;
        ExprEvaluator ev;
        // check() evaluates a copy: it returns an error text on failure, with no value or an empty
        // one on success, and leaves the display unchanged. Variables are not accepted.
        const auto result = m.check(ev);
        QCOMPARE(result.value_or(QString()), error);
        QCOMPARE(m.display, display);
    }

    void calcTypedOperatorsAndHelp()
    {
        CalcModel m;
        m.display = QStringLiteral("0");
        m.setSelection(1, 0);
        // An operator typed at the caret appends even to the initial "0", and clears freshness,
        // unlike op(0) on "0".
        m.typeOperator(QLatin1Char('*'));
        QCOMPARE(m.display, QStringLiteral("0*"));
        QVERIFY(!m.displayFresh);
        // The help text is 17 lines joined by CRLF, with the third line empty.
        const QStringList help = CalcModel::helpText().split(QStringLiteral("\r\n"));
        QCOMPARE(help.size(), 17);
        QCOMPARE(help.at(2), QString());
        QCOMPARE(help.last(), QStringLiteral("        - IMP"));
    }
};

QTEST_GUILESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
