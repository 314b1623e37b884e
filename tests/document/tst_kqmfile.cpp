// Reading and writing Plovaprogram files.
#include <QtTest>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "document/document.h"
#include "document/kqmformat.h"
#include "document/savejournal.h"
#include "base/rootfolder.h"
#include "base/messages.h"
#include "base/prompter.h"

using namespace qv;

namespace {

// The file of a flowchart with nothing in it: the two count lines, a line of two spaces and the
// heading before the connector records, each ended by CR LF.
const QByteArray kEmpty = "0       \t <--SHAPES\r\n"
                          "0       \t <--LINES\r\n"
                          "  \r\n"
                          "---- LINES ---- from,to ----\r\n";

// Builds one block record line by line, as the reader expects it: the tag, eight labelled number
// lines, two reserved lines, the action, and always 15 parameter lines, left empty where params
// runs short. Colours are written as signed 32-bit decimals, so qint32(0x80000005) appears as
// -2147483643.
QByteArray blockRecord(const QByteArray &tag, int type, const QByteArray &left, const QByteArray &top, int w, int h,
                       qint32 back, qint32 border, qint32 text, const QByteArray &action,
                       const QList<QByteArray> &params = {})
{
    // The number is followed by seven spaces, a tab, a space and the arrow before each label.
    // fileOf and the tests' replace calls match this exact text.
    const QByteArray sep = "       \t <--";
    QByteArray r = tag + "\r\n";
    r += QByteArray::number(type) + sep + "TYPE\r\n";
    r += left + sep + "LEFT\r\n";
    r += top + sep + "TOP\r\n";
    r += QByteArray::number(w) + sep + "WIDTH\r\n";
    r += QByteArray::number(h) + sep + "HEIGHT\r\n";
    r += QByteArray::number(back) + sep + "BACKCOLOR\r\n";
    r += QByteArray::number(border) + sep + "BORDERCOLOR\r\n";
    // The text colour line also carries the BORDERCOLOR label, and colourLinesShareTheirLabel
    // checks that the writer does the same.
    r += QByteArray::number(text) + sep + "BORDERCOLOR\r\n";
    r += "-reserved 1-\r\n-reserved 2-\r\n";
    r += action + "\r\n";
    for (int i = 0; i < 15; ++i)
        r += (i < params.size() ? params[i] : QByteArray()) + "\r\n";
    return r;
}

// Assembles a whole file: the block count, the connector count, the records, the separator and
// then the connectors. lines holds pairs of "from,to" and caption, so half its size is the
// connector count, and a trailing odd element is dropped.
QByteArray fileOf(const QList<QByteArray> &blocks, const QList<QByteArray> &lines)
{
    const QByteArray sep = "       \t <--";
    QByteArray f = QByteArray::number(blocks.size()) + sep + "SHAPES\r\n";
    f += QByteArray::number(lines.size() / 2) + sep + "LINES\r\n";
    for (const auto &b : blocks)
        f += b;
    f += "  \r\n---- LINES ---- from,to ----\r\n";
    // Each connector takes three lines: its two ends, a reserved line and its caption.
    for (int i = 0; i + 1 < lines.size(); i += 2)
        f += lines[i] + "\r\nreserved 1\r\n" + lines[i + 1] + "\r\n";
    return f;
}

// Files this process writes may grow only to the given size while it lives: a full disk as far as
// the save can tell, with no need to mount one.
class FileSizeLimit
{
public:
    // Lowers only the soft limit and keeps the hard one read by getrlimit. It also ignores
    // SIGXFSZ: under the default action a write past the limit ends the process, while with the
    // signal ignored the write fails with EFBIG, which the save must report.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Restores the old limit and the old handler when the scope ends, so later tests can write
    // freely again.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    // Returns false when setrlimit refused the limit, and the test then asserts rather than
    // passing with no limit in place.
    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
    // Holds the SIGXFSZ handler that was in place before the constructor, as returned by
    // std::signal.
    void (*m_handler)(int) = nullptr;
};

} // namespace

// The members are shared by every test function. Files go into one temporary folder, and messages
// and prompts collect in recorders that init empties.
class TestKqmFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    RecordingMessageSink m_sink;
    ScriptedPrompter m_prompter;

    // Writes the bytes under the given name in the shared folder, replacing any file of that name,
    // and returns the full path. The rows of one test reuse the same name.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    QByteArray readAll(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Creates the two-block chart only once. Later rows find it in place, and the || skips the
    // write and returns true.
    bool writeGoodChart(const QString &path)
    {
        return QFile(path).exists()
               || write(QFileInfo(path).fileName(),
                        fileOf({blockRecord("id1", 0, "0", "0", 90, 30, 0, 0, 0, "START"),
                                blockRecord("id2", 0, "0", "100", 90, 30, 0, 0, 0, "STOP")},
                               {"id1,id2", ""}))
                      == path;
    }
    // Routes a document's messages and prompts to the shared recorders, which the tests then read.
    void attach(Document &doc)
    {
        doc.setMessageSink(&m_sink);
        doc.setPrompter(&m_prompter);
    }

private slots:
    // QTest calls this before each test function, so counts of messages and prompts start at zero.
    void init()
    {
        m_sink.lines.clear();
        m_prompter.asked.clear();
    }

    // An empty document must serialize to exactly kEmpty and save the same bytes. It must load
    // back with no blocks, no connectors and no message.
    void emptyFlowchartIsFourLines()
    {
        Document doc;
        attach(doc);
        QCOMPARE(doc.serialize(), kEmpty);
        const QString path = m_dir.filePath("empty.kqm");
        QVERIFY(doc.save(path));
        QCOMPARE(readAll(path), kEmpty);
        Document back;
        attach(back);
        QVERIFY(back.load(path));
        QCOMPARE(back.blocks.count(), 0);
        QCOMPARE(back.connectors.count(), 0);
        QVERIFY(m_sink.lines.isEmpty());
    }

    void roundTripIsByteForByte()
    {
        // Every shape, system colours, a parameter with a line break, captioned connectors and
        // empty parameters; widths already as wide as the captions need.
        const QByteArray file = fileOf(
            {blockRecord("id1", 2, "100", "20", 90, 32, 0x0010FF00, 0x00FFFFFF, 0x0035353C, "START"),
             blockRecord("id2", 0, "90", "80", 110, 30, 0x00FFFFC0, 0, qint32(0x80000008), "DEFINITION", {"x", "5"}),
             blockRecord("id3", 92, "80", "140", 130, 40, 0x0000FFFF, 0, 0, "IF_LESS", {"x", "10"}),
             blockRecord("id4", 91, "250", "140", 150, 35, 0x00FF00FF, 0, qint32(0x80000005), "OUTPUT",
                         {"a[\\n]b", "x", "", "", "", "", "", "", "", "", "", "", "", "", "last"}),
             blockRecord("id5", 93, "12.5", "-9", 90, 30, 255, 0, 0, "INTERSECTION"),
             blockRecord("id6", 3, "120", "300", 80, 80, 0x000000FF, 0x00FFFFFF, qint32(0x80000005), "STOP")},
            {"id1,id2", "", "id2,id3", "", "id3,id4", "YES", "id3,id6", "NO", "id4,id5", "free text", "id5,id2", ""});
        const QString in = write("round.kqm", file);
        Document doc;
        attach(doc);
        QVERIFY(doc.load(in));
        QVERIFY(m_sink.lines.isEmpty());
        QCOMPARE(doc.blocks.count(), 6);
        QCOMPARE(doc.connectors.count(), 6);
        // The parameter written with the [\n] marker comes back as CR LF.
        QCOMPARE(doc.blocks.item("id4")->param(1), QString("a\r\nb"));
        // The colour written as a negative decimal reads back as the unsigned value 0x80000008.
        QCOMPARE(doc.blocks.item("id2")->textColour(), 0x80000008u);
        const QString out = m_dir.filePath("round-out.kqm");
        QVERIFY(doc.save(out));
        // Saving the loaded document reproduces the file byte for byte and leaves the document
        // unmodified.
        QCOMPARE(readAll(out), file);
        QVERIFY(!doc.isModified());
    }

    // A load replaces the document's state. It sets the file, the folder with a trailing slash and
    // the window caption, and clears the modified flag. It selects the last block read and makes
    // the one before it the previous block.
    void loadSetsTheDocumentState()
    {
        const QByteArray file = fileOf({blockRecord("id1", 2, "10", "10", 90, 32, 0, 0, 0, "START"),
                                        blockRecord("id2", 2, "10", "100", 80, 30, 0, 0, 0, "STOP")},
                                       {"id1,id2", ""});
        const QString path = write("state.kqm", file);
        Document doc;
        attach(doc);
        doc.setModified(true);
        QVERIFY(doc.load(path));
        QCOMPARE(doc.projectFile(), path);
        QCOMPARE(doc.projectFolder(), m_dir.path() + "/");
        QCOMPARE(doc.windowCaption(), "Vuriz Program - " + path);
        QVERIFY(!doc.isModified());
        QCOMPARE(doc.selectedIndex(), 2);
        QCOMPARE(doc.previousIndex(), 1);
        // A START block's caption is "Start", not its action text.
        QCOMPARE(doc.blocks.item("id1")->caption(), QString("Start"));
        QVERIFY(doc.blocks.item("id2")->isVisible());
        QCOMPARE(doc.blocks.findBlockByAction("STOP"), doc.blocks.item(2));
        QVERIFY(doc.connectors.item(1)->drawing().lineShown);

        // Loading again restarts the surface and connector indices.
        QVERIFY(doc.load(path));
        // Reading two blocks and one connector again gives last indices 2 and 1, not 4 and 2.
        QCOMPARE(doc.lastShapeIndex(), 2);
        QCOMPARE(doc.lastLineIndex(), 1);
    }

    void numbersAndTextsOnReading()
    {
        // LEFT -30 reads as 30 (absolute value), TOP -30 stays; counts followed by any text
        // still read; [\N] in any case is a line break; a connector splits at its first comma.
        QByteArray file = fileOf({blockRecord("id1", 0, "-30", "-30", 90, 30, 0, 255, 0, "TIMER", {"x[\\N]y"}),
                                  blockRecord("id2,x", 0, "0", "0", 90, 30, 0, 0, 0, "STOP")},
                                 {"id1,id2,x", "a caption, with comma"});
        // Only the number at the start of a count line matters here, and the rest of the line may
        // be other text or nothing.
        file.replace("2       \t <--SHAPES", "2 blocks of mine");
        file.replace("1       \t <--LINES", "1");
        const QString path = write("numbers.kqm", file);
        Document doc;
        attach(doc);
        QVERIFY(doc.load(path));
        const Block *b = doc.blocks.item("id1");
        // Left is read as its absolute value, so -30 becomes 30, while top keeps its sign.
        QCOMPARE(b->shapeLeft(), 30.f);
        QCOMPARE(b->shapeTop(), -30.f);
        QCOMPARE(b->borderColour(), 255u);
        QCOMPARE(b->param(1), QString("x\r\ny"));
        const Connector *l = doc.connectors.item(1);
        QCOMPARE(l->fromTag(), QString("id1"));
        // The ends split at the first comma only, so the to-tag is "id2,x" and matches the second
        // block's tag.
        QCOMPARE(l->toTag(), QString("id2,x"));
        QCOMPARE(l->caption(), QString("a caption, with comma"));
    }

    // Builds the document in memory and checks the serialized colour lines directly, without a
    // file.
    void colourLinesShareTheirLabel()
    {
        Document doc;
        Block *b = doc.blocks.addBlock(0, "id1", 10, 19);
        b->setTextColour(255);
        b->setBorderColour(0);
        b->setFillColour(0x80000005u);
        const QList<QByteArray> lines = doc.serialize().split('\n');
        // After splitting at LF, entries 8, 9 and 10 are the back, border and text colour lines,
        // and each still ends in CR. 0x80000005 as a signed 32-bit number is 2147483653 −
        // 4294967296 = −2147483643.
        QCOMPARE(lines[8], QByteArray("-2147483643       \t <--BACKCOLOR\r"));
        QCOMPARE(lines[9], QByteArray("0       \t <--BORDERCOLOR\r"));
        QCOMPARE(lines[10], QByteArray("255       \t <--BORDERCOLOR\r"));
    }

    // A line break that would end the line is marked; a lone LF does not end a line, so it is
    // written as it is and comes back unchanged.
    void lineBreaksInParametersComeBack_data()
    {
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CR LF") << QString("a\r\nb") << QString("a\r\nb");
        QTest::newRow("lone LF") << QString("a\nb") << QString("a\nb");
        QTest::newRow("lone LF at both ends") << QString("\nab\n") << QString("\nab\n");
        // A lone CR is a line end in the file, so it comes back as CR LF.
        QTest::newRow("lone CR") << QString("a\rb") << QString("a\r\nb");
        // In the mixed value only the trailing lone CR changes. The lone LF and the CR LF pairs
        // stay as they were.
        QTest::newRow("mixed") << QString("a\n\r\nb\r\n\r") << QString("a\n\r\nb\r\n\r\n");
    }
    // Parameter 2 follows parameter 1, so a wrongly ended line would shift "after" into another
    // parameter.
    void lineBreaksInParametersComeBack()
    {
        QFETCH(QString, param);
        QFETCH(QString, expected);
        Document doc;
        attach(doc);
        Block *b = doc.blocks.addBlock(0, "id1", 10, 19);
        b->action = "OUTPUT";
        b->setParam(1, param);
        b->setParam(2, "after");
        const QString path = m_dir.filePath("breaks.kqm");
        QVERIFY(doc.save(path));
        const QByteArray bytes = readAll(path);
        // Every CR in the saved bytes is the first half of a CR LF, so no lone CR reaches the
        // file.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\r'));
        Document back;
        attach(back);
        QVERIFY(back.load(path));
        QCOMPARE(back.blocks.item("id1")->param(1), expected);
        QCOMPARE(back.blocks.item("id1")->param(2), QString("after"));
        // Saving what was read gives the same file again.
        const QString again = m_dir.filePath("breaks-again.kqm");
        QVERIFY(back.save(again));
        Document third;
        attach(third);
        QVERIFY(third.load(again));
        QCOMPARE(third.blocks.item("id1")->param(1), expected);
        // After one round the value is stable, and the third document serializes to the bytes it
        // was loaded from.
        QCOMPARE(third.serialize(), readAll(again));
        QVERIFY(m_sink.lines.isEmpty());
    }

    // A file with a lone LF in a parameter opens, saves and opens again as the same flowchart:
    // the value, and so the caption and the width made for it, do not change.
    void loneLineFeedSurvivesAResave()
    {
        // Here the LF sits inside the parameter in the file itself. loadBytes later reads the
        // serialized bytes without a file on disk.
        const QByteArray file = fileOf({blockRecord("id1", 0, "10", "20", 90, 30, 0, 0, 0, "OUTPUT", {"first\nsecond"})}, {});
        const QString path = write("lf-resave.kqm", file);
        Document doc;
        attach(doc);
        QVERIFY(doc.load(path));
        const Block *b = doc.blocks.item("id1");
        const QString caption = b->caption();
        const int width = b->shapeWidth();
        const QByteArray saved = doc.serialize();
        // The LF is written unmarked inside the parameter line, which still ends with CR LF.
        QVERIFY(saved.contains("first\nsecond\r\n"));
        Document back;
        attach(back);
        QVERIFY(back.loadBytes(saved, path));
        const Block *c = back.blocks.item("id1");
        QCOMPARE(c->param(1), QString("first\nsecond"));
        QCOMPARE(c->caption(), caption);
        // The width follows the caption made from the parameter, so an equal width shows the value
        // did not change.
        QCOMPARE(c->shapeWidth(), width);
        QCOMPARE(back.serialize(), saved);
    }

    void lineEndingsAndEncoding()
    {
        // A lone CR ends a line; a lone LF belongs to it. Bytes that are not UTF-8 read as
        // Windows-1252, valid UTF-8 as UTF-8.
        QByteArray file = fileOf({blockRecord("id1", 0, "0", "0", 90, 30, 0, 0, 0, "OUTPUT", {"caf\xe9 \x80", "\xc3\xa9t\xc3\xa9"})}, {});
        // The first reserved line now ends with a lone CR, and the tag line holds a lone LF. All
        // later lines must still line up.
        file.replace("-reserved 1-\r\n", "-reserved 1-\r");
        file.replace("id1\r\n", "id\n1\r\n");
        const QString path = write("endings.kqm", file);
        Document doc;
        attach(doc);
        QVERIFY(doc.load(path));
        const Block *b = doc.blocks.item(1);
        // The LF stays part of the tag.
        QCOMPARE(b->tagId(), QString("id\n1"));
        QCOMPARE(b->param(1), QString::fromUtf8("café €"));
        QCOMPARE(b->param(2), QString::fromUtf8("été"));
        QCOMPARE(kqm::decodeLine("\x81\x8d\x8f\x90\x9d"), QString("\u0081\u008d\u008f\u0090\u009d"));
    }

    // Each row gives a damaged file, the numbers of blocks and connectors still read after the
    // failure, and a word that the single error message must contain.
    void loadFailures_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("blocksLeft");
        QTest::addColumn<int>("linesLeft");
        QTest::addColumn<QString>("reason");
        const QByteArray one = blockRecord("id1", 0, "0", "0", 90, 30, 0, 0, 0, "START");
        const QByteArray two = blockRecord("id2", 0, "0", "100", 90, 30, 0, 0, 0, "STOP");
        QByteArray shortFile = fileOf({one}, {});
        // The count announces two blocks while only one record follows.
        shortFile.replace("1       \t <--SHAPES", "2       \t <--SHAPES");
        // The separator lines are read as a second record before the lines run out.
        QTest::newRow("announced block missing") << shortFile << 2 << 0 << "past end";
        // A connector line with no comma cannot be split into its two tags.
        QTest::newRow("no comma") << fileOf({one, two}, {"id1 id2", ""}) << 2 << 0 << "comma";
        QTest::newRow("width out of range")
            << fileOf({blockRecord("id1", 0, "0", "0", 40000, 30, 0, 0, 0, "START")}, {}) << 1 << 0 << "width";
        // Loading compares tags without case, so ID1 clashes with id1, whereas setConnectorCaption
        // compares with case.
        QTest::newRow("duplicate tag in other case")
            << fileOf({one, blockRecord("ID1", 0, "0", "0", 90, 30, 0, 0, 0, "STOP")}, {}) << 1 << 0 << "ID1";
        // The connector to ghost is one of the two left, as addConnector keeps a dangling
        // connector.
        QTest::newRow("connector to a missing block") << fileOf({one, two}, {"id1,id2", "", "id2,ghost", ""}) << 2 << 2 << "ghost";
        // 1E999 overflows a double, and the failure is reported against the width.
        QTest::newRow("width 1E999")
            << fileOf({blockRecord("id1", 0, "0", "0", 90, 30, 0, 0, 0, "START")}, {}).replace("90       \t <--WIDTH", "1E999       \t <--WIDTH")
            << 1 << 0 << "width";
        // 1E39 is above the largest single, about 3.4E38, though a double can hold it.
        QTest::newRow("left beyond single")
            << fileOf({blockRecord("id1", 0, "1E39", "0", 90, 30, 0, 0, 0, "START")}, {}) << 1 << 0 << "left";
        QTest::newRow("colour of 400 digits")
            << fileOf({blockRecord("id1", 0, "0", "0", 90, 30, 0, 0, 0, "START")}, {}).replace("0       \t <--BACKCOLOR", QByteArray(400, '9') + "       \t <--BACKCOLOR")
            << 1 << 0 << "back colour";
        // 4294967296 is 2^32, one past the largest 32-bit colour.
        QTest::newRow("colour out of range")
            << fileOf({blockRecord("id1", 0, "0", "0", 90, 30, 0, 0, 0, "START")}, {}).replace("0       \t <--BACKCOLOR", "4294967296       \t <--BACKCOLOR")
            << 1 << 0 << "back colour";
    }
    // A load that fails part way keeps what it read. It still drops the file name and the window
    // caption and clears the modified flag, unlike a failure in the counts.
    void loadFailures()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, blocksLeft);
        QFETCH(int, linesLeft);
        QFETCH(QString, reason);
        const QString path = write("bad.kqm", file);
        Document doc;
        attach(doc);
        // The file name and the modified flag are set first, so the test can see the failed load
        // clear them.
        doc.setProjectFile("old.kqm");
        doc.setModified(true);
        QVERIFY(!doc.load(path));
        // There must be exactly one message, beginning with the path and CR LF.
        QCOMPARE(m_sink.lines.size(), 1);
        QVERIFY(m_sink.lines[0].startsWith("Error loading: " + path + "\r\n"));
        QVERIFY2(m_sink.lines[0].contains(reason), qPrintable(m_sink.lines[0]));
        QCOMPARE(doc.blocks.count(), blocksLeft);
        QCOMPARE(doc.connectors.count(), linesLeft);
        QVERIFY(!doc.isModified());
        QCOMPARE(doc.projectFile(), QString());
        QCOMPARE(doc.windowCaption(), QString());
    }

    // A file that is not a flowchart, or whose counts are damaged, must not replace the one open:
    // a later Save would write the emptied flowchart over the user's file.
    void damagedCountsKeepTheOpenFlowchart_data()
    {
        // Each row gives a file that fails before any block is read, together with a word from the
        // expected message.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QByteArray one = blockRecord("id1", 0, "0", "0", 90, 30, 0, 0, 0, "START");
        // Replaces the two count lines of a one-block file with the given texts.
        auto counts = [&](const QByteArray &shapes, const QByteArray &lines) {
            QByteArray f = fileOf({one}, {});
            f.replace("1       \t <--SHAPES", shapes);
            f.replace("0       \t <--LINES", lines);
            return f;
        };
        const QString notCount = "is not the";
        const QString range = "out of range";
        QTest::newRow("empty file") << QByteArray() << "past end";
        static const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0";
        QTest::newRow("picture") << QByteArray(png, sizeof png - 1) << notCount;
        QTest::newRow("text") << QByteArray("Dear diary,\r\ntoday I wrote a flowchart.\r\n") << notCount;
        // This line ends the way a count line does but begins with no number.
        QTest::newRow("text with the marker") << counts("Dear diary <--SHAPES", "0       \t <--LINES") << notCount;
        // The lengths 20 and 19 keep the NUL inside the QByteArray, where a C string would end at
        // it.
        QTest::newRow("NUL for a digit") << counts(QByteArray("1\0       \t <--SHAPES", 20), "0       \t <--LINES") << notCount;
        QTest::newRow("NUL first") << counts(QByteArray("\0       \t <--SHAPES", 19), "0       \t <--LINES") << notCount;
        // Unlike "+2" alone or "2X" followed by the label, "1X" with nothing after it is not taken
        // as a count.
        QTest::newRow("1X alone") << counts("1X", "0       \t <--LINES") << notCount;
        // 1e309 is beyond a double. The 400 digits, two billion and 32768 rows are all above
        // 32767, the largest count.
        QTest::newRow("1e309") << counts("1e309       \t <--SHAPES", "0       \t <--LINES") << range;
        QTest::newRow("400 digits") << counts(QByteArray(400, '7') + "       \t <--SHAPES", "0       \t <--LINES") << range;
        QTest::newRow("count of two billion") << counts("2000000000       \t <--SHAPES", "0       \t <--LINES") << range;
        QTest::newRow("32768") << counts("32768", "0       \t <--LINES") << range;
        QTest::newRow("connector count 40000") << counts("1       \t <--SHAPES", "40000       \t <--LINES") << range;
        QTest::newRow("damaged connector count") << counts("1       \t <--SHAPES", "x       \t <--LINES") << notCount;
        QTest::newRow("second line missing") << QByteArray("1       \t <--SHAPES\r\n") << "past end";
    }
    // Loads a good chart, edits it and marks it modified, then fails to load a damaged file. The
    // blocks, the edit, the file name, the caption and the modified flag must all remain, and the
    // damaged file on disk stays as written.
    void damagedCountsKeepTheOpenFlowchart()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        const QString good = m_dir.filePath("good.kqm");
        QVERIFY(writeGoodChart(good));
        Document doc;
        attach(doc);
        QVERIFY(doc.load(good));
        doc.blocks.item("id1")->setParam(1, "edited");
        doc.setModified(true);
        const QString path = write("damaged.kqm", file);
        QVERIFY(!doc.load(path));
        QCOMPARE(m_sink.lines.size(), 1);
        QVERIFY2(m_sink.lines[0].startsWith("Error loading: " + path + "\r\n"), qPrintable(m_sink.lines[0]));
        QVERIFY2(m_sink.lines[0].contains(reason), qPrintable(m_sink.lines[0]));
        QCOMPARE(doc.blocks.count(), 2);
        QCOMPARE(doc.connectors.count(), 1);
        QCOMPARE(doc.blocks.item("id1")->param(1), QString("edited"));
        QCOMPARE(doc.projectFile(), good);
        QCOMPARE(doc.windowCaption(), "Vuriz Program - " + good);
        QVERIFY(doc.isModified());
        QCOMPARE(readAll(path), file);
    }

    // A count line is read as every number line is: the number it begins with, rounded to a
    // whole number, as long as the line still ends as a count line does.
    void countLinesReadByTheNumberRule_data()
    {
        // Each row replaces the two count lines of a file with two blocks and one connector. The
        // last two columns are the counts expected after loading.
        QTest::addColumn<QByteArray>("shapes");
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("connectors");
        const QByteArray sep = "       \t <--";
        QTest::newRow("as written") << "2" + sep + "SHAPES" << "1" + sep + "LINES" << 2 << 1;
        QTest::newRow("letter after the number") << "2X" + sep + "SHAPES" << "1X" + sep + "LINES" << 2 << 1;
        QTest::newRow("plus sign") << "+2" + sep + "SHAPES" << "+1" + sep + "LINES" << 2 << 1;
        QTest::newRow("decimal point") << "2.0" + sep + "SHAPES" << "1.0" + sep + "LINES" << 2 << 1;
        QTest::newRow("exponent") << "2e0" + sep + "SHAPES" << "1E0" + sep + "LINES" << 2 << 1;
        // 2.5 rounds to 2, the even neighbour, and 0.6 rounds to 1.
        QTest::newRow("rounded, halves to even") << "2.5" + sep + "SHAPES" << "0.6" + sep + "LINES" << 2 << 1;
        // &H, in either case, marks a hexadecimal count.
        QTest::newRow("hexadecimal") << "&H2" + sep + "SHAPES" << "&h1" + sep + "LINES" << 2 << 1;
        // Without a label, the number still reads.
        QTest::newRow("alone") << QByteArray("+2") << QByteArray("1.0") << 2 << 1;
        QTest::newRow("another label") << QByteArray("2 blocks") << QByteArray("1 line") << 2 << 1;
        // A negative connector count reads no connector records, and the load still succeeds with
        // no message.
        QTest::newRow("no connectors read") << "2" + sep + "SHAPES" << "-1" + sep + "LINES" << 2 << 0;
    }
    void countLinesReadByTheNumberRule()
    {
        QFETCH(QByteArray, shapes);
        QFETCH(QByteArray, lines);
        QFETCH(int, blocks);
        QFETCH(int, connectors);
        QByteArray file = fileOf({blockRecord("id1", 0, "0", "0", 90, 30, 0, 0, 0, "START"),
                                  blockRecord("id2", 0, "0", "100", 90, 30, 0, 0, 0, "STOP")},
                                 {"id1,id2", ""});
        file.replace("2       \t <--SHAPES", shapes);
        file.replace("1       \t <--LINES", lines);
        const QString path = write("counts.kqm", file);
        Document doc;
        attach(doc);
        // On failure the recorded messages are joined into the assertion text.
        QVERIFY2(doc.load(path), qPrintable(m_sink.lines.join('|')));
        QCOMPARE(doc.blocks.count(), blocks);
        QCOMPARE(doc.connectors.count(), connectors);
        QVERIFY(m_sink.lines.isEmpty());
    }

    // A raw LF stays in the parameter, while the [\n] marker becomes CR LF.
    void loneLineFeedStaysInAParameter()
    {
        QByteArray file = fileOf({blockRecord("id1", 0, "0", "0", 90, 30, 0, 0, 0, "IF_LESS", {"a\nb", "c[\\n]d"})}, {});
        const QString path = write("lf.kqm", file);
        Document doc;
        attach(doc);
        QVERIFY(doc.load(path));
        QCOMPARE(doc.blocks.item("id1")->param(1), QString("a\nb"));
        QCOMPARE(doc.blocks.item("id1")->param(2), QString("c\r\nd"));
        QVERIFY(m_sink.lines.isEmpty());
    }

    // A file that does not exist fails quietly and changes nothing. A folder given as the file is
    // an error that empties the blocks and reports once.
    void missingFileAndFolder()
    {
        Document doc;
        attach(doc);
        doc.blocks.addBlock(0, "id1", 0, 0);
        doc.setProjectFile("keep.kqm");
        doc.setWindowCaption("keep");
        QVERIFY(!doc.load(m_dir.filePath("nope.kqm")));
        QCOMPARE(doc.blocks.count(), 1);
        QCOMPARE(doc.projectFile(), QString("keep.kqm"));
        QCOMPARE(doc.windowCaption(), QString("keep"));
        QVERIFY(m_sink.lines.isEmpty());

        QVERIFY(!doc.load(m_dir.path()));
        QCOMPARE(doc.blocks.count(), 0);
        QCOMPARE(m_sink.lines.size(), 1);
        QVERIFY(m_sink.lines[0].startsWith("Error loading: " + m_dir.path() + "\r\n"));
    }

    void millionLinesFailCleanly()
    {
        // The largest counts a file can announce, then a million lines of which the connector
        // records are garbage: the load ends with a message (not by exhausting memory), and the
        // blocks read stay.
        QByteArray file = "32767\r\n32767\r\n";
        // Reserving about 4 MB up front avoids regrowing the buffer while a million short lines
        // are appended.
        file.reserve(4 * 1000 * 1000);
        int lines = 2;
        // Each record is 27 lines, the tag and 26 lines of "1", matching blockRecord's layout. 2 +
        // 32767 × 27 = 884,711 lines, and the next loop fills the rest up to a million.
        for (int k = 0; k < 32767; ++k) {
            file += "t" + QByteArray::number(k) + "\r\n";
            for (int i = 0; i < 26; ++i)
                file += "1\r\n";
            lines += 27;
        }
        // These lines hold no comma, so the first connector record fails.
        for (; lines < 1000000; ++lines)
            file += "1\r\n";
        const QString path = write("million.kqm", file);
        Document doc;
        attach(doc);
        QVERIFY(!doc.load(path));
        // Every block has the unknown kind 1: reported once, not 32767 times.
        QCOMPARE(m_sink.lines.size(), 2);
        QCOMPARE(m_sink.lines[0], QString("wrong setting to Shape property: 1"));
        QVERIFY2(m_sink.lines[1].contains("comma"), qPrintable(m_sink.lines[1]));
        // All 32767 blocks stay loaded, and no connector was read.
        QCOMPARE(doc.blocks.count(), 32767);
        QCOMPARE(doc.connectors.count(), 0);
    }

    // A missing folder makes the save fail. The error goes to the prompter with only an Ok button,
    // and the document stays modified.
    void saveFailureKeepsStateAndReports()
    {
        Document doc;
        attach(doc);
        doc.blocks.addBlock(0, "id1", 0, 0);
        QVERIFY(doc.isModified());
        QVERIFY(!doc.save(m_dir.filePath("no/such/folder/x.kqm")));
        QCOMPARE(m_prompter.asked.size(), 1);
        QVERIFY(m_prompter.asked[0].text.startsWith("Error on SAVE_FILE: "));
        QCOMPARE(m_prompter.asked[0].buttons, PromptButtons::Ok);
        QVERIFY(doc.isModified());

        // A target that cannot be replaced leaves what was there untouched.
        const QString existing = write("existing.kqm", kEmpty);
        // The target is a folder. The save must fail without removing it and without touching the
        // neighbouring existing.kqm.
        QDir(m_dir.path()).mkpath("existing.kqm.dir");
        QVERIFY(!doc.save(m_dir.filePath("existing.kqm.dir")));
        QCOMPARE(readAll(existing), kEmpty);
        QVERIFY(QFileInfo(m_dir.filePath("existing.kqm.dir")).isDir());
        QVERIFY(doc.isModified());
    }

    // A save that runs out of room says why and names the file; the file it was to replace stays
    // as it was. Below the size of the writer's buffer the failure shows only when the buffer goes
    // out; above it the first write stops part way.
    void saveOntoAFullDiskSaysWhy_data()
    {
        // One block stays below the writer's buffer, while 80 blocks with 200-character parameters
        // pass 16384 bytes.
        QTest::addColumn<int>("blocks");
        QTest::newRow("small flowchart") << 1;
        QTest::newRow("larger than a buffer") << 80;
    }
    void saveOntoAFullDiskSaysWhy()
    {
        QFETCH(int, blocks);
        QTemporaryDir dir;
        const QString path = dir.filePath("full.kqm");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(kEmpty);
        old.close();
        Document doc;
        attach(doc);
        for (int i = 1; i <= blocks; ++i)
            doc.blocks.addBlock(0, "id" + QString::number(i), 0, 0)->setParam(1, QString(200, u'x'));
        // Checks that each row's size lands on the side of the buffer its name claims.
        QVERIFY(doc.serialize().size() > (blocks > 1 ? 16384 : 300));
        bool saved = true;
        {
            // The old file already holds kEmpty.size() bytes, so no write can grow a file past it.
            // The inner scope lifts the limit before the assertions run.
            FileSizeLimit limit(kEmpty.size());
            QVERIFY(limit.isSet());
            saved = doc.save(path);
        }
        QVERIFY(!saved);
        QCOMPARE(m_prompter.asked.size(), 1);
        // The message names the path and the system's text for EFBIG, which is the error that an
        // ignored SIGXFSZ leaves.
        QCOMPARE(m_prompter.asked[0].text,
                 "Error on SAVE_FILE: " + path + ": " + QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(readAll(path), kEmpty);
        QVERIFY(doc.isModified());
        // Only the original file is left, with no temporary copy beside it, hidden files included.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"full.kqm"});
    }

    // A save killed between the two last steps of its commit leaves a whole copy under the
    // temporary name (the file's name, a dot, six letters) and its note of the save under way. The
    // next save of that file gives such a copy a name that says what it is. Nothing else beside
    // the file is touched: not a user's own "x.kqm.backup", nor a look-alike no note vouches for.
    void interruptedSaveCopiesAreNamed()
    {
        // The notes of saves under way live below the root folder, which must exist first.
        QVERIFY(QDir().mkpath(rootFolder()));
        QTemporaryDir dir;
        auto put = [&](const QString &name, const QByteArray &bytes) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        put("x.kqm", kEmpty);
        put("x.kqm.fXebIm", "newest save");
        // Records a note that a save of x.kqm with these bytes is under way.
        QVERIFY(!savejournal::begin(dir.filePath("x.kqm"), "newest save").isEmpty());
        // A note of another file, or of other bytes, vouches for nothing here.
        QVERIFY(!savejournal::begin(dir.filePath("y.kqm"), kEmpty).isEmpty());
        QVERIFY(!savejournal::begin(dir.filePath("x.kqm"), "other bytes").isEmpty());
        // These names are close to a copy's name but differ. Some have a digit among the six
        // characters, some have five or seven characters, and others have another base name or no
        // dot.
        const QStringList others = {"x.kqm.backup", "x.kqm.Backup", "x.kqm.AbCdEf", "x.kqm.fXebI1", "x.kqm.fXebImm",
                                    "x.kqm.fXebI", "y.kqm.fXebIm", "x.kqmxfXebIm", "xx.kqm.fXebIm"};
        for (const QString &name : others)
            put(name, name.startsWith("x.kqm.") && name.size() == 12 ? kEmpty : name.toUtf8());
        QVERIFY(QDir(dir.path()).mkdir("x.kqm.Folder"));
        // A link named like a neighbour of x.kqm, pointing at y.kqm's copy.
        QVERIFY(QFile::link(dir.filePath("y.kqm.fXebIm"), dir.filePath("x.kqm.Linked")));
        const QString kept = dir.filePath("x.kqm.LinkIt");
        QVERIFY(QFile::link(dir.filePath("x.kqm.fXebIm"), kept)); // a link to the vouched bytes is not the copy

        Document doc;
        attach(doc);
        doc.blocks.addBlock(0, "id1", 0, 0);
        // The save renames the copy vouched for into the named file, keeps its bytes, writes the
        // new x.kqm and raises no prompt.
        QVERIFY(doc.save(dir.filePath("x.kqm")));
        QCOMPARE(readAll(dir.filePath("x (interrupted save fXebIm).kqm")), QByteArray("newest save"));
        QVERIFY(!QFileInfo::exists(dir.filePath("x.kqm.fXebIm")));
        for (const QString &name : others)
            QCOMPARE(readAll(dir.filePath(name)), name.startsWith("x.kqm.") && name.size() == 12 ? kEmpty : name.toUtf8());
        QVERIFY(QFileInfo(dir.filePath("x.kqm.Folder")).isDir());
        QVERIFY(QFileInfo(dir.filePath("x.kqm.Linked")).isSymLink());
        QVERIFY(QFileInfo(kept).isSymLink());
        QCOMPARE(readAll(dir.filePath("x.kqm")), doc.serialize());
        // The count is the nine others plus x.kqm, the renamed copy, the folder and two links.
        // System is needed to list x.kqm.LinkIt, whose target has just been renamed away.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
                 others.size() + 5);
        QVERIFY(m_prompter.asked.isEmpty());

        // The notes of x.kqm are taken back; y.kqm's waits for a save of y.kqm. A save that ends
        // leaves no note of its own.
        const QDir notes(rootPath("System\\Saves under way"));
        // One note remains, the one for y.kqm.
        QCOMPARE(notes.entryList(QDir::Files).size(), 1);
        QVERIFY(doc.save(dir.filePath("y.kqm")));
        QCOMPARE(notes.entryList(QDir::Files).size(), 0);
    }

    // A place far beyond anything a screen shows is still a valid single (3E9, 3.4E38): the file
    // loads, and the connector leaves and enters the sides that face the other block.
    void blocksFarAway_data()
    {
        // The second block's left and top are given as text, and start and end are the expected
        // points of the connector from the first block.
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<QByteArray>("top");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");
        // 3E9 rounded to a single, the value the block's position holds.
        const double far = 3e9f;
        QTest::newRow("right") << QByteArray("3E9") << QByteArray("100") << QPointF(200, 125) << QPointF(far, 125);
        // "-3E9" as left reads as 3E9, so this row expects the same points as "right".
        QTest::newRow("right, left read as its size") << QByteArray("-3E9") << QByteArray("100") << QPointF(200, 125)
                                                      << QPointF(far, 125);
        QTest::newRow("below") << QByteArray("100") << QByteArray("3E9") << QPointF(150, 150) << QPointF(150, far);
        // The far block's bottom is summed in single precision. Near 3E9 singles are 256 apart, so
        // adding 50 leaves -3e9f unchanged.
        QTest::newRow("above") << QByteArray("100") << QByteArray("-3E9") << QPointF(150, 100)
                               << QPointF(150, double(-3e9f + 50.0f));
        QTest::newRow("largest single") << QByteArray("3.4E38") << QByteArray("100") << QPointF(200, 125)
                                        << QPointF(double(3.4e38f), 125);
    }
    // The first block sits at (100,100) and is 100×50, so its centre is (150,125). Its right side
    // is at 200, its bottom at 150 and its top at 100.
    void blocksFarAway()
    {
        QFETCH(QByteArray, left);
        QFETCH(QByteArray, top);
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        const QByteArray file = fileOf({blockRecord("id1", 0, "100", "100", 100, 50, 255, 0, 0, "START"),
                                        blockRecord("id2", 0, left, top, 100, 50, 255, 0, 0, "STOP")},
                                       {"id1,id2", ""});
        Document doc;
        attach(doc);
        QVERIFY(doc.load(write("far.kqm", file)));
        QVERIFY(m_sink.lines.isEmpty());
        const ConnectorDrawing &d = doc.connectors.item(1)->drawing();
        QCOMPARE(d.p1, start);
        QCOMPARE(d.p2, end);
    }

    // Without the GUI, the load keeps actions and connector captions but makes no block captions
    // or surfaces, so the surface index lookup gives -1.
    void recordOnlyLoad()
    {
        const QByteArray file = fileOf({blockRecord("id1", 92, "300", "300", 200, 30, 255, 0, 0, "STOP"),
                                        blockRecord("id2", 0, "300", "300", 200, 30, 255, 0, 0, "START")},
                                       {"id2,id1", "c"});
        const QString path = write("records.kqm", file);
        Document doc;
        attach(doc);
        doc.setLoadsGui(false);
        QVERIFY(doc.load(path));
        const Block *b = doc.blocks.item("id1");
        QCOMPARE(b->action, QString("STOP"));
        QCOMPARE(b->caption(), QString());
        QVERIFY(!b->hasSurface());
        QCOMPARE(doc.connectors.item(1)->caption(), QString("c"));
        QCOMPARE(doc.blocks.surfaceIndexOfTag("id1"), -1);
    }

    // Expected texts have no trailing zeros and show negative zero as "0". They give seven
    // significant digits for 1/3 and put 1e8 in exponent form with a two-digit exponent.
    void floatTexts_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 120.f << "120";
        QTest::newRow("negative") << -9.f << "-9";
        QTest::newRow("zero") << 0.f << "0";
        QTest::newRow("negative zero") << -0.f << "0";
        QTest::newRow("half") << 12.5f << "12.5";
        QTest::newRow("below one") << 0.5f << "0.5";
        QTest::newRow("seven digits") << 1234.567f << "1234.567";
        QTest::newRow("third") << (1.f / 3.f) << "0.3333333";
        QTest::newRow("large") << 1e8f << "1E+08";
    }
    void floatTexts()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(kqm::floatText(value), text);
    }
};

QTEST_GUILESS_MAIN(TestKqmFile)
#include "tst_kqmfile.moc"
