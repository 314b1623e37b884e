/*
 * Checks the exit confirmation logic and the fixed texts of ShellState without any window.
 * exitQuestion queues one answer in a ScriptedPrompter and passes confirmExit a save callback that
 * counts its calls and returns the row's saveResult. Each row then gives whether the exit goes
 * ahead, how many questions were asked and how many saves ran. exitQuestionText checks the prompt
 * built from an empty name and from full paths, and captions checks the texts and flags a default
 * ShellState starts with.
 */
#include <QtTest>

#include "shell/exitflow.h"
#include "shell/shellstate.h"

using namespace qv;

class TestShellCore : public QObject
{
    Q_OBJECT
private slots:
    void exitQuestion_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveResult");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("saves");
        // When nothing is modified the queued Cancel is never read: no question, no save, and the
        // exit goes ahead.
        QTest::newRow("not modified: no question") << false << int(PromptAnswer::Cancel) << true << true << 0 << 0;
        QTest::newRow("yes, saved") << true << int(PromptAnswer::Yes) << true << true << 1 << 1;
        // Yes runs the save, but a save that returns false keeps the program running.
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
        // An empty file name, as for a project that was never saved; the callback returns the
        // row's saveResult.
        const bool ends = confirmExit(modified, QString(), prompter, [&] { ++saves; return saveResult; });
        QTEST(ends, "ends");
        QTEST(int(prompter.asked.size()), "questions");
        QTEST(saves, "saves");
    }

    void exitQuestionText()
    {
        Prompt p = saveChangesPrompt(QString());
        // With no name the text has two spaces after "Project", since the name goes between single
        // spaces; the two parts are separated by a blank line written as CRLF pairs.
        QCOMPARE(p.text, QStringLiteral("Project  isn't saved!\r\n\r\nSave changes?"));
        QCOMPARE(p.title, QStringLiteral("Save changes?"));
        QCOMPARE(p.icon, PromptIcon::None);
        QCOMPARE(p.buttons, PromptButtons::YesNoCancel);
        // Only the file name of a backslash path appears in the text.
        p = saveChangesPrompt(QStringLiteral("C:\\Plovaprogram\\traffic.kqm"));
        QCOMPARE(p.text, QStringLiteral("Project traffic.kqm isn't saved!\r\n\r\nSave changes?"));
        // A slash path gives its last part, and a space inside the name is kept; only the first 20
        // characters are compared.
        QCOMPARE(saveChangesPrompt(QStringLiteral("/home/u/Plovaprogram/a b.kqm")).text.left(20),
                 QStringLiteral("Project a b.kqm isn'"));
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
        QVERIFY(s.recentFilesReady && !s.portOpen);
    }
};

QTEST_GUILESS_MAIN(TestShellCore)
#include "tst_shellcore.moc"
