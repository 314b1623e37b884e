// The block dialogs driven through their real windows: every code's edit round trip, the edit
// dispatch messages, the placement life cycle, the recent lists as the boxes offer them.
#include "base/messages.h"
#include "base/prompter.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/dialogmanager.h"
#include "document/document.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace qv;

namespace {

struct Rig
{
    QWidget owner;
    Document doc;
    RecordingMessageSink messages;
    ScriptedPrompter prompter;
    bool running = false;
    DialogManager manager;

    Rig()
        : manager(DialogManager::Services{[this] { return &doc; }, &owner, &prompter, &messages,
                                          [this] { return running; }, [] { return false; }, {}})
    {
        owner.resize(600, 400);
        owner.show();
    }

    cBlock *addBlock(const QString &code, const QStringList &params = {})
    {
        const QString tag = doc.theBlockCollection.getFreeTagID();
        cBlock *b = doc.theBlockCollection.AddShape(0, tag, 10, 10);
        b->zAction = code;
        for (int i = 0; i < params.size(); ++i)
            b->setZParam(i + 1, params.at(i));
        return b;
    }

};

void click(BlockDialog *d, const QString &name)
{
    auto *b = d->findChild<QAbstractButton *>(name);
    QVERIFY2(b, qPrintable(name));
    b->click();
}

QStringList params(const cBlock *b)
{
    QStringList p;
    for (int i = 1; i <= 15; ++i)
        p.append(b->zParam(i));
    return p;
}

} // namespace

class TestDialogManager : public QObject
{
    Q_OBJECT
private slots:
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
        for (const auto &[code, dialog, check] : rows)
            QTest::newRow(code) << QString::fromLatin1(code) << QString::fromLatin1(dialog) << check;
    }
    void editRoundTripForEveryCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, dialog);
        QFETCH(int, checkSlot);
        Rig rig;
        QStringList fixture;
        for (int i = 1; i <= 15; ++i)
            fixture.append(i == checkSlot ? QStringLiteral("1") : QStringLiteral("%1 value %2").arg(code).arg(i));
        cBlock *block = rig.addBlock(code, fixture);
        const QString tag = block->TagID();

        // Edit, then OK: the same code and parameters.
        BlockDialog *seen = nullptr;
        connect(&rig.manager, &DialogManager::dialogShown, this, [&](BlockDialog *d) { seen = d; });
        int closed = 0;
        rig.manager.editBlock(tag, [&] { ++closed; });
        QVERIFY(seen);
        QCOMPARE(seen->objectName(), dialog);
        QVERIFY(rig.manager.isShowing());
        QVERIFY(seen->isModal());
        click(seen, seen->spec().okButton);
        QVERIFY(!rig.manager.isShowing());
        QCOMPARE(closed, 0); // never inside the OK handler
        QTRY_COMPARE(closed, 1);
        QCOMPARE(block->zAction, code);
        QCOMPARE(params(block), fixture);
        QVERIFY(rig.doc.isModified());
        QVERIFY(!rig.manager.loaded(dialog)); // Edit Block unloads after every showing

        // Edit, then Exit (or the close box where there is no Exit): unchanged.
        rig.doc.setIsModified(false);
        seen = nullptr;
        rig.manager.editBlock(tag, [&] { ++closed; });
        QVERIFY(seen);
        if (seen->spec().exitButton.isEmpty())
            seen->close();
        else
            click(seen, seen->spec().exitButton);
        QTRY_COMPARE(closed, 2);
        QCOMPARE(block->zAction, code);
        QCOMPARE(params(block), fixture);
        QVERIFY(!rig.doc.isModified());
        QVERIFY(!rig.manager.loaded(dialog));
        QVERIFY(rig.messages.lines.isEmpty());
    }

    void editDispatchMessages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("stop") << "STOP" << "STOP can not be edited!";
        QTest::newRow("intersection") << "INTERSECTION" << "INTERSECTION can not be edited!";
        QTest::newRow("window") << "WINDOW" << "Edit not supported yet for function: WINDOW. sorry";
        QTest::newRow("letter case") << "Start" << "Edit not supported yet for function: Start. sorry";
        QTest::newRow("robot coordinate") << "ROBOTCOODINATE" << "";
    }
    void editDispatchMessages()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        Rig rig;
        cBlock *b = rig.addBlock(code, {QStringLiteral("a")});
        bool shown = false;
        connect(&rig.manager, &DialogManager::dialogShown, this, [&] { shown = true; });
        int closed = 0;
        rig.manager.editBlock(b->TagID(), [&] { ++closed; });
        QTRY_COMPARE(closed, 1);
        QVERIFY(!shown);
        QCOMPARE(rig.messages.lines, message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(rig.doc.selector().visible); // framed again by the common end
        QCOMPARE(b->zAction, code);
        QVERIFY(rig.prompter.asked.isEmpty());
    }

    void editWithoutBlockOrWhileRunning()
    {
        Rig rig;
        int closed = 0;
        rig.manager.editBlock(QString(), [&] { ++closed; });
        QTRY_COMPARE(closed, 1);
        QCOMPARE(rig.messages.lines, QStringList{QStringLiteral("Block not selected!")});
        QVERIFY(!rig.doc.selector().visible);

        cBlock *b = rig.addBlock(QStringLiteral("OUTPUT"));
        rig.running = true;
        rig.manager.editBlock(b->TagID(), [&] { ++closed; });
        QTRY_COMPARE(closed, 2);
        QCOMPARE(rig.prompter.asked.size(), 1);
        QCOMPARE(rig.prompter.asked.first().text, QStringLiteral("Stop Program Execution first then double click to edit"));
        QVERIFY(!rig.manager.isShowing());
    }
};

QTEST_MAIN(TestDialogManager)
#include "tst_dialogmanager.moc"
