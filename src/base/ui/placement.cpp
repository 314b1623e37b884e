#include "base/ui/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qv {

namespace {

constexpr int kBelowBars = 8; // a little room under the toolbar, so the two read as separate
constexpr int kBeside = 8;    // and between two windows opened side by side

QWidget *ownerOf(const QWidget &window)
{
    return window.parentWidget() ? window.parentWidget()->window() : nullptr;
}

QRect freeScreenArea(const QWidget &window)
{
    const QWidget *owner = ownerOf(window);
    QScreen *s = owner ? owner->screen() : window.screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

// The owner's opening area, or its client area when it names none.
QRect openingAreaOf(const QWidget &owner)
{
    if (const auto *a = dynamic_cast<const OpeningArea *>(&owner)) {
        const QRect r = a->openingArea();
        if (!r.isEmpty())
            return r;
    }
    return owner.geometry();
}

QSize frameSize(const QWidget &window)
{
    if (window.testAttribute(Qt::WA_WState_Created) && window.isVisible())
        return window.frameGeometry().size();
    // Not framed yet: the system will frame it about as it framed the owner.
    QSize size = window.size();
    if (const QWidget *owner = ownerOf(window))
        size += owner->frameGeometry().size() - owner->geometry().size();
    return size;
}

QPoint wantedPosition(const QWidget &window, FirstPlace where)
{
    const QSize size = frameSize(window);
    const QPoint half(size.width() / 2, size.height() / 2);
    const QWidget *owner = ownerOf(window);
    switch (where) {
    case FirstPlace::OverOwner:
        if (owner) {
            const QRect area = openingAreaOf(*owner);
            return QPoint(area.center().x() - half.x(), area.top() + kBelowBars);
        }
        break;
    case FirstPlace::CentredOnOwner:
        if (owner)
            return owner->frameGeometry().center() - half;
        break;
    case FirstPlace::CentredOnScreen: break;
    }
    return freeScreenArea(window).center() - half;
}

// The rectangle of the owner's menu bar and toolbar, empty when it has none.
QRect ownerBars(const QWidget &window)
{
    const QWidget *owner = ownerOf(window);
    if (!owner)
        return {};
    const QRect frame = owner->frameGeometry();
    const QRect bars(frame.left(), frame.top(), frame.width(), openingAreaOf(*owner).top() - frame.top());
    return bars.height() > 0 ? bars : QRect();
}

// The frames of the other windows on screen that a new window should not hide: every shown
// top-level window but the new one and its owner, over which windows are meant to open.
QList<QRect> shownFrames(const QWidget &window)
{
    QList<QRect> frames;
    const QWidget *owner = ownerOf(window);
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (w == &window || w == owner || !w->isVisible() || w->isMinimized())
            continue;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
            continue;
        frames.append(w->frameGeometry());
    }
    return frames;
}

// Where a window would open over another one already shown, a place beside that one, on the
// screen, clear of the owner's bars and of every other shown window: to its right, its left,
// below or above it. None: the place asked for.
QPoint besideShownWindows(const QWidget &window, QPoint pos)
{
    const QSize size = frameSize(window);
    const QList<QRect> frames = shownFrames(window);
    const auto isFree = [&](const QRect &r) {
        return std::none_of(frames.cbegin(), frames.cend(), [&r](const QRect &f) { return f.intersects(r); });
    };
    if (isFree(QRect(pos, size)))
        return pos;
    const QRect screen = freeScreenArea(window);
    const QRect bars = ownerBars(window);
    const auto fits = [&](const QPoint &p) {
        const QRect r(p, size);
        return (screen.isEmpty() || screen.contains(r)) && !r.intersects(bars) && isFree(r);
    };
    for (const QRect &covered : frames) {
        if (!covered.intersects(QRect(pos, size)))
            continue;
        const QPoint candidates[] = {
            {covered.right() + 1 + kBeside, pos.y()},
            {covered.left() - kBeside - size.width(), pos.y()},
            {pos.x(), covered.bottom() + 1 + kBeside},
            {pos.x(), covered.top() - kBeside - size.height()},
        };
        for (QPoint p : candidates) {
            // Slid along the side that it keeps, to stay on the screen.
            if (!screen.isEmpty()) {
                if (p.x() == pos.x())
                    p.setX(std::max(screen.left(), std::min(p.x(), screen.right() + 1 - size.width())));
                else
                    p.setY(std::max(screen.top(), std::min(p.y(), screen.bottom() + 1 - size.height())));
            }
            if (fits(p))
                return p;
        }
    }
    return pos;
}

// Clear of the owner's bars where the screen leaves room, then fully on the screen.
QPoint settle(const QWidget &window, QPoint pos)
{
    const QSize size = frameSize(window);
    if (const QWidget *owner = ownerOf(window)) {
        const QRect frame = owner->frameGeometry();
        const QRect bars(frame.left(), frame.top(), frame.width(), openingAreaOf(*owner).top() - frame.top());
        if (bars.height() > 0 && QRect(pos, size).intersects(bars))
            pos.setY(bars.bottom() + 1 + kBelowBars);
    }
    const QRect screen = freeScreenArea(window);
    if (!screen.isEmpty()) {
        pos.setX(std::max(screen.left(), std::min(pos.x(), screen.right() + 1 - size.width())));
        pos.setY(std::max(screen.top(), std::min(pos.y(), screen.bottom() + 1 - size.height())));
    }
    return pos;
}

} // namespace

void placeOnce(QWidget &window, bool &placed, FirstPlace where)
{
    if (placed)
        return;
    window.move(besideShownWindows(window, settle(window, wantedPosition(window, where))));
    placed = true;
}

void placeOnceAt(QWidget &window, bool &placed, QPoint topLeft)
{
    if (placed)
        return;
    window.move(besideShownWindows(window, settle(window, topLeft)));
    placed = true;
}

void keepWithinScreen(QWidget &window)
{
    const QRect screen = freeScreenArea(window);
    if (screen.isEmpty())
        return;
    const QSize frame = (frameSize(window) - window.size()).expandedTo(QSize(0, 0));
    const QSize most = (screen.size() - frame).expandedTo(QSize(0, 0));
    if (window.width() > most.width() || window.height() > most.height())
        window.resize(window.size().boundedTo(most));
    const QSize size = frameSize(window);
    const QPoint at = window.pos();
    const QPoint to(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - size.width())),
                    std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - size.height())));
    if (to != at)
        window.move(to);
}

} // namespace qv
