// The dialogs of the CRFILE and WRDATA blocks (CSV data files).
#include "base/prompter.h"
#include "controls/ui/pushbutton.h"
#include "dialogs/datafilerules.h"
#include "dialogs/ui/dialogfamilies.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/cornerpictures.h"
#include "dialogs/ui/dialoglayout.h"
#include "dialogs/ui/typinglimit.h"
#include "engine/effects_data.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace qv {

namespace {

// Object names of the five field labels, shared by the CRFILE and WRDATA layouts.
const QStringList kFieldLabels{"lblPar", "lblResult", "Label1", "Label2", "Label5"};

// write selects WRDATA: an editable file-name box with a Load button, and boxes for choosing a
// variable per field. Without write it is CRFILE: a plain name box limited to 20 characters, and
// header labels typed per field.
class CsvDialog : public BlockDialog
{
public:
    CsvDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner, bool write) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(write ? QStringLiteral("Write data to a CSV file format...") : QStringLiteral("CSV File Header"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("Frame1"));
        auto *g = new QGridLayout(f);
        g->addWidget(label(QStringLiteral("Label4"), QStringLiteral("Type in or load file to write data")), 0, 0, 1, 3);
        QLabel *fn = label(QStringLiteral("lblFuncName"), QStringLiteral("File Name:"));
        fn->setFont(boldFont(QStringLiteral("Arial"), 9));
        g->addWidget(fn, 1, 0);
        const QFont narrow = narrowFont(12);
        if (write) {
            QComboBox *name = combo(QStringLiteral("cboxDIDName"));
            g->addWidget(name, 1, 1);
            PushButton *load = button(QStringLiteral("Command2"), QStringLiteral("Load"));
            // Only WRDATA gets a Load button, which opens the data-file chooser.
            connect(load, &QAbstractButton::clicked, this, &CsvDialog::chooseFile);
            g->addWidget(load, 1, 2);
        } else {
            QLineEdit *name = lineEdit(QStringLiteral("cboxDIDName"));
            name->setFont(narrow);
            // CRFILE's file name is capped at 20 typed characters.
            limitTyping(name, 20);
            g->addWidget(name, 1, 1, 1, 2);
        }
        QLabel *head = label(QStringLiteral("Label3"), write ? QStringLiteral("Select Variable of the Field Data")
                                                             : QStringLiteral("Type the Header label for the Field Data"));
        head->setAlignment(Qt::AlignCenter);
        head->setStyleSheet(QStringLiteral("background: #c0ffc0"));
        g->addWidget(head, 2, 0, 1, 3);
        for (int k = 0; k < 5; ++k) {
            g->addWidget(label(kFieldLabels.at(k), QStringLiteral("Field %1 :").arg(k + 1)), 3 + k, 0);
            const QString box = QStringLiteral("cboxParam%1").arg(k + 1);
            if (write)
                g->addWidget(combo(box), 3 + k, 1, 1, 2);
            else
                g->addWidget(lineEdit(box), 3 + k, 1, 1, 2);
        }
        g->setColumnStretch(1, 1);
        v->addWidget(f);
        v->addWidget(withCornerPicture(okExitRow(), CornerPicture::DataSheet));
        setTwipSize(write ? 5700 : 4125, write ? 5325 : 5235);
    }

    // Returning false keeps the dialog from accepting. When no prompter is set, the refusal comes
    // without a message.
    bool okAllowed() override
    {
        // The run writes only inside the data folder: a name with a folder part would be refused
        // there, so it is refused here, where the user can still change it.
        const QString problem = dataFileNameProblem(text(QStringLiteral("cboxDIDName")));
        if (problem.isEmpty())
            return true;
        if (ctx().prompter)
            ctx().prompter->inform(problem, {}, PromptIcon::Warning);
        return false;
    }

private:
    // Without a file dialog in the context, the choice is an empty string and is handled like a
    // cancel. fileChoice decides the name to show and whether to warn. Its path replaces
    // m_lastPath on every call, and its name is written into the file-name box every time,
    // whatever was typed there before.
    void chooseFile()
    {
        // The filter has the form "description|pattern", here for CSV files in the data folder.
        const QString chosen = ctx().fileDialog ? ctx().fileDialog(false, QString(), dataFolder(), QStringLiteral("*.csv|*.csv"))
                                                : QString();
        const FileChoice c = fileChoice(chosen, chosen.isEmpty(), m_lastPath);
        m_lastPath = c.path;
        if (c.warn && ctx().prompter)
            ctx().prompter->inform(kSelectAFile, QStringLiteral("Error"));
        setText(QStringLiteral("cboxDIDName"), c.name);
    }

    QString m_lastPath; // the open-file dialog's last name, offered again after a cancel
};

} // namespace

void registerDataFileDialogs(DialogCatalog &catalog)
{
    // Runs twice: false registers Form14 for CRFILE, and true registers frmCSV for WRDATA.
    for (const bool write : {false, true}) {
        DialogSpec s = fixedCodeSpec(write ? QStringLiteral("frmCSV") : QStringLiteral("Form14"),
                                     write ? QStringLiteral("WRDATA") : QStringLiteral("CRFILE"));
        // CRFILE remembers its file name among the variables and values, WRDATA among the
        // sub-program names; WRDATA's boxes offer the recent variables and values.
        s.bindings = {Binding{QStringLiteral("cboxDIDName"), 1, ControlFill::Text,
                              write ? RecentList::VarsVals : RecentList::None,
                              write ? RecentList::Functions : RecentList::VarsVals}};
        // Fields 1 to 5 map to parameters 2 to 6. Only WRDATA's field boxes offer recent variables
        // and values; CRFILE's header boxes offer and remember nothing.
        for (int k = 1; k <= 5; ++k)
            s.bindings << Binding{QStringLiteral("cboxParam%1").arg(k), k + 1, ControlFill::Text,
                                  write ? RecentList::VarsVals : RecentList::None, RecentList::None};
        // write is captured by value, so each registered factory builds its own layout.
        catalog.add({s, [write](const DialogSpec &spec, DialogContext &ctx, QWidget *owner) -> BlockDialog * {
                         return new CsvDialog(spec, ctx, owner, write);
                     }, {}});
    }
}

} // namespace qv
