// The dialog of the MATHEXPRESSION block, with the button that opens the expression builder.
#include "dialogs/ui/dialogfamilies.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/dialoglayout.h"
#include "dialogs/ui/expressionbuilderdialog.h"

#include "controls/ui/pushbutton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

namespace qv {

namespace {

class MathExpressionDialog : public BlockDialog
{
public:
    MathExpressionDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner)
        : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Math Expression"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("Frame1"));
        auto *g = new QGridLayout(f);
        g->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Variable")), 0, 0);
        g->addWidget(label(QStringLiteral("Label3"), QStringLiteral("Expression")), 0, 2);
        g->addWidget(combo(QStringLiteral("cboxVarMathExp")), 1, 0);
        QLabel *eq = label(QStringLiteral("Label1"), QStringLiteral("="));
        eq->setFont(boldFont(eq->font().family(), 13.5));
        g->addWidget(eq, 1, 1);
        g->addWidget(lineEdit(QStringLiteral("txtmathExp")), 1, 2);
        PushButton *builder = button(QStringLiteral("Command2"), QStringLiteral("Expression Builder"));
        g->addWidget(builder, 2, 2, Qt::AlignRight);
        g->setColumnStretch(0, 1);
        g->setColumnStretch(2, 2);
        v->addWidget(f);
        v->addWidget(okExitRow());
        setTwipSize(4815, 2565);
        connect(builder, &QAbstractButton::clicked, this, &MathExpressionDialog::openBuilder);
    }

private:
    void openBuilder()
    {
        // One builder for the program: shown again with its state after it was minimised.
        ExpressionBuilderDialog *calc = qobject_cast<ExpressionBuilderDialog *>(ctx().expressionBuilder.data());
        if (!calc) {
            // Owned by the main window (which the dialogs' own windows are not: they come and go), and
            // a tool window of it, so the builder has no task bar entry of its own.
            calc = new ExpressionBuilderDialog(ctx().prompter, parentWidget());
            calc->setWindowIcon(windowIcon());
            ctx().expressionBuilder = calc;
        }
        QPointer<MathExpressionDialog> self(this);
        calc->accepted = [self](const QString &text) {
            if (self)
                self->setText(QStringLiteral("txtmathExp"), text);
        };
        calc->showBuilder();
    }
};

} // namespace

void registerMathExpressionDialog(DialogCatalog &catalog)
{
    DialogSpec s = fixedCodeSpec(QStringLiteral("frmMathExpression"), QStringLiteral("MATHEXPRESSION"));
    s.bindings = {varBox(QStringLiteral("cboxVarMathExp"), 1), textBox(QStringLiteral("txtmathExp"), 2)};
    catalog.add({s, makeDialog<MathExpressionDialog>(), {}});
}

} // namespace qv
