/*
 * Builds a shipped data folder and a root folder in a temporary directory, then checks that laying
 * out the root copies only the files missing from it. It also checks that files the user already
 * has are kept, that the empty subfolders are created, and that the data is found both beside the
 * program and in an installed share folder.
 */
#include <QtTest>
#include <QTemporaryDir>

#include "base/rootfolder.h"

using namespace qv;

// Laying out the root folder from the shipped data.
class TestRootFolder : public QObject
{
    Q_OBJECT

    static bool put(const QString &path, const QByteArray &bytes)
    {
        // Creates the parent folders first, and returns true only if every byte was written.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    static QByteArray get(const QString &path)
    {
        QFile f(path);
        // An unreadable file compares as a marker text, so a failed read shows up in the
        // comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void missingPartsAreLaidOutAndNothingIsReplaced()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath("program/data");
        QVERIFY(put(data + "/System/NEW_TEMPLATE.kqm", "template"));
        QVERIFY(put(data + "/System/webservices.ini", "ini"));
        QVERIFY(put(data + "/Programming Examples/Greeting.kqm", "hello"));
        QCOMPARE(shippedDataFolder(dir.filePath("program")), QDir::cleanPath(data));
        QCOMPARE(shippedDataFolder(dir.filePath("elsewhere")), QString());

        const QString root = dir.filePath("root");
        // The root folder is taken from this environment variable, which stays set for the rest of
        // the process.
        qputenv("QUORVEL_ROOT", root.toLocal8Bit());
        QVERIFY(put(root + "/System/NEW_TEMPLATE.kqm", "the user's own"));
        QString error;
        // Three files ship and the user already has the template, so two are copied and the user's
        // template is left as it was.
        QCOMPARE(layOutRootFolder(data, &error), 2);
        QCOMPARE(error, QString());
        QCOMPARE(get(root + "/System/NEW_TEMPLATE.kqm"), QByteArray("the user's own"));
        QCOMPARE(get(root + "/System/webservices.ini"), QByteArray("ini"));
        QCOMPARE(get(root + "/Programming Examples/Greeting.kqm"), QByteArray("hello"));
        for (const char *sub : {"Data Files", "Media Files", "Maze"})
            QVERIFY(QFileInfo(root + "/" + sub).isDir());
        // A second start copies nothing; a sample the user deleted comes back.
        QCOMPARE(layOutRootFolder(data), 0);
        QVERIFY(QFile::remove(root + "/Programming Examples/Greeting.kqm"));
        QCOMPARE(layOutRootFolder(data), 1);

        // Installed: the data under share/quorvel beside bin.
        const QString prefix = dir.filePath("prefix");
        QVERIFY(put(prefix + "/share/quorvel/System/NEW_TEMPLATE.kqm", "installed"));
        QVERIFY(QDir().mkpath(prefix + "/bin"));
        QCOMPARE(shippedDataFolder(prefix + "/bin"), QDir::cleanPath(prefix + "/share/quorvel"));
    }
};

QTEST_GUILESS_MAIN(TestRootFolder)
#include "tst_rootfolder.moc"
