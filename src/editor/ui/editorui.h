#pragma once
// The editor's share of the main window: the palette, the colour picker, the size spinners, the
// Size window, the Auto Connect label and the mouse and keys on the workspace, all tied to one
// Editor. The main window hands over the widgets it lays out; the popup menus and the commands of
// the menus stay with it.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>

#include "base/framepacer.h"
#include "editor/editor.h"
#include "editor/ui/sizewindow.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace qv {

class ColourPickerUi;
class PaletteUi;
class WorkspaceView;


struct EditorWidgets
{
    QWidget *window = nullptr;          // shows the tool pointer; owns the Size window and the asks
    WorkspaceView *workspace = nullptr;
    QWidget *palette = nullptr;         // the palette column
    QWidget *workArea = nullptr;        // the area that holds the workspace (the flyouts lie over it)
    QWidget *executionPanel = nullptr;  // holds the colour picker
    QPoint pickerOrigin;
    QRadioButton *back = nullptr, *text = nullptr, *border = nullptr;
    QSpinBox *width = nullptr, *height = nullptr;
    QComboBox *scrollSelector = nullptr;
    Clock *clock = nullptr;             // paces the size spinners while a run selects block after block
    // The part of the workspace, from its top-left corner, that nothing lies over; a dragged block
    // stays inside it. Without it the whole workspace counts.
    std::function<QSize()> visibleArea;
};

// The colour dialog and the caption box, window-modal over the main window, answered through
// callbacks.
class QtEditorAsker : public EditorAsker
{
public:
    explicit QtEditorAsker(QWidget *owner) : m_owner(owner) {}
    void chooseColour(uint32_t initial, std::function<void(std::optional<uint32_t>)> done) override;
    void askText(const QString &prompt, const QString &title, std::function<void(std::optional<QString>)> done) override;

private:
    QPointer<QWidget> m_owner;
};

class EditorUi : public QObject
{
    Q_OBJECT
public:
    EditorUi(Editor &editor, const EditorWidgets &widgets);
    ~EditorUi() override;

    Editor &editor() const { return m_editor; }
    PaletteUi *palette() const { return m_palette; }
    ColourPickerUi *picker() const { return m_picker; }
    QLabel *autoConnectLabel() const { return m_label; }
    // The Size window, created on first use.
    SizeWindow *sizeWindow();
    SizeWindow *existingSizeWindow() const { return m_size; }
    // Called when what lies over the workspace has moved.
    void visibleAreaChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Editor &m_editor;
    QPointer<Editor> m_editorAlive;
    EditorWidgets m_w;
    std::unique_ptr<QtEditorAsker> m_asker;
    PaletteUi *m_palette = nullptr;
    ColourPickerUi *m_picker = nullptr;
    QLabel *m_label = nullptr;
    QPointer<SizeWindow> m_size;
    int m_pressed = -1; // the block the mouse went down on; it gets the moves and the release
    FramePacer m_sizePacer;
};

} // namespace qv
