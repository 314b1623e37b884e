#pragma once
// What the user holds down on a control (an arrow, a track, a thumb, a button, a spinner's arrow),
// with the repeat and the glide that follow it, lasts only while the user's attention stays there.
// One watcher of the whole application ends it, as a release would and without a click or a step
// of its own, when the attention moves:
//   - a modal window opens over the control's window, or a question is put to the user: the
//     application object then receives WindowBlocked, also from questions that show no window;
//   - the control's window is deactivated (another window activated) or the application is left;
//   - a popup (a menu, a list) opens;
//   - the control or one of its ancestors is hidden or disabled;
//   - the control loses the mouse: the moves or the release of the held button go to another
//     widget.
// The program's own controls say when a press or glide begins and ends and how it is ended. A
// standard slider, scroll bar, spin box or auto-repeating button is followed without telling: its
// left press is seen on the way in, and it is ended with a release outside it.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace qv {

class PressTracker : public QObject
{
    Q_OBJECT
public:
    // The watcher of this application, created on first use.
    static PressTracker &instance();

    // A press or glide of the control begins (again); `end` ends it when the attention moves.
    // `button` is the mouse button held, or Qt::NoButton for a glide with nothing held.
    void begin(QWidget *control, Qt::MouseButton button, std::function<void()> end);
    // The control's press or glide has ended by itself (release, glide over).
    void finished(QWidget *control);
    bool isHeld(const QWidget *control) const;
    // A control is being destroyed: it is forgotten (creates no watcher).
    static void forget(QWidget *control);
    // Ends every press and glide now.
    void endAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PressTracker(QObject *parent);
    struct Held
    {
        QPointer<QWidget> control;
        Qt::MouseButton button = Qt::NoButton;
        std::function<void()> end; // empty: a standard widget, ended with a release outside it
    };
    // Ends the presses for which `hit` holds.
    void endWhere(const std::function<bool(const Held &)> &hit);
    void watchStandardPress(QWidget *w, QMouseEvent *event);

    std::vector<Held> m_held;
    bool m_sendingRelease = false;
};

} // namespace qv
