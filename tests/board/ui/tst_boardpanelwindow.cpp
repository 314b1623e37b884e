/*
 * Drives BoardPanelWindow as a user would, through a PanelRig. The rig hands the window a
 * pseudo-terminal board, a manual clock, a scripted prompter, a mailer whose answer the test
 * holds, and a port lister that finds nothing. A typical test types the pty's path into the port
 * box, opens it, works a control and advances the clock through the panel's pauses. It then
 * compares the bytes the pty received, along with what is enabled, prompted, painted or styled.
 * Tests of held or dragged sliders install a SteppedTimerSource so source timers fire only when
 * advanced, while a standard QScrollBar still repeats on real time.
 */
#include "base/clock.h"
#include "base/prompter.h"
#include "board/panelmailer.h"
#include "board/ui/boardpanelwindow.h"
#include "controls/controltimer.h"
#include "controls/ui/plainscrollbar.h"
#include "controls/ui/progressbar.h"
#include "controls/ui/smoothscrollbar.h"
#include "controls/ui/pushbutton.h"
#include "support/ptyboard.h"
#include "support/sliderinput.h"

#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

using namespace qv;
using qvtest::PtyBoard;

namespace {

// An e-mail relay whose answer the test gives when it likes.
struct HeldMailer : PanelMailer
{
    // Points at the rig's mailAnswer; send stores the completion there instead of answering, and a
    // test later calls it with the outcome it wants.
    std::function<void(const Result &)> *pending;
    explicit HeldMailer(std::function<void(const Result &)> *slot) : pending(slot) {}
    // Addresses and text are ignored; a second send would overwrite an unanswered first callback.
    void send(const QString &, const QString &, std::function<void(const Result &)> done) override { *pending = std::move(done); }
};

struct PanelRig
{
    PtyBoard pty;
    ManualClock clock;
    ScriptedPrompter prompter;
    std::function<void(const PanelMailer::Result &)> mailAnswer;
    // A QPointer, because closing the panel destroys it; tests wait for it to turn null.
    QPointer<BoardPanelWindow> w;

    PanelRig()
    {
        BoardPanelWindow::Services s;
        s.prompter = &prompter;
        s.clock = &clock;
        // An empty port list makes the box start with "No Board", and OPEN stays disabled until a
        // path is typed.
        s.portLister = [] { return QList<SerialPortEntry>{}; };
        // The window takes ownership of the mailer; mailAnswer stays in the rig.
        s.mailer = std::make_unique<HeldMailer>(&mailAnswer);
        w = new BoardPanelWindow(std::move(s));
        w->show();
    }
    // Deletes the window while the prompter and clock it points to still exist; on an already
    // closed panel w is null and the delete does nothing.
    ~PanelRig() { delete w.data(); }

    static void type(QLineEdit *e, const QString &text)
    {
        // Selecting first makes the typed text replace the field instead of adding to it.
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    static void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

    // Success needs the first byte the board gets to be exactly "*" and no prompt to have been
    // asked; the received bytes are then cleared so later comparisons start empty.
    bool open()
    {
        type(w->cmbComPort->lineEdit(), pty.path());
        click(w->cmdOpenCom);
        if (!pty.waitForBytes(1))
            return false;
        const bool star = pty.received() == "*";
        pty.clearReceived();
        return star && prompter.asked.isEmpty();
    }
    // Lets the clock run through every pause, then waits for the bytes to come through the line.
    QByteArray sentAfter(int expectedSize)
    {
        clock.advance(5000);
        pty.waitForBytes(expectedSize, 3000);
        return pty.received();
    }
    // Both checks cover the same fifteen outputs, and both are false when only some are enabled,
    // so neither is the other's negation.
    bool outputsEnabled() const
    {
        bool all = true;
        for (QWidget *c : std::initializer_list<QWidget *>{w->cmdLED[0], w->cmdLED[9], w->Check2[0], w->XpBs1,
                                                           w->XpBs2, w->Command7, w->Command10, w->ST_SD, w->EM,
                                                           w->Command9, w->Command8, w->demo[0], w->SH_ALLOFF,
                                                           w->Command1[0], w->Command4})
            all = all && c->isEnabled();
        return all;
    }
    bool outputsDisabled() const
    {
        bool none = true;
        for (QWidget *c : std::initializer_list<QWidget *>{w->cmdLED[0], w->cmdLED[9], w->Check2[0], w->XpBs1,
                                                           w->XpBs2, w->Command7, w->Command10, w->ST_SD, w->EM,
                                                           w->Command9, w->Command8, w->demo[0], w->SH_ALLOFF,
                                                           w->Command1[0], w->Command4})
            none = none && !c->isEnabled();
        return none;
    }
};

// The colour at the middle of an indicator, as the user sees it.
QColor lampColour(QLabel *lamp)
{
    const QImage image = lamp->grab().toImage();
    return image.pixelColor(image.rect().center());
}

// Blank padding for the expected LCD lines.
QByteArray spaces(int n)
{
    return QByteArray(n, ' ');
}

// One row of everyControlSendsItsBytes: the gesture done on an opened rig, and every byte it must
// send, pauses included.
struct ControlCase
{
    const char *name;
    std::function<void(PanelRig &)> act;
    QByteArray bytes;
};

const QList<ControlCase> &controlCases()
{
    // Built once, so the _data method and the test see the same list, and a row's index picks the
    // same case in both.
    static const QList<ControlCase> cases{
        {"ON pin 6", [](PanelRig &r) { r.click(r.w->cmdLED[0]); }, "a000\n"},
        {"OFF pin 10", [](PanelRig &r) { r.click(r.w->cmdLED[9]); }, "j000\n"},
        {"shift box 3", [](PanelRig &r) { r.w->Check2[3]->click(); }, "A3,1\n"},
        {"OFF ALL with boxes 2 and 5",
         [](PanelRig &r) {
             // OFF ALL sends the eight offs, and each ticked box's off comes twice in a row: A2,0
             // and A5,0 each appear twice.
             r.w->Check2[2]->click();
             r.w->Check2[5]->click();
             r.click(r.w->SH_ALLOFF);
         },
         "A2,1\nA5,1\nA0,0\nA1,0\nA2,0\nA2,0\nA3,0\nA4,0\nA5,0\nA5,0\nA6,0\nA7,0\n"},
        {"pin 9 slider to 7", [](PanelRig &r) { r.w->pwmSlider[1]->setValue(7); }, "9007\n"},
        {"pin 6 send with 300 typed",
         [](PanelRig &r) {
             // 300 is above the PWM range and goes out as 255, twice.
             r.type(r.w->ssValue[0], QStringLiteral("300"));
             r.click(r.w->Command1[0]);
         },
         "6255\n6255\n"},
        {"number",
         [](PanelRig &r) {
             r.type(r.w->sNum, QStringLiteral("42"));
             r.click(r.w->XpBs1);
         },
         "342\n"},
        {"clock at 09:05",
         [](PanelRig &r) {
             // 09:05:59 sends 29,5: the seconds are dropped and nothing is zero padded.
             r.clock.setTimeOfDay(9 * 3600 + 5 * 60 + 59);
             r.click(r.w->XpBs2);
         },
         "29,5\n"},
        {"LCD both lines",
         [](PanelRig &r) {
             r.type(r.w->Text5, QStringLiteral("HELLO"));
             r.click(r.w->Command7);
         },
         "4HELLO" + spaces(14) + "\n5" + spaces(19) + "\n"},
        {"LCD line 2",
         [](PanelRig &r) {
             r.type(r.w->Text6, QStringLiteral("WORLD"));
             r.click(r.w->Command6);
         },
         "5WORLD" + spaces(14) + "\n"},
        {"TONE", [](PanelRig &r) { r.click(r.w->Command10); }, "B8,1026,400\nB8,1078,200\n"},
        {"stepper CCW",
         [](PanelRig &r) {
             r.type(r.w->Text10, QStringLiteral("200"));
             r.type(r.w->Text11, QStringLiteral("50"));
             r.w->Option5->click();
             r.click(r.w->ST_SD);
         },
         "Y-200,50\n"},
        {"servo pin 12 speed 10 angle 90",
         [](PanelRig &r) {
             // Option1 picks the servo on pin 12; the speed starts at 10, so a move to 90 sends
             // T90,10.
             r.w->Option1->click();
             r.w->HScroll2->setValue(90);
         },
         "T90,10\n"},
        {"first HOME", [](PanelRig &r) { r.click(r.w->Command9); },
         "P96,0\nQ56,0\nR16,0\nS33,0\nW96,0\nX50,0\nL96,56,16,33,96,50,20\n"},
        {"GO with a typed line",
         [](PanelRig &r) {
             // GO sends the typed line as it is, then one line per axis from P to X; first HOME
             // sends those axis lines before its L line.
             r.type(r.w->Text7, QStringLiteral("L90,90,90,90,90,90,30"));
             r.click(r.w->Command8);
         },
         "L90,90,90,90,90,90,30\nP90,0\nQ90,0\nR90,0\nS90,0\nW90,0\nX90,0\n"},
    };
    return cases;
}

} // namespace

class TestArduinoCB : public QObject
{
    Q_OBJECT

private slots:
    void openAndClose()
    {
        PanelRig r;
        QCOMPARE(r.w->windowTitle(), QStringLiteral("Arduino Control Panel"));
        QCOMPARE(r.w->cmbComPort->currentText(), QStringLiteral("No Board"));
        // With no board the outputs are disabled, but the first PWM slider, the servo slider and
        // Command2 stay usable, and the arm's sliders wait for HOME.
        QVERIFY(!r.w->cmdOpenCom->isEnabled());
        QVERIFY(r.outputsDisabled());
        QVERIFY(r.w->pwmSlider[0]->isEnabled() && r.w->HScroll2->isEnabled() && r.w->Command2->isEnabled());
        QVERIFY(!r.w->axisSlider[0]->isEnabled());
        // The port box wears the flat look: a one-pixel border in the window's border colour.
        const QImage port = r.w->cmbComPort->grab().toImage();
        QCOMPARE(port.pixel(0, port.height() / 2), r.w->palette().color(QPalette::Dark).rgb());

        QVERIFY(r.open());
        QCOMPARE(r.w->Label21->text(), QStringLiteral("Connected to arduino board via ") + r.pty.path());
        QCOMPARE(r.w->cmdOpenCom->text(), QStringLiteral("CLOSE"));
        QVERIFY(r.outputsEnabled());
        // While the port is open, the port box and Command3 are locked.
        QVERIFY(!r.w->Command3->isEnabled() && !r.w->cport->isEnabled());

        // Check1[0] is ticked for A0 only, and Label3[1] stays 0 though F300 arrives.
        r.w->Check1[0]->click();
        r.pty.send("E512@F300$");
        QTRY_COMPARE(r.w->Label3[0]->text(), QStringLiteral("512"));
        QCOMPARE(r.w->Label3[1]->text(), QStringLiteral("0"));
        QCOMPARE(r.w->cProcessbar1[0]->Value(), 512);

        // Closing returns every analog label and bar to 0 and unlocks the port controls, with no
        // prompt.
        r.click(r.w->cmdOpenCom);
        QCOMPARE(r.w->cmdOpenCom->text(), QStringLiteral("OPEN"));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(r.w->Label3[i]->text(), QStringLiteral("0"));
            QCOMPARE(r.w->cProcessbar1[i]->Value(), 0);
        }
        QVERIFY(r.outputsDisabled());
        QVERIFY(r.w->Command3->isEnabled() && r.w->cport->isEnabled() && r.w->cmdOpenCom->isEnabled());
        QCOMPARE(r.w->Label39->text(), QStringLiteral("Click OPEN to open displayed port..."));
        QVERIFY(r.prompter.asked.isEmpty());
    }

    void digitalInputsFollowTheEnableBox()
    {
        PanelRig r;
        QVERIFY(r.open());
        QVERIFY(r.w->Check3[3]->isChecked()); // pin 2 at the top, enabled at load
        r.pty.send("A1");
        // The lamp's centre pixel is pure green for ON and pure red for OFF.
        QTRY_COMPARE(r.w->Label31[0]->text(), QStringLiteral("ON"));
        QCOMPARE(lampColour(r.w->pinShape[0]), QColor(0, 255, 0));
        r.pty.send("A0");
        QTRY_COMPARE(r.w->Label31[0]->text(), QStringLiteral("OFF"));
        QCOMPARE(lampColour(r.w->pinShape[0]), QColor(255, 0, 0));
        // Clearing the box stops the pin's updates; the test waits for the sonar value so the A1B0
        // read is surely handled before Label31[0] is checked.
        r.w->Check3[3]->click();
        r.pty.send("A1B0");
        r.pty.send("P42&");
        QTRY_COMPARE(r.w->Label7->text(), QStringLiteral("42"));
        QCOMPARE(r.w->Label31[0]->text(), QStringLiteral("OFF"));
    }

    // Bars without text; analog values shown as they came, each bar beside its label; a garbled
    // sensor value ends the read.
    void inputsAsTheBoardSentThem()
    {
        PanelRig r;
        QVERIFY(r.open());
        r.w->Check1[2]->click();
        r.w->Check3[0]->click(); // pin 5
        r.pty.send("G1023%");
        QTRY_COMPARE(r.w->cProcessbar1[2]->Value(), 1023);
        const QImage full = r.w->cProcessbar1[2]->grab().toImage();
        QSet<QRgb> inside;
        // Every pixel inside a 3-pixel margin of the full bar is gathered; a single colour means
        // no text is drawn over it.
        for (int y = 3; y < full.height() - 3; ++y)
            for (int x = 3; x < full.width() - 3; ++x)
                inside.insert(full.pixel(x, y));
        QCOMPARE(inside.size(), 1); // the bar's colour alone, no "1023%"
        // A payload that is not a number is shown as text while the bar drops to 0.
        r.pty.send("Gabc%");
        QTRY_COMPARE(r.w->Label3[2]->text(), QStringLiteral("abc"));
        QCOMPARE(r.w->cProcessbar1[2]->Value(), 0);
        // The empty sonar payload ends this read, so the D1 after it never reaches Label31[3].
        // qWait gives the read time to be handled before P42& proves that a later read arrived.
        r.pty.send("P&D1");
        QTest::qWait(100);
        r.pty.send("P42&");
        QTRY_COMPARE(r.w->Label7->text(), QStringLiteral("42"));
        QCOMPARE(r.w->Label31[3]->text(), QStringLiteral("OFF"));
        r.w->Check1[0]->click();
        r.pty.send("E300@");
        QTRY_COMPARE(r.w->cProcessbar1[0]->Value(), 300);
        // The analog frame in the same read as an empty sonar is still shown.
        r.pty.send("E700@P&");
        QTRY_COMPARE(r.w->Label3[0]->text(), QStringLiteral("700"));
        QCOMPARE(r.w->cProcessbar1[0]->Value(), 700);
        // 40000 is shown as text while the bar stops at its Max.
        r.pty.send("E40000@");
        QTRY_COMPARE(r.w->Label3[0]->text(), QStringLiteral("40000"));
        QCOMPARE(r.w->cProcessbar1[0]->Value(), r.w->cProcessbar1[0]->Max());
        // D1 in a read of its own does light Label31[3].
        r.pty.send("D1");
        QTRY_COMPARE(r.w->Label31[3]->text(), QStringLiteral("ON"));
    }

    void everyControlSendsItsBytes_data()
    {
        // Rows carry only an index into controlCases.
        QTest::addColumn<int>("index");
        for (int i = 0; i < controlCases().size(); ++i)
            QTest::newRow(controlCases().at(i).name) << i;
    }

    void everyControlSendsItsBytes()
    {
        QFETCH(int, index);
        const ControlCase &c = controlCases().at(index);
        // Each case gets a fresh rig, so no state carries over from one control to the next.
        PanelRig r;
        QVERIFY(r.open());
        c.act(r);
        QCOMPARE(r.sentAfter(int(c.bytes.size())), c.bytes);
        QVERIFY(r.prompter.asked.isEmpty());
    }

    // The flat button of an ON/OFF pair marks the output's last command; the other wears the raised face.
    void outputPairShowsItsLastCommandFlat()
    {
        PanelRig r;
        // In these expectations style 2 is the flat face and 3 the raised one; at start cmdLED[3]
        // and Command1[0] are flat.
        QCOMPARE(r.w->cmdLED[2]->ButtonStyle(), 3);
        QCOMPARE(r.w->cmdLED[3]->ButtonStyle(), 2);
        QCOMPARE(r.w->Command2->ButtonStyle(), 3);
        QCOMPARE(r.w->Command1[0]->ButtonStyle(), 2);
        QVERIFY(r.open());
        // A click flattens the pressed button and raises its partner; cmdLED[0] keeps its face.
        r.click(r.w->cmdLED[2]);
        QCOMPARE(r.w->cmdLED[2]->ButtonStyle(), 2);
        QCOMPARE(r.w->cmdLED[3]->ButtonStyle(), 3);
        r.click(r.w->cmdLED[3]);
        QCOMPARE(r.w->cmdLED[2]->ButtonStyle(), 3);
        QCOMPARE(r.w->cmdLED[3]->ButtonStyle(), 2);
        QCOMPARE(r.w->cmdLED[0]->ButtonStyle(), 3); // the other pairs keep theirs
    }

    void waitingButtonsWaitOnTheClock()
    {
        PanelRig r;
        QVERIFY(r.open());
        r.type(r.w->Text5, QStringLiteral("HELLO"));
        r.click(r.w->Command7);
        QVERIFY(r.pty.waitForBytes(21));
        QVERIFY(!r.w->Command7->isEnabled());
        r.clock.advance(499);
        QVERIFY(!r.w->Command7->isEnabled());
        QCOMPARE(r.pty.received().size(), 21);
        r.clock.advance(1);
        QVERIFY(r.pty.waitForBytes(42));
        QVERIFY(r.w->Command7->isEnabled());

        // "one at a time": sixteen commands over 0.8 s, the demo buttons off until it ends.
        r.pty.clearReceived();
        // demo[1] sends A0 to A7 on and off, which is 16 five-byte commands or 80 bytes, over
        // eight 100 ms steps, with demo[0] disabled meanwhile.
        r.click(r.w->demo[1]);
        QVERIFY(!r.w->demo[0]->isEnabled());
        for (int t = 0; t < 8; ++t)
            r.clock.advance(100);
        QVERIFY(r.pty.waitForBytes(80));
        QCOMPARE(r.pty.received(), QByteArray("A0,1\nA0,0\nA1,1\nA1,0\nA2,1\nA2,0\nA3,1\nA3,0\nA4,1\nA4,0\nA5,1\nA5,0\n"
                                              "A6,1\nA6,0\nA7,1\nA7,0\n"));
        QVERIFY(r.w->demo[1]->isEnabled());

        // Closing the panel in the middle of a pattern: it stops there, and nothing more goes out.
        r.pty.clearReceived();
        // Five commands have gone after 250 ms; closing destroys the panel and cancels its pending
        // clock waits, so 2 s more sends nothing.
        r.click(r.w->demo[1]);
        r.clock.advance(250);
        QVERIFY(r.pty.waitForBytes(25));
        r.w->close();
        QTRY_VERIFY(r.w.isNull());
        QVERIFY(!r.clock.hasPending());
        r.clock.advance(2000);
        QCoreApplication::processEvents();
        QCOMPARE(r.pty.received(), QByteArray("A0,1\nA0,0\nA1,1\nA1,0\nA2,1\n"));
    }

    void openFailureThenPwm()
    {
        PanelRig r;
        QTemporaryDir dir;
        // A path in an empty temporary directory names no device, so opening fails.
        r.type(r.w->cmbComPort->lineEdit(), dir.filePath(QStringLiteral("ttyACM9")));
        QVERIFY(r.w->cmdOpenCom->isEnabled());
        r.click(r.w->cmdOpenCom);
        QCOMPARE(r.prompter.asked.size(), 1);
        // The warning carries some reason text, then CR LF and the open hint.
        QVERIFY(r.prompter.asked[0].text.endsWith(QStringLiteral("\r\n") + BoardPanel::openHintText()));
        QVERIFY(r.prompter.asked[0].text.size() > BoardPanel::openHintText().size() + 2);
        QCOMPARE(r.prompter.asked[0].icon, PromptIcon::Warning);
        QCOMPARE(r.w->Label39->text(), QStringLiteral("Click ? or RESCAN to check for ports"));
        QCOMPARE(r.w->cmdOpenCom->text(), QStringLiteral("OPEN"));
        // Without a port, a PWM change prompts "Device not Ready", yet the value field still
        // follows the slider.
        r.w->pwmSlider[0]->setValue(5);
        QCOMPARE(r.prompter.asked.size(), 2);
        QCOMPARE(r.prompter.asked[1].text, QStringLiteral("Device not Ready"));
        QCOMPARE(r.w->ssValue[0]->text(), QStringLiteral("5"));
        // The failed open leaves no busy cursor behind.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // A press on a slider's arrow whose Change opens a box (no board): the box takes the mouse, so
    // the press must end there: one box, one step, the arrow drawn up again.
    void sliderPressEndsWhenTheMouseIsTaken_data()
    {
        QTest::addColumn<QString>("box"); // what the box does with the mouse
        QTest::newRow("modal box takes the release") << "modal, release";
        QTest::newRow("modal box, button still down") << "modal";
    }
    void sliderPressEndsWhenTheMouseIsTaken()
    {
        QFETCH(QString, box);
        // Timers from the installed source fire only when advanced, so 3 s of holding plays out in
        // one call.
        SteppedTimerSource timers;
        ScopedTimerSource scope(timers);
        PanelRig r;
        QVERIFY(QTest::qWaitForWindowExposed(r.w));
        SmoothScrollBar *bar = r.w->pwmSlider[0];
        // The second arrow's rect comes from the bar's own layout and is grabbed before the press,
        // to compare with the image after.
        const QRect arrow(bar->layout().arrow2.left, bar->layout().arrow2.top,
                          bar->layout().arrow2.right - bar->layout().arrow2.left,
                          bar->layout().arrow2.bottom - bar->layout().arrow2.top);
        const QImage arrowUp = bar->grab(arrow).toImage();
        QWidget other;
        other.resize(50, 50);
        // The callback runs as the prompt is asked: it shows an application-modal window and, in
        // the release row, lets go of the button over it.
        r.prompter.onNext([&](const Prompt &) {
            if (box.contains(QLatin1String("modal"))) {
                other.setWindowModality(Qt::ApplicationModal);
                other.show();
            }
            if (box.contains(QLatin1String("release")))
                QTest::mouseRelease(other.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
            other.hide();
        });
        QTest::mousePress(r.w->windowHandle(), Qt::LeftButton, {}, bar->mapTo(r.w, arrow.center()));
        timers.advance(3000);
        QCOMPARE(r.prompter.asked.size(), 1);
        QCOMPARE(r.prompter.asked[0].text, QStringLiteral("Device not Ready"));
        // The bar took one step only, to 2, and the arrow is no longer pressed or drawn down.
        QCOMPARE(bar->Value(), 2);
        QVERIFY(!bar->partPressed(scrollrules::PartArrow2));
        QCOMPARE(bar->grab(arrow).toImage(), arrowUp);
        // In the row where the button is still down, the release is sent to the panel to finish
        // the gesture; it must not bring a second box.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(r.w->windowHandle(), Qt::LeftButton, {}, bar->mapTo(r.w, arrow.center()));
        QCOMPARE(r.prompter.asked.size(), 1);
    }

    // A click on the servo speed slider's thumb, without a drag, leaves it on its track at the value.
    void servoSpeedThumbClickStaysOnItsTrack()
    {
        SteppedTimerSource timers;
        ScopedTimerSource scope(timers);
        PanelRig r;
        // The speed bar starts at 10 with its thumb right after the first arrow; a click 2 pixels
        // into the thumb, with no drag, must not move the thumb, the value or the SDV label.
        SmoothScrollBar *speed = r.w->SSpd;
        QCOMPARE(speed->Value(), 10);
        const int home = speed->thumbPos();
        QCOMPARE(home, speed->layout().arrow1.right);
        QTest::mouseClick(speed, Qt::LeftButton, {}, QPoint(home + 2, speed->height() / 2));
        timers.advance(500);
        QCOMPARE(speed->thumbPos(), home);
        QCOMPARE(speed->Value(), 10);
        QCOMPARE(r.w->SDV->text(), QStringLiteral("10"));
    }

    // The arm's sliders: one command per completed drag, arrow click or track click; the wheel
    // does not move them.
    void armSliderSendsOncePerGesture()
    {
        PanelRig r;
        QVERIFY(r.open());
        // HOME enables the arm's sliders and sets axis 3 to 16.
        r.click(r.w->Command9); // HOME
        r.clock.advance(500);
        QTRY_VERIFY(r.pty.received().endsWith("L96,56,16,33,96,50,20\n"));
        r.pty.clearReceived();
        QScrollBar *axis3 = r.w->axisSlider[2];
        QVERIFY(axis3->isEnabled());
        QCOMPARE(axis3->value(), 16);

        // A drag sends once, at the drop, and two wheel notches change nothing; an arrow click and
        // a track click each step by 1, giving three R commands at speed 20.
        qvtest::dragThumb(axis3, 2, 10);
        const int dropped = axis3->value();
        QVERIFY(dropped > 20 && dropped < 170);
        qvtest::wheelNotch(axis3, -1);
        qvtest::wheelNotch(axis3, 1);
        QCOMPARE(axis3->value(), dropped);
        qvtest::clickPart(axis3, QStyle::SC_ScrollBarAddLine);
        qvtest::clickPart(axis3, QStyle::SC_ScrollBarAddPage);
        const QByteArray expected = QStringLiteral("R%1,20\nR%2,20\nR%3,20\n").arg(dropped).arg(dropped + 1).arg(dropped + 2).toLatin1();
        QVERIFY(r.pty.waitForBytes(int(expected.size()), 3000));
        QTest::qWait(50); // nothing more follows
        QCOMPARE(r.pty.received(), expected);
        // The axis text field shows the value with a leading blank.
        QCOMPARE(r.w->Text8[2]->text(), QStringLiteral(" %1").arg(dropped + 2));
    }

    // A refused change (no board) gives one box for the whole gesture, and the slider goes no
    // further than where the box stopped it.
    void refusedSliderGestureGivesOneBox_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("wheel notch on a PWM slider") << "wheel";
        QTest::newRow("servo thumb drag, port closed") << "servo drag";
        QTest::newRow("held arrow of an arm slider, port closed after HOME") << "arm arrow";
    }
    void refusedSliderGestureGivesOneBox()
    {
        QFETCH(QString, gesture);
        SteppedTimerSource timers;
        ScopedTimerSource scope(timers);
        PanelRig r;
        QVERIFY(QTest::qWaitForWindowExposed(r.w));
        if (gesture == QLatin1String("wheel")) {
            // Wheel: one box, and the bar stops strictly between 1 and 255, with smoothing ended
            // and the value field matching.
            SmoothScrollBar *bar = r.w->pwmSlider[0];
            qvtest::wheelNotch(bar, -1);
            timers.advance(3000);
            QCOMPARE(r.prompter.asked.size(), 1);
            QCOMPARE(r.prompter.asked[0].text, QStringLiteral("Device not Ready"));
            QVERIFY(bar->Value() > 1 && bar->Value() < 255);
            QVERIFY(!bar->isSmoothing());
            QCOMPARE(r.w->ssValue[0]->text(), QString::number(bar->Value()));
        } else if (gesture == QLatin1String("servo drag")) {
            // Servo drag with the port never opened: ten moves give one box in all, and Spos shows
            // where the bar stopped.
            r.w->Option1->click();
            SmoothScrollBar *bar = r.w->HScroll2;
            QPoint at(bar->layout().thumb.left + 2, bar->height() / 2);
            QTest::mousePress(bar, Qt::LeftButton, {}, at);
            for (int i = 0; i < 10; ++i) {
                at += QPoint(8, 0);
                QTest::mouseMove(bar, at);
                timers.advance(20);
            }
            QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
            timers.advance(1000);
            QCOMPARE(r.prompter.asked.size(), 1);
            QCOMPARE(r.w->Spos->text(), QString::number(bar->Value()));
        } else {
            QVERIFY(r.open());
            r.click(r.w->Command9); // HOME
            r.clock.advance(500);
            QTRY_VERIFY(r.pty.received().endsWith("L96,56,16,33,96,50,20\n"));
            // Clicking the open button again closes the port; HOME has left the arm enabled.
            r.click(r.w->cmdOpenCom); // the port closes; the arm's sliders stay enabled
            QScrollBar *axis3 = r.w->axisSlider[2];
            QVERIFY(axis3->isEnabled());
            const QPoint arrow = qvtest::scrollBarPart(axis3, QStyle::SC_ScrollBarAddLine).center();
            QTest::mousePress(axis3, Qt::LeftButton, {}, arrow);
            QTest::qWait(800); // a standard bar repeats a held arrow after half a second
            QTest::mouseRelease(axis3, Qt::LeftButton, {}, arrow);
            QCOMPARE(r.prompter.asked.size(), 1);
            // The held arrow steps once, from 16 to 17, and then the box ends the press.
            QCOMPARE(axis3->value(), 17);
            // The bar is not left stepping: the next HOME moves only what it must.
            r.pty.clearReceived();
            r.click(r.w->cmdOpenCom);
            QVERIFY(r.pty.waitForBytes(1));
            r.pty.clearReceived();
            r.click(r.w->Command9);
            r.clock.advance(500);
            // After reopening, HOME sends R16 only for the axis that moved, then the home line.
            const QByteArray expected("R16,20\nL96,56,16,33,96,50,20\n");
            QVERIFY(r.pty.waitForBytes(int(expected.size()), 3000));
            QTest::qWait(100);
            QCOMPARE(r.pty.received(), expected);
            QCOMPARE(r.prompter.asked.size(), 1);
        }
    }

    // The servo sliders jump: a thumb drag of six moves sends one command a move.
    void servoThumbDragSendsOneCommandAMove()
    {
        SteppedTimerSource timers;
        ScopedTimerSource scope(timers);
        PanelRig r;
        QVERIFY(r.open());
        r.w->Option1->click();
        SmoothScrollBar *bar = r.w->HScroll2;
        QPoint at(bar->layout().thumb.left + 2, bar->height() / 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, at);
        for (int i = 0; i < 6; ++i) {
            at += QPoint(10, 0);
            QTest::mouseMove(bar, at);
            timers.advance(20);
        }
        QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
        timers.advance(1000);
        // The last line carries the bar's final value, and speed 10 is the default.
        const QByteArray last = QStringLiteral("T%1,10\n").arg(bar->Value()).toLatin1();
        QVERIFY(r.pty.waitForBytes(1, 3000));
        QTRY_VERIFY(r.pty.received().endsWith(last));
        QTest::qWait(50);
        // Six moves give six commands; the split leaves an empty piece after the final line feed.
        const QList<QByteArray> lines = r.pty.received().split('\n');
        QCOMPARE(lines.size() - 1, 6);
        QVERIFY(r.prompter.asked.isEmpty());
    }

    // With the board connected, a held arrow stops where the user's attention moves: after the
    // release the board has had the one command of the press and nothing more.
    void heldSliderStopsWhereTheAttentionMoves_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("move");
        // Eight rows: two sliders times four ways of moving the user's attention.
        for (const char *slider : {"arm axis 4", "PWM pin 6"})
            for (const char *move : {"e-mail failure box", "another window activated", "popup menu", "modal window"})
                QTest::addRow("%s, %s", slider, move) << QString::fromLatin1(slider) << QString::fromLatin1(move);
    }
    void heldSliderStopsWhereTheAttentionMoves()
    {
        QFETCH(QString, slider);
        QFETCH(QString, move);
        SteppedTimerSource timers;
        ScopedTimerSource scope(timers);
        PanelRig r;
        r.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r.w));
        QVERIFY(r.open());
        r.click(r.w->Command9); // HOME enables the arm
        r.clock.advance(500);
        QTRY_VERIFY(r.pty.received().endsWith("L96,56,16,33,96,50,20\n"));
        // EM starts an e-mail send whose answer the held mailer keeps for later.
        if (move == QLatin1String("e-mail failure box")) {
            r.click(r.w->EM);
            QVERIFY(r.mailAnswer);
        }
        r.pty.clearReceived();

        QWidget *bar = nullptr;
        QPoint arrow;
        QByteArray expected;
        if (slider == QLatin1String("arm axis 4")) {
            QScrollBar *axis4 = r.w->axisSlider[3];
            bar = axis4;
            arrow = qvtest::scrollBarPart(axis4, QStyle::SC_ScrollBarAddLine).center();
            // Axis 4 was 33 after HOME, so the one step of the press sends S34 at speed 20; the
            // PWM slider steps to 2.
            expected = "S34,20\n";
        } else {
            SmoothScrollBar *pwm = r.w->pwmSlider[0];
            bar = pwm;
            arrow = QPoint((pwm->layout().arrow2.left + pwm->layout().arrow2.right) / 2, pwm->height() / 2);
            expected = "6002\n";
        }
        QTest::mousePress(bar, Qt::LeftButton, {}, arrow);
        // The press has sent its step before the attention moves.
        timers.advance(20);

        QWidget other;
        other.resize(60, 60);
        QMenu menu;
        menu.addAction(QStringLiteral("Item"));
        if (move == QLatin1String("e-mail failure box")) {
            // Failing the held send brings its box up while the arrow is still held.
            r.mailAnswer({PanelMailer::Outcome::Failed, QStringLiteral("refused")});
            QCOMPARE(r.prompter.asked.size(), 1);
        } else if (move == QLatin1String("another window activated")) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else if (move == QLatin1String("popup menu")) {
            menu.popup(r.w->mapToGlobal(QPoint(20, 20)));
        } else {
            other.setWindowModality(Qt::ApplicationModal);
            other.show();
        }
        // Both clocks run long past a repeat: the stepped timers by 3 s, and real time by 800 ms
        // for the standard bar.
        timers.advance(3000);
        QTest::qWait(800); // the standard bar's own repeat runs on real time
        menu.close();
        other.hide();
        // The menu and the window are gone before the release, and only the press's command may
        // have gone out.
        QTest::mouseRelease(bar, Qt::LeftButton, {}, arrow);
        timers.advance(3000);
        QVERIFY(r.pty.waitForBytes(int(expected.size()), 3000));
        QTest::qWait(100);
        QCOMPARE(r.pty.received(), expected);
    }

    void unplugWhileOpen()
    {
        PanelRig r;
        QVERIFY(r.open());
        // The fake board streams A0 at 300. Once it hangs up, the panel goes back to OPEN with a
        // "has gone" note, resets the analog label and asks nothing.
        r.pty.setAnalog(0, 300);
        r.pty.startStreaming(5);
        r.w->Check1[0]->click();
        QTRY_COMPARE(r.w->Label3[0]->text(), QStringLiteral("300"));
        r.pty.hangUp();
        QTRY_COMPARE(r.w->cmdOpenCom->text(), QStringLiteral("OPEN"));
        QVERIFY(r.w->Label21->text().contains(QStringLiteral("has gone")));
        QCOMPARE(r.w->Label3[0]->text(), QStringLiteral("0"));
        QVERIFY(r.outputsDisabled());
        QVERIFY(r.w->cmdOpenCom->isEnabled());
        QVERIFY(r.prompter.asked.isEmpty());

        // When the device returns, OPEN works again and sends "*".
        QVERIFY(r.pty.comeBack());
        r.pty.clearReceived();
        r.click(r.w->cmdOpenCom);
        QVERIFY(r.pty.waitForBytes(1));
        QCOMPARE(r.pty.received(), QByteArray("*"));
        QCOMPARE(r.w->cmdOpenCom->text(), QStringLiteral("CLOSE"));
    }

    void closeButtonClosesPortAndPanel()
    {
        PanelRig r;
        QVERIFY(r.open());
        // Command2 closes the port and destroys the panel, leaving no clock wait behind.
        r.click(r.w->Command2);
        QTRY_VERIFY(r.w.isNull());
        QVERIFY(!r.clock.hasPending());
    }
};

// A full QApplication, since the panel is a widget window.
QTEST_MAIN(TestArduinoCB)
#include "tst_boardpanelwindow.moc"
