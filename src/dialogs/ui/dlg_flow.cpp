// The dialogs of the START, OUTPUT, INPUT, decision, FUNCTION and MEDIA blocks.
#include "dialogs/ui/dialogfamilies.h"
#include "dialogs/ui/blockdialog.h"

#include "base/prompter.h"
#include "base/rootfolder.h"
#include "base/textutil.h"
#include "controls/ui/pushbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qv {

namespace {

// Makes a group box carrying the given object name and an optional caption, owned by parent.
QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption = {})
{
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    return f;
}

// Edits the START block's single parameter, a comma-separated list of local variable names such as
// "a,b,c".
class StartDialog : public BlockDialog
{
public:
    StartDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner)
        : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("General Options"));
        auto *g = new QGridLayout(this);
        g->addWidget(label(QStringLiteral("lblLocalVars"), QStringLiteral("Local Variables:")), 0, 0);
        g->addWidget(lineEdit(QStringLiteral("txtLocalVars")), 0, 1);
        g->addWidget(label(QStringLiteral("lblExample"), QStringLiteral("Example:   a,b,c ")), 1, 1);
        QLabel *d = label(QStringLiteral("lblDescription"),
                          QStringLiteral("Local variables are stored in stack before running current flow, and restored when flow ends."));
        d->setWordWrap(true);
        g->addWidget(d, 2, 0, 1, 2);
        g->addWidget(okExitRow(), 3, 0, 1, 2);
        g->setColumnStretch(1, 1);
        setTwipSize(4680, 2175);
    }
};

// OUTPUT and INPUT share one layout; INPUT's speech box is not shown.
class TextInOutDialog : public BlockDialog
{
public:
    // output selects the OUTPUT title, the Arial message font and a visible speech box. INPUT gets
    // the other title and size, and its box is hidden.
    TextInOutDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner, bool output)
        : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(output ? QStringLiteral("Text Output block") : QStringLiteral("Text Input block"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = frame(this, QStringLiteral("Frame1"));
        auto *g = new QGridLayout(f);
        g->addWidget(label(QStringLiteral("lblMessage"), QStringLiteral("Message:")), 0, 0);
        QLineEdit *text = lineEdit(QStringLiteral("txtText"));
        if (output)
            text->setFont(QFont(QStringLiteral("Arial"), 9));
        g->addWidget(text, 0, 1);
        g->addWidget(label(QStringLiteral("lblVarName"), QStringLiteral("Variable Name:")), 1, 0);
        g->addWidget(combo(QStringLiteral("cboxVarName")), 1, 1);
        g->setColumnStretch(1, 1);
        v->addWidget(f);
        QCheckBox *speech = checkBox(QStringLiteral("Check1"),
                                     output ? QStringLiteral("Tick for Text to Speech") : QStringLiteral("Tick forText to speech"));
        if (output) {
            QFont italic(QStringLiteral("Arial"), 8);
            italic.setItalic(true);
            speech->setFont(italic);
        } else {
            // The box is only hidden. Check1 is still bound to parameter 3 for INPUT too, so its
            // state is still filled and written back.
            speech->setVisible(false);
        }
        v->addWidget(speech);
        v->addWidget(okExitRow());
        setTwipSize(output ? 5055 : 4860, output ? 2220 : 2370);
    }
};

// One combo holds the operator, and that choice selects which IF block code the dialog writes. The
// operands are edited on either side of it.
class DecisionDialog : public BlockDialog
{
public:
    DecisionDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner)
        : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Decision block"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = frame(this, QStringLiteral("Frame1"));
        auto *h = new QHBoxLayout(f);
        QLabel *ifLabel = label(QStringLiteral("Label1"), QStringLiteral("IF"));
        QFont black(QStringLiteral("Arial Black"), 8);
        black.setBold(true);
        ifLabel->setFont(black);
        h->addWidget(ifLabel);
        h->addWidget(combo(QStringLiteral("cboxOperand1")), 1);
        QComboBox *op = combo(QStringLiteral("cboxOperation"), false);
        // These operators are in the same order as the seven codes given to listCodeSpec for
        // cboxOperation at registration: "==" sits with IF_EQUAL, and "@" with IF_RFID_DATA.
        op->addItems({QStringLiteral("=="), QStringLiteral("!="), QStringLiteral("<"), QStringLiteral(">"),
                      QStringLiteral(">="), QStringLiteral("<="), QStringLiteral("@")});
        QFont bold(QStringLiteral("Arial"), 10);
        bold.setBold(true);
        op->setFont(bold);
        op->setMinimumContentsLength(3);
        // A new decision starts on "==".
        op->setCurrentIndex(0);
        h->addWidget(op);
        QComboBox *second = combo(QStringLiteral("cboxOperand2"));
        second->addItems({QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("1"), QStringLiteral("0")});
        // ON, OFF, 1 and 0 are offered as choices, but the box starts with nothing selected and
        // empty text, so no value is filled in by default.
        second->setCurrentIndex(-1);
        second->setEditText(QString());
        h->addWidget(second, 1);
        v->addWidget(f);
        v->addWidget(okExitRow());
        setTwipSize(5430, 1740);
    }
};

class FunctionCallDialog : public BlockDialog
{
public:
    FunctionCallDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner)
        : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Sub-Program"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = frame(this, QStringLiteral("Frame1"));
        auto *g = new QGridLayout(f);
        g->addWidget(label(QStringLiteral("lblFuncName"), QStringLiteral("Program name:")), 0, 0);
        g->addWidget(combo(QStringLiteral("cboxFunctionName")), 0, 1);
        g->setColumnStretch(1, 1);
        v->addWidget(f);
        // The argument and result rows lie outside the frame's visible area: they are filled, refilled and
        // written like the program name, but never seen.
        const std::pair<const char *, const char *> hidden[] = {{"lblPar", "Parameters:"}, {"lblResult", "Store result in:"}};
        const char *boxes[] = {"cboxParam1", "cboxResult"};
        // Each pass makes one hidden label and box pair. cboxParam1 is bound to parameter 2 and
        // cboxResult to parameter 3.
        for (int i = 0; i < 2; ++i) {
            QLabel *l = label(QString::fromLatin1(hidden[i].first), QString::fromLatin1(hidden[i].second));
            QComboBox *c = combo(QString::fromLatin1(boxes[i]));
            l->setParent(f);
            c->setParent(f);
            l->hide();
            c->hide();
        }
        v->addWidget(okExitRow());
        setTwipSize(4140, 1995);
    }
};

// MEDIA dialog: a file path typed or loaded into txtText (parameter 1). Its cboxVarName box, bound
// to parameter 2, is kept hidden.
class MediaDialog : public BlockDialog
{
public:
    MediaDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner)
        : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Media File Input"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = frame(this, QStringLiteral("Frame1"));
        auto *g = new QGridLayout(f);
        QLabel *l = label(QStringLiteral("lblMessage"), QStringLiteral("Media Files:"));
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        g->addWidget(l, 0, 0);
        g->addWidget(lineEdit(QStringLiteral("txtText")), 0, 1);
        PushButton *loadButton = button(QStringLiteral("Command1"), QStringLiteral("Load"));
        g->addWidget(loadButton, 0, 2);
        // Reparented to the frame but never put in a layout, so it stays hidden while its binding
        // still fills and writes parameter 2.
        QComboBox *hidden = combo(QStringLiteral("cboxVarName"));
        hidden->setParent(f);
        hidden->hide();
        g->setColumnStretch(1, 1);
        v->addWidget(f);
        v->addWidget(okExitRow());
        setTwipSize(6870, 1785);
        connect(loadButton, &QAbstractButton::clicked, this, &MediaDialog::chooseFile);
    }

private:
    // Opens the chooser in the Media Files folder. An empty or missing choice shows a warning, but
    // the box is set to the result every time, so a cancel leaves it empty.
    void chooseFile()
    {
        const QString folder = rootPath(QStringLiteral("Media Files\\"));
        // Each "description|patterns" pair lists the sound, picture and video types the chooser
        // shows.
        const QString filter = QStringLiteral(
            "*.wav, *.mp2, *.mp3, *.bmp, *.jpg, *.mid,*.mpg,*.avi,*.wmv|*.wav;*.mp2;*.mp3;*.bmp;*.jpg;*.mid;*.mpg;*.avi;*.wmv");
        const QString chosen = ctx().fileDialog ? ctx().fileDialog(false, QString(), folder, filter) : QString();
        if (chosen.isEmpty() || !fileExists(chosen)) {
            if (ctx().prompter)
                ctx().prompter->inform(QStringLiteral("Please select a file"), QStringLiteral("Error"));
        }
        setText(QStringLiteral("txtText"), chosen);
    }
};

} // namespace

void registerFlowDialogs(DialogCatalog &catalog)
{
    // Built by hand, not with fixedCodeSpec. START is the only code the dialog edits and the only
    // one it writes, and the exit button name is cleared.
    DialogSpec general;
    general.name = QStringLiteral("frmDlgGeneral");
    general.editCodes = {QStringLiteral("START")};
    general.writeOnlyFor = QStringLiteral("START");
    general.exitButton.clear();
    general.bindings = {textBox(QStringLiteral("txtLocalVars"), 1)};
    catalog.add({general, makeDialog<StartDialog>(), {}});

    // Registers OUTPUT first, then INPUT, with identical bindings: message as parameter 1,
    // variable as parameter 2, speech flag as parameter 3.
    for (const bool output : {true, false}) {
        DialogSpec s = fixedCodeSpec(output ? QStringLiteral("frmDlgOutput") : QStringLiteral("frmDlgInput"),
                                     output ? QStringLiteral("OUTPUT") : QStringLiteral("INPUT"));
        s.bindings = {textBox(QStringLiteral("txtText"), 1), varBox(QStringLiteral("cboxVarName"), 2),
                      Binding{QStringLiteral("Check1"), 3, ControlFill::Checked}};
        catalog.add({s, [output](const DialogSpec &spec, DialogContext &ctx, QWidget *owner) -> BlockDialog * {
                         return new TextInOutDialog(spec, ctx, owner, output);
                     }, {}});
    }

    // The code written depends on the selected cboxOperation entry. Both operands are bound, as
    // parameters 1 and 2.
    DialogSpec decision = listCodeSpec(QStringLiteral("frmDlgIf"), QStringLiteral("cboxOperation"),
                                       {QStringLiteral("IF_EQUAL"), QStringLiteral("IF_NOT_EQUAL_TO"),
                                        QStringLiteral("IF_LESS"), QStringLiteral("IF_GREATER"),
                                        QStringLiteral("IF_GREATER_EQUAL"), QStringLiteral("IF_LESS_EQUAL"),
                                        QStringLiteral("IF_RFID_DATA")});
    decision.bindings = {varBox(QStringLiteral("cboxOperand1"), 1, false), textBox(QStringLiteral("cboxOperand2"), 2)};
    catalog.add({decision, makeDialog<DecisionDialog>(), {}});

    DialogSpec function = fixedCodeSpec(QStringLiteral("frmDlgFunction"), QStringLiteral("FUNCTION"));
    // The program name both offers and is remembered among recent sub-program names. The hidden
    // argument box maps to parameter 2 and the result box to parameter 3.
    function.bindings = {Binding{QStringLiteral("cboxFunctionName"), 1, ControlFill::Text, RecentList::Functions, RecentList::Functions},
                         varBox(QStringLiteral("cboxParam1"), 2, false), varBox(QStringLiteral("cboxResult"), 3, false)};
    catalog.add({function, makeDialog<FunctionCallDialog>(), {}});

    DialogSpec media = fixedCodeSpec(QStringLiteral("frmmedia"), QStringLiteral("MEDIA"));
    // MEDIA names its exit button Command2, unlike the other specs here.
    media.exitButton = QStringLiteral("Command2");
    media.bindings = {textBox(QStringLiteral("txtText"), 1), varBox(QStringLiteral("cboxVarName"), 2)};
    catalog.add({media, makeDialog<MediaDialog>(), {}});
}

} // namespace qv
