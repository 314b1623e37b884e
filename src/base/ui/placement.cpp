#include "base/ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qv {

namespace {

constexpr int kBelowBars = 8; // a little room under the toolbar, so the two read as separate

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
    window.move(settle(window, wantedPosition(window, where)));
    placed = true;
}

void placeOnceAt(QWidget &window, bool &placed, QPoint topLeft)
{
    if (placed)
        return;
    window.move(settle(window, topLeft));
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
