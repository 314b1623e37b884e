/*
 * Wires the editing of blocks already on the workspace. Mouse presses select a block and open one
 * of two popup menus, and named commands connect blocks, toggle the grid and auto-connect, and
 * recolour the selected block. Two spinners mirror the selected block's size and set it. Colour
 * and size changes mark the document modified.
 */
#include "shell/ui/frmmain.h"
#include "base/ui/colours.h"
#include "document/ui/workspaceview.h"
#include "shell/ui/runcontrol.h"
#include "editor/editcommands.h"
#include "base/prompter.h"

#include <QAction>
#include <QColorDialog>
#include <QCursor>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>

namespace qv {

// Selecting, connecting, recolouring and resizing the blocks already on the workspace, the grid and
// auto-connect switches, and the two popup menus.
void frmMain::wireEditing()
{
    auto *view = qobject_cast<WorkspaceView *>(WorkSpace);
    // Without a WorkspaceView the method returns before any of the commands below is registered.
    if (!view)
        return;
    connect(view, &WorkspaceView::blockPressed, this, [this](int index, Qt::MouseButton button, const QPoint &) {
        // While a program runs, a right click only warns; the block is neither selected nor given
        // a menu.
        if (button == Qt::RightButton && m_runControl && m_runControl->interpreter().isRunning()) {
            prompter().ask(Prompt{PromptIcon::Warning, {},
                                  QStringLiteral("Please Stop Program Execution and then Right click on block to Pop-up the menu"),
                                  PromptButtons::Ok});
            return;
        }
        selectBlock(m_doc, index);
        showSelectedSize();
        if (button == Qt::RightButton)
            shppopmnu->popup(QCursor::pos());
    });
    connect(view, &WorkspaceView::workspacePressed, this, [this](Qt::MouseButton button, const QPoint &) {
        if (button == Qt::RightButton)
            mnupopup->popup(QCursor::pos());
    });

    setCommand(QStringLiteral("mnucline"), [this] {
        const QString message = connectSelectedBlocks(m_doc, state.showConnectWarnings);
        if (!message.isEmpty())
            showMessage(message);
    });
    setCommand(QStringLiteral("AutoConnect"), [this] {
        state.autoConnectOn = !state.autoConnectOn;
        action(QStringLiteral("AutoConnect"))->setChecked(state.autoConnectOn);
    });
    setCommand(QStringLiteral("WorkspaceGrid"), [this, view] {
        state.gridOn = !state.gridOn;
        // The step is 10 while the grid is on and 0 while it is off.
        state.gridStep = state.gridOn ? 10 : 0;
        action(QStringLiteral("WorkspaceGrid"))->setChecked(state.gridOn);
        view->setGridStep(state.gridStep);
        view->setGridOn(state.gridOn);
    });

    auto recolour = [this](int which) {
        cBlock *b = m_doc.selectedBlock();
        if (!b)
            return;
        // which picks the colour: 0 is background, 1 is text, anything else is border. The dialog
        // opens on the current colour, and a cancelled dialog returns an invalid colour, which
        // leaves the block as it was.
        const uint32_t now = which == 0 ? b->BGColor() : which == 1 ? b->TextColor() : b->BorderColor();
        const QColor picked = QColorDialog::getColor(toQColor(now, palette()), this);
        if (!picked.isValid())
            return;
        const uint32_t value = fromQColor(picked);
        if (which == 0)
            b->setBGColor(value);
        else if (which == 1)
            b->setTextColor(value);
        else
            b->setBorderColor(value);
        m_doc.setIsModified(true);
    };
    setCommand(QStringLiteral("mnuChangeBackColor"), [recolour] { recolour(0); });
    setCommand(QStringLiteral("mnuChangeTextColor"), [recolour] { recolour(1); });
    setCommand(QStringLiteral("mnuChangeBorderColor"), [recolour] { recolour(2); });

    // The size spinners act on the selected block.
    auto resize = [this] {
        cBlock *b = m_doc.selectedBlock();
        if (!b)
            return;
        // Comparing first means an unchanged size leaves the document unmodified. After a change,
        // all lines are updated so they follow the block's new size.
        const bool changed = b->shapeWidth() != txtWidth->value() || b->shapeHeight() != txtHeight->value();
        if (!changed)
            return;
        b->setShapeWidth(txtWidth->value());
        b->setShapeHeight(txtHeight->value());
        m_doc.theLineCollection.updateAllLines();
        m_doc.setIsModified(true);
    };
    connect(txtWidth, &QSpinBox::valueChanged, this, resize);
    connect(txtHeight, &QSpinBox::valueChanged, this, resize);
    connect(&m_doc, &Document::selectionChanged, this, &frmMain::showSelectedSize);
}

void frmMain::showSelectedSize()
{
    const cBlock *b = m_doc.selectedBlock();
    if (!b)
        return;
    // Blocking both spinners keeps resize from running between the two setValue calls. There it
    // would apply the new width with the previous block's height to this block.
    const QSignalBlocker bw(txtWidth), bh(txtHeight);
    txtWidth->setValue(b->shapeWidth());
    txtHeight->setValue(b->shapeHeight());
}

} // namespace qv
