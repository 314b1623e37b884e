#pragma once
// The open flowchart and the state every subsystem shares about it: the two collections, the
// block being executed, the selection, the modified flag, the file it came from, the workspace
// scroll position and the selection frame. Views repaint on changed(); everything else is
// plain data that the engine and the editor read and write through this object.
#include <QHash>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QVector>
#include <memory>

#include "document/block.h"
#include "document/blockcollection.h"
#include "document/connector.h"
#include "document/textmeasurer.h"

namespace qv {

namespace kqm {
class LineReader;
}
class MessageSink;
class Prompter;

// The frame drawn around the selected (or executing) block.
struct SelectionFrame
{
    bool visible = false;
    QRectF rect;                      // left/top less 2, width/height plus 5 of the block
    uint32_t borderColor = 0x000080FF; // orange (red 255, green 128, blue 0)
    int borderWidth = 2;
};

class Document : public QObject
{
    Q_OBJECT
public:
    explicit Document(QObject *parent = nullptr);
    ~Document() override;

    BlockCollection blocks;
    ConnectorCollection connectors;

    // The block the interpreter executes; becomes null by itself when that block is deleted or
    // the flowchart is replaced.
    QPointer<Block> currentBlock;

    // Off: blocks and connectors are records only (no surfaces, no drawing, no widening).
    bool loadsGui() const { return m_loadGUI; }
    void setLoadsGui(bool on) { m_loadGUI = on; }

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    int previousIndex() const { return m_previousIndex; }
    void setPreviousIndex(int index);
    // The block of the selected surface, or nullptr.
    Block *selectedBlock() const { return blockOfSurface(m_selectedIndex); }

    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    const QString &projectFile() const { return m_projectFile; }
    void setProjectFile(const QString &path) { m_projectFile = path; }
    const QString &projectFolder() const { return m_projectFolder; }
    void setProjectFolder(const QString &folder) { m_projectFolder = folder; }

    // The main window's caption as the document commands set it.
    const QString &windowCaption() const { return m_windowCaption; }
    void setWindowCaption(const QString &caption);

    // Surfaces: index 1..lastShapeIndex, each carrying a tag text that leads to its block.
    int lastShapeIndex() const { return int(m_surfaceTags.size()) - 1; }
    QString surfaceTag(int index) const;
    Block *blockOfSurface(int index) const;
    int lastLineIndex() const { return m_lastLineIndex; }

    // Front-to-back order of the surfaces: one brought to the front is drawn over, and found under
    // the pointer before, every other. 0 for a surface never brought to the front.
    void raiseSurface(int index);
    quint64 surfaceRaise(int index) const { return m_raised.value(index, 0); }
    bool anySurfaceRaised() const { return !m_raised.isEmpty(); }

    // The selection frame.
    const SelectionFrame &selector() const { return m_selector; }
    // Frames the block (nothing for nullptr or while blocks are not drawn).
    void setSelector(Block *cb);
    void hideSelector();
    void setSelectorColour(uint32_t color);

    // The workspace scroll bars (0 = unscrolled). Changing a value moves every block and the
    // selection frame by 3 pixels per unit the other way and redraws the connectors.
    static constexpr int kScrollStep = 3;
    int hScroll() const { return m_hScroll; }
    int vScroll() const { return m_vScroll; }
    void setScroll(int h, int v);

    // Replaces the flowchart by the file's. False when the file does not exist (nothing changes)
    // or reading failed (reported to the message sink; what was read stays).
    bool load(const QString &sfile);
    // As load, with the file's bytes already in memory (sfile names where they came from).
    bool loadBytes(const QByteArray &bytes, const QString &sfile);
    // Writes the flowchart to path atomically. False (reported through the prompter) on failure.
    bool save(const QString &path);
    // The file's bytes for the flowchart as it is now.
    QByteArray serialize() const;

    // Removes every block and connector and resets the surface and connector indices.
    void clearFlowchart();

    // Services. Without a sink messages go to the log; without a prompter save errors too.
    void setMessageSink(MessageSink *sink) { m_sink = sink; }
    MessageSink *messageSink() const { return m_sink; }
    void setPrompter(Prompter *prompter) { m_prompter = prompter; }
    // The measurer for caption widening and label sizes (not owned; null = fixed pitch).
    void setTextMeasurer(const TextMeasurer *measurer) { m_measurer = measurer; }
    const TextMeasurer &textMeasurer() const;
    // The measurer set with setTextMeasurer, or null when the fixed-pitch default is in use.
    const TextMeasurer *customTextMeasurer() const { return m_measurer; }

    void showMessage(const QString &text);

    // Called by blocks and connectors when something visible changed. Coalesced while loading.
    void notifyChanged();
    // Holds back the changed() of the edits in between. endEdits then says once, through
    // areaChanged, that only `area` changed (views repaint just that part), when anything did.
    void beginEdits() { ++m_quiet; }
    void endEdits(const QRectF &area);
    // Reports an unknown shape kind once per kind and flowchart (never from a paint event).
    void reportUnknownShape(Block *block);

signals:
    void changed();             // anything drawn changed: repaint
    // Only this area changed: repaint it.
    void areaChanged(const QRectF &area);
    // The selection frame moved, showed, hid or took another colour (a run does this at every
    // block): views repaint where they drew it and where it is now.
    void selectorChanged();
    void flowchartReplaced();   // load / clearFlowchart ran
    void selectionChanged();
    void modifiedChanged(bool modified);
    void windowCaptionChanged(const QString &caption);
    void scrollChanged(int h, int v);
    void linkError(const QString &message);

private:
    friend class BlockCollection;
    friend class ConnectorCollection;
    friend class Block;
    friend class Connector;

    int newSurface(const QString &tag);
    void setSurfaceTag(int index, const QString &tag);
    bool loadFrom(QIODevice *device, const QString &sfile, const QString &openError);
    bool loadLines(kqm::LineReader &reader, int16_t blocks, int16_t connectors, QString *error);
    void notifySelector();

    bool m_loadGUI = true;
    int m_selectedIndex = -1;
    int m_previousIndex = -1;
    bool m_modified = false;
    QString m_projectFile;
    QString m_projectFolder;
    QString m_windowCaption;
    QVector<QString> m_surfaceTags; // [0] is the template
    QHash<int, quint64> m_raised;
    quint64 m_raiseCount = 0;
    int m_lastLineIndex = 0;
    SelectionFrame m_selector;
    int m_hScroll = 0;
    int m_vScroll = 0;
    int m_quiet = 0; // >0 while loading: per-item change notifications are held back
    bool m_pendingChange = false;
    bool m_pendingSelector = false; // the frame changed while change notifications were held back
    MessageSink *m_sink = nullptr;
    Prompter *m_prompter = nullptr;
    const TextMeasurer *m_measurer = nullptr;
    FixedPitchMeasurer m_defaultMeasurer;
    QSet<int> m_reportedShapes;
};

} // namespace qv
