/*
 * Block holds one flowchart block: fifteen text parameters, an action code, colours, two captions,
 * a shape code, a size and a position. Each setter stores its value and then calls changed() to
 * notify the owning document. setCaptionToAction first runs the caption rule registered for the
 * block's action code, which builds the caption and upper caption from the parameters. It then
 * widens the shape so the measured caption fits. The rule table is built once and also supplies
 * allActionCodes(), and maskedSecret() hides most of a key shown in a caption.
 */
#include "document/block.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <functional>

#include "document/document.h"
#include "document/shapes.h"
#include "document/textmeasurer.h"
#include "base/numbers.h"
#include "base/textutil.h"

namespace qv {

Block::Block(Document *doc) : m_doc(doc) {}

const QString &Block::param(int n) const
{
    // A static empty string, so an out-of-range number can still be answered with a reference.
    static const QString empty;
    // Parameters are numbered 1 to 15 and stored at params[0] to params[14]; param(1) reads
    // params[0], while 0 or 16 give the empty string.
    if (n < 1 || n > 15)
        return empty;
    return params[size_t(n - 1)];
}

void Block::setParam(int n, const QString &text)
{
    // Writes to numbers outside 1 to 15 are dropped without notice.
    if (n >= 1 && n <= 15)
        params[size_t(n - 1)] = text;
}

void Block::changed()
{
    // A block with no document only stores its values.
    if (m_doc)
        m_doc->notifyChanged();
}

void Block::setTextColour(uint32_t c)
{
    m_textColor = c;
    changed();
}

void Block::setBorderColour(uint32_t c)
{
    m_borderColor = c;
    changed();
}

void Block::setFillColour(uint32_t c)
{
    m_bgColor = c;
    changed();
}

void Block::setCaption(const QString &text)
{
    m_caption = text;
    changed();
}

void Block::setUpperCaption(const QString &text)
{
    m_captionUp = text;
    changed();
}

void Block::setTagId(const QString &tag)
{
    m_tag = tag;
    // The tag reaches the document only when the block has a surface number above zero; otherwise
    // it is only stored.
    if (m_doc && m_surface > 0)
        m_doc->setSurfaceTag(m_surface, tag);
}

bool Block::setShape(int value)
{
    // Negative input is stored as its magnitude, so -5 becomes 5. Magnitudes above 32767 are
    // refused with false and leave the old value, which keeps every stored value within int16_t.
    const int a = std::abs(value);
    if (a > 32767)
        return false;
    m_shape = int16_t(a);
    // The shape is stored even when it is unknown; only blocks with a surface report it.
    if (m_doc && m_surface > 0 && !isKnownShape(a))
        m_doc->reportUnknownShape(this);
    changed();
    return true;
}

bool Block::setShapeWidth(int value)
{
    const int a = std::abs(value);
    if (a > 32767)
        return false;
    m_width = int16_t(a);
    changed();
    return true;
}

bool Block::setShapeHeight(int value)
{
    const int a = std::abs(value);
    if (a > 32767)
        return false;
    m_height = int16_t(a);
    changed();
    return true;
}

void Block::setShapeLeft(float value)
{
    // The left edge is stored as an absolute value, while the top edge keeps its sign.
    m_left = std::fabs(value);
    changed();
}

void Block::setShapeTop(float value)
{
    m_top = value;
    changed();
}

void Block::setVisibleFlag(bool visible)
{
    m_visible = visible;
    changed();
}

void Block::moveSurfaceBy(float dx, float dy)
{
    m_left += dx;
    m_top += dy;
    changed();
}

void Block::setCaptionToAction()
{
    // The rule rewrites the caption first, so the sizing below measures the new text.
    applyCaptionRule(*this);
    // Widening needs the block's surface; a record-only block keeps its size.
    if (m_caption.isEmpty() || !hasSurface())
        return;
    const TextMeasurer &m = m_doc->textMeasurer();
    const double w = m.captionWidth(m_caption);
    // A non-finite measurement leaves the size unchanged.
    if (!std::isfinite(w))
        return;
    // Diamonds widen when caption plus 40 exceeds the width, to caption plus 60 cut down to a
    // multiple of ten. For w = 95 and width 100: 135 > 100, so the width becomes 155 − 5 = 150. If
    // toInt16 yields no value, the width stays.
    if (m_shape == ShapeDiamond) {
        if (w + 40 > m_width) {
            const auto nw = toInt16(std::fabs(w + 60));
            if (nw) {
                const int width = *nw - (*nw % 10);
                setShapeWidth(width);
            }
        }
    } else if (w > m_width) {
        const auto nw = toInt16(std::fabs(w + 10));
        if (nw)
            setShapeWidth(*nw);
    }
}

// ---------------------------------------------------------------------------------------------
// Caption rules, one per action code. "Up" is upperCaption, "Cap" caption.

namespace {

using Rule = std::function<void(Block &)>;

// The double-quote character, used by the INPUT, OUTPUT and TON rules to quote the prompt
// parameter.
const QString Q = QStringLiteral("\"");

inline const QString &p(const Block &b, int n) { return b.param(n); }

void setCap(Block &b, const QString &t) { b.setCaption(t); }
void setUp(Block &b, const QString &t) { b.setUpperCaption(t); }

// Parameters 2 to 6 joined by commas; empty parameters leave empty slots, so only parameter 2 =
// "a" gives "a,,,,".
QString joinData(const Block &b)
{
    return p(b, 2) + "," + p(b, 3) + "," + p(b, 4) + "," + p(b, 5) + "," + p(b, 6);
}

// codes keeps registration order and includes codes without a rule, while rules maps a code to its
// rule. Adding a code twice would list it twice, and QHash::insert would keep only the later rule.
struct Table
{
    QStringList codes;
    QHash<QString, Rule> rules;

    void add(const QString &code, Rule r)
    {
        codes.append(code);
        rules.insert(code, std::move(r));
    }
    // Codes listed here have no rule, so applyCaptionRule leaves their captions untouched.
    void addNoRule(const QString &code) { codes.append(code); }

    Table()
    {
        // Flow and calls
        add("START", [](Block &b) { setCap(b, "Start"); });
        add("STOP", [](Block &b) { setCap(b, "Stop"); });
        addNoRule("INTERSECTION");
        // With parameters "f", "x" and "y" the caption is "y = f(x)"; with parameter 3 empty it is
        // "f(x)".
        add("FUNCTION", [](Block &b) {
            if (!p(b, 3).isEmpty())
                setCap(b, p(b, 3) + " = " + p(b, 1) + "(" + p(b, 2) + ")");
            else
                setCap(b, p(b, 1) + "(" + p(b, 2) + ")");
        });
        add("WINDOW", [](Block &b) { setCap(b, "Window"); });

        // Decisions
        const QList<QPair<QString, QString>> ifs = {
            {"IF_EQUAL", " == "},      {"IF_NOT_EQUAL_TO", " != "}, {"IF_LESS", " < "},
            {"IF_GREATER", " > "},     {"IF_GREATER_EQUAL", " >= "}, {"IF_LESS_EQUAL", " <= "},
            {"IF_RFID_DATA", " @ "},
        };
        // Each rule captures its own copy of the operator. For IF_LESS with "a" and "5", the upper
        // caption is "IF" and the caption is "a < 5".
        for (const auto &[code, op] : ifs) {
            const QString o = op;
            add(code, [o](Block &b) {
                setUp(b, "IF");
                setCap(b, p(b, 1) + o + p(b, 2));
            });
        }

        // Variables, arithmetic and maths
        add("DEFINITION", [](Block &b) { setCap(b, "SET " + p(b, 1) + " = " + p(b, 2)); });
        add("Pi", [](Block &b) { setCap(b, "Pi  = " + p(b, 2)); });
        add("ASSIGN", [](Block &b) { setCap(b, p(b, 1) + " = " + p(b, 2)); });
        add("MATHEXPRESSION", [](Block &b) { setCap(b, p(b, 1) + " = " + p(b, 2)); });
        const QList<QPair<QString, QString>> ops = {
            {"ADD", " + "}, {"SUBTRACT", " - "}, {"MULTIPLY", " * "}, {"DIVIDE", " / "}};
        for (const auto &[code, op] : ops) {
            const QString o = op;
            // The result goes in parameter 3. ADD with "a", "b" and "c" gives "c = a + b".
            add(code, [o](Block &b) { setCap(b, p(b, 3) + " = " + p(b, 1) + o + p(b, 2)); });
        }
        const QList<QPair<QString, QString>> funcs = {
            {"FIX", "Fix( "}, {"SINE", "Sin( "}, {"COS", "Cos( "}, {"TAN", "Tan( "},
            {"LOG", "Log( "}, {"ABS", "Abs( "},  {"SQR", "Sqr( "}};
        for (const auto &[code, f] : funcs) {
            const QString fn = f;
            // SINE with "y" and "x" gives "y = Sin( x )".
            add(code, [fn](Block &b) { setCap(b, p(b, 1) + " = " + fn + p(b, 2) + " )"); });
        }
        add("ROUND", [](Block &b) {
            setCap(b, p(b, 1) + " = " + "Round ( " + p(b, 2) + ", " + p(b, 3) + " )");
        });
        add("RND", [](Block &b) {
            setCap(b, p(b, 1) + " = " + "Rnd ( " + p(b, 2) + " to " + p(b, 3) + " )");
        });
        add("POWER", [](Block &b) {
            setCap(b, p(b, 1) + " = " + "( " + p(b, 2) + " ^ " + p(b, 3) + " )");
        });
        add("MAX", [](Block &b) { setCap(b, p(b, 1) + " = " + "MAX( " + p(b, 2) + " , " + p(b, 3) + " )"); });
        add("MIN", [](Block &b) { setCap(b, p(b, 1) + " = " + "MIN( " + p(b, 2) + " , " + p(b, 3) + " )"); });
        add("JOIN", [](Block &b) { setCap(b, p(b, 3) + " = " + p(b, 1) + " & " + p(b, 2)); });
        add("COMP", [](Block &b) { setCap(b, p(b, 3) + " = " + p(b, 1) + " COMP " + p(b, 2)); });

        // Console text
        add("INPUT", [](Block &b) {
            setUp(b, "Input");
            if (!p(b, 1).isEmpty())
                setCap(b, Q + p(b, 1) + Q + ", " + p(b, 2));
            else
                setCap(b, p(b, 2));
        });
        // The three tests run in turn. With parameter 1 "Hi" and parameter 2 empty, the caption is
        // "Hi" in quotes. With both empty, only the first test matches, so the caption is just two
        // quote marks.
        add("OUTPUT", [](Block &b) {
            setUp(b, "Output");
            if (p(b, 2).isEmpty())
                setCap(b, Q + p(b, 1) + Q);
            if (!p(b, 1).isEmpty() && !p(b, 2).isEmpty())
                setCap(b, Q + p(b, 1) + Q + ", " + p(b, 2));
            if (p(b, 1).isEmpty() && !p(b, 2).isEmpty())
                setCap(b, p(b, 2));
        });

        // Virtual Projects, robot maze and RFID
        add("INP", [](Block &b) {
            setUp(b, "Digital Input");
            setCap(b, p(b, 2));
        });
        add("DIO-ON", [](Block &b) { setCap(b, "Turn ON " + p(b, 1)); });
        add("DIO-OFF", [](Block &b) { setCap(b, "Turn OFF " + p(b, 1)); });
        add("vPulseOUT", [](Block &b) { setCap(b, "PulseOUT( " + p(b, 1) + ", " + p(b, 2) + ")"); });
        add("MFWD", [](Block &b) { setCap(b, "Move( " + p(b, 1) + " ) "); });
        add("MRG", [](Block &b) { setCap(b, "Turn( " + p(b, 1) + " ) "); });
        add("RFIDINP", [](Block &b) { setCap(b, "RFID-Read, " + p(b, 2)); });
        // When parameter 1 is empty, the else branch sets the caption to that empty text, clearing
        // it.
        add("RFIDRESET", [](Block &b) {
            if (!p(b, 1).isEmpty())
                setCap(b, "RFID-Reset, " + p(b, 1));
            else
                setCap(b, p(b, 1));
        });

        // Board
        add("aINP", [](Block &b) {
            // Parameter 2 names the pin, and its label sits in parameters 3 to 6: "PIN4" has index
            // 2, so its label is parameter 5. An unlisted pin returns before anything is set, the
            // upper caption included.
            static const QStringList pins = {"PIN2", "PIN3", "PIN4", "PIN5"};
            const qsizetype i = pins.indexOf(p(b, 2));
            if (i < 0)
                return;
            const QString &label = p(b, int(3 + i));
            setUp(b, QString());
            if (!label.isEmpty())
                setCap(b, "Read (" + p(b, 2) + " ) " + label);
            else
                setCap(b, "digitalRead( " + p(b, 2) + " )");
        });
        for (const bool on : {true, false}) {
            // The pin is parameter 1, one of "6" to "10", with labels in parameters 3 to 7. Pin
            // "8" has index 2, giving parameter 5: "Turn ON Lamp (8)" when it holds "Lamp", else
            // "digitalWrite( 8, ON)".
            add(on ? "ArDIO-ON" : "ArDIO-OFF", [on](Block &b) {
                static const QStringList pins = {"6", "7", "8", "9", "10"};
                const qsizetype i = pins.indexOf(p(b, 1));
                if (i < 0)
                    return;
                const QString &label = p(b, int(3 + i));
                if (!label.isEmpty())
                    setCap(b, QString(on ? "Turn ON " : "Turn OFF ") + label + " (" + p(b, 1) + ")");
                else
                    setCap(b, "digitalWrite( " + p(b, 1) + ", " + (on ? "ON" : "OFF") + ")");
            });
        }
        add("PulseOUT", [](Block &b) { setCap(b, "PulseOUT( " + p(b, 1) + ", " + p(b, 2) + ")"); });
        add("ANALOGINP", [](Block &b) { setCap(b, "AnalogRead( " + p(b, 1) + ", " + p(b, 2) + ")"); });
        add("ANALOGWRITE", [](Block &b) { setCap(b, "AnalogWrite( " + p(b, 1) + ", " + p(b, 2) + ")"); });
        for (const bool on : {true, false}) {
            add(on ? "SHIFT-ON" : "SHIFT-OFF", [on](Block &b) {
                const QString word = on ? "ON Bit " : "OFF Bit ";
                setUp(b, "ShiftRegister");
                // When both parameters are set, the later test wins and the caption shows
                // parameter 2; when neither is set, the caption is left as it was.
                if (!p(b, 1).isEmpty())
                    setCap(b, word + p(b, 1));
                if (!p(b, 2).isEmpty())
                    setCap(b, word + p(b, 2));
            });
        }
        add("SETUPSERVO", [](Block &b) {
            setUp(b, "Servo-Setup");
            // Any value other than "1" or "0" leaves the caption as it was.
            if (p(b, 1) == "1")
                setCap(b, "Attached");
            else if (p(b, 1) == "0")
                setCap(b, "Detached");
        });
        add("SERVO", [](Block &b) {
            setUp(b, "ServoWrite");
            // The switch flags come from parameters 3, 1 and 2, and their values from 6, 4 and 5.
            // Later tests overwrite earlier ones, so the combined caption wins. With S1 and S2 on,
            // the caption is parameter 3, parameter 6, then parameter 1, parameter 4.
            const bool s1 = p(b, 3) == "S1-ON";
            const bool s2 = p(b, 1) == "S2-ON";
            const bool s3 = p(b, 2) == "S3-ON";
            const QString one = p(b, 3) + "," + p(b, 6);
            const QString two = p(b, 1) + "," + p(b, 4);
            const QString three = p(b, 2) + "," + p(b, 5);
            if (s1)
                setCap(b, one);
            if (s2)
                setCap(b, two);
            if (s3)
                setCap(b, three);
            if (s1 && s2)
                setCap(b, one + ", " + two);
            if (s2 && s3)
                setCap(b, two + ", " + three);
            if (s1 && s3)
                setCap(b, one + ", " + three);
            if (s1 && s2 && s3)
                setCap(b, one + ", " + two + ", " + three);
        });
        add("STEPPER", [](Block &b) {
            setUp(b, "StepperWrite");
            setCap(b, "Steps: " + p(b, 1) + "," + "Speed: " + p(b, 2) + "," + "Dir: " + p(b, 3));
        });
        add("TONE", [](Block &b) {
            setUp(b, "TONE");
            setCap(b, p(b, 1) + ", " + p(b, 2) + ", " + p(b, 3));
        });
        add("ROBOT", [](Block &b) {
            setUp(b, "Robot Joint Position");
            setCap(b, trimBlanks(p(b, 1)));
        });
        add("SONAR", [](Block &b) { setCap(b, "SonarRead( " + p(b, 1) + " )"); });
        add("DHT11", [](Block &b) {
            setUp(b, "DHT11 Sensor");
            setCap(b, " " + p(b, 1) + " , " + p(b, 2) + " ");
        });
        add("LCDPANEL", [](Block &b) {
            setUp(b, "LcdWrite");
            setCap(b, "  " + p(b, 1) + " , " + p(b, 2) + "  ");
        });
        add("DCMOTOR", [](Block &b) {
            setUp(b, "Dc Motor");
            setCap(b, p(b, 1) + ", " + p(b, 2) + "," + p(b, 3));
        });

        // Function-dialog kinds
        add("OUTBIT", [](Block &b) {
            setCap(b, "OUTBIT(" + p(b, 2) + "," + p(b, 4) + "," + p(b, 6) + "," + p(b, 8) + "," + p(b, 10) + ")");
        });
        add("RGBCODE", [](Block &b) { setCap(b, "RGB(" + p(b, 1) + "," + p(b, 2) + "," + p(b, 3) + ")"); });
        add("TIMESET1", [](Block &b) { setCap(b, p(b, 3) + " = " + "TIMESET(" + p(b, 1) + ":" + p(b, 2) + ")"); });
        add("AudioPlayer", [](Block &b) {
            if (p(b, 2) == "Play")
                setCap(b, "Play: " + extractFileName(p(b, 1)) + " ");
            else
                setCap(b, "Stop Audio");
        });
        add("ImageViewer", [](Block &b) { setCap(b, "Show(" + extractFileName(p(b, 1)) + " "); });
        add("ShowNumber", [](Block &b) { setCap(b, "ShowNumber(" + extractFileName(p(b, 1)) + ")"); });
        add("EClock", [](Block &b) { setCap(b, "  " + p(b, 2) + " =" + "Display Time()"); });
        add("LoadCell", [](Block &b) { setCap(b, "LoadCell(" + p(b, 1) + ")"); });
        addNoRule("StopWatch");

        // Timers
        add("TIMER", [](Block &b) { setCap(b, "DELAY( " + p(b, 1) + " ) " + p(b, 2)); });
        add("TON", [](Block &b) {
            setUp(b, "TON");
            if (!p(b, 1).isEmpty())
                setCap(b, Q + p(b, 1) + Q + ", " + p(b, 2));
            else
                setCap(b, p(b, 2));
        });
        add("TRESET", [](Block &b) {
            setUp(b, "TRESET");
            setCap(b, p(b, 1));
        });

        // Monitors and media
        add("VDISPLAY", [](Block &b) {
            static const QHash<QString, QString> names = {
                {"W1", "Display Data"},     {"W2", "Counter Data"},     {"W3", "Plot Data"},
                {"W4", "Analog Data"},      {"W5", "Progress Chart 1"}, {"W6", "Progress Chart 2"}};
            // An unlisted window code maps to an empty name, so the caption starts with " ( ".
            setCap(b, names.value(p(b, 2)) + " ( " + p(b, 1) + " )");
        });
        add("MEDIA", [](Block &b) {
            setUp(b, "Media");
            if (!p(b, 1).isEmpty())
                setCap(b, "  " + extractFileName(p(b, 1)) + " ");
            else
                setCap(b, "  " + p(b, 2) + "  ");
        });

        // Data files and web
        add("CRFILE", [](Block &b) {
            setUp(b, "File Name: " + p(b, 1));
            setCap(b, "Header = " + joinData(b));
        });
        add("WRDATA", [](Block &b) {
            setUp(b, "File Name: " + p(b, 1));
            setCap(b, "Data = " + joinData(b));
        });
        add("IOT", [](Block &b) {
            // The upper caption shows the key only in masked form.
            setUp(b, "API : " + maskedSecret(p(b, 1)));
            setCap(b, "Data = " + joinData(b));
        });
        add("EMAIL", [](Block &b) {
            setUp(b, "Send Email to: ");
            setCap(b, p(b, 1));
        });
    }
};

const Table &table()
{
    // Built once on first use; C++ makes the initialisation of a function-local static happen only
    // once, even across threads.
    static const Table t;
    return t;
}

} // namespace

void applyCaptionRule(Block &block)
{
    const auto &rules = table().rules;
    // Actions with no registered rule, including unknown codes, leave both captions as they are.
    const auto it = rules.constFind(block.action);
    if (it != rules.constEnd())
        (*it)(block);
}

// The codes in the order the table added them, including those without a rule.
const QStringList &allActionCodes() { return table().codes; }

QString maskedSecret(const QString &secret)
{
    // The write key is a password: the workspace shows only enough of it to tell keys apart.
    const qsizetype shown = std::min<qsizetype>(4, secret.size());
    // "abcdef12" shows as "****ef12". A key of four characters or fewer gets no stars and is shown
    // whole, and an empty key stays empty.
    return QString(secret.size() - shown, u'*') + secret.right(shown);
}

} // namespace qv
