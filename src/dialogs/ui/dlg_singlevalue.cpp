// The dialogs of the SINE, SQR, ABS, COS, TAN, FIX and LOG blocks: "result = function(value)".
#include "dialogs/ui/dialogfamilies.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/dialoglayout.h"

#include <QComboBox>

namespace qv {

namespace {

// One row describes one dialog completely. registerSingleValueDialogs turns each row into a
// catalog entry, and the constructor builds the window from the same row, so a new dialog of this
// shape needs only a new row.
struct Member
{
    // dialog is the name given to fixedCodeSpec, code is the block code that spec fixes, and
    // caption becomes the window title. All three are read as Latin-1.
    const char *dialog, *code, *caption;
    // Both values are passed unchanged to setTwipSize once the layout is built.
    int width, height;
    // resultBox and valueBox name the two combos and also key the bindings to slots 1 and 2, so
    // both uses must agree for the block's values to reach the boxes. function is the label text
    // left of the value box.
    const char *resultBox, *valueBox, *function, *instruction;
    // This flag is passed to varBox for the value box only; it is false only in the FIX row.
    bool rememberValue;
};

// Rows are registered in this order. Because the array has static storage, the row pointers
// captured by the factories stay valid.
const Member kMembers[] = {
    {"frmSINE", "SINE", "Sin() - Sine Maths Function", 6195, 2475, "SINEVarName", "SINEValue", "Sin (",
     "Select or type in the variable name to store the return value and then Select or type in the Sin() applied return variable or value", true},
    {"frmSQR", "SQR", "Sqr() - Square Root Of Math  Function", 6060, 2340, "SQRVarName", "SQRValue", "Sqr (",
     "Select variable  or type in value to apply the Sqr() function and then select or type in variable name to store then return value", true},
    {"frmABS", "ABS", "Abs() - Absolute Number Math Function", 6060, 2415, "ABSVarName", "ABSValue", "Abs (",
     "Select variable  or type in value to apply the Abs() function and then select or type in variable name to store then return value", true},
    {"frmCOS", "COS", "Cos() - Cosine Math Function", 6165, 2310, "COSVarName", "COSValue", "Cos (",
     "Select ortype in the variable name to store the return value and then select or type in the Cos() applied return variable or value", true},
    {"frmTAN", "TAN", "Tan() - Tangent Math Function", 6330, 2475, "TANVarName", "TANValue", "Tan (",
     "Select or type in the variable name to store the return value and then select or type in the Tan() applied return variable or value", true},
    {"frmFIX", "FIX", "Fix () - Math function to truncate the decimal part", 6105, 2415, "FIXVarName", "FIXValue", "Fix (",
     "Select or type in the variable name to store the return value and then select or type in the variable or value to Fix()", false},
    // The logarithm dialog's boxes carry the tangent dialog's names.
    {"frmLOG", "LOG", "Log()", 6165, 2475, "TANVarName", "TANValue", "Log (",
     "Select or type in the variable name to store the return value and then select or type in the Log() applied return variable or value", true},
};

// The dialog shows the wrapped instruction across all five grid columns, then one row reading name
// box, function label, value box and ")", then OK/Exit.
class SingleValueDialog : public BlockDialog
{
public:
    SingleValueDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner, const Member &m)
        : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QString::fromLatin1(m.caption));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("Frame1"));
        auto *g = new QGridLayout(f);
        QLabel *instruction = label(QStringLiteral("Label2"), QString::fromLatin1(m.instruction));
        instruction->setWordWrap(true);
        g->addWidget(instruction, 0, 0, 1, 5);
        g->addWidget(label(QStringLiteral("lblDefVarName"), QStringLiteral("Variable Name :")), 1, 0);
        g->addWidget(combo(QString::fromLatin1(m.resultBox)), 1, 1);
        // The function label and the ")" share a bold font and a dark purple text colour. Right
        // alignment keeps "Sin (" against the value box.
        const QFont parens = boldFont(QStringLiteral("Arial"), 9.75);
        QLabel *fn = label(QStringLiteral("Label1"), QString::fromLatin1(m.function));
        QLabel *close = label(QStringLiteral("Label4"), QStringLiteral(")"));
        for (QLabel *l : {fn, close}) {
            l->setFont(parens);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, QColor(64, 0, 64));
            l->setPalette(p);
        }
        g->addWidget(fn, 1, 2);
        g->addWidget(combo(QString::fromLatin1(m.valueBox)), 1, 3);
        g->addWidget(close, 1, 4);
        // Only the two combo columns stretch, so a wider window grows the boxes while the labels
        // keep their width.
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        v->addWidget(f);
        v->addWidget(okExitRow());
        setTwipSize(m.width, m.height);
    }
};

} // namespace

void registerSingleValueDialogs(DialogCatalog &catalog)
{
    for (const Member &m : kMembers) {
        DialogSpec s = fixedCodeSpec(QString::fromLatin1(m.dialog), QString::fromLatin1(m.code));
        // The result box feeds slot 1 and the value box feeds slot 2. rememberValue is passed only
        // for the value box.
        s.bindings = {varBox(QString::fromLatin1(m.resultBox), 1), varBox(QString::fromLatin1(m.valueBox), 2, m.rememberValue)};
        // The factory holds a pointer to the row, not a copy, which is valid because kMembers
        // lives for the whole program.
        const Member *member = &m;
        catalog.add({s, [member](const DialogSpec &spec, DialogContext &ctx, QWidget *owner) -> BlockDialog * {
                         return new SingleValueDialog(spec, ctx, owner, *member);
                     }, {}});
    }
}

} // namespace qv
