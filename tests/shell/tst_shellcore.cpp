#include <QtTest>

#include "base/colourmath.h"
#include "shell/exitflow.h"
#include "base/messagelog.h"
#include "shell/shellstate.h"

using namespace qv;

class TestShellCore : public QObject
{
    Q_OBJECT
private slots:
    void messagesAccumulateInOrder()
    {
        MessageLog log;
        QSignalSpy changed(&log, &MessageLog::changed);
        log.showMessage(QStringLiteral("Block: id3 - NOT CONNECTED!"));
        log.showMessage(QStringLiteral("second"));
        log.showMessage(QString());
        QCOMPARE(log.text(), QStringLiteral("Block: id3 - NOT CONNECTED!\r\nsecond\r\n\r\n"));
        QCOMPARE(changed.count(), 3);
        log.clear();
        QCOMPARE(log.text(), QString());
        log.showMessage(QStringLiteral("fresh"));
        QCOMPARE(log.text(), QStringLiteral("fresh\r\n"));
    }

    void messageCapDropsOldestWholeLines()
    {
        MessageLog log(40);
        for (int i = 0; i < 20; ++i)
            log.showMessage(QStringLiteral("line %1").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(log.text().size() <= 40);
        QVERIFY(log.text().startsWith(QStringLiteral("line "))); // whole lines only
        QVERIFY(log.text().endsWith(QStringLiteral("line 19\r\n")));
        QVERIFY(log.droppedLines() > 0);
        // One message longer than the cap keeps its tail and never grows past the cap.
        log.showMessage(QString(100, u'x') + QStringLiteral("END"));
        QCOMPARE(log.text().size(), 40);
        QVERIFY(log.text().endsWith(QStringLiteral("END\r\n")));
    }

    void exitQuestion_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveResult");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("saves");
        QTest::newRow("not modified: no question") << false << int(PromptAnswer::Cancel) << true << true << 0 << 0;
        QTest::newRow("yes, saved") << true << int(PromptAnswer::Yes) << true << true << 1 << 1;
        QTest::newRow("yes, save cancelled or failed") << true << int(PromptAnswer::Yes) << false << false << 1 << 1;
        QTest::newRow("no") << true << int(PromptAnswer::No) << true << true << 1 << 0;
        QTest::newRow("cancel") << true << int(PromptAnswer::Cancel) << true << false << 1 << 0;
    }

    void exitQuestion()
    {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, saveResult);
        ScriptedPrompter prompter;
        prompter.push(PromptAnswer(answer));
        int saves = 0;
        const bool ends = confirmExit(modified, QString(), prompter, [&] { ++saves; return saveResult; });
        QTEST(ends, "ends");
        QTEST(int(prompter.asked.size()), "questions");
        QTEST(saves, "saves");
    }

    void exitQuestionText()
    {
        Prompt p = saveChangesPrompt(QString());
        QCOMPARE(p.text, QStringLiteral("Project  isn't saved!\r\n\r\nSave changes?"));
        QCOMPARE(p.title, QStringLiteral("Save changes?"));
        QCOMPARE(p.icon, PromptIcon::None);
        QCOMPARE(p.buttons, PromptButtons::YesNoCancel);
        p = saveChangesPrompt(QStringLiteral("C:\\Plovaprogram\\traffic.kqm"));
        QCOMPARE(p.text, QStringLiteral("Project traffic.kqm isn't saved!\r\n\r\nSave changes?"));
        QCOMPARE(saveChangesPrompt(QStringLiteral("/home/u/Plovaprogram/a b.kqm")).text.left(20),
                 QStringLiteral("Project a b.kqm isn'"));
    }

    void colourParts()
    {
        const RgbParts p = splitColour(int32_t(0x00FF8040));
        QCOMPARE(p.red, 0x40);
        QCOMPARE(p.green, 0x80);
        QCOMPARE(p.blue, 0xFF);
        // A system colour reads as a negative number: its blue part is negative.
        QVERIFY(splitColour(int32_t(0x8000000F)).blue < 0);
        QCOMPARE(twipsToPixels(735), 49);
        QCOMPARE(pixelsToTwips(81), 1215);
        QVERIFY(isSystemColour(0x8000000Fu));
        QVERIFY(!isSystemColour(0x00FFFFFFu));
    }

    void shades()
    {
        const QList<ShadeLine> lines = shadeLines(rgbValue(100, 50, 0), 2.75, 56);
        QCOMPARE(lines.size(), 41);
        // Lightest above, the colour itself at row sm, black at the bottom.
        QCOMPARE(lines.at(19).y, 56 - 20 * 2.75);
        QCOMPARE(lines.at(19).colour, rgbValue(255, 255, 255));
        QCOMPARE(lines.at(20).y, 56.0);
        QCOMPARE(lines.at(20).colour, rgbValue(100, 50, 0));
        QCOMPARE(lines.last().colour, rgbValue(0, 0, 0));
        // Halves go to the even neighbour: 100 + 155/20 = 107.75 -> 108; 50 + 205/20*2 = 70.5 -> 70.
        QCOMPARE(lines.at(0).colour, rgbValue(108, 60, 13));
        QCOMPARE(lines.at(1).colour & 0xFF00u, uint32_t(70) << 8);
    }

    void captions()
    {
        const ShellState s;
        QCOMPARE(s.mainCaption(), QStringLiteral("Quorvel 6 Build: 17032024 Version 5.0"));
        QCOMPARE(s.loadCaption(), QStringLiteral("Quorvel 6  Build: 17032024.  Version 5.0"));
        QCOMPARE(s.versionLabel(), QStringLiteral("Quorvel 6.0 Ver 5.0"));
        QCOMPARE(s.firstWelcomeCaption(), QStringLiteral("Welcome to Quorvel 6 Ver 5.0"));
        QCOMPARE(s.welcomeCaption(), QStringLiteral("Welcome  to Tessaly 6 Ver 5.0"));
        QCOMPARE(s.robotDirection, QStringLiteral("rRG"));
        QVERIFY(s.mrfReady && s.gridOn && !s.autoConnectOn && s.showConnectWarnings && !s.portOpen);
    }
};

QTEST_GUILESS_MAIN(TestShellCore)
#include "tst_shellcore.moc"
