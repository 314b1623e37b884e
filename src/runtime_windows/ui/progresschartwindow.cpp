/*
 * Builds one of the two Progress Chart tool windows, chosen by which. Each shows a progress bar
 * with a maximum of 1023 and a boxed label beside it. setProgress fills that label with text the
 * caller supplies. The first window differs from the second in its name, title, white background
 * and bar colour. On the first show the window is placed centred over its owner.
 */
#include "runtime_windows/ui/progresschartwindow.h"

#include "base/ui/colours.h"
#include "base/ui/fixedwindow.h"
#include "base/ui/placement.h"
#include "controls/ui/progressbar.h"

#include <QLabel>

namespace qv {

ProgressChartWindow::ProgressChartWindow(int which, QWidget *owner)
    : QWidget(owner, kFixedToolWindow)
{
    // Only 2 builds the second window; 1 and every other value build the first.
    const bool first = which != 2;
    setUpFixedWindow(*this, first ? QStringLiteral("ProgressChart") : QStringLiteral("ProgressChart2"),
                     first ? QStringLiteral("Progress Chart 1") : QStringLiteral("Progress Chart 2"),
                     QSize(4020 / 15, 495 / 15 + 4));
    if (first)
        fillBackground(this, 0x00FFFFFF);
    cProcessbar1 = new ProgressBar(this);
    cProcessbar1->setObjectName(QStringLiteral("cProcessbar1"));
    // setProgress passes values straight through, so the bar is scaled for 0 to 1023.
    cProcessbar1->setMax(1023);
    cProcessbar1->setBarColor(toQColor(first ? 0x00FF8080 : 0x00FF80FF));
    cProcessbar1->setShowText(false); // the label beside it shows the number
    cProcessbar1->setGeometry(6, 10, 3015 / 15, 255 / 15);
    valueLabel = new QLabel(QStringLiteral("0"), this);
    valueLabel->setObjectName(first ? QStringLiteral("dValue") : QStringLiteral("dValue2"));
    valueLabel->setFrameShape(QFrame::Box);
    valueLabel->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial Narrow"));
    f.setPointSizeF(9.75);
    valueLabel->setFont(f);
    valueLabel->setAutoFillBackground(true);
    QPalette lp = valueLabel->palette();
    lp.setColor(QPalette::Window, toQColor(0x80000005, lp));
    lp.setColor(QPalette::WindowText, toQColor(0x80000008, lp));
    valueLabel->setPalette(lp);
    // x is the bar's 6 plus its 201 pixel width plus an 8 pixel gap, so 215.
    valueLabel->setGeometry(6 + 3015 / 15 + 8, 10, 735 / 15, 255 / 15);
}

void ProgressChartWindow::setProgress(int value, const QString &label)
{
    cProcessbar1->setValue(value);
    // The label shows the caller's text, not the bar's value, so the two are set independently.
    valueLabel->setText(label);
}

void ProgressChartWindow::showEvent(QShowEvent *event)
{
    placeOnce(*this, m_placed, FirstPlace::CentredOnOwner);
    QWidget::showEvent(event);
}

} // namespace qv
