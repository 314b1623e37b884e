// The dialogs of the TIMER block (a delay with its keypad) and of the TON and TRESET blocks.
#include "base/prompter.h"
#include "controls/ui/pushbutton.h"
#include "dialogs/timerrules.h"
#include "dialogs/ui/dialogfamilies.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/cornerpictures.h"
#include "dialogs/ui/dialoglayout.h"
#include "document/block.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {

// This dialog edits the TIMER block: Timer1i holds the delay (slot 1) and Timer2i the unit letter
// (slot 2). Keypad presses edit the delay text through timerKeypadText, and the unit radios write
// their letter into Timer2i.
class DelayDialog : public BlockDialog
{
public:
    DelayDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Timer DELAY"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("Frame1"));
        auto *fv = new QVBoxLayout(f);
        auto *top = new QHBoxLayout;
        top->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Delay Value:")));
        // The delay combo is kept as a member because the keypad handlers and activateExtra reach
        // it later.
        m_delay = combo(QStringLiteral("Timer1i"));
        m_delay->setFont(boldFont(QStringLiteral("Arial"), 12));
        top->addWidget(m_delay, 1);
        top->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Measure:")));
        m_unit = lineEdit(QStringLiteral("Timer2i"));
        m_unit->setAlignment(Qt::AlignCenter);
        m_unit->setMaximumWidth(40);
        top->addWidget(m_unit);
        fv->addLayout(top);

        // The keypad's keys keep their design width, side by side; the units stand to their right.
        auto *lower = new QHBoxLayout;
        auto *pad = new QGridLayout;
        pad->setHorizontalSpacing(0);
        const QStringList keys{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "."};
        // The first ten captions fill two rows of five with row i / 5 and column i % 5, so "1" to
        // "5" go in row 0 and "6" to "0" in row 1. "." takes row 2, column 0.
        for (int i = 0; i < keys.size(); ++i) {
            // Object names run Command1 to Command11 by position. Command12 is Clear, Command14 is
            // the comma, and Command13 is the exit button named in registerTimerDialogs.
            QPushButton *k = key(QStringLiteral("Command%1").arg(i + 1), keys.at(i));
            if (i < 10)
                pad->addWidget(k, i / 5, i % 5);
            else
                pad->addWidget(k, 2, 0);
        }
        pad->addWidget(key(QStringLiteral("Command14"), QStringLiteral(",")), 2, 1);
        QPushButton *clear = key(QStringLiteral("Command12"), QStringLiteral("Clear"));
        // 1455 / 15 is 97 pixels, wider than the 33-pixel keys, and Clear spans columns 2 to 4 of
        // row 2.
        clear->setFixedWidth(1455 / 15);
        pad->addWidget(clear, 2, 2, 1, 3);
        lower->addLayout(pad);
        lower->addStretch(1);

        auto *unitColumn = new QVBoxLayout;
        const QStringList units{"Second", "Minutes", "Hours"};
        const QStringList letters{"S", "M", "H"};
        // Only "Second" (Option9) is enabled; "Minutes" and "Hours" show but cannot be chosen.
        for (int i = 0; i < 3; ++i) {
            auto *o = new QRadioButton(units.at(i), f);
            o->setObjectName(QStringLiteral("Option%1").arg(9 + i));
            o->setEnabled(i == 0);
            // The handler acts only on the radio that turns on, writing that radio's letter, which
            // it captures by value.
            connect(o, &QRadioButton::toggled, this, [this, letter = letters.at(i)](bool on) {
                if (on)
                    m_unit->setText(letter);
            });
            unitColumn->addWidget(o);
        }
        lower->addLayout(unitColumn);
        fv->addLayout(lower);
        v->addWidget(f);
        v->addWidget(okExitRow());
        // This must come after the connect loop, or the toggled signal would reach no handler and
        // the unit box would stay empty.
        setChecked(QStringLiteral("Option9"), true); // Load: "Second", which writes "S"
        setTwipSize(5175, 3510);
    }

    void activateExtra() override { m_delay->setFocus(); }

private:
    // Keys take no focus and are never the default, so the delay box keeps the caret and Return
    // does not press a key. One-character keys are fixed at 495 / 15 = 33 pixels.
    QPushButton *key(const QString &name, const QString &caption)
    {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        if (caption.size() == 1)
            b->setFixedWidth(495 / 15);
        // Each press replaces the delay's edit text with what timerKeypadText makes of the current
        // text and this key's caption.
        connect(b, &QPushButton::clicked, this, [this, caption] {
            m_delay->setEditText(timerKeypadText(m_delay->currentText(), caption));
        });
        return b;
    }

    QComboBox *m_delay;
    QLineEdit *m_unit;
};

// One form edits both TON and TRESET blocks. The hidden label m_kind holds "TSET" or "TRESET":
// Set, Reset and fillExtra write it, showFrames shows the matching frame, and okAllowed and
// writeExtra pass it to timerDialogOk.
class OnDelayTimerDialog : public BlockDialog
{
public:
    OnDelayTimerDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Time ON Delay"));
        auto *v = new QVBoxLayout(this);
        auto *top = new QHBoxLayout;
        PushButton *set = button(QStringLiteral("Command2"), QStringLiteral("Set"));
        PushButton *reset = button(QStringLiteral("Command3"), QStringLiteral("Reset"));
        top->addWidget(set);
        top->addWidget(reset);
        v->addLayout(top);

        m_set = namedFrame(this, QStringLiteral("frame(1)"), QStringLiteral("SET Timer"));
        auto *g1 = new QGridLayout(m_set);
        QLabel *hint = label(QStringLiteral("Label2"), QStringLiteral("Select Timer variable from the list"));
        hint->setStyleSheet(QStringLiteral("color: #000080"));
        hint->setFont(narrowFont(hint->font().pointSizeF()));
        g1->addWidget(hint, 0, 0, 1, 2);
        g1->addWidget(label(QStringLiteral("lblDefVarName"), QStringLiteral("Variable name:")), 1, 0);
        QComboBox *timers = combo(QStringLiteral("cboxVarName"));
        // Ten timer names, TM0 to TM9, are listed. Index -1 and empty edit text leave none of them
        // chosen at first.
        for (int i = 0; i < 10; ++i)
            timers->addItem(QStringLiteral("TM%1").arg(i));
        timers->setMinimumContentsLength(4); // "TM0" to "TM9"
        timers->setCurrentIndex(-1);
        timers->setEditText(QString());
        g1->addWidget(timers, 1, 1);
        g1->addWidget(label(QStringLiteral("lblDefValue"), QStringLiteral("Key in value in Second:")), 2, 0);
        g1->addWidget(lineEdit(QStringLiteral("txtVarValue")), 2, 1);
        v->addWidget(m_set);

        m_reset = namedFrame(this, QStringLiteral("frame(2)"), QStringLiteral("RESET Timer"));
        auto *g2 = new QGridLayout(m_reset);
        g2->addWidget(label(QStringLiteral("lblMathOp1"), QStringLiteral("Timer Variable")), 0, 0);
        g2->addWidget(combo(QStringLiteral("cboxOperand1")), 0, 1);
        v->addWidget(m_reset);

        // The kind text starts empty, so both frames stay hidden until Set, Reset or a loaded
        // block picks a kind.
        m_kind = label(QStringLiteral("Label1"), QString());
        m_kind->hide();
        v->addStretch(1);
        v->addWidget(withCornerPicture(okExitRow(), CornerPicture::Clock));

        connect(set, &QAbstractButton::clicked, this, [this] { setKind(QStringLiteral("TSET")); });
        connect(reset, &QAbstractButton::clicked, this, [this] { setKind(QStringLiteral("TRESET")); });
        showFrames();
        setTwipSize(3690, 3315, {m_set, m_reset});
    }

    void fillExtra(const Block &b) override
    {
        // A block with any other action leaves the kind and the boxes as they were.
        if (b.action == u"TON") {
            setKind(QStringLiteral("TSET"));
            setText(QStringLiteral("cboxVarName"), b.param(1));
            setText(QStringLiteral("txtVarValue"), b.param(2));
        } else if (b.action == u"TRESET") {
            setKind(QStringLiteral("TRESET"));
            setText(QStringLiteral("cboxOperand1"), b.param(1));
        }
    }

    // The dialog is refused only when timerDialogOk answers Refuse for the current kind and preset
    // text. In that case the user is told kPresetNotNumeric (if there is a prompter), the preset
    // box is cleared, and the dialog stays open.
    bool okAllowed() override
    {
        if (timerDialogOk(m_kind->text(), text(QStringLiteral("txtVarValue"))).action != TimerDialogOk::Action::Refuse)
            return true;
        if (ctx().prompter)
            ctx().prompter->inform(kPresetNotNumeric);
        setText(QStringLiteral("txtVarValue"), QString());
        return false;
    }

    void writeExtra(Block &b) override
    {
        // The same call as in okAllowed keeps the write consistent with the check. TON stores the
        // timer and preset in slots 1 and 2, TRESET stores the timer in slot 1, and any other
        // answer leaves the block unchanged.
        switch (timerDialogOk(m_kind->text(), text(QStringLiteral("txtVarValue"))).action) {
        case TimerDialogOk::Action::WriteTon:
            b.action = QStringLiteral("TON");
            b.setParam(1, text(QStringLiteral("cboxVarName")));
            b.setParam(2, text(QStringLiteral("txtVarValue")));
            break;
        case TimerDialogOk::Action::WriteTreset:
            b.action = QStringLiteral("TRESET");
            b.setParam(1, text(QStringLiteral("cboxOperand1")));
            break;
        default:
            break;
        }
    }

    // Frame visibility is applied again each time the dialog is activated.
    void activateExtra() override { showFrames(); }

private:
    void setKind(const QString &kind)
    {
        m_kind->setText(kind);
        showFrames();
    }
    // An empty kind, or any other text, hides both frames.
    void showFrames()
    {
        m_set->setVisible(m_kind->text() == u"TSET");
        m_reset->setVisible(m_kind->text() == u"TRESET");
    }

    QGroupBox *m_set;
    QGroupBox *m_reset;
    QLabel *m_kind;
};

} // namespace

void registerTimerDialogs(DialogCatalog &catalog)
{
    DialogSpec delay = fixedCodeSpec(QStringLiteral("Form1"), QStringLiteral("TIMER"));
    delay.bindings = {varBox(QStringLiteral("Timer1i"), 1), textBox(QStringLiteral("Timer2i"), 2)};
    // The exit button is Command13 because Command12 is the keypad's Clear key.
    delay.exitButton = QStringLiteral("Command13");
    catalog.add({delay, makeDialog<DelayDialog>(), {}});

    DialogSpec on;
    on.name = QStringLiteral("frmRTimer");
    // Listing both codes lets this one dialog open for TON and for TRESET blocks.
    on.editCodes = {QStringLiteral("TON"), QStringLiteral("TRESET")};
    // The kind word decides the code and the slots (writeExtra); the table only keeps the lists.
    on.bindings = {recentOnly(QStringLiteral("cboxVarName"), RecentList::None, RecentList::VarsVals),
                   recentOnly(QStringLiteral("cboxOperand1"), RecentList::VarsVals, RecentList::VarsVals)};
    catalog.add({on, makeDialog<OnDelayTimerDialog>(), {}});
}

} // namespace qv
