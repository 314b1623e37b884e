/*
 * Builds the palette column's image and group buttons, a flyout frame over the work area for each
 * flyout entry, and eight highlight frames, then only reacts. Clicks call the Editor through
 * armPlacement, showFlyout or armFunctionBlocks. The Editor's flyoutChanged, highlightChanged and
 * toolChanged signals then switch which flyout and highlight are visible and which pointer the
 * owner window uses. Images are kept by palette index, groups by object name and flyouts by frame
 * name. Highlights copy button geometry, so they are built after every button.
 */
#include "editor/ui/palette.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include "base/ui/colours.h"
#include "document/document.h"
#include "editor/editor.h"
#include "editor/ui/editorpictures.h"

namespace qv {

namespace {

constexpr int kPanelWidth = 80;
constexpr QSize kImage(64, 34);
constexpr int kFlyoutWidth = 78;

} // namespace

// A missing palette entry still gives a visible button, with an empty tool image and no tooltip.
// The hash is keyed by index, so making the same index twice leaves image() returning the later
// button.
QToolButton *PaletteUi::makeImage(int index, QWidget *parent, QRect geometry)
{
    const PaletteEntry *e = paletteEntry(index);
    auto *b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("Image10(%1)").arg(index));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIconSize(geometry.size() - QSize(4, 4));
    b->setIcon(paletteImage(e ? e->tool : QString(), geometry.size() - QSize(4, 4)));
    if (e)
        b->setToolTip(e->tooltip);
    b->setGeometry(geometry);
    b->setCursor(handPointer());
    b->setVisible(!e || e->visible);
    // The click only arms the placement in the Editor; the pointer changes once the Editor reports
    // toolChanged.
    connect(b, &QToolButton::clicked, this, [this, index] { m_editor.armPlacement(index); });
    m_images.insert(index, b);
    return b;
}

PaletteUi::PaletteUi(Editor &editor, QWidget *panel, QWidget *workArea, QWidget *pointerOwner)
    : QObject(panel), m_editor(editor), m_pointerOwner(pointerOwner)
{
    // Palette column, tops as designed (twips / 15).
    const int left = (kPanelWidth - kImage.width()) / 2;
    // left is (80 - 64) / 2 = 8, which centres each 64 by 34 button in the column.
    auto at = [&](int top) { return QRect(QPoint(left, top), kImage); };
    makeImage(0, panel, at(24));
    makeImage(4, panel, at(142));
    makeImage(6, panel, at(223));
    makeImage(7, panel, at(262));
    makeImage(14, panel, at(438));
    makeImage(13, panel, at(478));
    makeImage(55, panel, at(520));
    // Indices 10 and 41 share one place; which of them shows follows the visible flags of their
    // entries.
    makeImage(10, panel, at(600));
    makeImage(41, panel, at(600));

    auto *control = new QLabel(QStringLiteral("Control"), panel);
    control->setObjectName(QStringLiteral("lblControl"));
    control->setAlignment(Qt::AlignCenter);
    control->setGeometry(0, 302, kPanelWidth, 15);
    control->setAutoFillBackground(true);
    {
        QPalette pal = control->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, Qt::white);
        control->setPalette(pal);
    }

    auto group = [&](const QString &name, const QString &label, uint32_t colour, int top, const QString &tip) {
        auto *b = new QToolButton(panel);
        b->setObjectName(name);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(kImage - QSize(4, 4));
        b->setIcon(groupImage(label, colour, kImage - QSize(4, 4)));
        b->setToolTip(tip);
        b->setGeometry(at(top));
        b->setCursor(handPointer());
        m_groups.insert(name, b);
        return b;
    };
    const QHash<QString, std::pair<QString, int>> groupPlaces = {
        {QStringLiteral("Image35"), {QStringLiteral("Text"), 65}},  {QStringLiteral("Image30"), {QStringLiteral("Math"), 108}},
        {QStringLiteral("Image8"), {QStringLiteral("Virtual"), 318}}, {QStringLiteral("Image29"), {QStringLiteral("Arduino"), 358}},
        {QStringLiteral("TimerBlock"), {QStringLiteral("Timer"), 398}}, {QStringLiteral("wIOT"), {QStringLiteral("Cloud"), 560}},
        {QStringLiteral("WR"), {QStringLiteral("CSV"), 600}},
    };
    for (const FlyoutEntry &f : flyoutEntries()) {
        const auto place = groupPlaces.value(f.button);
        QToolButton *b = group(f.button, place.first, f.back, place.second, f.tooltip);
        const QString button = f.button;
        // The click asks the Editor for the flyout by button name; the frame is shown only when
        // the Editor answers with flyoutChanged.
        connect(b, &QToolButton::clicked, this, [this, button] { m_editor.showFlyout(button); });

        auto *frame = new QFrame(workArea);
        frame->setObjectName(f.frame);
        frame->setFrameShape(QFrame::NoFrame);
        fillBackground(frame, f.back);
        // Flyouts are children of the work area, 5 pixels from its left edge, so they lie over the
        // workspace and not over the palette.
        frame->setGeometry(5, f.top, kFlyoutWidth, f.height);
        auto *heading = new QLabel(f.heading, frame);
        heading->setObjectName(f.frame + QStringLiteral("Heading"));
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(6.75);
        font.setBold(true);
        heading->setFont(font);
        heading->setAlignment(Qt::AlignCenter);
        heading->setWordWrap(true);
        heading->setGeometry(0, 2, kFlyoutWidth, 22);
        QPalette hp = heading->palette();
        hp.setColor(QPalette::WindowText, f.whiteHeading ? Qt::white : Qt::black);
        heading->setPalette(hp);
        const int count = int(f.images.size());
        // Entries share the height below the 26-pixel heading, at most 44 each. For example,
        // height 200 with 6 entries gives (200 - 26) / 6 = 29, so images are 27 pixels high.
        // Images never shrink below 22 pixels, so a step under 24 makes them overlap.
        const int step = count > 0 ? std::min(44, (f.height - 26) / count) : 0;
        const QSize size(kImage.width(), std::max(22, step - 2));
        int y = 26;
        for (int index : f.images) {
            // A negative index is a separator: a 2-pixel line centred in its step.
            if (index < 0) {
                auto *line = new QFrame(frame);
                line->setFrameShape(QFrame::HLine);
                line->setGeometry(4, y + step / 2 - 1, kFlyoutWidth - 8, 2);
            } else {
                makeImage(index, frame, QRect(QPoint((kFlyoutWidth - size.width()) / 2, y), size));
            }
            y += step;
        }
        // Every flyout starts hidden, and showFlyout shows at most one.
        frame->hide();
        m_flyouts.insert(f.frame, frame);
    }
    // The set-up servo tool lies beyond the Arduino flyout's visible width.
    if (QFrame *arduino = m_flyouts.value(QStringLiteral("Frame6")))
        makeImage(17, arduino, QRect(QPoint(kFlyoutWidth + 10, 26), kImage));

    // Unlike the flyout groups, this button arms the function blocks directly.
    auto *function = group(QStringLiteral("Image37"), QStringLiteral("Sub"), 0x001EBEF3, 182, QStringLiteral("Function blocks"));
    connect(function, &QToolButton::clicked, this, [this] { m_editor.armFunctionBlocks(); });

    // Highlight frames around the palette entries they mark; frame 3 lies outside the palette.
    const QHash<int, QWidget *> marks = {{0, m_images.value(0)}, {1, m_groups.value(QStringLiteral("Image35"))},
                                         {2, m_groups.value(QStringLiteral("Image30"))}, {4, m_images.value(4)},
                                         {5, function}, {6, m_images.value(6)}, {7, m_images.value(7)}};
    // Each highlight takes its marked button's geometry grown by 2 pixels on each side, fixed at
    // build time. A k with no mark, which is 3, is parked off-screen at (-100, -100).
    for (int k = 0; k <= 7; ++k) {
        auto *frame = new QFrame(panel);
        frame->setObjectName(QStringLiteral("Shape1(%1)").arg(k));
        // The frame is transparent to the mouse and raised, so it draws over its button while
        // clicks still reach the button.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->setStyleSheet(QStringLiteral("QFrame { border: 2px solid %1; border-radius: 6px; background: transparent; }")
                                 .arg(toQColor(0x008080FF).name()));
        if (QWidget *w = marks.value(k))
            frame->setGeometry(w->geometry().adjusted(-2, -2, 2, 2));
        else
            frame->setGeometry(-100, -100, 10, 10);
        frame->hide();
        frame->raise();
        m_highlights.insert(k, frame);
    }

    m_loadGui = new QCheckBox(QStringLiteral("Load GUI"), panel);
    m_loadGui->setObjectName(QStringLiteral("chk_LOAD_GUI"));
    // The box is checked before the toggled connection exists, so construction writes nothing into
    // the document.
    m_loadGui->setChecked(true);
    m_loadGui->hide();
    connect(m_loadGui, &QCheckBox::toggled, this, [this](bool on) { m_editor.document().setLoadsGui(on); });

    connect(&editor, &Editor::flyoutChanged, this, &PaletteUi::showFlyout);
    connect(&editor, &Editor::highlightChanged, this, &PaletteUi::showHighlight);
    connect(&editor, &Editor::toolChanged, this, &PaletteUi::showPointer);
}

void PaletteUi::showFlyout(const QString &frame)
{
    // An empty or unknown frame name hides every flyout; the one shown is raised above the
    // workspace it covers.
    for (auto it = m_flyouts.cbegin(); it != m_flyouts.cend(); ++it) {
        it.value()->setVisible(it.key() == frame);
        if (it.key() == frame)
            it.value()->raise();
    }
}

void PaletteUi::showHighlight(int frame)
{
    // A number outside 0..7 hides every highlight.
    for (auto it = m_highlights.cbegin(); it != m_highlights.cend(); ++it)
        it.value()->setVisible(it.key() == frame);
}

void PaletteUi::showPointer()
{
    // The owner window may already be gone, in which case the QPointer reads null.
    if (!m_pointerOwner)
        return;
    if (m_editor.toolCursor() == ToolCursor::None)
        m_pointerOwner->unsetCursor();
    else
        m_pointerOwner->setCursor(toolPointer(m_editor.toolCursor()));
}

} // namespace qv
