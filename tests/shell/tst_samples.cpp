#include <QtTest>

#include "engine/enginerig.h"

using namespace qv;
using qv::test::EngineRig;

// The flowcharts the program ships run as their names promise.
class TestSamples : public QObject
{
    Q_OBJECT

    static QString sample(const QString &name)
    {
        return QStringLiteral(QV_SOURCE_DIR "/data/Programming Examples/") + name;
    }

private slots:
    void samplesRun_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("output");
        QTest::newRow("greeting") << QStringLiteral("Greeting.kqm") << QStringList{QStringLiteral("Ada")}
                                  << QStringList{QStringLiteral("What is your name? >Ada"), QStringLiteral("Hello, Ada")};
        QTest::newRow("counting loop") << QStringLiteral("Counting Loop.kqm") << QStringList{}
                                       << QStringList{QStringLiteral("Count: 1"), QStringLiteral("Count: 2"), QStringLiteral("Count: 3"),
                                                      QStringLiteral("Count: 4"), QStringLiteral("Count: 5"), QStringLiteral("Done!")};
        QTest::newRow("sub-program call") << QStringLiteral("Square Call.kqm") << QStringList{QStringLiteral("7")}
                                          << QStringList{QStringLiteral("Type a number: >7"), QStringLiteral("Its square is 49")};
    }

    void samplesRun()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, output);
        EngineRig rig;
        QVERIFY(rig.doc.load_FILE(sample(file)));
        rig.typed = typed;
        rig.runToEnd();
        QVERIFY2(rig.sink.lines.isEmpty(), qPrintable(rig.sink.lines.join(u'\n')));
        QStringList shown = rig.output();
        while (!shown.isEmpty() && shown.last().isEmpty())
            shown.removeLast();
        QCOMPARE(shown, output);
        // A sub-program's STOP brings the caller back.
        QCOMPARE(rig.doc.projectFile(), sample(file));
    }

    void templateLoads()
    {
        Document doc;
        QVERIFY(doc.load_FILE(QStringLiteral(QV_SOURCE_DIR "/data/System/NEW_TEMPLATE.kqm")));
        QCOMPARE(doc.theBlockCollection.Count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestSamples)
#include "tst_samples.moc"
