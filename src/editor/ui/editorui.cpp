/*
 * Connects the Editor to its Qt widgets. QtEditorAsker answers the editor's colour and text
 * questions with dialogs shown by open(), which call back once and delete themselves on close.
 * EditorUi builds the palette, the colour picker and, on request, the size window around the
 * editor. It turns the workspace view's mouse and key events into Editor calls, and keeps the size
 * spinners and the auto-connect label in step with Editor signals. Spinner refreshes caused by
 * selection changes go through a pacer, and calls that need the editor are skipped once
 * m_editorAlive is empty.
 */
#include "editor/ui/editorui.h"

#include <QColorDialog>
#include <QComboBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "base/ui/colours.h"
#include "document/document.h"
#include "document/ui/workspaceview.h"
#include "editor/ui/colourpicker.h"
#include "editor/ui/sizewindow.h"
#include "editor/ui/palette.h"

namespace qv {

// done is called once. Whichever of colorSelected and finished arrives first answers, with a
// colour or with nullopt, and the shared flag silences the other.
void QtEditorAsker::chooseColour(uint32_t initial, std::function<void(std::optional<uint32_t>)> done)
{
    auto *dlg = new QColorDialog(toQColor(initial), m_owner);
    dlg->setObjectName(QStringLiteral("CommonDialog1"));
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dlg, &QColorDialog::colorSelected, dlg, [done, answered](const QColor &c) {
        if (std::exchange(*answered, true))
            return;
        done(fromQColor(c));
    });
    QObject::connect(dlg, &QDialog::finished, dlg, [done, answered](int) {
        if (!std::exchange(*answered, true))
            done(std::nullopt);
    });
    dlg->open();
}

void QtEditorAsker::askText(const QString &prompt, const QString &title, std::function<void(std::optional<QString>)> done)
{
    auto *dlg = new QInputDialog(m_owner);
    dlg->setObjectName(QStringLiteral("InputBox"));
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setWindowTitle(title);
    dlg->setLabelText(prompt);
    dlg->setTextValue(QString());
    // The input dialog reports its close before it hands over the text: the close's result tells
    // OK from Cancel, and the text is read from the dialog there.
    QObject::connect(dlg, &QDialog::finished, dlg, [done, dlg](int result) {
        if (result == QDialog::Accepted)
            done(dlg->textValue());
        else
            done(std::nullopt);
    });
    dlg->open();
}

// The pacer runs this callback after request() calls, timed by w.clock. The callback does nothing
// once the editor is gone or while no block is selected.
EditorUi::EditorUi(Editor &editor, const EditorWidgets &w)
    : QObject(w.window), m_editor(editor), m_w(w), m_sizePacer([this] {
        if (!m_editorAlive)
            return;
        if (const Block *b = m_editor.document().selectedBlock())
            emit m_editor.selectedSizeShown(b->shapeWidth(), b->shapeHeight());
    }, w.clock)
{
    // The asker is made here and handed to the editor; the destructor takes it back.
    m_editorAlive = &editor;
    m_asker = std::make_unique<QtEditorAsker>(w.window);
    editor.setAsker(m_asker.get());
    // Each part is built only when its widgets were given: a null palette, work area or execution
    // panel leaves that part out.
    if (w.palette && w.workArea)
        m_palette = new PaletteUi(editor, w.palette, w.workArea, w.window);
    if (w.executionPanel)
        m_picker = new ColourPickerUi(editor, w.executionPanel, w.pickerOrigin, w.back, w.text, w.border);

    // The view's events now pass through eventFilter. With mouse tracking off, MouseMove arrives
    // only while a button is held.
    if (WorkspaceView *view = w.workspace) {
        view->installEventFilter(this);
        view->setMouseTracking(false);
        // The editor learns the workspace size now, and again on every Resize.
        visibleAreaChanged();
        view->setGridOn(editor.gridOn());
        view->setGridStep(editor.gridStep());
        m_label = new QLabel(view);
        m_label->setObjectName(QStringLiteral("Label14"));
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont f(QStringLiteral("Arial Narrow"));
        f.setPointSizeF(8.25);
        m_label->setFont(f);
        m_label->setGeometry(2, 2, 140, 16);
        connect(&editor, &Editor::gridChanged, view, [view](bool on, int step) {
            view->setGridStep(step);
            view->setGridOn(on);
        });
        // The label stays empty until the editor first emits autoConnectChanged.
        connect(&editor, &Editor::autoConnectChanged, m_label, [this](bool on) {
            QPalette pal = m_label->palette();
            pal.setColor(QPalette::WindowText, toQColor(on ? 0x0000FF00 : 0x000000FF));
            m_label->setPalette(pal);
            m_label->setText(on ? QStringLiteral("Auto Connect ON") : QStringLiteral("Auto Connect OFF"));
        });
    }

    // The size spinners follow the selected block without changing it; the user's steps resize it.
    for (QSpinBox *box : {w.width, w.height}) {
        if (!box)
            continue;
        // The range keeps sizes from 1 up to the largest signed 16-bit value.
        box->setRange(1, 32767);
        const bool width = box == w.width;
        // Only the user's steps reach this handler. The updates made below run under a
        // QSignalBlocker, so they never loop back into a resize.
        connect(box, &QSpinBox::valueChanged, this, [this, width](int v) {
            if (width)
                m_editor.setSelectedWidth(v);
            else
                m_editor.setSelectedHeight(v);
        });
    }
    connect(&editor, &Editor::selectedSizeShown, this, [this](int width, int height) {
        // A spin box repaints on every setValue, even of the value it shows: a run at its fastest
        // pace would repaint both spinners every frame though its blocks share one size.
        for (auto [box, value] : {std::pair{m_w.width, width}, std::pair{m_w.height, height}}) {
            // A box is written only when its value or its shown text differs. This avoids the
            // repaint, and still rewrites a box whose text was typed over while it held the same
            // value.
            if (box && (box->value() != value || box->text() != QString::number(value))) {
                const QSignalBlocker b(box);
                box->setValue(value);
            }
        }
    });
    // A run selects the block it executes, a thousand times a second at its fastest pace: the
    // spinners show the selected block's size as often as the screen can show it.
    connect(&editor.document(), &Document::selectionChanged, this, [this] { m_sizePacer.request(); });

    // Item 1 is the resting item. Choosing any other item scrolls by that item's text, then the
    // combo silently returns to item 1, so choosing the same item again fires again. Index -1, a
    // cleared combo, is ignored.
    if (QComboBox *combo = w.scrollSelector) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo](int index) {
            if (index == 1 || index < 0)
                return;
            m_editor.scrollSelector(combo->itemText(index));
            const QSignalBlocker b(combo);
            combo->setCurrentIndex(1);
        });
    }
    // The size window is made on the first request and reused after that. loadSelected runs once
    // the window is shown and active.
    connect(&editor, &Editor::sizeWindowRequested, this, [this] {
        SizeWindow *s = sizeWindow();
        s->show();
        s->raise();
        s->activateWindow();
        s->loadSelected();
    });
}

EditorUi::~EditorUi()
{
    // The asker is taken back from the editor, if the editor still exists, before m_asker destroys
    // it.
    if (m_editorAlive)
        m_editor.setAsker(nullptr);
}

SizeWindow *EditorUi::sizeWindow()
{
    if (!m_size)
        m_size = new SizeWindow(m_editor, m_w.window);
    return m_size;
}

void EditorUi::visibleAreaChanged()
{
    if (!m_w.workspace || !m_editorAlive)
        return;
    // visibleArea, when given, overrides the view's own size.
    m_editor.setWorkspaceSize(m_w.visibleArea ? m_w.visibleArea() : m_w.workspace->size());
}

bool EditorUi::eventFilter(QObject *watched, QEvent *event)
{
    auto *view = m_w.workspace;
    // Only the view's events are handled; anything else watched goes to the base class.
    if (watched != view)
        return QObject::eventFilter(watched, event);
    // A locked workspace takes no presses and no keys (filters see events of disabled widgets too).
    if (!view->isEnabled() && event->type() != QEvent::Resize)
        return QObject::eventFilter(watched, event);
    // Every mouse case returns true, so the view itself never sees mouse events. Unhandled keys
    // and Resize fall through to the base.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        const QPointF pos = me->position();
        // surfaceAt gives an index above 0 for a block, and 0 or less for empty space. m_pressed
        // keeps the first pressed block: a second button pressed during a drag reaches blockPress
        // with its own index, but moves and releases stay with the first block.
        const int index = view->surfaceAt(pos.toPoint());
        if (index > 0) {
            if (m_pressed == -1)
                m_pressed = index;
            m_editor.blockPress(index, me->button(), pos);
        } else {
            m_editor.workspacePress(me->button(), pos);
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (m_pressed > 0)
            m_editor.blockMove(m_pressed, me->buttons(), me->position());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        // m_pressed clears only when no button is left down, so releasing one of two held buttons
        // keeps the drag on the same block.
        if (m_pressed > 0) {
            const int index = m_pressed;
            if (me->buttons() == Qt::NoButton)
                m_pressed = -1;
            m_editor.blockRelease(index, me->button(), me->position());
        }
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(event);
        const int index = view->surfaceAt(me->position().toPoint());
        // A left double-click on a block makes it the pressed block, so the next release reaches
        // blockRelease. Other buttons on a block do nothing here, while any button on empty space
        // counts as a workspace press.
        if (index > 0 && me->button() == Qt::LeftButton) {
            m_pressed = index;
            m_editor.blockDoubleClick(index);
        } else if (index <= 0) {
            m_editor.workspacePress(me->button(), me->position());
        }
        return true;
    }
    case QEvent::KeyPress: {
        auto *ke = static_cast<QKeyEvent *>(event);
        // Arrow keys always go to the editor. Ctrl+F deletes a line only while a block has focus,
        // and Ctrl+B deletes the block only while none has. Any other key passes on to the view.
        const bool ctrl = ke->modifiers() & Qt::ControlModifier;
        switch (ke->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            m_editor.arrowKey(ke->key());
            return true;
        case Qt::Key_F:
            if (ctrl && m_editor.blockHasFocus()) {
                m_editor.deleteLine();
                return true;
            }
            break;
        case Qt::Key_B:
            if (ctrl && !m_editor.blockHasFocus()) {
                m_editor.deleteBlock();
                return true;
            }
            break;
        default:
            break;
        }
        break;
    }
    case QEvent::Resize:
        // Resize is not consumed, so the view still handles it. It is also the one event let
        // through the disabled check above.
        visibleAreaChanged();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qv
