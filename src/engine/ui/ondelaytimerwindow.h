#pragma once
// "Time ON Delay": one row per on-delay timer with its preset, elapsed seconds and state. The
// window has no behaviour of its own; it shows the OnDelayTimers model, so it may be created at
// any time and shows the rows as they are. Closing it discards it.
#include <QPointer>
#include <QWidget>
#include <array>

class QLineEdit;

namespace qv {

class OnDelayTimers;

class OnDelayTimerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit OnDelayTimerWindow(OnDelayTimers *timers, QWidget *owner = nullptr);

    // The single window: created (hidden) on first use, again after it was closed.
    static OnDelayTimerWindow *instance(OnDelayTimers *timers, QWidget *owner);
    // Shows the single window modeless over its owner (brought forward when already shown).
    static OnDelayTimerWindow *showWindow(OnDelayTimers *timers, QWidget *owner);

    QLineEdit *box(int number) const; // Text1 .. Text30

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showRow(int n);

    QPointer<OnDelayTimers> m_timers;
    std::array<QLineEdit *, 30> m_boxes{};
    bool m_placed = false;
};

} // namespace qv
