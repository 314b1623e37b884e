// qvtool run --port: a flowchart run headless drives the board on the given device.
#include "engine/enginerig.h"
#include "support/ptyboard.h"

#include <QtTest>

using qvtest::PtyBoard;

class TestQvtoolPort : public QObject
{
    Q_OBJECT

    QString tool() const { return QStringLiteral(QV_BINARY_DIR "/qvtool"); }

private slots:
    void runDrivesTheBoard()
    {
        PtyBoard pty;
        QTemporaryDir dir;
        const QString chart = dir.filePath("blink.kqm");
        QVERIFY(qv::test::EngineRig::saveChart(
            chart, {"id1 START", "id2 ArDIO-ON|6", "id3 LCDPANEL|Hi|There", "id4 ANALOGINP|A0|a", "id5 OUTPUT|A0 =|a",
                    "id6 STOP", "id1>id2", "id2>id3", "id3>id4", "id4>id5", "id5>id6"}));
        QProcess p;
        p.start(tool(), {"run", "--port", pty.path(), chart});
        QVERIFY(p.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 20000);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(pty.waitForBytes(5 + 18 + 18));
        QCOMPARE(pty.received(), QByteArray("a000\n4Hi              \n5There           \n"));
        QCOMPARE(QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed(), QStringLiteral("A0 = 0"));
    }

    // Twenty thousand commands written as fast as the run goes all reach the board, in order,
    // whether it reads as fast as it can or slowly: the tool waits for them before it ends.
    void burstReachesTheBoard_data()
    {
        QTest::addColumn<int>("readRate");
        QTest::newRow("fast board") << -1;
        QTest::newRow("slow board") << 150000;
    }
    void burstReachesTheBoard()
    {
        QFETCH(int, readRate);
        PtyBoard pty;
        pty.setReadRate(readRate);
        QTemporaryDir dir;
        const QString chart = dir.filePath("burst.kqm");
        const int passes = 10000;
        QVERIFY(qv::test::EngineRig::saveChart(
            chart, {"id1 START", "id2 ArDIO-ON|6", "id3 ArDIO-OFF|6", "id4 ADD|i|1|i", "id5 IF_LESS|i|" + QString::number(passes),
                    "id6 STOP", "id1>id2", "id2>id3", "id3>id4", "id4>id5", "id5>id2 YES", "id5>id6 NO"}));
        QProcess p;
        p.start(tool(), {"run", "--port", pty.path(), chart});
        QVERIFY(p.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 60000);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(p.exitCode() == 0, qPrintable(err));
        QVERIFY(pty.waitForBytes(passes * 10, 20000));
        QCOMPARE(pty.received().size(), qsizetype(passes) * 10);
        QVERIFY(pty.received() == QByteArray("a000\nb000\n").repeated(passes));
    }

    void missingPortFails()
    {
        QTemporaryDir dir;
        const QString chart = dir.filePath("one.kqm");
        QVERIFY(qv::test::EngineRig::saveChart(chart, {"id1 START", "id2 STOP", "id1>id2"}));
        QProcess p;
        p.start(tool(), {"run", "--port", dir.filePath("ttyACM9"), chart});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 1);
        // The tool names the port and the reason; the window's advice (click RESET) is not for it.
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.contains("cannot open the board's port " + dir.filePath("ttyACM9") + ": "), qPrintable(err));
        QVERIFY2(!err.contains("RESET"), qPrintable(err));
    }

    void usage()
    {
        QProcess p;
        p.start(tool(), {"run", "--port"});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 2);
    }
};

QTEST_GUILESS_MAIN(TestQvtoolPort)
#include "tst_qvtoolport.moc"
