/*
 * Checks, for five kinds of control held down by the mouse and ten ways the user's attention can
 * move away, that the press ends as a release would and nothing steps afterwards. makeHeld builds
 * each control under a given parent, together with a Held record of closures that read its value
 * and pressed look and count its signals. The data function crosses every kind with every move.
 * The test slot presses, applies the move, lets time pass, restores the attention, releases late,
 * and then presses the opposite part. The custom controls advance through timers.advance, while
 * QScrollBar and QSpinBox get real waits.
 */
#include <QtTest>

#include "base/prompter.h"
#include "controls/controltimer.h"
#include "controls/ui/plainscrollbar.h"
#include "controls/ui/pushbutton.h"
#include "controls/ui/skinnedscrollbar.h"
#include "controls/ui/smoothscrollbar.h"
#include "support/sliderinput.h"

#include <QMenu>
#include <QSpinBox>

#include <functional>
#include <memory>

using namespace qv;

namespace {

// One kind of control that the user can hold down, as the test drives it.
struct Held
{
    // The widget is owned by the parent passed to makeHeld, not by Held.
    QWidget *control = nullptr;
    QPoint holdAt, backAt;                // the part held, and the part that steps back
    std::function<void()> run;            // lets the control's timers run for a good while
    std::function<bool()> drawnPressed;   // empty: the look cannot be read
    std::function<int()> value;
    // changes counts Change or valueChanged, or MouseDown for the button; clicks is counted only
    // for the button.
    int changes = 0, clicks = 0;
    int mouseUps = -1;                    // -1: the control raises no MouseUp
    std::function<void()> onChange;       // the host's handler of a change (or of the press)
};

// Each name must match a branch in makeHeld; any name that matches none, here "button", falls
// through to the push-button branch.
const char *const kKinds[] = {"smooth bar", "skinned bar", "standard bar", "spinner", "button"};
// "own change asks a question" has no branch in the test slot: its effect comes from onChange
// putting a question during the first change.
const char *const kMoves[] = {"modal window",        "question put",   "own change asks a question",
                              "other window active", "application left", "popup menu",
                              "bar hidden",          "ancestor disabled", "mouse taken elsewhere",
                              "release elsewhere"};

// Used as run for the standard bar and the spinner, whose repeats are not driven by
// timers.advance.
void realWait() { QTest::qWait(700); } // past the standard widgets' repeat threshold

// Returns the record for kind with its widget created inside parent. timers is captured by
// reference in run, so it must outlive the record.
std::unique_ptr<Held> makeHeld(const QString &kind, QWidget *parent, SteppedTimerSource &timers)
{
    auto h = std::make_unique<Held>();
    Held *raw = h.get();
    // Counts each change before calling the test's handler, so a handler set by the test already
    // sees the new count.
    auto changed = [raw] {
        ++raw->changes;
        if (raw->onChange)
            raw->onChange();
    };
    if (kind == QLatin1String("smooth bar")) {
        auto *bar = new SmoothScrollBar(Qt::Vertical, parent);
        bar->setGeometry(0, 0, 17, 200);
        bar->setMax(1000);
        bar->setValue(500);
        bar->setSmoothScrollFactor(1);
        QObject::connect(bar, &SmoothScrollBar::Change, changed);
        // 0 marks a kind that raises MouseUp; the others keep -1, and the final MouseUp check is
        // skipped for them.
        h->mouseUps = 0;
        QObject::connect(bar, &SmoothScrollBar::MouseUp, [raw] { ++raw->mouseUps; });
        h->control = bar;
        // Hold near the bottom end of the 200-pixel bar and step back from near the top, so the
        // last press should lower the value.
        h->holdAt = QPoint(8, 190);
        h->backAt = QPoint(8, 8);
        h->run = [&timers] { timers.advance(2000); };
        h->drawnPressed = [bar] { return bar->partPressed(scrollrules::PartArrow2); };
        h->value = [bar] { return bar->Value(); };
    } else if (kind == QLatin1String("skinned bar")) {
        auto *bar = new SkinnedScrollBar(parent);
        bar->setGeometry(0, 0, 17, 81);
        bar->setValue(50);
        QObject::connect(bar, &SkinnedScrollBar::Change, changed);
        h->control = bar;
        h->holdAt = QPoint(8, 72);
        h->backAt = QPoint(8, 8);
        h->run = [&timers] { timers.advance(2000); };
        h->drawnPressed = [bar] { return bar->partState(SkinnedScrollBar::SecondArrow) == SkinnedScrollBar::Pressed; };
        h->value = [bar] { return int(bar->Value()); };
    } else if (kind == QLatin1String("standard bar")) {
        // No drawnPressed is set, so the pressed-look checks are skipped for the standard bar and
        // the spinner.
        auto *bar = new PlainScrollBar(Qt::Vertical, parent);
        bar->setGeometry(0, 0, 17, 200);
        bar->setRange(0, 1000);
        bar->setValue(500);
        QObject::connect(bar, &QScrollBar::valueChanged, changed);
        h->control = bar;
        // The arrow positions come from the running style's own geometry, so the points land on
        // the arrows whatever style is active.
        h->holdAt = qvtest::scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center();
        h->backAt = qvtest::scrollBarPart(bar, QStyle::SC_ScrollBarSubLine).center();
        h->run = realWait;
        h->value = [bar] { return bar->value(); };
    } else if (kind == QLatin1String("spinner")) {
        auto *box = new QSpinBox(parent);
        box->setGeometry(0, 0, 80, 30);
        box->setRange(0, 1000);
        box->setValue(500);
        QObject::connect(box, &QSpinBox::valueChanged, changed);
        h->control = box;
        h->holdAt = qvtest::spinBoxPart(box, QStyle::SC_SpinBoxUp).center();
        h->backAt = qvtest::spinBoxPart(box, QStyle::SC_SpinBoxDown).center();
        h->run = realWait;
        h->value = [box] { return box->value(); };
    } else {
        auto *button = new PushButton(QStringLiteral("Go"), parent);
        button->setGeometry(0, 0, 80, 30);
        // For the button a press counts as the change, so the first press gives changes 1. Its
        // value stays 0, and the last check judges it by clicks instead.
        QObject::connect(button, &PushButton::MouseDown, changed);
        QObject::connect(button, &QPushButton::clicked, [raw] { ++raw->clicks; });
        h->mouseUps = 0;
        QObject::connect(button, &PushButton::MouseUp, [raw] { ++raw->mouseUps; });
        h->control = button;
        // A button has one part, so the hold and the next press both land in its middle.
        h->holdAt = h->backAt = QPoint(40, 15);
        h->run = [&timers] { timers.advance(2000); };
        h->drawnPressed = [button] { return button->showsPressed(); };
        h->value = [] { return 0; };
    }
    return h;
}

} // namespace

// One rule for every control the user holds down: where the attention moves, the press ends as a
// release would, nothing more steps or repeats, and the next press acts on the part it lands on.
class TestPressEnds : public QObject
{
    Q_OBJECT

private slots:
    void pressEndsWhereTheAttentionMoves_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("move");
        for (const char *kind : kKinds)
            for (const char *move : kMoves)
                QTest::addRow("%s, %s", kind, move) << QString::fromLatin1(kind) << QString::fromLatin1(move);
    }
    // Sequence: press and take the first step, apply the move, expect at most that one change and
    // no pressed look, run the timers and expect no more changes, then undo the move, release
    // late, and expect no step, no click and one MouseUp. Finally press the back part and expect
    // the value to drop, or one click for the button.
    void pressEndsWhereTheAttentionMoves()
    {
        QFETCH(QString, kind);
        QFETCH(QString, move);
        SteppedTimerSource timers;
        // The Held run closures advance this same timers object.
        ScopedTimerSource use(timers);
        // The prompter records each question in asked. The final check expects exactly one
        // question for both moves whose names contain "question".
        ScriptedPrompter prompter;
        QWidget form;
        form.resize(200, 220);
        // holder is the ancestor that "ancestor disabled" turns off; sibling lies outside it and
        // takes the mouse or the release.
        auto *holder = new QWidget(&form);
        holder->setGeometry(0, 0, 100, 210);
        auto *sibling = new QWidget(&form);
        sibling->setGeometry(120, 0, 60, 60);
        std::unique_ptr<Held> h = makeHeld(kind, holder, timers);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget otherWindow;
        otherWindow.resize(50, 50);
        QMenu menu;
        menu.addAction(QStringLiteral("Item"));

        // asked lets only the first change put the question; further changes would add more and
        // break the count of one.
        bool asked = false;
        if (move == QLatin1String("own change asks a question")) {
            h->onChange = [&] {
                if (!asked) {
                    asked = true;
                    prompter.ask(Prompt{PromptIcon::Warning, {}, QStringLiteral("Device not Ready"), PromptButtons::Ok});
                }
            };
        }
        const int before = h->value();
        QTest::mousePress(h->control, Qt::LeftButton, {}, h->holdAt);
        timers.advance(100); // the first step of every kind of bar
        // With the question-asking handler, the question may come during the first step, so the
        // step and look checks are skipped for that move.
        if (move != QLatin1String("own change asks a question"))
            QCOMPARE(h->changes, 1);
        if (h->drawnPressed && move != QLatin1String("own change asks a question"))
            QVERIFY(h->drawnPressed());

        bool released = false;
        if (move == QLatin1String("modal window")) {
            otherWindow.setWindowModality(Qt::ApplicationModal);
            otherWindow.show();
        } else if (move == QLatin1String("question put")) {
            prompter.ask(Prompt{PromptIcon::Warning, {}, QStringLiteral("Mail failed"), PromptButtons::Ok});
        } else if (move == QLatin1String("other window active")) {
            otherWindow.show();
            otherWindow.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
        } else if (move == QLatin1String("application left")) {
            QApplicationStateChangeEvent left(Qt::ApplicationInactive);
            QCoreApplication::sendEvent(qApp, &left);
        } else if (move == QLatin1String("popup menu")) {
            menu.popup(form.mapToGlobal(QPoint(150, 150)));
        } else if (move == QLatin1String("bar hidden")) {
            h->control->hide();
        } else if (move == QLatin1String("ancestor disabled")) {
            holder->setEnabled(false);
        } else if (move == QLatin1String("mouse taken elsewhere")) {
            QTest::mouseMove(sibling, QPoint(5, 5));
        } else if (move == QLatin1String("release elsewhere")) {
            QTest::mouseRelease(sibling, Qt::LeftButton, {}, QPoint(5, 5));
            released = true;
        }
        const int changesAtTheMove = h->changes;
        // The one step taken at the press is allowed; the move itself must add none.
        QVERIFY(changesAtTheMove <= 1);
        if (h->drawnPressed)
            QVERIFY(!h->drawnPressed());
        // Gives any repeat timers ample time; an unchanged count shows that repeating stopped at
        // the move.
        h->run();
        QCOMPARE(h->changes, changesAtTheMove);
        const int stoppedAt = h->value();

        // The attention comes back; the late release does nothing more.
        menu.close();
        otherWindow.hide();
        holder->setEnabled(true);
        h->control->show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // For "release elsewhere" the button already went up over the sibling, so no second
        // release is sent.
        if (!released)
            QTest::mouseRelease(h->control, Qt::LeftButton, {}, h->holdAt);
        h->run();
        QCOMPARE(h->changes, changesAtTheMove);
        QCOMPARE(h->value(), stoppedAt);
        // The ended press must not turn into a click, even for the button released over itself.
        QCOMPARE(h->clicks, 0);
        if (h->mouseUps >= 0)
            QCOMPARE(h->mouseUps, 1); // the press ended once, as at its release
        QCOMPARE(prompter.asked.size(), move.contains(QLatin1String("question")) ? 1 : 0);

        // The next press acts on the part it lands on.
        QTest::mouseClick(h->control, Qt::LeftButton, {}, h->backAt);
        h->run();
        if (kind == QLatin1String("button"))
            QCOMPARE(h->clicks, 1);
        else
            QVERIFY2(h->value() < stoppedAt, qPrintable(QStringLiteral("%1 -> %2 (from %3)").arg(stoppedAt).arg(h->value()).arg(before)));
    }
};

QTEST_MAIN(TestPressEnds)
#include "tst_pressends.moc"
