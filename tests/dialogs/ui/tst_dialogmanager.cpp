// The block dialogs driven through their real windows: every code's edit round trip, the edit
// dispatch messages, the placement life cycle, the recent lists as the boxes offer them.
#include "base/messages.h"
#include "base/prompter.h"
#include "controls/ui/pushbutton.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/dialogmanager.h"
#include "dialogs/ui/expressionbuilderdialog.h"
#include "document/document.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QLayout>
#include <QWindow>
#include <QtTest>

using namespace qv;

namespace {

struct Rig
{
    // Parent window for the dialogs; the expression builder test checks that the builder is owned
    // by this widget and is transient for its window.
    QWidget owner;
    // Document the manager edits; it is reached only through the getter lambda in the Services
    // list.
    Document doc;
    RecordingMessageSink messages;
    ScriptedPrompter prompter;
    // Read through a lambda on every call, so a test can set it after construction and the manager
    // sees the new value.
    bool running = false;
    // Declared last on purpose: members are built in declaration order, so owner, doc, messages
    // and prompter already exist when the manager's constructor receives pointers to them, and the
    // manager is destroyed first.
    DialogManager manager;

    // Services, in order: the document getter, the owner, the prompter, the message sink, the
    // running predicate, a second predicate fixed to false, and an empty last entry.
    Rig()
        : manager(DialogManager::Services{[this] { return &doc; }, &owner, &prompter, &messages,
                                          [this] { return running; }, [] { return false; }, {}})
    {
        owner.resize(600, 400);
        // The owner is shown before any dialog is opened over it.
        owner.show();
    }

    // Adds a block with a free tag at 10,10 and fills its parameters 1-based: params {"x","y"} go
    // to slot 1 and slot 2, and every later slot is left unset.
    Block *addBlock(const QString &code, const QStringList &params = {})
    {
        const QString tag = doc.blocks.freeTagId();
        Block *b = doc.blocks.addBlock(0, tag, 10, 10);
        // An empty code is how these tests model a block that has just been placed and has no code
        // yet.
        b->action = code;
        for (int i = 0; i < params.size(); ++i)
            b->setParam(i + 1, params.at(i));
        return b;
    }

};

// Finds the button by object name anywhere under the dialog. QVERIFY2 returns from this helper
// only, so a missing name is recorded as the failure text while the calling test function keeps
// running.
void click(BlockDialog *d, const QString &name)
{
    auto *b = d->findChild<QAbstractButton *>(name);
    QVERIFY2(b, qPrintable(name));
    b->click();
}

// Gathers slots 1 to 15 in order, so one QCOMPARE against a 15-entry fixture checks every slot at
// once.
QStringList params(const Block *b)
{
    QStringList p;
    for (int i = 1; i <= 15; ++i)
        p.append(b->param(i));
    return p;
}

} // namespace

class TestDialogManager : public QObject
{
    Q_OBJECT
private slots:
    // One row per block code: the dialog object name expected for it, and the slot held by a check
    // box (0 when none). Several codes share one dialog, for example every IF_ code opens frmDlgIf
    // and ADD to DIVIDE open frmMathOP.
    void editRoundTripForEveryCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("checkSlot"); // a slot held by a check box: its fixture value is "1"
        const QList<std::tuple<const char *, const char *, int>> rows = {
            {"START", "frmDlgGeneral", 0}, {"OUTPUT", "frmDlgOutput", 3}, {"INPUT", "frmDlgInput", 3},
            {"IF_EQUAL", "frmDlgIf", 0}, {"IF_NOT_EQUAL_TO", "frmDlgIf", 0}, {"IF_LESS", "frmDlgIf", 0},
            {"IF_GREATER", "frmDlgIf", 0}, {"IF_GREATER_EQUAL", "frmDlgIf", 0}, {"IF_LESS_EQUAL", "frmDlgIf", 0},
            {"IF_RFID_DATA", "frmDlgIf", 0}, {"FUNCTION", "frmDlgFunction", 0}, {"MEDIA", "frmmedia", 0},
            {"DEFINITION", "frmSET", 0}, {"Pi", "frmPi", 0}, {"ASSIGN", "frmAssign", 0}, {"JOIN", "frmString", 0},
            {"COMP", "frmString", 0}, {"ADD", "frmMathOP", 4}, {"SUBTRACT", "frmMathOP", 4},
            {"MULTIPLY", "frmMathOP", 4}, {"DIVIDE", "frmMathOP", 4}, {"RND", "frmRND", 0}, {"POWER", "frmPoweroF", 0},
            {"MAX", "frmMAX", 0}, {"MIN", "frmMIN", 0}, {"ROUND", "frmRound", 0}, {"SINE", "frmSINE", 0},
            {"SQR", "frmSQR", 0}, {"ABS", "frmABS", 0}, {"COS", "frmCOS", 0}, {"TAN", "frmTAN", 0},
            {"FIX", "frmFIX", 0}, {"LOG", "frmLOG", 0}, {"MATHEXPRESSION", "frmMathExpression", 0}};
        // The row name is the code itself, so a failure names the code.
        for (const auto &[code, dialog, check] : rows)
            QTest::newRow(code) << QString::fromLatin1(code) << QString::fromLatin1(dialog) << check;
    }
    // For each code: open by Edit and accept with OK, then open again and leave, checking that the
    // block is identical both times.
    void editRoundTripForEveryCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, dialog);
        QFETCH(int, checkSlot);
        Rig rig;
        QStringList fixture;
        // Slot i gets "<code> value <i>", for example "OUTPUT value 1", except the check-box slot,
        // which gets "1": arithmeticOperator shows that a flag other than exactly "1" is written
        // back as "0", so free text there would not survive the round trip.
        for (int i = 1; i <= 15; ++i)
            fixture.append(i == checkSlot ? QStringLiteral("1") : QStringLiteral("%1 value %2").arg(code).arg(i));
        Block *block = rig.addBlock(code, fixture);
        const QString tag = block->tagId();

        // Edit, then OK: the same code and parameters.
        BlockDialog *seen = nullptr;
        // The dialog pointer is captured from the signal; seen is checked right after editBlock
        // returns, so the signal must fire before the call returns.
        connect(&rig.manager, &DialogManager::dialogShown, this, [&](BlockDialog *d) { seen = d; });
        int closed = 0;
        // The callback counts how many times an edit has ended; editBlock takes the block by tag,
        // not by pointer.
        rig.manager.editBlock(tag, [&] { ++closed; });
        QVERIFY(seen);
        QCOMPARE(seen->objectName(), dialog);
        QVERIFY(rig.manager.isShowing());
        QVERIFY(seen->isModal());
        // Every PushButton in the dialog is checked, and the failing button's name is printed.
        for (const PushButton *b : seen->findChildren<PushButton *>())
            QVERIFY2(b->ButtonStyle() == 3, qPrintable(b->objectName())); // the dialogs' raised face
        // The OK button name comes from the dialog's spec, so one loop serves dialogs whose
        // buttons are named differently.
        click(seen, seen->spec().okButton);
        QVERIFY(!rig.manager.isShowing());
        QCOMPARE(closed, 0); // never inside the OK handler
        // QTRY_COMPARE runs the event loop until its timeout, so a callback delivered on a later
        // pass is accepted.
        QTRY_COMPARE(closed, 1);
        QCOMPARE(block->action, code);
        QCOMPARE(params(block), fixture);
        // OK marks the document modified even though every value it wrote equals the old one.
        QVERIFY(rig.doc.isModified());
        QVERIFY(!rig.manager.loaded(dialog)); // Edit Block unloads after every showing

        // Edit, then Exit (or the close box where there is no Exit): unchanged.
        rig.doc.setModified(false);
        seen = nullptr;
        rig.manager.editBlock(tag, [&] { ++closed; });
        QVERIFY(seen);
        // An empty exitButton in the spec means the dialog has no Exit button, so closing the
        // window stands in for it.
        if (seen->spec().exitButton.isEmpty())
            seen->close();
        else
            click(seen, seen->spec().exitButton);
        // The counter runs across both halves, so the second ending makes it 2.
        QTRY_COMPARE(closed, 2);
        QCOMPARE(block->action, code);
        QCOMPARE(params(block), fixture);
        QVERIFY(!rig.doc.isModified());
        QVERIFY(!rig.manager.loaded(dialog));
        // Neither half may write anything to the message sink.
        QVERIFY(rig.messages.lines.isEmpty());
    }

    // An empty message means that no message is expected at all.
    void editDispatchMessages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("stop") << "STOP" << "STOP can not be edited!";
        QTest::newRow("intersection") << "INTERSECTION" << "INTERSECTION can not be edited!";
        QTest::newRow("window") << "WINDOW" << "Edit not supported yet for function: WINDOW. sorry";
        // "Start" differs from START only in letter case and still gets the unsupported message,
        // so code matching is case-sensitive.
        QTest::newRow("letter case") << "Start" << "Edit not supported yet for function: Start. sorry";
        // ROBOTCOODINATE, spelled as the code is stored, ends the edit with no dialog and no
        // message.
        QTest::newRow("robot coordinate") << "ROBOTCOODINATE" << "";
    }
    // Each of these codes ends the edit without opening a dialog, yet the callback still runs
    // exactly once.
    void editDispatchMessages()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        Rig rig;
        Block *b = rig.addBlock(code, {QStringLiteral("a")});
        bool shown = false;
        connect(&rig.manager, &DialogManager::dialogShown, this, [&] { shown = true; });
        int closed = 0;
        rig.manager.editBlock(b->tagId(), [&] { ++closed; });
        QTRY_COMPARE(closed, 1);
        QVERIFY(!shown);
        // The sink holds either nothing or exactly the one expected line.
        QCOMPARE(rig.messages.lines, message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(rig.doc.selector().visible); // framed again by the common end
        // The block keeps its code, so a refused edit writes nothing.
        QCOMPARE(b->action, code);
        // These refusals go to the message sink and never to the prompter.
        QVERIFY(rig.prompter.asked.isEmpty());
    }

    // Two early endings: no block tag, then a program that is running.
    void editWithoutBlockOrWhileRunning()
    {
        Rig rig;
        int closed = 0;
        // An empty tag gives "Block not selected!" and leaves the selector hidden, unlike the
        // dispatch cases, where it is framed again.
        rig.manager.editBlock(QString(), [&] { ++closed; });
        QTRY_COMPARE(closed, 1);
        QCOMPARE(rig.messages.lines, QStringList{QStringLiteral("Block not selected!")});
        QVERIFY(!rig.doc.selector().visible);

        Block *b = rig.addBlock(QStringLiteral("OUTPUT"));
        // Set after the manager was built; the running lambda reads the new value.
        rig.running = true;
        rig.manager.editBlock(b->tagId(), [&] { ++closed; });
        QTRY_COMPARE(closed, 2);
        // While running, the refusal goes through the prompter as one question and not to the
        // message sink.
        QCOMPARE(rig.prompter.asked.size(), 1);
        QCOMPARE(rig.prompter.asked.first().text, QStringLiteral("Stop Program Execution first then double click to edit"));
        QVERIFY(!rig.manager.isShowing());
    }

    // Placement means showForBlock by dialog name for a block whose code is still empty; the
    // dialog then sets the code on OK.
    void placementLifeCycleAndRecents()
    {
        Rig rig;
        Block *first = rig.addBlock(QString());
        BlockDialog *seen = nullptr;
        connect(&rig.manager, &DialogManager::dialogShown, this, [&](BlockDialog *d) { seen = d; });
        int closed = 0;
        // showForBlock returns true for a known dialog name; fillByNameLoadsHiddenAndShowsFilled
        // shows that an unknown name returns false.
        QVERIFY(rig.manager.showForBlock(QStringLiteral("frmSET"), first->tagId(), [&] { ++closed; }));
        QVERIFY(seen);
        // setText addresses controls by object name; both of these controls are combo boxes.
        seen->setText(QStringLiteral("cboxVarName"), QStringLiteral("count"));
        seen->setText(QStringLiteral("txtVarValue"), QStringLiteral("10"));
        click(seen, QStringLiteral("cmdOK"));
        QTRY_COMPARE(closed, 1);
        QCOMPARE(first->action, QStringLiteral("DEFINITION"));
        // OK remembers the variable name but not the value "10".
        QCOMPARE(rig.manager.recents().ListBox_vars_vals(), QStringList{QStringLiteral("count")});
        QVERIFY(rig.manager.loaded(QStringLiteral("frmSET"))); // OK hides; the values stay

        // The next placement shows the values of the last OK, the name box offering "count" once.
        Block *second = rig.addBlock(QString());
        // Same loaded dialog, new block: the controls still hold what the last OK left in them.
        QVERIFY(rig.manager.showForBlock(QStringLiteral("frmSET"), second->tagId(), [&] { ++closed; }));
        auto *name = seen->findChild<QComboBox *>(QStringLiteral("cboxVarName"));
        auto *value = seen->findChild<QComboBox *>(QStringLiteral("txtVarValue"));
        QCOMPARE(name->currentText(), QStringLiteral("count"));
        QCOMPARE(value->currentText(), QStringLiteral("10"));
        // The name box is refilled from the remembered list, which holds only "count".
        QCOMPARE(name->count(), 1);
        QCOMPARE(value->count(), 0); // the value box is never refilled
        // "Count" differs from "count" only in case, and the list keeps both, so remembered
        // entries are compared case-sensitively.
        name->setEditText(QStringLiteral("Count"));
        click(seen, QStringLiteral("cmdOK"));
        QTRY_COMPARE(closed, 2);
        QCOMPARE(rig.manager.recents().ListBox_vars_vals(), (QStringList{QStringLiteral("count"), QStringLiteral("Count")}));
        // The second OK changed the name to "Count" on the second block only.
        QCOMPARE(first->param(1), QStringLiteral("count")); // each OK wrote its own block

        // Exit after a placement: nothing written (the editor then removes the block), dialog unloaded.
        Block *third = rig.addBlock(QString());
        QVERIFY(rig.manager.showForBlock(QStringLiteral("frmSET"), third->tagId(), [&] { ++closed; }));
        // Command1 acts as Exit in this dialog.
        click(seen, QStringLiteral("Command1"));
        QTRY_COMPARE(closed, 3);
        // Exit writes nothing, so the code of the third block stays empty.
        QCOMPARE(third->action, QString());
        // Unlike OK, which only hides the dialog, Exit unloads it.
        QVERIFY(!rig.manager.loaded(QStringLiteral("frmSET")));

        // The sub-program list starts with the built-in names.
        QVERIFY(rig.manager.showForBlock(QStringLiteral("frmDlgFunction"), third->tagId(), [&] { ++closed; }));
        // The third block is reused here; it still has an empty code because Exit wrote nothing.
        auto *program = seen->findChild<QComboBox *>(QStringLiteral("cboxFunctionName"));
        QStringList offered;
        for (int i = 0; i < program->count(); ++i)
            offered.append(program->itemText(i));
        // Exactly these five names in this order, since no sub-program name has been remembered
        // yet.
        QCOMPARE(offered, (QStringList{"Fix", "FileDialog", "Clear", "ExtractFileName", "End"}));
        auto *argument = seen->findChild<QComboBox *>(QStringLiteral("cboxParam1"));
        QCOMPARE(argument->count(), 2); // count, Count
        // The argument box is filled with the remembered variables but starts hidden.
        QVERIFY(!argument->isVisible());
        program->setEditText(QStringLiteral("sub1"));
        click(seen, QStringLiteral("cmdOK"));
        QTRY_COMPARE(closed, 4);
        // The new sub-program name is appended after the built-in names.
        QCOMPARE(rig.manager.recents().ListBox_functions().last(), QStringLiteral("sub1"));
        QCOMPARE(rig.manager.recents().ListBox_vars_vals().size(), 2); // argument and result not remembered
    }

    // The operator box decides the code: no operator leaves the code empty, and each symbol
    // selects its own arithmetic code.
    void arithmeticOperator()
    {
        Rig rig;
        BlockDialog *seen = nullptr;
        connect(&rig.manager, &DialogManager::dialogShown, this, [&](BlockDialog *d) { seen = d; });
        int closed = 0;
        // Placed and confirmed without an operator: the code stays empty, so the editor removes it.
        Block *placed = rig.addBlock(QString());
        // The operand is typed but no operator is chosen.
        QVERIFY(rig.manager.showForBlock(QStringLiteral("frmMathOP"), placed->tagId(), [&] { ++closed; }));
        seen->setText(QStringLiteral("cboxOperand1"), QStringLiteral("a"));
        click(seen, QStringLiteral("cmdOK"));
        QTRY_COMPARE(closed, 1);
        // The operand is written to slot 1 even though the code stays empty.
        QCOMPARE(placed->action, QString());
        QCOMPARE(placed->param(1), QStringLiteral("a"));

        // ADD edited to "/": DIVIDE with its operands kept.
        Block *add = rig.addBlock(QStringLiteral("ADD"), {"x", "y", "r", "1", "keep"});
        rig.manager.editBlock(add->tagId(), [&] { ++closed; });
        auto *op = seen->findChild<QComboBox *>(QStringLiteral("cboxOperation"));
        // ADD opens with "+" selected, and the flag "1" opens ticked.
        QCOMPARE(op->currentText(), QStringLiteral("+"));
        QVERIFY(seen->findChild<QCheckBox *>(QStringLiteral("Check1"))->isChecked());
        // Choosing "/" turns the block into DIVIDE on OK.
        op->setCurrentIndex(op->findText(QStringLiteral("/")));
        click(seen, QStringLiteral("cmdOK"));
        QTRY_COMPARE(closed, 2);
        QCOMPARE(add->action, QStringLiteral("DIVIDE"));
        // All five slots, the fifth included, come back unchanged apart from the code.
        QCOMPARE(params(add).mid(0, 5), (QStringList{"x", "y", "r", "1", "keep"}));

        // A rounding flag other than exactly "1" opens unticked and is written back as "0".
        Block *odd = rig.addBlock(QStringLiteral("SUBTRACT"), {"x", "y", "r", " 1"});
        rig.manager.editBlock(odd->tagId(), [&] { ++closed; });
        QVERIFY(!seen->findChild<QCheckBox *>(QStringLiteral("Check1"))->isChecked());
        click(seen, QStringLiteral("cmdOK"));
        QTRY_COMPARE(closed, 3);
        // The unticked box writes "0" into slot 4 on OK.
        QCOMPARE(odd->param(4), QStringLiteral("0"));
    }

    // LOG uses the control names of the tangent dialog (TANVarName, TANValue) but opens its own
    // frmLOG with its own title and never loads frmTAN.
    void logBlockOpensItsOwnDialog()
    {
        Rig rig;
        BlockDialog *seen = nullptr;
        connect(&rig.manager, &DialogManager::dialogShown, this, [&](BlockDialog *d) { seen = d; });
        Block *log = rig.addBlock(QStringLiteral("LOG"), {"r", "100"});
        // An empty callback is accepted.
        rig.manager.editBlock(log->tagId(), {});
        QVERIFY(seen);
        QCOMPARE(seen->objectName(), QStringLiteral("frmLOG"));
        QCOMPARE(seen->windowTitle(), QStringLiteral("Log()"));
        QCOMPARE(seen->text(QStringLiteral("TANVarName")), QStringLiteral("r"));
        QCOMPARE(seen->text(QStringLiteral("TANValue")), QStringLiteral("100"));
        QVERIFY(!rig.manager.loaded(QStringLiteral("frmTAN")));
    }

    // The decision dialog's operand lists and its default operator.
    void decisionOperatorAndSecondOperandList()
    {
        Rig rig;
        BlockDialog *seen = nullptr;
        connect(&rig.manager, &DialogManager::dialogShown, this, [&](BlockDialog *d) { seen = d; });
        // One remembered entry before placement, so the first operand list is expected to hold
        // just that entry.
        rig.manager.recents().addRecentVarVal(QStringLiteral("v"));
        Block *b = rig.addBlock(QString());
        int closed = 0;
        rig.manager.showForBlock(QStringLiteral("frmDlgIf"), b->tagId(), [&] { ++closed; });
        auto *second = seen->findChild<QComboBox *>(QStringLiteral("cboxOperand2"));
        // The second operand list holds four entries, the first being "ON", whereas the first
        // operand list offers only the one remembered entry.
        QCOMPARE(second->count(), 4);
        QCOMPARE(second->itemText(0), QStringLiteral("ON"));
        QCOMPARE(seen->findChild<QComboBox *>(QStringLiteral("cboxOperand1"))->count(), 1);
        click(seen, QStringLiteral("cmdOK"));
        QTRY_COMPARE(closed, 1);
        QCOMPARE(b->action, QStringLiteral("IF_EQUAL")); // untouched operator list
    }

    // fill writes one control of a named dialog, loading it hidden if needed, and returns false
    // for an unknown dialog or control name.
    void fillByNameLoadsHiddenAndShowsFilled()
    {
        Rig rig;
        // Unknown dialog name, then a known dialog with an unknown control name: both return
        // false.
        QVERIFY(!rig.manager.fill(QStringLiteral("frmNothing"), QStringLiteral("x"), ControlFill::Text, QStringLiteral("1")));
        QVERIFY(!rig.manager.fill(QStringLiteral("frmDlgOutput"), QStringLiteral("nothing"), ControlFill::Text, QStringLiteral("1")));
        QVERIFY(rig.manager.fill(QStringLiteral("frmDlgOutput"), QStringLiteral("txtText"), ControlFill::Text, QStringLiteral("Hi")));
        QVERIFY(rig.manager.fill(QStringLiteral("frmDlgOutput"), QStringLiteral("Check1"), ControlFill::Checked, QStringLiteral("1")));
        QVERIFY(rig.manager.fill(QStringLiteral("frmDlgIf"), QStringLiteral("cboxOperation"), ControlFill::ListIndex, QStringLiteral("6")));
        // Index 9 still returns true, but the selection stays at 6, as the later index check
        // shows.
        QVERIFY(rig.manager.fill(QStringLiteral("frmDlgIf"), QStringLiteral("cboxOperation"), ControlFill::ListIndex, QStringLiteral("9")));
        // Filling loads dialogs without showing any of them.
        QVERIFY(!rig.manager.isShowing());
        QCOMPARE(rig.manager.loaded(QStringLiteral("frmDlgIf"))->index(QStringLiteral("cboxOperation")), 6);

        Block *b = rig.addBlock(QString());
        int closed = 0;
        // The later showing keeps the filled values, so OK writes "Hi" to slot 1 and the ticked
        // flag "1" to slot 3.
        QVERIFY(rig.manager.showForBlock(QStringLiteral("frmDlgOutput"), b->tagId(), [&] { ++closed; }));
        // An unknown name returns false and never runs its callback; closed reaches only 1 below.
        QVERIFY(!rig.manager.showForBlock(QStringLiteral("frmNothing"), b->tagId(), [&] { ++closed; }));
        click(rig.manager.loaded(QStringLiteral("frmDlgOutput")), QStringLiteral("cmdOK"));
        QTRY_COMPARE(closed, 1);
        QCOMPARE(b->action, QStringLiteral("OUTPUT"));
        QCOMPARE(b->param(1), QStringLiteral("Hi"));
        QCOMPARE(b->param(3), QStringLiteral("1"));
    }

    // OK writes to the block the dialog was opened for, whatever is selected when OK is pressed.
    void okWritesTheBlockItWasOpenedFor()
    {
        Rig rig;
        Block *a = rig.addBlock(QStringLiteral("ASSIGN"), {"x", "1"});
        Block *other = rig.addBlock(QStringLiteral("ASSIGN"), {"y", "2"});
        BlockDialog *seen = nullptr;
        connect(&rig.manager, &DialogManager::dialogShown, this, [&](BlockDialog *d) { seen = d; });
        rig.manager.editBlock(a->tagId(), {});
        rig.doc.setSelectedIndex(other->surfaceIndex()); // whatever is selected meanwhile
        seen->setText(QStringLiteral("txtVarValue"), QStringLiteral("5"));
        click(seen, QStringLiteral("cmdOK"));
        // No QTRY is used here: the block is already written when click returns.
        QCOMPARE(a->param(2), QStringLiteral("5"));
        QCOMPARE(other->param(2), QStringLiteral("2"));

        // A block deleted while its dialog is open is not written, and nothing fails.
        Block *gone = rig.addBlock(QStringLiteral("ASSIGN"), {"z", "3"});
        const QString tag = gone->tagId();
        int closed = 0;
        rig.manager.editBlock(tag, [&] { ++closed; });
        // Blocks are removed by surface index and looked up by tag; after removal the tag finds
        // nothing.
        rig.doc.blocks.removeBlock(gone->surfaceIndex());
        QVERIFY(!rig.doc.blocks.item(tag));
        // OK on the orphaned dialog still ends the edit exactly once.
        click(seen, QStringLiteral("cmdOK"));
        QTRY_COMPARE(closed, 1);
    }

    // A CR LF pair inside a parameter must survive the dialog, serialize and loadBytes unchanged.
    void multiLineTextsRoundTripThroughDialogAndFile()
    {
        Rig rig;
        const QString text = QStringLiteral("first line\r\nsecond line");
        Block *b = rig.addBlock(QStringLiteral("OUTPUT"), {text, "v", "0"});
        BlockDialog *seen = nullptr;
        connect(&rig.manager, &DialogManager::dialogShown, this, [&](BlockDialog *d) { seen = d; });
        rig.manager.editBlock(b->tagId(), {});
        QCOMPARE(seen->text(QStringLiteral("txtText")), text);
        click(seen, QStringLiteral("cmdOK"));
        QCOMPARE(b->param(1), text);

        const QByteArray bytes = rig.doc.serialize();
        Document loaded;
        // loadBytes takes the bytes together with a file name, and returns false on failure.
        QVERIFY(loaded.loadBytes(bytes, QStringLiteral("x.kqm")));
        // The block is looked up by the same tag in the reloaded document, so tags survive the
        // file as well.
        QCOMPARE(loaded.blocks.item(b->tagId())->param(1), text);
    }

    // Codes whose dialogs carry a picture named Image1; the dialog names do not follow the codes,
    // for example CRFILE opens Form14.
    void cornerPictureAtBottomLeft_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("timer") << "TON" << "frmRTimer";
        QTest::newRow("csv header") << "CRFILE" << "Form14";
        QTest::newRow("csv write") << "WRDATA" << "frmCSV";
        QTest::newRow("cloud") << "IOT" << "frmIOT";
        QTest::newRow("e-mail") << "EMAIL" << "frmEMAIL";
        QTest::newRow("servo") << "SERVO" << "RCServo";
        QTest::newRow("stepper") << "STEPPER" << "Stepper";
        QTest::newRow("temperature sensor") << "DHT11" << "DHT11";
        QTest::newRow("buzzer") << "TONE" << "TONE";
    }
    void cornerPictureAtBottomLeft()
    {
        QFETCH(QString, code);
        QFETCH(QString, dialog);
        Rig rig;
        BlockDialog *seen = nullptr;
        connect(&rig.manager, &DialogManager::dialogShown, this, [&](BlockDialog *d) { seen = d; });
        // A block with no parameters is enough to open the dialog.
        rig.manager.editBlock(rig.addBlock(code)->tagId(), {});
        QVERIFY(seen);
        QCOMPARE(seen->objectName(), dialog);
        const auto *picture = seen->findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(picture);
        QVERIFY(picture->isVisible());
        QVERIFY(!picture->pixmap().isNull());
        // Maps a widget's top-left into dialog coordinates, so rectangles of widgets nested at
        // different depths can be compared.
        const auto place = [seen](const QWidget *w) { return QRect(w->mapTo(seen, QPoint(0, 0)), w->size()); };
        const QRect at = place(picture);
        QVERIFY(seen->rect().contains(at));
        // At the left, level with the OK button at the window's foot.
        const QRect ok = place(seen->findChild<QWidget *>(seen->spec().okButton));
        // "Left" means starting within the first quarter of the width (under 100 for a 400-wide
        // dialog); "level" means the picture and the OK button overlap vertically.
        QVERIFY2(at.left() < seen->width() / 4 && at.top() <= ok.bottom() && at.bottom() >= ok.top(),
                 qPrintable(QDebug::toString(at)));
        // Clear of the buttons and of every other control; only the bare row that holds the buttons
        // lies under it.
        for (const QWidget *w : seen->findChildren<QWidget *>()) {
            // Skips the picture itself, hidden widgets and widgets of exactly the plain QWidget
            // class, which include the bare button row; any subclass, such as a frame, still
            // counts.
            if (w == picture || !w->isVisible() || w->metaObject() == &QWidget::staticMetaObject)
                continue;
            QVERIFY2(!place(w).intersects(at), qPrintable(w->objectName()));
        }
        // OK and Exit are checked by name as well, whether or not the loop above reached them.
        for (const QString &button : {seen->spec().okButton, seen->spec().exitButton})
            QVERIFY(!place(seen->findChild<QWidget *>(button)).intersects(at));
        // Left by Exit, so the dialog is closed before the rig is destroyed.
        click(seen, seen->spec().exitButton);
    }

    // Typing into a box whose remembered entries start with the typed text: OK stores the typed text.
    void typedTextIsStored_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("params");  // the block's parameters before the edit
        QTest::addColumn<QStringList>("typed");   // box=text, in typing order
        QTest::addColumn<QStringList>("stored");  // slot=text after OK
        // Each row's texts begin a remembered entry: "3" begins "300", "dis" begins "dist", "TM"
        // begins "TM0", and "t" begins "total".
        QTest::newRow("delay") << "TIMER" << QStringList{"1", "S"} << QStringList{"Timer1i=3"} << QStringList{"1=3"};
        QTest::newRow("sonar") << "SONAR" << QStringList{"d"} << QStringList{"cboxVarName=dis"} << QStringList{"1=dis"};
        QTest::newRow("timer") << "TON" << QStringList{"x", "5"} << QStringList{"cboxVarName=TM"} << QStringList{"1=TM"};
        QTest::newRow("rgb") << "RGBCODE" << QStringList{"1", "2", "3"} << QStringList{"cboxOperand1=B"}
                             << QStringList{"1=B"};
        QTest::newRow("arithmetic") << "ADD" << QStringList{"a", "b", "c", "0"}
                                    << QStringList{"cboxOperand1=t", "cboxOperand2=t", "cboxResult=1"}
                                    << QStringList{"1=t", "2=t", "3=1"};
        // "0" begins the entry of "0" followed by 299 x's, so completing it would store a long
        // text.
        QTest::newRow("log") << "LOG" << QStringList{"r", "1"} << QStringList{"TANValue=0"} << QStringList{"2=0"};
        // "Count" matches "count" in every letter but case.
        QTest::newRow("letter case") << "DEFINITION" << QStringList{"a", "1"} << QStringList{"cboxVarName=Count"}
                                     << QStringList{"1=Count"};
    }
    void typedTextIsStored()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, params);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, stored);
        Rig rig;
        // Remembered entries that extend the typed texts: "B" begins the 16-letter run of B's, and
        // "1" begins "10"; a box that completed typing would store the longer entry.
        for (const QString &remembered : {QStringLiteral("300"), QStringLiteral("dist"), QStringLiteral("TM0"),
                                          QString(16, QLatin1Char('B')), QStringLiteral("total"), QStringLiteral("10"),
                                          QStringLiteral("count"), QStringLiteral("0") + QString(299, QLatin1Char('x'))})
            rig.manager.recents().addRecentVarVal(remembered);
        Block *b = rig.addBlock(code, params);
        BlockDialog *seen = nullptr;
        connect(&rig.manager, &DialogManager::dialogShown, this, [&](BlockDialog *d) { seen = d; });
        int closed = 0;
        rig.manager.editBlock(b->tagId(), [&] { ++closed; });
        QVERIFY(seen);
        seen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(seen)); // the box completes only what is typed with the focus
        for (const QString &entry : typed) {
            // section splits at the first '=': "cboxResult=1" gives the box cboxResult and the
            // text "1".
            const QString box = entry.section(QLatin1Char('='), 0, 0);
            auto *c = seen->findChild<QComboBox *>(box);
            QVERIFY2(c && c->isEditable() && c->isVisible(), qPrintable(box));
            QVERIFY2(c->count() > 0, qPrintable(box)); // the drop-down offers remembered entries
            // setFocus on the box is expected to hand the focus to its line edit.
            c->setFocus();
            QVERIFY(c->lineEdit()->hasFocus());
            c->lineEdit()->selectAll();
            // Clears the line edit with a key event, so the typing that follows starts from empty
            // as a user's would.
            QTest::keyClick(c->lineEdit(), Qt::Key_Delete);
            QTest::keyClicks(c->lineEdit(), entry.section(QLatin1Char('='), 1));
            // Checked after each box, for example "dis" and not "dist".
            QCOMPARE(c->currentText(), entry.section(QLatin1Char('='), 1));
        }
        QTest::keyClick(seen->focusWidget(), Qt::Key_Tab); // leaving the last box changes nothing either
        click(seen, QStringLiteral("cmdOK"));
        QTRY_COMPARE(closed, 1);
        for (const QString &entry : stored)
            QCOMPARE(b->param(entry.section(QLatin1Char('='), 0, 0).toInt()), entry.section(QLatin1Char('='), 1));
    }

    // Every editable box of every dialog keeps exactly what is typed into it.
    void noBoxCompletesTyping()
    {
        // Every dialog in the catalog, loaded without a block and made active so its boxes take
        // real typing.
        Rig rig;
        // One remembered entry, and each box also gets it as an item below, so "abc" always begins
        // an offered entry.
        rig.manager.recents().addRecentVarVal(QStringLiteral("abcdef"));
        for (const QString &name : rig.manager.catalog().names()) {
            // load returns the dialog or null for a name it does not know.
            BlockDialog *d = rig.manager.load(name);
            QVERIFY2(d, qPrintable(name));
            d->show();
            d->activate();
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            for (QComboBox *c : d->findChildren<QComboBox *>()) {
                if (!c->isEditable() || c->isHidden()) // a box hidden by design takes no typing
                    continue;
                // Boxes on pages not shown yet, boxes that wait for a tick, boxes that are not refilled.
                for (QWidget *p = c; p && p != d; p = p->parentWidget()) {
                    // Enables every ancestor up to the dialog and shows every ancestor but the box
                    // itself, so boxes on hidden pages or waiting for a tick can take focus.
                    p->setEnabled(true);
                    if (p != c)
                        p->setVisible(true);
                }
                // The entry is added to each box directly, since some boxes are not refilled from
                // the remembered list.
                c->addItem(QStringLiteral("abcdef"));
                // Cleared without key events; only the typing below is counted.
                c->lineEdit()->clear();
                c->setFocus();
                QVERIFY2(c->lineEdit()->hasFocus(), qPrintable(name + u'.' + c->objectName()));
                QTest::keyClicks(c->lineEdit(), QStringLiteral("abc"));
                // The box's name and dialog name identify a failure.
                QVERIFY2(c->currentText() == QStringLiteral("abc"), qPrintable(name + u'.' + c->objectName()));
            }
            // Unloading after each dialog keeps only one dialog alive at a time.
            rig.manager.unload(name);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // gone before the next is active
        }
    }

    // These dialogs can be resized, and resizing moves and stretches none of their controls.
    void resizingMovesNothing_data()
    {
        // The names of every control whose place must not change when the dialog is resized.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Pi") << "frmPi"
                            << QStringList{"piVarName", "piValue", "lblDefVarName", "lblDefValue", "frame(1)", "cmdOK", "Command1"};
        QTest::newRow("DHT11") << "DHT11"
                               << QStringList{"DHTTemp", "DHTHUM", "lblDefVarName", "Label1", "Frame1", "cmdOK", "Command1", "Image1"};
    }
    void resizingMovesNothing()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, names);
        Rig rig;
        Block *b = rig.addBlock(QString());
        // An empty callback is accepted; the dialog is fetched back by name below.
        QVERIFY(rig.manager.showForBlock(dialog, b->tagId(), {}));
        BlockDialog *d = rig.manager.loaded(dialog);
        // A minimum size different from the maximum size means the dialog can be resized.
        QVERIFY(d->minimumSize() != d->maximumSize());
        for (const QString &n : names)
            QVERIFY2(d->findChild<QWidget *>(n), qPrintable(n));
        // Returns the rectangles in the order of names, so two lists compare control by control.
        auto places = [&] {
            QList<QRect> r;
            for (const QString &n : names) {
                QWidget *w = d->findChild<QWidget *>(n);
                r.append(QRect(w->mapTo(d, QPoint(0, 0)), w->size()));
            }
            return r;
        };
        const QList<QRect> before = places();
        // Both sizes are computed from the size before any resize: a 300x200 dialog goes to
        // 600x400, then back to 340x200.
        for (const QSize &grown : {d->size() + QSize(300, 200), d->size() + QSize(40, 0)}) {
            d->resize(grown);
            QCOMPARE(d->size(), grown);
            // Activating the layout applies geometry now, so the places are measured after any
            // stretching.
            d->layout()->activate();
            QCOMPARE(places(), before);
        }
        // Left by Command1 so the dialog is closed before the rig goes.
        click(d, QStringLiteral("Command1"));
    }

    // The labels of the two value boxes are bold in the power, maximum and minimum dialogs only.
    void valueLabelsBoldWhereDesigned_data()
    {
        // The expected boldness of Label1 and Label2 for each dialog.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("bold");
        QTest::newRow("random") << "frmRND" << false;
        QTest::newRow("round") << "frmRound" << false;
        QTest::newRow("power") << "frmPoweroF" << true;
        QTest::newRow("maximum") << "frmMAX" << true;
        QTest::newRow("minimum") << "frmMIN" << true;
    }
    void valueLabelsBoldWhereDesigned()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, bold);
        Rig rig;
        // Placement on a new block is enough to build the labels.
        QVERIFY(rig.manager.showForBlock(dialog, rig.addBlock(QString())->tagId(), {}));
        BlockDialog *d = rig.manager.loaded(dialog);
        for (const char *name : {"Label1", "Label2"}) {
            const auto *l = d->findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY2(l, name);
            // Both labels must match the row's expectation.
            QCOMPARE(l->font().bold(), bold);
        }
        // The variable-name label is never bold in any of these dialogs.
        QVERIFY(!d->findChild<QLabel *>(QStringLiteral("lblDefVarName"))->font().bold());
        click(d, d->spec().exitButton);
    }

    // The robot teach window's drawing of the arm lies over the command line, GO and the serial
    // command: where they stand, the window shows the drawing.
    void robotPictureCoversTheCommandBoxes()
    {
        // The teach window is opened by placement on an empty block, by its dialog name.
        Rig rig;
        Block *b = rig.addBlock(QString());
        QVERIFY(rig.manager.showForBlock(QStringLiteral("RT2"), b->tagId(), {}));
        BlockDialog *d = rig.manager.loaded(QStringLiteral("RT2"));
        QVERIFY(d && d->isVisible());
        // Geometry is applied before the places are read.
        d->layout()->activate();
        const auto place = [d](const QWidget *w) { return QRect(w->mapTo(d, QPoint(0, 0)), w->size()); };
        QWidget *picture = d->findChild<QWidget *>(QStringLiteral("Picture1"));
        QVERIFY(picture && picture->isVisible());
        const QRect area = place(picture);
        QVERIFY(area.top() > place(d->findChild<QWidget *>(QStringLiteral("Command9"))).bottom()); // under Home
        // The drawing ends above Command4.
        QVERIFY(area.bottom() < place(d->findChild<QWidget *>(QStringLiteral("Command4"))).top());
        const QImage shown = d->grab().toImage();
        const QImage drawing = picture->grab().toImage();
        // Sampling every second pixel; more than eight distinct colours distinguishes a drawing
        // from plain text.
        QSet<QRgb> seen;
        for (int y = 0; y < drawing.height(); y += 2)
            for (int x = 0; x < drawing.width(); x += 2)
                seen.insert(drawing.pixel(x, y));
        QVERIFY2(seen.size() > 8, "a drawing, not a line of text");
        // Each covered control must lie inside the drawing, and every pixel of the window grab at
        // its place must equal the drawing's own pixel at the same offset: window point (x, y) is
        // compared with drawing point (x - area.left, y - area.top).
        for (const char *name : {"Text7", "Command8", "Text9", "Label13(5)", "Label15"}) {
            const QWidget *covered = d->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(covered, name);
            const QRect r = place(covered);
            QVERIFY2(area.contains(r), name);
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (shown.pixel(x, y) != drawing.pixel(x - area.left(), y - area.top()))
                        QFAIL(qPrintable(QStringLiteral("%1 shows at %2,%3").arg(QLatin1String(name)).arg(x).arg(y)));
        }
        // Left by the spec's Exit button.
        click(d, d->spec().exitButton);
    }

    // A file chooser that returns no file gives an error prompt and leaves the dialog open and its
    // text empty.
    void mediaChooserReportsNoFile()
    {
        Rig rig;
        QString asked;
        // The file dialog hook records "folder|filter" and returns an empty string, as a cancelled
        // chooser would.
        rig.manager.context().fileDialog = [&](bool save, const QString &, const QString &folder, const QString &filter) {
            Q_UNUSED(save);
            asked = folder + QLatin1Char('|') + filter;
            return QString();
        };
        Block *b = rig.addBlock(QString());
        BlockDialog *seen = nullptr;
        connect(&rig.manager, &DialogManager::dialogShown, this, [&](BlockDialog *d) { seen = d; });
        rig.manager.showForBlock(QStringLiteral("frmmedia"), b->tagId(), {});
        // Command1 opens the file chooser in this dialog.
        click(seen, QStringLiteral("Command1"));
        // The recorded folder and filter text must mention "Media Files" and end with the media
        // file patterns.
        QVERIFY(asked.contains(QStringLiteral("Media Files")));
        QVERIFY(asked.endsWith(QStringLiteral("|*.wav;*.mp2;*.mp3;*.bmp;*.jpg;*.mid;*.mpg;*.avi;*.wmv")));
        // One prompt, titled "Error"; no file name reaches txtText.
        QCOMPARE(rig.prompter.asked.size(), 1);
        QCOMPARE(rig.prompter.asked.first().text, QStringLiteral("Please select a file"));
        QCOMPARE(rig.prompter.asked.first().title, QStringLiteral("Error"));
        QCOMPARE(seen->text(QStringLiteral("txtText")), QString());
        QVERIFY(seen->isVisible());
    }

    // The builder is opened from the math expression dialog, driven through its keys, and closed
    // in each of its ways.
    void expressionBuilder()
    {
        Rig rig;
        BlockDialog *seen = nullptr;
        connect(&rig.manager, &DialogManager::dialogShown, this, [&](BlockDialog *d) { seen = d; });
        // Slot 1 holds the result variable and slot 2 the expression "old".
        Block *b = rig.addBlock(QStringLiteral("MATHEXPRESSION"), {"r", "old"});
        rig.manager.editBlock(b->tagId(), {});
        QVERIFY(seen);
        // Command2 opens the builder; it is returned only if the context holds one and it is
        // visible, else null.
        auto openBuilder = [&]() -> ExpressionBuilderDialog * {
            click(seen, QStringLiteral("Command2"));
            // The context holds the builder through a guarded pointer; data() is null once the
            // builder is deleted.
            auto *calc = qobject_cast<ExpressionBuilderDialog *>(rig.manager.context().expressionBuilder.data());
            return calc && calc->isVisible() ? calc : nullptr;
        };
        auto display = [](ExpressionBuilderDialog *c) { return c->findChild<QLineEdit *>(QStringLiteral("txtCalc")); };
        auto key = [](ExpressionBuilderDialog *c, const QString &name) { c->findChild<QPushButton *>(name)->click(); };

        ExpressionBuilderDialog *calc = openBuilder();
        QVERIFY(calc);
        // Out of the task bar: a borderless tool window that the main window owns, always on top.
        QCOMPARE(calc->windowType(), Qt::Tool);
        // Both flags must be set on the builder window.
        QVERIFY(calc->windowFlags().testFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
        QCOMPARE(calc->parentWidget(), &rig.owner);
        QVERIFY(calc->windowHandle());
        // The transient parent ties the native window to the owner's window.
        QCOMPARE(calc->windowHandle()->transientParent(), rig.owner.windowHandle());
        QCOMPARE(display(calc)->text(), QStringLiteral("0"));
        // The starting "0" is selected, so the first key replaces it: 7 then + then 2 reads "7+2",
        // not "07+2".
        QCOMPARE(display(calc)->selectedText(), QStringLiteral("0"));
        // Keys through the window: 7 + 2, then Undo and Redo.
        key(calc, QStringLiteral("cmdNum(7)"));
        // cmdOp(0) enters "+".
        key(calc, QStringLiteral("cmdOp(0)"));
        key(calc, QStringLiteral("cmdNum(2)"));
        QCOMPARE(display(calc)->text(), QStringLiteral("7+2"));
        // Undo removes the last key, giving "7+"; Redo brings the "2" back.
        key(calc, QStringLiteral("cmdUndoRedo(0)"));
        QCOMPARE(display(calc)->text(), QStringLiteral("7+"));
        key(calc, QStringLiteral("cmdUndoRedo(1)"));
        QCOMPARE(display(calc)->text(), QStringLiteral("7+2"));

        // Errors are reported and the builder stays with its text.
        const QList<std::pair<QString, QString>> failing = {{"1/0", "Sorry, you cannot divide by zero."},
                                                            {"x+1", "Expected (, got '+'"}};
        // Each failing text is evaluated by cmdCalc; the text itself is left as typed.
        for (const auto &[expr, message] : failing) {
            display(calc)->setText(expr);
            key(calc, QStringLiteral("cmdCalc"));
            // Errors go to the prompter as information prompts.
            QCOMPARE(rig.prompter.asked.last().text, message);
            QCOMPARE(rig.prompter.asked.last().icon, PromptIcon::Information);
            QVERIFY(calc->isVisible());
            QCOMPARE(display(calc)->text(), expr);
        }
        // A failed evaluation writes nothing into the expression box.
        QCOMPARE(seen->text(QStringLiteral("txtmathExp")), QStringLiteral("old"));

        // X leaves the expression box unchanged; the next opening starts from "0".
        QPointer<ExpressionBuilderDialog> gone(calc);
        // X deletes the builder; the QPointer becomes null once that happens, and QTRY waits for
        // the deletion.
        key(calc, QStringLiteral("cmdExit"));
        QTRY_VERIFY(!gone);
        QCOMPARE(seen->text(QStringLiteral("txtmathExp")), QStringLiteral("old"));
        calc = openBuilder();
        QCOMPARE(display(calc)->text(), QStringLiteral("0"));
        display(calc)->setText(QStringLiteral("9"));
        gone = calc;
        // Escape closes the builder the same way as X, and the text "9" is thrown away.
        QTest::keyClick(display(calc), Qt::Key_Escape);
        QTRY_VERIFY(!gone);
        QCOMPARE(seen->text(QStringLiteral("txtmathExp")), QStringLiteral("old"));

        // Minimised (no notification area here: just hidden), shown again with its display.
        calc = openBuilder();
        display(calc)->setText(QStringLiteral("5*"));
        // Minimising only hides the builder; opening again returns the same object with its text.
        calc->minimise();
        QVERIFY(!calc->isVisible());
        QCOMPARE(openBuilder(), calc);
        QCOMPARE(display(calc)->text(), QStringLiteral("5*"));

        // A valid expression goes into the box as text; the rest of the dialog is unchanged.
        display(calc)->setText(QStringLiteral("(3+4)/2"));
        gone = calc;
        // Return accepts a valid expression, closes the builder and puts the text into the
        // expression box.
        QTest::keyClick(display(calc), Qt::Key_Return);
        QTRY_VERIFY(!gone);
        QCOMPARE(seen->text(QStringLiteral("txtmathExp")), QStringLiteral("(3+4)/2"));
        // The result variable keeps the value read from slot 1.
        QCOMPARE(seen->text(QStringLiteral("cboxVarMathExp")), QStringLiteral("r"));
        click(seen, QStringLiteral("cmdOK"));
        // OK then stores the built expression in slot 2.
        QCOMPARE(b->param(2), QStringLiteral("(3+4)/2"));
    }
};

// QTEST_MAIN supplies main and creates the application object that the widgets need.
QTEST_MAIN(TestDialogManager)
#include "tst_dialogmanager.moc"
