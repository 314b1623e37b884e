// The editor in the main window, driven with the mouse and the keys as a learner does.
#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFrame>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>

#include "../editorfakes.h"
#include "base/clock.h"
#include "base/messagelog.h"
#include "base/prompter.h"
#include "controls/ui/smoothscrollbar.h"
#include "document/document.h"
#include "document/ui/workspaceview.h"
#include "editor/editor.h"
#include "editor/ui/colourpicker.h"
#include "editor/ui/editorpictures.h"
#include "editor/ui/editorui.h"
#include "editor/ui/sizewindow.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/messagewindow.h"
#include "shell/ui/runcontrol.h"
#include "engine/interpreter.h"
#include "support/mainwindow.h"
#include "support/sliderinput.h"

using namespace qv;
using namespace qvtest;

// A QtTest suite that drives the editor in a freshly shown MainWindow with simulated clicks, drags
// and keys, then checks the Document, the widgets and the saved files. Every window from make()
// shares the suite's ManualClock and ScriptedPrompter, and its file dialog answers with whatever
// path is in saveAs, so a test sets saveAs before triggering mnuSave. Blocks are placed either
// through the palette or by calling addBlock, and middle() turns a block's shape into the
// workspace point a click or drag aims at. Refusals during a run are read back from
// prompter.asked, which init() empties before each test.
class TestEditorWindow : public QObject
{
    Q_OBJECT

    ManualClock clock;
    // Records every prompt the window raises in asked, in order; tests that check refusals clear
    // it just before the actions they count.
    ScriptedPrompter prompter;
    // Path handed back by the file dialog stub; the save tests set it to a file inside a
    // QTemporaryDir so the write lands somewhere disposable.
    QString saveAs;

    // Builds a new main window per call, so no document or widget state carries over between
    // tests.
    std::unique_ptr<MainWindow> make()
    {
        // The window gets this suite's prompter and manual clock, so time only moves when a test
        // moves it.
        MainWindow::Services s = mainServices(prompter, clock);
        // The stub ignores its title, folder and filter arguments and always returns saveAs.
        s.fileDialog = [this](bool, const QString &, const QString &, const QString &) { return saveAs; };
        return shownMainWindow(s);
    }

    // Looks a descendant up by object name and casts it to T; on a miss it returns null.
    template<class T = QWidget>
    static T *child(MainWindow &w, const QString &name)
    {
        T *c = w.findChild<T *>(name);
        // The warning names the missing child, since callers use the returned pointer without
        // checking it.
        if (!c)
            qWarning("no child %s", qPrintable(name));
        return c;
    }

    // Centre of a block's shape in workspace coordinates, with the left and top truncated to int
    // and half the size found by integer division; a 90 by 30 shape at (100, 100) gives (145,
    // 115).
    static QPoint middle(const Block *b)
    {
        return QPoint(int(b->shapeLeft()) + b->shapeWidth() / 2, int(b->shapeTop()) + b->shapeHeight() / 2);
    }

    // Sends a raw mouse event so a move can carry the held left button, which a drag needs.
    static void mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        // sendEvent delivers synchronously, so the next line can already check the effect.
        QApplication::sendEvent(target, &e);
    }

    // Text of the message log, or an empty string while the message window has not been created.
    QString messages(MainWindow &w)
    {
        return w.messages().window() ? w.messages().window()->log()->text() : QString();
    }

private slots:
    // A START block leading into a block that loops on itself, so a run goes on until stopped;
    // unmodified, so starting it asks nothing. Returns the START block.
    static Block *addRing(Document &doc)
    {
        // Two blocks and two connectors; the refusal test checks that both counts stay at 2
        // through a run.
        Block *a = doc.blocks.addBlock(0, QStringLiteral("id1"), 110, 119);
        a->action = QStringLiteral("START");
        Block *b = doc.blocks.addBlock(2, QStringLiteral("id2"), 310, 319);
        b->action = QStringLiteral("INTERSECTION");
        doc.connectors.addConnector(QStringLiteral("id1"), QStringLiteral("id2"), QString());
        // The connector from id2 to itself is what keeps the run going.
        doc.connectors.addConnector(QStringLiteral("id2"), QStringLiteral("id2"), QString());
        doc.setModified(false);
        return a;
    }
    // Runs until stopped: the manual clock never ticks.
    static void startRun(MainWindow &w)
    {
        // The delay is set before the click on Image11; with the clock never advancing, the run
        // stays in progress for as long as the test needs.
        w.scroll_ExecutionDelay->setValue(250);
        QTest::mouseClick(w.Image11, Qt::LeftButton);
    }

    // Runs before each test function, so prompts recorded or scripted by one test never reach the
    // next.
    void init() { prompter = ScriptedPrompter(); }

    void buildFromNothingSavesAndRuns()
    {
        QTemporaryDir dir;
        auto w = make();
        Document &doc = *w->document();
        // The fake dialogs record each dialog they are asked to show as "form:id" and answer with
        // okCode and okParams instead of opening a window.
        FakeDialogs dialogs(doc);
        w->editor()->setBlockDialogs(&dialogs);
        QWidget *ws = w->WorkSpace;

        // Arming a palette tool turns the pointer into the tool's bitmap; the click on the
        // workspace places the block and puts the arrow back.
        QTest::mouseClick(child<QToolButton>(*w, QStringLiteral("Image10(0)")), Qt::LeftButton);
        QCOMPARE(w->cursor().shape(), Qt::BitmapCursor);
        QTest::mouseClick(ws, Qt::LeftButton, {}, QPoint(200, 60));
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);

        // The text tools sit in their flyout.
        QTest::mouseClick(child<QToolButton>(*w, QStringLiteral("Image35")), Qt::LeftButton);
        QVERIFY(child(*w, QStringLiteral("Frame2"))->isVisible());
        QVERIFY(child(*w, QStringLiteral("Shape1(1)"))->isVisible());
        QTest::mouseClick(child<QToolButton>(*w, QStringLiteral("Image10(3)")), Qt::LeftButton);
        QVERIFY(!child(*w, QStringLiteral("Frame2"))->isVisible());
        // The fake's answer has to be set before the click that places the block, because
        // placement opens the dialog at once.
        dialogs.okCode = QStringLiteral("OUTPUT");
        dialogs.okParams = {QStringLiteral("Hello"), QString(), QStringLiteral("0")};
        QTest::mouseClick(ws, Qt::LeftButton, {}, QPoint(200, 160));
        // Only the second placement opened a dialog; the first block placed asked for nothing.
        QCOMPARE(dialogs.shown, QStringList{QStringLiteral("frmDlgOutput:id2")});

        QTest::mouseClick(child<QToolButton>(*w, QStringLiteral("Image10(7)")), Qt::LeftButton);
        QTest::mouseClick(ws, Qt::LeftButton, {}, QPoint(200, 260));
        QCOMPARE(doc.blocks.count(), 3);

        // Connect START to OUTPUT and OUTPUT to STOP with the toolbar.
        Block *start = doc.blocks.item(QStringLiteral("id1"));
        Block *out = doc.blocks.item(QStringLiteral("id2"));
        Block *stop = doc.blocks.item(QStringLiteral("id3"));
        // Clicking START and then OUTPUT picks the pair that Image20 connects; OUTPUT is still the
        // last block clicked afterwards, so one click on STOP sets up the second connection.
        QTest::mouseClick(ws, Qt::LeftButton, {}, middle(start));
        QTest::mouseClick(ws, Qt::LeftButton, {}, middle(out));
        QTest::mouseClick(w->image(QStringLiteral("Image20")), Qt::LeftButton);
        QTest::mouseClick(ws, Qt::LeftButton, {}, middle(stop));
        QTest::mouseClick(w->image(QStringLiteral("Image20")), Qt::LeftButton);
        QCOMPARE(doc.connectors.count(), 2);
        // None of the steps above logged a message.
        QCOMPARE(messages(*w), QString());

        saveAs = dir.filePath(QStringLiteral("built.kqm"));
        // The stubbed file dialog supplies the path, so the save runs with no window shown.
        w->runCommand(QStringLiteral("mnuSave"));
        QFile saved(saveAs);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QFile fixture(QStringLiteral(QV_SOURCE_DIR "/tests/editor/ui/fixtures/built_by_mouse.kqm"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        // The saved text must match the fixture exactly, so any change to tag ids, positions or
        // the file layout produced by these clicks means the fixture must change too.
        QCOMPARE(QString::fromUtf8(saved.readAll()), QString::fromUtf8(fixture.readAll()));
        // Saving clears the modified flag.
        QVERIFY(!doc.isModified());

        const QString tool = QStringLiteral(QV_BINARY_DIR "/qvtool");
        // The run through the command-line tool is skipped when it is missing; everything before
        // this point has still been checked.
        if (!QFileInfo::exists(tool))
            QSKIP("qvtool is not built");
        QProcess p;
        p.start(tool, {QStringLiteral("run"), saveAs});
        // Gives the tool up to 30 seconds to finish; the test fails if it does not.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        // On failure the tool's standard error is printed, which shows why "Hello" did not appear.
        QVERIFY2(QString::fromLocal8Bit(p.readAllStandardOutput()).contains(QStringLiteral("Hello")),
                 qPrintable(QString::fromLocal8Bit(p.readAllStandardError())));
    }

    void placingThroughTheRealDialog()
    {
        auto w = make();
        Document &doc = *w->document();
        // No fake dialogs are installed here, so placement opens the real dialog.
        w->editor()->armPlacement(3);
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, QPoint(200, 160));
        QDialog *dlg = nullptr;
        // The dialog may appear only after the click returns, so QTRY polls until it exists and is
        // visible.
        QTRY_VERIFY((dlg = w->findChild<QDialog *>(QStringLiteral("frmDlgOutput"))) && dlg->isVisible());
        auto *text = dlg->findChild<QLineEdit *>(QStringLiteral("txtText"));
        QVERIFY(text);
        text->setText(QStringLiteral("Hello"));
        QTest::mouseClick(dlg->findChild<QWidget *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        Block *b = doc.blocks.item(QStringLiteral("id1"));
        QVERIFY(b);
        QCOMPARE(b->action, QStringLiteral("OUTPUT"));
        QCOMPARE(b->param(1), QStringLiteral("Hello"));
        // The fill colour is polled because it may be applied after the OK click has returned.
        QTRY_COMPARE(b->fillColour(), 0x00FF00FFu);
        // A finished placement disarms the tool.
        QCOMPARE(w->editor()->pendingTool(), QString());
        // Exit removes the block again and frees its tag.
        w->editor()->armPlacement(3);
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, QPoint(400, 160));
        QTRY_VERIFY((dlg = w->findChild<QDialog *>(QStringLiteral("frmDlgOutput"))) && dlg->isVisible());
        // While the dialog is open the new block id2 already exists, giving two blocks.
        QCOMPARE(doc.blocks.count(), 2);
        dlg->close();
        QTRY_COMPARE(doc.blocks.count(), 1);
        // Closing without OK removes id2, so the next block placed reuses that tag.
        QCOMPARE(doc.blocks.freeTagId(), QStringLiteral("id2"));
    }

    void paletteMenusAndPopups()
    {
        auto w = make();
        // Cursors: each tool shows a picture of its own.
        QVERIFY(toolPointerPicture(ToolCursor::Diamond).toImage() != toolPointerPicture(ToolCursor::Rect).toImage());
        QCOMPARE(child<QToolButton>(*w, QStringLiteral("Image10(4)"))->toolTip(), QStringLiteral("Decision block"));
        // A menu command arms a tool just as a palette button does, cursor included.
        w->runCommand(QStringLiteral("M_IOT"));
        QCOMPARE(w->editor()->pendingTool(), QStringLiteral("IOT"));
        QCOMPARE(w->cursor().shape(), Qt::BitmapCursor);
        // A right press on the empty workspace opens its popup; "Cancel" there disarms.
        QTest::mouseClick(w->WorkSpace, Qt::RightButton, {}, QPoint(600, 400));
        // The popup is polled because it may be shown after the click returns.
        QTRY_VERIFY(w->mnupopup->isVisible());
        w->mnupopup->close();
        // Closing the popup without choosing anything leaves the tool armed.
        QCOMPARE(w->editor()->pendingTool(), QStringLiteral("IOT"));
        w->action(QStringLiteral("mnuCancel"))->trigger();
        QCOMPARE(w->editor()->pendingTool(), QString());
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
        // The Math flyout, then a tool in it.
        QTest::mouseClick(child<QToolButton>(*w, QStringLiteral("Image30")), Qt::LeftButton);
        QVERIFY(child(*w, QStringLiteral("Frame8"))->isVisible());
        // Choosing a tool from the flyout arms it and hides the flyout again.
        QTest::mouseClick(child<QToolButton>(*w, QStringLiteral("Image10(45)")), Qt::LeftButton);
        QCOMPARE(w->editor()->pendingTool(), QStringLiteral("LOG"));
        QVERIFY(!child(*w, QStringLiteral("Frame8"))->isVisible());
        // Auto Connect shows its state at the workspace's corner.
        w->action(QStringLiteral("AutoConnect"))->trigger();
        auto *label = child<QLabel>(*w, QStringLiteral("Label14"));
        QCOMPARE(label->text(), QStringLiteral("Auto Connect ON"));
        // The label's text and its colour both follow the toggle.
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        w->action(QStringLiteral("AutoConnect"))->trigger();
        QCOMPARE(label->text(), QStringLiteral("Auto Connect OFF"));
        QVERIFY(!w->action(QStringLiteral("AutoConnect"))->isChecked());
        // No editing command answers "not available" any more.
        Document &doc = *w->document();
        // One START block is present, so commands that need a block have one to work on.
        doc.blocks.addBlock(0, QStringLiteral("id1"), 100, 100)->action = QStringLiteral("START");
        // Each command in the list is run once in turn; the loop only checks that none of them
        // logs "not available".
        for (const char *name : {"mnucline", "mnuDeleteLine", "mnuDeleteBlock", "mnuAddCaptionToLine", "mnuChangeSize",
                                 "mnukil", "mnuCancel", "mnuonDelay", "mnuDD", "M_media", "mnuUI", "Image20", "Image21",
                                 "Image22", "mnudelline", "mnudelblock", "mnuSize", "mnuCaptionline"})
            w->runCommand(QString::fromLatin1(name));
        QVERIFY2(!messages(*w).contains(QStringLiteral("not available")), qPrintable(messages(*w)));
        // Closes any visible window parented to the main window that these commands left open, so
        // it does not stay up after the test ends.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != w.get() && top->isVisible() && top->parentWidget() == w.get())
                top->close();
    }

    void draggingWithTheMouse()
    {
        auto w = make();
        Document &doc = *w->document();
        Block *b = doc.blocks.addBlock(0, QStringLiteral("id1"), 110, 119);
        b->action = QStringLiteral("START");
        Block *other = doc.blocks.addBlock(0, QStringLiteral("id2"), 310, 119);
        other->action = QStringLiteral("STOP");
        // Clears the flag so the check after the drag shows that the drag itself set it.
        doc.setModified(false);
        QWidget *ws = w->WorkSpace;
        // Shape at (100, 100), 90 by 30, so the centre is (145, 115).
        const QPoint grab = middle(b); // (145, 115)
        mouse(ws, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        // The pointer first passes over (400, 120); only the final point should decide where the
        // block lands.
        mouse(ws, QEvent::MouseMove, QPoint(400, 120), Qt::NoButton, Qt::LeftButton);
        mouse(ws, QEvent::MouseMove, QPoint(123, 47), Qt::NoButton, Qt::LeftButton);
        mouse(ws, QEvent::MouseButtonRelease, QPoint(123, 47), Qt::LeftButton, Qt::NoButton);
        // Moving by (123 - 145, 47 - 115) = (-22, -68) would give (78, 32); the block is expected
        // at (75, 35), so the editor adjusts the final position.
        QCOMPARE(QPointF(b->shapeLeft(), b->shapeTop()), QPointF(75, 35));
        QVERIFY(doc.isModified());
        // The block that was not dragged keeps its place.
        QCOMPARE(QPointF(other->shapeLeft(), other->shapeTop()), QPointF(300, 100));
        // Dragged over another block, the dragged one stays on top and is the one found there.
        mouse(ws, QEvent::MouseButtonPress, middle(b), Qt::LeftButton, Qt::LeftButton);
        mouse(ws, QEvent::MouseMove, middle(other), Qt::NoButton, Qt::LeftButton);
        mouse(ws, QEvent::MouseButtonRelease, middle(other), Qt::LeftButton, Qt::NoButton);
        // After the drop both blocks cover the point, and the hit test must return the dragged
        // block's surface.
        QCOMPARE(static_cast<WorkspaceView *>(ws)->surfaceAt(middle(other)), b->surfaceIndex());
    }

    // A block dragged far past the bottom-right corner comes to rest where it can be seen: clear of
    // the scroll bars and of the panels at the right, whether those are shown or hidden.
    void draggedBlockStaysInSight_data()
    {
        QTest::addColumn<bool>("panelsHidden");
        QTest::newRow("panels shown") << false;
        QTest::newRow("panels hidden") << true;
    }

    void draggedBlockStaysInSight()
    {
        // Each row runs once with the panels shown and once with them hidden via the HideShowPanel
        // action.
        QFETCH(bool, panelsHidden);
        auto w = make();
        if (panelsHidden)
            w->action(QStringLiteral("HideShowPanel"))->trigger();
        Document &doc = *w->document();
        Block *b = doc.blocks.addBlock(0, QStringLiteral("id1"), 200, 200);
        QWidget *ws = w->WorkSpace;
        // 300 pixels past the workspace's bottom-right corner, outside the workspace on both axes.
        const QPoint far(ws->width() + 300, ws->height() + 300);
        mouse(ws, QEvent::MouseButtonPress, middle(b), Qt::LeftButton, Qt::LeftButton);
        mouse(ws, QEvent::MouseMove, far, Qt::NoButton, Qt::LeftButton);
        mouse(ws, QEvent::MouseButtonRelease, far, Qt::LeftButton, Qt::NoButton);
        const QRectF block(b->shapeLeft(), b->shapeTop(), b->shapeWidth(), b->shapeHeight());
        // Checks first that the block really moved toward that corner, so passing the checks below
        // cannot come from a drag that did nothing.
        QVERIFY(block.right() > ws->width() / 2 && block.bottom() > ws->height() / 2); // it did go there
        for (QWidget *over : {static_cast<QWidget *>(w->VScroll1), static_cast<QWidget *>(w->HScroll1),
                              static_cast<QWidget *>(w->Command11), static_cast<QWidget *>(w->Frame1),
                              static_cast<QWidget *>(w->Frame3), static_cast<QWidget *>(w->Picture1)}) {
            // Hidden widgets are skipped, which lets the same list serve both rows.
            if (over->isVisible())
                QVERIFY2(!block.intersects(QRectF(over->geometry())), qPrintable(over->objectName()));
        }
    }

    void keysOnTheWorkspace()
    {
        auto w = make();
        w->activateWindow();
        // Key events only arrive once the window is active, so the test waits for that first.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        Document &doc = *w->document();
        Block *b = doc.blocks.addBlock(0, QStringLiteral("id1"), 510, 519);
        b->action = QStringLiteral("START");
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, QPoint(800, 600)); // the workspace takes the focus
        QTest::keyClick(w->WorkSpace, Qt::Key_Down);
        // One Down press steps the vertical bar by 10 and moves the block's shape up with the
        // view.
        QCOMPARE(w->VScroll1->Value(), 10);
        QCOMPARE(b->shapeTop(), 470.0f);
        QTest::keyClick(w->WorkSpace, Qt::Key_Right);
        QCOMPARE(w->HScroll1->Value(), 10);
        QCOMPARE(b->shapeLeft(), 470.0f);
        QTest::keyClick(w->WorkSpace, Qt::Key_Left);
        // Left steps the horizontal bar back from 10 to 0.
        QCOMPARE(w->HScroll1->Value(), 0);
        // The scroll selector steps the vertical bar and goes back to "Idle".
        w->cmbMouseWheel->setCurrentIndex(2);
        QCOMPARE(w->VScroll1->Value(), 20);
        QCOMPARE(w->cmbMouseWheel->currentText(), QStringLiteral("Idle"));
        // Ctrl+B on the workspace deletes the selected block.
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, middle(b));
        // The second click, on empty workspace, gives the workspace the focus while the block
        // stays selected, as the next check shows.
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, QPoint(800, 600));
        QCOMPARE(doc.selectedBlock(), b);
        QTest::keyClick(w->WorkSpace, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(doc.blocks.count(), 0);
    }

    void sizeWindowAndSpinners()
    {
        auto w = make();
        Document &doc = *w->document();
        Block *a = doc.blocks.addBlock(0, QStringLiteral("id1"), 110, 119);
        a->action = QStringLiteral("START");
        Block *c = doc.blocks.addBlock(3, QStringLiteral("id2"), 409, 409);
        c->action = QStringLiteral("INTERSECTION");
        c->setShapeWidth(20);
        c->setShapeHeight(20);
        doc.connectors.addConnector(QStringLiteral("id1"), QStringLiteral("id2"), QString());
        doc.setModified(false);
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, middle(a));
        // The panel's spinners follow the selected block: 90 by 30.
        QCOMPARE(w->txtWidth->value(), 90);
        QCOMPARE(w->txtHeight->value(), 30);
        QVERIFY(!doc.isModified()); // following the selection changes nothing

        w->action(QStringLiteral("mnuChangeSize"))->trigger();
        // The action creates the Size window, and existingSizeWindow hands it back for the checks
        // below.
        SizeWindow *size = w->editorUi()->existingSizeWindow();
        QVERIFY(size && size->isVisible());
        QCOMPARE(size->windowTitle(), QStringLiteral("Size"));
        QCOMPARE(size->txtWidth->text(), QStringLiteral("90"));
        QCOMPARE(size->txtHeight->text(), QStringLiteral("30"));
        QVERIFY(!doc.isModified());
        // Records the connector's first end point so the check after resizing shows it follows the
        // block.
        const QPointF end = doc.connectors.item(1)->drawing().p1;
        // One step on the Size window's width bar takes the width from 90 to 91, and the Size
        // window text, the panel spinner and the modified flag all follow.
        size->UpDownWidth->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(a->shapeWidth(), 91);
        QCOMPARE(size->txtWidth->text(), QStringLiteral("91"));
        QCOMPARE(w->txtWidth->value(), 91);
        QVERIFY(doc.isModified());
        // The selection frame is 5 wider than the 91-wide block.
        QCOMPARE(doc.selector().rect.width(), 96.0);
        // Thirty more steps widen the block far enough that the connector's end point must move.
        for (int i = 0; i < 30; ++i)
            size->UpDownWidth->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QVERIFY(doc.connectors.item(1)->drawing().p1 != end);

        // A circle stays round through the main window's spinner.
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, middle(c));
        // Selecting the circle makes the open Size window follow it.
        QCOMPARE(size->txtWidth->text(), QStringLiteral("20"));
        w->txtWidth->stepDown();
        // The panel's stepDown raises the width from 20 to 21, and the height follows because the
        // shape is a circle.
        QCOMPARE(QSize(c->shapeWidth(), c->shapeHeight()), QSize(21, 21));
        QCOMPARE(w->txtHeight->value(), 21);

        // The same arrow steps the same way in the panel and in the Size window: the upper arrow
        // lowers the size, the lower arrow raises it.
        const auto panelArrow = [](QSpinBox *spin, QStyle::SubControl arrow) {
            // Clicks the centre of the chosen arrow's rectangle, found through the style.
            QTest::mouseClick(spin, Qt::LeftButton, {}, spinBoxPart(spin, arrow).center());
        };
        panelArrow(w->txtWidth, QStyle::SC_SpinBoxUp);
        // Trace for the circle: panel up arrow 21 to 20, Size window upper arrow 20 to 19; the
        // height follows to 19, then panel down arrow 19 to 20 and Size window lower arrow 20 to
        // 21.
        QCOMPARE(c->shapeWidth(), 20);
        clickPart(size->UpDownWidth, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(c->shapeWidth(), 19);
        panelArrow(w->txtHeight, QStyle::SC_SpinBoxDown);
        QCOMPARE(c->shapeHeight(), 20);
        clickPart(size->UpDownHeight, QStyle::SC_ScrollBarAddLine);
        QCOMPARE(c->shapeHeight(), 21);
        // Closes the Size window so it does not outlive the test.
        size->close();
    }

    // "Add Caption To Line" through the real input dialog: typed, then OK by mouse or Enter, from the
    // Shape menu or the block popup. The caption reaches the saved file and marks the flowchart modified.
    void captionThroughTheInputDialog_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("enter");
        // Each row names the action that opens the caption dialog and whether OK is given by Enter
        // or by the button.
        QTest::newRow("menu, OK by mouse") << "mnuAddCaptionToLine" << false;
        QTest::newRow("menu, Enter") << "mnuAddCaptionToLine" << true;
        QTest::newRow("popup, OK by mouse") << "mnuCaptionline" << false;
        QTest::newRow("popup, Enter") << "mnuCaptionline" << true;
    }
    void captionThroughTheInputDialog()
    {
        QFETCH(QString, entry);
        QFETCH(bool, enter);
        QTemporaryDir dir;
        auto w = make();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        Document &doc = *w->document();
        Block *a = doc.blocks.addBlock(0, QStringLiteral("id1"), 110, 119);
        a->action = QStringLiteral("START");
        Block *b = doc.blocks.addBlock(1, QStringLiteral("id2"), 110, 319);
        b->action = QStringLiteral("STOP");
        // The connector starts with the caption "old" so the saved file can show it was replaced.
        doc.connectors.addConnector(QStringLiteral("id1"), QStringLiteral("id2"), QStringLiteral("old"));
        saveAs = dir.filePath(QStringLiteral("caption.kqm"));
        // Saving first gives a file and a modified flag that start clean.
        w->runCommand(QStringLiteral("mnuSave"));
        QVERIFY(!doc.isModified());
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, middle(a));
        // Clicking START and then STOP picks the pair whose connector the caption command works
        // on.
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, middle(b));

        w->action(entry)->trigger();
        QInputDialog *dlg = nullptr;
        // The dialog is found by object name and may appear only after the trigger returns, so
        // QTRY polls for it.
        QTRY_VERIFY((dlg = w->findChild<QInputDialog *>(QStringLiteral("InputBox"))) && dlg->isVisible());
        QCOMPARE(dlg->labelText(), QStringLiteral("Enter the caption"));
        // The input dialog's only line edit is where the caption is typed.
        auto *box = dlg->findChild<QLineEdit *>();
        QVERIFY(box);
        QTest::keyClicks(box, QStringLiteral("Yes"));
        if (enter) {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            auto *buttons = dlg->findChild<QDialogButtonBox *>();
            QVERIFY(buttons);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        }
        // The caption may be applied after the key or click returns, so it is polled.
        QTRY_COMPARE(doc.connectors.item(1)->caption(), QStringLiteral("Yes"));
        QVERIFY(doc.isModified());
        w->runCommand(QStringLiteral("mnuSave"));
        QFile saved(saveAs);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QVERIFY(bytes.contains("Yes"));
        // The old caption must be gone from the saved file, not just joined by the new one.
        QVERIFY(!bytes.contains("old"));

        // Cancel changes nothing.
        w->action(entry)->trigger();
        QTRY_VERIFY((dlg = w->findChild<QInputDialog *>(QStringLiteral("InputBox"))) && dlg->isVisible());
        QTest::keyClicks(dlg->findChild<QLineEdit *>(), QStringLiteral("No"));
        QTest::keyClick(dlg->findChild<QLineEdit *>(), Qt::Key_Escape);
        // After Escape the dialog no longer exists as a child of the window.
        QTRY_VERIFY(!w->findChild<QInputDialog *>(QStringLiteral("InputBox")));
        QCOMPARE(doc.connectors.item(1)->caption(), QStringLiteral("Yes"));
        // Still unmodified, because the save above cleared the flag and the cancelled dialog
        // changed nothing.
        QVERIFY(!doc.isModified());
    }

    // During a run the flowchart is not edited: keys, toolbar buttons, the palette and a drag each
    // say what was refused.
    void refusalsDuringARunNameTheAction()
    {
        auto w = make();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        Document &doc = *w->document();
        Block *a = addRing(doc);
        startRun(*w);
        QVERIFY(w->runControl() && w->runControl()->interpreter().isRunning());
        // Selecting a block is still allowed during the run; the click puts the selection where
        // Ctrl+B and the toolbar act.
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, middle(a));
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, QPoint(800, 600)); // the workspace takes the focus
        // Drops any prompts raised while setting up, so only the refusals below are counted.
        prompter.asked.clear();

        QTest::keyClick(w->WorkSpace, Qt::Key_B, Qt::ControlModifier);
        QTest::mouseClick(w->image(QStringLiteral("Image20")), Qt::LeftButton);
        QTest::mouseClick(w->image(QStringLiteral("Image21")), Qt::LeftButton);
        QTest::mouseClick(w->image(QStringLiteral("Image22")), Qt::LeftButton);
        QTest::mouseClick(child<QToolButton>(*w, QStringLiteral("Image10(0)")), Qt::LeftButton);
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, QPoint(600, 100));
        w->action(QStringLiteral("mnuCancel"))->trigger();
        mouse(w->WorkSpace, QEvent::MouseButtonPress, middle(a), Qt::LeftButton, Qt::LeftButton);
        mouse(w->WorkSpace, QEvent::MouseMove, QPoint(400, 120), Qt::NoButton, Qt::LeftButton);
        mouse(w->WorkSpace, QEvent::MouseButtonRelease, QPoint(400, 120), Qt::LeftButton, Qt::NoButton);

        QStringList texts;
        for (const Prompt &p : prompter.asked)
            texts.append(p.text);
        // Seven actions give six prompts in this order: Ctrl+B, Image20, Image21, Image22, the
        // palette pick together with the workspace click, then the drag; mnuCancel adds none.
        QCOMPARE(texts, (QStringList{kStopToDeleteBlock, kStopToConnect, kStopToDeleteLine, kStopToDeleteBlock,
                                     kStopToPlace, kStopToDrag}));
        QCOMPARE(doc.blocks.count(), 2);
        QCOMPARE(doc.connectors.count(), 2);
        // The drag was refused, so START is still at its original (100, 100).
        QCOMPARE(QPointF(a->shapeLeft(), a->shapeTop()), QPointF(100, 100));
        QVERIFY(!doc.isModified());
        QTest::mouseClick(w->Image13, Qt::LeftButton);
    }

    // A size arrow held while a run refuses the change: the refusal's box takes the user's
    // attention, so the press ends there. One hold asks once and the block keeps its size, on the
    // panel's spinner and on the Size window's arrow alike (both repeat by themselves while held).
    void heldSizeArrowDuringARunAsksOnce_data()
    {
        QTest::addColumn<bool>("sizeWindow");
        QTest::newRow("panel spinner") << false;
        QTest::newRow("Size window arrow") << true;
    }
    void heldSizeArrowDuringARunAsksOnce()
    {
        QFETCH(bool, sizeWindow);
        auto w = make();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        Block *a = addRing(*w->document());
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, middle(a));
        // The width before the run, which the held arrow must not change.
        const int width = a->shapeWidth();

        QWidget *target = w->txtWidth;
        // The panel's upper arrow, the one that lowers the size.
        QPoint at = spinBoxPart(w->txtWidth, QStyle::SC_SpinBoxUp).center();
        if (sizeWindow) {
            w->action(QStringLiteral("mnuChangeSize"))->trigger();
            QScrollBar *bar = w->editorUi()->existingSizeWindow()->UpDownWidth;
            target = bar;
            // In the Size window the matching arrow is the scroll bar's sub-line arrow.
            at = scrollBarPart(bar, QStyle::SC_ScrollBarSubLine).center();
        }
        startRun(*w);
        QVERIFY(w->runControl() && w->runControl()->interpreter().isRunning());
        // Clears prompts raised before this point, so the count below covers only the held press.
        prompter.asked.clear();

        QTest::mousePress(target, Qt::LeftButton, {}, at);
        // The wait is real time, not the manual clock, since the auto-repeat of an arrow is driven
        // by the widget's own timers.
        QTest::qWait(900); // real time: past the point where a held arrow starts repeating
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);

        // Exactly one prompt for the whole hold, naming the resize.
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked.first().text, kStopToResize);
        QCOMPARE(a->shapeWidth(), width);
        QTest::mouseClick(w->Image13, Qt::LeftButton);
    }

    void colourPickerAndDialogCommands()
    {
        auto w = make();
        Document &doc = *w->document();
        Block *a = doc.blocks.addBlock(0, QStringLiteral("id1"), 110, 119);
        a->action = QStringLiteral("START");
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, middle(a));
        // Clears the flag after the selecting click, so the check below shows that picking the
        // colour set it.
        doc.setModified(false);
        auto *picture = child<ColourPicture>(*w, QStringLiteral("Picture5"));
        QCOMPARE(picture->size(), QSize(150, 104));
        const QPoint at(40, 30);
        // The colour under the chosen point, read before the click so the result can be compared
        // with it.
        const uint32_t expected = picture->colourAt(at);
        QVERIFY(expected > 0);
        // With Option3 checked, the pick goes to the border colour, as the check below shows.
        child<QRadioButton>(*w, QStringLiteral("Option3"))->setChecked(true);
        QTest::mousePress(picture, Qt::LeftButton, {}, at);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, at);
        QCOMPARE(a->borderColour(), expected);
        QVERIFY(doc.isModified());
        // Text3 shows the three bytes in decimal, lowest byte first.
        QCOMPARE(child<QLineEdit>(*w, QStringLiteral("Text3"))->text(),
                 QStringLiteral("%1,%2,%3").arg(expected & 0xFF).arg((expected >> 8) & 0xFF).arg((expected >> 16) & 0xFF));
        QVERIFY(child<QLineEdit>(*w, QStringLiteral("Text2"))->text().startsWith(QStringLiteral("&H")));
        // The marker is moved so that its centre sits on the clicked point.
        QCOMPARE(child<QFrame>(*w, QStringLiteral("Shape1(8)"))->geometry().center(), at);

        // The colour dialog: window-modal; Cancel changes nothing.
        doc.setModified(false);
        w->action(QStringLiteral("mnuChangeBackColor"))->trigger();
        QDialog *dlg = nullptr;
        // The dialog is looked up by object name and polled, since it may open only after the
        // trigger returns.
        QTRY_VERIFY((dlg = w->findChild<QDialog *>(QStringLiteral("CommonDialog1"))) && dlg->isVisible());
        dlg->reject();
        // Rejecting leaves the block's fill colour and the modified flag as they were.
        QCOMPARE(a->fillColour(), 0x00FFFFFFu);
        QVERIFY(!doc.isModified());
    }
};

// Creates the application and runs each test function in turn, with init before each one.
QTEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
