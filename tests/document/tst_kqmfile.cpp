// Reading and writing Plovaprogram files.
#include <QtTest>
#include <QTemporaryDir>

#include "document/document.h"
#include "document/kqmformat.h"
#include "shell/messages.h"
#include "shell/prompter.h"

using namespace qv;

namespace {

const QByteArray kEmpty = "0       \t <--SHAPES\r\n"
                          "0       \t <--LINES\r\n"
                          "  \r\n"
                          "---- LINES ---- from,to ----\r\n";

QByteArray blockRecord(const QByteArray &tag, int type, const QByteArray &left, const QByteArray &top, int w, int h,
                       qint32 back, qint32 border, qint32 text, const QByteArray &action,
                       const QList<QByteArray> &params = {})
{
    const QByteArray sep = "       \t <--";
    QByteArray r = tag + "\r\n";
    r += QByteArray::number(type) + sep + "TYPE\r\n";
    r += left + sep + "LEFT\r\n";
    r += top + sep + "TOP\r\n";
    r += QByteArray::number(w) + sep + "WIDTH\r\n";
    r += QByteArray::number(h) + sep + "HEIGHT\r\n";
    r += QByteArray::number(back) + sep + "BACKCOLOR\r\n";
    r += QByteArray::number(border) + sep + "BORDERCOLOR\r\n";
    r += QByteArray::number(text) + sep + "BORDERCOLOR\r\n";
    r += "-reserved 1-\r\n-reserved 2-\r\n";
    r += action + "\r\n";
    for (int i = 0; i < 15; ++i)
        r += (i < params.size() ? params[i] : QByteArray()) + "\r\n";
    return r;
}

QByteArray fileOf(const QList<QByteArray> &blocks, const QList<QByteArray> &lines)
{
    const QByteArray sep = "       \t <--";
    QByteArray f = QByteArray::number(blocks.size()) + sep + "SHAPES\r\n";
    f += QByteArray::number(lines.size() / 2) + sep + "LINES\r\n";
    for (const auto &b : blocks)
        f += b;
    f += "  \r\n---- LINES ---- from,to ----\r\n";
    for (int i = 0; i + 1 < lines.size(); i += 2)
        f += lines[i] + "\r\nreserved 1\r\n" + lines[i + 1] + "\r\n";
    return f;
}

} // namespace

class TestKqmFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    RecordingMessageSink m_sink;
    ScriptedPrompter m_prompter;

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
    void attach(Document &doc)
    {
        doc.setMessageSink(&m_sink);
        doc.setPrompter(&m_prompter);
    }

private slots:
    void init()
    {
        m_sink.lines.clear();
        m_prompter.asked.clear();
    }

    void emptyFlowchartIsFourLines()
    {
        Document doc;
        attach(doc);
        QCOMPARE(doc.serialize(), kEmpty);
        const QString path = m_dir.filePath("empty.kqm");
        QVERIFY(doc.SAVE_FILE(path));
        QCOMPARE(readAll(path), kEmpty);
        Document back;
        attach(back);
        QVERIFY(back.load_FILE(path));
        QCOMPARE(back.theBlockCollection.Count(), 0);
        QCOMPARE(back.theLineCollection.Count(), 0);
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
        QVERIFY(doc.load_FILE(in));
        QVERIFY(m_sink.lines.isEmpty());
        QCOMPARE(doc.theBlockCollection.Count(), 6);
        QCOMPARE(doc.theLineCollection.Count(), 6);
        QCOMPARE(doc.theBlockCollection.Item("id4")->zParam(1), QString("a\r\nb"));
        QCOMPARE(doc.theBlockCollection.Item("id2")->TextColor(), 0x80000008u);
        const QString out = m_dir.filePath("round-out.kqm");
        QVERIFY(doc.SAVE_FILE(out));
        QCOMPARE(readAll(out), file);
        QVERIFY(!doc.isModified());
    }
};

QTEST_GUILESS_MAIN(TestKqmFile)
#include "tst_kqmfile.moc"
