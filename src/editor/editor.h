#pragma once
// The flowchart editor: what the palette, the mouse, the keys and the editing commands do to the
// open flowchart. It holds the editor's own state (the armed tool word, the drag, the grid and
// Auto Connect switches) and acts on the Document; the windows around it only pass events in and
// show what it reports through its signals.
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "editor/blockdialogs.h"
#include "editor/editortables.h"

namespace qv {

class Document;
class Prompter;
class Block;

// The two questions the editor asks that are not message boxes. Each answers later (or at once)
// through its callback, exactly once; nothing is answered after Cancel but the empty optional.
class EditorAsker
{
public:
    virtual ~EditorAsker() = default;
    virtual void chooseColour(uint32_t initial, std::function<void(std::optional<uint32_t>)> done) = 0;
    virtual void askText(const QString &prompt, const QString &title, std::function<void(std::optional<QString>)> done) = 0;
};

enum class ColourTarget { Back, Text, Border };

// A flowchart is not edited while it runs; each refusal says what the user tried.
inline const QString kStopToUseMenu = QStringLiteral("Please Stop Program Execution and then Right click on block to Pop-up the menu");
inline const QString kStopToEdit = QStringLiteral("Stop Program Execution first then double click to edit");
inline const QString kStopToEditBlock = QStringLiteral("Stop Program Execution first then edit the block");
inline const QString kStopToPlace = QStringLiteral("Stop Program Execution first then place the block");
inline const QString kStopToDrag = QStringLiteral("Stop Program Execution first then drag the block");
inline const QString kStopToConnect = QStringLiteral("Stop Program Execution first then connect the blocks");
inline const QString kStopToDeleteLine = QStringLiteral("Stop Program Execution first then delete the line");
inline const QString kStopToDeleteBlock = QStringLiteral("Stop Program Execution first then delete the block");
inline const QString kStopToCaption = QStringLiteral("Stop Program Execution first then add the caption to the line");
inline const QString kStopToColour = QStringLiteral("Stop Program Execution first then change the block's colour");
inline const QString kStopToResize = QStringLiteral("Stop Program Execution first then change the block's size");

class Editor : public QObject
{
    Q_OBJECT
public:
    Editor(Document &doc, Prompter &prompter, QObject *parent = nullptr);
    ~Editor() override;

    Document &document() const { return m_doc; }

    // Services plugged in by the main window (each may stay unset).
    void setBlockDialogs(BlockDialogs *dialogs) { m_dialogs = dialogs; }
    BlockDialogs *blockDialogs() const { return m_dialogs; }
    void setAsker(EditorAsker *asker) { m_asker = asker; }
    void setRunningProbe(std::function<bool()> running) { m_running = std::move(running); }
    void setBoardProbe(std::function<bool()> connected) { m_boardConnected = std::move(connected); }
    // How a command whose window is not part of this build is reported (the caption is passed).
    void setNotAvailable(std::function<void(const QString &)> report) { m_notAvailable = std::move(report); }
    // The workspace's size in pixels: dragged blocks stay inside it while the grid is on.
    void setWorkspaceSize(QSize size) { m_workspace = size; }
    QSize workspaceSize() const { return m_workspace; }
    bool isRunning() const { return m_running && m_running(); }

    // The palette.
    const QString &pendingTool() const { return m_pendingTool; }
    ToolCursor toolCursor() const { return m_cursor; }
    int highlight() const { return m_highlight; }
    const QString &openFlyout() const { return m_flyout; }
    void armPlacement(int index);
    void armFunctionBlocks();
    void showFlyout(const QString &groupButton);
    void hideFlyouts();
    void cancelPlacement();
    // Arms a tool word with its pointer, as the palette and the duplicate command do.
    void armTool(const QString &tool, ToolCursor cursor);
    // True while a placed block's dialog is open.
    bool isPlacing() const { return m_placing; }

    // The mouse on the workspace; points in workspace pixels.
    void workspacePress(Qt::MouseButton button, QPointF pos);
    void blockPress(int index, Qt::MouseButton button, QPointF pos);
    void blockMove(int index, Qt::MouseButtons buttons, QPointF pos);
    void blockRelease(int index, Qt::MouseButton button, QPointF pos);
    void blockDoubleClick(int index);
    int dragIndex() const { return m_dragIndex; }
    // A block (true) or the empty workspace (false) was pressed last: the keys differ.
    bool blockHasFocus() const { return m_blockFocus; }

    // Scrolling: the arrow keys and the scroll selector ("Up", "Idle", "Down").
    void arrowKey(int key);
    void scrollSelector(const QString &item);

    // The editing commands.
    void connectSelected();
    void deleteLine();
    void deleteBlock();
    void captionLine();
    void toggleAutoConnect();
    bool autoConnectOn() const { return m_autoConnect; }
    bool showConnectWarnings() const { return m_showConnectWarnings; }
    void toggleGrid();
    bool gridOn() const { return m_gridOn; }
    int gridStep() const { return m_gridStep; }
    void changeColour(ColourTarget target);
    struct Pick
    {
        QPoint point;          // the clamped point sampled
        uint32_t colour = 0;
        bool shown = false;    // the swatch and the two texts take it (black leaves them)
    };
    // The palette picture's press (press true) or drag: samples colourAt at the clamped point and
    // gives the selected block that colour.
    Pick pickColour(QPointF pos, QSize picture, const std::function<uint32_t(QPoint)> &colourAt, ColourTarget target,
                    bool press);
    void setSelectedWidth(int width);
    void setSelectedHeight(int height);
    void changeBlockSize();
    void duplicate();
    void editBlock();

signals:
    void toolChanged();
    void highlightChanged(int frame);
    void flyoutChanged(const QString &frame);
    void workspacePopupRequested();
    void blockPopupRequested();
    void autoConnectChanged(bool on);
    void gridChanged(bool on, int step);
    // The size controls show the selected block's size (never a change of the block).
    void selectedSizeShown(int width, int height);
    void sizeWindowRequested();

private:
    void setHighlight(int frame);
    bool refusedWhileRunning(const QString &text);
    void showSelectedSize();
    void place(const PlacementRow &row, QPointF pos);
    void connectPair(bool warn);
    void autoConnect();
    void resizeSelected(bool width, int value);
    void showMessage(const QString &text);

    Document &m_doc;
    Prompter &m_prompter;
    BlockDialogs *m_dialogs = nullptr;
    EditorAsker *m_asker = nullptr;
    std::function<bool()> m_running;
    std::function<bool()> m_boardConnected;
    std::function<void(const QString &)> m_notAvailable;
    QSize m_workspace{1366, 768};

    QString m_pendingTool;
    ToolCursor m_cursor = ToolCursor::None;
    int m_highlight = -1;
    QString m_flyout;
    bool m_placing = false;
    int m_dragIndex = -1;
    bool m_dragRefused = false; // a drag tried during a run: said once, at the release
    QPointF m_pressPoint;
    bool m_blockFocus = false;
    bool m_gridOn = true;
    int m_gridStep = 10;
    bool m_autoConnect = false;
    bool m_showConnectWarnings = true;
};

} // namespace qv
