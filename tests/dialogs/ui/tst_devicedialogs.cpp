// The timer, input/output, board, data-file, display, function-block, actuator and robot dialogs
// driven as a user drives them: Edit Block, the placement of a new block, their checks, their
// file choosers, and the robot teach window against the simulated board.
#include "base/clock.h"
#include "base/messages.h"
#include "base/prompter.h"
#include "board/boardlink.h"
#include "board/io/qtserialcontrol.h"
#include "board/protocol.h"
#include "controls/buttonmath.h"
#include "controls/ui/pushbutton.h"
#include "dialogs/ui/dialogmanager.h"
#include "document/document.h"
#include "engine/enginerig.h"
#include "support/ptyboard.h"
#include "support/sliderinput.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

using namespace qv;
using qvtest::PtyBoard;

namespace {

// Test fixture shared by every case: one owner widget, document, scripted prompter, recording
// message sink and manual clock, wired into a DialogManager through the Services lambdas. Those
// lambdas capture `this`, so the services point into this Rig and it has to outlive the manager.
struct Rig
{
    // Parent widget handed to the manager as Services.owner for the dialogs it opens.
    QWidget owner;
    Document doc;
    ScriptedPrompter prompter;
    RecordingMessageSink sink;
    ManualClock clock;
    QStringList fileAnswers; // what the file dialog returns, in order ("" = cancel)
    QStringList fileFolders; // the folders it was opened in
    // Read on every boardConnected call rather than copied, so a test can flip it after
    // construction, as robotWithoutBoard does to make the robot dialog refuse.
    bool board = true;
    // Held by pointer so it can be built in the constructor once Services is filled in; declared
    // after every member its lambdas reach, so it is destroyed before them.
    std::unique_ptr<DialogManager> mgr;
    // Counts calls of the close callback that edit and place pass to the manager; roundTrip
    // expects exactly one per Edit Block.
    int closed = 0;

    // Services are filled before the manager is built because DialogManager takes them in its
    // constructor; the clock is set afterwards through the manager's context.
    Rig()
    {
        DialogManager::Services s;
        s.document = [this] { return &doc; };
        s.owner = &owner;
        s.prompter = &prompter;
        s.messages = &sink;
        // Dialogs always see a stopped program in these tests.
        s.isRunning = [] { return false; };
        s.boardConnected = [this] { return board; };
        // Ignores every argument but the folder, which it records for tests that check where the
        // chooser opened. Each call takes the next queued answer; once the queue is empty it
        // returns an empty string, which the dialogs treat as a cancel, so a test queues one
        // answer per click it expects to reach a file.
        s.fileDialog = [this](bool, const QString &, const QString &folder, const QString &) {
            fileFolders << folder;
            return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
        };
        mgr = std::make_unique<DialogManager>(s);
        mgr->context().clock = &clock;
    }

    // Adds a block on surface 0 at (10,10), sets its action and fills all 15 slots: given values
    // first, the rest "keepN". For example params {"TM3","2.5"} gives slot 1 TM3, slot 2 2.5, slot
    // 3 keep3 … slot 15 keep15, so any slot a dialog should leave alone is recognisable
    // afterwards.
    Block *block(const QString &tag, const QString &code, const QStringList &params = {})
    {
        Block *b = doc.blocks.addBlock(0, tag, 10, 10);
        b->action = code;
        for (int n = 1; n <= 15; ++n)
            b->setParam(n, n <= params.size() ? params.at(n - 1) : QStringLiteral("keep%1").arg(n));
        return b;
    }
    // Opens Edit Block for the tag and returns the first dialog in the catalog that is loaded and
    // visible. Returns nullptr when none became visible, which is how tests see Edit Block
    // refusing, for the robot without a board or a StopWatch block.
    BlockDialog *edit(const QString &tag)
    {
        mgr->editBlock(tag, [this] { ++closed; });
        for (const QString &name : mgr->catalog().names())
            if (BlockDialog *d = mgr->loaded(name); d && d->isVisible())
                return d;
        return nullptr;
    }
    // Mimics placing a new block: the block gets an empty action, then showForBlock opens the
    // named dialog for it. Returns nullptr when showForBlock refuses, otherwise the loaded dialog
    // looked up by name.
    BlockDialog *place(const QString &dialog, const QString &tag)
    {
        Block *b = doc.blocks.addBlock(0, tag, 10, 10);
        b->action.clear();
        if (!mgr->showForBlock(dialog, tag, [this] { ++closed; }))
            return nullptr;
        return mgr->loaded(dialog);
    }
    // Fails the test when the named button is missing or disabled, so a test never clicks a
    // control the user could not click.
    static void click(BlockDialog *d, const QString &button)
    {
        auto *b = d->findChild<QAbstractButton *>(button);
        QVERIFY2(b, qPrintable(button));
        QVERIFY2(b->isEnabled(), qPrintable(button + " is disabled"));
        b->click();
    }
    // The OK button's object name differs per dialog, so it is read from the dialog's spec.
    static void ok(BlockDialog *d) { click(d, d->spec().okButton); }
    // A few rounds of event processing so work the dialogs queue after OK or Exit has run before a
    // test inspects the document or the manager.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

// Returns the 15 slots in order; index 0 holds param 1.
QStringList params(const Block *b)
{
    QStringList l;
    for (int n = 1; n <= 15; ++n)
        l << b->param(n);
    return l;
}

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows for the slot of
// the same name without the suffix.
class TestDeviceDialogs : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void onDelayPresetCheck();
    void onDelaySetAndReset();
    void delayKeypad();
    void lcdLineLength();
    void dataFileChooserAndNames();
    void functionFileChoosers();
    void kindButtonsLightOrangeAndReadable();
    void outbitRowsFromClicks();
    void rgbEmptyValueBecomesZero();
    void privateTexts();
    void longNamesKeepTheirFirst16();
    void pasteKeepsWhatFits_data();
    void pasteKeepsWhatFits();
    void lampsFollowTheSelection();
    void badNumbersFromAFile();
    void robotWithoutBoard();
    void robotTeachOnTheBoard();
    void speedBoxWaitsForTheDrop();
};

// Each row names a stored action code, the values for the slots its dialog owns counted from slot
// 1, and the object name of the dialog Edit Block is expected to open. Slots past the given list
// become "keepN" through Rig::block.
void TestDeviceDialogs::roundTrip_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("owned");  // the slots the dialog owns, from slot 1; the others stay
    QTest::addColumn<QString>("dialog");

    QTest::newRow("TIMER") << "TIMER" << QStringList{"2.5", "S"} << "Form1";
    // TON and TRESET share frmRTimer, as DIO-ON and DIO-OFF share Form2 and several codes share
    // frmFunctions, so one dialog must restore each code it can produce.
    QTest::newRow("TON") << "TON" << QStringList{"TM3", "2.5"} << "frmRTimer";
    QTest::newRow("TRESET") << "TRESET" << QStringList{"TM4"} << "frmRTimer";
    QTest::newRow("DIO-ON") << "DIO-ON" << QStringList{"O5"} << "Form2";
    QTest::newRow("DIO-OFF") << "DIO-OFF" << QStringList{"O0"} << "Form2";
    QTest::newRow("vPulseOUT") << "vPulseOUT" << QStringList{"3", "2.5"} << "vPulseOut";
    // "keep1" in the first place matches the default Rig::block writes anyway, so this row only
    // sets slot 2 and expects slot 1 untouched.
    QTest::newRow("INP") << "INP" << QStringList{"keep1", "i3"} << "Form3";
    QTest::newRow("MFWD") << "MFWD" << QStringList{"25"} << "Form11";
    QTest::newRow("MRG") << "MRG" << QStringList{"Left"} << "Form13";
    QTest::newRow("ArDIO-ON") << "ArDIO-ON" << QStringList{"9", "keep2", "", "", "", "Lamp", ""} << "frmAROUT";
    QTest::newRow("ArDIO-OFF") << "ArDIO-OFF" << QStringList{"10", "keep2", "", "", "", "", "Fan"} << "frmAROUT";
    QTest::newRow("PulseOUT") << "PulseOUT" << QStringList{"8", "0.5"} << "PulseOUT";
    QTest::newRow("SHIFT-ON") << "SHIFT-ON" << QStringList{"3", ""} << "FrmSHIFT";
    QTest::newRow("SHIFT-OFF ALL") << "SHIFT-OFF" << QStringList{"5", "ALL"} << "FrmSHIFT";
    QTest::newRow("aINP") << "aINP" << QStringList{"keep1", "PIN4", "", "", "Door", ""} << "frmARIN";
    QTest::newRow("ANALOGINP") << "ANALOGINP" << QStringList{"A2", "level"} << "frmAnalogInput";
    QTest::newRow("ANALOGWRITE") << "ANALOGWRITE" << QStringList{"10", "128"} << "frmAnalogWrite";
    QTest::newRow("SONAR") << "SONAR" << QStringList{"dist"} << "Sonar";
    QTest::newRow("DHT11") << "DHT11" << QStringList{"temp", "hum"} << "DHT11";
    QTest::newRow("LCDPANEL") << "LCDPANEL" << QStringList{"Hello", "World", "1"} << "LCDPanel";
    QTest::newRow("CRFILE") << "CRFILE" << QStringList{"Log", "a", "b", "c", "d", "e"} << "Form14";
    QTest::newRow("WRDATA") << "WRDATA" << QStringList{"Log.csv", "t", "h", "", "", ""} << "frmCSV";
    QTest::newRow("VDISPLAY") << "VDISPLAY" << QStringList{"count", "W4"} << "frmDATA";
    QTest::newRow("IOT") << "IOT" << QStringList{"ABCD1234", "a", "b", "c", "d", "e"} << "frmIOT";
    QTest::newRow("EMAIL") << "EMAIL" << QStringList{"me@example.org", "Hi\r\nthere"} << "frmEMAIL";
    // The ten-slot layout outbitRowsFromClicks builds from clicks; here it is read back and
    // written again unchanged.
    QTest::newRow("OUTBIT") << "OUTBIT" << QStringList{"", "0", "o1S2", "1", "", "0", "", "0", "o1S5", "0"} << "frmFunctions";
    QTest::newRow("RGBCODE") << "RGBCODE" << QStringList{"120", "G", "0"} << "frmFunctions";
    QTest::newRow("TIMESET1") << "TIMESET1" << QStringList{"7", "30", "alarm", ""} << "frmFunctions";
    QTest::newRow("AudioPlayer") << "AudioPlayer" << QStringList{"C:\\Media\\x.wav", "Stop"} << "frmFunctions";
    QTest::newRow("ImageViewer") << "ImageViewer" << QStringList{"pic.bmp", "My picture"} << "frmFunctions";
    QTest::newRow("ShowNumber") << "ShowNumber" << QStringList{"42"} << "frmFunctions";
    QTest::newRow("EClock") << "EClock" << QStringList{"10:15:00", "t"} << "frmFunctions";
    QTest::newRow("LoadCell") << "LoadCell" << QStringList{"w"} << "frmFunctions";
    QTest::newRow("SERVO") << "SERVO" << QStringList{"S2-ON", "S3-OFF", "S1-ON", "90", "a", "45", "20", "0", "255"} << "RCServo";
    // Stored speeds that no slider position can show ("abc", "300", "00") must still come back as
    // stored after OK.
    QTest::newRow("SERVO, speeds the sliders cannot take") << "SERVO" << QStringList{"S2-OFF", "S3-OFF", "S1-OFF", "0", "0", "0", "abc", "300", "00"} << "RCServo";
    QTest::newRow("STEPPER") << "STEPPER" << QStringList{"200", "120", "CCW"} << "Stepper";
    QTest::newRow("STEPPER, speeds the slider cannot take") << "STEPPER" << QStringList{"200", "abc", "CW"} << "Stepper";
    QTest::newRow("TONE") << "TONE" << QStringList{"6", "440", "250"} << "TONE";
    // Opening the robot dialog needs a board, which Rig reports as connected by default.
    QTest::newRow("ROBOT") << "ROBOT" << QStringList{"L90,45,30,60,100,20,50"} << "RT2";
}

// Opens each stored block through Edit Block and presses OK without touching anything, then
// requires the same action, all 15 slots equal, one close callback, the dialog unloaded and no
// prompt. Any value the fill step alters or the OK step re-formats therefore fails here.
void TestDeviceDialogs::roundTrip()
{
    QFETCH(QString, code);
    QFETCH(QStringList, owned);
    QFETCH(QString, dialog);
    Rig r;
    // The store button of the robot dialog is only enabled once this flag is set.
    r.mgr->context().robot.robotHomed = true; // the store button works once Home was pressed
    Block *b = r.block(QStringLiteral("id1"), code, owned);
    // Snapshot of all 15 slots before the dialog opens, keepN slots included.
    const QStringList before = params(b);
    BlockDialog *d = r.edit(QStringLiteral("id1"));
    QVERIFY(d);
    QCOMPARE(d->objectName(), dialog);
    Rig::ok(d);
    // Run what the dialog defers after OK before the close count and the loaded state are checked.
    r.settle();
    QCOMPARE(b->action, code);
    QCOMPARE(params(b), before);
    QCOMPARE(r.closed, 1);
    QVERIFY(!r.mgr->loaded(dialog)); // Edit Block unloads it
    QVERIFY(r.prompter.asked.isEmpty());
}

// The on-delay timer placed fresh, in Set mode with a non-number value: OK prompts once, clears
// the value box, keeps the dialog open and writes nothing. A number then writes TON with the timer
// name and value.
void TestDeviceDialogs::onDelayPresetCheck()
{
    Rig r;
    BlockDialog *d = r.place(QStringLiteral("frmRTimer"), QStringLiteral("id1"));
    QVERIFY(d);
    Rig::click(d, QStringLiteral("Command2")); // Set
    d->setText(QStringLiteral("cboxVarName"), QStringLiteral("TM1"));
    d->setText(QStringLiteral("txtVarValue"), QStringLiteral("abc"));
    Rig::ok(d);
    QCOMPARE(r.prompter.asked.size(), 1);
    QCOMPARE(r.prompter.asked.first().text, QStringLiteral("Please enter numbers value only."));
    QCOMPARE(r.prompter.asked.first().shownTitle(), kAppTitle);
    QCOMPARE(d->text(QStringLiteral("txtVarValue")), QString());
    // A refused value leaves the dialog on screen so the user can correct it.
    QVERIFY(d->isVisible());
    Block *b = r.doc.blocks.item(QStringLiteral("id1"));
    QCOMPARE(b->action, QString());

    d->setText(QStringLiteral("txtVarValue"), QStringLiteral("2.5"));
    Rig::ok(d);
    QCOMPARE(b->action, QStringLiteral("TON"));
    QCOMPARE(b->param(1), QStringLiteral("TM1"));
    QCOMPARE(b->param(2), QStringLiteral("2.5"));
    QVERIFY(!d->isVisible());
    // In contrast with Edit Block in roundTrip, a placement's OK leaves the dialog loaded.
    QVERIFY(r.mgr->loaded(QStringLiteral("frmRTimer"))); // OK only hides it

    // A fresh dialog, OK before Set or Reset: nothing is written.
    r.mgr->unload(QStringLiteral("frmRTimer"));
    // Unloading first makes place load a new dialog, so nothing from the earlier Set click carries
    // over.
    d = r.place(QStringLiteral("frmRTimer"), QStringLiteral("id2"));
    Rig::ok(d);
    QCOMPARE(r.doc.blocks.item(QStringLiteral("id2"))->action, QString());
}

// A stored TON opens with the Set frame showing; Reset switches to frame(2) and writes TRESET with
// the name typed there.
void TestDeviceDialogs::onDelaySetAndReset()
{
    Rig r;
    Block *b = r.block(QStringLiteral("id1"), QStringLiteral("TON"), {"TM1", "5"});
    BlockDialog *d = r.edit(QStringLiteral("id1"));
    QVERIFY(d->findChild<QWidget *>(QStringLiteral("frame(1)"))->isVisible());
    QVERIFY(!d->findChild<QWidget *>(QStringLiteral("frame(2)"))->isVisible());
    Rig::click(d, QStringLiteral("Command3")); // Reset
    QVERIFY(d->findChild<QWidget *>(QStringLiteral("frame(2)"))->isVisible());
    d->setText(QStringLiteral("cboxOperand1"), QStringLiteral("TM1"));
    Rig::ok(d);
    QCOMPARE(b->action, QStringLiteral("TRESET"));
    QCOMPARE(b->param(1), QStringLiteral("TM1"));
    // Reset writes only slot 1, so the stored preset "5" stays in slot 2.
    QCOMPARE(b->param(2), QStringLiteral("5"));
    // Both timer names are remembered.
    QVERIFY(r.mgr->recents().ListBox_vars_vals().contains(QStringLiteral("TM1")));
}

// The delay dialog's keypad: a placement starts with unit "S" in Timer2i, and the keypad buttons
// edit Timer1i.
void TestDeviceDialogs::delayKeypad()
{
    Rig r;
    BlockDialog *d = r.place(QStringLiteral("Form1"), QStringLiteral("id1"));
    QCOMPARE(d->text(QStringLiteral("Timer2i")), QStringLiteral("S"));
    d->setText(QStringLiteral("Timer1i"), QStringLiteral("2"));
    for (const char *key : {"Command12", "Command1", "Command11", "Command5"}) // Clear 1 . 5
        Rig::click(d, QString::fromLatin1(key));
    // Clear drops the "2" typed before, so the box holds only what the keys entered: 1, ., 5 gives
    // "1.5".
    QCOMPARE(d->text(QStringLiteral("Timer1i")), QStringLiteral("1.5"));
    QVERIFY(!d->findChild<QWidget *>(QStringLiteral("Option10"))->isEnabled());
    Rig::ok(d);
    Block *b = r.doc.blocks.item(QStringLiteral("id1"));
    QCOMPARE(b->action, QStringLiteral("TIMER"));
    QCOMPARE(b->param(1), QStringLiteral("1.5"));
    QCOMPARE(b->param(2), QStringLiteral("S"));

    // A stored unit other than "S" shows and stays while "Second" remains selected.
    r.block(QStringLiteral("id2"), QStringLiteral("TIMER"), {"3", "M"});
    d = r.edit(QStringLiteral("id2"));
    QCOMPARE(d->text(QStringLiteral("Timer2i")), QStringLiteral("M"));
    // Option9 stays checked while the box shows the stored "M", so opening does not replace the
    // stored unit.
    QVERIFY(d->checked(QStringLiteral("Option9")));
}

// LCD lines hold 16 characters. Each OK checks message 1 before message 2 and stops at the first
// one too long, with a prompt and no icon; nothing is written until both fit.
void TestDeviceDialogs::lcdLineLength()
{
    Rig r;
    BlockDialog *d = r.place(QStringLiteral("LCDPanel"), QStringLiteral("id1"));
    Block *b = r.doc.blocks.item(QStringLiteral("id1"));
    // 17 is one over the limit, in both lines, so only the first complaint appears on this OK.
    d->setText(QStringLiteral("LCDText1"), QString(17, u'a'));
    d->setText(QStringLiteral("cboxVarName"), QString(17, u'b'));
    Rig::ok(d);
    QCOMPARE(r.prompter.asked.last().text, QStringLiteral("Enter only 16 char for Message #1"));
    QCOMPARE(r.prompter.asked.last().icon, PromptIcon::None);
    QVERIFY(d->isVisible());
    QCOMPARE(b->action, QString());
    d->setText(QStringLiteral("LCDText1"), QString(16, u'a'));
    Rig::ok(d);
    QCOMPARE(r.prompter.asked.last().text, QStringLiteral("Enter only 16 char for Message #2"));
    d->setText(QStringLiteral("cboxVarName"), QStringLiteral("value"));
    Rig::ok(d);
    QCOMPARE(b->action, QStringLiteral("LCDPANEL"));
    QCOMPARE(b->param(1), QString(16, u'a'));
    // Slot 3 is written as "0" though the test never set it.
    QCOMPARE(b->param(3), QStringLiteral("0"));
    QCOMPARE(r.prompter.asked.size(), 2);

    // The dialog counts what the board receives, as the run does: a character written with two
    // UTF-16 units is one character on the LCD, and a line the dialog takes is a line the run sends.
    const QString smile = QStringLiteral("\U0001F600");
    // Four lines: 15 letters plus one two-unit character is 16 characters in 17 UTF-16 units; 16
    // letters plus it is 17; 14 letters plus two of it is 16; 16 letters plus CR LF. Rather than
    // fixing each answer, the test requires the dialog to accept a line exactly when
    // lcdLineCommand can build it and lcdLineLength is at most 16, so the dialog and the run code
    // must agree.
    for (const QString &line : {QString(15, u'a') + smile, QString(16, u'a') + smile, QString(14, u'a') + smile + smile,
                                QString(16, u'a') + QStringLiteral("\r\n")}) {
        // freeTagId gives each pass its own new block.
        d = r.place(QStringLiteral("LCDPanel"), r.doc.blocks.freeTagId());
        QVERIFY(d);
        d->setText(QStringLiteral("LCDText1"), line);
        d->setText(QStringLiteral("cboxVarName"), QStringLiteral("v"));
        const qsizetype asked = r.prompter.asked.size();
        Rig::ok(d);
        r.settle();
        // A line counts as taken when OK added no prompt.
        const bool taken = r.prompter.asked.size() == asked;
        QCOMPARE(taken, board::lcdLineCommand(1, line).has_value());
        QCOMPARE(taken, board::lcdLineLength(line) <= 16);
        // A refused line leaves the dialog open; Exit closes it so the next placement starts
        // clean.
        if (!taken)
            Rig::click(d, d->spec().exitButton);
    }
    // The two-unit character reaches the wire as a single '?' byte, one character as the LCD
    // counts it.
    QCOMPARE(board::wireBytes(*board::lcdLineCommand(1, QString(15, u'a') + smile)), QByteArray("4aaaaaaaaaaaaaaa?\n"));
}

// The data-file chooser and the file-name checks. The file is made under the folder named by
// QUORVEL_ROOT; with that variable unset, QDir falls back to the current directory.
void TestDeviceDialogs::dataFileChooserAndNames()
{
    Rig r;
    const QString folder = QDir(qEnvironmentVariable("QUORVEL_ROOT")).filePath(QStringLiteral("Data Files"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("Garden.csv"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    BlockDialog *d = r.place(QStringLiteral("frmCSV"), QStringLiteral("id1"));
    d->setText(QStringLiteral("cboxDIDName"), QStringLiteral("typed"));
    // A cancel with no file chosen before prompts an "Error" titled message and empties the box,
    // dropping the typed text.
    r.fileAnswers = {QString()}; // cancel
    Rig::click(d, QStringLiteral("Command2"));
    QCOMPARE(r.prompter.asked.size(), 1);
    QCOMPARE(r.prompter.asked.last().text, QStringLiteral("Please select a file"));
    QCOMPARE(r.prompter.asked.last().title, QStringLiteral("Error"));
    QCOMPARE(d->text(QStringLiteral("cboxDIDName")), QString());
    // The chooser opened in a folder whose path contains "Data Files".
    QVERIFY(r.fileFolders.last().contains(QStringLiteral("Data Files")));

    r.fileAnswers = {file};
    Rig::click(d, QStringLiteral("Command2"));
    // Choosing a file shows its name without the folder, and adds no prompt.
    QCOMPARE(d->text(QStringLiteral("cboxDIDName")), QStringLiteral("Garden.csv"));
    QCOMPARE(r.prompter.asked.size(), 1);
    r.fileAnswers = {QString()}; // a cancel now keeps the file chosen before
    Rig::click(d, QStringLiteral("Command2"));
    QCOMPARE(d->text(QStringLiteral("cboxDIDName")), QStringLiteral("Garden.csv"));

    // A name with a folder part is refused and the dialog stays open.
    d->setText(QStringLiteral("cboxDIDName"), QStringLiteral("..\\outside"));
    Rig::ok(d);
    QVERIFY(d->isVisible());
    QCOMPARE(r.doc.blocks.item(QStringLiteral("id1"))->action, QString());
    // The refusal message names the Data Files folder.
    QVERIFY(r.prompter.asked.last().text.contains(QStringLiteral("Data Files")));
    d->setText(QStringLiteral("cboxDIDName"), QStringLiteral("Garden.csv"));
    Rig::ok(d);
    QCOMPARE(r.doc.blocks.item(QStringLiteral("id1"))->param(1), QStringLiteral("Garden.csv"));
    // WRDATA remembers its file among the sub-program names only.
    QVERIFY(r.mgr->recents().ListBox_functions().contains(QStringLiteral("Garden.csv")));
    QVERIFY(!r.mgr->recents().ListBox_vars_vals().contains(QStringLiteral("Garden.csv")));

    // The CRFILE dialog refuses a slash, a drive colon, "." and "..": each OK leaves it open.
    BlockDialog *h = r.place(QStringLiteral("Form14"), QStringLiteral("id2"));
    for (const char *bad : {"a/b", "C:x", ".", ".."}) {
        h->setText(QStringLiteral("cboxDIDName"), QString::fromLatin1(bad));
        Rig::ok(h);
        QVERIFY(h->isVisible());
    }
    // Typing stops at 20 characters.
    auto *name = h->findChild<QLineEdit *>(QStringLiteral("cboxDIDName"));
    name->clear();
    QTest::keyClicks(name, QString(25, u'n'));
    QCOMPARE(name->text(), QString(20, u'n'));
}

// The kind buttons have a light orange face; the disabled ones (Edit Block leaves one enabled) keep a
// caption that stands out from their face.
void TestDeviceDialogs::kindButtonsLightOrangeAndReadable()
{
    // ShowNumber is opened through Edit Block, which leaves only its own kind button, FB6,
    // enabled.
    Rig r;
    r.block(QStringLiteral("id1"), QStringLiteral("ShowNumber"), {"42"});
    BlockDialog *d = r.edit(QStringLiteral("id1"));
    QVERIFY(d);
    auto *enabled = d->findChild<PushButton *>(QStringLiteral("FB6"));
    auto *disabled = d->findChild<PushButton *>(QStringLiteral("FB1"));
    QVERIFY(enabled->isEnabled() && !disabled->isEnabled());
    // The face colour set on the button itself.
    QCOMPARE(enabled->BackColor(), QColor(255, 192, 128));
    // Orange on the screen: red over green over blue in the middle of the face.
    const QImage face = enabled->grab().toImage();
    const QColor mid = face.pixelColor(4, face.height() / 2);
    QVERIFY2(mid.red() > mid.green() && mid.green() > mid.blue(), qPrintable(mid.name()));

    // The darkest caption pixel against the face's own colour beside the caption.
    const QImage off = disabled->grab().toImage();
    const QColor back = off.pixelColor(4, off.height() / 2);
    QColor darkest = back;
    // Skips a two-pixel border so the frame is not taken as caption; the lowest-lightness pixel
    // inside stands for the caption ink.
    for (int y = 2; y < off.height() - 2; ++y)
        for (int x = 2; x < off.width() - 2; ++x)
            if (off.pixelColor(x, y).lightness() < darkest.lightness())
                darkest = off.pixelColor(x, y);
    const auto rgb = [](const QColor &c) { return buttonrules::Rgb{c.red(), c.green(), c.blue()}; };
    // The ratio that buttonrules::contrast computes between ink and face must be at least 4.5 on
    // the disabled button.
    QVERIFY2(buttonrules::contrast(rgb(darkest), rgb(back)) >= 4.5,
             qPrintable(darkest.name() + QStringLiteral(" on ") + back.name()));
    // Exit closes the dialog Edit Block opened.
    Rig::click(d, d->spec().exitButton);
}

// The audio and image choosers in the function dialog handle a cancel differently, and share the
// last name chosen.
void TestDeviceDialogs::functionFileChoosers()
{
    Rig r;
    BlockDialog *d = r.place(QStringLiteral("frmFunctions"), QStringLiteral("id1"));
    Rig::click(d, QStringLiteral("FB4")); // Audio()
    // Label4 shows the kind chosen, and its panel frame(3) appears.
    QCOMPARE(d->text(QStringLiteral("Label4")), QStringLiteral("AudioPlayer"));
    QVERIFY(d->findChild<QWidget *>(QStringLiteral("frame(3)"))->isVisible());
    d->setText(QStringLiteral("txtFile"), QStringLiteral("old"));
    Rig::click(d, QStringLiteral("Command2")); // cancel before any choice
    QCOMPARE(r.prompter.asked.last().text, QStringLiteral("Please select a file"));
    // The audio chooser's cancel with nothing chosen before prompts and clears the box, as the
    // data-file chooser does.
    QCOMPARE(d->text(QStringLiteral("txtFile")), QString());

    // QTemporaryDir removes the folder and the empty picture file when the test ends.
    QTemporaryDir dir;
    const QString pic = dir.filePath(QStringLiteral("p.bmp"));
    QFile f(pic);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    Rig::click(d, QStringLiteral("FB5")); // Image()
    d->setText(QStringLiteral("imgFile"), QStringLiteral("kept"));
    // The image chooser's cancel adds no prompt (the count stays at the one from the audio cancel)
    // and keeps the typed text.
    Rig::click(d, QStringLiteral("XpBs1")); // cancel: silent, unchanged
    QCOMPARE(d->text(QStringLiteral("imgFile")), QStringLiteral("kept"));
    QCOMPARE(r.prompter.asked.size(), 1);
    r.fileAnswers = {pic};
    Rig::click(d, QStringLiteral("XpBs1"));
    QCOMPARE(d->text(QStringLiteral("imgFile")), pic);
    Rig::click(d, QStringLiteral("FB4"));
    Rig::click(d, QStringLiteral("Command2")); // cancel: the shared chooser's last name
    // After the picture was chosen, a cancel in the audio chooser fills txtFile with that
    // picture's path.
    QCOMPARE(d->text(QStringLiteral("txtFile")), pic);
}

// Building OUTBIT from clicks, the LoadCell panel, which names are remembered, and StopWatch being
// reachable from placement only.
void TestDeviceDialogs::outbitRowsFromClicks()
{
    Rig r;
    BlockDialog *d = r.place(QStringLiteral("frmFunctions"), QStringLiteral("id1"));
    Block *b = r.doc.blocks.item(QStringLiteral("id1"));
    Rig::ok(d); // no kind chosen: nothing written
    QCOMPARE(b->action, QString());
    d = r.place(QStringLiteral("frmFunctions"), QStringLiteral("id2"));
    b = r.doc.blocks.item(QStringLiteral("id2"));
    // FB1 selects the OUTBIT kind; a row is written only when it is both ticked with Check1 and
    // switched ON.
    Rig::click(d, QStringLiteral("FB1"));
    Rig::click(d, QStringLiteral("Check1(1)"));
    Rig::click(d, QStringLiteral("Option1(2)")); // row 2 ON
    Rig::click(d, QStringLiteral("Option1(6)")); // row 4 ON, but not ticked
    Rig::ok(d);
    QCOMPARE(b->action, QStringLiteral("OUTBIT"));
    // Only the ticked row appears, as "o1S2" and "1"; the row switched ON without a tick stays ""
    // and "0".
    QCOMPARE(params(b).mid(0, 10), (QStringList{"", "0", "o1S2", "1", "", "0", "", "0", "", "0"}));
    // Slot 11 of a placed block stays empty, the dialog writing only its first ten slots here.
    QCOMPARE(b->param(11), QString()); // not written

    // LoadCell: its own panel, no usable kind button.
    r.block(QStringLiteral("id3"), QStringLiteral("LoadCell"), {"w"});
    d = r.edit(QStringLiteral("id3"));
    QVERIFY(d->findChild<QWidget *>(QStringLiteral("frame(7)"))->isVisible());
    // Every kind button is unusable for a stored LoadCell: FB8 is hidden and the other eight are
    // disabled.
    for (int k = 1; k <= 9; ++k) {
        auto *kind = d->findChild<QWidget *>(QStringLiteral("FB%1").arg(k));
        QVERIFY(k == 8 ? !kind->isVisible() : !kind->isEnabled());
    }

    // After OK, a number shown on the module is not remembered, a single letter is.
    Rig::ok(d);
    r.settle();
    BlockDialog *e = r.place(QStringLiteral("frmFunctions"), QStringLiteral("id4"));
    Rig::click(e, QStringLiteral("FB6"));
    e->setText(QStringLiteral("Combo5"), QStringLiteral("42"));
    Rig::ok(e);
    QVERIFY(!r.mgr->recents().ListBox_vars_vals().contains(QStringLiteral("42")));
    // No kind button is clicked for id5; the ShowNumber kind picked for id4 carries over to this
    // placement, as the final comparison shows.
    e = r.place(QStringLiteral("frmFunctions"), QStringLiteral("id5"));
    e->setText(QStringLiteral("Combo5"), QStringLiteral("n"));
    Rig::ok(e);
    QVERIFY(r.mgr->recents().ListBox_vars_vals().contains(QStringLiteral("n")));
    QCOMPARE(r.doc.blocks.item(QStringLiteral("id5"))->action, QStringLiteral("ShowNumber"));

    // StopWatch is made here only; Edit Block does not open it.
    e = r.place(QStringLiteral("frmFunctions"), QStringLiteral("id6"));
    Rig::click(e, QStringLiteral("FB9"));
    e->setText(QStringLiteral("Combo7"), QStringLiteral("lap"));
    Rig::ok(e);
    Block *sw = r.doc.blocks.item(QStringLiteral("id6"));
    QCOMPARE(sw->action, QStringLiteral("StopWatch"));
    QCOMPARE(sw->param(1), QStringLiteral("lap"));
    r.settle();
    // Edit Block opens nothing for StopWatch and writes a line naming it to the message sink
    // instead.
    QVERIFY(!r.edit(QStringLiteral("id6")));
    QVERIFY(r.sink.lines.last().contains(QStringLiteral("StopWatch")));
}

// An RGB value left empty becomes 0 in the block itself when Edit Block opens it, also when the
// window is then left with Exit, without marking the flowchart changed; the run then sends a value
// for that colour.
void TestDeviceDialogs::rgbEmptyValueBecomesZero()
{
    // The board link is opened on a pseudo-terminal so the run's serial output can be read back
    // byte for byte.
    Rig r;
    PtyBoard pty;
    QtSerialControl port;
    BoardLink link(port, r.prompter, SystemClock::instance());
    link.setPortText(pty.path());
    link.openCloseComPort();
    QVERIFY(link.portOpen());
    // The RGBCODE block has an empty third value, the case under test.
    test::EngineRig::buildInto(r.doc, {"id1 START", "id2 RGBCODE|120|G|", "id3 STOP", "id1>id2", "id2>id3"});
    // Cleared so the later check sees only what opening and leaving the dialog did.
    r.doc.setModified(false);
    Block *b = r.doc.blocks.item(QStringLiteral("id2"));

    BlockDialog *d = r.edit(QStringLiteral("id2"));
    QVERIFY(d);
    // The bars and boxes show 120 and G, and the empty value as 0, both on the bar and in the box.
    QCOMPARE(d->number(QStringLiteral("HScroll1")).value(), 120);
    QCOMPARE(d->number(QStringLiteral("HScroll9")).value(), 0);
    QCOMPARE(d->text(QStringLiteral("cboxOperand2")), QStringLiteral("G"));
    QCOMPARE(d->text(QStringLiteral("cboxOperand3")), QStringLiteral("0"));
    // The 0 is already in the block right after opening, before any button is pressed.
    QCOMPARE(b->param(3), QStringLiteral("0"));
    Rig::click(d, QStringLiteral("Command1")); // Exit
    r.settle();
    QCOMPARE(b->param(3), QStringLiteral("0"));
    QVERIFY(!r.doc.isModified());

    Console console;
    EngineServices services;
    services.messages = &r.sink;
    services.prompter = &r.prompter;
    services.clock = &r.clock;
    services.console = &console;
    services.board = &link;
    Interpreter run(r.doc, services);
    // The run's steps are driven by the manual clock: up to 100 steps of 10, stopping early once
    // the run has stopped, so a run that never stops cannot hold the test forever.
    run.setInterval(0);
    run.run();
    for (int i = 0; i < 100 && !run.isStopped(); ++i)
        r.clock.advance(10);
    const QByteArray sent("6120\n9G\n70\n"); // G names no variable yet: sent as it stands
    // Waits until enough bytes have arrived, then requires exactly these bytes, so the third value
    // goes out as 0.
    QVERIFY(pty.waitForBytes(int(sent.size())));
    QCOMPARE(pty.received(), sent);

    // Moving a bar writes its value into the box.
    d = r.place(QStringLiteral("frmFunctions"), QStringLiteral("id4"));
    Rig::click(d, QStringLiteral("FB2"));
    // setNumber moves HScroll10, and its value appears in cboxOperand3 at once, as text.
    d->setNumber(QStringLiteral("HScroll10"), 200);
    QCOMPARE(d->text(QStringLiteral("cboxOperand3")), QStringLiteral("200"));
}

// The cloud key and the e-mail fields: the key is hidden while typed and in the block's caption,
// and neither text reaches the remembered name lists or the message sink.
void TestDeviceDialogs::privateTexts()
{
    Rig r;
    BlockDialog *d = r.place(QStringLiteral("frmIOT"), QStringLiteral("id1"));
    auto *key = d->findChild<QLineEdit *>(QStringLiteral("cboxDIDName"));
    // The key box starts in password echo; chkShowKey toggles it to normal and back.
    QCOMPARE(key->echoMode(), QLineEdit::Password);
    Rig::click(d, QStringLiteral("chkShowKey"));
    QCOMPARE(key->echoMode(), QLineEdit::Normal);
    Rig::click(d, QStringLiteral("chkShowKey"));
    QCOMPARE(key->echoMode(), QLineEdit::Password);
    d->setText(QStringLiteral("cboxDIDName"), QStringLiteral("SECRETKEY9876"));
    d->setText(QStringLiteral("cboxParam1"), QStringLiteral("temp"));
    Rig::ok(d);
    Block *b = r.doc.blocks.item(QStringLiteral("id1"));
    QCOMPARE(b->param(1), QStringLiteral("SECRETKEY9876"));
    // The full key is stored, but the caption shows only its last four characters, one asterisk
    // for each of the other nine of its 13.
    QCOMPARE(b->upperCaption(), QStringLiteral("API : *********9876"));

    BlockDialog *m = r.place(QStringLiteral("frmEMAIL"), QStringLiteral("id2"));
    m->setText(QStringLiteral("cboxDIDName"), QStringLiteral("pupil@example.org"));
    m->setText(QStringLiteral("eMessage"), QStringLiteral("line 1\nline 2"));
    Rig::ok(m);
    // Line feeds typed in the message are stored as CR LF.
    QCOMPARE(r.doc.blocks.item(QStringLiteral("id2"))->param(2), QStringLiteral("line 1\r\nline 2"));

    // No entry of either remembered list may contain the key text or an '@'.
    for (const QStringList *list : {&r.mgr->recents().ListBox_vars_vals(), &r.mgr->recents().ListBox_functions()})
        for (const QString &item : *list)
            QVERIFY2(!item.contains(QStringLiteral("SECRET")) && !item.contains(u'@'), qPrintable(item));
    QVERIFY(r.sink.lines.isEmpty());
}

void TestDeviceDialogs::longNamesKeepTheirFirst16()
{
    // The temperature box holds 16 characters: a longer stored name is cut to its first 16 by the
    // edit fill (a character of two UTF-16 units is not split), and typing stops there.
    Rig r;
    const QString smile = QStringLiteral("\U0001F600");
    // Two stored names: 20 letters keep their first 16; 15 letters, one two-unit character and two
    // letters keep 15 letters and the whole character, 17 UTF-16 units, rather than cutting the
    // character in half.
    for (const QString &stored : {QString(20, u't'), QString(15, u't') + smile + QStringLiteral("tt")}) {
        Block *b = r.block(QStringLiteral("id1"), QStringLiteral("DHT11"), {stored, "h"});
        BlockDialog *d = r.edit(QStringLiteral("id1"));
        auto *temp = d->findChild<QLineEdit *>(QStringLiteral("DHTTemp"));
        // Picks the expected first 16 characters by which of the two stored names this pass uses.
        const QString first16 = stored.startsWith(QString(16, u't')) ? QString(16, u't') : QString(15, u't') + smile;
        QCOMPARE(temp->text(), first16);
        temp->setFocus();
        // Puts the cursor at the end without selecting, so the X key would append if there were
        // room.
        temp->end(false);
        QTest::keyClick(temp, Qt::Key_X);
        QCOMPARE(temp->text(), first16);
        Rig::ok(d);
        r.settle();
        // OK stores the shortened name; slot 2 keeps its own value.
        QCOMPARE(b->param(1), first16);
        QCOMPARE(b->param(2), QStringLiteral("h"));
        // Removing the block lets the next pass add a new block under the same tag.
        r.doc.blocks.removeBlock(b->surfaceIndex());
    }

    BlockDialog *d = r.place(QStringLiteral("DHT11"), QStringLiteral("id2"));
    auto *temp = d->findChild<QLineEdit *>(QStringLiteral("DHTTemp"));
    // On a placement, typing 18 letters leaves 16.
    temp->clear();
    QTest::keyClicks(temp, QString(18, u'a'));
    QCOMPARE(temp->text(), QString(16, u'a'));
}

// A paste longer than a limited box has room for keeps its beginning, as far as it fits, where
// the cursor is; what the box held stays.
void TestDeviceDialogs::pasteKeepsWhatFits_data()
{
    // Each row names a dialog, a limited line edit in it, and that edit's limit in characters.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");
    QTest::newRow("DHT11 temperature") << "DHT11" << "DHTTemp" << 16;
    QTest::newRow("board input label") << "frmARIN" << "P2_label" << 20;
    QTest::newRow("CSV file name") << "Form14" << "cboxDIDName" << 20;
    QTest::newRow("cloud key") << "frmIOT" << "cboxDIDName" << 200;
    QTest::newRow("e-mail address") << "frmEMAIL" << "cboxDIDName" << 200;
}

// Pastes limit + 6 letters into an empty box and then into the middle of "xy". For limit 16 the
// first paste keeps 16 letters; the second gives "x", 14 letters and "y", with the cursor after
// the pasted part at 1 + 14 = 15, which is limit - 1.
void TestDeviceDialogs::pasteKeepsWhatFits()
{
    QFETCH(QString, dialog);
    QFETCH(QString, box);
    QFETCH(int, limit);
    Rig r;
    BlockDialog *d = r.place(dialog, QStringLiteral("id1"));
    QVERIFY(d);
    // The Ctrl+V shortcut needs the window active and the box focused, so the test waits for
    // activation first.
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
    auto *edit = d->findChild<QLineEdit *>(box);
    QVERIFY(edit);
    edit->setFocus();
    edit->clear();
    QString pasted;
    for (int i = 0; i < limit + 6; ++i)
        pasted += QChar(u'A' + i % 26);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), pasted.left(limit));

    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("xy"));
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("x") + pasted.left(limit - 2) + QStringLiteral("y"));
    QCOMPARE(edit->cursorPosition(), limit - 1);
    // At the limit a further key changes nothing.
    QTest::keyClick(edit, Qt::Key_Z);
    QCOMPARE(edit->text(), QStringLiteral("x") + pasted.left(limit - 2) + QStringLiteral("y"));
}

// The output dialog's lamps, its remembered choices on placement, and the board input dialog's pin
// naming.
void TestDeviceDialogs::lampsFollowTheSelection()
{
    Rig r;
    r.block(QStringLiteral("id1"), QStringLiteral("DIO-OFF"), {"O5"});
    BlockDialog *d = r.edit(QStringLiteral("id1"));
    QCOMPARE(d->text(QStringLiteral("cboxStringOperation")), QStringLiteral("OFF"));
    QVERIFY(d->checked(QStringLiteral("Option1(5)")));
    // Reads the picture shown by lamp k, so the test can compare lit and unlit lamps.
    auto lampImage = [d](int k) { return d->findChild<QLabel *>(QStringLiteral("Image3(%1)").arg(k))->pixmap().toImage(); };
    // The selected lamp's picture differs from an unselected one; lamps 4 and 0, both unselected,
    // look the same.
    QVERIFY(lampImage(5) != lampImage(4));
    QCOMPARE(lampImage(4), lampImage(0));
    Rig::click(d, QStringLiteral("Option1(2)"));
    QVERIFY(lampImage(2) != lampImage(5));
    // After selecting lamp 2, lamp 5 shows the unselected picture again.
    QCOMPARE(lampImage(5), lampImage(0));
    Rig::click(d, QStringLiteral("Command1")); // Exit
    r.settle();

    // A placement keeps its choices for the next one.
    BlockDialog *p = r.place(QStringLiteral("Form2"), QStringLiteral("id2"));
    Rig::click(p, QStringLiteral("Option1(6)"));
    Rig::ok(p);
    QCOMPARE(r.doc.blocks.item(QStringLiteral("id2"))->param(1), QStringLiteral("O6"));
    r.settle();
    p = r.place(QStringLiteral("Form2"), QStringLiteral("id3"));
    // The next placement opens with the previous placement's lamp 6 still selected.
    QVERIFY(p->checked(QStringLiteral("Option1(6)")));

    // The board input dialog: the ticked pin is the variable's name and is remembered.
    BlockDialog *in = r.place(QStringLiteral("frmARIN"), QStringLiteral("id4"));
    Rig::click(in, QStringLiteral("Option1(2)"));
    in->setText(QStringLiteral("P4_label"), QStringLiteral("door"));
    Rig::ok(in);
    Block *b = r.doc.blocks.item(QStringLiteral("id4"));
    // Choosing Option1(2) and filling P4_label gives "PIN4" in slot 2 and the label in slot 5, and
    // "PIN4" joins the remembered variable names.
    QCOMPARE(b->param(2), QStringLiteral("PIN4"));
    QCOMPARE(b->param(5), QStringLiteral("door"));
    QVERIFY(r.mgr->recents().ListBox_vars_vals().contains(QStringLiteral("PIN4")));
}

// Stored numbers the dialogs cannot parse: text, "-", and "1e400", which lies beyond the range of
// a double. Each block must still open through Edit Block and accept OK.
void TestDeviceDialogs::badNumbersFromAFile()
{
    Rig r;
    // Lets the ROBOT blocks' store button work, as in roundTrip.
    r.mgr->context().robot.robotHomed = true;
    r.block(QStringLiteral("id1"), QStringLiteral("SERVO"), {"S2-ON", "S3-ON", "S1-ON", "1", "2", "3", "abc", "1e400", "-"});
    r.block(QStringLiteral("id2"), QStringLiteral("STEPPER"), {"10", "1e400", "CW"});
    r.block(QStringLiteral("id3"), QStringLiteral("RGBCODE"), {"abc", "1e400", "-"});
    r.block(QStringLiteral("id4"), QStringLiteral("ROBOT"), {"Labc,1e400,-,,,,"});
    r.block(QStringLiteral("id5"), QStringLiteral("OUTBIT"), {"-", "1e400"});
    // A robot command without commas must also open.
    r.block(QStringLiteral("id6"), QStringLiteral("ROBOT"), {"no commas"});
    for (const char *tag : {"id1", "id2", "id3", "id4", "id5", "id6"}) {
        BlockDialog *d = r.edit(QString::fromLatin1(tag));
        QVERIFY2(d, tag);
        Rig::ok(d);
        r.settle();
    }
    Block *servo = r.doc.blocks.item(QStringLiteral("id1"));
    // A speed the slider cannot take is kept as stored, by the servo as by the stepper.
    QCOMPARE(params(servo).mid(6, 3), (QStringList{"abc", "1e400", "-"}));
    QCOMPARE(r.doc.blocks.item(QStringLiteral("id2"))->param(2), QStringLiteral("1e400"));
    // The RGB block's second value is kept as stored, too.
    QCOMPARE(r.doc.blocks.item(QStringLiteral("id3"))->param(2), QStringLiteral("1e400"));
}

// With no board, Edit Block refuses the robot dialog: it shows one warning with the communication
// message, loads nothing, still calls the close callback once and leaves every slot unchanged.
void TestDeviceDialogs::robotWithoutBoard()
{
    Rig r;
    r.board = false;
    Block *b = r.block(QStringLiteral("id1"), QStringLiteral("ROBOT"), {"L1,1,1,1,0,0,0"});
    const QStringList before = params(b);
    QVERIFY(!r.edit(QStringLiteral("id1")));
    QVERIFY(!r.mgr->loaded(QStringLiteral("RT2")));
    QCOMPARE(r.prompter.asked.size(), 1);
    QCOMPARE(r.prompter.asked.first().title, QStringLiteral("Communication Error"));
    QCOMPARE(r.prompter.asked.first().icon, PromptIcon::Warning);
    QCOMPARE(r.prompter.asked.first().text,
             QStringLiteral("NO Communication with Arduino Established.... Click 'OPEN' to open the displayed Port"));
    r.settle();
    // The close callback is counted only after settle, so it may run after Edit Block returns.
    QCOMPARE(r.closed, 1);
    QCOMPARE(params(b), before);
}

// The robot teach window against the pseudo-terminal board: Home, single-axis moves, a drag
// sending one line, creating a block, its saved form, and Exit during the Home wait.
void TestDeviceDialogs::robotTeachOnTheBoard()
{
    Rig r;
    PtyBoard pty;
    QtSerialControl port;
    BoardLink link(port, r.prompter, SystemClock::instance());
    link.setPortText(pty.path());
    link.openCloseComPort();
    QVERIFY(link.portOpen());
    // The dialog reaches the board through the context, so the link has to outlive every use in
    // this test.
    r.mgr->context().board = [&link] { return &link; };
    r.mgr->setRobotNewBlock(true); // the palette armed the ROBOT tool

    BlockDialog *d = r.place(QStringLiteral("RT2"), QStringLiteral("id1"));
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Robot Position Teach"));
    // Before Home only Home and Exit can be used.
    for (const char *name : {"HScroll3", "HScroll4", "HScroll5", "HScroll6", "HScroll7", "HScroll11", "HScroll8", "Command8", "Command4"})
        QVERIFY2(!d->findChild<QWidget *>(QString::fromLatin1(name))->isEnabled(), name);
    QVERIFY(d->findChild<QWidget *>(QStringLiteral("Command9"))->isEnabled());
    QVERIFY(d->findChild<QWidget *>(QStringLiteral("Command2"))->isEnabled());
    // A placement labels the store button "Create Block"; Edit Block labels it "Update Block".
    QCOMPARE(d->findChild<QAbstractButton *>(QStringLiteral("Command4"))->text(), QStringLiteral("Create Block"));

    Rig::click(d, QStringLiteral("Command9")); // Home
    // Home disables itself while it waits; advancing the manual clock ends the wait.
    QVERIFY(!d->findChild<QWidget *>(QStringLiteral("Command9"))->isEnabled()); // waiting
    r.clock.advance(500);
    const QByteArray home("P96,\nQ56,\nR16,\nS33,\nW96,\nX50,\nL96,56,16,33,96,50,20\n");
    QVERIFY(pty.waitForBytes(home.size()));
    // The exact Home sequence, one line per axis and then a full "L" line.
    QCOMPARE(pty.received(), home);
    // Cleared so each later comparison sees only the bytes sent after this point.
    pty.clearReceived();
    QVERIFY(d->findChild<QWidget *>(QStringLiteral("HScroll4"))->isEnabled());

    d->findChild<QScrollBar *>(QStringLiteral("HScroll4"))->setValue(90);
    QVERIFY(pty.waitForBytes(7));
    QCOMPARE(pty.received(), QByteArray("Q90,20\n"));
    // Moving HScroll4 to 90 sends a single line for that axis and rewrites the second value of the
    // command text from 56 to 90.
    QCOMPARE(d->text(QStringLiteral("Text9")), QStringLiteral("L96,90,16,33,96,50,20"));
    d->findChild<QScrollBar *>(QStringLiteral("HScroll4"))->setValue(56);
    // Setting it back to 56 sends a second line of the same seven bytes; the wait covers both, 14
    // in all, before the buffer is cleared.
    QVERIFY(pty.waitForBytes(14));
    pty.clearReceived();

    // A drag of an axis moves the arm once, when the thumb is dropped; the wheel does not move it.
    auto *axis3 = d->findChild<QScrollBar *>(QStringLiteral("HScroll5"));
    qvtest::dragThumb(axis3, 3, 12);
    const int dropped = axis3->value();
    // The drop moved the axis up from the 16 that Home set.
    QVERIFY(dropped > 16);
    qvtest::wheelNotch(axis3, 1);
    // A wheel notch leaves the value where the drop put it.
    QCOMPARE(axis3->value(), dropped);
    const QByteArray once = QStringLiteral("R%1,20\n").arg(dropped).toLatin1();
    QVERIFY(pty.waitForBytes(int(once.size())));
    // Waiting a little longer before comparing shows that no second line follows the one for the
    // drop.
    QTest::qWait(50);
    QCOMPARE(pty.received(), once);
    axis3->setValue(16);
    // Setting the axis back to 16 sends one more seven-byte line, which the wait covers before the
    // buffer is cleared.
    QVERIFY(pty.waitForBytes(int(once.size()) + 7));
    pty.clearReceived();

    // The editor's duplicate command fills the serial-command box directly.
    r.mgr->fill(QStringLiteral("RT2"), QStringLiteral("Text9"), ControlFill::Text, QStringLiteral("L96,56,16,33,96,50,20\n"));
    Rig::click(d, QStringLiteral("Command4")); // Create Block
    Block *b = r.doc.blocks.item(QStringLiteral("id1"));
    QCOMPARE(b->action, QStringLiteral("ROBOT"));
    QCOMPARE(b->param(1), QStringLiteral("L96,56,16,33,96,50,20\n"));

    // The line break survives saving and loading (the file marks every line break, and reads it
    // back as CR LF), and the block still sends the same command to the arm.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("arm.kqm"));
    QVERIFY(r.doc.save(file));
    Document again;
    QVERIFY(again.load(file));
    const QString reloaded = again.blocks.item(QStringLiteral("id1"))->param(1);
    QVERIFY(reloaded.startsWith(QStringLiteral("L96,56,16,33,96,50,20")));
    QVERIFY(reloaded.endsWith(u'\n'));
    // Whatever form the line break takes after loading, robotCommand builds the same command from
    // the reloaded text as from the stored one.
    QCOMPARE(board::robotCommand(reloaded), board::robotCommand(b->param(1)));

    // Exit while Home waits closes the window cleanly; nothing more reaches the arm.
    r.settle();
    // Unloading the placed dialog lets Edit Block open a fresh one for id2.
    r.mgr->unload(QStringLiteral("RT2"));
    r.block(QStringLiteral("id2"), QStringLiteral("ROBOT"), {"L96,56,16,33,96,50,20"});
    d = r.edit(QStringLiteral("id2"));
    QVERIFY(d);
    QCOMPARE(d->findChild<QAbstractButton *>(QStringLiteral("Command4"))->text(), QStringLiteral("Update Block"));
    // Opening it moved the arm to the block's pose, with the speed of before.
    const QByteArray pose("P96,20\nQ56,20\nR16,20\nS33,20\nW96,20\nX50,20\n");
    QVERIFY(pty.waitForBytes(pose.size()));
    QCOMPARE(pty.received(), pose);
    pty.clearReceived();
    Rig::click(d, QStringLiteral("Command9"));
    Rig::click(d, QStringLiteral("Command2")); // Exit during the wait
    // Advancing past the wait after Exit must send nothing: the received buffer stays empty.
    r.clock.advance(1000);
    r.settle();
    QTest::qWait(30);
    QCOMPARE(pty.received(), QByteArray());
    QVERIFY(!r.mgr->loaded(QStringLiteral("RT2")));
}

// The speed box shows the slider's value once the thumb is dropped, not while it is dragged.
void TestDeviceDialogs::speedBoxWaitsForTheDrop()
{
    Rig r;
    BlockDialog *d = r.place(QStringLiteral("RCServo"), QStringLiteral("id1"));
    QVERIFY(d);
    // The first servo's speed bar, whose value is mirrored into the SsPEED1 box.
    auto *bar = d->findChild<QScrollBar *>(QStringLiteral("SPScroll1"));
    QVERIFY(bar);
    const QPoint grab = qvtest::scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    // Presses on the centre of the thumb and drags it 40 pixels to the right in steps of 5,
    // without releasing.
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    for (int x = 5; x <= 40; x += 5)
        QTest::mouseMove(bar, grab + QPoint(x, 0));
    QVERIFY(bar->sliderPosition() > 0);
    // While dragging, the thumb has moved but the box still shows the starting 0.
    QCOMPARE(d->text(QStringLiteral("SsPEED1")), QStringLiteral("0"));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab + QPoint(40, 0));
    QVERIFY(bar->value() > 0);
    // On release the box shows the bar's value.
    QCOMPARE(d->text(QStringLiteral("SsPEED1")), QString::number(bar->value()));
    qvtest::wheelNotch(bar, -1);
    // After a wheel notch, outside any drag, the box again matches the bar's value.
    QCOMPARE(d->text(QStringLiteral("SsPEED1")), QString::number(bar->value()));
}

// Creates the application object Qt Test needs and runs every private slot in turn.
QTEST_MAIN(TestDeviceDialogs)
#include "tst_devicedialogs.moc"
