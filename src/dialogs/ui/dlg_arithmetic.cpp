// The dialogs of the ADD/SUBTRACT/MULTIPLY/DIVIDE, RND, POWER, MAX, MIN and ROUND blocks.
#include "dialogs/ui/dialogfamilies.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/dialoglayout.h"

#include <QCheckBox>
#include <QComboBox>

namespace qv {

namespace {

// Lays out one row as Result = Value 1 op Value 2 in grid columns 0 to 4, with the rounding check
// box under Value 2 in column 4. The four symbols added to cboxOperation are in the same order as
// ADD, SUBTRACT, MULTIPLY and DIVIDE in the spec that registerArithmeticDialogs gives this dialog.
class ArithmeticDialog : public BlockDialog
{
public:
    ArithmeticDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner)
        : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Arithmetic Operation"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("Frame1"));
        auto *g = new QGridLayout(f);
        g->addWidget(label(QStringLiteral("lblMathResult"), QStringLiteral("Result")), 0, 0);
        g->addWidget(label(QStringLiteral("lblMathOp1"), QStringLiteral("Value 1")), 0, 2);
        g->addWidget(label(QStringLiteral("lblMathOperation"), QStringLiteral("operation")), 0, 3);
        g->addWidget(label(QStringLiteral("lblMathOp2"), QStringLiteral("Value 2")), 0, 4);
        g->addWidget(combo(QStringLiteral("cboxResult")), 1, 0);
        QLabel *eq = label(QStringLiteral("Label4"), QStringLiteral("="));
        eq->setFont(boldFont(eq->font().family(), 13.5));
        g->addWidget(eq, 1, 1);
        g->addWidget(combo(QStringLiteral("cboxOperand1")), 1, 2);
        QComboBox *op = combo(QStringLiteral("cboxOperation"), false);
        op->addItems({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/")});
        op->setCurrentIndex(-1); // no operator until the user picks one
        op->setFont(QFont(QStringLiteral("Monospace"), 9));
        op->setMinimumContentsLength(2);
        g->addWidget(op, 1, 3);
        g->addWidget(combo(QStringLiteral("cboxOperand2")), 1, 4);
        QCheckBox *round = checkBox(QStringLiteral("Check1"), QStringLiteral("Round it . eg. 255.12 > 255"));
        QFont italic(QStringLiteral("Arial"), 8);
        italic.setItalic(true);
        round->setFont(italic);
        g->addWidget(round, 2, 4);
        // Only the three value columns 0, 2 and 4 share spare width, so the "=" in column 1 and
        // the operator in column 3 keep their natural size.
        for (int c : {0, 2, 4})
            g->setColumnStretch(c, 1);
        v->addWidget(f);
        v->addWidget(okExitRow());
        setTwipSize(7560, 2835);
    }
};

// RND, POWER, MAX, MIN and ROUND: an instruction line, then a result box and two value boxes.
struct ThreeBoxLayout
{
    // Window title, read as Latin-1.
    const char *caption;
    // The size handed to setTwipSize.
    int width, height;
    const char *instruction;
    // Object names of the result box and the two value boxes, in that order. threeBoxSpec binds
    // them to parameters 1, 2 and 3, and RandomDialog and RoundDialog look up their boxes by these
    // names.
    const char *names[3];
    const char *labels[3];
    // Read as UTF-8 and shown as rich text, so the <sup> markup in kPower renders as an exponent.
    const char *formula; // under the frame, or null
    bool boldLabels;     // the labels of the two value boxes
};

class ThreeBoxDialog : public BlockDialog
{
public:
    ThreeBoxDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner, const ThreeBoxLayout &l)
        : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QString::fromLatin1(l.caption));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("Frame1"));
        auto *g = new QGridLayout(f);
        // ROUND is recognised by its spec name, not by its layout. It needs other label names
        // because its Label3 holds the Decimal place text. The other dialogs use Label3 for the
        // instruction and Label4 for the formula, so each object name occurs once per dialog.
        const bool round = spec.name == QLatin1String("frmRound");
        QLabel *instruction = label(round ? QStringLiteral("Label4") : QStringLiteral("Label3"), QString::fromLatin1(l.instruction));
        instruction->setWordWrap(true);
        g->addWidget(instruction, 0, 0, 1, 6);
        const char *labelNames[3] = {"lblDefVarName", "Label1", "Label2"};
        // In the plain layout each label sits right-aligned in column 2i and its box in column
        // 2i+1. So i = 0, 1 and 2 fill columns 0 to 5 of row 1, the six columns the instruction
        // spans. ROUND instead puts its first two labels over their boxes, in rows 1 and 2.
        for (int i = 0; i < 3; ++i) {
            QLabel *lab = label(QString::fromLatin1(labelNames[i]), QString::fromLatin1(l.labels[i]));
            // Label 0, the variable name, is never made bold.
            if (i > 0 && l.boldLabels)
                lab->setFont(boldFont(QStringLiteral("Arial"), 9));
            QComboBox *box = combo(QString::fromLatin1(l.names[i]));
            if (round && i == 2) {
                // "Up to [n] Decimal place" on a line of its own.
                g->addWidget(lab, 3, 0, Qt::AlignRight);
                g->addWidget(box, 3, 1);
                g->addWidget(label(QStringLiteral("Label3"), QStringLiteral("Decimal place")), 3, 2);
            } else if (round) {
                g->addWidget(lab, 1, i);
                g->addWidget(box, 2, i);
            } else {
                g->addWidget(lab, 1, 2 * i, Qt::AlignRight);
                g->addWidget(box, 1, 2 * i + 1);
                g->setColumnStretch(2 * i + 1, 1);
            }
        }
        v->addWidget(f);
        auto *bottom = new QHBoxLayout;
        // This is null for RND and ROUND, whose bottom row then holds only the OK/Exit row.
        if (l.formula) {
            QLabel *formula = label(QStringLiteral("Label4"), QString::fromUtf8(l.formula));
            formula->setTextFormat(Qt::RichText);
            formula->setFont(boldFont(QStringLiteral("Arial"), 9.75));
            bottom->addWidget(formula);
        }
        bottom->addWidget(okExitRow(), 1);
        v->addLayout(bottom);
        setTwipSize(l.width, l.height);
    }
};

// makeThreeBox takes these as reference template arguments, so they must stay namespace-scope
// objects with static storage.
const ThreeBoxLayout kRnd{"Rnd() - Random Number Math Function", 6015, 2550,
                          "Select or type in the variable name to store Random number and then select or  type in the range from to To",
                          {"RandVarName", "fromNum", "ToNum"}, {"Variable Name :", "From :", "To :"}, nullptr, false};
const ThreeBoxLayout kPower{"To the Power of..", 7350, 2670,
                            "Select or type in the variable name to store the result of the variable or value of a number (X) power of a variable or value of exponent number (a)...",
                            {"pVarName", "Nnum", "ExNum"}, {"Variable Name :", "X :", "a :"}, "Result = X<sup>a</sup>", true};
const ThreeBoxLayout kMax{"MAX() - Math function to return Maximum value ", 7335, 2475,
                          "Select or type in the variable name to return the Max value between variable a and b ...",
                          {"MAXVarName", "aNum", "bNum"}, {"Variable Name :", "a :", "b :"}, "Max( a , b)", true};
const ThreeBoxLayout kMin{"MIN() - Math function to return Minimum value ", 7335, 2430,
                          "Select or type in the variable name to return the Minimum value between variable a and b ...",
                          {"MINVarName", "aNum", "bNum"}, {"Variable Name :", "a :", "b :"}, "Min( a , b)", true};
const ThreeBoxLayout kRound{"Round() - Round Math Function", 5175, 3015,
                            "Select or type in the variable name to store the value to round",
                            {"RoundVarName", "RoundValue", "Rdecimal"}, {"Variable Name :", "Value to Round :", "Up to"}, nullptr, false};

// Lists 0 to 1000 in both range boxes. The index is then cleared and the edit text set to 0, so
// the box shows 0 without any item being chosen. The box names must match kRnd.names, since the
// boxes are found with findChild.
class RandomDialog : public ThreeBoxDialog
{
public:
    RandomDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner)
        : ThreeBoxDialog(spec, ctx, owner, kRnd)
    {
        QStringList numbers;
        numbers.reserve(1001);
        for (int i = 0; i <= 1000; ++i)
            numbers.append(QString::number(i));
        for (const char *name : {"fromNum", "ToNum"}) {
            auto *c = findChild<QComboBox *>(QString::fromLatin1(name));
            c->addItems(numbers);
            c->setCurrentIndex(-1);
            c->setEditText(QStringLiteral("0"));
        }
    }
};

// Offers 0 to 5 decimal places in the third box and shows 0 in the same way as RandomDialog.
class RoundDialog : public ThreeBoxDialog
{
public:
    RoundDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner)
        : ThreeBoxDialog(spec, ctx, owner, kRound)
    {
        auto *c = findChild<QComboBox *>(QStringLiteral("Rdecimal"));
        c->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                     QStringLiteral("4"), QStringLiteral("5")});
        c->setCurrentIndex(-1);
        c->setEditText(QStringLiteral("0"));
    }
};

// POWER, MAX and MIN need no preset lists, so one instantiation per layout returns a plain
// ThreeBoxDialog.
template<const ThreeBoxLayout &L>
BlockDialog *makeThreeBox(const DialogSpec &spec, DialogContext &ctx, QWidget *owner)
{
    return new ThreeBoxDialog(spec, ctx, owner, L);
}

// Binds the result box as a variable box to parameter 1 and the value boxes as text to parameters
// 2 and 3. The fourth Binding field takes refillSecond and the fifth takes rememberSecond. The
// third box follows refillSecond except for frmRound, and its fifth field is always None. For
// example, ROUND (true, true) gives the second box VarsVals in both fields and the third None in
// both. POWER (true, false) gives both value boxes VarsVals then None.
DialogSpec threeBoxSpec(const char *name, const char *code, const ThreeBoxLayout &l, bool refillSecond, bool rememberSecond)
{
    DialogSpec s = fixedCodeSpec(QString::fromLatin1(name), QString::fromLatin1(code));
    const bool refillThird = refillSecond && s.name != QLatin1String("frmRound");
    s.bindings = {varBox(QString::fromLatin1(l.names[0]), 1),
                  Binding{QString::fromLatin1(l.names[1]), 2, ControlFill::Text,
                          refillSecond ? RecentList::VarsVals : RecentList::None,
                          rememberSecond ? RecentList::VarsVals : RecentList::None},
                  Binding{QString::fromLatin1(l.names[2]), 3, ControlFill::Text,
                          refillThird ? RecentList::VarsVals : RecentList::None, RecentList::None}};
    return s;
}

} // namespace

// The operation dialog's parameter order differs from its screen order. Operand 1 is parameter 1,
// operand 2 is parameter 2, the result is parameter 3 and the rounding check state is parameter 4.
void registerArithmeticDialogs(DialogCatalog &catalog)
{
    DialogSpec op = listCodeSpec(QStringLiteral("frmMathOP"), QStringLiteral("cboxOperation"),
                                 {QStringLiteral("ADD"), QStringLiteral("SUBTRACT"), QStringLiteral("MULTIPLY"),
                                  QStringLiteral("DIVIDE")});
    op.bindings = {varBox(QStringLiteral("cboxOperand1"), 1), varBox(QStringLiteral("cboxOperand2"), 2),
                   varBox(QStringLiteral("cboxResult"), 3), Binding{QStringLiteral("Check1"), 4, ControlFill::Checked}};
    catalog.add({op, makeDialog<ArithmeticDialog>(), {}});

    // RND and ROUND go through subclasses that preset their lists; the other three use
    // makeThreeBox with their own layout.
    catalog.add({threeBoxSpec("frmRND", "RND", kRnd, false, false), makeDialog<RandomDialog>(), {}});
    catalog.add({threeBoxSpec("frmPoweroF", "POWER", kPower, true, false), &makeThreeBox<kPower>, {}});
    catalog.add({threeBoxSpec("frmMAX", "MAX", kMax, true, false), &makeThreeBox<kMax>, {}});
    catalog.add({threeBoxSpec("frmMIN", "MIN", kMin, true, false), &makeThreeBox<kMin>, {}});
    catalog.add({threeBoxSpec("frmRound", "ROUND", kRound, true, true), makeDialog<RoundDialog>(), {}});
}

} // namespace qv
