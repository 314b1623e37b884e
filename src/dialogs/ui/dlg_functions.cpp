// The ready-made function blocks dialog: nine kinds (OUTBIT to StopWatch) in one window, a kind
// button and a panel for each.
#include "base/prompter.h"
#include "base/rootfolder.h"
#include "base/textutil.h"
#include "base/ui/colours.h"
#include "controls/ui/plainscrollbar.h"
#include "controls/ui/pushbutton.h"
#include "dialogs/datafilerules.h"
#include "dialogs/functionrules.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/dialoglayout.h"
#include "dialogs/ui/dialogfamilies.h"
#include "document/block.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTime>

namespace qv {

namespace {

// The position in this list is the kind number that every switch, button and panel in the dialog
// uses: 0 is OUTBIT and 8 is StopWatch. A block's action is looked up here with indexOf, so an
// action not in the list gives -1.
const QStringList kKinds{"OUTBIT", "RGBCODE", "TIMESET1", "AudioPlayer", "ImageViewer", "ShowNumber", "EClock", "LoadCell", "StopWatch"};
const QStringList kButtonCaptions{"OutBit()", "RGB()", "TimeSet()", "Audio()", "Image()", "ShowNumber()", "Clock()", "LoadCell()", "StopWatch"};
const QStringList kPanelCaptions{"OutBit()", "RGB()", "TimeSet()", "Audio()", "Image()", "ShowNumer()", "Clock()", "LoadCell()", "StopWatch"};
// Entry n pairs with kRgbBoxes entry n for one colour row. Rows 0, 1 and 2 are labelled pins 6, 9
// and 10, and recolour reads them as red, green and blue.
const QStringList kRgbBars{"HScroll1", "HScroll9", "HScroll10"};
const QStringList kRgbBoxes{"cboxOperand1", "cboxOperand2", "cboxOperand3"};

// Returns the numbers 0 to last inclusive as text, so zeroTo(3) gives "0", "1", "2" and "3". A
// negative last gives an empty list.
QStringList zeroTo(int last)
{
    QStringList l;
    for (int i = 0; i <= last; ++i)
        l << QString::number(i);
    return l;
}

// One window for all nine function kinds. The label m_kind holds the current kind's code, and that
// code decides which panel is shown and what writeExtra stores. Every panel is built up front,
// each with its own named widgets.
class FunctionsDialog : public BlockDialog
{
public:
    FunctionsDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Functions"));
        setWindowIcon(QIcon()); // the default window icon, not the main window's
        auto *v = new QVBoxLayout(this);
        auto *h = new QHBoxLayout;
        auto *buttons = new QVBoxLayout;
        // One button per kind, in kKinds order, so button k chooses kind k.
        for (int k = 0; k < 9; ++k) {
            PushButton *b = button(QStringLiteral("FB%1").arg(k + 1), kButtonCaptions.at(k));
            b->setBackColor(toQColor(0x0080C0FF)); // light orange, stored as 0x00BBGGRR
            b->setFont(boldFont(font().family(), 8.25));
            // k is captured by value, so each button's slot keeps its own kind number.
            connect(b, &QAbstractButton::clicked, this, [this, k] { chooseKind(k); });
            m_kindButtons << b;
            buttons->addWidget(b);
        }
        // LoadCell comes only from an existing block: its button is hidden and disabled.
        m_kindButtons.at(7)->hide();
        // Hiding alone would still let fillExtra re-enable it, because fillExtra enables the
        // button of the edited kind.
        m_kindButtons.at(7)->setEnabled(false);
        buttons->addStretch(1);
        h->addLayout(buttons);
        auto *panels = new QGridLayout;
        for (int k = 0; k < 9; ++k) {
            QGroupBox *p = namedFrame(this, QStringLiteral("frame(%1)").arg(k), kPanelCaptions.at(k));
            p->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
            // Only the OUTBIT panel shows at first. After that, showPanelOfKind switches the
            // panels.
            p->setVisible(k == 0);
            m_panels << p;
            // All nine panels share grid cell (0,0) and lie on top of each other. Their visibility
            // decides which one is seen.
            panels->addWidget(p, 0, 0);
        }
        buildOutBit(m_panels[0]);
        buildRgb(m_panels[1]);
        buildTimeSet(m_panels[2]);
        buildAudio(m_panels[3]);
        buildImage(m_panels[4]);
        // The ShowNumber, LoadCell and StopWatch panels differ only in names and captions, so one
        // builder lays out all three.
        buildVariablePanel(m_panels[5], QStringLiteral("Label1(10)"),
                           QStringLiteral("Type the Number or Select the Variable  to display on the 7 Segment module:"),
                           QStringLiteral("Label2(1)"), QStringLiteral(" Value"), QStringLiteral("Combo5"));
        buildClock(m_panels[6]);
        buildVariablePanel(m_panels[7], QStringLiteral("Label1(17)"), QStringLiteral("Type a variable to stoe the LoadCell reading"),
                           QStringLiteral("Label1(15)"), QStringLiteral("Variable :"), QStringLiteral("Combo6"));
        buildVariablePanel(m_panels[8], QStringLiteral("Label1(16)"), QStringLiteral("Type a variable to store StopWatch  reading"),
                           QStringLiteral("Label1(18)"), QStringLiteral("Variable :"), QStringLiteral("Combo7"));
        h->addLayout(panels, 1);
        v->addLayout(h, 1);
        auto *bottom = new QHBoxLayout;
        // "." is not a kind in kKinds. Until a kind is chosen or filled, indexOf gives -1, so
        // writeExtra and showPanelOfKind do nothing.
        m_kind = label(QStringLiteral("Label4"), QStringLiteral("."));
        bottom->addWidget(m_kind);
        bottom->addWidget(okExitRow(), 1);
        v->addLayout(bottom);
        setTwipSize(6705, 5430, QList<QWidget *>(m_panels.cbegin(), m_panels.cend()));
    }

    // ---- the protocol's hooks ------------------------------------------------------------------
    void activateExtra() override { showPanelOfKind(); }

    void prepareForEdit(Block &b) override
    {
        // An RGB value left empty is made 0 in the block itself, so the run sends a value for every
        // colour; the flowchart is not marked as changed by it.
        if (b.action == u"RGBCODE")
            for (int n = 1; n <= 3; ++n)
                if (b.param(n).isEmpty())
                    b.setParam(n, QStringLiteral("0"));
    }

    // Loads an existing block into its kind's panel. Kinds outside 0 to 7 return early and leave
    // the dialog untouched, StopWatch included.
    void fillExtra(const Block &b) override
    {
        const int kind = int(kKinds.indexOf(b.action));
        if (kind < 0 || kind > 7)
            return;
        m_kind->setText(b.action);
        for (int k = 0; k < 9; ++k)
            m_kindButtons.at(k)->setEnabled(k == kind);
        switch (kind) {
        case 0: {
            std::array<QString, 10> p;
            for (int i = 0; i < 10; ++i)
                p[size_t(i)] = b.param(i + 1);
            // outbitRows turns the ten stored parameters into five rows of a tick flag and an ON
            // flag.
            const OutbitRows rows = outbitRows(p);
            for (int k = 0; k < 5; ++k) {
                setChecked(QStringLiteral("Check1(%1)").arg(k), rows.ticked[size_t(k)]);
                // Each row's radio buttons are named 2k (ON) and 2k+1 (OFF). For row 3 switched
                // off, Option1(7) is checked.
                setChecked(QStringLiteral("Option1(%1)").arg(rows.on[size_t(k)] ? 2 * k : 2 * k + 1), true);
            }
            break;
        }
        case 1:
            for (int n = 0; n < 3; ++n) {
                // Each stored colour value gives the text for its box. A bar value comes back only
                // for some inputs, and the bar is moved only when one is present.
                const RgbRowFill f = rgbRowFill(b.param(n + 1));
                setText(kRgbBoxes.at(n), f.boxText);
                if (f.bar)
                    setNumber(kRgbBars.at(n), *f.bar);
            }
            break;
        case 2:
            setText(QStringLiteral("Combo1"), b.param(1));
            setText(QStringLiteral("Combo2"), b.param(2));
            setText(QStringLiteral("cboxOperand4"), b.param(3));
            break;
        case 3:
            // A stored state other than Play or Stop leaves the pair as it already was.
            if (b.param(2) == u"Play")
                setChecked(QStringLiteral("opt(0)"), true);
            else if (b.param(2) == u"Stop")
                setChecked(QStringLiteral("opt(1)"), true);
            setText(QStringLiteral("txtFile"), b.param(1));
            break;
        case 4:
            setText(QStringLiteral("imgFile"), b.param(1));
            setText(QStringLiteral("ICaption"), b.param(2));
            break;
        case 5:
            setText(QStringLiteral("Combo5"), b.param(1));
            break;
        case 6:
            setText(QStringLiteral("CHR"), b.param(1));
            setText(QStringLiteral("Combo3"), b.param(2));
            break;
        case 7:
            setText(QStringLiteral("Combo6"), b.param(1));
            break;
        }
    }

    // Writes the kind named by the label into the block, together with the parameter slots of that
    // kind's panel.
    void writeExtra(Block &b) override
    {
        const int kind = int(kKinds.indexOf(m_kind->text()));
        if (kind < 0)
            return; // no kind chosen yet: nothing is written
        b.action = kKinds.at(kind);
        switch (kind) {
        case 0: {
            OutbitRows rows;
            for (int k = 0; k < 5; ++k) {
                rows.ticked[size_t(k)] = checked(QStringLiteral("Check1(%1)").arg(k));
                // Only the ON button is read. The pair sits in its own row frame, so "not ON"
                // means OFF.
                rows.on[size_t(k)] = checked(QStringLiteral("Option1(%1)").arg(2 * k));
            }
            const auto p = outbitParams(rows);
            for (int i = 0; i < 10; ++i)
                b.setParam(i + 1, p[size_t(i)]);
            break;
        }
        case 1:
            for (int n = 0; n < 3; ++n)
                b.setParam(n + 1, text(kRgbBoxes.at(n)));
            break;
        case 2:
            b.setParam(1, text(QStringLiteral("Combo1")));
            b.setParam(2, text(QStringLiteral("Combo2")));
            b.setParam(3, text(QStringLiteral("cboxOperand4")));
            // The seconds box is disabled in buildTimeSet, but its text is still written as the
            // fourth parameter.
            b.setParam(4, text(QStringLiteral("Combo4")));
            break;
        case 3:
            b.setParam(1, text(QStringLiteral("txtFile")));
            // Any state but Play checked, including neither button checked, is stored as Stop.
            b.setParam(2, checked(QStringLiteral("opt(0)")) ? QStringLiteral("Play") : QStringLiteral("Stop"));
            break;
        case 4:
            b.setParam(1, text(QStringLiteral("imgFile")));
            b.setParam(2, text(QStringLiteral("ICaption")));
            break;
        case 5:
            b.setParam(1, text(QStringLiteral("Combo5")));
            break;
        case 6:
            b.setParam(1, text(QStringLiteral("CHR")));
            b.setParam(2, text(QStringLiteral("Combo3")));
            break;
        case 7:
            b.setParam(1, text(QStringLiteral("Combo6")));
            break;
        case 8:
            b.setParam(1, text(QStringLiteral("Combo7")));
            break;
        }
    }

    // Adds only the ShowNumber box's text to the recent variables, and only when isOneLetterName
    // accepts it.
    void saveRecentsExtra() override
    {
        // A number shown on the 7-segment module is not worth offering again; a one-letter
        // variable is.
        const QString shown = text(QStringLiteral("Combo5"));
        if (isOneLetterName(shown))
            ctx().recents.addRecentVarVal(shown);
    }

private:
    // Runs when a kind button is clicked. It sets the kind label, then shows that kind's panel.
    void chooseKind(int k)
    {
        m_kind->setText(kKinds.at(k));
        showPanelOfKind();
        // The Clock kind (6) stamps the current time into the CHR label each time it is chosen.
        if (k == 6)
            setText(QStringLiteral("CHR"), longTimeText(QTime::currentTime()));
    }

    // Shows exactly the one panel whose index matches the kind label. An unknown label leaves the
    // visible panel as it is.
    void showPanelOfKind()
    {
        const int kind = int(kKinds.indexOf(m_kind->text()));
        if (kind < 0)
            return;
        for (int k = 0; k < 9; ++k)
            m_panels.at(k)->setVisible(k == kind);
    }

    // ---- panels ------------------------------------------------------------------------------------
    void buildOutBit(QGroupBox *p)
    {
        auto *v = new QVBoxLayout(p);
        v->addWidget(label(QStringLiteral("Label1(5)"), QStringLiteral("Select  the Pin and Click ON or OFF OFF")));
        for (int k = 0; k < 5; ++k) {
            // Each row is its own frame, so its ON/OFF pair is a group of its own.
            QGroupBox *row = namedFrame(p, QStringLiteral("Frame5(%1)").arg(k));
            auto *h = new QHBoxLayout(row);
            h->setContentsMargins(4, 0, 4, 0);
            QCheckBox *tick = checkBox(QStringLiteral("Check1(%1)").arg(k), QString());
            h->addWidget(tick);
            // Rows 0 to 4 are captioned Pin 6 to Pin 10.
            h->addWidget(label(QStringLiteral("Label1(%1)").arg(k), QStringLiteral("Pin %1").arg(k + 6)), 1);
            for (int j = 0; j < 2; ++j) {
                auto *o = new QRadioButton(j == 0 ? QStringLiteral("ON") : QStringLiteral("OFF"), row);
                // ON and OFF of row k are numbered 2k and 2k+1, so row 2 has Option1(4) and
                // Option1(5). fillExtra and writeExtra rely on this numbering.
                o->setObjectName(QStringLiteral("Option1(%1)").arg(2 * k + j));
                // OFF starts checked in every row.
                o->setChecked(j == 1);
                h->addWidget(o);
            }
            v->addWidget(row);
        }
        v->addStretch(1);
    }

    void buildRgb(QGroupBox *p)
    {
        auto *g = new QGridLayout(p);
        g->addWidget(label(QStringLiteral("Label1(12)"), QStringLiteral("Scroll or type in the Value            ( 0 - 255)")), 0, 0, 1, 3);
        g->addWidget(label(QStringLiteral("Label3(0)"), QStringLiteral("PIN")), 1, 0);
        g->addWidget(label(QStringLiteral("Label2(0)"), QStringLiteral(" Value")), 1, 2);
        const QStringList pinLabels{"Label23(0)", "Label24(0)", "Label25(0)"};
        const QStringList pins{"6", "9", "10"};
        for (int n = 0; n < 3; ++n) {
            g->addWidget(label(pinLabels.at(n), pins.at(n)), 2 + n, 0);
            auto *bar = new PlainScrollBar(Qt::Horizontal, p);
            bar->setObjectName(kRgbBars.at(n));
            bar->setRange(0, 255);
            // m_bars keeps the bars in row order, and recolour reads index 0, 1 and 2 as red,
            // green and blue.
            m_bars << bar;
            g->addWidget(bar, 2 + n, 1);
            QComboBox *box = combo(kRgbBoxes.at(n));
            box->setEditText(QStringLiteral("0"));
            g->addWidget(box, 2 + n, 2);
            // Moving a bar writes its value into the box of the same row and repaints the preview.
            // Typing in a box does not move the bar.
            connect(bar, &QScrollBar::valueChanged, this, [this, n](int value) {
                setText(kRgbBoxes.at(n), QString::number(value));
                recolour();
            });
        }
        m_preview = label(QStringLiteral("Shape1"), QString());
        m_preview->setMinimumHeight(24);
        m_preview->setStyleSheet(QStringLiteral("background: white; border: 1px solid black"));
        g->addWidget(m_preview, 5, 0, 1, 3);
        g->setColumnStretch(1, 1);
        g->setRowStretch(6, 1);
    }

    // Paints the preview from the three bar values. Bars at 255, 128 and 0 give a QColor whose
    // name is "#ff8000".
    void recolour()
    {
        const QColor c(m_bars.at(0)->value(), m_bars.at(1)->value(), m_bars.at(2)->value());
        m_preview->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black").arg(c.name()));
    }

    void buildTimeSet(QGroupBox *p)
    {
        auto *g = new QGridLayout(p);
        g->addWidget(label(QStringLiteral("Label1(6)"), QStringLiteral("Set the Time in Hour (0 - 23) and Minutes")), 0, 0, 1, 3);
        g->addWidget(label(QStringLiteral("Label8"), QStringLiteral("Hour:")), 1, 0);
        g->addWidget(label(QStringLiteral("Label9"), QStringLiteral("Minute:")), 1, 1);
        g->addWidget(label(QStringLiteral("Label5"), QStringLiteral("Sec:")), 1, 2);
        QComboBox *hour = combo(QStringLiteral("Combo1"));
        hour->addItems(zeroTo(24));
        // With no current index and empty edit text, the hour and minute boxes start blank instead
        // of showing their first item.
        hour->setCurrentIndex(-1);
        hour->setEditText(QString());
        QComboBox *minute = combo(QStringLiteral("Combo2"));
        minute->addItems(zeroTo(60));
        minute->setCurrentIndex(-1);
        minute->setEditText(QString());
        QComboBox *sec = combo(QStringLiteral("Combo4"));
        // The seconds box is disabled and has no items, so the user cannot change it here.
        sec->setEnabled(false);
        // Two digits each: narrow boxes leave the status variable's caption its room.
        for (QComboBox *c : {hour, minute, sec})
            c->setMinimumContentsLength(3);
        g->addWidget(hour, 2, 0);
        g->addWidget(minute, 2, 1);
        g->addWidget(sec, 2, 2);
        g->addWidget(label(QStringLiteral("Label10"), QStringLiteral("Status Variable:")), 3, 0);
        g->addWidget(combo(QStringLiteral("cboxOperand4")), 3, 1, 1, 2);
        g->setRowStretch(4, 1);
    }

    void buildAudio(QGroupBox *p)
    {
        auto *g = new QGridLayout(p);
        g->addWidget(label(QStringLiteral("Label1(7)"), QStringLiteral("Audio File")), 0, 0);
        g->addWidget(lineEdit(QStringLiteral("txtFile")), 1, 0, 1, 2);
        PushButton *pick = button(QStringLiteral("Command2"), QStringLiteral("Select Audio File"));
        connect(pick, &QAbstractButton::clicked, this, [this] { chooseFile(false); });
        g->addWidget(pick, 2, 0);
        QWidget *pair = new QWidget(p); // the Play/Stop pair is a group of its own
        auto *ph = new QHBoxLayout(pair);
        for (int j = 0; j < 2; ++j) {
            auto *o = new QRadioButton(j == 0 ? QStringLiteral("Play") : QStringLiteral("Stop"), pair);
            o->setObjectName(QStringLiteral("opt(%1)").arg(j));
            // Play starts checked, so a new Audio block defaults to Play.
            o->setChecked(j == 0);
            ph->addWidget(o);
        }
        g->addWidget(pair, 3, 0, 1, 2);
        g->setRowStretch(4, 1);
    }

    void buildImage(QGroupBox *p)
    {
        auto *g = new QGridLayout(p);
        g->addWidget(label(QStringLiteral("Label1(8)"), QStringLiteral("Image File")), 0, 0);
        g->addWidget(lineEdit(QStringLiteral("imgFile")), 1, 0, 1, 2);
        PushButton *pick = button(QStringLiteral("XpBs1"), QStringLiteral("Select Image File"));
        connect(pick, &QAbstractButton::clicked, this, [this] { chooseFile(true); });
        g->addWidget(pick, 2, 0);
        g->addWidget(label(QStringLiteral("Label1(9)"), QStringLiteral("Caption")), 3, 0);
        g->addWidget(lineEdit(QStringLiteral("ICaption")), 4, 0, 1, 2);
        g->setRowStretch(5, 1);
    }

    void buildClock(QGroupBox *p)
    {
        auto *g = new QGridLayout(p);
        g->addWidget(label(QStringLiteral("Label1(11)"), QStringLiteral("Click OK to create block to display current Time")), 0, 0, 1, 2);
        g->addWidget(label(QStringLiteral("Label1(13)"), QStringLiteral("Current Time :")), 1, 0);
        // Starts empty. chooseKind fills it with the time when the Clock kind is picked, and
        // fillExtra with the stored value.
        g->addWidget(label(QStringLiteral("CHR"), QString()), 1, 1);
        g->addWidget(label(QStringLiteral("Label1(14)"), QStringLiteral("Variable :")), 2, 0);
        g->addWidget(combo(QStringLiteral("Combo3")), 2, 1);
        g->setRowStretch(3, 1);
    }

    // Lays out a word-wrapped heading across both columns, then a caption and an editable combo
    // box named box on the row below.
    void buildVariablePanel(QGroupBox *p, const QString &headName, const QString &head, const QString &labelName,
                            const QString &caption, const QString &box)
    {
        auto *g = new QGridLayout(p);
        QLabel *h = label(headName, head);
        h->setWordWrap(true);
        g->addWidget(h, 0, 0, 1, 2);
        g->addWidget(label(labelName, caption), 1, 0);
        g->addWidget(combo(box), 1, 1);
        g->setColumnStretch(1, 1);
        g->setRowStretch(2, 1);
    }

    // The audio and image choosers share one open-file dialog, which keeps its last name.
    void chooseFile(bool image)
    {
        // Audio and image use differently spelled folder names for rootPath.
        const QString folder = rootPath(image ? QStringLiteral("Media Files") : QStringLiteral("Media Files\\"));
        const QString filter = image ? QStringLiteral("Graphic Files (*.bmp, *.gif, *.jpg)|*.bmp;*.gif;*.jpg|All Files (*.*)|*.*")
                                     : QStringLiteral("*.wav, *.mp2, *.mp3, *.bmp, *.jpg, *.mid,*.mpg,*.avi,*.wmv|"
                                                      "*.wav;*.mp2;*.mp3;*.bmp;*.jpg;*.mid;*.mpg;*.avi;*.wmv");
        // Without a file dialog hook the choice is empty, which is handled the same as a cancel.
        const QString chosen = ctx().fileDialog ? ctx().fileDialog(false, QString(), folder, filter) : QString();
        if (image && chosen.isEmpty())
            return; // a cancelled image choice changes nothing
        // For audio, an empty choice still goes through fileChoice with the cancel flag and the
        // last name. Its result decides the path, whether to warn, and the name kept for next
        // time.
        const FileChoice c = fileChoice(chosen, chosen.isEmpty(), m_lastFile);
        // Stored for both choosers, so the next audio choice starts from whichever file either
        // chooser set last.
        m_lastFile = c.path;
        if (c.warn && ctx().prompter)
            ctx().prompter->inform(kSelectAFile, QStringLiteral("Error"));
        // The box of the chooser that was used receives fileChoice's path.
        setText(image ? QStringLiteral("imgFile") : QStringLiteral("txtFile"), c.path);
    }

    // The nine kind buttons, in kKinds order.
    QList<PushButton *> m_kindButtons;
    // The nine panels, in kKinds order. Only one is visible at a time.
    QList<QGroupBox *> m_panels;
    // The red, green and blue bars of the RGB panel, read by recolour.
    QList<QScrollBar *> m_bars;
    QLabel *m_preview = nullptr;
    // Holds the current kind's code. It is the single source of the kind for writeExtra and
    // showPanelOfKind.
    QLabel *m_kind = nullptr;
    // The last path kept by fileChoice, shared by the audio and image choosers.
    QString m_lastFile;
};

} // namespace

// Registers the dialog under frmFunctions. The kinds it edits and the recent lists of its combo
// boxes are declared here.
void registerFunctionsDialog(DialogCatalog &catalog)
{
    DialogSpec s;
    s.name = QStringLiteral("frmFunctions");
    s.editCodes = kKinds.mid(0, 8); // StopWatch blocks are not edited
    // The kind label decides the code and the slots (writeExtra); the table keeps the lists.
    for (const char *box : {"cboxOperand1", "cboxOperand2", "cboxOperand3", "cboxOperand4"})
        s.bindings << recentOnly(QString::fromLatin1(box), RecentList::VarsVals, RecentList::VarsVals);
    // The ShowNumber box's second list is None, unlike the other boxes. saveRecentsExtra adds
    // one-letter names from it instead.
    s.bindings << recentOnly(QStringLiteral("Combo5"), RecentList::VarsVals, RecentList::None);
    for (const char *box : {"Combo3", "Combo4", "Combo6", "Combo7"})
        s.bindings << recentOnly(QString::fromLatin1(box), RecentList::VarsVals, RecentList::VarsVals);
    // No guard is given, so the dialog opens without a precondition.
    catalog.add({s, makeDialog<FunctionsDialog>(), {}});
}

} // namespace qv
