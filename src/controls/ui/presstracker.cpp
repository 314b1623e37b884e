/*
 * Keeps a list of held controls and ends their presses when application events show the user's
 * attention has moved. An event filter on qApp sees every press on the way in and adds standard
 * repeating widgets by itself. For later events it calls endWhere with a predicate. endWhere runs
 * a matched entry's own end callback or, for a standard widget, sends it a synthetic release at
 * (-1,-1). The program's controls register through begin and finished, and their destructors call
 * forget. m_sendingRelease keeps the filter from reacting to its own synthetic releases.
 */
#include "controls/ui/presstracker.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

namespace qv {

namespace {

// A QPointer, so instance() builds a new tracker if the one parented to qApp has been destroyed.
QPointer<PressTracker> s_instance;

bool within(const QWidget *outer, const QWidget *control)
{
    return outer == control || outer->isAncestorOf(control);
}

// The standard widgets that repeat or glide while held.
bool repeatsWhileHeld(QWidget *w)
{
    if (qobject_cast<QAbstractSlider *>(w) || qobject_cast<QAbstractSpinBox *>(w))
        return true;
    auto *button = qobject_cast<QAbstractButton *>(w);
    return button && button->autoRepeat();
}

} // namespace

PressTracker::PressTracker(QObject *parent) : QObject(parent)
{
    // A filter on the application object sees events for every object before delivery; that is how
    // presses on standard widgets are noticed.
    qApp->installEventFilter(this);
}

PressTracker &PressTracker::instance()
{
    Q_ASSERT(qApp);
    if (!s_instance)
        s_instance = new PressTracker(qApp);
    return *s_instance;
}

void PressTracker::begin(QWidget *control, Qt::MouseButton button, std::function<void()> end)
{
    // A second begin for the same control replaces its callback instead of adding an entry.
    // Qt::NoButton keeps the button already recorded, so a glide after a press stays tied to that
    // press's button.
    for (Held &h : m_held) {
        if (h.control == control) {
            if (button != Qt::NoButton)
                h.button = button;
            h.end = std::move(end);
            return;
        }
    }
    m_held.push_back({control, button, std::move(end)});
}

void PressTracker::finished(QWidget *control)
{
    // Also sweeps out entries whose QPointer has gone null because the control was destroyed.
    std::erase_if(m_held, [control](const Held &h) { return h.control == control || !h.control; });
}

void PressTracker::forget(QWidget *control)
{
    if (s_instance)
        s_instance->finished(control);
}

bool PressTracker::isHeld(const QWidget *control) const
{
    return std::any_of(m_held.begin(), m_held.end(), [control](const Held &h) { return h.control == control; });
}

void PressTracker::endAll()
{
    endWhere([](const Held &) { return true; });
}

void PressTracker::endWhere(const std::function<bool(const Held &)> &hit)
{
    // Taken off the list before they end: ending may raise events that come back here.
    std::vector<Held> ending;
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (!it->control) {
            it = m_held.erase(it);
        } else if (hit(*it)) {
            ending.push_back(std::move(*it));
            it = m_held.erase(it);
        } else {
            ++it;
        }
    }
    for (Held &h : ending) {
        // An earlier end callback in this loop may have destroyed this control.
        if (!h.control)
            continue;
        if (h.end) {
            h.end();
            continue;
        }
        // A release outside the widget: no click, the repeat stops, a dragged thumb is dropped.
        const QPointF outside(-1, -1);
        QMouseEvent release(QEvent::MouseButtonRelease, outside, h.control->mapToGlobal(outside), h.button,
                            Qt::NoButton, Qt::NoModifier);
        // Set while the release is delivered, so eventFilter ignores it instead of ending further
        // entries in response.
        m_sendingRelease = true;
        QCoreApplication::sendEvent(h.control, &release);
        m_sendingRelease = false;
    }
}

void PressTracker::watchStandardPress(QWidget *w, QMouseEvent *event)
{
    // Only an enabled widget's left press counts, including the second press of a double-click,
    // and a widget already listed is not added again.
    if (event->button() != Qt::LeftButton || !w->isEnabled() || !repeatsWhileHeld(w) || isHeld(w))
        return;
    m_held.push_back({w, Qt::LeftButton, {}});
}

bool PressTracker::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        if (watched->isWidgetType())
            watchStandardPress(static_cast<QWidget *>(watched), static_cast<QMouseEvent *>(event));
        // Presses are never consumed; the widget still receives them.
        return false;
    }
    if (m_held.empty())
        return false;
    QWidget *w = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;
    switch (type) {
    case QEvent::MouseButtonRelease:
        if (w && !m_sendingRelease) {
            const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
            // A standard widget's own release: it ends its press itself.
            std::erase_if(m_held, [w](const Held &h) { return h.control == w && !h.end; });
            // The release of a held button that goes elsewhere was lost to the control.
            endWhere([w, button](const Held &h) { return h.button == button && h.control != w; });
        }
        break;
    case QEvent::MouseMove:
        // Moves with the button held belong to the pressed control: going elsewhere, they tell
        // that the mouse was taken from it.
        if (w && !m_sendingRelease) {
            const Qt::MouseButtons buttons = static_cast<QMouseEvent *>(event)->buttons();
            endWhere([w, buttons](const Held &h) {
                // A move over the control itself, anywhere inside it or over one of its ancestors
                // is not leaving. Only moves elsewhere with this entry's button down end it.
                return (buttons & h.button) && !within(w, h.control) && !h.control->isAncestorOf(w);
            });
        }
        break;
    case QEvent::UngrabMouse:
        if (w)
            endWhere([w](const Held &h) { return h.control == w; });
        break;
    case QEvent::WindowBlocked:
        // WindowBlocked on the application object ends everything; on a widget it ends only the
        // controls inside that widget.
        if (watched == qApp)
            endAll();
        else if (w)
            endWhere([w](const Held &h) { return within(w, h.control); });
        break;
    case QEvent::WindowDeactivate:
        if (w)
            endWhere([w](const Held &h) { return within(w, h.control); });
        break;
    case QEvent::ApplicationStateChange:
        if (watched == qApp && static_cast<QApplicationStateChangeEvent *>(event)->applicationState() != Qt::ApplicationActive)
            endAll();
        break;
    case QEvent::Show:
        // A popup opening ends every held control outside the popup and leaves presses within it.
        if (w && w->isWindow() && w->windowType() == Qt::Popup)
            endWhere([w](const Held &h) { return !within(w, h.control); });
        break;
    case QEvent::Hide:
        if (w)
            endWhere([w](const Held &h) { return within(w, h.control); });
        break;
    case QEvent::EnabledChange:
        if (w)
            endWhere([w](const Held &h) { return within(w, h.control) && !h.control->isEnabled(); });
        break;
    default:
        break;
    }
    return false;
}

} // namespace qv
