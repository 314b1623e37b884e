// `cmake --install` as a user runs it: the program, qvtool, the data and a desktop entry land in
// the prefix, and the installed program lays out a fresh user's root folder from that data.
#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void installAndFirstStart()
    {
        QTemporaryDir dir;
        const QString prefix = dir.filePath("prefix");
        QProcess install;
        install.start(QStringLiteral("cmake"), {"--install", QStringLiteral(QV_BINARY_DIR), "--prefix", prefix});
        if (!install.waitForStarted(20000))
            QSKIP("cmake is not available");
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        for (const char *f : {"bin/quorvel", "bin/qvtool", "share/quorvel/System/NEW_TEMPLATE.kqm",
                              "share/quorvel/Programming Examples/Greeting.kqm", "share/applications/quorvel.desktop"})
            QVERIFY2(QFileInfo::exists(prefix + "/" + f), f);
        QFile desktop(prefix + "/share/applications/quorvel.desktop");
        QVERIFY(desktop.open(QIODevice::ReadOnly));
        const QByteArray entry = desktop.readAll();
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        QVERIFY(entry.contains("\nExec=quorvel\n"));

        // A fresh user: no root folder. The user's own file in a root that exists stays.
        const QString root = dir.filePath("home/Plovaprogram");
        QVERIFY(QDir().mkpath(root + "/System"));
        {
            QFile own(root + "/System/webservices.ini");
            QVERIFY(own.open(QIODevice::WriteOnly));
            own.write("mine");
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUORVEL_ROOT", root);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(prefix + "/bin/quorvel", {});
        QVERIFY(program.waitForStarted(20000));
        // The root is laid out before the first window shows; its last file may still be on its way.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(root + "/Programming Examples/Greeting.kqm")
                                     && QFileInfo::exists(root + "/System/NEW_TEMPLATE.kqm")
                                     && QFileInfo(root + "/Data Files").isDir(),
                                 30000);
        program.kill();
        program.waitForFinished(10000);
        QFile own(root + "/System/webservices.ini");
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), QByteArray("mine"));
    }

    // Started where there is no display at all, the program says so in one line and fails.
    void noDisplay()
    {
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(v));
        env.insert("QUORVEL_ROOT", dir.filePath("root"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QV_BINARY_DIR "/quorvel"), {});
        QVERIFY(program.waitForStarted(20000));
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(err.count(u'\n'), 1);
        QVERIFY2(err.contains("no display") && err.endsWith('\n'), qPrintable(err));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
