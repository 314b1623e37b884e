/*
 * Shows the board control panel over a BoardPanel that holds all its state and rules. The
 * constructor makes the panel, lays out the widgets at twip places, wires each control to a panel
 * call, then loads and draws. User edits go to the panel. Its changed signal runs refresh, which
 * copies every panel value back into the widgets with m_sync set, so the widget signals this
 * raises are not sent back. Readings arrive through inputsChanged and are drawn at most once per
 * kInputsFrameMs frame. Closing the window unloads the panel.
 */
#include "board/ui/boardpanelwindow.h"

#include "base/ui/colours.h"
#include "base/ui/fixedwindow.h"
#include "board/io/qtserialcontrol.h"
#include "controls/ui/plainscrollbar.h"
#include "controls/ui/progressbar.h"
#include "controls/ui/smoothscrollbar.h"
#include "controls/ui/pushbutton.h"
#include "controls/ui/themedcombobox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace qv {

namespace {

// Places are kept in twips as the panel's layout gives them; 15 twips to a pixel.
QRect tw(int left, int top, int width, int height)
{
    // Division truncates. tw(120, 195, 480, 480) gives the pixel rect (8, 13, 32, 32), and a twip
    // value below 15 becomes 0.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

template <class W>
W *place(W *w, const QString &name, const QRect &r)
{
    // An empty name leaves the widget's object name as it is, so unnamed captions and frames keep
    // Qt's default.
    if (!name.isEmpty())
        w->setObjectName(name);
    w->setGeometry(r);
    return w;
}

QString indexed(const char *name, int i)
{
    // indexed("lblLED", 3) gives "lblLED(3)". Widgets kept in arrays carry their index in their
    // object name this way.
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

QLabel *label(QWidget *parent, const QString &text, const QRect &r, const QString &name = {})
{
    return place(new QLabel(text, parent), name, r);
}

QLabel *valueLabel(QWidget *parent, const QString &name, const QRect &r)
{
    QLabel *l = place(new QLabel(parent), name, r);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    // Opaque, so a new reading repaints the label alone and not the frame behind it.
    l->setAutoFillBackground(true);
    return l;
}

PushButton *button(QWidget *parent, const QString &caption, const QString &name, const QRect &r)
{
    return place(new PushButton(caption, parent), name, r);
}

// The panel's buttons wear the raised face; the small send buttons and "?" keep the flat default.
PushButton *raisedButton(QWidget *parent, const QString &caption, const QString &name, const QRect &r)
{
    PushButton *b = button(parent, caption, name, r);
    // Style 3 is the raised face. refresh uses 2 for the flat one in each output pair.
    b->setButtonStyle(3);
    return b;
}

void applyButtonStyle(PushButton *b, int style)
{
    // The panel is redrawn at every reading: a style that stays is not drawn again.
    if (b->ButtonStyle() != style)
        b->setButtonStyle(style);
}

QLineEdit *edit(QWidget *parent, const QString &name, const QRect &r, const QString &text = {})
{
    QLineEdit *e = place(new QLineEdit(text, parent), name, r);
    // Value boxes are centred by default. The LCD and e-mail boxes set left alignment after
    // creation.
    e->setAlignment(Qt::AlignCenter);
    return e;
}

// The program's own smooth slider (servo, PWM).
SmoothScrollBar *slider(QWidget *parent, const QString &name, const QRect &r, int min, int max, int value)
{
    auto *s = place(new SmoothScrollBar(Qt::Horizontal, parent), name, r);
    s->setMin(min);
    s->setMax(max);
    // Small and large change are both 1, so a click on an arrow or on the track moves the value by
    // one.
    s->setSmallChange(1);
    s->setLargeChange(1);
    s->setValue(value);
    return s;
}

// The arm's sliders are standard scroll bars stepping by 1: one change per drag, arrow or track press.
PlainScrollBar *armSlider(QWidget *parent, const QString &name, const QRect &r, int min, int max)
{
    auto *s = place(new PlainScrollBar(Qt::Horizontal, parent), name, r);
    s->setRange(min, max);
    s->setSingleStep(1);
    s->setPageStep(1);
    // Every arm slider starts at its range's minimum until the panel's values arrive through
    // refresh.
    s->setValue(min);
    return s;
}

QGroupBox *frame(QWidget *parent, const QString &caption, const QRect &r, const QString &name = {})
{
    return place(new QGroupBox(caption, parent), name, r);
}

void setTextColour(QWidget *w, quint32 colour)
{
    QPalette pal = w->palette();
    // Both roles are set so the one colour reaches labels, which paint WindowText, and buttons,
    // which paint ButtonText.
    pal.setColor(QPalette::WindowText, toQColor(colour));
    pal.setColor(QPalette::ButtonText, toQColor(colour));
    w->setPalette(pal);
}

// A round indicator. Its pictures are drawn once per colour and size: the indicators change with
// the board's readings many times a second.
void setLamp(QLabel *lamp, quint32 colour)
{
    // The cache is static, so every window shares it. It is keyed by colour and side length, and
    // its pictures stay for the rest of the run.
    static QHash<QPair<quint32, int>, QPixmap> cache;
    const int size = std::min(lamp->width(), lamp->height());
    const QPair<quint32, int> key(colour, size);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(64, 64, 64), 1));
        p.setBrush(toQColor(colour));
        p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
        it = cache.insert(key, pm);
    }
    // The picture is replaced only when the colour differs from the one stored in the lampColour
    // property. The null-pixmap test covers the first call, when the unset property reads as 0.
    if (lamp->property("lampColour").toUInt() != colour || lamp->pixmap().isNull()) {
        lamp->setProperty("lampColour", colour);
        lamp->setPixmap(*it);
    }
}

// The captions' places were made for a narrower face than the desktop's: a caption that does not
// fit its place takes a smaller size of its face rather than losing its end.
void fitCaption(QLabel *l)
{
    const QString text = l->text();
    if (text.isEmpty())
        return;
    const QRect room = l->contentsRect();
    // Word-wrapped captions are measured wrapped to the label's width, and all others as one line.
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
    QFont f = l->font();
    for (;;) {
        const QRect need = QFontMetrics(f).boundingRect(room, flags, text);
        // The font shrinks by 0.25 point until the text fits or 6 points is reached. An 8-point
        // caption that fits at 7.5 points stops after two steps.
        if ((need.width() <= room.width() && need.height() <= room.height()) || f.pointSizeF() <= 6)
            break;
        f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    // setFont runs only when the size changed, so fitting captions keep the font they inherit.
    if (f != l->font())
        l->setFont(f);
}

void setText(QLabel *l, const QString &text)
{
    // refresh writes every value on every change. Comparing first leaves unchanged widgets
    // untouched, with no repaint or change signal.
    if (l->text() != text)
        l->setText(text);
}

void setText(QLineEdit *e, const QString &text)
{
    if (e->text() != text)
        e->setText(text);
}

void setText(QPushButton *b, const QString &text)
{
    if (b->text() != text)
        b->setText(text);
}

// A plain drawing of a six-axis arm, for the robot frame.
QPixmap armPicture(QSize size)
{
    // All places are fractions of the size, so the drawing scales to whatever label it is made
    // for.
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = size.width(), h = size.height();
    p.setPen(QPen(QColor(64, 64, 64), 2));
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(QRectF(w * 0.35, h * 0.82, w * 0.3, h * 0.12));
    p.setPen(QPen(QColor(255, 128, 0), 8, Qt::SolidLine, Qt::RoundCap));
    // The gripper stays below the command line box, which lies over the picture's top.
    const QPointF base(w * 0.5, h * 0.82), shoulder(w * 0.5, h * 0.64), elbow(w * 0.72, h * 0.48),
        wrist(w * 0.58, h * 0.34);
    p.drawLine(base, shoulder);
    p.drawLine(shoulder, elbow);
    p.drawLine(elbow, wrist);
    p.setPen(QPen(QColor(64, 64, 64), 2));
    p.setBrush(QColor(64, 64, 64));
    for (const QPointF &j : {shoulder, elbow, wrist})
        p.drawEllipse(j, 5, 5);
    p.drawLine(wrist, wrist + QPointF(-12, -6));
    p.drawLine(wrist, wrist + QPointF(-4, -14));
    return pm;
}

} // namespace

BoardPanelWindow::BoardPanelWindow(Services services, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_mailer(std::move(services.mailer))
    , m_picture(services.picture)
{
    // The prompter and the clock are required. The serial control, port lister and mailer may be
    // absent.
    Q_ASSERT(services.prompter && services.clock);
    // The fixed client size is 14610 / 15 = 974 by 9105 / 15 = 607 pixels.
    setUpFixedWindow(*this, QStringLiteral("arduinoCB"), QStringLiteral("Arduino Control Panel"),
                     QSize(14610 / 15, 9105 / 15));
    // The places are those of a narrow 8 point face; the desktop's own (often larger) face would
    // cut the captions off, so the panel sets the size its places were made for.
    QFont panelFont = font();
    panelFont.setPointSizeF(8);
    setFont(panelFont);

    SerialControl *serial = services.serial;
    // With no serial control given, the window makes and owns a QtSerialControl. The destructor
    // resets m_panel first, so the panel never outlives this port.
    if (!serial) {
        m_ownSerial = std::make_unique<QtSerialControl>();
        serial = m_ownSerial.get();
    }
    m_panel = std::make_unique<BoardPanel>(*serial, *services.prompter, *services.clock);
    // Without a lister from the caller, the panel lists the system's own serial ports.
    m_panel->setPortLister(services.portLister ? services.portLister : SerialPortLister(systemSerialPorts));
    m_panel->setMailer(m_mailer.get());

    // build must come before wire, which connects to the widgets build made. load runs after wire,
    // so whatever it signals is already drawn. The final refresh and refreshInputs draw the whole
    // state either way.
    build();
    new ThemedComboBox(this); // the port box's flat look
    wire();
    // The arrow cursor is pushed onto Qt's override stack for the load and popped right after. The
    // push and the pop stay paired.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    m_panel->load();
    QApplication::restoreOverrideCursor();
    refresh();
    refreshInputs();
}

BoardPanelWindow::~BoardPanelWindow()
{
    // The panel closes its port and stops its sequences before the port goes.
    m_panel.reset();
    // A wait cursor still pushed by setBusyCursor is popped here, so the window leaves the
    // application's cursor stack as it found it.
    setBusyCursor(false);
}

void BoardPanelWindow::showModal()
{
    // The window blocks input to the rest of the application, but show returns at once. The caller
    // does not wait here for the window to close.
    setWindowModality(Qt::ApplicationModal);
    // The window is centred on the primary screen's free area. Without a screen it keeps its
    // place.
    if (QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void BoardPanelWindow::closeEvent(QCloseEvent *event)
{
    // Every close unloads the panel, including one asked for through closeRequested, and the close
    // is always accepted.
    m_panel->unload();
    event->accept();
}

void BoardPanelWindow::build()
{
    // ---- Title, port bar, status and message lines ---------------------------------------------------
    QLabel *picture = label(this, QString(), tw(120, 195, 480, 480), QStringLiteral("Image28"));
    if (!m_picture.isNull())
        picture->setPixmap(m_picture.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Label20 = label(this, QStringLiteral("CONTROL PANEL"), tw(720, 260, 2655, 375), QStringLiteral("Label20"));
    QFont titleFont(QStringLiteral("Arial Narrow"));
    titleFont.setPointSizeF(15.75);
    titleFont.setBold(true);
    Label20->setFont(titleFont);
    setTextColour(Label20, 0x00404040);

    label(this, QStringLiteral("Comm Port :"), tw(120, 980, 1080, 300));
    cmbComPort = place(new QComboBox(this), QStringLiteral("cmbComPort"), tw(1200, 960, 1335, 315));
    // An editable box lets a device path be typed in. Its text reaches the panel through
    // currentTextChanged.
    cmbComPort->setEditable(true); // a device path can be typed in
    cmdOpenCom = raisedButton(this, QStringLiteral("OPEN"), QStringLiteral("cmdOpenCom"), tw(2520, 915, 735, 375));
    cmdOpenCom->setToolTip(QStringLiteral("Open and Close Com Port..."));
    setTextColour(cmdOpenCom, 0x00FFFFFF);
    Command3 = raisedButton(this, QStringLiteral("RESCAN"), QStringLiteral("Command3"), tw(3300, 915, 855, 375));
    Command3->setToolTip(QStringLiteral("Refresh Com Port..."));
    Command3->setBackColor(toQColor(0x00FF0000));
    setTextColour(Command3, 0x00FFFFFF);
    cport = button(this, QStringLiteral("?"), QStringLiteral("cport"), tw(4200, 915, 375, 360));
    cport->setToolTip(QStringLiteral("Check Connected board's Com port..."));
    cport->setBackColor(toQColor(0x0000C000));
    QFont bold12 = cport->font();
    bold12.setPointSize(12);
    bold12.setBold(true);
    cport->setFont(bold12);
    // Label39 and cProcessbar2 share one place. refresh shows the bar only while scanning, and it
    // then covers the status text.
    Label39 = label(this, QStringLiteral("..."), tw(1200, 1320, 3375, 255), QStringLiteral("Label39"));
    cProcessbar2 = place(new ProgressBar(this), QStringLiteral("cProcessbar2"), tw(1200, 1320, 3375, 255));
    cProcessbar2->setBarColor(toQColor(0x0080FF80));
    cProcessbar2->hide();
    // Reaches up to the CLOSE button: a port that has gone names itself and its reason, which in
    // this bold face is far longer than the line's original width.
    Label21 = label(this, QString(), tw(120, 8640, 13200, 375), QStringLiteral("Label21"));
    QFont messageFont(QStringLiteral("Arial"));
    messageFont.setPointSizeF(9.75);
    messageFont.setBold(true);
    Label21->setFont(messageFont);
    Command2 = raisedButton(this, QStringLiteral("CLOSE"), QStringLiteral("Command2"), tw(13440, 8520, 1095, 495));

    // ---- Digital outputs ----------------------------------------------------------------------------------
    QGroupBox *outputs = frame(this, QStringLiteral("Digital Outputs"), tw(120, 1680, 6135, 1575));
    for (int k = 0; k < 5; ++k) {
        // Five outputs for pins 6 to 10, 1200 twips apart. cmdLED 2k is the ON button of output k
        // and 2k + 1 its OFF button, so pin 8 (k = 2) uses buttons 4 and 5.
        const int x = 120 + k * 1200;
        label(outputs, QStringLiteral("Pin %1").arg(k + 6), tw(x, 300, 600, 255));
        lblLED[size_t(k)] = valueLabel(outputs, indexed("lblLED", k), tw(x + 600, 300, 375, 375));
        lblLED[size_t(k)]->setText(QString::number(k));
        for (int j = 0; j < 2; ++j) {
            const int i = 2 * k + j;
            cmdLED[size_t(i)] = button(outputs, j == 0 ? QStringLiteral("ON") : QStringLiteral("OFF"),
                                       indexed("cmdLED", i), tw(x + j * 510, 840, 495, 375));
        }
    }

    // ---- Sensors ---------------------------------------------------------------------------------------------
    QGroupBox *sonar = frame(this, QStringLiteral("Sonar"), tw(6360, 1680, 1455, 855));
    label(sonar, QStringLiteral("Trig- 2  Echo - 3"), tw(120, 240, 1300, 255));
    Label7 = valueLabel(sonar, QStringLiteral("Label7"), tw(240, 480, 975, 300));
    QGroupBox *load = frame(this, QStringLiteral("Load Cell - HX711"), tw(6360, 2640, 2655, 615));
    label(load, QStringLiteral("Pin:DT A2 SCK A3"), tw(120, 270, 1335, 255));
    Label48 = valueLabel(load, QStringLiteral("Label48"), tw(1500, 240, 1035, 300));

    // ---- Servo motors -----------------------------------------------------------------------------------------
    QGroupBox *servo = frame(this, QStringLiteral("Servo Motors"), tw(4920, 120, 4095, 1455));
    QFont boldFont = servo->font();
    boldFont.setBold(true);
    servo->setFont(boldFont);
    label(servo, QStringLiteral("Pin 11"), tw(120, 240, 600, 255));
    label(servo, QStringLiteral("Pin 12"), tw(840, 240, 600, 255));
    label(servo, QStringLiteral("Pin 13"), tw(1560, 240, 600, 255));
    // The radio buttons stand left to right under pins 11, 12 and 13. wire maps Option3 to servo
    // V, Option1 to T and Option2 to U, so pin 11 is V.
    Option3 = place(new QRadioButton(servo), QStringLiteral("Option3"), tw(240, 480, 300, 255));
    Option1 = place(new QRadioButton(servo), QStringLiteral("Option1"), tw(960, 480, 300, 255));
    Option2 = place(new QRadioButton(servo), QStringLiteral("Option2"), tw(1680, 480, 300, 255));
    label(servo, QStringLiteral("Speed"), tw(2520, 240, 600, 255));
    SDV = label(servo, QStringLiteral("10"), tw(3240, 240, 615, 255), QStringLiteral("SDV"));
    SDV->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Speed starts at its minimum. SDV next to it shows the number, and refresh rewrites it from
    // the panel.
    SSpd = slider(servo, QStringLiteral("SSpd"), tw(2520, 480, 1335, 255), panel::kServoSpeedMin,
                  panel::kServoSpeedMax, panel::kServoSpeedMin);
    // The servo's sliders jump: each step is one change and one command, never a glide of many.
    SSpd->setSmoothScrollFactor(1);
    label(servo, QStringLiteral("Value"), tw(120, 720, 600, 255));
    HScroll2 = slider(servo, QStringLiteral("HScroll2"), tw(240, 960, 2535, 375), panel::kServoAngleMin,
                      panel::kServoAngleMax, panel::kServoAngleMin);
    // The wheel also moves the angle by one, so each notch sends one value.
    HScroll2->setWheelChange(1);
    HScroll2->setSmoothScrollFactor(1);
    Spos = edit(servo, QStringLiteral("Spos"), tw(2760, 960, 735, 375), QStringLiteral("128"));
    // The angle box starts at "128" until the panel's text replaces it on the first refresh.
    Spos->setStyleSheet(QStringLiteral("background: %1;").arg(toQColor(0x00C0FFFF).name()));
    Command4 = button(servo, QStringLiteral(">>"), QStringLiteral("Command4"), tw(3600, 960, 375, 375));

    // ---- Shift register, demo, OFF ALL, tone --------------------------------------------------------------
    QLabel *shiftTitle = label(this, QStringLiteral("Shift Register"), tw(9120, 195, 1095, 255));
    fillBackground(shiftTitle, 0x00C000C0);
    setTextColour(shiftTitle, 0x00FFFFFF);
    shiftTitle->setAlignment(Qt::AlignCenter);
    // Bits 0 to 7 stand in one column, 360 twips (24 pixels) apart.
    for (int i = 0; i < 8; ++i)
        Check2[size_t(i)] = place(new QCheckBox(QString::number(i), this), indexed("Check2", i), tw(9480, 480 + 360 * i, 600, 300));
    QLabel *demoTitle = label(this, QStringLiteral("DEMO"), tw(9240, 3480, 855, 255), QStringLiteral("Label30"));
    fillBackground(demoTitle, 0x00FF80FF);
    setTextColour(demoTitle, 0x00404040);
    demoTitle->setAlignment(Qt::AlignCenter);
    // The demo buttons take object names Command13 to Command18 from their index d, in this order.
    // wire links each index to the pattern at the same place.
    const std::array<std::pair<const char *, QRect>, 6> demos{{{"one after another", tw(9240, 3840, 855, 495)},
                                                                {"one at a time", tw(9240, 4440, 855, 495)},
                                                                {"ping pong", tw(9240, 5040, 855, 495)},
                                                                {"Random", tw(9240, 5640, 855, 495)},
                                                                {"marquee", tw(9240, 6240, 855, 375)},
                                                                {"Play ALL", tw(9240, 6720, 855, 255)}}};
    QFont small = font();
    small.setPointSizeF(7);
    for (int d = 0; d < 6; ++d) {
        demo[size_t(d)] = raisedButton(this, QString::fromLatin1(demos[size_t(d)].first),
                                       QStringLiteral("Command%1").arg(13 + d), demos[size_t(d)].second);
        demo[size_t(d)]->setFont(small);
    }
    SH_ALLOFF = raisedButton(this, QStringLiteral("OFF ALL"), QStringLiteral("SH_ALLOFF"), tw(9240, 7080, 855, 255));
    SH_ALLOFF->setFont(small);
    label(this, QStringLiteral("Tone - Pin 8 :"), tw(10560, 7160, 1300, 255));
    Command10 = raisedButton(this, QStringLiteral("TONE"), QStringLiteral("Command10"), tw(11880, 7100, 1215, 375));

    // ---- Robot arm ------------------------------------------------------------------------------------------------
    QGroupBox *arm = frame(this, QStringLiteral("Robotic Applications"), tw(10320, 120, 4215, 6855), QStringLiteral("TessalyARM"));
    fillBackground(arm, 0x00C0E0FF);
    label(arm, QStringLiteral("PIN"), tw(720, 210, 500, 200)); // clear of the frame's caption
    // boxIndex puts axis a's box in Text8 slot boxIndex[a], so axis 6 uses Text8(6). Slot 5 is
    // left for the speed box made below.
    static constexpr const char *sliderNames[6] = {"HScroll3", "HScroll4", "HScroll5", "HScroll6", "HScroll7", "HScroll11"};
    static constexpr int boxIndex[6] = {0, 1, 2, 3, 4, 6};
    QFont boxFont = font();
    boxFont.setPointSize(12);
    for (int a = 0; a < 6; ++a) {
        const int top = 360 + 480 * a;
        label(arm, QStringLiteral("Axis %1").arg(a + 1), tw(240, top, 600, 255));
        // The pin labels read 8 to 13. The first two sit further right than the rest.
        label(arm, QStringLiteral("- %1").arg(8 + a), tw(a < 2 ? 840 : 720, top, 450, 255));
        const panel::AxisRange r = panel::axisRange(a);
        // Each axis takes its range from panel::axisRange, so slider limits and the panel's checks
        // agree.
        axisSlider[size_t(a)] = armSlider(arm, QString::fromLatin1(sliderNames[a]), tw(1320, top, 1695, 255), r.min, r.max);
        QLineEdit *box = edit(arm, indexed("Text8", boxIndex[a]), tw(3120, top - 120, 615, 375), QStringLiteral("0"));
        box->setFont(boxFont);
        Text8[size_t(boxIndex[a])] = box;
    }
    // The separator's rect is in plain pixels: x 24, y 208, width 240, height 1.
    auto *separator = place(new QFrame(arm), QString(), QRect(360 / 15, 3120 / 15, 3600 / 15, 1));
    separator->setStyleSheet(QStringLiteral("background: #808080;"));
    label(arm, QStringLiteral("Speed"), tw(240, 3240, 700, 255));
    HScroll8 = armSlider(arm, QStringLiteral("HScroll8"), tw(1080, 3260, 1095, 255), panel::kArmSpeedRange.min,
                         panel::kArmSpeedRange.max);
    Text8[5] = edit(arm, indexed("Text8", 5), tw(2280, 3240, 615, 300), QStringLiteral("0"));
    Command9 = raisedButton(arm, QStringLiteral("HOME"), QStringLiteral("Command9"), tw(3000, 3200, 855, 375));
    QLabel *serialCaption = label(arm, QStringLiteral("Serial Command :"), tw(240, 3600, 855, 495));
    serialCaption->setWordWrap(true);
    Text9 = edit(arm, QStringLiteral("Text9"), tw(1080, 3680, 2370, 285));
    Command8 = raisedButton(arm, QStringLiteral("GO"), QStringLiteral("Command8"), tw(3480, 3720, 375, 255));
    // The picture is made before the command line caption and box. As later siblings, those are
    // stacked over the picture's top.
    QLabel *armPic = label(arm, QString(), tw(240, 4080, 3735, 2535), QStringLiteral("Picture1"));
    armPic->setPixmap(armPicture(armPic->size()));
    QLabel *lineCaption = label(arm, QStringLiteral("Command Line :"), tw(240, 4320, 855, 375));
    lineCaption->setWordWrap(true);
    Text7 = edit(arm, QStringLiteral("Text7"), tw(1200, 4320, 2370, 375));

    // ---- Digital and analog inputs -------------------------------------------------------------------------------
    QGroupBox *digital = frame(this, QStringLiteral("Digital Inputs"), tw(120, 3360, 1815, 2175));
    for (int r = 0; r < 4; ++r) {
        const int top = 480 + 420 * r;
        // Rows run top to bottom for pins 2 to 5, but the check boxes are indexed in reverse. Row
        // 0, pin 2, gets Check3(3). pinShape and Label31 follow row order.
        Check3[size_t(3 - r)] = place(new QCheckBox(digital), indexed("Check3", 3 - r), tw(120, top, 300, 300));
        label(digital, QStringLiteral("Pin %1").arg(r + 2), tw(420, top, 500, 300));
        pinShape[size_t(r)] = place(new QLabel(digital), QStringLiteral("Shape%1").arg(r + 1), tw(960, top, 300, 300));
        Label31[size_t(r)] = label(digital, QStringLiteral("OFF"), tw(1320, top, 450, 300), indexed("Label31", r));
        Label31[size_t(r)]->setAutoFillBackground(true);
        pinShape[size_t(r)]->setAutoFillBackground(true);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(8.25);
        f.setBold(true);
        f.setItalic(true);
        Label31[size_t(r)]->setFont(f);
        setTextColour(Label31[size_t(r)], 0x00808080);
    }
    QGroupBox *analog = frame(this, QStringLiteral("Analog Input"), tw(2160, 3360, 2895, 2175));
    static constexpr quint32 barColours[4] = {0x00FFFF80, 0x0000FF00, 0x0000C0C0, 0x000080FF};
    for (int i = 0; i < 4; ++i) {
        const int top = 600 + 360 * i;
        Check1[size_t(i)] = place(new QCheckBox(analog), indexed("Check1", i), tw(120, top, 300, 300));
        label(analog, QStringLiteral("A%1").arg(i), tw(420, top, 300, 300));
        Label3[size_t(i)] = valueLabel(analog, indexed("Label3", i), tw(720, top, 735, 300));
        cProcessbar1[size_t(i)] = place(new ProgressBar(analog), indexed("cProcessbar1", i), tw(1560, top + 30, 1215, 240));
        // Every bar shares PanelInputs' maximum, so the panel's analogBar values need no scaling
        // here.
        cProcessbar1[size_t(i)]->setMax(PanelInputs::kBarMax);
        // Opaque painting skips drawing the background under a bar at each reading.
        cProcessbar1[size_t(i)]->setAttribute(Qt::WA_OpaquePaintEvent); // it paints every pixel
        cProcessbar1[size_t(i)]->setBarColor(toQColor(barColours[i]));
        cProcessbar1[size_t(i)]->setShowText(false); // the value stands in the label beside it
    }

    // ---- PWM ---------------------------------------------------------------------------------------------------
    QGroupBox *pwm = frame(this, QStringLiteral("PWM - Analog Write"), tw(5160, 3360, 3855, 2175));
    label(pwm, QStringLiteral("Pin"), tw(120, 300, 400, 255));
    label(pwm, QStringLiteral("Value"), tw(2520, 300, 600, 255));
    static constexpr const char *pwmNames[3] = {"HScroll1", "HScroll9", "HScroll10"};
    static constexpr int pwmPins[3] = {6, 9, 10};
    for (int k = 0; k < 3; ++k) {
        const int top = 660 + 480 * k;
        label(pwm, QString::number(pwmPins[k]), tw(120, top, 400, 300));
        // PWM rows are pins 6, 9 and 10. Each slider starts at 1, and its box shows "1" to match.
        pwmSlider[size_t(k)] = slider(pwm, QString::fromLatin1(pwmNames[k]), tw(480, top, 1935, 300), panel::kPwmMin,
                                      panel::kPwmMax, 1);
        ssValue[size_t(k)] = edit(pwm, indexed("ssValue", k), tw(2520, top, 615, 300), QStringLiteral("1"));
        Command1[size_t(k)] = button(pwm, QStringLiteral(">>"), indexed("Command1", k), tw(3240, top, 495, 300));
    }

    // ---- DHT, 7-segment, LCD ----------------------------------------------------------------------------------
    QGroupBox *dht = frame(this, QStringLiteral("DHT Sensor - Pin 5"), tw(120, 5640, 4815, 735));
    label(dht, QStringLiteral("Humidity :"), tw(120, 300, 900, 300));
    Label32 = valueLabel(dht, QStringLiteral("Label32"), tw(1020, 300, 855, 300));
    label(dht, QStringLiteral("%"), tw(1920, 300, 240, 300));
    label(dht, QStringLiteral("Temperature :"), tw(2280, 300, 1200, 300));
    Label33 = valueLabel(dht, QStringLiteral("Label33"), tw(3480, 300, 855, 300));
    label(dht, QStringLiteral("°C"), tw(4380, 300, 360, 300));

    QGroupBox *seg = frame(this, QStringLiteral("7-Seg Display - DIO Pin 11  CLK Pin 12"), tw(5040, 5640, 3975, 735));
    label(seg, QStringLiteral("Number:"), tw(120, 300, 700, 300));
    sNum = edit(seg, QStringLiteral("sNum"), tw(840, 300, 855, 300), QStringLiteral("0"));
    XpBs1 = button(seg, QStringLiteral(">>"), QStringLiteral("XpBs1"), tw(1740, 300, 375, 300));
    label(seg, QStringLiteral("Current Time:"), tw(2280, 300, 1100, 300));
    XpBs2 = button(seg, QStringLiteral(">>"), QStringLiteral("XpBs2"), tw(3420, 300, 375, 300));

    QGroupBox *lcd = frame(this, QStringLiteral("16 x 2 LCD Panel  - SDA SCL / A4 A5 "), tw(120, 6480, 8895, 975));
    label(lcd, QStringLiteral("Panel Text :"), tw(120, 420, 960, 300));
    label(lcd, QStringLiteral("Line #1:"), tw(1080, 420, 700, 300));
    Text5 = edit(lcd, QStringLiteral("Text5"), tw(1800, 360, 2415, 375));
    Command5 = button(lcd, QStringLiteral(">>"), QStringLiteral("Command5"), tw(4260, 360, 375, 375));
    label(lcd, QStringLiteral("Line #2:"), tw(4740, 420, 700, 300));
    Text6 = edit(lcd, QStringLiteral("Text6"), tw(5460, 360, 2415, 375));
    Command6 = button(lcd, QStringLiteral(">>"), QStringLiteral("Command6"), tw(7920, 360, 375, 375));
    Command7 = button(lcd, QStringLiteral(">>>"), QStringLiteral("Command7"), tw(8340, 360, 435, 375));
    for (QLineEdit *e : {Text5, Text6}) {
        // The LCD boxes take at most kLcdBoxLength characters. Text is left-aligned, like the
        // display it fills.
        e->setMaxLength(panel::kLcdBoxLength);
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // All the small send buttons get bold captions. Their font comes from the panel's 8-point font
    // set in the constructor.
    for (PushButton *b : {Command1[0], Command1[1], Command1[2], XpBs1, XpBs2, Command4, Command5, Command6, Command7}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }

    // ---- Stepper, e-mail ----------------------------------------------------------------------------------------
    QGroupBox *stepper = frame(this, QStringLiteral("StepperWrite - Pin 8,9,10,11"), tw(120, 7560, 5895, 855));
    label(stepper, QStringLiteral("Steps:"), tw(120, 360, 600, 300));
    Text10 = edit(stepper, QStringLiteral("Text10"), tw(720, 330, 975, 345));
    label(stepper, QStringLiteral("Speed:"), tw(1800, 360, 600, 300));
    Text11 = edit(stepper, QStringLiteral("Text11"), tw(2400, 330, 975, 345));
    Option4 = place(new QRadioButton(QStringLiteral("CW"), stepper), QStringLiteral("Option4"), tw(3480, 360, 700, 300));
    Option5 = place(new QRadioButton(QStringLiteral("CCW"), stepper), QStringLiteral("Option5"), tw(4200, 360, 800, 300));
    Option4->setChecked(true);
    ST_SD = raisedButton(stepper, QStringLiteral("GO"), QStringLiteral("ST_SD"), tw(5040, 300, 735, 405));
    ST_SD->setBackColor(toQColor(0x00FF0000));
    setTextColour(ST_SD, 0x00FFFFFF);
    ST_SD->setToolTip(QStringLiteral("Move Stepper motor..."));

    QGroupBox *mail = frame(this, QStringLiteral("Send Email"), tw(6120, 7560, 8415, 855));
    label(mail, QStringLiteral("Email :"), tw(120, 400, 600, 300));
    Text12 = edit(mail, QStringLiteral("Text12"), tw(720, 360, 2655, 375));
    label(mail, QStringLiteral("Message:"), tw(3480, 400, 800, 300));
    Text13 = edit(mail, QStringLiteral("Text13"), tw(4320, 360, 3135, 375));
    for (QLineEdit *e : {Text12, Text13})
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    EM = raisedButton(mail, QStringLiteral("Send"), QStringLiteral("EM"), tw(7560, 360, 735, 375));
    EM->setBackColor(toQColor(0x0000C0C0));
    setTextColour(EM, 0x00000000);
    EM->setToolTip(QStringLiteral("Send Email..."));

    // Fitting runs last, after every font above is set, so each caption is measured with the font
    // it shows. The message and status lines are skipped: their text changes at run time.
    for (QLabel *l : findChildren<QLabel *>())
        if (l != Label21 && l != Label39)
            fitCaption(l);
}

void BoardPanelWindow::wire()
{
    BoardPanel *p = m_panel.get();
    // Every panel change redraws the whole window. The per-widget checks in refresh keep that
    // cheap.
    connect(p, &BoardPanel::changed, this, &BoardPanelWindow::refresh);
    // A board streams a reading every few milliseconds; drawing each one would cost far more than
    // the eye can see, so readings are drawn at a steady pace (a display frame, not a wait: nothing
    // of the panel's rules depends on it).
    m_inputsFrame = new QTimer(this);
    // The first reading after a quiet spell is drawn at once and starts the frame. Readings inside
    // the frame only mark the inputs dirty. At timeout one drawing covers them all and the frame
    // restarts. A frame with no readings lets the timer stop.
    m_inputsFrame->setSingleShot(true);
    m_inputsFrame->setInterval(kInputsFrameMs);
    connect(m_inputsFrame, &QTimer::timeout, this, [this] {
        if (!m_inputsDirty)
            return;
        m_inputsDirty = false;
        refreshInputs();
        m_inputsFrame->start();
    });
    connect(p, &BoardPanel::inputsChanged, this, &BoardPanelWindow::inputsArrived);
    connect(p, &BoardPanel::closeRequested, this, &QWidget::close);

    // Changes that the window itself makes while mirroring the panel are not the user's.
    auto user = [this](auto fn) {
        return [this, fn](auto &&...args) {
            if (!m_sync)
                fn(args...);
        };
    };

    connect(cmbComPort, &QComboBox::currentTextChanged, this, user([p](const QString &t) { p->setPortText(t); }));
    connect(cmdOpenCom, &QPushButton::clicked, p, &BoardPanel::openClose);
    connect(Command3, &QPushButton::clicked, p, &BoardPanel::rescan);
    connect(cport, &QPushButton::clicked, p, &BoardPanel::detect);
    connect(Command2, &QPushButton::clicked, p, &BoardPanel::closeButton);

    for (int i = 0; i < 10; ++i)
        connect(cmdLED[size_t(i)], &QPushButton::clicked, p, [p, i] { p->pressLed(i); });
    for (int i = 0; i < 8; ++i)
        connect(Check2[size_t(i)], &QCheckBox::toggled, this, user([p, i](bool on) { p->setShiftBit(i, on); }));
    connect(SH_ALLOFF, &QPushButton::clicked, p, &BoardPanel::shiftAllOff);

    for (int k = 0; k < 3; ++k) {
        SmoothScrollBar *s = pwmSlider[size_t(k)];
        // The slider is captured so its value is read when Change fires.
        connect(s, &SmoothScrollBar::Change, this, user([p, k, s] { p->setPwmValue(k, s->Value()); }));
        connect(ssValue[size_t(k)], &QLineEdit::textEdited, p, [p, k](const QString &t) { p->setPwmText(k, t); });
        connect(Command1[size_t(k)], &QPushButton::clicked, p, [p, k] { p->sendPwm(k); });
    }

    connect(sNum, &QLineEdit::textEdited, p, &BoardPanel::setNumberText);
    connect(XpBs1, &QPushButton::clicked, p, &BoardPanel::sendNumber);
    connect(XpBs2, &QPushButton::clicked, p, &BoardPanel::sendClock);
    connect(Text5, &QLineEdit::textEdited, p, [p](const QString &t) { p->setLcdText(1, t); });
    connect(Text6, &QLineEdit::textEdited, p, [p](const QString &t) { p->setLcdText(2, t); });
    connect(Command5, &QPushButton::clicked, p, [p] { p->sendLcdLine(1); });
    connect(Command6, &QPushButton::clicked, p, [p] { p->sendLcdLine(2); });
    connect(Command7, &QPushButton::clicked, p, &BoardPanel::sendLcdBoth);
    connect(Command10, &QPushButton::clicked, p, &BoardPanel::playTone);
    connect(Text10, &QLineEdit::textEdited, p, &BoardPanel::setStepperSteps);
    connect(Text11, &QLineEdit::textEdited, p, &BoardPanel::setStepperSpeed);
    connect(Option5, &QRadioButton::toggled, this, user([p](bool ccw) { p->setStepperCcw(ccw); }));
    connect(ST_SD, &QPushButton::clicked, p, &BoardPanel::moveStepper);

    const std::array<std::pair<QRadioButton *, panel::Servo>, 3> servos{
        {{Option1, panel::Servo::T}, {Option2, panel::Servo::U}, {Option3, panel::Servo::V}}};
    for (const auto &[option, servo] : servos) {
        // The structured binding is copied into a plain variable for the lambda to capture.
        const panel::Servo s = servo;
        connect(option, &QRadioButton::toggled, this, user([p, s](bool on) {
                    // toggled fires both for the button turning off and for the one turning on.
                    // Only the one now checked chooses its servo.
                    if (on)
                        p->chooseServo(s);
                }));
    }
    connect(HScroll2, &SmoothScrollBar::Change, this, user([this, p] { p->setServoAngle(HScroll2->Value()); }));
    connect(Spos, &QLineEdit::textEdited, p, &BoardPanel::setServoAngleText);
    connect(Command4, &QPushButton::clicked, p, &BoardPanel::sendServo);
    connect(SSpd, &SmoothScrollBar::Change, this, user([this, p] { p->setServoSpeed(SSpd->Value()); }));

    static constexpr int boxIndex[6] = {0, 1, 2, 3, 4, 6};
    for (int a = 0; a < 6; ++a) {
        // The arm sliders are standard scroll bars, so valueChanged also fires on refresh's
        // setValue. The guard drops those calls.
        connect(axisSlider[size_t(a)], &QScrollBar::valueChanged, this, user([p, a](int v) { p->setAxis(a, v); }));
        connect(Text8[size_t(boxIndex[a])], &QLineEdit::textEdited, p, [p, a](const QString &t) { p->setAxisBox(a, t); });
    }
    connect(HScroll8, &QScrollBar::valueChanged, this, user([p](int v) { p->setArmSpeed(v); }));
    connect(Text8[5], &QLineEdit::textEdited, p, &BoardPanel::setArmSpeedBox);
    connect(Text7, &QLineEdit::textEdited, p, &BoardPanel::setCommandLine);
    connect(Command9, &QPushButton::clicked, p, &BoardPanel::home);
    connect(Command8, &QPushButton::clicked, p, &BoardPanel::go);

    static constexpr panel::Pattern patterns[6] = {panel::Pattern::OneAfterAnother, panel::Pattern::OneAtATime,
                                                   panel::Pattern::PingPong, panel::Pattern::Random,
                                                   panel::Pattern::Marquee, panel::Pattern::PlayAll};
    for (int d = 0; d < 6; ++d) {
        const panel::Pattern pattern = patterns[d];
        connect(demo[size_t(d)], &QPushButton::clicked, p, [p, pattern] { p->playPattern(pattern); });
    }
    connect(Text12, &QLineEdit::textEdited, p, &BoardPanel::setEmailAddress);
    connect(Text13, &QLineEdit::textEdited, p, &BoardPanel::setEmailMessage);
    connect(EM, &QPushButton::clicked, p, &BoardPanel::sendEmail);

    for (int i = 0; i < 4; ++i) {
        connect(Check1[size_t(i)], &QCheckBox::toggled, p, [p, i](bool on) { p->setAnalogShown(i, on); });
        // Check3(3) is the top row, pin 2.
        connect(Check3[size_t(3 - i)], &QCheckBox::toggled, p, [p, i](bool on) { p->setDigitalEnabled(i, on); });
    }
}

void BoardPanelWindow::setBusyCursor(bool busy)
{
    // The window holds at most one wait cursor on the override stack. Each true is paired with one
    // restore on the next false.
    if (busy == m_busyCursor)
        return;
    m_busyCursor = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void BoardPanelWindow::refresh()
{
    const BoardPanel &p = *m_panel;
    // m_sync stays set for the whole copy, so the widget signals this raises do not reach the
    // panel.
    m_sync = true;

    // Port bar.
    QStringList shown;
    for (int i = 0; i < cmbComPort->count(); ++i)
        shown << cmbComPort->itemText(i);
    // The list is rebuilt only when it differs. Clearing the box on every refresh would also wipe
    // its edit text.
    if (shown != p.portItems()) {
        cmbComPort->clear();
        cmbComPort->addItems(p.portItems());
    }
    if (cmbComPort->currentText() != p.portText())
        cmbComPort->setEditText(p.portText());
    cmbComPort->setEnabled(!p.scanning());
    setText(cmdOpenCom, p.openCaption());
    cmdOpenCom->setBackColor(toQColor(p.openColour()));
    cmdOpenCom->setEnabled(p.openEnabled());
    Command3->setEnabled(p.rescanEnabled() && !p.scanning());
    cport->setEnabled(p.detectEnabled() && !p.scanning());
    cProcessbar2->setVisible(p.scanning());
    // The bar stands full while scanning and empty otherwise.
    cProcessbar2->setValue(p.scanning() ? cProcessbar2->Max() : 0);
    setText(Label39, p.statusText());
    setTextColour(Label39, p.statusColour());
    // The font is replaced only when boldness changes.
    if (Label39->font().bold() != p.statusBold()) {
        QFont f = Label39->font();
        f.setBold(p.statusBold());
        Label39->setFont(f);
    }
    setText(Label21, p.messageText());
    setTextColour(Label21, p.messageColour());
    setBusyCursor(p.busy());

    // Which controls may be used.
    const bool on = p.outputsEnabled();
    // A single switch, outputsEnabled, gates all these controls. LCD both, tone, home, patterns,
    // e-mail and the arm sliders each have their own switch below.
    for (QWidget *w : std::initializer_list<QWidget *>{XpBs1, XpBs2, Command5, Command6, Command4, Command8,
                                                       ST_SD, SH_ALLOFF})
        w->setEnabled(on);
    for (PushButton *b : cmdLED)
        b->setEnabled(on);
    for (QCheckBox *c : Check2)
        c->setEnabled(on);
    for (PushButton *b : Command1)
        b->setEnabled(on);
    Command7->setEnabled(p.lcdBothEnabled());
    Command10->setEnabled(p.toneEnabled());
    Command9->setEnabled(p.homeEnabled());
    for (PushButton *b : demo)
        b->setEnabled(p.patternsEnabled());
    EM->setEnabled(p.emailEnabled());
    for (PlainScrollBar *s : axisSlider)
        s->setEnabled(p.armSlidersEnabled());
    HScroll8->setEnabled(p.armSlidersEnabled());

    // Outputs.
    for (int k = 0; k < 5; ++k) {
        const BoardPanel::Led led = p.led(k);
        // The flat button of a pair marks the output's last commanded state.
        applyButtonStyle(cmdLED[size_t(2 * k)], led == BoardPanel::Led::On ? 2 : 3);
        applyButtonStyle(cmdLED[size_t(2 * k + 1)], led == BoardPanel::Led::On ? 3 : 2);
        if (led == BoardPanel::Led::Unset) {
            // With background filling off, an output never commanded shows its parent's
            // background.
            lblLED[size_t(k)]->setAutoFillBackground(false);
        } else {
            fillBackground(lblLED[size_t(k)], led == BoardPanel::Led::On ? BoardPanel::kLedOnColour : BoardPanel::kLedOffColour);
        }
    }
    // setChecked raises toggled, which the user wrapper drops while m_sync is set.
    for (int i = 0; i < 8; ++i)
        Check2[size_t(i)]->setChecked(p.shiftBit(i));
    for (int k = 0; k < 3; ++k) {
        pwmSlider[size_t(k)]->setValue(p.pwmValue(k));
        setText(ssValue[size_t(k)], p.pwmText(k));
    }
    setText(sNum, p.numberText());
    setText(Text5, p.lcdText(1));
    setText(Text6, p.lcdText(2));
    setText(Text10, p.stepperSteps());
    setText(Text11, p.stepperSpeed());
    (p.stepperCcw() ? Option5 : Option4)->setChecked(true);

    // Servos and arm.
    Option1->setChecked(p.servo() == panel::Servo::T);
    Option2->setChecked(p.servo() == panel::Servo::U);
    Option3->setChecked(p.servo() == panel::Servo::V);
    HScroll2->setValue(p.servoAngle());
    setText(Spos, p.servoAngleText());
    SSpd->setValue(p.servoSpeed());
    // SDV shows the panel's servo speed as a plain number.
    setText(SDV, QString::number(p.servoSpeed()));
    static constexpr int boxIndex[6] = {0, 1, 2, 3, 4, 6};
    for (int a = 0; a < 6; ++a) {
        // A thumb being dragged stays under the pointer; its value arrives when it is dropped.
        if (!axisSlider[size_t(a)]->isSliderDown())
            axisSlider[size_t(a)]->setValue(p.axisValue(a));
        setText(Text8[size_t(boxIndex[a])], p.axisBox(a));
    }
    // The speed slider follows the same rule as the axis sliders: it is left alone while dragged.
    if (!HScroll8->isSliderDown())
        HScroll8->setValue(p.armSpeed());
    setText(Text8[5], p.armSpeedBox());
    // The box shows the command line without its line feed.
    QString serial = p.serialCommand();
    serial.remove(u'\n');
    setText(Text9, serial);
    setText(Text7, p.commandLine());
    for (int i = 0; i < 4; ++i) {
        Check1[size_t(i)]->setChecked(p.inputs().analogShown(i));
        Check3[size_t(3 - i)]->setChecked(p.inputs().digitalEnabled(i));
    }
    setText(Text12, p.emailAddress());
    setText(Text13, p.emailMessage());

    m_sync = false;
    // What the user's own action did to the readings (CLOSE resets them) shows at once.
    m_inputsDirty = false;
    refreshInputs();
}

void BoardPanelWindow::inputsArrived()
{
    // Inside a running frame the reading is only marked. The timer's timeout draws it.
    if (m_inputsFrame->isActive()) {
        m_inputsDirty = true;
        return;
    }
    refreshInputs();
    m_inputsFrame->start();
}

void BoardPanelWindow::refreshInputs()
{
    const PanelInputs &in = m_panel->inputs();
    for (int i = 0; i < 4; ++i) {
        setText(Label3[size_t(i)], in.analogLabel(i));
        ProgressBar *bar = cProcessbar1[size_t(i)];
        // The reading is clamped to 0 to Max before comparing. A reading past either end then
        // counts as equal to a bar already at that end and is not set again.
        if (std::clamp<qint64>(in.analogBar(i), 0, bar->Max()) != bar->Value())
            bar->setValue(in.analogBar(i));
        // Each pin's lamp shows the lit colour after a "1" and the dark one otherwise.
        setLamp(pinShape[size_t(i)], in.indicatorLit(i) ? 0x0000FF00 : 0x000000FF);
        setText(Label31[size_t(i)], in.stateLabel(i));
    }
    // The sensor labels take the panel's texts as they stand.
    setText(Label7, in.sonar());
    setText(Label32, in.humidity());
    setText(Label33, in.temperature());
    setText(Label48, in.loadCell());
}

} // namespace qv
