// The dialogs of the SERVO, STEPPER and TONE blocks.
#include "base/numbers.h"
#include "controls/ui/plainscrollbar.h"
#include "dialogs/ui/dialogfamilies.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/cornerpictures.h"
#include "dialogs/ui/dialoglayout.h"
#include "dialogs/ui/lamps.h"
#include "document/block.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace qv {

namespace {

// A speed slider that writes its value into its box when the value changes.
QScrollBar *speedSlider(BlockDialog *d, const QString &name, int max, const QString &box)
{
    auto *s = new PlainScrollBar(Qt::Horizontal, d);
    s->setObjectName(name);
    s->setRange(0, max);
    s->setSingleStep(1);
    s->setMinimumWidth(80);
    // The handler names the box rather than holding it, so the box may be created after the
    // slider, as both dialogs here do. The dialog is the connection's context, so the link ends
    // with the dialog. For example, dragging to 120 sets the box to "120".
    QObject::connect(s, &QScrollBar::valueChanged, d, [d, box](int v) { d->setText(box, QString::number(v)); });
    return s;
}

// A stored speed moves its slider only when it is a number that fits the slider's range.
void fillSlider(BlockDialog *d, const QString &slider, const QString &stored)
{
    // When the slider does move, its valueChanged handler rewrites the speed box with the plain
    // number.
    fillControl(*d, slider, ControlFill::Number, stored);
}

class ServoDialog : public BlockDialog
{
public:
    ServoDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("RC Servo Control"));
        auto *v = new QVBoxLayout(this);
        QLabel *hint = label(QStringLiteral("Label1"), QStringLiteral("Key in the servo position angle Value or select variable from the list. "
                                                                      "Slide the Speed slide for motor speed"));
        hint->setFont(boldFont(font().family(), font().pointSizeF()));
        hint->setWordWrap(true);
        v->addWidget(hint);
        auto *h = new QHBoxLayout;
        // Left to right: servo #1 (pin 11), #2 (pin 12), #3 (pin 13).
        struct Col { const char *frame, *caption, *check, *pin, *angle, *slider, *speed; };
        // The names do not follow the column order. The first column (pin 11) uses Check3, Servo_3
        // and SsPEED3, and the third (pin 13) uses the "2" controls. The names, not the positions,
        // tie each column to its block slots.
        const Col cols[3] = {{"Frame1", "Servo #1  Position", "Check3", "Pin 11", "Servo_3", "SPScroll3", "SsPEED3"},
                             {"Frame3", "Servo #2  Position", "Check1", "Pin 12", "Servo_1", "SPScroll1", "SsPEED1"},
                             {"Frame2", "Servo #3 Position", "Check2", "Pin 13", "Servo_2", "SPScroll2", "SsPEED2"}};
        for (const Col &c : cols) {
            QGroupBox *f = namedFrame(this, QString::fromLatin1(c.frame), QString::fromLatin1(c.caption));
            f->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
            auto *g = new QGridLayout(f);
            QCheckBox *on = checkBox(QString::fromLatin1(c.check), QString::fromLatin1(c.pin));
            g->addWidget(on, 0, 0, 1, 2);
            QLabel *angleLabel = label(QString(), QStringLiteral("Angle:"));
            angleLabel->setFont(boldFont(font().family(), font().pointSizeF()));
            g->addWidget(angleLabel, 1, 0);
            QComboBox *angle = combo(QString::fromLatin1(c.angle));
            angle->setFont(boldFont(QStringLiteral("Arial"), 12));
            angle->setMinimumContentsLength(3); // up to 180: three frames side by side keep the design width
            angle->setEditText(QStringLiteral("0"));
            // The angle box starts disabled and then follows its check box through toggled, so
            // ticking a switch in fillExtra also enables its angle.
            angle->setEnabled(false);
            g->addWidget(angle, 1, 1);
            connect(on, &QCheckBox::toggled, angle, &QWidget::setEnabled);
            g->addWidget(label(QString(), QStringLiteral("Speed")), 2, 0, 1, 2);
            const QString speedBox = QString::fromLatin1(c.speed);
            // Servo speeds run from 0 to 255.
            g->addWidget(speedSlider(this, QString::fromLatin1(c.slider), 255, speedBox), 3, 0);
            QLineEdit *speed = lineEdit(speedBox, QStringLiteral("0"));
            speed->setAlignment(Qt::AlignCenter);
            speed->setMaximumWidth(50);
            g->addWidget(speed, 3, 1);
            h->addWidget(f);
        }
        v->addLayout(h);
        v->addWidget(withCornerPicture(okExitRow(), CornerPicture::Servo));
        setTwipSize(9495, 3510);
    }

    // Slots 1 to 3 hold the switches, read as S2, S3 and S1 into Check1, Check2 and Check3. Slots
    // 4 to 6 hold the angles through the spec bindings, and slots 7 to 9 the speeds, so SsPEED1
    // uses slot 7.
    void fillExtra(const Block &b) override
    {
        // A switch is only ever ticked by the fill, never unticked.
        if (b.param(1) == u"S2-ON")
            setChecked(QStringLiteral("Check1"), true);
        if (b.param(2) == u"S3-ON")
            setChecked(QStringLiteral("Check2"), true);
        if (b.param(3) == u"S1-ON")
            setChecked(QStringLiteral("Check3"), true);
        // As the stepper's: the box shows the stored text, which a slider that takes the number rewrites;
        // a text it cannot take ("abc", "300") stays as it was stored.
        for (int n = 1; n <= 3; ++n) {
            setText(QStringLiteral("SsPEED%1").arg(n), b.param(6 + n));
            fillSlider(this, QStringLiteral("SPScroll%1").arg(n), b.param(6 + n));
        }
    }

    void writeExtra(Block &b) override
    {
        // Each switch is written every time, so an unticked box stores its OFF form. The speed
        // boxes are copied as they stand, whatever text they hold.
        b.setParam(1, checked(QStringLiteral("Check1")) ? QStringLiteral("S2-ON") : QStringLiteral("S2-OFF"));
        b.setParam(2, checked(QStringLiteral("Check2")) ? QStringLiteral("S3-ON") : QStringLiteral("S3-OFF"));
        b.setParam(3, checked(QStringLiteral("Check3")) ? QStringLiteral("S1-ON") : QStringLiteral("S1-OFF"));
        for (int n = 1; n <= 3; ++n)
            b.setParam(6 + n, text(QStringLiteral("SsPEED%1").arg(n)));
    }
};

class StepperDialog : public BlockDialog
{
public:
    StepperDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Stepper Motor"));
        auto *v = new QVBoxLayout(this);
        QLabel *hint = label(QStringLiteral("Label1"), QStringLiteral("Key in the Stepper Motor Steps to move or select variable  from the list."));
        hint->setFont(boldFont(font().family(), font().pointSizeF()));
        hint->setWordWrap(true);
        v->addWidget(hint);
        auto *h = new QHBoxLayout;
        QGroupBox *pos = namedFrame(this, QStringLiteral("Frame1"), QStringLiteral("Position"));
        auto *g = new QGridLayout(pos);
        g->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Steps")), 0, 0, 1, 2);
        QComboBox *steps = combo(QStringLiteral("Steps"));
        steps->setFont(boldFont(QStringLiteral("Arial"), 12));
        steps->setEditText(QStringLiteral("0"));
        g->addWidget(steps, 1, 0, 1, 2);
        g->addWidget(label(QStringLiteral("Label3"), QStringLiteral("Speed")), 2, 0, 1, 2);
        // The stepper slider runs from 0 to 500 and writes into Speed, the same box the spec binds
        // as plain text to slot 2.
        g->addWidget(speedSlider(this, QStringLiteral("Sp"), 500, QStringLiteral("Speed")), 3, 0);
        QLineEdit *speed = lineEdit(QStringLiteral("Speed"), QStringLiteral("0"));
        speed->setAlignment(Qt::AlignCenter);
        speed->setMaximumWidth(50);
        g->addWidget(speed, 3, 1);
        h->addWidget(pos, 1);
        QGroupBox *dir = namedFrame(this, QStringLiteral("Frame2"), QStringLiteral("Direction"));
        auto *dv = new QVBoxLayout(dir);
        auto *cw = new QRadioButton(QStringLiteral("CW"), dir);
        cw->setObjectName(QStringLiteral("Option1"));
        // fillExtra leaves the radio buttons untouched when slot 3 holds neither "CW" nor "CCW",
        // so this default or an earlier choice stands.
        cw->setChecked(true);
        auto *ccw = new QRadioButton(QStringLiteral("CCW"), dir);
        ccw->setObjectName(QStringLiteral("Option2"));
        dv->addWidget(cw);
        dv->addWidget(ccw);
        dv->addStretch(1);
        h->addWidget(dir);
        v->addLayout(h);
        v->addWidget(withCornerPicture(okExitRow(), CornerPicture::Stepper));
        setTwipSize(4695, 3360);
    }

    void fillExtra(const Block &b) override
    {
        if (b.param(3) == u"CW")
            setChecked(QStringLiteral("Option1"), true);
        else if (b.param(3) == u"CCW")
            setChecked(QStringLiteral("Option2"), true);
        // fillFromBlock has already put slot 2 into the Speed box; here only the slider follows,
        // and then only for a number within 0 to 500.
        fillSlider(this, QStringLiteral("Sp"), b.param(2));
    }

    void writeExtra(Block &b) override
    {
        // Any state other than Option1 checked is stored as CCW.
        b.setParam(3, checked(QStringLiteral("Option1")) ? QStringLiteral("CW") : QStringLiteral("CCW"));
    }
};

// The 88 pitches of the note list, in hertz, from C1 up.
QStringList pitchList()
{
    // The values are rounded to whole hertz, and a value's place here is its combo index; for
    // example, index 45 is 440.
    static const int hz[] = {33,   35,   37,   39,   41,   44,   46,   49,   52,   55,   58,   62,   65,   69,   73,
                             78,   82,   87,   93,   98,   104,  110,  117,  123,  131,  139,  147,  156,  165,  175,
                             185,  196,  208,  220,  233,  247,  262,  277,  294,  311,  330,  349,  370,  392,  415,
                             440,  466,  494,  523,  554,  587,  622,  659,  698,  740,  784,  831,  880,  932,  988,
                             1047, 1109, 1175, 1245, 1319, 1397, 1480, 1568, 1661, 1760, 1865, 1976, 2093, 2217, 2349,
                             2489, 2637, 2794, 2960, 3136, 3322, 3520, 3729, 3951, 4186, 4435, 4699, 4978};
    QStringList l;
    for (int f : hz)
        l << QString::number(f);
    return l;
}

class ToneDialog : public BlockDialog
{
public:
    ToneDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner) : BlockDialog(spec, ctx, owner)
    {
        setWindowTitle(QStringLiteral("Tone "));
        auto *v = new QVBoxLayout(this);
        QGroupBox *outer = namedFrame(this, QStringLiteral("frame(3)"), QStringLiteral("Sound Output via buzzer"));
        outer->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
        auto *h = new QHBoxLayout(outer);
        QGroupBox *pins = namedFrame(outer, QStringLiteral("Frame2"));
        auto *g = new QGridLayout(pins);
        g->addWidget(label(QStringLiteral("Label4"), QStringLiteral("Speaker Output Pin")), 0, 0, 1, 2);
        // The lamp index k stands for pin k + 6, so index 2 is pin 8. The pin is not bound through
        // the spec but is read and set through these lamps.
        m_lamps = new OptionLamps(pins, QStringLiteral("Option1"), {"Pin 6", "Pin 7", "Pin 8", "Pin 9", "Pin 10"},
                                  arrayNames(QStringLiteral("Image3"), 5), LampColour::Red);
        m_lamps->addRows(g, 1, 0, 1);
        m_lamps->select(2); // Pin 8
        h->addWidget(pins);
        auto *right = new QVBoxLayout;
        right->addWidget(label(QStringLiteral("lblStringOperation"), QStringLiteral("Pitch")));
        QComboBox *pitch = combo(QStringLiteral("cMelody"));
        pitch->setFont(narrowFont(9.75));
        pitch->addItems(pitchList());
        // Clearing the current index lets the edit text show a prompt instead of the first pitch,
        // 33.
        pitch->setCurrentIndex(-1);
        pitch->setEditText(QStringLiteral("Pitch value"));
        right->addWidget(pitch);
        right->addWidget(label(QStringLiteral("cboxDuration"), QStringLiteral("Duration")));
        auto *dh = new QHBoxLayout;
        QComboBox *duration = combo(QStringLiteral("cDuration"));
        duration->addItems({"50", "100", "150", "200", "250", "300", "350", "400", "450", "500"});
        duration->setCurrentIndex(-1);
        duration->setEditText(QStringLiteral("100"));
        dh->addWidget(duration, 1);
        dh->addWidget(label(QStringLiteral("Label3"), QStringLiteral("ms")));
        right->addLayout(dh);
        right->addStretch(1);
        h->addLayout(right, 1);
        v->addWidget(outer);
        v->addWidget(withCornerPicture(okExitRow(), CornerPicture::Buzzer));
        setTwipSize(4350, 3855);
    }

    void fillExtra(const Block &b) override
    {
        // A slot of "8" gives 2 and selects Pin 8; a pin outside 6 to 10, or an empty slot, gives
        // -1, which is passed to select as it stands.
        const int k = int(QStringList{"6", "7", "8", "9", "10"}.indexOf(b.param(1)));
        m_lamps->select(k);
    }

    void writeExtra(Block &b) override
    {
        // With no lamp selected, slot 1 keeps what it held; otherwise index 3, for example, writes
        // "9".
        const int k = m_lamps->selected();
        if (k >= 0)
            b.setParam(1, QString::number(k + 6));
    }

private:
    OptionLamps *m_lamps;
};

} // namespace

// Each of the three is registered with a fixed action code and an empty guard, so Edit Block
// always opens it once the code leads here.
void registerActuatorDialogs(DialogCatalog &catalog)
{
    DialogSpec servo = fixedCodeSpec(QStringLiteral("RCServo"), QStringLiteral("SERVO"));
    for (int n = 1; n <= 3; ++n)
        servo.bindings << varBox(QStringLiteral("Servo_%1").arg(n), 3 + n, false);
    catalog.add({servo, makeDialog<ServoDialog>(), {}});

    DialogSpec stepper = fixedCodeSpec(QStringLiteral("Stepper"), QStringLiteral("STEPPER"));
    // Steps refills from the variables list without adding to it. The direction has no binding and
    // goes through fillExtra and writeExtra in slot 3.
    stepper.bindings = {varBox(QStringLiteral("Steps"), 1, false), textBox(QStringLiteral("Speed"), 2)};
    catalog.add({stepper, makeDialog<StepperDialog>(), {}});

    DialogSpec tone = fixedCodeSpec(QStringLiteral("TONE"), QStringLiteral("TONE"));
    // Pitch and duration go to slots 2 and 3; slot 1, the pin, is left to the lamps in fillExtra
    // and writeExtra.
    tone.bindings = {textBox(QStringLiteral("cMelody"), 2), textBox(QStringLiteral("cDuration"), 3)};
    catalog.add({tone, makeDialog<ToneDialog>(), {}});
}

} // namespace qv
