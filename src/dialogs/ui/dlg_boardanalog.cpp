// The dialogs of the board's analog, sensor and display blocks: ANALOGINP, ANALOGWRITE, SONAR,
// DHT11 and LCDPANEL.
#include "base/prompter.h"
#include "dialogs/boardrules.h"
#include "dialogs/ui/dialogfamilies.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/cornerpictures.h"
#include "dialogs/ui/dialoglayout.h"
#include "dialogs/ui/lamps.h"
#include "dialogs/ui/typinglimit.h"
#include "document/block.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace qv {

namespace {

// ANALOGINP and ANALOGWRITE: a pin chosen by option (green lamps) and one box.
class AnalogDialog : public BlockDialog
{
public:
    // The write flag fixes both the stored pin values and the layout: PWM pins 6, 9 and 10 for
    // writing, A0 to A3 for reading. Option k always stands for m_values[k], which fillExtra and
    // writeExtra use to turn parameter 1 into an option and back.
    AnalogDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner, bool write)
        : BlockDialog(spec, ctx, owner), m_values(write ? QStringList{"6", "9", "10"} : QStringList{"A0", "A1", "A2", "A3"})
    {
        auto *v = new QVBoxLayout(this);
        // The input layout is finished here and the constructor returns. It uses a line edit named
        // cboxVarName, which the registration binds to parameter 2.
        if (!write) {
            setWindowTitle(QStringLiteral("Analog Input - Arduino"));
            QGroupBox *outer = namedFrame(this, QStringLiteral("Frame1"));
            auto *h = new QHBoxLayout(outer);
            QGroupBox *ids = namedFrame(outer, QStringLiteral("Frame2"), QStringLiteral("Input ID"));
            auto *g = new QGridLayout(ids);
            m_lamps = new OptionLamps(ids, QStringLiteral("Option1"), m_values,
                                      {"Image1", "Image4", "Image5", "Image6"}, LampColour::Green);
            m_lamps->addRows(g, 0, 0, 1);
            h->addWidget(ids);
            auto *right = new QVBoxLayout;
            right->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Variable name:")));
            QLineEdit *name = lineEdit(QStringLiteral("cboxVarName"));
            name->setFont(boldFont(QStringLiteral("MS Sans Serif"), 9.75));
            right->addWidget(name);
            right->addStretch(1);
            h->addLayout(right, 1);
            v->addWidget(outer);
            v->addWidget(okExitRow());
            setTwipSize(3870, 3360);
            return;
        }
        setWindowTitle(QStringLiteral("Analog Write - Arduino"));
        QGroupBox *pins = namedFrame(this, QStringLiteral("Frame1"), QStringLiteral("Select PWM IO Pin"));
        pins->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
        auto *h = new QHBoxLayout(pins);
        // The captions read Pin 6 and so on, but the stored values stay the bare numbers in
        // m_values.
        m_lamps = new OptionLamps(pins, QStringLiteral("Option1"), {"Pin 6", "Pin 9", "Pin 10"},
                                  {"Image4", "Image5", "Image6"}, LampColour::Green);
        // Each lamp is followed by its option on one row, giving lamp, option, lamp, option, lamp,
        // option.
        for (int k = 0; k < 3; ++k) {
            h->addWidget(m_lamps->lamp(k));
            h->addWidget(m_lamps->option(k));
        }
        v->addWidget(pins);
        QGroupBox *value = namedFrame(this, QStringLiteral("Frame3"), QStringLiteral("Write value"));
        value->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
        auto *vh = new QHBoxLayout(value);
        QComboBox *box = combo(QStringLiteral("Text4"));
        box->setFont(narrowFont(12));
        vh->addWidget(box);
        v->addWidget(value);
        auto *bottom = new QHBoxLayout;
        bottom->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Value : Min - 0 Max - 255")));
        bottom->addWidget(okExitRow(), 1);
        v->addLayout(bottom);
        setTwipSize(4110, 3150);
    }

    // A parameter 1 outside m_values gives index -1, for example 11 in the write dialog.
    void fillExtra(const Block &b) override { m_lamps->select(int(m_values.indexOf(b.param(1)))); }

    // With no option chosen, parameter 1 keeps its earlier value. With the third option chosen in
    // the write dialog, it becomes 10.
    void writeExtra(Block &b) override
    {
        const int k = m_lamps->selected();
        if (k >= 0)
            b.setParam(1, m_values.at(k));
    }

private:
    QStringList m_values;
    OptionLamps *m_lamps = nullptr;
};

class SonarDialog : public BlockDialog
{
public:
    SonarDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Sonar Sensor"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("Frame1"), QStringLiteral("Type in variable name to store Sonar sensor value"));
        auto *h = new QHBoxLayout(f);
        h->addWidget(label(QStringLiteral("lblDefVarName"), QStringLiteral("Variable name:")));
        h->addWidget(combo(QStringLiteral("cboxVarName")), 1);
        v->addWidget(f);
        v->addWidget(okExitRow());
        setTwipSize(4110, 2355);
    }
};

class Dht11Dialog : public BlockDialog
{
public:
    Dht11Dialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("DHT11 Sensor"));
        // Resizable; nothing in it moves.
        QVBoxLayout *v = stillPage();
        QGroupBox *f = namedFrame(this, QStringLiteral("Frame1"), QStringLiteral("Type in the variable names to store the data from the sensor"));
        f->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
        auto *g = new QGridLayout(f);
        QFont labels(QStringLiteral("Arial"));
        labels.setPointSizeF(11.25);
        QFont boxes(QStringLiteral("MS Sans Serif"));
        boxes.setPointSizeF(12);
        QLabel *t = label(QStringLiteral("lblDefVarName"), QStringLiteral("Variable for Temperature :"));
        QLabel *hl = label(QStringLiteral("Label1"), QStringLiteral("Variable for Humidity :"));
        QLineEdit *temp = lineEdit(QStringLiteral("DHTTemp"));
        QLineEdit *hum = lineEdit(QStringLiteral("DHTHUM"));
        // Only the temperature box is limited; the humidity box takes any length.
        limitTyping(temp, kDhtNameLength);
        for (QLabel *l : {t, hl}) {
            l->setFont(labels);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        temp->setFont(boxes);
        hum->setFont(boxes);
        g->addWidget(t, 0, 0);
        g->addWidget(temp, 0, 1);
        g->addWidget(hl, 1, 0);
        g->addWidget(hum, 1, 1);
        v->addWidget(f);
        QWidget *row = okExitRow();
        v->addWidget(row);
        withCornerPicture(row, CornerPicture::Sensor);
        // Twips are converted at 15 per pixel, so 5730 / 15 = 382 and 2895 / 15 = 193 by integer
        // division.
        setStillSize(QSize(5730 / 15, 2895 / 15));
    }

    // The temperature box holds at most 16 characters, a longer stored name included.
    void fillExtra(const Block &b) override
    {
        // It shares kDhtNameLength with limitTyping, so a filled name never exceeds what the user
        // could type.
        setText(QStringLiteral("DHTTemp"), firstCharacters(b.param(1), kDhtNameLength));
    }

private:
    static constexpr int kDhtNameLength = 16;
};

class LcdPanelDialog : public BlockDialog
{
public:
    LcdPanelDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("16 x 2 LCD Panel"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("Frame1"), QStringLiteral("Type in the text to appear on LCD Panel"));
        auto *g = new QGridLayout(f);
        g->addWidget(label(QStringLiteral("lblDefVarName"), QStringLiteral("Line #1 Message :")), 0, 0);
        g->addWidget(combo(QStringLiteral("LCDText1")), 0, 1);
        auto *l2 = new QVBoxLayout;
        l2->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Line #2 Message OR ")));
        l2->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Select Variable :")));
        g->addLayout(l2, 1, 0);
        g->addWidget(combo(QStringLiteral("cboxVarName")), 1, 1);
        g->setColumnStretch(1, 1);
        v->addWidget(f);
        auto *bottom = new QHBoxLayout;
        QCheckBox *fmt = checkBox(QStringLiteral("Check1"), QStringLiteral("Format . eg. (1234.00)"));
        QFont italic(QStringLiteral("Arial"));
        italic.setPointSizeF(8.25);
        italic.setItalic(true);
        fmt->setFont(italic);
        bottom->addWidget(fmt);
        bottom->addWidget(okExitRow(), 1);
        v->addLayout(bottom);
        setTwipSize(5415, 2910);
    }

    // lcdLengthProblem returns an empty string when the two lines fit. Otherwise its text is shown
    // with only an Ok button and OK is refused. Without a prompter, the refusal happens silently.
    bool okAllowed() override
    {
        const QString problem = lcdLengthProblem(text(QStringLiteral("LCDText1")), text(QStringLiteral("cboxVarName")));
        if (problem.isEmpty())
            return true;
        if (ctx().prompter)
            ctx().prompter->ask(Prompt{PromptIcon::None, {}, problem, PromptButtons::Ok});
        return false;
    }
};

} // namespace

void registerBoardAnalogDialogs(DialogCatalog &catalog)
{
    // One pass per variant. The lambda captures write by value, so each catalog entry builds its
    // own kind of AnalogDialog.
    for (const bool write : {false, true}) {
        DialogSpec s = fixedCodeSpec(write ? QStringLiteral("frmAnalogWrite") : QStringLiteral("frmAnalogInput"),
                                     write ? QStringLiteral("ANALOGWRITE") : QStringLiteral("ANALOGINP"));
        // Writing binds the value box Text4 as a variable box. Reading binds the name box with
        // nothing refilled and the entry remembered in VarsVals. Both use parameter 2, because
        // parameter 1 holds the pin, which the dialog sets itself.
        s.bindings = {write ? varBox(QStringLiteral("Text4"), 2)
                            : Binding{QStringLiteral("cboxVarName"), 2, ControlFill::Text, RecentList::None, RecentList::VarsVals}};
        catalog.add({s, [write](const DialogSpec &spec, DialogContext &ctx, QWidget *owner) -> BlockDialog * {
                         return new AnalogDialog(spec, ctx, owner, write);
                     }, {}});
    }

    DialogSpec sonar = fixedCodeSpec(QStringLiteral("Sonar"), QStringLiteral("SONAR"));
    sonar.bindings = {varBox(QStringLiteral("cboxVarName"), 1)};
    catalog.add({sonar, makeDialog<SonarDialog>(), {}});

    DialogSpec dht = fixedCodeSpec(QStringLiteral("DHT11"), QStringLiteral("DHT11"));
    // The two names go to parameters 1 and 2 and are only remembered, not refilled.
    dht.bindings = {Binding{QStringLiteral("DHTTemp"), 1, ControlFill::Text, RecentList::None, RecentList::VarsVals},
                    Binding{QStringLiteral("DHTHUM"), 2, ControlFill::Text, RecentList::None, RecentList::VarsVals}};
    catalog.add({dht, makeDialog<Dht11Dialog>(), {}});

    DialogSpec lcd = fixedCodeSpec(QStringLiteral("LCDPanel"), QStringLiteral("LCDPANEL"));
    // Line 2 first: it is refilled and remembered before line 1.
    lcd.bindings = {varBox(QStringLiteral("cboxVarName"), 2), varBox(QStringLiteral("LCDText1"), 1),
                    Binding{QStringLiteral("Check1"), 3, ControlFill::Checked, RecentList::None, RecentList::None}};
    catalog.add({lcd, makeDialog<LcdPanelDialog>(), {}});
}

} // namespace qv
