#pragma once
// The editor's constant tables: what each palette image arms, what each tool word places (shape,
// size, colours, dialog or fixed code), and how the duplicate command fills a kind's dialog from
// a block. Plain data, so the rules can be checked without any window.
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include "editor/blockdialogs.h"

namespace qv {

class Block;

// The pointer shown while a tool word is armed: a hand over the outline of the block it places.
enum class ToolCursor { None, Rect, Oval, Parall, Diamond, Func, Circle };

// The palette groups: the panel itself and the seven flyouts.
enum class PaletteGroup { Panel, Text, Math, Virtual, Arduino, Timer, DataFile, Cloud };

struct PaletteEntry
{
    int index = -1;         // element of the palette image array
    PaletteGroup group = PaletteGroup::Panel;
    QString tooltip;
    QString tool;           // "" arms nothing
    ToolCursor cursor = ToolCursor::Rect;
    int highlight = -1;     // highlight frame shown when armed; -1 leaves the frames alone
    bool visible = true;
};

const QList<PaletteEntry> &paletteEntries();
const PaletteEntry *paletteEntry(int index);

// A group button of the palette and the flyout it opens.
struct FlyoutEntry
{
    QString button;         // "Image35"
    QString tooltip;
    QString frame;          // "Frame2"
    QString heading;
    uint32_t back = 0;      // 0x00BBGGRR
    bool whiteHeading = true;
    int top = 0;            // pixels within the work area
    int height = 0;
    int highlight = -1;     // the frame the button shows, -1 none
    PaletteGroup group = PaletteGroup::Text;
    QList<int> images;      // palette indices, top to bottom (-1 stands for a separator line)
};
const QList<FlyoutEntry> &flyoutEntries();
const FlyoutEntry *flyoutByButton(const QString &button);

// One row of the placement table.
struct PlacementRow
{
    QString tool;
    int shape = 0;
    int width = 90;
    int height = 30;
    uint32_t fill = 0x00FFFFFF;
    uint32_t text = 0;
    bool setsText = true;     // INTERSECTION keeps the black it is created with
    QString dialog;           // the property dialog to show, "" for a fixed code
    QString dialogCaption;
    QString fixedCode;        // START, STOP, INTERSECTION
};
inline constexpr uint32_t kPlacedBorderColour = 0x00FFFFFF;

const QList<PlacementRow> &placementTable();
// The row of a tool word (exact, case-sensitive), nullptr when it places nothing.
const PlacementRow *placementRow(const QString &tool);

// What the duplicate command does for one block.
struct FillStep
{
    QString control;
    FillKind kind = FillKind::Text;
    QString value;
    bool operator==(const FillStep &o) const
    {
        return control == o.control && kind == o.kind && value == o.value;
    }
};
struct DuplicatePlan
{
    QString dialog;           // "" for the connector kinds, which have none
    QList<FillStep> fills;    // in order
    QString tool;             // the tool word armed afterwards
    ToolCursor cursor = ToolCursor::Rect;
    int highlight = -1;
    bool robot = false;       // the teach dialog's boxes and sliders follow after arming
};
// nullopt for the kinds the command leaves alone.
std::optional<DuplicatePlan> duplicatePlan(const Block &block);

// The robot teach dialog's value boxes and sliders for a ROBOT command text ("L" and seven
// comma-separated numbers): boxes first, then the sliders (speed first, axis 5 last).
QList<FillStep> robotSplitFills(const QString &command);

// True when the text, upper-cased, is exactly one letter A to Z (a one-letter variable name).
bool isSingleLetter(const QString &text);

} // namespace qv
