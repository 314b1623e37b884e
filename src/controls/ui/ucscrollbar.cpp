/*
 * Wraps a QScrollBar child that only mirrors this widget's own value, range and steps. syncBar
 * pushes them in, and moves made on the bar come back through fromBar into setValue, which clamps
 * the value and raises Change. Wheel input from the bar itself or from a tracked widget is turned
 * into notches by takeWheel. Each notch moves this bar or the attached one by WheelChange.
 */
#include "controls/ui/ucscrollbar.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace qv {

ucScrollbar::ucScrollbar(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), m_bar(new QScrollBar(orientation, this))
{
    m_bar->setFocusPolicy(Qt::NoFocus);
    syncBar();
    connect(m_bar, &QScrollBar::valueChanged, this, &ucScrollbar::fromBar);
    connect(m_bar, &QScrollBar::sliderMoved, this, [this](int) { emit Scroll(); });
    // The bar's own wheel goes through the same step as the tracked widget's.
    m_bar->installEventFilter(this);
}

Qt::Orientation ucScrollbar::orientation() const { return m_bar->orientation(); }

QSize ucScrollbar::sizeHint() const { return m_bar->sizeHint(); }

void ucScrollbar::syncBar()
{
    // While set, the bar's own valueChanged from setRange or setValue returns in fromBar instead
    // of looping back into setValue.
    m_syncing = true;
    m_bar->setRange(m_min, m_max);
    m_bar->setPageStep(m_large);
    m_bar->setSingleStep(m_small);
    m_bar->setValue(m_value);
    m_syncing = false;
}

void ucScrollbar::fromBar(int v)
{
    if (m_syncing)
        return;
    setValue(v);
}

void ucScrollbar::setValue(int value)
{
    const int v = std::clamp(value, m_min, m_max);
    // An unmoved value raises no Change but still re-syncs the bar.
    if (v == m_value) {
        syncBar();
        return;
    }
    m_value = v;
    syncBar();
    emit Change();
}

void ucScrollbar::setMin(int min)
{
    m_min = std::min(min, m_max);
    const int old = m_value;
    m_value = std::clamp(m_value, m_min, m_max);
    syncBar();
    if (old != m_value)
        emit Change();
}

void ucScrollbar::setMax(int max)
{
    // A maximum below the minimum pulls the minimum down with it, so Min <= Max always holds.
    m_max = max;
    if (m_min > m_max)
        m_min = m_max;
    const int old = m_value;
    m_value = std::clamp(m_value, m_min, m_max);
    syncBar();
    if (old != m_value)
        emit Change();
}

void ucScrollbar::setLargeChange(int step) { m_large = std::max(step, 1); syncBar(); }
void ucScrollbar::setSmallChange(int step) { m_small = std::max(step, 1); syncBar(); }
void ucScrollbar::setWheelChange(int step) { m_wheel = std::max(step, 1); }

void ucScrollbar::wheelNotches(int notches)
{
    // Away from the user scrolls up/left, as every desktop scroll bar does.
    const qint64 target = qint64(m_value) - qint64(notches) * m_wheel;
    setValue(int(std::clamp<qint64>(target, m_min, m_max)));
}

void ucScrollbar::TrackMouseWheelOnHwnd(QWidget *widget)
{
    if (m_tracked)
        m_tracked->removeEventFilter(this);
    m_tracked = widget;
    if (widget)
        widget->installEventFilter(this);
}

void ucScrollbar::AttachHorizontalScrollBar(ucScrollbar *horizontal) { m_attached = horizontal; }

bool ucScrollbar::takeWheel(QWheelEvent *event)
{
    if (!isEnabled())
        return false;
    QPoint delta = event->angleDelta();
    // 120 angle units make one notch. Smaller deltas round to 0 and then count as one notch of
    // their sign; 60 gives 1 and -240 gives -2.
    int notches = (delta.y() != 0 ? delta.y() : delta.x()) / 120;
    if (notches == 0)
        notches = (delta.y() != 0 ? delta.y() : delta.x()) > 0 ? 1 : ((delta.y() | delta.x()) != 0 ? -1 : 0);
    if (notches == 0)
        return false;
    // Shift or a purely horizontal delta goes to the attached bar; without one, this bar scrolls.
    const bool sideways = (event->modifiers() & Qt::ShiftModifier) || (delta.y() == 0 && delta.x() != 0);
    if (sideways && m_attached)
        m_attached->wheelNotches(notches);
    else
        wheelNotches(notches);
    return true;
}

bool ucScrollbar::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the wheel, so neither QScrollBar's own step nor the tracked widget
    // sees it.
    if (event->type() == QEvent::Wheel && (watched == m_bar || watched == m_tracked.data())) {
        if (takeWheel(static_cast<QWheelEvent *>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ucScrollbar::resizeEvent(QResizeEvent *event)
{
    m_bar->setGeometry(QRect(QPoint(0, 0), event->size()));
}

void ucScrollbar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace qv
