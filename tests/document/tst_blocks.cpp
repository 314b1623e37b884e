// Blocks, the block collection, tag ids, action-code captions and caption widening.
#include <QtTest>

#include "document/document.h"
#include "base/messages.h"

using namespace qv;

namespace {

// Every caption character is 8 pixels wide, except where a test sets the width outright.
class StubMeasurer : public TextMeasurer
{
public:
    // A negative value means the measured width is 8 pixels per character, so "Stop" measures 32;
    // any value of zero or more is returned for every text, which is how the widening rows feed an
    // exact measured width.
    double fixedWidth = -1;
    double captionWidth(const QString &text) const override { return fixedWidth >= 0 ? fixedWidth : 8.0 * text.size(); }
    // Labels measure 7 pixels per character with a fixed height of 16; no test here checks this
    // size.
    QSizeF labelSize(const QString &text) const override { return QSizeF(7.0 * text.size(), 16); }
};

// One caption row: the name becomes the QTest row tag, the params fill slots 1, 2, 3 and so on in
// order, and up and caption are what the block must show after setCaptionToAction.
struct CaptionCase
{
    const char *name;
    QString action;
    QStringList params;
    QString up;
    QString caption;
};

// One row per caption rule of the action-code table; "(up)"/"(cap)" mean the line is unchanged.
QList<CaptionCase> captionCases()
{
    QList<CaptionCase> cases;
        // This equals the sentinel that captions() writes into the upper caption first, so a row
        // that expects it asserts that the code leaves the upper caption untouched.
        const QString keep = "(up)";
        // A single double-quote character, so the expected captions that quote console text stay
        // readable.
        const QString Q = "\"";
        // The lambda captures the list by reference and appends rows in call order, which is also
        // the order of the QTest rows.
        auto row = [&cases](const char *name, const QString &a, const QStringList &p, const QString &up, const QString &cap) {
            cases.append({name, a, p, up, cap});
        };
        // Flow and calls
        row("START", "START", {}, keep, "Start");
        row("STOP", "STOP", {}, keep, "Stop");
        // An expected "(cap)" is the preset caption, so this code must leave the lower caption as
        // it was.
        row("INTERSECTION", "INTERSECTION", {}, keep, "(cap)");
        // A non-empty third slot adds an "r = " target in front of the call; the next row leaves
        // it empty and gets the bare call.
        row("FUNCTION with target", "FUNCTION", {"sub", "5", "r"}, keep, "r = sub(5)");
        row("FUNCTION", "FUNCTION", {"sub", "5", ""}, keep, "sub(5)");
        row("WINDOW", "WINDOW", {"400|300|"}, keep, "Window");
        // Decisions
        row("IF_EQUAL", "IF_EQUAL", {"a", "b"}, "IF", "a == b");
        row("IF_NOT_EQUAL_TO", "IF_NOT_EQUAL_TO", {"a", "b"}, "IF", "a != b");
        row("IF_LESS", "IF_LESS", {"a", "b"}, "IF", "a < b");
        row("IF_GREATER", "IF_GREATER", {"a", "b"}, "IF", "a > b");
        row("IF_GREATER_EQUAL", "IF_GREATER_EQUAL", {"a", "b"}, "IF", "a >= b");
        row("IF_LESS_EQUAL", "IF_LESS_EQUAL", {"a", "b"}, "IF", "a <= b");
        row("IF_RFID_DATA", "IF_RFID_DATA", {"a", "b"}, "IF", "a @ b");
        // Variables and arithmetic
        row("DEFINITION", "DEFINITION", {"x", "5"}, keep, "SET x = 5");
        // The expected caption has two spaces before the equals sign, unlike DEFINITION.
        row("Pi", "Pi", {"Pi", "3.14159265"}, keep, "Pi  = 3.14159265");
        row("ASSIGN", "ASSIGN", {"B1.Caption", "x"}, keep, "B1.Caption = x");
        row("MATHEXPRESSION", "MATHEXPRESSION", {"y", "x*2"}, keep, "y = x*2");
        row("ADD", "ADD", {"a", "b", "c"}, keep, "c = a + b");
        row("SUBTRACT", "SUBTRACT", {"a", "b", "c"}, keep, "c = a - b");
        row("MULTIPLY", "MULTIPLY", {"a", "b", "c"}, keep, "c = a * b");
        row("DIVIDE", "DIVIDE", {"a", "b", "c"}, keep, "c = a / b");
        row("FIX", "FIX", {"y", "x"}, keep, "y = Fix( x )");
        row("SINE", "SINE", {"y", "x"}, keep, "y = Sin( x )");
        row("COS", "COS", {"y", "x"}, keep, "y = Cos( x )");
        row("TAN", "TAN", {"y", "x"}, keep, "y = Tan( x )");
        row("LOG", "LOG", {"y", "x"}, keep, "y = Log( x )");
        row("ABS", "ABS", {"y", "x"}, keep, "y = Abs( x )");
        row("SQR", "SQR", {"y", "x"}, keep, "y = Sqr( x )");
        row("ROUND", "ROUND", {"y", "x", "2"}, keep, "y = Round ( x, 2 )");
        row("RND", "RND", {"y", "1", "6"}, keep, "y = Rnd ( 1 to 6 )");
        row("POWER", "POWER", {"y", "2", "8"}, keep, "y = ( 2 ^ 8 )");
        row("MAX", "MAX", {"y", "a", "b"}, keep, "y = MAX( a , b )");
        row("MIN", "MIN", {"y", "a", "b"}, keep, "y = MIN( a , b )");
        row("JOIN", "JOIN", {"a", "b", "c"}, keep, "c = a & b");
        row("COMP", "COMP", {"a", "b", "c"}, keep, "c = a COMP b");
        // Console
        row("INPUT with prompt", "INPUT", {"Name?", "n"}, "Input", Q + "Name?" + Q + ", n");
        // With an empty prompt, the variable is shown without quotes or a comma.
        row("INPUT", "INPUT", {"", "n"}, "Input", "n");
        row("OUTPUT text", "OUTPUT", {"Hello", ""}, "Output", Q + "Hello" + Q);
        row("OUTPUT text and var", "OUTPUT", {"Hello", "n"}, "Output", Q + "Hello" + Q + ", n");
        row("OUTPUT var", "OUTPUT", {"", "n"}, "Output", "n");
        // Virtual Projects, maze, RFID
        row("INP", "INP", {"", "i3"}, "Digital Input", "i3");
        row("DIO-ON", "DIO-ON", {"O2"}, keep, "Turn ON O2");
        row("DIO-OFF", "DIO-OFF", {"O2"}, keep, "Turn OFF O2");
        row("vPulseOUT", "vPulseOUT", {"3", "2"}, keep, "PulseOUT( 3, 2)");
        row("MFWD", "MFWD", {"10"}, keep, "Move( 10 ) ");
        row("MRG", "MRG", {"Left"}, keep, "Turn( Left ) ");
        row("RFIDINP", "RFIDINP", {"", "tag"}, keep, "RFID-Read, tag");
        row("RFIDRESET", "RFIDRESET", {"tag"}, keep, "RFID-Reset, tag");
        // An empty tag gives an empty caption rather than a dangling "RFID-Reset, ".
        row("RFIDRESET empty", "RFIDRESET", {""}, keep, "");
        // Board
        row("aINP labelled", "aINP", {"", "PIN3", "", "Door"}, "", "Read (PIN3 ) Door");
        row("aINP unlabelled", "aINP", {"", "PIN4", "", "", ""}, "", "digitalRead( PIN4 )");
        // With PIN9 the caption is expected to stay as preset, so only some pins are captioned by
        // this code.
        row("aINP other pin", "aINP", {"", "PIN9"}, keep, "(cap)");
        row("ArDIO-ON labelled", "ArDIO-ON", {"7", "", "", "Lamp"}, keep, "Turn ON Lamp (7)");
        row("ArDIO-ON unlabelled", "ArDIO-ON", {"7"}, keep, "digitalWrite( 7, ON)");
        row("ArDIO-ON other pin", "ArDIO-ON", {"11"}, keep, "(cap)");
        // For pin 10 the label is read from slot 7, while pin 7 in the ArDIO-ON row reads slot 4.
        row("ArDIO-OFF labelled", "ArDIO-OFF", {"10", "", "", "", "", "", "Fan"}, keep, "Turn OFF Fan (10)");
        row("ArDIO-OFF unlabelled", "ArDIO-OFF", {"6"}, keep, "digitalWrite( 6, OFF)");
        row("PulseOUT", "PulseOUT", {"8", "1"}, keep, "PulseOUT( 8, 1)");
        row("ANALOGINP", "ANALOGINP", {"A0", "v"}, keep, "AnalogRead( A0, v)");
        row("ANALOGWRITE", "ANALOGWRITE", {"9", "128"}, keep, "AnalogWrite( 9, 128)");
        row("SHIFT-ON bit", "SHIFT-ON", {"3", ""}, "ShiftRegister", "ON Bit 3");
        // When slot 2 holds a variable, it replaces the bit number from slot 1.
        row("SHIFT-ON variable wins", "SHIFT-ON", {"3", "b"}, "ShiftRegister", "ON Bit b");
        row("SHIFT-OFF", "SHIFT-OFF", {"ALL"}, "ShiftRegister", "OFF Bit ALL");
        row("SETUPSERVO attach", "SETUPSERVO", {"1"}, "Servo-Setup", "Attached");
        row("SETUPSERVO detach", "SETUPSERVO", {"0"}, "Servo-Setup", "Detached");
        row("SETUPSERVO other", "SETUPSERVO", {"2"}, "Servo-Setup", "(cap)");
        // Slots 1 to 3 hold the S2, S3 and S1 switch states, and slots 4 to 6 hold their angles in
        // that order. Only servos that are ON are listed, always S1 then S2 then S3, so S1 takes
        // slot 6 (45), S2 takes slot 4 (90) and S3 is left out.
        row("SERVO rules 1 2 4", "SERVO", {"S2-ON", "S3-OFF", "S1-ON", "90", "", "45"}, "ServoWrite", "S1-ON,45, S2-ON,90");
        row("SERVO all", "SERVO", {"S2-ON", "S3-ON", "S1-ON", "1", "2", "3"}, "ServoWrite", "S1-ON,3, S2-ON,1, S3-ON,2");
        row("SERVO S2 S3", "SERVO", {"S2-ON", "S3-ON", "S1-OFF", "1", "2", "3"}, "ServoWrite", "S2-ON,1, S3-ON,2");
        row("SERVO S1 S3", "SERVO", {"S2-OFF", "S3-ON", "S1-ON", "1", "2", "3"}, "ServoWrite", "S1-ON,3, S3-ON,2");
        // With no servo ON, the lower caption keeps its preset.
        row("SERVO none", "SERVO", {"S2-OFF", "S3-OFF", "S1-OFF"}, "ServoWrite", "(cap)");
        row("STEPPER", "STEPPER", {"200", "10", "CW"}, "StepperWrite", "Steps: 200,Speed: 10,Dir: CW");
        row("TONE", "TONE", {"11", "440", "500"}, "TONE", "11, 440, 500");
        // Surrounding spaces in the pose string are trimmed away.
        row("ROBOT", "ROBOT", {"  L90,90,90,90,90,90,5  "}, "Robot Joint Position", "L90,90,90,90,90,90,5");
        row("SONAR", "SONAR", {"d"}, keep, "SonarRead( d )");
        row("DHT11", "DHT11", {"t", "h"}, "DHT11 Sensor", " t , h ");
        row("LCDPANEL", "LCDPANEL", {"Hi", "x"}, "LcdWrite", "  Hi , x  ");
        row("DCMOTOR", "DCMOTOR", {"1", "2", "3"}, "Dc Motor", "1, 2,3");
        // Function-dialog kinds
        row("OUTBIT", "OUTBIT", {"o1S1", "1", "", "0", "o1S3", "1", "", "0", "", "0"}, keep, "OUTBIT(1,0,1,0,0)");
        row("RGBCODE", "RGBCODE", {"255", "0", "10"}, keep, "RGB(255,0,10)");
        row("TIMESET1", "TIMESET1", {"7", "30", "ON"}, keep, "ON = TIMESET(7:30)");
        // Only the part after the last backslash is shown. The mode is matched by exact case, so
        // the next row's "play" falls to "Stop Audio".
        row("AudioPlayer play", "AudioPlayer", {"C:\\Media Files\\bell.wav", "Play"}, keep, "Play: bell.wav ");
        row("AudioPlayer lower case", "AudioPlayer", {"bell.wav", "play"}, keep, "Stop Audio");
        row("ImageViewer", "ImageViewer", {"C:\\pics\\cat.jpg", "Cat"}, keep, "Show(cat.jpg ");
        row("ShowNumber", "ShowNumber", {"42"}, keep, "ShowNumber(42)");
        row("EClock", "EClock", {"12:00", "t"}, keep, "  t =Display Time()");
        row("LoadCell", "LoadCell", {"w"}, keep, "LoadCell(w)");
        row("StopWatch", "StopWatch", {"x"}, keep, "(cap)");
        // Timers
        row("TIMER", "TIMER", {"2", "S"}, keep, "DELAY( 2 ) S");
        // A named timer is shown quoted before the preset; the next row shows that without a name
        // only the preset is shown.
        row("TON", "TON", {"TM1", "5"}, "TON", Q + "TM1" + Q + ", 5");
        row("TON without timer", "TON", {"", "5"}, "TON", "5");
        row("TRESET", "TRESET", {"TM1"}, "TRESET", "TM1");
        // Monitors and media
        row("VDISPLAY W1", "VDISPLAY", {"x", "W1"}, keep, "Display Data ( x )");
        row("VDISPLAY W2", "VDISPLAY", {"x", "W2"}, keep, "Counter Data ( x )");
        row("VDISPLAY W3", "VDISPLAY", {"x", "W3"}, keep, "Plot Data ( x )");
        row("VDISPLAY W4", "VDISPLAY", {"x", "W4"}, keep, "Analog Data ( x )");
        row("VDISPLAY W5", "VDISPLAY", {"x", "W5"}, keep, "Progress Chart 1 ( x )");
        row("VDISPLAY W6", "VDISPLAY", {"x", "W6"}, keep, "Progress Chart 2 ( x )");
        // W1 to W6 each map to a display name; W7 gets no name, only the bracketed variable.
        row("VDISPLAY W7", "VDISPLAY", {"x", "W7"}, keep, " ( x )");
        // A file path shows only its file name; when the path is empty, the next row shows the
        // variable instead.
        row("MEDIA file", "MEDIA", {"C:\\m\\song.mp3", "v"}, "Media", "  song.mp3 ");
        row("MEDIA variable", "MEDIA", {"", "v"}, "Media", "  v  ");
        // Data files and web
        row("CRFILE", "CRFILE", {"log", "a", "b", "c", "d", "e"}, "File Name: log", "Header = a,b,c,d,e");
        row("WRDATA", "WRDATA", {"log", "1", "2", "3", "4", "5"}, "File Name: log", "Data = 1,2,3,4,5");
        // Empty slots are kept as empty fields between the commas.
        row("IOT", "IOT", {"KEY", "1", "2", "", "", ""}, "API : KEY", "Data = 1,2,,,");
        row("EMAIL", "EMAIL", {"a@b.c", "hi"}, "Send Email to: ", "a@b.c");
        // An unknown code leaves both captions untouched.
        row("unknown code", "NOSUCH", {"x"}, keep, "(cap)");
    return cases;
}

} // namespace

class TestBlocks : public QObject
{
    Q_OBJECT

private slots:
    // Free tags are "idN" with the lowest unused N from 1 upward, so gaps are filled before the
    // highest tag plus one.
    void freeTagIds()
    {
        Document doc;
        auto &c = doc.blocks;
        QCOMPARE(c.freeTagId(), QString("id1"));
        QVERIFY(c.addBlock(0, "id1", 100, 100));
        QVERIFY(c.addBlock(0, "id3", 100, 100));
        QCOMPARE(c.freeTagId(), QString("id2"));
        Block *b2 = c.addBlock(0, "id2", 100, 100);
        QCOMPARE(c.freeTagId(), QString("id4"));
        // Removing the block frees its tag, so id2 becomes the lowest free tag again.
        c.removeBlock(b2->surfaceIndex());
        QCOMPARE(c.freeTagId(), QString("id2"));
        // A tag from a file that differs only in case is taken: the next new block can be added.
        QVERIFY(c.addBlock(0, "ID2", 100, 100));
        // The upper-case "ID2" counts as using id2, so the next free tag skips it.
        QCOMPARE(c.freeTagId(), QString("id4"));
        QVERIFY(c.addBlock(0, c.freeTagId(), 100, 100));
    }

    // Kind numbers are shape codes: 0 rectangle, 2 ellipse, 3 circle, 91 parallelogram, 92
    // diamond, 93 hexagon. The expected left and top are positions derived from the click point,
    // not the click itself.
    void addShapePlacementAndDefaults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("click");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::newRow("diamond") << 92 << QPointF(100, 100) << 60.f << 75.f;
        // A click near the corner gives a top of -9 while left stays at 5, so top may be negative
        // but left may not, matching setterRules.
        QTest::newRow("rectangle near the corner") << 0 << QPointF(5, 10) << 5.f << -9.f;
        QTest::newRow("ellipse") << 2 << QPointF(100, 100) << 70.f << 76.f;
        QTest::newRow("circle") << 3 << QPointF(100, 100) << 91.f << 91.f;
        QTest::newRow("parallelogram") << 91 << QPointF(100, 100) << 60.f << 76.f;
        QTest::newRow("hexagon") << 93 << QPointF(100, 100) << 65.f << 81.f;
    }
    void addShapePlacementAndDefaults()
    {
        QFETCH(int, kind);
        QFETCH(QPointF, click);
        QFETCH(float, left);
        QFETCH(float, top);
        Document doc;
        Block *b = doc.blocks.addBlock(kind, "id1", float(click.x()), float(click.y()));
        QVERIFY(b);
        QCOMPARE(b->shapeLeft(), left);
        QCOMPARE(b->shapeTop(), top);
        QCOMPARE(b->shape(), kind);
        // A new block is white-filled (0x00FFFFFF) with black text and border.
        QCOMPARE(b->fillColour(), 0x00FFFFFFu);
        QCOMPARE(b->textColour(), 0u);
        QCOMPARE(b->borderColour(), 0u);
        QVERIFY(b->isVisible());
        QVERIFY(doc.isModified());
        // Adding a block marks the document modified and selects the new block's surface.
        QCOMPARE(doc.selectedIndex(), b->surfaceIndex());
    }

    void addShapeMovesTheSelectionAndRefusesDuplicates()
    {
        Document doc;
        auto &c = doc.blocks;
        Block *a = c.addBlock(0, "id1", 0, 0);
        Block *b = c.addBlock(0, "id2", 0, 0);
        QCOMPARE(doc.selectedIndex(), b->surfaceIndex());
        // Each add moves the previous selection into previousIndex.
        QCOMPARE(doc.previousIndex(), a->surfaceIndex());
        QString error;
        // Tags are compared ignoring case, so "ID2" clashes with id2; the refusal writes its
        // reason through the optional error pointer.
        QVERIFY(!c.addBlock(0, "ID2", 0, 0, &error));
        QVERIFY(!error.isEmpty());
        // A refused block leaves no trace: no surface, selection as it was.
        QCOMPARE(doc.lastShapeIndex(), 2);
        QCOMPARE(doc.selectedIndex(), b->surfaceIndex());
        QCOMPARE(c.count(), 2);
        // An empty tag is refused as well; passing no error pointer must still work.
        QVERIFY(!c.addBlock(0, "", 0, 0));
    }

    void lookupsByTag()
    {
        Document doc;
        auto &c = doc.blocks;
        Block *b = c.addBlock(0, "id1", 0, 0);
        // Lookup by tag ignores case, and lookup by number counts from 1, so with one block
        // item(2) is null.
        QCOMPARE(c.item("ID1"), b);
        QCOMPARE(c.item(1), b);
        QCOMPARE(c.item(2), nullptr);
        QCOMPARE(c.item("nope"), nullptr);
        // Unlike item and objectNameExists, surfaceIndexOfTag matches by exact case.
        QCOMPARE(c.surfaceIndexOfTag("ID1"), -1);
        QCOMPARE(c.surfaceIndexOfTag("id1"), b->surfaceIndex());
        QVERIFY(c.objectNameExists("ID1"));
        QVERIFY(!c.objectNameExists("id2"));
        QCOMPARE(doc.blockOfSurface(b->surfaceIndex()), b);
    }

    void removeShapeRules()
    {
        Document doc;
        RecordingMessageSink sink;
        doc.setMessageSink(&sink);
        auto &c = doc.blocks;
        Block *a = c.addBlock(0, "id1", 0, 0);
        Block *b = c.addBlock(0, "id2", 0, 0);
        Block *x = c.addBlock(0, "id3", 0, 0);
        // The connector runs from id2 to id1, so each of them is connected.
        doc.connectors.addConnector("id2", "id1", "");
        // Clearing the flag lets the last check show that a successful removal does not set it.
        doc.setModified(false);

        // A negative surface index is ignored and removes nothing.
        c.removeBlock(-1);
        QCOMPARE(c.count(), 3);

        // Connected in either direction: refused once, block kept.
        c.removeBlock(a->surfaceIndex());
        QCOMPARE(sink.lines, QStringList{"Cannot delete connected object."});
        // The second refusal reports again, so each refused removal adds one message.
        c.removeBlock(b->surfaceIndex());
        QCOMPARE(sink.lines.size(), 2);
        QCOMPARE(c.count(), 3);

        const int sx = x->surfaceIndex();
        // The guard becomes null once the Block object is deleted, which shows that removal
        // destroys the block.
        QPointer<Block> guard(x);
        // Selecting x first checks that removing the selected block also clears the selection and
        // hides the selector.
        doc.setSelector(x);
        c.removeBlock(sx);
        QCOMPARE(c.count(), 2);
        QVERIFY(guard.isNull());
        QCOMPARE(doc.selectedIndex(), -1);
        QVERIFY(!doc.selector().visible);
        // The surface itself stays, renamed with a -DELETED suffix, and no longer maps to any
        // block.
        QCOMPARE(doc.surfaceTag(sx), QString("id3-DELETED"));
        QCOMPARE(doc.blockOfSurface(sx), nullptr);
        QVERIFY(!doc.isModified());
    }

    void setterRules()
    {
        Document doc;
        Block *b = doc.blocks.addBlock(0, "id1", 0, 0);
        b->setShapeTop(-5);
        QCOMPARE(b->shapeTop(), -5.f);
        b->setShapeLeft(-5);
        QCOMPARE(b->shapeLeft(), 5.f);
        b->setShapeWidth(-90);
        QCOMPARE(b->shapeWidth(), 90);
        b->setShape(-92);
        QCOMPARE(b->shape(), 92);
        b->setVisible(0);
        QVERIFY(!b->isVisible());
        b->setVisible(2);
        QVERIFY(b->isVisible());
        // A width of -32768 is refused with false and leaves the earlier width in place.
        QVERIFY(!b->setShapeWidth(-32768));
        QCOMPARE(b->shapeWidth(), 90);
    }

    void unknownShapeIsReportedOnce()
    {
        Document doc;
        RecordingMessageSink sink;
        doc.setMessageSink(&sink);
        // Shape 4 is not a known kind; the block is still created and the message is sent once,
        // when it is added.
        Block *b = doc.blocks.addBlock(4, "id1", 50, 50);
        QVERIFY(b);
        QCOMPARE(sink.lines, QStringList{"wrong setting to Shape property: 4"});
        b->setCaptionToAction();
        doc.notifyChanged();
        // Neither a caption update nor a change notification repeats the shape message.
        QCOMPARE(sink.lines.size(), 1);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("caption");
        for (const CaptionCase &c : captionCases())
            QTest::newRow(c.name) << c.action << c.params << c.up << c.caption;
    }
    void captions()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, params);
        QFETCH(QString, up);
        QFETCH(QString, caption);
        // A block made without a document; captions are computed without placing or widening it.
        Block b;
        b.setUpperCaption("(up)");
        b.setCaption("(cap)");
        b.action = action;
        // Parameter slots are numbered from 1, so row index 0 goes to slot 1.
        for (int i = 0; i < params.size(); ++i)
            b.setParam(i + 1, params[i]);
        b.setCaptionToAction();
        QCOMPARE(b.upperCaption(), up);
        QCOMPARE(b.caption(), caption);
    }

    void everyCodeHasACaptionRow()
    {
        // 77 codes that run plus DCMOTOR and StopWatch; each must be exercised by a caption row.
        const QStringList codes = allActionCodes();
        QCOMPARE(codes.size(), 79);
        // Putting the codes into a set checks that no code is listed twice.
        QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), 79);
        QSet<QString> tested;
        for (const CaptionCase &c : captionCases())
            tested.insert(c.action);
        for (const QString &code : codes)
            QVERIFY2(tested.contains(code), qPrintable(code));
    }

    void codeChangeKeepsUnownedSlots()
    {
        Block b;
        b.action = "ADD";
        b.setParam(1, "a");
        b.setParam(2, "b");
        b.setParam(3, "c");
        b.setParam(4, "2");
        b.setUpperCaption("kept");
        // Reapplying after the code changes recomputes the caption from the same slots.
        b.setCaptionToAction();
        b.action = "SUBTRACT";
        b.setCaptionToAction();
        QCOMPARE(b.caption(), QString("c = a - b"));
        // Slot 4 is not used by either code and survives the change. ADD and SUBTRACT both leave
        // the upper caption alone, so "kept" remains.
        QCOMPARE(b.param(4), QString("2"));
        QCOMPARE(b.upperCaption(), QString("kept"));
    }

    void widening_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("measured");
        QTest::addColumn<int>("expected");
        QTest::newRow("diamond widened to a multiple of 10") << 92 << 90 << 56.0 << 110;
        QTest::newRow("diamond at the limit stays") << 92 << 90 << 50.0 << 90;
        // For rectangles the rows fit a rule of the measured width rounded, ties to even, plus 10:
        // 95 gives 105, and 100.5 rounds to 100 and gives 110.
        QTest::newRow("rectangle widened") << 0 << 90 << 95.0 << 105;
        QTest::newRow("rectangle equal stays") << 0 << 90 << 90.0 << 90;
        QTest::newRow("rectangle half rounds to even") << 0 << 90 << 100.5 << 110;
        QTest::newRow("ellipse never narrower") << 2 << 200 << 20.0 << 200;
        // A measured width of 40000 is not applied, so the width stays at 90.
        QTest::newRow("huge caption is not applied") << 0 << 90 << 40000.0 << 90;
    }
    void widening()
    {
        QFETCH(int, shape);
        QFETCH(int, width);
        QFETCH(double, measured);
        QFETCH(int, expected);
        StubMeasurer m;
        m.fixedWidth = measured;
        Document doc;
        doc.setTextMeasurer(&m);
        Block *b = doc.blocks.addBlock(shape, "id1", 100, 100);
        b->setShapeWidth(width);
        // The height is fixed so the test can check that widening never changes it.
        b->setShapeHeight(30);
        // STOP always sets the caption "Stop", but the stub returns the row's measured width
        // whatever the text is.
        b->action = "STOP";
        b->setCaptionToAction();
        QCOMPARE(int(b->shapeWidth()), expected);
        QCOMPARE(int(b->shapeHeight()), 30);
    }

    void recordOnlyBlocksAreNotWidened()
    {
        Document doc;
        // When the GUI is not loaded, blocks are records only: they get no surface and no
        // selection.
        doc.setLoadsGui(false);
        Block *b = doc.blocks.addBlock(0, "id1", 100, 100);
        QVERIFY(!b->hasSurface());
        QCOMPARE(doc.selectedIndex(), -1);
        const int w = b->shapeWidth();
        b->action = "OUTPUT";
        b->setParam(1, "a very long text that would not fit the block at all");
        // The caption is still built, which the check below shows, but a block without a surface
        // is never widened.
        b->setCaptionToAction();
        QCOMPARE(int(b->shapeWidth()), w);
        QVERIFY(b->caption().startsWith("\"a very"));
    }
};

QTEST_GUILESS_MAIN(TestBlocks)
#include "tst_blocks.moc"
