// The dialogs of the DEFINITION, Pi, ASSIGN, JOIN and COMP blocks.
#include "dialogs/ui/dialogfamilies.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/dialoglayout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

namespace qv {

namespace {

// DEFINITION and ASSIGN: a variable and its value, each box under its label.
class VariableValueDialog : public BlockDialog
{
public:
    // assign chooses ASSIGN over DEFINITION. Only the title, frame caption, value label, stretch
    // and size differ; the box names are shared, so one binding shape fits both.
    VariableValueDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner, bool assign)
        : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(assign ? QStringLiteral("Assign a Text to a Variable") : QStringLiteral("Sert a value to a variable"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("frame(1)"),
                                  assign ? QStringLiteral("Select or type in the variable and the variable or text string")
                                         : QStringLiteral("Select or type in the variable and its initial value"));
        auto *g = new QGridLayout(f);
        g->addWidget(label(QStringLiteral("lblDefVarName"), QStringLiteral("Variable name:")), 0, 0);
        g->addWidget(label(QStringLiteral("lblDefValue"),
                           assign ? QStringLiteral("Variable \\ Text string :") : QStringLiteral("Value or Variable :")), 0, 1);
        g->addWidget(combo(QStringLiteral("cboxVarName")), 1, 0);
        // The value box is a combo in both modes. Whether it is treated as a variable box or a
        // text box is decided by the binding chosen in registerVariableDialogs.
        g->addWidget(combo(QStringLiteral("txtVarValue")), 1, 1);
        g->setColumnStretch(0, 1);
        // In ASSIGN the value column stretches twice as much as the name column, which leaves more
        // room for text strings.
        g->setColumnStretch(1, assign ? 2 : 1);
        v->addWidget(f);
        v->addWidget(okExitRow());
        setTwipSize(assign ? 5490 : 5625, assign ? 2475 : 2325);
    }
};

// This dialog shows a fixed name, "Pi", and a value. It builds on stillPage and setStillSize
// instead of the layout-plus-setTwipSize path the other dialogs use.
class PiDialog : public BlockDialog
{
public:
    PiDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner)
        : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Assign Pi value"));
        QVBoxLayout *v = stillPage();
        QGroupBox *f = namedFrame(this, QStringLiteral("frame(1)"), QStringLiteral("Assigning variable a  Pi Value"));
        auto *h = new QHBoxLayout(f);
        h->addWidget(label(QStringLiteral("lblDefVarName"), QStringLiteral("Variable name:")));
        // The name box is styled to look like plain text: its frame is removed and its base colour
        // is matched to the button colour.
        QLineEdit *name = lineEdit(QStringLiteral("piVarName"), QStringLiteral("Pi"));
        name->setFrame(false);
        name->setFont(boldFont(QStringLiteral("Arial"), 9.75));
        QPalette p = name->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        name->setPalette(p);
        h->addWidget(name, 1);
        h->addWidget(label(QStringLiteral("lblDefValue"), QStringLiteral("Value :")));
        QLineEdit *value = lineEdit(QStringLiteral("piValue"), QStringLiteral("3.14159265"));
        QFont vf(QStringLiteral("Arial"));
        vf.setPointSizeF(9.75);
        value->setFont(vf);
        h->addWidget(value, 1);
        v->addWidget(f);
        v->addWidget(okExitRow());
        // The size is 4200 / 15 = 280 by 2190 / 15 = 146 pixels.
        setStillSize(QSize(4200 / 15, 2190 / 15));
    }
};

// The two strings and the result are plain variable boxes. The block code is not fixed but follows
// the operation combo, through the listCodeSpec used at registration.
class StringDialog : public BlockDialog
{
public:
    StringDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner)
        : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("String Operation"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("frame(3)"));
        auto *g = new QGridLayout(f);
        g->addWidget(label(QStringLiteral("lblString1"), QStringLiteral("String 1")), 0, 0);
        g->addWidget(label(QStringLiteral("lblStringOperation"), QStringLiteral("operation")), 0, 1);
        g->addWidget(label(QStringLiteral("lblString2"), QStringLiteral("String 2")), 0, 2);
        g->addWidget(combo(QStringLiteral("cboxString1")), 1, 0);
        QComboBox *op = combo(QStringLiteral("cboxStringOperation"), false);
        op->addItems({QStringLiteral("&"), QStringLiteral("COMP")});
        op->setFont(QFont(QStringLiteral("Monospace"), 9));
        op->setMinimumContentsLength(5);
        // A new dialog starts on "&".
        op->setCurrentIndex(0);
        g->addWidget(op, 1, 1);
        g->addWidget(combo(QStringLiteral("cboxString2")), 1, 2);
        g->addWidget(label(QStringLiteral("Label5"), QStringLiteral("Variable")), 2, 2);
        g->addWidget(label(QStringLiteral("lblStringResult"), QStringLiteral("Store result in:")), 3, 1, Qt::AlignRight);
        g->addWidget(combo(QStringLiteral("cboxStringResult")), 3, 2);
        g->setColumnStretch(0, 1);
        g->setColumnStretch(2, 1);
        v->addWidget(f);
        v->addWidget(okExitRow());
        setTwipSize(7560, 2955);
    }
};

} // namespace

void registerVariableDialogs(DialogCatalog &catalog)
{
    // One loop registers frmSET (DEFINITION) and frmAssign (ASSIGN). Each factory captures its
    // bool by value.
    for (const bool assign : {false, true}) {
        DialogSpec s = fixedCodeSpec(assign ? QStringLiteral("frmAssign") : QStringLiteral("frmSET"),
                                     assign ? QStringLiteral("ASSIGN") : QStringLiteral("DEFINITION"));
        // The value box of frmSET keeps its own (empty) list and is not remembered.
        s.bindings = {varBox(QStringLiteral("cboxVarName"), 1),
                      assign ? varBox(QStringLiteral("txtVarValue"), 2) : textBox(QStringLiteral("txtVarValue"), 2)};
        catalog.add({s, [assign](const DialogSpec &spec, DialogContext &ctx, QWidget *owner) -> BlockDialog * {
                         return new VariableValueDialog(spec, ctx, owner, assign);
                     }, {}});
    }

    DialogSpec pi = fixedCodeSpec(QStringLiteral("frmPi"), QStringLiteral("Pi"));
    // The binding is spelled out, not made with varBox or textBox, to give piVarName a Text fill
    // with its own pair of recent-list settings.
    pi.bindings = {Binding{QStringLiteral("piVarName"), 1, ControlFill::Text, RecentList::None, RecentList::VarsVals},
                   textBox(QStringLiteral("piValue"), 2)};
    catalog.add({pi, makeDialog<PiDialog>(), {}});

    DialogSpec str = listCodeSpec(QStringLiteral("frmString"), QStringLiteral("cboxStringOperation"),
                                  {QStringLiteral("JOIN"), QStringLiteral("COMP")});
    // Slots 1 to 3 hold the first string, the second string and the result variable.
    str.bindings = {varBox(QStringLiteral("cboxString1"), 1), varBox(QStringLiteral("cboxString2"), 2),
                    varBox(QStringLiteral("cboxStringResult"), 3)};
    catalog.add({str, makeDialog<StringDialog>(), {}});
}

} // namespace qv
