#pragma once
// A user's hand on a standard scroll bar or spin box: thumb drags, arrow and track clicks and wheel notches,
// as real mouse events on the widget.
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <QtTest>

namespace qvtest {

inline QRect scrollBarPart(QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

// An arrow of a spin box, both arrows drawn enabled.
inline QRect spinBoxPart(QSpinBox *box, QStyle::SubControl part)
{
    QStyleOptionSpinBox opt;
    opt.initFrom(box);
    opt.subControls = QStyle::SC_All;
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    opt.buttonSymbols = box->buttonSymbols();
    opt.frame = box->hasFrame();
    return box->style()->subControlRect(QStyle::CC_SpinBox, &opt, part, box);
}

// Presses the thumb, moves it along in `moves` steps of `stepPixels` each, then drops it.
inline void dragThumb(QScrollBar *bar, int stepPixels, int moves)
{
    const QPoint start = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    const QPoint along = bar->orientation() == Qt::Horizontal ? QPoint(stepPixels, 0) : QPoint(0, stepPixels);
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    QPoint at = start;
    for (int i = 0; i < moves; ++i) {
        at += along;
        QTest::mouseMove(bar, at);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
}

inline void clickPart(QScrollBar *bar, QStyle::SubControl part)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, part).center());
}

// One notch of the wheel over the bar (away from the user for a positive count).
inline void wheelNotch(QWidget *target, int notches)
{
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent ev(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &ev);
}

} // namespace qvtest
