// The dialogs of the VDISPLAY, IOT and EMAIL blocks. The IoT write key and the e-mail address are
// private: they are never remembered in a recent list, and the key is typed as a password.
#include "dialogs/ui/dialogfamilies.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/cornerpictures.h"
#include "dialogs/ui/dialoglayout.h"
#include "dialogs/ui/typinglimit.h"
#include "document/block.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace qv {

namespace {

// Codes in the same order as the six options, so option k stands for the code at index k: "W4" is
// index 3, the Analog Gauge option. Because the lookup uses indexOf, an empty or unknown parameter
// gives -1 and changes no option.
const QStringList kWidgetCodes{"W1", "W2", "W3", "W4", "W5", "W6"};

// VDISPLAY dialog: six radio options pick where a variable's value is shown, and the chosen
// option's code reaches parameter 2 only through the hidden Swidget box.
class DataDisplayDialog : public BlockDialog
{
public:
    DataDisplayDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Display variable data on..."));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("Frame1"));
        auto *g = new QGridLayout(f);
        QLabel *pick = label(QStringLiteral("Label1"), QStringLiteral("Select Widget"));
        pick->setStyleSheet(QStringLiteral("background: yellow"));
        pick->setFont(boldFont(QStringLiteral("Arial"), 8.25));
        g->addWidget(pick, 0, 0, 1, 2);
        const QStringList captions{"Screen Console", "Counter Window", "Analysis Chart",
                                   "Analog Gauge",   "Progress Chart 1", "Progress Chart 2"};
        // Left column: console, counter, progress 1; right column: chart, gauge, progress 2.
        const int row[6] = {0, 1, 0, 1, 2, 2};
        const int col[6] = {0, 0, 1, 1, 0, 1};
        // Option k goes to grid row 1 + row[k], under the heading in row 0. For example, k = 4
        // (Progress Chart 1) lands in row 3, column 0, and k = 3 (Analog Gauge) in row 2, column
        // 1.
        for (int k = 0; k < 6; ++k) {
            auto *o = new QRadioButton(captions.at(k), f);
            // Each object name carries the option's index, from Option1(0) to Option1(5).
            o->setObjectName(QStringLiteral("Option1(%1)").arg(k));
            m_options << o;
            g->addWidget(o, 1 + row[k], col[k]);
        }
        // The radio buttons share one parent, so they exclude each other, and checking the first
        // one here means one option is always checked. A block with no stored code therefore opens
        // on Screen Console and is written back as "W1".
        m_options.first()->setChecked(true);
        QLabel *var = label(QStringLiteral("Label2"), QStringLiteral("Select Variable to display..."));
        var->setStyleSheet(QStringLiteral("background: #c0ffff"));
        var->setFont(boldFont(QStringLiteral("Arial"), 8.25));
        g->addWidget(var, 4, 0, 1, 2);
        g->addWidget(label(QStringLiteral("lblDefVarName"), QStringLiteral("Variable Name :")), 5, 0, 1, 2);
        g->addWidget(combo(QStringLiteral("DATAVarName")), 6, 0, 1, 2);
        // Carries the widget code between the options and the block; the user never sees it.
        QLineEdit *code = lineEdit(QStringLiteral("Swidget"), QStringLiteral("Text1"));
        code->hide();
        QLabel *monitor = label(QStringLiteral("Image36"), QString());
        monitor->setToolTip(QStringLiteral("Real-Time Analog data monitor"));
        v->addWidget(f);
        v->addWidget(okExitRow());
        setTwipSize(5430, 3885);
    }

    // Only parameter 2 chooses the option. For example, "W3" finds index 2 and checks Analysis
    // Chart. Any other value leaves the default first option in place.
    void fillExtra(const Block &b) override
    {
        const int k = int(kWidgetCodes.indexOf(b.param(2)));
        if (k >= 0)
            m_options.at(k)->setChecked(true);
    }

    // Copies the checked option's code into Swidget, which is bound to parameter 2. Exactly one
    // option is checked, so one code is written, and OK is never refused.
    bool okAllowed() override
    {
        // The widget step: the selected option's code goes to the block through Swidget.
        for (int k = 0; k < m_options.size(); ++k)
            if (m_options.at(k)->isChecked())
                setText(QStringLiteral("Swidget"), kWidgetCodes.at(k));
        return true;
    }

private:
    // Holds the options in creation order, which matches the order of the captions and of
    // kWidgetCodes.
    QList<QRadioButton *> m_options;
};

// IOT and EMAIL: a private first box and the fields or the message.
class CloudDialog : public BlockDialog
{
public:
    // mail picks the EMAIL layout (address plus message) instead of the IOT layout (write key plus
    // five fields). It is also kept in m_mail, because fillExtra and writeExtra handle the message
    // only for EMAIL.
    CloudDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner, bool mail) : BlockDialog(spec, ctx, owner), m_mail(mail)
    {
        setWindowTitle(mail ? QStringLiteral("Send Email...") : QStringLiteral("THINGs to cloud"));
        auto *v = new QVBoxLayout(this);
        auto *g = new QGridLayout;
        g->addWidget(label(QStringLiteral("Label4"),
                           mail ? QStringLiteral("Type in the Email address that you want send an email message")
                                : QStringLiteral("Fill in (or copy &  paste) the API WRITE keys from your channel...")),
                     0, 0, 1, 3);
        g->addWidget(label(QStringLiteral("lblFuncName"), mail ? QStringLiteral("Email Address :") : QStringLiteral("API WRITE Key:")), 1, 0);
        QLineEdit *first = lineEdit(QStringLiteral("cboxDIDName"));
        first->setFont(narrowFont(12));
        // Caps the key or address at 200 typed characters.
        limitTyping(first, 200);
        g->addWidget(first, 1, 1);
        if (!mail) {
            // The key starts masked. The Show box switches between normal and password echo. The
            // connection uses the line edit as its context, so it ends when that widget is
            // destroyed.
            first->setEchoMode(QLineEdit::Password);
            QCheckBox *show = checkBox(QStringLiteral("chkShowKey"), QStringLiteral("Show"));
            connect(show, &QCheckBox::toggled, first, [first](bool on) {
                first->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
            });
            g->addWidget(show, 1, 2);
        }
        QLabel *head = label(QStringLiteral("Label3"), mail ? QStringLiteral("Type the Message that you want to send")
                                                            : QStringLiteral("Select variable or type the value for field "));
        head->setStyleSheet(QStringLiteral("background: #c0ffc0"));
        g->addWidget(head, 2, 0, 1, 3);
        // The message box is not in the spec's bindings; fillExtra and writeExtra carry its text
        // to and from parameter 2.
        if (mail) {
            g->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Message :")), 3, 0, Qt::AlignTop);
            auto *message = new QPlainTextEdit(this);
            message->setObjectName(QStringLiteral("eMessage"));
            message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            message->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            QFont mf(QStringLiteral("MS Sans Serif"));
            mf.setPointSizeF(12);
            message->setFont(mf);
            // At 15 twips per pixel (96 dpi), 735 twips give a fixed height of 49 pixels.
            message->setFixedHeight(735 / 15);
            g->addWidget(message, 3, 1, 1, 2);
        } else {
            // Five rows labelled Field 1 to Field 5. Their boxes cboxParam1 to cboxParam5 are
            // bound to parameters 2 to 6 when the dialogs are registered.
            const QStringList names{"lblPar", "lblResult", "Label1", "Label2", "Label5"};
            for (int k = 0; k < 5; ++k) {
                g->addWidget(label(names.at(k), QStringLiteral("Field %1 :").arg(k + 1)), 3 + k, 0);
                g->addWidget(combo(QStringLiteral("cboxParam%1").arg(k + 1)), 3 + k, 1, 1, 2);
            }
        }
        g->setColumnStretch(1, 1);
        v->addLayout(g);
        v->addWidget(withCornerPicture(okExitRow(), mail ? CornerPicture::Envelope : CornerPicture::Cloud));
        setTwipSize(mail ? 7065 : 5190, mail ? 3645 : 5040);
    }

    // Turns each stored CR LF into a plain line break for the editor. For example, "Hi\r\nBye" is
    // shown as two lines, "Hi" and "Bye". IOT dialogs skip this.
    void fillExtra(const Block &b) override
    {
        if (m_mail)
            setText(QStringLiteral("eMessage"), QString(b.param(2)).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }

    // Reverses fillExtra: each line break in the editor becomes CR LF in parameter 2, so "Hi" and
    // "Bye" on two lines are stored as "Hi\r\nBye".
    void writeExtra(Block &b) override
    {
        // Line breaks are stored as the flowchart file keeps them: CR LF.
        if (m_mail)
            b.setParam(2, text(QStringLiteral("eMessage")).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    }

private:
    bool m_mail;
};

} // namespace

// Adds three dialogs to the catalog: VDISPLAY, IOT and EMAIL.
void registerCloudDialogs(DialogCatalog &catalog)
{
    DialogSpec data = fixedCodeSpec(QStringLiteral("frmDATA"), QStringLiteral("VDISPLAY"));
    // The variable box offers the recent variables and values but adds nothing to a recent list.
    // Swidget carries the widget code as parameter 2.
    data.bindings = {Binding{QStringLiteral("DATAVarName"), 1, ControlFill::Text, RecentList::VarsVals, RecentList::None},
                     textBox(QStringLiteral("Swidget"), 2)};
    catalog.add({data, makeDialog<DataDisplayDialog>(), {}});

    DialogSpec iot = fixedCodeSpec(QStringLiteral("frmIOT"), QStringLiteral("IOT"));
    iot.bindings = {textBox(QStringLiteral("cboxDIDName"), 1)}; // the key: never remembered
    // IOT fields 1 to 5 map to block parameters 2 to 6.
    for (int k = 1; k <= 5; ++k)
        iot.bindings << varBox(QStringLiteral("cboxParam%1").arg(k), k + 1, false);
    // A lambda is used in place of makeDialog because CloudDialog needs the extra mail flag. Here
    // it is false, for the IOT layout.
    catalog.add({iot, [](const DialogSpec &spec, DialogContext &ctx, QWidget *owner) -> BlockDialog * {
                     return new CloudDialog(spec, ctx, owner, false);
                 }, {}});

    DialogSpec mail = fixedCodeSpec(QStringLiteral("frmEMAIL"), QStringLiteral("EMAIL"));
    mail.bindings = {textBox(QStringLiteral("cboxDIDName"), 1)}; // the address: never remembered
    catalog.add({mail, [](const DialogSpec &spec, DialogContext &ctx, QWidget *owner) -> BlockDialog * {
                     return new CloudDialog(spec, ctx, owner, true);
                 }, {}});
}

} // namespace qv
