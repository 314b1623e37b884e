/*
 * Turns palette choices, mouse events on blocks and the workspace, and menu commands into changes
 * of the Document. Arming a tool stores a pending tool and cursor. A later left press on the
 * workspace places a block through place(), which may open a dialog and ends in a callback that
 * colours, frames or removes the new block. Block presses keep the selected/previous index pair
 * that connectPair, deleteLine and captionLine read, and mouse moves drag the pressed block
 * through draggedTopLeft. Most commands are refused with a warning while a flowchart runs.
 */
#include "editor/editor.h"

#include "base/prompter.h"
#include "document/document.h"
#include "document/shapes.h"
#include "editor/editgeometry.h"

namespace qv {

namespace {

constexpr uint32_t kSelectorOrange = 0x000080FF;
constexpr int kScrollMax = 500;

// What the workspace shows of a block and of its connectors.
QRectF drawnArea(const Document &doc, const Block &b)
{
    // Starts from the shape's rectangle and adds every connector that touches the block: its line
    // padded by a pixel, its label, its dot and both legs.
    QRectF r(b.shapeLeft(), b.shapeTop(), b.shapeWidth(), b.shapeHeight());
    const QString &tag = b.tagId();
    for (const auto &l : doc.connectors) {
        if (l->fromTag() != tag && l->toTag() != tag)
            continue;
        const ConnectorDrawing &d = l->drawing();
        r |= QRectF(d.p1, d.p2).normalized().adjusted(-1, -1, 1, 1);
        r |= d.label;
        r |= d.dot;
        r |= QRectF(d.legUp.p1(), d.legUp.p2()).normalized();
        r |= QRectF(d.legDown.p1(), d.legDown.p2()).normalized();
    }
    return r;
}

// These shapes take the same value for width and height in resizeSelected.
bool keepsSquare(const Block &b) { return b.shape() == ShapeCircle || b.shape() == 1; }

// A decision block's first connector is its YES branch; while a YES connector leaves it, every
// further one is NO.
bool hasYesLine(const Document &doc, const QString &tag)
{
    // Tags are compared here with letter case counting, while the YES caption may be in any case.
    for (const auto &l : doc.connectors)
        if (l->fromTag() == tag && l->caption().toUpper() == u"YES")
            return true;
    return false;
}

} // namespace

// The editor keeps references to doc and prompter, so both must outlive it.
Editor::Editor(Document &doc, Prompter &prompter, QObject *parent) : QObject(parent), m_doc(doc), m_prompter(prompter)
{
    // A new or opened flowchart ends any drag of a block that no longer exists.
    connect(&doc, &Document::flowchartReplaced, this, [this] { m_dragIndex = -1; });
}

Editor::~Editor() = default;

void Editor::showMessage(const QString &text) { m_doc.showMessage(text); }

// Returns true after showing the warning, so callers can use it for an early return; when nothing
// runs, nothing is shown.
bool Editor::refusedWhileRunning(const QString &text)
{
    if (!isRunning())
        return false;
    m_prompter.ask(Prompt{PromptIcon::Warning, QString(), text, PromptButtons::Ok});
    return true;
}

// ---------------------------------------------------------------------------------------------
// The palette.

void Editor::armTool(const QString &tool, ToolCursor cursor)
{
    m_pendingTool = tool;
    m_cursor = cursor;
    emit toolChanged();
}

void Editor::cancelPlacement()
{
    m_pendingTool.clear();
    m_cursor = ToolCursor::None;
    emit toolChanged();
}

void Editor::setHighlight(int frame)
{
    m_highlight = frame;
    emit highlightChanged(frame);
}

void Editor::hideFlyouts()
{
    // flyoutChanged is sent only when a flyout was open, so repeated hides stay quiet.
    if (m_flyout.isEmpty())
        return;
    m_flyout.clear();
    emit flyoutChanged(m_flyout);
}

void Editor::showFlyout(const QString &groupButton)
{
    const FlyoutEntry *f = flyoutByButton(groupButton);
    if (!f)
        return;
    // A negative highlight leaves the current highlight as it is.
    if (f->highlight >= 0)
        setHighlight(f->highlight);
    m_flyout = f->frame;
    emit flyoutChanged(m_flyout);
}

void Editor::armPlacement(int index)
{
    hideFlyouts();
    // Index 21 is refused unless the board callback is set and returns true; this check comes
    // before the GUI check, so the warning appears even when no tool could be armed.
    if (index == 21 && !(m_boardConnected && m_boardConnected())) {
        m_prompter.ask(Prompt{PromptIcon::Warning, QStringLiteral("Communication Error"),
                              QStringLiteral("NO Communication with Arduino Established.... Click 'OPEN' to open the displayed Port"),
                              PromptButtons::Ok});
        return;
    }
    if (!m_doc.loadsGui())
        return;
    const PaletteEntry *e = paletteEntry(index);
    if (!e || e->tool.isEmpty())
        return;
    // Only these indices move the highlight; the others keep the one shown before.
    if (index == 0 || index == 4 || index == 6 || index == 7)
        setHighlight(e->highlight);
    armTool(e->tool, e->cursor);
    // Index 12 presets a label of its dialog and index 21 sets the robot new-block flag, but only
    // when dialogs are plugged in.
    if (index == 12 && m_dialogs)
        m_dialogs->fill(QStringLiteral("frmRTimer"), QStringLiteral("Label1"), FillKind::Text, QStringLiteral("TSET"));
    if (index == 21 && m_dialogs)
        m_dialogs->setRobotNewBlock(true);
}

void Editor::armFunctionBlocks()
{
    hideFlyouts();
    if (!m_doc.loadsGui())
        return;
    setHighlight(5);
    armTool(QStringLiteral("FUNCTION"), ToolCursor::Func);
}

// ---------------------------------------------------------------------------------------------
// Placement.

void Editor::showSelectedSize()
{
    if (const Block *b = m_doc.selectedBlock())
        emit selectedSizeShown(b->shapeWidth(), b->shapeHeight());
}

void Editor::workspacePress(Qt::MouseButton button, QPointF pos)
{
    hideFlyouts();
    // A workspace press takes the focus off blocks; a right press asks for the popup even when a
    // tool is armed.
    m_blockFocus = false;
    if (button == Qt::RightButton)
        emit workspacePopupRequested();
    showSelectedSize();
    if (button != Qt::LeftButton)
        return;
    const PlacementRow *row = placementRow(m_pendingTool);
    // One placement at a time: a press while its dialog is open places nothing.
    if (!row || m_placing)
        return;
    // A block placed while a flowchart runs could be written by the run's selection. The refusal
    // disarms the tool, or every later click on the workspace would be refused again.
    if (refusedWhileRunning(kStopToPlace)) {
        cancelPlacement();
        return;
    }
    place(*row, pos);
}

void Editor::place(const PlacementRow &row, QPointF pos)
{
    // Kept so that a placement that ends up without an action can put the modified flag back as it
    // was.
    const bool wasModified = m_doc.isModified();
    const QString key = m_doc.blocks.freeTagId();
    QString error;
    // An empty free tag means no more blocks can be added; an error text from addBlock takes the
    // place of the generic message.
    Block *b = key.isEmpty() ? nullptr : m_doc.blocks.addBlock(row.shape, key, float(pos.x()), float(pos.y()), &error);
    if (!b) {
        showMessage(error.isEmpty() ? QStringLiteral("No further block can be placed in this flowchart.") : error);
        return;
    }
    b->setShapeWidth(row.width);
    b->setShapeHeight(row.height);

    // The dialog and the colours go to this block, found again by its identity: whatever is
    // selected when the dialog closes does not matter.
    const QPointer<Block> block(b);
    // finish may run later, from the dialog's closed callback, so the editor and the block are
    // held by QPointer; if the editor is gone, nothing happens.
    const QPointer<Editor> self(this);
    auto finish = [self, block, row, wasModified] {
        if (!self)
            return;
        Editor &e = *self;
        e.m_placing = false;
        if (block) {
            block->setFillColour(row.fill);
            if (row.setsText)
                block->setTextColour(row.text);
            block->setBorderColour(kPlacedBorderColour);
        }
        e.cancelPlacement();
        if (block) {
            // A non-empty action means the fixed code or the dialog set up the block, so it is
            // framed and the flowchart is marked modified.
            if (!block->action.isEmpty()) {
                e.m_doc.setSelector(block);
                e.m_doc.setModified(true);
            } else {
                // Nothing was placed after all: the flowchart is as it was.
                e.m_doc.blocks.removeBlock(block->surfaceIndex());
                e.m_doc.setModified(wasModified);
            }
        }
        // Auto-connect runs after every placement, whatever its outcome, and joins the previous
        // and selected pair as they stand.
        if (e.m_autoConnect)
            e.autoConnect();
    };

    // Rows with fixed code need no dialog: the action is set first, so finish keeps the block.
    if (!row.fixedCode.isEmpty()) {
        b->action = row.fixedCode;
        // START clears parameter 1; INTERSECTION does not take its action as its caption.
        if (row.fixedCode == u"START")
            b->setParam(1, QString());
        if (row.fixedCode != u"INTERSECTION")
            b->setCaptionToAction();
        finish();
        return;
    }
    // Set before the dialog opens, so presses in the meantime place nothing; finish clears it.
    m_placing = true;
    // When no dialog can be shown, finish still runs, which clears m_placing, disarms the tool and
    // removes a block that has no action.
    if (!m_dialogs || !m_dialogs->showForBlock(row.dialog, key, finish)) {
        if (m_notAvailable)
            m_notAvailable(row.dialogCaption);
        else
            showMessage(QStringLiteral("\"%1\" is not available in this version.").arg(row.dialogCaption.trimmed()));
        finish();
    }
}

// ---------------------------------------------------------------------------------------------
// Selecting and dragging.

void Editor::blockPress(int index, Qt::MouseButton button, QPointF pos)
{
    Q_UNUSED(button);
    Block *b = m_doc.blockOfSurface(index);
    if (!b)
        return;
    m_blockFocus = true;
    m_dragIndex = index;
    m_dragRefused = false;
    // Same rule as selectBlock: a press on the selected block keeps the previous index.
    if (m_doc.selectedIndex() != index) {
        m_doc.setPreviousIndex(m_doc.selectedIndex());
        m_doc.setSelectedIndex(index);
    }
    // The press point is kept in the block's own pixels, as DragStep expects.
    m_pressPoint = pos - QPointF(b->shapeLeft(), b->shapeTop());
    // The frame stays hidden during the drag; release puts it back with setSelector.
    m_doc.hideSelector();
    m_doc.raiseSurface(index);
    m_doc.setSelectorColour(kSelectorOrange);
    showSelectedSize();
}

void Editor::blockMove(int index, Qt::MouseButtons buttons, QPointF pos)
{
    Q_UNUSED(index);
    // Only a move with the left button alone drags; m_dragIndex is -1 after a release or after the
    // flowchart was replaced.
    if (buttons != Qt::LeftButton || m_dragIndex == -1)
        return;
    Block *b = m_doc.blockOfSurface(m_dragIndex);
    if (!b)
        return;
    const QPointF topLeft(b->shapeLeft(), b->shapeTop());
    // The pointer is made relative to the current top-left, which moves at each step.
    const DragStep step{topLeft, QSize(b->shapeWidth(), b->shapeHeight()), pos - topLeft, m_pressPoint};
    const QPointF to = draggedTopLeft(step, m_gridOn, m_gridStep, m_workspace);
    // If the position does not change, there is no edit, no modified flag and no refusal.
    if (to == topLeft)
        return;
    // While running, the block stays where it is and the refusal is kept for blockRelease, which
    // warns once per drag.
    if (isRunning()) {
        // Not said here: a box opened while the button is down would take the mouse from the drag.
        m_dragRefused = true;
        return;
    }
    // Only the block and its connectors change: the workspace repaints just where they were and are.
    QRectF area = drawnArea(m_doc, *b);
    // The old area is taken before the move and the new one after the connectors are updated;
    // endEdits gets their union.
    m_doc.beginEdits();
    b->moveSurfaceBy(float(to.x() - topLeft.x()), float(to.y() - topLeft.y()));
    m_doc.connectors.updateConnectorsOf(b->tagId());
    area |= drawnArea(m_doc, *b);
    m_doc.endEdits(area);
    m_doc.setModified(true);
}

void Editor::blockRelease(int index, Qt::MouseButton button, QPointF pos)
{
    Q_UNUSED(index);
    Q_UNUSED(pos);
    showSelectedSize();
    if (button == Qt::LeftButton) {
        if (m_dragIndex != -1)
            m_doc.setSelector(m_doc.blockOfSurface(m_dragIndex));
        m_dragIndex = -1;
        // std::exchange reads and clears the flag together, so the warning is shown once.
        if (std::exchange(m_dragRefused, false))
            m_prompter.ask(Prompt{PromptIcon::Warning, QString(), kStopToDrag, PromptButtons::Ok});
        // While running, auto-connect after a drag is skipped without a warning.
        if (m_autoConnect && !isRunning())
            autoConnect();
    } else if (button == Qt::RightButton) {
        // A right release is refused while running, before the frame is restored or the popup
        // asked for.
        if (refusedWhileRunning(kStopToUseMenu))
            return;
        if (m_dragIndex != -1)
            m_doc.setSelector(m_doc.blockOfSurface(m_dragIndex));
        m_dragIndex = -1;
        emit blockPopupRequested();
    }
}

void Editor::blockDoubleClick(int index)
{
    Q_UNUSED(index);
    if (refusedWhileRunning(kStopToEdit))
        return;
    editBlock();
}

// ---------------------------------------------------------------------------------------------
// Scrolling.

void Editor::arrowKey(int key)
{
    // Steps of 10 between 0 and 500. Up moves only from above 10 (15 becomes 5, 10 stays). Down
    // and Right move only from 490 or less and stop at 500 (485 becomes 495, 495 stays). Left
    // stops at 0.
    int h = m_doc.hScroll();
    int v = m_doc.vScroll();
    switch (key) {
    case Qt::Key_Up:
        if (v > 10)
            v -= 10;
        break;
    case Qt::Key_Down:
        if (v <= 490)
            v = std::min(kScrollMax, v + 10);
        break;
    case Qt::Key_Right:
        if (h <= 490)
            h = std::min(kScrollMax, h + 10);
        break;
    case Qt::Key_Left:
        if (h > 0)
            h = std::max(0, h - 10);
        break;
    default:
        // Other keys return before setScroll, so the scroll position is not touched.
        return;
    }
    m_doc.setScroll(h, v);
}

void Editor::scrollSelector(const QString &item)
{
    // Same vertical rules as arrowKey; any other item leaves v unchanged, but setScroll is still
    // called.
    int v = m_doc.vScroll();
    if (item == u"Up" && v > 10)
        v -= 10;
    else if (item == u"Down" && v <= 490)
        v = std::min(kScrollMax, v + 10);
    m_doc.setScroll(m_doc.hScroll(), v);
}

// ---------------------------------------------------------------------------------------------
// Connectors.

void Editor::connectSelected()
{
    if (refusedWhileRunning(kStopToConnect))
        return;
    connectPair(m_showConnectWarnings);
}

void Editor::autoConnect()
{
    // Warnings are switched off for the auto-connect and then set back on, whatever they were
    // before.
    m_showConnectWarnings = false;
    connectPair(false);
    m_showConnectWarnings = true;
}

void Editor::connectPair(bool warn)
{
    const int prev = m_doc.previousIndex();
    const int sel = m_doc.selectedIndex();
    const Block *from = m_doc.blockOfSurface(prev);
    const Block *to = m_doc.blockOfSurface(sel);
    // A deleted block keeps its index but is no end for a connector.
    if (!from || !to || from == to) {
        showMessage(QStringLiteral("Two objects should be selected!"));
        return;
    }
    const QString fromTag = from->tagId();
    const QString toTag = to->tagId();
    for (const auto &l : m_doc.connectors) {
        // Either direction counts as connected here, so B→A is refused when A→B exists.
        if ((l->fromTag() == toTag && l->toTag() == fromTag) || (l->fromTag() == fromTag && l->toTag() == toTag)) {
            if (warn)
                showMessage(QStringLiteral("Already connected!"));
            return;
        }
    }
    QString caption;
    // The first connector from a decision block is YES and every later one is NO while a YES
    // leaves the block; other blocks get an empty caption.
    if (from->action.startsWith(QStringLiteral("IF_")))
        caption = hasYesLine(m_doc, fromTag) ? QStringLiteral("NO") : QStringLiteral("YES");
    m_doc.connectors.addConnector(fromTag, toTag, caption);
    m_doc.setModified(true);
}

void Editor::deleteLine()
{
    if (refusedWhileRunning(kStopToDeleteLine))
        return;
    // The count is compared before and after, so only a real deletion marks the flowchart
    // modified.
    const int before = m_doc.connectors.count();
    m_doc.connectors.deleteLine(m_doc.selectedIndex(), m_doc.previousIndex());
    if (m_doc.connectors.count() != before)
        m_doc.setModified(true);
}

void Editor::captionLine()
{
    if (refusedWhileRunning(kStopToCaption))
        return;
    const Block *from = m_doc.blockOfSurface(m_doc.previousIndex());
    const Block *to = m_doc.blockOfSurface(m_doc.selectedIndex());
    if (!from || !to) {
        showMessage(QStringLiteral("Two objects should be selected!"));
        return;
    }
    // Without an asker the command does nothing and shows nothing.
    if (!m_asker)
        return;
    // The pair is taken now: the answer applies to these two blocks whatever is selected by then.
    const QString a = from->tagId();
    const QString b = to->tagId();
    const QPointer<Editor> self(this);
    m_asker->askText(QStringLiteral("Enter the caption"), kAppTitle, [self, a, b](std::optional<QString> text) {
        if (!self || !text)
            return;
        Document &doc = self->m_doc;
        // The flowchart is marked modified only if some connector between the two, in either
        // direction, had a different caption; setConnectorCaption is called in every case.
        bool changes = false;
        for (const auto &l : doc.connectors)
            if (((l->fromTag() == a && l->toTag() == b) || (l->fromTag() == b && l->toTag() == a)) && l->caption() != *text)
                changes = true;
        doc.connectors.setConnectorCaption(a, b, *text);
        if (changes)
            doc.setModified(true);
    });
}

void Editor::toggleAutoConnect()
{
    m_autoConnect = !m_autoConnect;
    emit autoConnectChanged(m_autoConnect);
}

// ---------------------------------------------------------------------------------------------
// Blocks.

void Editor::deleteBlock()
{
    if (m_doc.selectedIndex() == -1)
        return;
    if (refusedWhileRunning(kStopToDeleteBlock))
        return;
    // The same before/after count check as deleteLine.
    const int before = m_doc.blocks.count();
    m_doc.blocks.removeBlock(m_doc.selectedIndex());
    if (m_doc.blocks.count() != before)
        m_doc.setModified(true);
}

void Editor::toggleGrid()
{
    m_gridOn = !m_gridOn;
    // Turning the grid on always sets the step to 10, and turning it off sets it to 0.
    m_gridStep = m_gridOn ? 10 : 0;
    emit gridChanged(m_gridOn, m_gridStep);
}

void Editor::changeColour(ColourTarget target)
{
    Block *b = m_doc.selectedBlock();
    if (!b)
        return;
    if (refusedWhileRunning(kStopToColour))
        return;
    if (!m_asker)
        return;
    // The chosen part's current colour is the one the chooser starts from.
    const uint32_t now = target == ColourTarget::Back ? b->fillColour() : target == ColourTarget::Text ? b->textColour() : b->borderColour();
    const QPointer<Block> block(b);
    const QPointer<Editor> self(this);
    // The answer comes later: if the editor or block is gone, or no colour was chosen, nothing
    // changes.
    m_asker->chooseColour(now, [self, block, target](std::optional<uint32_t> colour) {
        if (!self || !block || !colour)
            return;
        if (target == ColourTarget::Back)
            block->setFillColour(*colour);
        else if (target == ColourTarget::Text)
            block->setTextColour(*colour);
        else
            block->setBorderColour(*colour);
        self->m_doc.setModified(true);
    });
}

Editor::Pick Editor::pickColour(QPointF pos, QSize picture, const std::function<uint32_t(QPoint)> &colourAt,
                                ColourTarget target, bool press)
{
    Pick pick;
    pick.point = pickerPoint(pos, picture);
    // Without colourAt the colour is 0, and shown is true only for a colour above 0.
    pick.colour = colourAt ? colourAt(pick.point) : 0;
    pick.shown = pick.colour > 0;
    Block *b = m_doc.selectedBlock();
    if (!b)
        return pick;
    // While running, the pick is still returned for display but the block is left as it is; the
    // warning comes only on a press, not on moves.
    if (isRunning()) {
        if (press)
            refusedWhileRunning(kStopToColour);
        return pick;
    }
    if (target == ColourTarget::Back)
        b->setFillColour(pick.colour);
    else if (target == ColourTarget::Text)
        b->setTextColour(pick.colour);
    else
        b->setBorderColour(pick.colour);
    m_doc.setModified(true);
    return pick;
}

void Editor::setSelectedWidth(int width) { resizeSelected(true, width); }

void Editor::setSelectedHeight(int height) { resizeSelected(false, height); }

void Editor::resizeSelected(bool width, int value)
{
    Block *b = m_doc.selectedBlock();
    if (!b)
        return;
    // The size is sent again after the refusal, so the size window goes back to the unchanged
    // values.
    if (isRunning()) {
        refusedWhileRunning(kStopToResize);
        showSelectedSize();
        return;
    }
    // For example, width 40 on a shape that keeps square gives 40×40; on other shapes the height
    // stays as it was.
    value = std::clamp(value, 1, 32767);
    const int w = width || keepsSquare(*b) ? value : b->shapeWidth();
    const int h = !width || keepsSquare(*b) ? value : b->shapeHeight();
    // An unchanged size returns without updating connectors, the frame or the modified flag.
    if (w == b->shapeWidth() && h == b->shapeHeight())
        return;
    b->setShapeWidth(w);
    b->setShapeHeight(h);
    m_doc.connectors.updateConnectorsOf(b->tagId());
    m_doc.setSelector(b);
    m_doc.setModified(true);
    showSelectedSize();
}

void Editor::changeBlockSize()
{
    if (m_doc.selectedBlock())
        emit sizeWindowRequested();
}

void Editor::editBlock()
{
    const Block *b = m_doc.selectedBlock();
    if (!b) {
        showMessage(QStringLiteral("Block not selected!"));
        return;
    }
    if (refusedWhileRunning(kStopToEditBlock))
        return;
    if (!m_dialogs) {
        if (m_notAvailable)
            m_notAvailable(QStringLiteral("Edit Block"));
        return;
    }
    // The closed callback has nothing to do here.
    m_dialogs->editBlock(b->tagId(), [] {});
}

void Editor::duplicate()
{
    const Block *b = m_doc.selectedBlock();
    if (!b) {
        showMessage(QStringLiteral("Block not selected!"));
        return;
    }
    const std::optional<DuplicatePlan> plan = duplicatePlan(*b);
    // A block without a duplicate plan is not duplicated, and no message is shown.
    if (!plan)
        return;
    // Parameter 1 of the source block is read here for robotSplitFills below.
    const QString command = b->param(1);
    // The dialog is filled before the GUI check, so it holds the duplicate's values even when no
    // tool gets armed.
    if (m_dialogs && !plan->dialog.isEmpty())
        for (const FillStep &s : plan->fills)
            m_dialogs->fill(plan->dialog, s.control, s.kind, s.value);
    if (!m_doc.loadsGui())
        return;
    if (plan->highlight >= 0)
        setHighlight(plan->highlight);
    armTool(plan->tool, plan->cursor);
    // The robot new-block flag is on only around the robot fills, while armPlacement leaves it
    // set.
    if (plan->robot && m_dialogs) {
        m_dialogs->setRobotNewBlock(true);
        for (const FillStep &s : robotSplitFills(command))
            m_dialogs->fill(plan->dialog, s.control, s.kind, s.value);
        m_dialogs->setRobotNewBlock(false);
    }
}

} // namespace qv
