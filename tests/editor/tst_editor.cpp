/*
 * Drives the Editor through the Rig fixture with pointer and key events, palette arming, dialog
 * outcomes and menu commands. Each test checks the results against the Document's blocks,
 * connectors, selection pair, scroll and modified flag. FakeDialogs records which block dialog was
 * shown and which controls were filled; with okCode set, it writes that code into the block the
 * dialog was opened for. FakeAsker answers the colour and caption questions. Messages land in
 * sink.lines and refusals in prompter.asked, and the running and board probes let a test switch
 * those states at any moment.
 */
#include <QtTest>

#include "base/messages.h"
#include "base/prompter.h"
#include "document/document.h"
#include "document/shapes.h"
#include "editor/editgeometry.h"
#include "editor/editor.h"
#include "editor/editortables.h"
#include "editorfakes.h"

using namespace qv;
using namespace qvtest;

// Registers FillKind with Qt's meta-type system so its values can be held in a QVariant.
Q_DECLARE_METATYPE(FillKind)

namespace {

// One editor on an empty flowchart, with fake dialogs and questions and a scripted prompter.
struct Rig
{
    Document doc;
    RecordingMessageSink sink;
    ScriptedPrompter prompter;
    // Members are built in declaration order, so doc and prompter exist before dialogs and editor
    // take references to them; declaring editor above them would hand it objects not yet built.
    FakeDialogs dialogs{doc};
    FakeAsker asker;
    Editor editor{doc, prompter};
    // The probes installed in the constructor read these on every check, so a test may flip
    // running or board after the editor is built and the next command sees the new value.
    bool running = false;
    bool board = false;

    Rig()
    {
        doc.setMessageSink(&sink);
        editor.setBlockDialogs(&dialogs);
        editor.setAsker(&asker);
        editor.setRunningProbe([this] { return running; });
        editor.setBoardProbe([this] { return board; });
        // This size bounds grid-on drags: with the workspace 1366 wide, a 90-wide block dragged
        // far to the right rests with its left edge at 1272 in the dragging rows.
        editor.setWorkspaceSize(QSize(1366, 768));
    }

    // A block placed by hand (not through the editor), with the selection left as addBlock leaves it.
    Block *block(const QString &tag, const QString &action, float left = 100, float top = 100, int shape = 0)
    {
        // addBlock at 0,0 followed by the setters gives every hand-made block a 90 by 30 box at
        // the given place. The action is set directly, so no dialog runs and the selection is
        // whatever addBlock left.
        Block *b = doc.blocks.addBlock(shape, tag, 0, 0);
        b->setShapeLeft(left);
        b->setShapeTop(top);
        b->setShapeWidth(90);
        b->setShapeHeight(30);
        b->action = action;
        return b;
    }
    // Selects the block as a press and release of the left button on its middle does.
    void click(Block *b)
    {
        // Press and release at the same point, so the editor sees a click with no movement and
        // does not move the block.
        const QPointF mid(b->shapeLeft() + b->shapeWidth() / 2.0, b->shapeTop() + b->shapeHeight() / 2.0);
        editor.blockPress(b->surfaceIndex(), Qt::LeftButton, mid);
        editor.blockRelease(b->surfaceIndex(), Qt::LeftButton, mid);
    }
    // Places the tool's block with a left click at the point.
    Block *place(const QString &tool, QPointF at, ToolCursor cursor = ToolCursor::Rect)
    {
        editor.armTool(tool, cursor);
        // Counting before and after tells a real placement apart. A press that ends in Exit, in an
        // unavailable dialog or in an unknown tool adds nothing and gives nullptr; otherwise the
        // new block is the last item, counted from 1.
        const int before = doc.blocks.count();
        editor.workspacePress(Qt::LeftButton, at);
        return doc.blocks.count() > before ? doc.blocks.item(doc.blocks.count()) : nullptr;
    }
    QStringList captions() const
    {
        QStringList out;
        // One string per connector in the form from>to:caption, e.g. id3>id4:YES, so order and
        // captions compare as a single list.
        for (const auto &l : doc.connectors)
            out.append(l->fromTag() + u'>' + l->toTag() + u':' + l->caption());
        return out;
    }
};

} // namespace

class TestEditor : public QObject
{
    Q_OBJECT

private slots:
    // One row per tool word, named after it. offset is what placement subtracts from the click
    // point to get the top-left corner, and it depends on the shape, not the cursor, since place()
    // always arms with the Rect cursor. For START at 200,150, the ellipse offset 30,24 gives
    // 170,126. An empty dialog means the block takes the fixed code and no dialog is shown.
    void placementTable_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<uint>("fill");
        QTest::addColumn<uint>("text");
        QTest::addColumn<QString>("dialog"); // "" = fixed code, no dialog
        QTest::addColumn<QString>("code");   // the fixed code
        QTest::addColumn<QPointF>("offset");
        const QPointF rect(10, 19), ell(30, 24), circ(9, 9), par(40, 24), dia(40, 25), hex(35, 19);
        const uint win = 0x80000005, winText = 0x80000008, hi = 0x8000000E;
        auto row = [&](const char *tool, int shape, QSize size, uint fill, uint text, const char *dialog, const char *code, QPointF off) {
            QTest::newRow(tool) << QString::fromLatin1(tool) << shape << size << fill << text << QString::fromLatin1(dialog)
                                << QString::fromLatin1(code) << off;
        };
        row("START", 2, {90, 32}, 0x0010FF00, 0x0035353C, "", "START", ell);
        row("STRING", 91, {90, 30}, 0x000065CD, win, "frmString", "", par);
        row("MFWD", 0, {90, 30}, 0x00E88F04, 0x00FFFFFF, "Form11", "", rect);
        row("MRG", 0, {90, 30}, 0x0004ADE5, winText, "Form13", "", rect);
        row("TIMER", 0, {90, 30}, 0x00FFFFC0, winText, "Form1", "", rect);
        row("DIO", 0, {90, 30}, 0x00FF0000, win, "Form2", "", rect);
        row("PulseOUT", 0, {90, 30}, 0x00ABF93C, 0, "PulseOUT", "", rect);
        row("vPulseOUT", 0, {50, 30}, 0x00FEB365, 0, "vPulseOut", "", rect);
        row("aDIO", 0, {50, 30}, 0x0080FF80, 0, "frmAROUT", "", rect);
        row("INPUT", 91, {90, 35}, 0x00FFFF00, 0, "frmDlgInput", "", par);
        row("MEDIA", 0, {100, 40}, 0x00800000, hi, "frmmedia", "", rect);
        row("INP", 0, {90, 35}, 0x0080FFFF, winText, "Form3", "", rect);
        row("ARINPUT", 0, {90, 35}, 0x000FFFFF, winText, "frmARIN", "", rect);
        row("OUTPUT", 91, {90, 35}, 0x00FF00FF, win, "frmDlgOutput", "", par);
        row("TONE", 0, {90, 35}, 0x00FECDFF, 0x00212121, "TONE", "", rect);
        row("VDISPLAY", 0, {90, 30}, 0x00FFFFCD, 0, "frmDATA", "", rect);
        // Nine tool words share the frmFunctions dialog, the 40 by 30 box and the same colours.
        for (const char *t : {"FUNC", "OUTBIT", "RGBCODE", "TIMESET1", "AudioPlayer", "ImageViewer", "ShowNumber", "EClock", "LoadCell"})
            row(t, 0, {40, 30}, 0x0080C0FF, 0, "frmFunctions", "", rect);
        row("SERVO", 0, {90, 35}, 0x008080FF, 0x00FFFFFF, "RCServo", "", rect);
        row("STEPPER", 0, {90, 35}, 0x00974A01, 0x00FFFFFF, "Stepper", "", rect);
        row("JUNCTION", 92, {110, 60}, 0x00008000, win, "frmDlgIf", "", dia);
        // INTERSECTION needs no dialog and keeps its tool word as its code.
        row("INTERSECTION", 3, {20, 20}, 0x0003A8D7, 0, "", "INTERSECTION", circ);
        row("FUNCTION", 93, {90, 30}, 0x001EBEF3, 0, "frmDlgFunction", "", hex);
        row("TON", 0, {90, 35}, 0x000080FF, winText, "frmRTimer", "", rect);
        // END places a block whose fixed code is STOP, not END.
        row("END", 2, {80, 30}, 0x000000FF, win, "", "STOP", ell);
        row("ANALOG-INPUT", 0, {90, 30}, 0x00FFFF80, 0, "frmAnalogInput", "", rect);
        row("ANALOG-WRITE", 0, {90, 30}, 0x00FF80FF, 0, "frmAnalogWrite", "", rect);
        row("ROBOT", 0, {90, 30}, 0x00C0E0FF, 0, "RT2", "", rect);
        row("SONAR", 0, {90, 30}, 0x0000FF00, 0, "Sonar", "", rect);
        row("DHT11", 0, {100, 35}, 0x00FFFF01, 0, "DHT11", "", rect);
        row("LCDPANEL", 0, {90, 35}, 0x00FF8080, win, "LCDPanel", "", rect);
        row("SHIFTREGISTER", 0, {90, 35}, 0x00404040, 0x00FFFFFF, "FrmSHIFT", "", rect);
        // Sixteen maths tool words, each with its own dialog but the same size and colours.
        const std::pair<const char *, const char *> maths[] = {
            {"DEFINITION", "frmSET"}, {"MATHEXPRESSION", "frmMathExpression"}, {"Pi", "frmPi"}, {"ARITHMETIC", "frmMathOP"},
            {"ROUND", "frmRound"}, {"FIX", "frmFIX"}, {"SINE", "frmSINE"}, {"COS", "frmCOS"}, {"TAN", "frmTAN"},
            {"LOG", "frmLOG"}, {"ABS", "frmABS"}, {"SQR", "frmSQR"}, {"RND", "frmRND"}, {"POWER", "frmPoweroF"},
            {"MAX", "frmMAX"}, {"MIN", "frmMIN"}};
        for (const auto &[t, d] : maths)
            row(t, 0, {90, 30}, 0x00400040, win, d, "", rect);
        row("ASSIGN", 0, {90, 30}, 0x00808000, win, "frmAssign", "", rect);
        row("IOT", 0, {180, 40}, 0x005F03E9, win, "frmIOT", "", rect);
        row("EMAIL", 0, {180, 40}, 0x002D3601, win, "frmEMAIL", "", rect);
        row("WRDATA", 0, {185, 40}, 0x009BCFFD, 0, "frmCSV", "", rect);
        row("CRFILE", 0, {185, 40}, 0x0055C8FE, 0, "Form14", "", rect);
    }

    void placementTable()
    {
        QFETCH(QString, tool);
        QFETCH(int, shape);
        QFETCH(QSize, size);
        QFETCH(uint, fill);
        QFETCH(uint, text);
        QFETCH(QString, dialog);
        QFETCH(QString, code);
        QFETCH(QPointF, offset);
        Rig r;
        // With okCode set, every dialog closes with OK at once, so dialog rows end with the action
        // TESTCODE while fixed rows keep their table code.
        r.dialogs.okCode = QStringLiteral("TESTCODE");
        Block *b = r.place(tool, QPointF(200, 150));
        QVERIFY(b);
        // The first block placed in an empty document is tagged id1.
        QCOMPARE(b->tagId(), QStringLiteral("id1"));
        QCOMPARE(int(b->shape()), shape);
        QCOMPARE(QSize(b->shapeWidth(), b->shapeHeight()), size);
        QCOMPARE(QPointF(b->shapeLeft(), b->shapeTop()), QPointF(200, 150) - offset);
        QCOMPARE(b->fillColour(), fill);
        QCOMPARE(b->textColour(), text);
        // Every placed block gets the same border colour, whatever its tool.
        QCOMPARE(b->borderColour(), 0x00FFFFFFu);
        if (dialog.isEmpty()) {
            QVERIFY(r.dialogs.shown.isEmpty());
            QCOMPARE(b->action, code);
        } else {
            QCOMPARE(r.dialogs.shown, QStringList{dialog + QStringLiteral(":id1")});
            QCOMPARE(b->action, QStringLiteral("TESTCODE"));
        }
        // After placement the new block is selected with the selector shown, the document is
        // marked modified and the tool is disarmed, so a second press would place nothing.
        QCOMPARE(r.doc.selectedBlock(), b);
        QVERIFY(r.doc.selector().visible);
        QVERIFY(r.doc.isModified());
        QCOMPARE(r.editor.pendingTool(), QString());
        QCOMPARE(r.editor.toolCursor(), ToolCursor::None);
    }

    void fixedKindsCaptionsAndUnknownTools()
    {
        Rig r;
        QCOMPARE(r.place(QStringLiteral("START"), {100, 100})->caption(), QStringLiteral("Start"));
        // A second START is placed like any other block and takes the next tag, id2.
        QCOMPARE(r.place(QStringLiteral("START"), {100, 200})->tagId(), QStringLiteral("id2")); // a second START too
        // END captions its block Stop, while its code is STOP.
        QCOMPARE(r.place(QStringLiteral("END"), {100, 300})->caption(), QStringLiteral("Stop"));
        Block *x = r.place(QStringLiteral("INTERSECTION"), {100, 400});
        QCOMPARE(x->caption(), QString());
        QVERIFY(r.dialogs.shown.isEmpty());
        // A tool word without a row, and a press without a tool, create nothing and leave the tool armed.
        QVERIFY(!r.place(QStringLiteral("RFIDINP"), {300, 300}));
        QCOMPARE(r.editor.pendingTool(), QStringLiteral("RFIDINP"));
        // Only cancelPlacement clears the unknown tool. The press after it, with no tool armed,
        // also adds nothing, so the four blocks from the earlier placements remain.
        r.editor.cancelPlacement();
        r.editor.workspacePress(Qt::LeftButton, {300, 300});
        QCOMPARE(r.doc.blocks.count(), 4);
    }

    void exitFromTheDialogLeavesNoBlock()
    {
        Rig r;
        // Cleared first, so the check below shows that a placement ending in Exit leaves the flag
        // as it was found.
        r.doc.setModified(false);
        QVERIFY(!r.place(QStringLiteral("JUNCTION"), {200, 150})); // okCode "" = Exit
        QCOMPARE(r.dialogs.shown, QStringList{QStringLiteral("frmDlgIf:id1")});
        QCOMPARE(r.doc.blocks.count(), 0);
        QCOMPARE(r.doc.selectedIndex(), -1);
        QCOMPARE(r.editor.pendingTool(), QString());
        QVERIFY(!r.doc.isModified()); // nothing was placed after all
        // With OK the same tool places a block tagged id1 again, because the exited block was
        // removed before any other block was added.
        r.dialogs.okCode = QStringLiteral("IF_LESS");
        QCOMPARE(r.place(QStringLiteral("JUNCTION"), {200, 150})->tagId(), QStringLiteral("id1"));
    }

    void dialogWritesTheBlockItWasOpenedFor()
    {
        Rig r;
        Block *other = r.block(QStringLiteral("id1"), QStringLiteral("START"));
        // deferred keeps the dialog open until closeNow, so the test can act while the editor
        // waits on it.
        r.dialogs.deferred = true;
        r.dialogs.okCode = QStringLiteral("OUTPUT");
        r.editor.armTool(QStringLiteral("OUTPUT"), ToolCursor::Parall);
        r.editor.workspacePress(Qt::LeftButton, {300, 300});
        QVERIFY(r.editor.isPlacing());
        r.editor.workspacePress(Qt::LeftButton, {500, 500}); // a second press while the dialog is open
        // The second press is ignored while placing: only the hand-made block and the one awaiting
        // its dialog exist.
        QCOMPARE(r.doc.blocks.count(), 2);
        r.click(other); // the selection moves away meanwhile
        // The close writes through the tag the dialog was shown for, id2. The block now selected,
        // id1, keeps its code and fill.
        r.dialogs.closeNow();
        Block *placed = r.doc.blocks.item(QStringLiteral("id2"));
        QCOMPARE(placed->action, QStringLiteral("OUTPUT"));
        QCOMPARE(placed->fillColour(), 0x00FF00FFu);
        QCOMPARE(other->action, QStringLiteral("START"));
        QCOMPARE(other->fillColour(), 0x00FFFFFFu);
    }

    void missingDialogIsReportedAndTheBlockRemoved()
    {
        Rig r;
        QStringList reported;
        // The callback receives a display text for the tool whose dialog is missing, here THINGs
        // to cloud for IOT. The half-placed block is then removed and the tool disarmed.
        r.editor.setNotAvailable([&](const QString &c) { reported.append(c); });
        r.dialogs.missing = {QStringLiteral("frmIOT")};
        QVERIFY(!r.place(QStringLiteral("IOT"), {200, 200}));
        QCOMPARE(reported, QStringList{QStringLiteral("THINGs to cloud")});
        QCOMPARE(r.doc.blocks.count(), 0);
        QCOMPARE(r.editor.pendingTool(), QString());
    }

    void autoConnectAfterPlacementAndRelease()
    {
        Rig r;
        r.dialogs.okCode = QStringLiteral("OUTPUT");
        // Auto Connect tries to join the pair after each placement; with only one block, the first
        // try reports the usual two-objects message.
        r.editor.toggleAutoConnect();
        r.place(QStringLiteral("START"), {100, 100});
        QCOMPARE(r.sink.lines, QStringList{QStringLiteral("Two objects should be selected!")});
        // The second placement joins previous to selected, id1 to id2, with no caption because
        // START is not a decision.
        r.place(QStringLiteral("OUTPUT"), {100, 200});
        QCOMPARE(r.captions(), QStringList{QStringLiteral("id1>id2:")});
        QCOMPARE(r.sink.lines.size(), 1); // no warning under Auto Connect
        // Clicking the pair again makes no second line and says nothing.
        r.click(r.doc.blocks.item(QStringLiteral("id1")));
        r.click(r.doc.blocks.item(QStringLiteral("id2")));
        QCOMPARE(r.doc.connectors.count(), 1);
        QCOMPARE(r.sink.lines.size(), 1);
        // A placement left with Exit is removed, so the automatic connect finds no pair and warns
        // again.
        r.dialogs.okCode.clear();
        r.place(QStringLiteral("OUTPUT"), {300, 200}); // left with Exit
        QCOMPARE(r.sink.lines.last(), QStringLiteral("Two objects should be selected!"));
    }

    void selectingKeepsThePairAndNeverModifies()
    {
        Rig r;
        Block *a = r.block(QStringLiteral("id1"), QStringLiteral("START"), 100, 100);
        Block *b = r.block(QStringLiteral("id2"), QStringLiteral("STOP"), 300, 100);
        r.doc.setSelectedIndex(-1);
        r.doc.setPreviousIndex(-1);
        r.doc.setModified(false);
        QList<QSize> shown;
        // selectedSizeShown reports the selected block's width and height on selection; 90 by 30
        // is the size of every hand-made block.
        connect(&r.editor, &Editor::selectedSizeShown, [&](int w, int h) { shown.append(QSize(w, h)); });
        r.click(a);
        r.click(b);
        QCOMPARE(r.doc.previousIndex(), a->surfaceIndex());
        QCOMPARE(r.doc.selectedIndex(), b->surfaceIndex());
        // Clicking the selected block again leaves the previous index alone, so the pair never
        // collapses onto one block.
        r.click(b);
        QCOMPARE(r.doc.previousIndex(), a->surfaceIndex());
        // Clicking the other block swaps the pair, making b the previous block.
        r.click(a);
        QCOMPARE(r.doc.previousIndex(), b->surfaceIndex());
        QVERIFY(!r.doc.isModified());
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.last(), QSize(90, 30));
        // A right press selects as a left one does, then asks for the block menu.
        QSignalSpy popup(&r.editor, &Editor::blockPopupRequested);
        r.editor.blockPress(b->surfaceIndex(), Qt::RightButton, {310, 110});
        r.editor.blockRelease(b->surfaceIndex(), Qt::RightButton, {310, 110});
        QCOMPARE(r.doc.selectedIndex(), b->surfaceIndex());
        QCOMPARE(popup.count(), 1);
        // A right press does not start a drag, so no drag index is left set after the release.
        QCOMPARE(r.editor.dragIndex(), -1);
    }

    void dragging_data()
    {
        // The block at 200,200 is grabbed 45,15 inside. With the grid on, the pointer is rounded
        // to a multiple of 10 with ties to even before the grab offset is taken off: 123,47
        // becomes 120,50 and then 75,35; 125 rounds down to 120 and 135 up to 140, giving 95. Grid
        // on also keeps the block inside the workspace, at least at 1,1. Grid off follows the
        // pointer exactly, so 123.5 less 45 gives 78.5, and it applies no bounds.
        QTest::addColumn<bool>("grid");
        QTest::addColumn<QPointF>("pointer");  // where the block's middle is dragged to
        QTest::addColumn<QPointF>("topLeft");  // where the block comes to rest
        QTest::newRow("snaps") << true << QPointF(123, 47) << QPointF(75, 35);
        QTest::newRow("half to even down") << true << QPointF(125, 47) << QPointF(75, 35);
        QTest::newRow("half to even up") << true << QPointF(135, 47) << QPointF(95, 35);
        QTest::newRow("past the corner") << true << QPointF(-300, -300) << QPointF(1, 1);
        QTest::newRow("past the right edge") << true << QPointF(5000, 300) << QPointF(1272, 285);
        QTest::newRow("grid off follows") << false << QPointF(123.5, 47) << QPointF(78.5, 32);
        QTest::newRow("grid off past the edge") << false << QPointF(-300, -300) << QPointF(-345, -315);
    }

    void dragging()
    {
        QFETCH(bool, grid);
        QFETCH(QPointF, pointer);
        QFETCH(QPointF, topLeft);
        Rig r;
        Block *b = r.block(QStringLiteral("id1"), QStringLiteral("START"), 200, 200);
        Block *c = r.block(QStringLiteral("id2"), QStringLiteral("STOP"), 600, 600);
        r.doc.connectors.addConnector(QStringLiteral("id1"), QStringLiteral("id2"), QString());
        // Taken before the drag, to show that the connector's end was recomputed when id1 moved.
        const QPointF endBefore = r.doc.connectors.item(1)->drawing().p1;
        if (!grid)
            r.editor.toggleGrid();
        r.doc.setModified(false);
        // A press and release with no move in between selects the block but does not count as a
        // change.
        r.editor.blockPress(b->surfaceIndex(), Qt::LeftButton, {245, 215});
        r.editor.blockRelease(b->surfaceIndex(), Qt::LeftButton, {245, 215});
        QVERIFY(!r.doc.isModified()); // no movement, no change
        r.editor.blockPress(b->surfaceIndex(), Qt::LeftButton, {245, 215});
        r.editor.blockMove(b->surfaceIndex(), Qt::LeftButton, pointer);
        r.editor.blockRelease(b->surfaceIndex(), Qt::LeftButton, pointer);
        QCOMPARE(QPointF(b->shapeLeft(), b->shapeTop()), topLeft);
        QVERIFY(r.doc.isModified());
        QVERIFY(r.doc.connectors.item(1)->drawing().p1 != endBefore); // the connector follows
        // The selector frames the block 2 units out at the top-left and is 95 by 35 for the 90 by
        // 30 block.
        QCOMPARE(r.doc.selector().rect, QRectF(topLeft - QPointF(2, 2), QSizeF(95, 35)));
        // Only the dragged block moves; id2, at the connector's other end, stays at 600,600.
        QCOMPARE(QPointF(c->shapeLeft(), c->shapeTop()), QPointF(600, 600));
    }

    void scrolling_data()
    {
        // Each arrow step changes the scroll by 10. Up is refused unless the result stays above 0,
        // so 10 stays while 11 goes to 1; left from 5 is cut to 0. Down and right are refused past
        // 500, so 490 reaches 500 and 495 stays.
        QTest::addColumn<QPoint>("before"); // h, v
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("after");
        QTest::newRow("up at 10") << QPoint(0, 10) << int(Qt::Key_Up) << QPoint(0, 10);
        QTest::newRow("up at 11") << QPoint(0, 11) << int(Qt::Key_Up) << QPoint(0, 1);
        QTest::newRow("down at 495") << QPoint(0, 495) << int(Qt::Key_Down) << QPoint(0, 495);
        QTest::newRow("down at 490") << QPoint(0, 490) << int(Qt::Key_Down) << QPoint(0, 500);
        QTest::newRow("left at 5") << QPoint(5, 0) << int(Qt::Key_Left) << QPoint(0, 0);
        QTest::newRow("right at 490") << QPoint(490, 0) << int(Qt::Key_Right) << QPoint(500, 0);
        QTest::newRow("right at 495") << QPoint(495, 0) << int(Qt::Key_Right) << QPoint(495, 0);
    }

    void scrolling()
    {
        QFETCH(QPoint, before);
        QFETCH(int, key);
        QFETCH(QPoint, after);
        Rig r;
        Block *b = r.block(QStringLiteral("id1"), QStringLiteral("START"), 1000, 1000);
        r.doc.setScroll(before.x(), before.y());
        const QPointF at(b->shapeLeft(), b->shapeTop());
        r.editor.arrowKey(key);
        QCOMPARE(QPoint(r.doc.hScroll(), r.doc.vScroll()), after);
        // Blocks move 3 units per scroll unit, against the scroll: a rise of 10 in the scroll
        // moves them 30 up or left.
        QCOMPARE(QPointF(b->shapeLeft(), b->shapeTop()), at - 3.0 * QPointF(after - before));
    }

    void scrollSelectorAndSavedPositions()
    {
        Rig r;
        Block *b = r.block(QStringLiteral("id1"), QStringLiteral("START"), 100, 120);
        // Down scrolls by 10 from 0; Idle leaves the scroll as it is.
        r.editor.scrollSelector(QStringLiteral("Down"));
        QCOMPARE(r.doc.vScroll(), 10);
        r.editor.scrollSelector(QStringLiteral("Idle"));
        QCOMPARE(r.doc.vScroll(), 10);
        // Scrolling to 100,10 moves the block from 100,120 to -200,90, at 3 units per scroll unit.
        r.doc.setScroll(100, 10);
        QCOMPARE(b->shapeLeft(), -200.0f);
        QCOMPARE(b->shapeTop(), 90.0f);
        Document copy;
        // serialize writes positions without the scroll, so the loaded copy has the block back at
        // 100,120.
        QVERIFY(copy.loadBytes(r.doc.serialize(), QStringLiteral("x.kqm")));
        QCOMPARE(copy.blocks.item(1)->shapeLeft(), 100.0f);
        QCOMPARE(copy.blocks.item(1)->shapeTop(), 120.0f);
    }

    void connecting()
    {
        Rig r;
        Block *a = r.block(QStringLiteral("id1"), QStringLiteral("START"));
        Block *b = r.block(QStringLiteral("id2"), QStringLiteral("OUTPUT"));
        Block *d = r.block(QStringLiteral("id3"), QStringLiteral("IF_LESS"));
        Block *x = r.block(QStringLiteral("id4"), QStringLiteral("STOP"));
        Block *y = r.block(QStringLiteral("id5"), QStringLiteral("STOP"));
        // addBlock leaves its own selection, so the pair is cleared before the clicks build it.
        r.doc.setSelectedIndex(-1);
        r.doc.setPreviousIndex(-1);
        r.click(a);
        // A single selected block is not a pair, so connecting reports the message and makes
        // nothing.
        r.editor.connectSelected();
        QCOMPARE(r.sink.lines.takeLast(), QStringLiteral("Two objects should be selected!"));
        r.doc.setModified(false);
        r.click(b);
        r.editor.connectSelected();
        QVERIFY(r.doc.isModified());
        r.editor.connectSelected();
        QCOMPARE(r.sink.lines.takeLast(), QStringLiteral("Already connected!"));
        r.click(a); // B then A: the pair is joined already, in the other direction
        r.editor.connectSelected();
        QCOMPARE(r.sink.lines.takeLast(), QStringLiteral("Already connected!"));
        // Into a decision: no caption. Out of it: YES, NO, NO; after deleting YES the next is YES.
        r.click(d);
        // The pair is now a then d, so this line runs into the decision, id1>id3, and gets no
        // caption.
        r.editor.connectSelected();
        // Each pass makes d the previous block and the target the selected one, so every line runs
        // out of d. The first gets YES, and later ones get NO while a YES line from d exists.
        for (Block *to : {x, y, b}) {
            r.click(d);
            r.click(to);
            r.editor.connectSelected();
        }
        QCOMPARE(r.captions(), (QStringList{"id1>id2:", "id1>id3:", "id3>id4:YES", "id3>id5:NO", "id3>id2:NO"}));
        // Selecting x and then d still finds the line id3>id4, so deletion works whichever way the
        // pair was selected. That line was d's only YES.
        r.click(x);
        r.click(d);
        r.editor.deleteLine();
        r.click(d);
        r.click(x);
        r.editor.connectSelected();
        QCOMPARE(r.captions().last(), QStringLiteral("id3>id4:YES"));
        // takeLast above removed each expected message, so an empty sink shows that no other
        // warning was given.
        QVERIFY(r.sink.lines.isEmpty());
    }

    void decisionRecognisedByExactPrefixAndAnyCaseYes()
    {
        Rig r;
        // Lowercase if_less gets no caption, so the decision test is case-sensitive on the code.
        // An existing lowercase yes line from IF_RFID_DATA still counts as YES, so the next line
        // out of it gets NO.
        Block *lower = r.block(QStringLiteral("id1"), QStringLiteral("if_less"));
        Block *rfid = r.block(QStringLiteral("id2"), QStringLiteral("IF_RFID_DATA"));
        Block *t = r.block(QStringLiteral("id3"), QStringLiteral("STOP"));
        Block *u = r.block(QStringLiteral("id4"), QStringLiteral("STOP"));
        r.click(lower);
        r.click(t);
        r.editor.connectSelected();
        r.doc.connectors.addConnector(QStringLiteral("id2"), QStringLiteral("id4"), QStringLiteral("yes"));
        r.click(rfid);
        r.click(t);
        r.editor.connectSelected();
        QCOMPARE(r.captions(), (QStringList{"id1>id3:", "id2>id4:yes", "id2>id3:NO"}));
        Q_UNUSED(u);
    }

    void deleting()
    {
        Rig r;
        Block *a = r.block(QStringLiteral("id1"), QStringLiteral("START"));
        Block *b = r.block(QStringLiteral("id2"), QStringLiteral("STOP"));
        Block *c = r.block(QStringLiteral("id3"), QStringLiteral("STOP"));
        r.doc.setSelectedIndex(-1);
        r.doc.setPreviousIndex(-1);
        // With no pair, deleteLine reports that it cannot pick a line.
        r.editor.deleteLine();
        QCOMPARE(r.sink.lines.takeLast(), QStringLiteral("Cannot determine which arrow to delete."));
        r.click(a);
        r.click(b);
        r.editor.connectSelected();
        // A second line the other way, so a and b are joined in both directions.
        r.doc.connectors.addConnector(QStringLiteral("id2"), QStringLiteral("id1"), QString());
        r.doc.setModified(false);
        // The selected block b has connectors, so deletion is refused with nothing changed and the
        // selection kept.
        r.editor.deleteBlock();
        QCOMPARE(r.sink.lines.takeLast(), QStringLiteral("Cannot delete connected object."));
        QCOMPARE(r.doc.blocks.count(), 3);
        QCOMPARE(r.doc.selectedIndex(), b->surfaceIndex());
        QVERIFY(!r.doc.isModified());
        r.editor.deleteLine(); // both directions at once
        QCOMPARE(r.doc.connectors.count(), 0);
        QVERIFY(r.doc.isModified());
        r.doc.setModified(false);
        r.editor.deleteLine(); // nothing left between them
        QVERIFY(!r.doc.isModified());
        // c has no connectors, so deleting it removes the block, clears the selection and hides
        // the selector, and its tag no longer appears in the saved bytes.
        r.click(c);
        r.editor.deleteBlock();
        QCOMPARE(r.doc.blocks.count(), 2);
        QVERIFY(!r.doc.selector().visible);
        QCOMPARE(r.doc.selectedIndex(), -1);
        QVERIFY(r.doc.isModified());
        QVERIFY(!r.doc.serialize().contains("id3"));
        // With the selection cleared, no pair is left to connect.
        r.editor.connectSelected();
        QCOMPARE(r.sink.lines.takeLast(), QStringLiteral("Two objects should be selected!"));
        r.doc.setModified(false);
        r.editor.deleteBlock(); // nothing selected: nothing, silently
        QVERIFY(!r.doc.isModified());
        QVERIFY(r.sink.lines.isEmpty());
    }

    void captioning()
    {
        Rig r;
        Block *d = r.block(QStringLiteral("id1"), QStringLiteral("IF_LESS"));
        Block *b = r.block(QStringLiteral("id2"), QStringLiteral("STOP"));
        r.doc.setSelectedIndex(-1);
        r.doc.setPreviousIndex(-1);
        // With the pair cleared, captionLine refuses before asking anything.
        r.editor.captionLine();
        QCOMPARE(r.sink.lines.takeLast(), QStringLiteral("Two objects should be selected!"));
        r.click(d);
        r.click(b);
        r.editor.connectSelected();
        r.doc.setModified(false);
        // asker.text is still unset, so the caption box answers Cancel and the YES caption stays
        // as it was.
        r.editor.captionLine(); // Cancel
        QCOMPARE(r.asker.prompts, QStringList{QStringLiteral("Enter the caption")});
        QCOMPARE(r.captions(), QStringList{QStringLiteral("id1>id2:YES")});
        QVERIFY(!r.doc.isModified());
        r.asker.text = QStringLiteral("YES");
        r.editor.captionLine(); // the same caption: nothing changes
        QVERIFY(!r.doc.isModified());
        r.asker.text = QStringLiteral("go on");
        r.click(b);
        r.click(d); // either direction
        // The line is found from either end; only its caption changes, and its from and to order
        // stays id1>id2.
        r.editor.captionLine();
        QCOMPARE(r.captions(), QStringList{QStringLiteral("id1>id2:go on")});
        QVERIFY(r.doc.isModified());
    }

    void colours()
    {
        Rig r;
        Block *b = r.block(QStringLiteral("id1"), QStringLiteral("START"));
        // Distinct colours, so each target can be seen to change on its own.
        b->setFillColour(1);
        b->setTextColour(2);
        b->setBorderColour(3);
        r.click(b);
        r.doc.setModified(false);
        r.editor.changeColour(ColourTarget::Back); // Cancel
        QCOMPARE(std::tuple(b->fillColour(), b->textColour(), b->borderColour()), std::tuple(1u, 2u, 3u));
        QVERIFY(!r.doc.isModified());
        // From here the asker answers 0x123456 to every colour question, and each call writes it
        // only into the named target.
        r.asker.colour = 0x123456;
        r.editor.changeColour(ColourTarget::Text);
        QCOMPARE(std::tuple(b->fillColour(), b->textColour(), b->borderColour()), std::tuple(1u, 0x123456u, 3u));
        QVERIFY(r.doc.isModified());
        r.editor.changeColour(ColourTarget::Border);
        r.editor.changeColour(ColourTarget::Back);
        QCOMPARE(std::tuple(b->fillColour(), b->textColour(), b->borderColour()), std::tuple(0x123456u, 0x123456u, 0x123456u));

        // The picker.
        uint32_t under = 0x000080FF;
        QPoint sampled;
        // The sampler records the point it was asked for and returns whatever under holds at that
        // moment.
        auto colourAt = [&](QPoint p) {
            sampled = p;
            return under;
        };
        r.doc.setModified(false);
        // The point is rounded to 20,31 before sampling. With a block selected, a Back pick also
        // writes the colour into the block's fill and marks the document modified.
        Editor::Pick p = r.editor.pickColour({20.4, 30.6}, {150, 104}, colourAt, ColourTarget::Back, true);
        QCOMPARE(p.point, QPoint(20, 31));
        QVERIFY(p.shown);
        // For 0x000080FF the decimal text lists the low byte first, 255,128,0, and the hex text
        // writes the bytes in that same order, &HFF8000; likewise 0x000A0B0C gives &H0C0B0A below.
        QCOMPARE(colourDecimalText(p.colour), QStringLiteral("255,128,0"));
        QCOMPARE(colourHexText(p.colour), QStringLiteral("&HFF8000"));
        QCOMPARE(b->fillColour(), 0x000080FFu);
        QVERIFY(r.doc.isModified());
        under = 0;
        // A point past the 150 by 104 area is clamped to 147,101 before sampling, and a negative
        // one to 0,0. The last argument only decides whether the pick is shown.
        p = r.editor.pickColour({500, 500}, {150, 104}, colourAt, ColourTarget::Text, false);
        QVERIFY(!p.shown);
        QCOMPARE(sampled, QPoint(147, 101));
        QCOMPARE(b->textColour(), 0u); // black still reaches the block
        r.editor.pickColour({-5, 0.5}, {150, 104}, colourAt, ColourTarget::Border, false);
        QCOMPARE(sampled, QPoint(0, 0));
        QCOMPARE(colourHexText(0x000A0B0C), QStringLiteral("&H0C0B0A"));
        // Without a selection the picker only shows the colour.
        r.doc.setSelectedIndex(-1);
        r.doc.setModified(false);
        under = 0x00FF0000;
        // With no selection the pick is still shown, but nothing is written and the flag stays
        // clear.
        QVERIFY(r.editor.pickColour({10, 10}, {150, 104}, colourAt, ColourTarget::Back, true).shown);
        QVERIFY(!r.doc.isModified());
    }

    void sizes()
    {
        Rig r;
        Block *a = r.block(QStringLiteral("id1"), QStringLiteral("START"), 100, 100);
        // A 20 by 20 INTERSECTION circle tied to a, so the connector's ends can be seen to change
        // when a is resized.
        Block *c = r.block(QStringLiteral("id2"), QStringLiteral("INTERSECTION"), 300, 300, ShapeCircle);
        c->setShapeWidth(20);
        c->setShapeHeight(20);
        r.doc.connectors.addConnector(QStringLiteral("id1"), QStringLiteral("id2"), QString());
        r.click(a);
        r.doc.setModified(false);
        const QLineF before(r.doc.connectors.item(1)->drawing().p1, r.doc.connectors.item(1)->drawing().p2);
        // On a block that is not a circle, only the width changes; the selector follows at the new
        // width plus 5, here 96.
        r.editor.setSelectedWidth(91);
        QCOMPARE(a->shapeWidth(), 91);
        QCOMPARE(a->shapeHeight(), 30);
        QVERIFY(r.doc.isModified());
        QCOMPARE(r.doc.selector().rect.width(), 96.0);
        r.editor.setSelectedWidth(140); // the connector follows the block's new edges
        QVERIFY(QLineF(r.doc.connectors.item(1)->drawing().p1, r.doc.connectors.item(1)->drawing().p2) != before);
        r.editor.setSelectedHeight(0); // the least is 1
        QCOMPARE(a->shapeHeight(), 1);
        r.click(c);
        // On a circle, a new width or height sets both sides: 31 gives 31 by 31, then 25 gives 25
        // by 25.
        r.editor.setSelectedWidth(31);
        QCOMPARE(QSize(c->shapeWidth(), c->shapeHeight()), QSize(31, 31));
        r.editor.setSelectedHeight(25);
        QCOMPARE(QSize(c->shapeWidth(), c->shapeHeight()), QSize(25, 25));
        // Without a selection nothing changes; the Size window opens only with one.
        r.doc.setSelectedIndex(-1);
        r.doc.setModified(false);
        r.editor.setSelectedWidth(50);
        QVERIFY(!r.doc.isModified());
        // changeBlockSize asks for the Size window only while a block is selected.
        QSignalSpy sizeWindow(&r.editor, &Editor::sizeWindowRequested);
        r.editor.changeBlockSize();
        QCOMPARE(sizeWindow.count(), 0);
        r.click(a);
        r.editor.changeBlockSize();
        QCOMPARE(sizeWindow.count(), 1);
    }

    void palette()
    {
        Rig r;
        QSignalSpy flyouts(&r.editor, &Editor::flyoutChanged);
        // showFlyout maps a group button name to the frame it opens; opening another group
        // replaces the first.
        r.editor.showFlyout(QStringLiteral("wIOT"));
        QCOMPARE(r.editor.openFlyout(), QStringLiteral("Frame10"));
        r.editor.showFlyout(QStringLiteral("TimerBlock"));
        QCOMPARE(r.editor.openFlyout(), QStringLiteral("Frame9"));
        // armPlacement takes a palette index: 4 arms JUNCTION with the diamond cursor, moves the
        // highlight and closes the open flyout.
        r.editor.armPlacement(4);
        QCOMPARE(r.editor.pendingTool(), QStringLiteral("JUNCTION"));
        QCOMPARE(r.editor.toolCursor(), ToolCursor::Diamond);
        QCOMPARE(r.editor.highlight(), 4);
        QCOMPARE(r.editor.openFlyout(), QString());
        r.editor.armPlacement(0);
        // Index 3 arms OUTPUT but does not move the highlight, which stays where index 0 put it.
        r.editor.armPlacement(3);
        QCOMPARE(r.editor.pendingTool(), QStringLiteral("OUTPUT"));
        QCOMPARE(r.editor.toolCursor(), ToolCursor::Parall);
        QCOMPARE(r.editor.highlight(), 0); // kept
        // A group button moves the highlight, here to 2, without arming a tool.
        r.editor.showFlyout(QStringLiteral("Image30"));
        QCOMPARE(r.editor.highlight(), 2);
        QCOMPARE(r.editor.pendingTool(), QStringLiteral("OUTPUT")); // a group button arms nothing
        r.editor.armPlacement(45);
        QCOMPARE(r.editor.pendingTool(), QStringLiteral("LOG"));
        QCOMPARE(r.editor.openFlyout(), QString());
        r.editor.armPlacement(41); // "User Interface": nothing armed
        QCOMPARE(r.editor.pendingTool(), QStringLiteral("LOG"));
        // Index 11 arms TIMER. Index 21 with the board probe false then asks a Communication Error
        // question and leaves TIMER armed.
        r.editor.armPlacement(11);
        r.editor.armPlacement(21); // ROBOT without the board
        QCOMPARE(r.prompter.asked.size(), 1);
        QCOMPARE(r.prompter.asked[0].title, QStringLiteral("Communication Error"));
        QCOMPARE(r.prompter.asked[0].text, QStringLiteral("NO Communication with Arduino Established.... Click 'OPEN' to open the displayed Port"));
        QCOMPARE(r.editor.pendingTool(), QStringLiteral("TIMER"));
        r.board = true;
        // With the board present, ROBOT is armed and the dialogs are told once that a new robot
        // block is coming.
        r.editor.armPlacement(21);
        QCOMPARE(r.editor.pendingTool(), QStringLiteral("ROBOT"));
        QCOMPARE(r.dialogs.robotFlags, QList<bool>{true});
        // Index 12 fills one control of frmRTimer as it arms, giving exactly one recorded fill.
        r.editor.armPlacement(12);
        QCOMPARE(r.dialogs.fills.size(), 1);
        QCOMPARE(r.dialogs.fills[0], std::make_tuple(QStringLiteral("frmRTimer"), QStringLiteral("Label1"), FillKind::Text, QStringLiteral("TSET")));
        // armFunctionBlocks arms FUNCTION the way a palette entry does, with its own cursor and
        // highlight 5.
        r.editor.armFunctionBlocks();
        QCOMPARE(r.editor.pendingTool(), QStringLiteral("FUNCTION"));
        QCOMPARE(r.editor.toolCursor(), ToolCursor::Func);
        QCOMPARE(r.editor.highlight(), 5);
        r.editor.cancelPlacement();
        QCOMPARE(r.editor.pendingTool(), QString());
        QCOMPARE(r.editor.toolCursor(), ToolCursor::None);
        // Every palette entry with a tool word places something, except the two that never did.
        for (const PaletteEntry &e : paletteEntries())
            if (!e.tool.isEmpty() && e.tool != u"RFIDINP" && e.tool != u"SETUP-SERVO")
                QVERIFY2(placementRow(e.tool), qPrintable(e.tool));
    }

    void duplicating_data()
    {
        // Each row makes a block with a code and params, selects it and duplicates it. It lists
        // the expected dialog fills in order as control|kind|value, then the tool, highlight and
        // cursor that duplicate leaves armed. In the decision row, IF_NOT_EQUAL_TO with a and 5
        // fills both operands as text and selects entry 1 of cboxOperation.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("fills"); // "control|kind|value", kind T, C, N or L
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("highlight");
        QTest::addColumn<int>("cursor");
        const int rect = int(ToolCursor::Rect);
        QTest::newRow("decision") << "IF_NOT_EQUAL_TO" << QStringList{"a", "5"} << "frmDlgIf"
                                  << QStringList{"cboxOperand1|T|a", "cboxOperand2|T|5", "cboxOperation|L|1"} << "JUNCTION" << 4
                                  << int(ToolCursor::Diamond);
        QTest::newRow("stop") << "STOP" << QStringList{} << "" << QStringList{} << "END" << 7 << int(ToolCursor::Oval);
        QTest::newRow("connector") << "INTERSECTION" << QStringList{} << "" << QStringList{} << "INTERSECTION" << 6
                                   << int(ToolCursor::Circle);
        QTest::newRow("output") << "OUTPUT" << QStringList{"Hello", "x", "1"} << "frmDlgOutput"
                                << QStringList{"txtText|T|Hello", "cboxVarName|T|x", "Check1|C|1"} << "OUTPUT" << 3
                                << int(ToolCursor::Parall);
        QTest::newRow("pulse") << "PulseOUT" << QStringList{"8", "0.5"} << "PulseOUT"
                               << QStringList{"cboxStringOperation|T|0.5", "Option1(2)|C|1"} << "PulseOUT" << -1 << rect;
        // Fills may repeat a control: this row first clears O9_label and later writes d into it,
        // so order matters in the comparison.
        QTest::newRow("board output") << "ArDIO-ON" << QStringList{"9", "", "a", "b", "c", "d", "e"} << "frmAROUT"
                                      << QStringList{"cboxStringOperation|L|0", "O6_label|T|", "O7_label|T|", "O8_label|T|",
                                                     "O9_label|T|", "O10_label|T|", "O9_label|T|d", "Option1(3)|C|1"}
                                      << "aDIO" << -1 << rect;
        QTest::newRow("board input") << "aINP" << QStringList{"", "PIN4", "p", "q", "r", "s"} << "frmARIN"
                                     << QStringList{"P2_label|T|", "P3_label|T|", "P4_label|T|", "P5_label|T|",
                                                    "cboxVarName|T|PIN4", "P4_label|T|r", "Option1(2)|C|1"}
                                     << "ARINPUT" << -1 << rect;
        QTest::newRow("rgb") << "RGBCODE" << QStringList{"R", "120", "x7"} << "frmFunctions"
                             << QStringList{"Label4|T|RGBCODE", "cboxOperand1|T|R", "cboxOperand2|T|120", "cboxOperand3|T|x7",
                                            "HScroll9|N|120", "HScroll10|N|x7"}
                             << "RGBCODE" << 3 << rect;
        // Ten params yield five Check1 boxes and ten Option1 buttons, all given as checked states.
        QTest::newRow("outbit") << "OUTBIT" << QStringList{"o1S1", "1", "S2", "0", "", "1", "o1S4", "0", "", ""}
                                << "frmFunctions"
                                << QStringList{"Label4|T|OUTBIT", "Check1(0)|C|1", "Check1(1)|C|0", "Check1(2)|C|0",
                                               "Check1(3)|C|1", "Check1(4)|C|0", "Option1(0)|C|1", "Option1(1)|C|0",
                                               "Option1(2)|C|0", "Option1(3)|C|1", "Option1(4)|C|1", "Option1(5)|C|0",
                                               "Option1(6)|C|0", "Option1(7)|C|1", "Option1(8)|C|0", "Option1(9)|C|1"}
                                << "OUTBIT" << 3 << rect;
        // With a bit name, B goes into BitNo; the next row has an empty second param, so an
        // Option1 button is checked instead.
        QTest::newRow("shift bit name") << "SHIFT-OFF" << QStringList{"5", "B"} << "FrmSHIFT"
                                        << QStringList{"cboxStringOperation|L|1", "BitNo|T|B"} << "SHIFTREGISTER" << -1 << rect;
        QTest::newRow("shift bit") << "SHIFT-ON" << QStringList{"5", ""} << "FrmSHIFT"
                                   << QStringList{"cboxStringOperation|L|0", "Option1(5)|C|1"} << "SHIFTREGISTER" << -1 << rect;
        QTest::newRow("servo") << "SERVO" << QStringList{"S2-ON", "S3-OFF", "S1-ON", "10", "20", "30", "1", "2", "3"}
                               << "RCServo"
                               << QStringList{"Check1|C|1", "Check3|C|1", "Servo_1|T|10", "Servo_2|T|20", "Servo_3|T|30",
                                              "SPScroll1|N|1", "SPScroll2|N|2", "SPScroll3|N|3"}
                               << "SERVO" << -1 << rect;
        QTest::newRow("display") << "VDISPLAY" << QStringList{"v", "W4"} << "frmDATA"
                                 << QStringList{"DATAVarName|T|v", "Swidget|T|W4", "Option1(3)|C|1"} << "VDISPLAY" << 3 << rect;
        QTest::newRow("arithmetic") << "DIVIDE" << QStringList{"a", "b", "c", "1"} << "frmMathOP"
                                    << QStringList{"cboxOperand1|T|a", "cboxOperand2|T|b", "cboxOperation|L|3", "cboxResult|T|c",
                                                   "Check1|C|1"}
                                    << "ARITHMETIC" << 1 << rect;
        QTest::newRow("sine") << "SINE" << QStringList{"s", "30"} << "frmSINE" << QStringList{"SINEVarName|T|s", "SINEValue|T|30"}
                              << "SINE" << -1 << rect;
        QTest::newRow("log") << "LOG" << QStringList{"l", "2"} << "frmLOG" << QStringList{"TANVarName|T|l", "TANValue|T|2"} << "LOG"
                             << -1 << rect;
        QTest::newRow("clock") << "EClock" << QStringList{"H", "m"} << "frmFunctions"
                               << QStringList{"Label4|T|EClock", "CHR|T|H", "Combo3|T|m"} << "EClock" << 3 << rect;
    }

    void duplicating()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, params);
        QFETCH(QString, dialog);
        QFETCH(QStringList, fills);
        QFETCH(QString, tool);
        QFETCH(int, highlight);
        QFETCH(int, cursor);
        Rig r;
        Block *b = r.block(QStringLiteral("id1"), code);
        // Params are written from index 1, so the block's params[0] holds the first value of the
        // list.
        for (int i = 0; i < params.size(); ++i)
            b->setParam(i + 1, params[i]);
        r.click(b);
        r.doc.setModified(false);
        // duplicate only fills the dialog and arms the tool: nothing is placed, and the document
        // stays unmodified.
        r.editor.duplicate();
        QStringList got;
        for (const auto &[d, control, kind, value] : r.dialogs.fills) {
            QCOMPARE(d, dialog);
            // FillKind is folded into one letter so that the recorded fills compare directly with
            // the row's strings.
            const char k = kind == FillKind::Text ? 'T' : kind == FillKind::Checked ? 'C' : kind == FillKind::Number ? 'N' : 'L';
            got.append(control + u'|' + QLatin1Char(k) + u'|' + value);
        }
        QCOMPARE(got, fills);
        QCOMPARE(r.editor.pendingTool(), tool);
        QCOMPARE(r.editor.highlight(), highlight);
        QCOMPARE(int(r.editor.toolCursor()), cursor);
        QVERIFY(!r.doc.isModified());
        // The fills leave the block's own first param unchanged; params.value(0) gives an empty
        // string for rows without params.
        QCOMPARE(b->params[0], params.value(0));
        // Every armed tool word must have a placement row, so the duplicate can actually be
        // placed.
        QVERIFY(placementRow(tool)); // the armed word places a block
    }

    void duplicatingRobotAndKindsWithoutRow()
    {
        Rig r;
        Block *robot = r.block(QStringLiteral("id1"), QStringLiteral("ROBOT"));
        // A single comma-separated param whose fields are spread over Text8 boxes and scroll bars.
        robot->setParam(1, QStringLiteral("L90,80,70,60,50,40,255"));
        Block *start = r.block(QStringLiteral("id2"), QStringLiteral("START"));
        r.click(robot);
        r.editor.duplicate(); // no board needed
        QCOMPARE(r.editor.pendingTool(), QStringLiteral("ROBOT"));
        // Duplicating the robot block reports true and then false to setRobotNewBlock.
        QCOMPARE(r.dialogs.robotFlags, (QList<bool>{true, false}));
        QStringList got;
        for (const auto &[d, control, kind, value] : r.dialogs.fills)
            got.append(control + u'=' + value);
        // Text9 gets the whole text. The fields go to Text8(0) to Text8(6) in order except that
        // the last two swap, 255 before 40, and each scroll bar takes one field.
        QCOMPARE(got, (QStringList{"Text9=L90,80,70,60,50,40,255", "Text8(0)=90", "Text8(1)=80", "Text8(2)=70", "Text8(3)=60",
                                   "Text8(4)=50", "Text8(5)=255", "Text8(6)=40", "HScroll8=255", "HScroll3=90", "HScroll4=80",
                                   "HScroll5=70", "HScroll6=60", "HScroll11=40", "HScroll7=50"}));
        // A short command text leaves the missing boxes empty and never fails.
        QCOMPARE(robotSplitFills(QStringLiteral("L1,2")).at(1).value, QStringLiteral("2"));
        QCOMPARE(robotSplitFills(QStringLiteral("L1,2")).at(2).value, QString());
        // A kind without a row leaves the armed tool as it was.
        r.click(start);
        r.dialogs.fills.clear();
        // START has no row, so nothing is filled and ROBOT stays armed.
        r.editor.duplicate();
        QCOMPARE(r.editor.pendingTool(), QStringLiteral("ROBOT"));
        QVERIFY(r.dialogs.fills.isEmpty());
        r.doc.setSelectedIndex(-1);
        // With no selection, duplicate reports Block not selected! and leaves the armed tool
        // alone.
        r.editor.duplicate();
        QCOMPARE(r.sink.lines.takeLast(), QStringLiteral("Block not selected!"));
        QCOMPARE(r.editor.pendingTool(), QStringLiteral("ROBOT"));
    }

    void editBlock()
    {
        Rig r;
        // Without a selection the edit command refuses with a message.
        r.editor.editBlock();
        QCOMPARE(r.sink.lines.takeLast(), QStringLiteral("Block not selected!"));
        Block *b = r.block(QStringLiteral("id1"), QStringLiteral("OUTPUT"));
        r.click(b);
        // A double click on the selected block opens the edit dialog for its tag.
        r.editor.blockDoubleClick(b->surfaceIndex());
        QCOMPARE(r.dialogs.edited, QStringList{QStringLiteral("id1")});
    }

    void refusedWhileRunning()
    {
        Rig r;
        Block *a = r.block(QStringLiteral("id1"), QStringLiteral("START"), 100, 100);
        Block *b = r.block(QStringLiteral("id2"), QStringLiteral("STOP"), 300, 100);
        r.click(a);
        r.click(b);
        // From here the running probe is true. Arming still works, but each edit command below is
        // refused through the prompter, and the refusals arrive in this order.
        r.running = true;
        r.doc.setModified(false);
        r.editor.armPlacement(0); // arming works during a run
        QCOMPARE(r.editor.pendingTool(), QStringLiteral("START"));
        // The press is refused, so no START is placed.
        r.editor.workspacePress(Qt::LeftButton, {500, 500});
        QCOMPARE(r.doc.blocks.count(), 2);
        r.editor.blockDoubleClick(b->surfaceIndex());
        r.editor.editBlock();
        QSignalSpy popup(&r.editor, &Editor::blockPopupRequested);
        r.editor.blockPress(b->surfaceIndex(), Qt::RightButton, {310, 110});
        r.editor.blockRelease(b->surfaceIndex(), Qt::RightButton, {310, 110});
        // A refused right press asks for no block menu.
        QCOMPARE(popup.count(), 0);
        r.editor.connectSelected();
        r.editor.deleteLine();
        r.editor.deleteBlock();
        r.editor.captionLine();
        r.editor.changeColour(ColourTarget::Back);
        r.editor.setSelectedWidth(200);
        QStringList texts;
        for (const Prompt &p : r.prompter.asked)
            texts.append(p.text);
        // Each refusal names what was tried.
        QCOMPARE(texts, (QStringList{kStopToPlace, kStopToEdit, kStopToEditBlock, kStopToUseMenu, kStopToConnect,
                                     kStopToDeleteLine, kStopToDeleteBlock, kStopToCaption, kStopToColour,
                                     kStopToResize}));
        // A drag is refused once, at the release, not on every move while the button is down.
        r.editor.blockPress(b->surfaceIndex(), Qt::LeftButton, {310, 110});
        r.editor.blockMove(b->surfaceIndex(), Qt::LeftButton, {600, 400});
        r.editor.blockMove(b->surfaceIndex(), Qt::LeftButton, {650, 400});
        // Moves while the button is down ask nothing, so the count is unchanged.
        QCOMPARE(r.prompter.asked.size(), texts.size());
        r.editor.blockRelease(b->surfaceIndex(), Qt::LeftButton, {650, 400});
        QCOMPARE(r.prompter.asked.size(), texts.size() + 1);
        QCOMPARE(r.prompter.asked.last().text, kStopToDrag);
        // The refused drag leaves the block where it was.
        QCOMPARE(QPointF(b->shapeLeft(), b->shapeTop()), QPointF(300, 100));
        // A click without a move says nothing.
        r.editor.blockPress(b->surfaceIndex(), Qt::LeftButton, {310, 110});
        r.editor.blockRelease(b->surfaceIndex(), Qt::LeftButton, {310, 110});
        QCOMPARE(r.prompter.asked.size(), texts.size() + 1);
        // None of the refused commands changed anything: width, connectors, edit dialog, colour
        // question and modified flag are all as before.
        QCOMPARE(b->shapeWidth(), 90);
        QCOMPARE(r.doc.connectors.count(), 0);
        QVERIFY(r.dialogs.edited.isEmpty());
        QCOMPARE(r.asker.colourAsks, 0);
        QVERIFY(!r.doc.isModified());
    }

    void gridAndAutoConnectSwitches()
    {
        Rig r;
        // gridChanged carries the new state and the spacing; the grid starts on and Auto Connect
        // starts off.
        QSignalSpy grid(&r.editor, &Editor::gridChanged);
        QSignalSpy auto_(&r.editor, &Editor::autoConnectChanged);
        QVERIFY(r.editor.gridOn());
        r.editor.toggleGrid();
        // Turning the grid off reports spacing 0, and turning it back on reports 10.
        QCOMPARE(grid.takeFirst(), (QVariantList{false, 0}));
        r.editor.toggleGrid();
        QCOMPARE(grid.takeFirst(), (QVariantList{true, 10}));
        QVERIFY(!r.editor.autoConnectOn());
        r.editor.toggleAutoConnect();
        r.editor.toggleAutoConnect();
        // Each toggle signals once, carrying the new state.
        QCOMPARE(auto_.count(), 2);
        QCOMPARE(auto_[0][0].toBool(), true);
        QCOMPARE(auto_[1][0].toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TestEditor)
#include "tst_editor.moc"
