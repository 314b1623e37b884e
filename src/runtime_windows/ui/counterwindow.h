#pragma once
// "Counter Window": a whole number as six odometer digits copied from a digit strip. The engine
// writes the number as text into the hidden box Text1; a 10 ms tick redraws the digits from it.
#include <QPixmap>
#include <QWidget>
#include <memory>

class QLineEdit;

namespace qv {

class Clock;
class ClockTicker;

class CounterWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDigits = 6;

    CounterWindow(Clock &clock, QWidget *owner = nullptr);
    ~CounterWindow() override;

    QLineEdit *Text1 = nullptr;
    // The characters drawn now, left to right.
    QString shownDigits() const { return m_shown; }
    int keptValue() const { return m_kept; }
    // The digit strip: ten cells side by side holding 1..9, 0 in their top halves.
    static QPixmap digitStrip();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();
    void drawDigits(int n, int32_t value);

    QPixmap m_strip;
    QPixmap m_canvas;
    QString m_shown;
    int32_t m_kept = 0;
    std::unique_ptr<ClockTicker> m_timer;
};

} // namespace qv
