// The dialogs of the board's digital blocks: ArDIO-ON/OFF, PulseOUT, SHIFT-ON/OFF and aINP.
#include "dialogs/ui/dialogfamilies.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/dialoglayout.h"
#include "dialogs/ui/lamps.h"
#include "dialogs/ui/typinglimit.h"
#include "document/block.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace qv {

namespace {

// Index k ties together the k-th pin value, its label edit and its option row. The digital output
// and pulse dialogs store kOutPins[k] in parameter 1, and the label edits map to parameters 3
// onward.
const QStringList kOutPins{"6", "7", "8", "9", "10"};
const QStringList kOutLabels{"O6_label", "O7_label", "O8_label", "O9_label", "O10_label"};
// DigitalInputDialog stores these through its hidden cboxVarName, while its row captions show the
// bare numbers 2 to 5.
const QStringList kInPins{"PIN2", "PIN3", "PIN4", "PIN5"};
const QStringList kInLabels{"P2_label", "P3_label", "P4_label", "P5_label"};

QGroupBox *greenFrame(QWidget *parent, const QString &name, const QString &caption)
{
    QGroupBox *f = namedFrame(parent, name, caption);
    f->setStyleSheet(QStringLiteral("QGroupBox { color: green; }"));
    return f;
}

// The heads over the pin rows of the digital output and input dialogs.
void pinHeads(BlockDialog *d, QGridLayout *g)
{
    g->addWidget(d->label(QStringLiteral("Label1"), QStringLiteral("PIN")), 0, 0);
    QLabel *pick = d->label(QStringLiteral("Label4"), QStringLiteral("Clcik Here to select"));
    pick->setStyleSheet(QStringLiteral("background: #ffc0c0"));
    g->addWidget(pick, 0, 2);
    g->addWidget(d->label(QStringLiteral("Label3"), QStringLiteral("LABEL")), 0, 3);
}

// The ON/OFF order matches ArDIO-ON/ArDIO-OFF and SHIFT-ON/SHIFT-OFF in the specs that name
// cboxStringOperation. Index 0 makes each dialog start on ON.
QComboBox *logicList(BlockDialog *d, QBoxLayout *into)
{
    into->addWidget(d->label(QStringLiteral("lblStringOperation"), QStringLiteral("Logic")));
    QComboBox *c = d->combo(QStringLiteral("cboxStringOperation"), false);
    c->addItems({QStringLiteral("ON"), QStringLiteral("OFF")});
    c->setCurrentIndex(0);
    into->addWidget(c);
    return c;
}

class BoardOutputDialog : public BlockDialog
{
public:
    BoardOutputDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Arduino Digital Output "));
        auto *v = new QVBoxLayout(this);
        QGroupBox *outer = greenFrame(this, QStringLiteral("frame(3)"),
                                      QStringLiteral("Select connected PIN and logic status - Label optional"));
        auto *h = new QHBoxLayout(outer);
        QGroupBox *rows = namedFrame(outer, QStringLiteral("Frame1"));
        auto *g = new QGridLayout(rows);
        pinHeads(this, g);
        m_lamps = new OptionLamps(rows, QStringLiteral("Option1"), numberedCaptions(QStringLiteral("Output "), 5),
                                  arrayNames(QStringLiteral("Image3"), 5), LampColour::Red);
        for (int k = 0; k < 5; ++k) {
            QLabel *pin = label(QStringLiteral("Label2(%1)").arg(k), kOutPins.at(k));
            pin->setParent(rows);
            g->addWidget(pin, k + 1, 0);
            g->addWidget(m_lamps->lamp(k), k + 1, 1);
            g->addWidget(m_lamps->option(k), k + 1, 2);
            QLineEdit *e = lineEdit(kOutLabels.at(k));
            e->setParent(rows);
            g->addWidget(e, k + 1, 3);
        }
        h->addWidget(rows, 1);
        auto *right = new QVBoxLayout;
        logicList(this, right);
        right->addStretch(1);
        h->addLayout(right);
        v->addWidget(outer);
        v->addWidget(okExitRow());
        setTwipSize(6750, 3900);
    }

    // Clears all five label edits first, so if the stored pin is not found they stay empty. Pin
    // k's label lives in parameter 3 + k. For example, a parameter 1 of 8 gives k = 2 and loads
    // parameter 5 into O8_label.
    void fillExtra(const Block &b) override
    {
        for (const QString &l : kOutLabels)
            setText(l, QString());
        const int k = int(kOutPins.indexOf(b.param(1)));
        if (k < 0)
            return;
        setText(kOutLabels.at(k), b.param(3 + k));
        m_lamps->select(k);
    }

    // Writes all five label edits to parameters 3 to 7 whatever pin is chosen, so labels typed for
    // other pins are kept too. Parameter 1 changes only when an option is chosen.
    void writeExtra(Block &b) override
    {
        const int k = m_lamps->selected();
        if (k >= 0)
            b.setParam(1, kOutPins.at(k));
        for (int i = 0; i < 5; ++i)
            b.setParam(3 + i, text(kOutLabels.at(i)));
    }

private:
    OptionLamps *m_lamps;
};

class PulseOutDialog : public BlockDialog
{
public:
    PulseOutDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("PulseOUT"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *outer = greenFrame(this, QStringLiteral("frame(3)"), QStringLiteral("Select connected PIN and the frequency timimg"));
        auto *h = new QHBoxLayout(outer);
        QGroupBox *rows = namedFrame(outer, QStringLiteral("Frame1"));
        auto *g = new QGridLayout(rows);
        g->addWidget(label(QStringLiteral("Label1"), QStringLiteral("PIN")), 0, 2);
        m_lamps = new OptionLamps(rows, QStringLiteral("Option1"), numberedCaptions(QStringLiteral("Output "), 5),
                                  arrayNames(QStringLiteral("Image3"), 5), LampColour::Red);
        // Lamps and options fill columns 0 and 1 from row 1, with the pin numbers beside them in
        // column 2 under the PIN head.
        m_lamps->addRows(g, 1, 0, 1);
        for (int k = 0; k < 5; ++k)
            g->addWidget(label(QStringLiteral("Label2(%1)").arg(k), kOutPins.at(k)), k + 1, 2);
        h->addWidget(rows, 1);
        auto *right = new QVBoxLayout;
        right->addWidget(label(QStringLiteral("lblStringOperation"), QStringLiteral("Timing")));
        // Filled from pulseTimings with the first entry shown. The registration binds its text to
        // parameter 2.
        QComboBox *c = combo(QStringLiteral("cboxStringOperation"));
        c->addItems(pulseTimings());
        c->setCurrentIndex(0);
        right->addWidget(c);
        right->addStretch(1);
        h->addLayout(right);
        v->addWidget(outer);
        v->addWidget(okExitRow());
        setTwipSize(5175, 3615);
    }

    void fillExtra(const Block &b) override { m_lamps->select(int(kOutPins.indexOf(b.param(1)))); }

    void writeExtra(Block &b) override
    {
        const int k = m_lamps->selected();
        if (k >= 0)
            b.setParam(1, kOutPins.at(k));
    }

private:
    OptionLamps *m_lamps;
};

class ShiftOutDialog : public BlockDialog
{
public:
    ShiftOutDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Shfit Register Output Bits"));
        auto *v = new QVBoxLayout(this);
        QLabel *head = label(QStringLiteral("Label2"), QStringLiteral("Select Output bit or variable name from the list"));
        head->setStyleSheet(QStringLiteral("background: #404040; color: white; font-weight: bold; padding: 2px"));
        v->addWidget(head);
        QGroupBox *outer = namedFrame(this, QStringLiteral("frame(3)"));
        auto *h = new QHBoxLayout(outer);
        QGroupBox *rows = namedFrame(outer, QStringLiteral("Frame1"));
        auto *g = new QGridLayout(rows);
        m_lamps = new OptionLamps(rows, QStringLiteral("Option1"), numberedCaptions(QStringLiteral("Output "), 8),
                                  arrayNames(QStringLiteral("Image3"), 8), LampColour::Red);
        m_lamps->addRows(g, 0, 0, 1);
        h->addWidget(rows);
        auto *right = new QVBoxLayout;
        right->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Variable Name")));
        right->addWidget(combo(QStringLiteral("BitNo")));
        logicList(this, right);
        right->addStretch(1);
        h->addLayout(right, 1);
        v->addWidget(outer);
        QLabel *chip = label(QStringLiteral("Image4"), QStringLiteral("74HC595"));
        chip->setStyleSheet(QStringLiteral("background: #202020; color: #e0e0e0; font: bold 8pt monospace; padding: 3px"));
        auto *bottom = new QHBoxLayout;
        bottom->addWidget(chip);
        bottom->addWidget(okExitRow(), 1);
        v->addLayout(bottom);
        setTwipSize(4590, 5010);
    }

    // A non-empty parameter 2 is a variable name and takes priority: it fills BitNo and no option
    // is selected. Otherwise parameter 1 is compared with 0 to 7, so a parameter 1 of 5 selects
    // option 5.
    void fillExtra(const Block &b) override
    {
        if (!b.param(2).isEmpty()) {
            setText(QStringLiteral("BitNo"), b.param(2));
            return;
        }
        for (int k = 0; k < 8; ++k)
            if (b.param(1) == QString::number(k))
                m_lamps->select(k);
    }

    // Parameter 2 always takes BitNo, even when it is empty. Parameter 1 gets the option's number
    // only when BitNo is empty. With BitNo set to x and option 3 chosen, parameter 2 becomes x and
    // parameter 1 keeps its old value.
    void writeExtra(Block &b) override
    {
        const QString bit = text(QStringLiteral("BitNo"));
        const int k = m_lamps->selected();
        if (bit.isEmpty() && k >= 0)
            b.setParam(1, QString::number(k));
        b.setParam(2, bit);
    }

private:
    OptionLamps *m_lamps;
};

class DigitalInputDialog : public BlockDialog
{
public:
    DigitalInputDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Arduino Digital Input "));
        auto *v = new QVBoxLayout(this);
        QGroupBox *rows = greenFrame(this, QStringLiteral("Frame1"), QStringLiteral("Select connected PIN - Label optional"));
        auto *g = new QGridLayout(rows);
        pinHeads(this, g);
        m_lamps = new OptionLamps(rows, QStringLiteral("Option1"), numberedCaptions(QStringLiteral("Input - "), 4),
                                  arrayNames(QStringLiteral("Image1"), 4), LampColour::Green);
        for (int k = 0; k < 4; ++k) {
            // Captions show pin numbers 2 to 5, while kInPins holds the stored forms PIN2 to PIN5.
            g->addWidget(label(QStringLiteral("Label2(%1)").arg(k), QString::number(k + 2)), k + 1, 0);
            g->addWidget(m_lamps->lamp(k), k + 1, 1);
            g->addWidget(m_lamps->option(k), k + 1, 2);
            QLineEdit *e = lineEdit(kInLabels.at(k));
            // Only the first label edit is limited, to 20 characters.
            if (k == 0)
                limitTyping(e, 20);
            g->addWidget(e, k + 1, 3);
        }
        // This box is never shown or editable. It exists for the spec binding on parameter 2, and
        // okAllowed writes the chosen pin into it.
        QComboBox *name = combo(QStringLiteral("cboxVarName"));
        name->hide();
        name->setEnabled(false);
        v->addWidget(rows);
        v->addWidget(okExitRow());
        setTwipSize(4260, 3420);
    }

    void fillExtra(const Block &b) override
    {
        for (const QString &l : kInLabels)
            setText(l, QString());
        // The pin is read from parameter 2, which the hidden box writes. Labels come from
        // parameters 3 to 6, so PIN4 gives k = 2 and parameter 5.
        const int k = int(kInPins.indexOf(b.param(2)));
        if (k < 0)
            return;
        setText(kInLabels.at(k), b.param(3 + k));
        m_lamps->select(k);
    }

    bool okAllowed() override
    {
        // The pin's name is also the variable that receives its value.
        const int k = m_lamps->selected();
        // With no option chosen, the hidden box keeps its current text.
        if (k >= 0)
            setText(QStringLiteral("cboxVarName"), kInPins.at(k));
        return true;
    }

    void writeExtra(Block &b) override
    {
        // All four label edits are written to parameters 3 to 6, whichever pin is chosen.
        for (int i = 0; i < 4; ++i)
            b.setParam(3 + i, text(kInLabels.at(i)));
    }

private:
    OptionLamps *m_lamps;
};

} // namespace

void registerBoardDigitalDialogs(DialogCatalog &catalog)
{
    // No bindings are set; the pin and label parameters are handled by BoardOutputDialog's
    // fillExtra and writeExtra.
    DialogSpec out = listCodeSpec(QStringLiteral("frmAROUT"), QStringLiteral("cboxStringOperation"),
                                  {QStringLiteral("ArDIO-ON"), QStringLiteral("ArDIO-OFF")});
    catalog.add({out, makeDialog<BoardOutputDialog>(), {}});

    DialogSpec pulse = fixedCodeSpec(QStringLiteral("PulseOUT"), QStringLiteral("PulseOUT"));
    pulse.bindings = {textBox(QStringLiteral("cboxStringOperation"), 2)};
    catalog.add({pulse, makeDialog<PulseOutDialog>(), {}});

    DialogSpec shift = listCodeSpec(QStringLiteral("FrmSHIFT"), QStringLiteral("cboxStringOperation"),
                                    {QStringLiteral("SHIFT-ON"), QStringLiteral("SHIFT-OFF")});
    // BitNo is bound only for refilling and remembering; ShiftOutDialog reads and writes its
    // parameter 2 itself.
    shift.bindings = {recentOnly(QStringLiteral("BitNo"), RecentList::VarsVals, RecentList::VarsVals)};
    catalog.add({shift, makeDialog<ShiftOutDialog>(), {}});

    DialogSpec in = fixedCodeSpec(QStringLiteral("frmARIN"), QStringLiteral("aINP"));
    in.bindings = {Binding{QStringLiteral("cboxVarName"), 2, ControlFill::Text, RecentList::VarsVals, RecentList::VarsVals}};
    in.okButton = QStringLiteral("Command1");
    in.exitButton = QStringLiteral("Command2");
    catalog.add({in, makeDialog<DigitalInputDialog>(), {}});
}

} // namespace qv
