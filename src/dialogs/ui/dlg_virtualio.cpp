// The dialogs of the blocks that act on the Virtual Projects: DIO-ON/DIO-OFF, vPulseOUT, INP,
// MFWD and MRG.
#include "dialogs/ui/dialogfamilies.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/dialoglayout.h"
#include "dialogs/ui/lamps.h"
#include "document/block.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace qv {

namespace {

// Form2 (DIO-ON/OFF) and vPulseOut: eight outputs with red lamps and a list or timing box.
class VirtualOutputDialog : public BlockDialog
{
public:
    // pulse chooses vPulseOut over Form2. m_pulse is kept because fillExtra and writeExtra encode
    // the chosen output differently in each mode.
    VirtualOutputDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner, bool pulse) : BlockDialog(spec, ctx, owner), m_pulse(pulse)
    {
        setWindowTitle(pulse ? QStringLiteral("Virtual Pulse Output") : QStringLiteral("Digital Output"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *outer = namedFrame(this, QStringLiteral("frame(3)"),
                                      pulse ? QStringLiteral("Select connected PIN and frequency Timing")
                                            : QStringLiteral("Digital Output"));
        outer->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
        auto *h = new QHBoxLayout(outer);
        QGroupBox *pins = namedFrame(outer, QStringLiteral("Frame1"));
        auto *g = new QGridLayout(pins);
        m_lamps = new OptionLamps(pins, QStringLiteral("Option1"), numberedCaptions(QStringLiteral("Output "), 8),
                                  arrayNames(QStringLiteral("Image3"), 8), LampColour::Red);
        m_lamps->addRows(g, 0, 0, 1);
        h->addWidget(pins);
        auto *right = new QVBoxLayout;
        right->addWidget(label(QStringLiteral("lblStringOperation"), pulse ? QStringLiteral("Timing") : QStringLiteral("Logic")));
        // In pulse mode this combo lists pulseTimings and is bound to slot 2. Otherwise it lists
        // ON and OFF, and listCodeSpec turns the choice into DIO-ON or DIO-OFF.
        QComboBox *c = combo(QStringLiteral("cboxStringOperation"), pulse);
        c->setFont(QFont(QStringLiteral("Monospace"), 9));
        c->addItems(pulse ? pulseTimings() : QStringList{QStringLiteral("ON"), QStringLiteral("OFF")});
        c->setCurrentIndex(0); // Load: the first entry
        right->addWidget(c);
        right->addStretch(1);
        h->addLayout(right);
        v->addWidget(outer);
        v->addWidget(okExitRow());
        setTwipSize(pulse ? 5220 : 3960, 4470);
    }

    // The lamp whose encoding equals slot 1 is selected: a pulse block stores the bare index
    // ("3"), an output block stores "O3". If nothing matches, this code selects no lamp.
    void fillExtra(const Block &b) override
    {
        for (int k = 0; k < 8; ++k)
            if (b.param(1) == (m_pulse ? QString::number(k) : QStringLiteral("O%1").arg(k)))
                m_lamps->select(k);
    }

    void writeExtra(Block &b) override
    {
        // A negative index means no lamp is chosen, and slot 1 keeps its old text. Output 5 writes
        // "O5" in the output mode and "5" in pulse mode.
        const int k = m_lamps->selected();
        if (k >= 0)
            b.setParam(1, m_pulse ? QString::number(k) : QStringLiteral("O%1").arg(k));
    }

private:
    bool m_pulse;
    OptionLamps *m_lamps;
};

// This dialog edits the INP block. The chosen input is stored as "i<k>" in slot 2 through the
// hidden cboxVarName, which okAllowed fills from the lamps.
class VirtualInputDialog : public BlockDialog
{
public:
    VirtualInputDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Digital Input "));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("Frame1"), QStringLiteral("Digital Input"));
        f->setStyleSheet(QStringLiteral("QGroupBox { color: olive; font-weight: bold; }"));
        auto *g = new QGridLayout(f);
        m_lamps = new OptionLamps(f, QStringLiteral("Option1"), numberedCaptions(QStringLiteral("Input - "), 8),
                                  arrayNames(QStringLiteral("Image1"), 8), LampColour::Green);
        for (int k = 0; k < 8; ++k)
            m_lamps->option(k)->setFont(boldFont(QStringLiteral("Tahoma"), 8.25));
        m_lamps->addRows(g, 0, 0, 1);
        // The box is hidden and disabled, so the user cannot type a name; only okAllowed sets its
        // text.
        QComboBox *name = combo(QStringLiteral("cboxVarName"));
        name->hide();
        name->setEnabled(false);
        v->addWidget(f);
        v->addWidget(okExitRow());
        setTwipSize(2175, 4335);
    }

    // Slot 2 holding "i4", for example, selects lamp 4.
    void fillExtra(const Block &b) override
    {
        for (int k = 0; k < 8; ++k)
            if (b.param(2) == QStringLiteral("i%1").arg(k))
                m_lamps->select(k);
    }

    bool okAllowed() override
    {
        // The variable that receives the input always has the input's own name.
        const int k = m_lamps->selected();
        // With no lamp chosen the box keeps its text, and OK is still allowed.
        if (k >= 0)
            setText(QStringLiteral("cboxVarName"), QStringLiteral("i%1").arg(k));
        return true;
    }

private:
    OptionLamps *m_lamps;
};

// This dialog edits MFWD with one text box bound to slot 1. The class does no check of the
// distance entered.
class MoveForwardDialog : public BlockDialog
{
public:
    MoveForwardDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Move Forward"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("frame(1)"), QStringLiteral("Enter Move distance value in milimeter (MM)"));
        auto *h = new QHBoxLayout(f);
        h->addWidget(label(QStringLiteral("lblDefVarName"), QStringLiteral("Move:")));
        QLineEdit *e = lineEdit(QStringLiteral("MFwd"));
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(9.75);
        e->setFont(font);
        h->addWidget(e, 1);
        v->addWidget(f);
        v->addWidget(okExitRow());
        setTwipSize(3720, 1950);
    }
};

// This dialog edits MRG with one direction combo, mRG, whose text goes to slot 1. It starts on
// "Up", which is index 1.
class RobotTurnDialog : public BlockDialog
{
public:
    RobotTurnDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Direction"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("frame(1)"), QStringLiteral("Select the direction to turn"));
        auto *h = new QHBoxLayout(f);
        h->addWidget(label(QStringLiteral("lblDefVarName"), QStringLiteral("Turn:")));
        QComboBox *c = combo(QStringLiteral("mRG"));
        c->addItems({QStringLiteral("Right"), QStringLiteral("Up"), QStringLiteral("Left"), QStringLiteral("Down")});
        c->setCurrentIndex(1);
        h->addWidget(c, 1);
        v->addWidget(f);
        v->addWidget(okExitRow());
        setTwipSize(3750, 1935);
    }
};

} // namespace

void registerVirtualIoDialogs(DialogCatalog &catalog)
{
    // The chosen output pin has no binding here; fillExtra and writeExtra handle it.
    DialogSpec dio = listCodeSpec(QStringLiteral("Form2"), QStringLiteral("cboxStringOperation"),
                                  {QStringLiteral("DIO-ON"), QStringLiteral("DIO-OFF")});
    catalog.add({dio, [](const DialogSpec &s, DialogContext &c, QWidget *o) -> BlockDialog * {
                     return new VirtualOutputDialog(s, c, o, false);
                 }, {}});

    DialogSpec pulse = fixedCodeSpec(QStringLiteral("vPulseOut"), QStringLiteral("vPulseOUT"));
    // The timing goes to slot 2 as text, and writeExtra puts the output index in slot 1.
    pulse.bindings = {textBox(QStringLiteral("cboxStringOperation"), 2)};
    catalog.add({pulse, [](const DialogSpec &s, DialogContext &c, QWidget *o) -> BlockDialog * {
                     return new VirtualOutputDialog(s, c, o, true);
                 }, {}});

    DialogSpec inp = fixedCodeSpec(QStringLiteral("Form3"), QStringLiteral("INP"));
    inp.bindings = {Binding{QStringLiteral("cboxVarName"), 2, ControlFill::Text, RecentList::VarsVals, RecentList::VarsVals}};
    // INP names Command1 and Command2 as its OK and exit buttons.
    inp.okButton = QStringLiteral("Command1");
    inp.exitButton = QStringLiteral("Command2");
    catalog.add({inp, makeDialog<VirtualInputDialog>(), {}});

    DialogSpec fwd = fixedCodeSpec(QStringLiteral("Form11"), QStringLiteral("MFWD"));
    fwd.bindings = {textBox(QStringLiteral("MFwd"), 1)};
    catalog.add({fwd, makeDialog<MoveForwardDialog>(), {}});

    DialogSpec turn = fixedCodeSpec(QStringLiteral("Form13"), QStringLiteral("MRG"));
    turn.bindings = {textBox(QStringLiteral("mRG"), 1)};
    catalog.add({turn, makeDialog<RobotTurnDialog>(), {}});
}

} // namespace qv
