// qvtool resave as a black box, and the program's own New template.
#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "document/document.h"

using namespace qv;

// Each test runs the built qvtool as a separate process and writes its output files into a
// temporary directory that is shared by all the tests.
class TestQvtool : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    const QString m_tool = QStringLiteral(QV_BINARY_DIR "/qvtool");
    const QString m_template = QStringLiteral(QV_SOURCE_DIR "/data/System/NEW_TEMPLATE.kqm");

    // Returns the tool's exit code. It returns -1 if the tool runs past 30 seconds or ends by a
    // signal, so a crash never matches an expected 0, 1 or 2. Standard error is read only when err
    // is given.
    int run(const QStringList &args, QByteArray *err = nullptr, rlim_t fileSizeLimit = RLIM_INFINITY)
    {
        QProcess p;
        // A limit on the size of the files the tool writes (ulimit -f): a full disk as far as it can
        // tell. The signal that comes with it is left as a shell leaves it: ending the process.
        if (fileSizeLimit != RLIM_INFINITY)
            p.setChildProcessModifier([fileSizeLimit] {
                // Runs in the child before exec. Only the soft limit is lowered, and the hard
                // limit read back here is kept.
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = fileSizeLimit;
                setrlimit(RLIMIT_FSIZE, &limit);
                // An ignored SIGXFSZ would survive exec, so the test runner's own disposition
                // could otherwise reach the tool.
                std::signal(SIGXFSZ, SIG_DFL);
            });
        p.start(m_tool, args);
        if (!p.waitForFinished(30000))
            return -1;
        if (err)
            *err = p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // Failure to open is not checked, so a missing file reads as an empty array; the "new file"
    // row of the full-disk test relies on this.
    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private slots:
    void initTestCase()
    {
        // Skipping in initTestCase skips every test in the class, including the template check
        // that does not run the tool.
        if (!QFileInfo::exists(m_tool))
            QSKIP("qvtool is not built");
    }

    void templateIsStartJoinedToStop()
    {
        Document doc;
        QVERIFY(doc.load(m_template));
        // The template holds exactly two blocks and one connector, so item(1) below is that single
        // connector.
        QCOMPARE(doc.blocks.count(), 2);
        const Block *start = doc.blocks.findBlockByAction("START");
        const Block *stop = doc.blocks.findBlockByAction("STOP");
        QVERIFY(start && stop);
        QCOMPARE(start->caption(), QString("Start"));
        QCOMPARE(doc.connectors.count(), 1);
        QCOMPARE(doc.connectors.item(1)->fromTag(), start->tagId());
        QCOMPARE(doc.connectors.item(1)->toTag(), stop->tagId());
    }

    void resaveKeepsAProgramFileByteForByte()
    {
        const QString out = m_dir.filePath("template-out.kqm");
        // Loading and saving the template must reproduce it byte for byte.
        QCOMPARE(run({"resave", m_template, out}), 0);
        QCOMPARE(bytesOf(out), bytesOf(m_template));
    }

    void resaveReportsLoadFailures()
    {
        QByteArray err;
        const QString out = m_dir.filePath("never.kqm");
        QCOMPARE(run({"resave", m_dir.filePath("missing.kqm"), out}, &err), 1);
        QVERIFY(err.contains("Error loading: "));
        QVERIFY(!QFileInfo::exists(out));

        const QString bad = m_dir.filePath("bad.kqm");
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A file that ends after three lines fails to load, and its path appears in the message.
        f.write("1\r\n0\r\nid1\r\n");
        f.close();
        QCOMPARE(run({"resave", bad, out}, &err), 1);
        QVERIFY(err.contains("Error loading: " + bad.toLocal8Bit()));
        QVERIFY(!QFileInfo::exists(out));

        // A missing output argument gives exit code 2, which is distinct from the 1 of a load
        // failure.
        QCOMPARE(run({"resave", bad}), 2);
    }

    // A message quoting the file is printed whole, its control characters shown as \xHH.
    void loadErrorsArePrintedWhole()
    {
        // One block record: a tag, a type of 0, seven numeric lines, two reserved lines, the
        // action, then fifteen empty CRLF lines, for 27 lines in all.
        auto record = [](const QByteArray &tag, const QByteArray &action) {
            const QByteArray sep = "       \t <--";
            QByteArray r = tag + "\r\n0" + sep + "TYPE\r\n";
            for (const char *label : {"LEFT", "TOP", "WIDTH", "HEIGHT", "BACKCOLOR", "BORDERCOLOR", "BORDERCOLOR"})
                r += "50" + sep + label + "\r\n";
            r += "-reserved 1-\r\n-reserved 2-\r\n" + action + "\r\n" + QByteArray(15, '\n').replace("\n", "\r\n");
            return r;
        };
        const QString bad = m_dir.filePath("nul-tag.kqm");
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The explicit length of 8 keeps the embedded NUL and the bytes after it. The two tags
        // differ only in letter case.
        f.write("2       \t <--SHAPES\r\n0       \t <--LINES\r\n" + record(QByteArray("i\0d1\x1b[2J", 8), "START")
                + record(QByteArray("I\0D1\x1b[2j", 8), "STOP") + "  \r\n---- LINES ---- from,to ----\r\n");
        f.close();
        QByteArray err;
        QCOMPARE(run({"resave", bad, m_dir.filePath("never.kqm")}, &err), 1);
        QVERIFY2(err.contains("Error loading: " + bad.toLocal8Bit() + "\r\nLine 30: "), err.constData());
        QVERIFY2(err.contains("\"I\\x00D1\\x1B[2j\" is used by another block.\n"), err.constData());
    }

    void resaveNamesTheFileItCannotWrite()
    {
        QByteArray err;
        const QString out = m_dir.filePath("no/such/folder/out.kqm");
        QCOMPARE(run({"resave", m_template, out}, &err), 1);
        QVERIFY2(err.contains("cannot write " + out.toLocal8Bit() + ": "), err.constData());
        // The message names the path with its reason instead of a generic save error.
        QVERIFY2(!err.contains("Error on SAVE_FILE"), err.constData());
        QVERIFY(!QFileInfo::exists(out));
    }

    // Out of room: the tool fails, names the file and gives the system's reason; a file already
    // there keeps its bytes, and no new one is left under the name, not even a cut-off copy.
    void resaveOntoAFullDisk_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("new file") << QByteArray();
        QTest::newRow("file already there") << QByteArray("0       \t <--SHAPES\r\n");
    }
    void resaveOntoAFullDisk()
    {
        QFETCH(QByteArray, before);
        QByteArray err;
        const QString out = m_dir.filePath("full.kqm");
        // Both rows use the same name, so whatever the previous row left there is removed first.
        QFile::remove(out);
        if (!before.isEmpty()) {
            // The file is closed at the end of this block, so its bytes are on disk before the
            // tool starts.
            QFile f(out);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        // A limit of 100 bytes lets the 21-byte existing file stand but stops the tool before the
        // whole template is written.
        QCOMPARE(run({"resave", m_template, out}, &err, 100), 1);
        QVERIFY2(err.contains("cannot write " + out.toLocal8Bit() + ": " + std::strerror(EFBIG) + "\n"), err.constData());
        // The file exists afterwards only in the row that created it beforehand.
        QCOMPARE(QFileInfo::exists(out), !before.isEmpty());
        QCOMPARE(bytesOf(out), before);
    }
};

QTEST_MAIN(TestQvtool)
#include "tst_qvtool.moc"
