#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>

#include "enginerig.h"

using namespace qv;
using namespace qv::test;

// qvtool run as a black box: the flowchart file in, console on stdin/stdout, messages on stderr.
class TestQvtoolRun : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    struct Result
    {
        int code = -1;
        QString out;
        QString err;
    };

    Result run(const QString &file, const QByteArray &input = {})
    {
        QProcess p;
        p.start(QStringLiteral(QV_BINARY_DIR "/qvtool"), {"run", file});
        if (!p.waitForStarted(10000))
            return {};
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError())};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (!QFile::exists(QStringLiteral(QV_BINARY_DIR "/qvtool")))
            QSKIP("qvtool is not built");
    }

    void inputThenOutput()
    {
        const QString f = m_dir.filePath("greet.kqm");
        QVERIFY(EngineRig::saveChart(f, {"id1 START", "id2 INPUT|Name|n", "id3 OUTPUT|Hi|n", "id4 OUTPUT|x|undefinedvar",
                                         "id5 STOP", "id1>id2", "id2>id3", "id3>id4", "id4>id5"}));
        const Result r = run(f, "Bob\n");
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("Name >Bob\nHi Bob\nx 0\n"));
        QVERIFY2(r.err.contains("Variable: undefinedvar - not defined!\n"), qPrintable(r.err));
        QVERIFY(r.err.contains("Blocks executed: 5\n"));
        QVERIFY(r.err.contains("Blocks per second: "));
    }

    void endOfInputStopsTheRun()
    {
        const QString f = m_dir.filePath("loop.kqm");
        QVERIFY(EngineRig::saveChart(f, {"id1 START", "id2 INPUT|n|n", "id3 OUTPUT|got|n", "id1>id2", "id2>id3", "id3>id2"}));
        const Result r = run(f, "1\n2\n");
        QCOMPARE(r.code, 3);
        QCOMPARE(r.out, QStringLiteral("n >1\ngot 1\nn >2\ngot 2\nn >\n"));
        QVERIFY(r.err.contains("end of input"));
    }

    void missingFile()
    {
        const Result r = run(m_dir.filePath("nothere.kqm"));
        QCOMPARE(r.code, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.contains("nothere.kqm"));
    }
};

QTEST_GUILESS_MAIN(TestQvtoolRun)
#include "tst_qvtoolrun.moc"
