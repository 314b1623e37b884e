#pragma once
// "Progress Chart 1" and "Progress Chart 2": one number from 0 to 1023 as a horizontal bar, with
// the full number beside it. The engine writes W5 into the first and W6 into the second.
#include <QWidget>

class QLabel;

namespace qv {

class ProgressBar;

class ProgressChartWindow : public QWidget
{
    Q_OBJECT
public:
    // which: 1 or 2.
    explicit ProgressChartWindow(int which, QWidget *owner = nullptr);

    ProgressBar *cProcessbar1 = nullptr;
    QLabel *valueLabel = nullptr; // dValue or dValue2

    void setProgress(int value, const QString &label);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_placed = false;
};

} // namespace qv
