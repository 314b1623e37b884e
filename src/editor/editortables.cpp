/*
 * Builds the fixed tables the editor reads: the palette buttons, the flyout panels that group
 * them, the placement rows that say how each tool word becomes a block, and the duplicate plans
 * that refill a dialog from an existing block. Each table is built once, on first call, into a
 * function-local static and handed out by const reference. The lookup functions scan a table with
 * findRow and return a pointer into it, or null. duplicatePlan turns a block's action word and
 * parameters into the dialog to open, the tool word to arm and an ordered list of fill steps for
 * that dialog's controls. robotSplitFills does the same for the robot command text.
 */
#include "editor/editortables.h"

#include <QHash>

#include "document/block.h"
#include "document/shapes.h"

namespace qv {

namespace {

using G = PaletteGroup;
using C = ToolCursor;

// Entries are looked up by their index field, not by their position in the list. The gaps are
// real: no entry has index 5 or 44, so paletteEntry(5) finds nothing.
QList<PaletteEntry> buildPalette()
{
    // Defaults cover most entries: a rectangle cursor, no highlight frame (-1) and a visible
    // button. So e(1, G::Math, ..., "MIN") is a shown rectangle tool with no highlight.
    auto e = [](int index, G group, const char *tip, const char *tool, C cursor = C::Rect, int hl = -1,
                bool visible = true) {
        return PaletteEntry{index, group, QString::fromUtf8(tip), QString::fromUtf8(tool), cursor, hl, visible};
    };
    return {
        e(0, G::Panel, "Start block", "START", C::Oval, 0),
        e(1, G::Math, "Returns the smallest number in the range", "MIN"),
        e(2, G::Text, "Text Input...", "INPUT", C::Parall),
        e(3, G::Text, "Text Output...", "OUTPUT", C::Parall),
        e(4, G::Panel, "Decision block", "JUNCTION", C::Diamond, 4),
        e(6, G::Panel, "Connection block ", "INTERSECTION", C::Circle, 6),
        e(7, G::Panel, "Stop block", "END", C::Oval, 7),
        e(8, G::Virtual, "Digital Input block", "INP"),
        e(9, G::Virtual, "Digital Output block", "DIO"),
        e(10, G::Panel, "RFID block", "RFIDINP", C::Rect, -1, false),
        e(11, G::Timer, "Delay Timer block", "TIMER"),
        e(12, G::Timer, "On Delay Timer block", "TON"),
        e(13, G::Panel, "Audio, Video and Image control block", "MEDIA"),
        e(14, G::Panel, "Display Variable on Widgets", "VDISPLAY"),
        e(15, G::Arduino, "Read Digital Input - PIN 2,3,4,5", "ARINPUT"),
        e(16, G::Arduino, "Write Digital Output - PIN 6,7,8,9,10", "aDIO"),
        e(17, G::Arduino, "Setup Attach / Detach Servo", "SETUP-SERVO", C::Rect, -1, false),
        e(18, G::Arduino, "Servo Motors, PIN 12 & 13", "SERVO"),
        e(19, G::Arduino, "Read Analog Input - PIN A0,A1,A2,A3", "ANALOG-INPUT"),
        e(20, G::Arduino, "Write Analog Output - PIN PWM 6,9,10", "ANALOG-WRITE"),
        e(21, G::Arduino, "Robotics application using Servo motorl PIN  9,10,11,12,13", "ROBOT"),
        e(22, G::Arduino, "Read Ultra sonic sensor value - PIN 2 Trigger & 3 Echo", "SONAR"),
        e(23, G::Arduino, "Write to 16x2  LCD panel -  PIN-SDA SCL", "LCDPANEL"),
        e(24, G::Arduino, "Write to Shift Register PIN 8,9,10", "SHIFTREGISTER"),
        e(25, G::Arduino, "Stepper Motor - steps, speed and direction", "STEPPER"),
        e(26, G::Math, "Arithmeticc operation", "ARITHMETIC"),
        e(27, G::Math, "Rounds floating point number to the nearest integer", "ROUND"),
        e(28, G::Math, "Return a random number between defined range", "RND"),
        e(29, G::Math, "Returns the square root of the Variable", "SQR"),
        e(30, G::Math, "Return the absolute value of a number, removes the sign", "ABS"),
        e(31, G::Math, "Returns the Sine of a number", "SINE"),
        e(32, G::Math, "Returns the Cosine of a number", "COS"),
        e(33, G::Math, "Returns the Tangent of a number", "TAN"),
        e(34, G::Math, "Returns the power root of  a", "POWER"),
        e(35, G::Math, "Defines the Pi value of 3.1415", "Pi"),
        e(36, G::Math, "Initialise Numeric Variable", "DEFINITION"),
        e(37, G::Math, "Return the integer portion of the variable", "FIX"),
        e(38, G::Math, "Returns the biggest number in the range", "MAX"),
        e(39, G::Text, "String process ...", "STRING"),
        e(40, G::Text, "Text Assigment...", "ASSIGN"),
        // Lies under the data-file group button, which takes the clicks there.
        e(41, G::Panel, "GUI Window development (BETA)", "", C::Rect, -1, false),
        e(42, G::Arduino, "Read from DHT11 sensor,Humidity and Temp r- PIN 5", "DHT11"),
        e(43, G::Arduino, "Trigger Music Tone - Pin 9", "TONE"),
        e(45, G::Math, "Returns the natural logarithm of a number", "LOG"),
        e(46, G::Virtual, "Move the maze robot forward", "MFWD"),
        e(47, G::Virtual, "Turn the maze robot Up, Down, Left or Right", "MRG"),
        e(48, G::DataFile, "Create CSV file and write header label", "CRFILE"),
        e(49, G::DataFile, "Write data to the CSV file", "WRDATA"),
        e(50, G::Math, "Evaluate a maths expression into a variable", "MATHEXPRESSION"),
        e(51, G::Arduino, "Pulse Output - PIN 6,7,8,9,10", "PulseOUT"),
        e(52, G::Virtual, "Digital Output block", "vPulseOUT"),
        e(53, G::Cloud, "Sending data to IOT Platform", "IOT"),
        e(54, G::Cloud, "Sending data to an Email", "EMAIL"),
        e(55, G::Panel, "Ready-made function blocks", "FUNC"),
    };
}

// Each row is keyed by its first string, the group button that flyoutByButton searches for. The
// trailing list gives the palette indices the flyout holds, in the order shown. For example,
// flyoutByButton("Image30") returns the Math row with its sixteen indices.
QList<FlyoutEntry> buildFlyouts()
{
    // Tops and heights are the designed twips divided by 15.
    return {
        {QStringLiteral("Image35"), QStringLiteral("Text blocks"), QStringLiteral("Frame2"), QStringLiteral("Text Operation"),
         0x0080FF80, false, 72, 169, 1, G::Text, {2, 3, 40, 39}},
        {QStringLiteral("Image30"), QStringLiteral("Math blocks"), QStringLiteral("Frame8"), QStringLiteral("Math Functions"),
         0x00FF8080, true, 40, 545, 2, G::Math, {36, 26, 27, 37, 28, 29, 30, 31, 32, 33, 45, 34, 35, 1, 38, 50}},
        {QStringLiteral("Image8"), QStringLiteral("Virtual IO Control blocks"), QStringLiteral("Frame4"),
         QStringLiteral("Virtual Blocks"), 0x00000080, true, 232, 265, -1, G::Virtual, {8, 9, 52, -1, 46, 47}},
        {QStringLiteral("Image29"), QStringLiteral("Arduino IO Control blocks"), QStringLiteral("Frame6"),
         QStringLiteral("Arduino Blocks"), 0x00808000, true, 40, 561, -1, G::Arduino,
         {16, 51, 15, 19, 20, 18, 25, 23, 22, 42, 43, 24, 21}},
        {QStringLiteral("TimerBlock"), QStringLiteral("Delay Timer block"), QStringLiteral("Frame9"), QStringLiteral("Timer Blocks"),
         0x0080C0FF, false, 384, 113, -1, G::Timer, {11, 12}},
        {QStringLiteral("WR"), QStringLiteral("Write data to a CSV file"), QStringLiteral("Frame5"), QStringLiteral("Data File"),
         0x00C0C000, true, 504, 113, -1, G::DataFile, {48, 49}},
        {QStringLiteral("wIOT"), QStringLiteral("Sending data to the Cloud "), QStringLiteral("Frame10"),
         QStringLiteral("Send Data to Could"), 0x00404000, true, 488, 129, -1, G::Cloud, {53, 54}},
    };
}

// Each row ties a tool word to the block's shape, size in pixels, fill and text colours, and
// either a dialog with its caption or a fixed code. placementRow returns the first row whose tool
// matches.
QList<PlacementRow> buildPlacement()
{
    // These colour words are shared as the text colour of several rows. Their values are passed on
    // as they stand.
    constexpr uint32_t win = 0x80000005, winText = 0x80000008, hiText = 0x8000000E;
    // A dialog row always sets the block's text (setsText true) and carries no fixed code, because
    // the text comes from the dialog.
    auto dlg = [](const char *tool, int shape, int w, int h, uint32_t fill, uint32_t text, const char *dialog,
                  const char *caption) {
        return PlacementRow{QString::fromUtf8(tool), shape, w, h, fill, text, true, QString::fromUtf8(dialog),
                            QString::fromUtf8(caption), QString()};
    };
    // A fixed row opens no dialog and has an empty dialog and caption. The caller chooses
    // setsText: START and END pass true and INTERSECTION passes false.
    auto fixed = [](const char *tool, int shape, int w, int h, uint32_t fill, uint32_t text, bool setsText,
                    const char *code) {
        return PlacementRow{QString::fromUtf8(tool), shape, w, h, fill, text, setsText, QString(), QString(),
                            QString::fromUtf8(code)};
    };
    QList<PlacementRow> rows = {
        fixed("START", ShapeEllipse, 90, 32, 0x0010FF00, 0x0035353C, true, "START"),
        dlg("STRING", ShapeParallelogram, 90, 30, 0x000065CD, win, "frmString", "String Operation"),
        dlg("MFWD", ShapeRectangle, 90, 30, 0x00E88F04, 0x00FFFFFF, "Form11", "Move Forward"),
        dlg("MRG", ShapeRectangle, 90, 30, 0x0004ADE5, winText, "Form13", "Direction"),
        dlg("TIMER", ShapeRectangle, 90, 30, 0x00FFFFC0, winText, "Form1", "Timer DELAY"),
        dlg("DIO", ShapeRectangle, 90, 30, 0x00FF0000, win, "Form2", "Digital Output"),
        dlg("PulseOUT", ShapeRectangle, 90, 30, 0x00ABF93C, 0, "PulseOUT", "PulseOUT"),
        dlg("vPulseOUT", ShapeRectangle, 50, 30, 0x00FEB365, 0, "vPulseOut", "Virtual Pulse Output"),
        dlg("aDIO", ShapeRectangle, 50, 30, 0x0080FF80, 0, "frmAROUT", "Arduino Digital Output "),
        dlg("INPUT", ShapeParallelogram, 90, 35, 0x00FFFF00, 0, "frmDlgInput", "Text Input block"),
        dlg("MEDIA", ShapeRectangle, 100, 40, 0x00800000, hiText, "frmmedia", "Media File Input"),
        dlg("INP", ShapeRectangle, 90, 35, 0x0080FFFF, winText, "Form3", "Digital Input "),
        dlg("ARINPUT", ShapeRectangle, 90, 35, 0x000FFFFF, winText, "frmARIN", "Arduino Digital Input "),
        dlg("OUTPUT", ShapeParallelogram, 90, 35, 0x00FF00FF, win, "frmDlgOutput", "Text Output block"),
        dlg("TONE", ShapeRectangle, 90, 35, 0x00FECDFF, 0x00212121, "TONE", "Tone "),
        dlg("VDISPLAY", ShapeRectangle, 90, 30, 0x00FFFFCD, 0, "frmDATA", "Display variable data on..."),
    };
    // These nine function kinds get identical rows: a 40x30 rectangle with the same fill that
    // opens frmFunctions with the caption "Functions". Only the tool word differs, so placing
    // "EClock" looks like placing "FUNC".
    for (const char *tool : {"FUNC", "OUTBIT", "RGBCODE", "TIMESET1", "AudioPlayer", "ImageViewer", "ShowNumber",
                             "EClock", "LoadCell"})
        rows.append(dlg(tool, ShapeRectangle, 40, 30, 0x0080C0FF, 0, "frmFunctions", "Functions"));
    rows += {
        dlg("SERVO", ShapeRectangle, 90, 35, 0x008080FF, 0x00FFFFFF, "RCServo", "RC Servo Control"),
        dlg("STEPPER", ShapeRectangle, 90, 35, 0x00974A01, 0x00FFFFFF, "Stepper", "Stepper Motor"),
        dlg("JUNCTION", ShapeDiamond, 110, 60, 0x00008000, win, "frmDlgIf", "Decision block"),
        fixed("INTERSECTION", ShapeCircle, 20, 20, 0x0003A8D7, 0, false, "INTERSECTION"),
        dlg("FUNCTION", ShapeHexagon, 90, 30, 0x001EBEF3, 0, "frmDlgFunction", "Sub-Program"),
        dlg("TON", ShapeRectangle, 90, 35, 0x000080FF, winText, "frmRTimer", "Time ON Delay"),
        fixed("END", ShapeEllipse, 80, 30, 0x000000FF, win, true, "STOP"),
        dlg("ANALOG-INPUT", ShapeRectangle, 90, 30, 0x00FFFF80, 0, "frmAnalogInput", "Analog Input - Arduino"),
        dlg("ANALOG-WRITE", ShapeRectangle, 90, 30, 0x00FF80FF, 0, "frmAnalogWrite", "Analog Write - Arduino"),
        dlg("ROBOT", ShapeRectangle, 90, 30, 0x00C0E0FF, 0, "RT2", "Robot Position Teach"),
        dlg("SONAR", ShapeRectangle, 90, 30, 0x0000FF00, 0, "Sonar", "Sonar Sensor"),
        dlg("DHT11", ShapeRectangle, 100, 35, 0x00FFFF01, 0, "DHT11", "DHT11 Sensor"),
        dlg("LCDPANEL", ShapeRectangle, 90, 35, 0x00FF8080, win, "LCDPanel", "16 x 2 LCD Panel"),
        dlg("SHIFTREGISTER", ShapeRectangle, 90, 35, 0x00404040, 0x00FFFFFF, "FrmSHIFT", "Shfit Register Output Bits"),
    };
    // Every maths tool is a 90x30 rectangle with the same fill and text colour. Only the dialog
    // differs, and its caption is filled in from mathCaptions below.
    const std::pair<const char *, const char *> maths[] = {
        {"DEFINITION", "frmSET"}, {"MATHEXPRESSION", "frmMathExpression"}, {"Pi", "frmPi"},
        {"ARITHMETIC", "frmMathOP"}, {"ROUND", "frmRound"}, {"FIX", "frmFIX"}, {"SINE", "frmSINE"},
        {"COS", "frmCOS"}, {"TAN", "frmTAN"}, {"LOG", "frmLOG"}, {"ABS", "frmABS"}, {"SQR", "frmSQR"},
        {"RND", "frmRND"}, {"POWER", "frmPoweroF"}, {"MAX", "frmMAX"}, {"MIN", "frmMIN"}};
    // Keyed by dialog name rather than tool word, because the caption belongs to the dialog that
    // the row opens.
    const QHash<QString, QString> mathCaptions = {
        {QStringLiteral("frmSET"), QStringLiteral("Sert a value to a variable")},
        {QStringLiteral("frmMathExpression"), QStringLiteral("Math Expression")},
        {QStringLiteral("frmPi"), QStringLiteral("Assign Pi value")},
        {QStringLiteral("frmMathOP"), QStringLiteral("Arithmetic Operation")},
        {QStringLiteral("frmRound"), QStringLiteral("Round() - Round Math Function")},
        {QStringLiteral("frmFIX"), QStringLiteral("Fix () - Math function to truncate the decimal part")},
        {QStringLiteral("frmSINE"), QStringLiteral("Sin() - Sine Maths Function")},
        {QStringLiteral("frmCOS"), QStringLiteral("Cos() - Cosine Math Function")},
        {QStringLiteral("frmTAN"), QStringLiteral("Tan() - Tangent Math Function")},
        {QStringLiteral("frmLOG"), QStringLiteral("Log()")},
        {QStringLiteral("frmABS"), QStringLiteral("Abs() - Absolute Number Math Function")},
        {QStringLiteral("frmSQR"), QStringLiteral("Sqr() - Square Root Of Math  Function")},
        {QStringLiteral("frmRND"), QStringLiteral("Rnd() - Random Number Math Function")},
        {QStringLiteral("frmPoweroF"), QStringLiteral("To the Power of..")},
        {QStringLiteral("frmMAX"), QStringLiteral("MAX() - Math function to return Maximum value ")},
        {QStringLiteral("frmMIN"), QStringLiteral("MIN() - Math function to return Minimum value ")},
    };
    // Structured bindings over the pairs. Each row starts with an empty caption, which is then
    // replaced by the hash lookup. For example, "Pi" gives "frmPi", and that gives "Assign Pi
    // value". A dialog absent from the hash would get an empty QString from value().
    for (const auto &[tool, dialog] : maths) {
        PlacementRow r = dlg(tool, ShapeRectangle, 90, 30, 0x00400040, win, dialog, "");
        r.dialogCaption = mathCaptions.value(r.dialog);
        rows.append(r);
    }
    rows += {
        dlg("ASSIGN", ShapeRectangle, 90, 30, 0x00808000, win, "frmAssign", "Assign a Text to a Variable"),
        dlg("IOT", ShapeRectangle, 180, 40, 0x005F03E9, win, "frmIOT", "THINGs to cloud"),
        dlg("EMAIL", ShapeRectangle, 180, 40, 0x002D3601, win, "frmEMAIL", "Send Email..."),
        dlg("WRDATA", ShapeRectangle, 185, 40, 0x009BCFFD, 0, "frmCSV", "Write data to a CSV file format..."),
        dlg("CRFILE", ShapeRectangle, 185, 40, 0x0055C8FE, 0, "Form14", "CSV File Header"),
    };
    return rows;
}

// Duplicate helpers.
FillStep text(const char *control, const QString &value) { return {QString::fromLatin1(control), FillKind::Text, value}; }
// Same shape as text(), but marked Number, so the value is the string of a number for a slider or
// scroll bar.
FillStep number(const char *control, const QString &value) { return {QString::fromLatin1(control), FillKind::Number, value}; }
// A list index is carried as decimal text, like every other FillStep value. For example,
// listIndex("cboxOperation", 2) stores "2".
FillStep listIndex(const char *control, int index)
{
    return {QString::fromLatin1(control), FillKind::ListIndex, QString::number(index)};
}
// A check or option state is stored as "1" or "0".
FillStep checked(const QString &control, bool on) { return {control, FillKind::Checked, on ? QStringLiteral("1") : QStringLiteral("0")}; }

// "tick A(k) for value = list": the matching element on, nothing when none matches.
void tick(QList<FillStep> &out, const char *array, const QString &value, const QStringList &list)
{
    // indexOf gives -1 when the value is absent, and then no step is added. Only the matching
    // element is ticked; its siblings are left alone. For example, value "W3" in W1..W6 gives k =
    // 2 and a step for "Option1(2)".
    const int k = int(list.indexOf(value));
    if (k >= 0)
        out.append(checked(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(k), true));
}

// Turns a brace list of Latin-1 literals into a QStringList, so tick and indexOf can compare
// against it.
QStringList seq(std::initializer_list<const char *> items)
{
    QStringList l;
    for (const char *s : items)
        l.append(QString::fromLatin1(s));
    return l;
}

// The row whose field holds key, or null.
template <typename Row, typename Key>
const Row *findRow(const QList<Row> &rows, Key Row::*field, const Key &key)
{
    // A linear scan in which the first match wins, using a pointer-to-member to choose the field
    // compared. The pointer returned points into the list. Because every table is a function
    // static, that pointer stays valid for the life of the program.
    for (const Row &r : rows)
        if (r.*field == key)
            return &r;
    return nullptr;
}

} // namespace

// The static is initialised on the first call only, and C++ makes that first initialisation
// thread-safe.
const QList<PaletteEntry> &paletteEntries()
{
    static const QList<PaletteEntry> table = buildPalette();
    return table;
}

// Matches on the entry's index field. An index that no entry carries, such as 5 or 44, returns
// null.
const PaletteEntry *paletteEntry(int index) { return findRow(paletteEntries(), &PaletteEntry::index, index); }

const QList<FlyoutEntry> &flyoutEntries()
{
    static const QList<FlyoutEntry> table = buildFlyouts();
    return table;
}

// The button name is the whole key. An empty or unknown name returns null.
const FlyoutEntry *flyoutByButton(const QString &button)
{
    return findRow(flyoutEntries(), &FlyoutEntry::button, button);
}

const QList<PlacementRow> &placementTable()
{
    static const QList<PlacementRow> table = buildPlacement();
    return table;
}

// An empty tool word returns null without scanning. Palette entry 41 has an empty tool word, so it
// never reaches a placement row.
const PlacementRow *placementRow(const QString &tool)
{
    return tool.isEmpty() ? nullptr : findRow(placementTable(), &PlacementRow::tool, tool);
}

// Uppercases first, so "x" counts as "X". "12", "" and "AB" all return false.
bool isSingleLetter(const QString &text)
{
    const QString u = text.toUpper();
    return u.size() == 1 && u.at(0) >= u'A' && u.at(0) <= u'Z';
}

QList<FillStep> robotSplitFills(const QString &command)
{
    // "L" then axes 1..6 and the speed: the boxes Text8(0..4) take axes 1..5, Text8(6) axis 6 and
    // Text8(5) the speed (at most four characters after the sixth comma). A text with fewer commas
    // leaves the missing boxes empty, and an empty box leaves its slider where it is.
    const QStringList fields = command.mid(1).split(u',');
    // Index k of box is the Text8(k) control. QStringList::value gives an empty string past the
    // end, so a short command leaves the later boxes empty.
    QString box[7];
    for (int k = 0; k < 5; ++k)
        box[k] = fields.value(k);
    // Axis 6 goes to box 6, not box 5; box 5 is kept for the speed.
    box[6] = fields.value(5);
    // Trace "L10,20,30,40,50,60,75": mid(1) splits into seven fields. Boxes 0..4 take 10..50 and
    // box 6 takes 60. With more than six fields, the speed "75" is taken from the full text after
    // the sixth comma, so "L1,2,3,4,5,6,12345" gives "1234".
    if (fields.size() > 6) {
        // The first search starts at 0 (sixth + 1). Each pass starts just after the comma found
        // before, so after six passes sixth holds the position of the sixth comma.
        qsizetype sixth = -1;
        for (int n = 0; n < 6; ++n)
            sixth = command.indexOf(u',', sixth + 1);
        box[5] = command.mid(sixth + 1, 4);
    }
    // The seven text steps come first, in box order Text8(0)..Text8(6), ahead of any slider step.
    QList<FillStep> out;
    for (int k = 0; k < 7; ++k)
        out.append({QStringLiteral("Text8(%1)").arg(k), FillKind::Text, box[k]});
    // Speed first, then axes 1 to 4, axis 6, axis 5.
    const std::pair<const char *, int> sliders[] = {{"HScroll8", 5}, {"HScroll3", 0}, {"HScroll4", 1}, {"HScroll5", 2},
                                                    {"HScroll6", 3}, {"HScroll11", 6}, {"HScroll7", 4}};
    // Each slider takes the same string as its box. Per the comment above, an empty box leaves the
    // slider where it is.
    for (const auto &[name, k] : sliders)
        out.append(number(name, box[k]));
    return out;
}

// Chooses a branch by the block's action word. For that branch it records the dialog to open, the
// tool word and pointer to arm, the palette highlight, and the fill steps in the order they are
// appended. An action with no branch yields no plan.
std::optional<DuplicatePlan> duplicatePlan(const Block &b)
{
    const QString &a = b.action;
    // P(n) reads the block's parameter n through Block::param; the branches below use P(1) upward.
    auto P = [&b](int n) { return b.param(n); };
    DuplicatePlan plan;
    // Defaults match most tools: no highlight (-1) and a rectangle pointer.
    auto row = [&](const char *dialog, const QString &tool, int highlight = -1, ToolCursor cursor = ToolCursor::Rect) {
        plan.dialog = QString::fromLatin1(dialog);
        plan.tool = tool;
        plan.highlight = highlight;
        plan.cursor = cursor;
    };
    QList<FillStep> &f = plan.fills;
    // Every function kind opens frmFunctions with highlight 3. Its first fill writes the kind into
    // Label4, and every later fill follows that one.
    auto functions = [&](const char *kind) {
        row("frmFunctions", QString::fromLatin1(kind), 3);
        f.append(text("Label4", QString::fromLatin1(kind)));
    };

    if (a == u"OUTPUT") {
        row("frmDlgOutput", a, 3, ToolCursor::Parall);
        // Check1 gets a step whether P(3) is "1" or not, so the duplicate's box is set both ways.
        f += {text("txtText", P(1)), text("cboxVarName", P(2)), checked(QStringLiteral("Check1"), P(3) == u"1")};
    } else if (a == u"VDISPLAY") {
        row("frmDATA", a, 3);
        // P(2) both fills Swidget and picks the option. For example, "W4" ticks Option1(3).
        f += {text("DATAVarName", P(1)), text("Swidget", P(2))};
        tick(f, "Option1", P(2), seq({"W1", "W2", "W3", "W4", "W5", "W6"}));
    } else if (a == u"OUTBIT") {
        functions("OUTBIT");
        // The dialog stores a ticked pin k as "o1S"k; that is the form recognised here.
        for (int k = 0; k < 5; ++k)
            f.append(checked(QStringLiteral("Check1(%1)").arg(k), P(2 * k + 1) == QStringLiteral("o1S%1").arg(k + 1)));
        // Each pin sets one pair of options, one on and one off. When P(2k+2) is "1", Option1(2k)
        // is on and Option1(2k+1) is off; otherwise it is the reverse. For example, k = 2 reads
        // P(6) and sets Option1(4) and Option1(5).
        for (int k = 0; k < 5; ++k) {
            const bool on = P(2 * k + 2) == u"1";
            f.append(checked(QStringLiteral("Option1(%1)").arg(2 * k), on));
            f.append(checked(QStringLiteral("Option1(%1)").arg(2 * k + 1), !on));
        }
    } else if (a == u"RGBCODE") {
        functions("RGBCODE");
        f += {text("cboxOperand1", P(1)), text("cboxOperand2", P(2)), text("cboxOperand3", P(3))};
        // A one-letter parameter names a variable: its scroll bar stays where it is.
        const std::pair<const char *, int> bars[] = {{"HScroll1", 1}, {"HScroll9", 2}, {"HScroll10", 3}};
        // For example, P(1) = "128" adds a HScroll1 step, while P(1) = "R" adds none.
        for (const auto &[bar, n] : bars)
            if (!isSingleLetter(P(n)))
                f.append(number(bar, P(n)));
    } else if (a == u"TIMESET1") {
        functions("TIMESET1");
        f += {text("Combo1", P(1)), text("Combo2", P(2)), text("cboxOperand4", P(3))};
    } else if (a == u"AudioPlayer") {
        functions("AudioPlayer");
        // The tick comes before the file text, so the option step precedes txtFile in the list.
        tick(f, "opt", P(2), seq({"Play", "Stop"}));
        f.append(text("txtFile", P(1)));
    } else if (a == u"ImageViewer") {
        functions("ImageViewer");
        f += {text("imgFile", P(1)), text("ICaption", P(2))};
    } else if (a == u"ShowNumber") {
        functions("ShowNumber");
        f.append(text("Combo5", P(1)));
    } else if (a == u"EClock") {
        functions("EClock");
        f += {text("CHR", P(1)), text("Combo3", P(2))};
    } else if (a == u"LoadCell") {
        functions("LoadCell");
        f.append(text("Combo6", P(1)));
    } else if (a == u"DEFINITION") {
        // Definition, expression, assignment and Pi all open with palette highlight 1.
        row("frmSET", a, 1);
        f += {text("cboxVarName", P(1)), text("txtVarValue", P(2))};
    } else if (a == u"MATHEXPRESSION") {
        row("frmMathExpression", a, 1);
        f += {text("cboxVarMathExp", P(1)), text("txtmathExp", P(2))};
    } else if (a == u"ASSIGN") {
        row("frmAssign", a, 1);
        f += {text("cboxVarName", P(1)), text("txtVarValue", P(2))};
    } else if (a == u"Pi") {
        row("frmPi", a, 1);
        f += {text("piVarName", P(1)), text("piValue", P(2))};
    } else if (const int op = seq({"ADD", "SUBTRACT", "MULTIPLY", "DIVIDE"}).indexOf(a); op >= 0) {
        // The four operations share one dialog and the ARITHMETIC tool. The action's position in
        // the list becomes the operation's list index, so "MULTIPLY" gives index 2.
        row("frmMathOP", QStringLiteral("ARITHMETIC"), 1);
        f += {text("cboxOperand1", P(1)), text("cboxOperand2", P(2)), listIndex("cboxOperation", op),
              text("cboxResult", P(3)), checked(QStringLiteral("Check1"), P(4) == u"1")};
    } else if (const int cmp = seq({"IF_EQUAL", "IF_NOT_EQUAL_TO", "IF_LESS", "IF_GREATER", "IF_GREATER_EQUAL",
                                    "IF_LESS_EQUAL", "IF_RFID_DATA"})
                                   .indexOf(a);
               cmp >= 0) {
        // Every comparison duplicates as a JUNCTION with the diamond pointer. Its position in the
        // list picks the operation, so "IF_GREATER" gives index 3.
        row("frmDlgIf", QStringLiteral("JUNCTION"), 4, ToolCursor::Diamond);
        f += {text("cboxOperand1", P(1)), text("cboxOperand2", P(2)), listIndex("cboxOperation", cmp)};
    } else if (a == u"INTERSECTION") {
        // No dialog name and no fills: the copy is only armed for placing.
        row("", a, 6, ToolCursor::Circle);
    } else if (a == u"STOP") {
        // A copy of the end block is an end block.
        row("", QStringLiteral("END"), 7, ToolCursor::Oval);
    } else if (a == u"PulseOUT") {
        // P(1) picks the option by pin, so "9" ticks Option1(3). P(2) fills the operation box.
        row("PulseOUT", a);
        f.append(text("cboxStringOperation", P(2)));
        tick(f, "Option1", P(1), seq({"6", "7", "8", "9", "10"}));
    } else if (a == u"vPulseOUT") {
        // The pins here are "0".."7", so pin n ticks Option1(n).
        row("vPulseOut", a);
        f.append(text("cboxStringOperation", P(2)));
        tick(f, "Option1", P(1), seq({"0", "1", "2", "3", "4", "5", "6", "7"}));
    } else if (a == u"ArDIO-ON" || a == u"ArDIO-OFF") {
        // The action word splits into the ARDIO on/off choice: index 0 for ON, 1 for OFF. The tool
        // word armed is aDIO.
        row("frmAROUT", QStringLiteral("aDIO"));
        f.append(listIndex("cboxStringOperation", a == u"ArDIO-ON" ? 0 : 1));
        const QStringList pins = seq({"6", "7", "8", "9", "10"});
        // Blanks all five pin labels first. The one label set after this is a later step for the
        // same control.
        for (const QString &pin : pins)
            f.append({QStringLiteral("O%1_label").arg(pin), FillKind::Text, QString()});
        // For example, P(1) = "8" gives k = 2, so O8_label takes P(5).
        if (const int k = int(pins.indexOf(P(1))); k >= 0)
            f.append({QStringLiteral("O%1_label").arg(pins[k]), FillKind::Text, P(3 + k)});
        tick(f, "Option1", P(1), pins);
    } else if (a == u"DIO-ON" || a == u"DIO-OFF") {
        // DIO-ON gives operation index 0 and DIO-OFF gives 1. The pin word, "O0" to "O7", picks
        // the option.
        row("Form2", QStringLiteral("DIO"));
        f.append(listIndex("cboxStringOperation", a == u"DIO-ON" ? 0 : 1));
        tick(f, "Option1", P(1), seq({"O0", "O1", "O2", "O3", "O4", "O5", "O6", "O7"}));
    } else if (a == u"TONE") {
        row("TONE", a);
        tick(f, "Option1", P(1), seq({"6", "7", "8", "9", "10"}));
        f += {text("cMelody", P(2)), text("cDuration", P(3))};
    } else if (a == u"aINP") {
        // The action word aINP maps to the ARINPUT tool. The pin is read from P(2), not P(1).
        row("frmARIN", QStringLiteral("ARINPUT"));
        const QStringList pins = seq({"PIN2", "PIN3", "PIN4", "PIN5"});
        // Clears the labels P2_label..P5_label before the one matching pin label is set.
        for (int k = 2; k <= 5; ++k)
            f.append({QStringLiteral("P%1_label").arg(k), FillKind::Text, QString()});
        f.append(text("cboxVarName", P(2)));
        // For example, "PIN4" gives k = 2, so P4_label takes P(5), and the tick below marks
        // Option1(2).
        if (const int k = int(pins.indexOf(P(2))); k >= 0)
            f.append({QStringLiteral("P%1_label").arg(k + 2), FillKind::Text, P(3 + k)});
        tick(f, "Option1", P(2), pins);
    } else if (a == u"TIMER") {
        row("Form1", a);
        f += {text("Timer1i", P(1)), text("Timer2i", P(2))};
    } else if (a == u"MFWD") {
        row("Form11", a);
        f.append(text("MFwd", P(1)));
    } else if (a == u"MRG") {
        row("Form13", a);
        f.append(text("mRG", P(1)));
    } else if (a == u"ANALOGINP") {
        // The action word differs from the tool word armed: ANALOGINP arms ANALOG-INPUT.
        row("frmAnalogInput", QStringLiteral("ANALOG-INPUT"));
        tick(f, "Option1", P(1), seq({"A0", "A1", "A2", "A3"}));
        f.append(text("cboxVarName", P(2)));
    } else if (a == u"ANALOGWRITE") {
        // Only pins 6, 9 and 10 match an option. Any other value ticks nothing.
        row("frmAnalogWrite", QStringLiteral("ANALOG-WRITE"));
        tick(f, "Option1", P(1), seq({"6", "9", "10"}));
        f.append(text("Text4", P(2)));
    } else if (a == u"SERVO") {
        row("RCServo", a);
        // A box is only ever ticked here, never unticked.
        if (P(1) == u"S2-ON")
            f.append(checked(QStringLiteral("Check1"), true));
        if (P(2) == u"S3-ON")
            f.append(checked(QStringLiteral("Check2"), true));
        if (P(3) == u"S1-ON")
            f.append(checked(QStringLiteral("Check3"), true));
        // The three angle texts take P(4)..P(6) and the three speed bars take P(7)..P(9).
        f += {text("Servo_1", P(4)), text("Servo_2", P(5)), text("Servo_3", P(6)), number("SPScroll1", P(7)),
              number("SPScroll2", P(8)), number("SPScroll3", P(9))};
    } else if (a == u"STEPPER") {
        // The speed P(2) fills both the Speed box and the Sp slider. A direction other than CW or
        // CCW ticks neither option.
        row("Stepper", a);
        f += {text("Steps", P(1)), text("Speed", P(2))};
        if (P(3) == u"CW")
            f.append(checked(QStringLiteral("Option1"), true));
        if (P(3) == u"CCW")
            f.append(checked(QStringLiteral("Option2"), true));
        f.append(number("Sp", P(2)));
    } else if (a == u"SONAR") {
        row("Sonar", a);
        f.append(text("cboxVarName", P(1)));
    } else if (a == u"ROBOT") {
        row("RT2", a);
        f.append(text("Text9", P(1)));
        // Sets the plan's robot flag. The command text is also placed in Text9.
        plan.robot = true;
    } else if (a == u"LCDPANEL") {
        row("LCDPanel", a);
        f += {text("LCDText1", P(1)), text("cboxVarName", P(2)), checked(QStringLiteral("Check1"), P(3) == u"1")};
    } else if (a == u"DHT11") {
        row("DHT11", a);
        f += {text("DHTTemp", P(1)), text("DHTHUM", P(2))};
    } else if (a == u"SHIFT-ON" || a == u"SHIFT-OFF") {
        row("FrmSHIFT", QStringLiteral("SHIFTREGISTER"));
        f.append(listIndex("cboxStringOperation", a == u"SHIFT-ON" ? 0 : 1));
        // A non-empty bit number takes priority. Only when P(2) is empty does P(1) pick one of
        // Option1(0..7).
        if (!P(2).isEmpty())
            f.append(text("BitNo", P(2)));
        else
            tick(f, "Option1", P(1), seq({"0", "1", "2", "3", "4", "5", "6", "7"}));
    } else if (a == u"RND") {
        row("frmRND", a);
        f += {text("RandVarName", P(1)), text("fromNum", P(2)), text("ToNum", P(3))};
    } else if (a == u"ROUND") {
        row("frmRound", a);
        f += {text("RoundVarName", P(1)), text("RoundValue", P(2)), text("Rdecimal", P(3))};
    } else if (const int one = seq({"FIX", "SINE", "COS", "TAN", "ABS", "SQR"}).indexOf(a); one >= 0) {
        // The dialog and control names are built from the action word. For example, "SINE" opens
        // frmSINE and fills SINEVarName and SINEValue. plan.dialog is set afterwards because row()
        // only takes a literal.
        const QString dialog = QStringLiteral("frm") + a;
        row("", a);
        plan.dialog = dialog;
        f += {{a + QStringLiteral("VarName"), FillKind::Text, P(1)}, {a + QStringLiteral("Value"), FillKind::Text, P(2)}};
    } else if (a == u"LOG") {
        row("frmLOG", a);
        // LOG's dialog is filled through the controls named TANVarName and TANValue.
        f += {text("TANVarName", P(1)), text("TANValue", P(2))};
    } else if (a == u"POWER") {
        row("frmPoweroF", a);
        f += {text("pVarName", P(1)), text("Nnum", P(2)), text("ExNum", P(3))};
    } else if (a == u"MAX" || a == u"MIN") {
        row(a == u"MAX" ? "frmMAX" : "frmMIN", a);
        // The name control carries the action as a prefix (MAXVarName or MINVarName). The two
        // operands go to aNum and bNum in both dialogs.
        f += {{a + QStringLiteral("VarName"), FillKind::Text, P(1)}, text("aNum", P(2)), text("bNum", P(3))};
    } else {
        // Actions with no branch, such as START, produce no plan.
        return std::nullopt;
    }
    return plan;
}

} // namespace qv
