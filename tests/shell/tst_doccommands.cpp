/*
 * Tests the document commands New, Open in its variants, Save, Save As, the recent-files list and
 * the recent panel. A fake host stands in for the file dialogs and the welcome screen, a scripted
 * prompter answers the questions in order, and QUORVEL_ROOT points the root folder at a fresh
 * temporary directory. init() rebuilds the document, the lists and the commands before every test,
 * so dialog answers, prompts and messages never carry over from one test to the next.
 */
#include <QtTest>
#include <QTemporaryDir>

#include "document/document.h"
#include "shell/doccommands.h"
#include "base/messages.h"
#include "base/prompter.h"
#include "shell/recentfiles.h"
#include "base/rootfolder.h"

using namespace qv;

namespace {

// The fake records the folder and filter each dialog was opened with, so tests can check where a
// dialog starts. It also counts welcome screens.
class FakeHost : public DocCommandHost
{
public:
    QStringList openAnswers, saveAnswers; // taken in order; none left = cancelled
    QStringList openFolders, openFilters, saveFolders;
    int welcomes = 0;

    QString openFileName(const QString &, const QString &folder, const QString &filter) override
    {
        openFolders.append(folder);
        openFilters.append(filter);
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString saveFileName(const QString &, const QString &folder, const QString &) override
    {
        saveFolders.append(folder);
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    void showWelcome() override { ++welcomes; }
};

// Gives an empty array when the file cannot be opened, so a comparison fails instead of the test
// stopping.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDocCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<Document> doc;
    ScriptedPrompter prompter;
    RecordingMessageSink messages;
    FakeHost host;
    std::unique_ptr<RecentFiles> recent;
    std::unique_ptr<RecentPanel> panel;
    // cmds holds references to doc, prompter, messages, host, recent and panel. It is declared
    // last, so it is destroyed before them, and init() rebuilds it each time they are replaced.
    std::unique_ptr<DocCommands> cmds;

    QString rootFile(const QString &name) const { return root->filePath(name); }

    // A saved flowchart with one block, at path.
    QString makeFlowchart(const QString &path, float left = 40)
    {
        // One block of type 2 at (left, 30). qFatal ends the run if the file cannot be written,
        // since every later check would rest on it.
        Document d;
        d.blocks.addBlock(2, QStringLiteral("id1"), left, 30);
        if (!d.save(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        // Each test gets its own root with System and Programming Examples folders. The tests
        // compare dialog folders against rootFolder() and rootPath() of this root.
        qputenv("QUORVEL_ROOT", root->path().toLocal8Bit());
        QDir(root->path()).mkpath(QStringLiteral("System"));
        QDir(root->path()).mkpath(QStringLiteral("Programming Examples"));
        doc = std::make_unique<Document>();
        doc->setMessageSink(&messages);
        doc->setPrompter(&prompter);
        // Assigning a fresh ScriptedPrompter keeps the same object address, so the pointer set on
        // doc stays valid while the queued answers and the asked list are reset.
        prompter = ScriptedPrompter();
        messages.lines.clear();
        host = FakeHost();
        recent = std::make_unique<RecentFiles>();
        panel = std::make_unique<RecentPanel>();
        cmds = std::make_unique<DocCommands>(*doc, prompter, messages, host, *recent, *panel);
    }

    void findListIndexRules()
    {
        const QStringList list{QStringLiteral("a.kqm"), QString(), QStringLiteral("B.kqm")};
        // The match ignores case, so "b.KQM" finds "B.kqm" at index 2. A name that is not in the
        // list gives -1.
        QCOMPARE(findListIndex(QStringLiteral("b.KQM"), list), 2);
        QCOMPARE(findListIndex(QStringLiteral("c.kqm"), list), -1);
        // An empty name finds the empty entry at 1. In {"x"}, which has no empty entry, it gives
        // 1, the list's size.
        QCOMPARE(findListIndex(QString(), list), 1);
        QCOMPARE(findListIndex(QString(), QStringList{QStringLiteral("x")}), 1);
    }

    void recentFileGrowsNewestFirst()
    {
        RecentFiles r(rootFile(QStringLiteral("MRU.txt")));
        QVERIFY(r.sfile(QStringLiteral("/w/a.kqm")));
        QVERIFY(r.sfile(QStringLiteral("/w/b.kqm")));
        QVERIFY(r.sfile(QStringLiteral("/w/c.kqm")));
        // The list is stored newest first with CRLF endings and padded with blank lines to six;
        // firstTen() returns the blanks as empty strings.
        QCOMPARE(readAll(r.path()), QByteArray("/w/c.kqm\r\n/w/b.kqm\r\n/w/a.kqm\r\n\r\n\r\n\r\n"));
        QCOMPARE(r.firstTen(), (QStringList{QStringLiteral("/w/c.kqm"), QStringLiteral("/w/b.kqm"),
                                            QStringLiteral("/w/a.kqm"), QString(), QString(), QString()}));
        const QByteArray before = readAll(r.path());
        // A name that differs only in case, or an empty name, still returns true but leaves the
        // file byte for byte unchanged.
        QVERIFY(r.sfile(QStringLiteral("/W/B.KQM"))); // already there in another case
        QVERIFY(r.sfile(QString()));                 // never recorded
        QCOMPARE(readAll(r.path()), before);
    }

    void recentFileOnlyTheFirstTenCount()
    {
        RecentFiles r(rootFile(QStringLiteral("MRU.txt")));
        for (int i = 1; i <= 12; ++i)
            r.sfile(QStringLiteral("/w/f%1.kqm").arg(i));
        // f2 and f1 now lie below the first ten lines: recording f2 adds it again at the top.
        QVERIFY(r.sfile(QStringLiteral("/w/f2.kqm")));
        QCOMPARE(r.firstTen().constFirst(), QStringLiteral("/w/f2.kqm"));
        QCOMPARE(r.firstTen().size(), 10);
    }

    void recentFileThatCannotBeWritten()
    {
        // The parent folder does not exist, so the write fails: false is returned, the error text
        // is filled and the list stays empty.
        RecentFiles r(rootFile(QStringLiteral("missing/folder/MRU.txt")));
        QString error;
        QVERIFY(!r.sfile(QStringLiteral("/w/a.kqm"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(r.firstTen().isEmpty());
    }

    void panelKeepsFullPathsAndNamesOnce()
    {
        RecentPanel p;
        QVERIFY(p.add(QStringLiteral("/one/Robot.kqm")));
        // Duplicates are judged by file name alone, ignoring case and folder, and the first full
        // path is the one kept.
        QVERIFY(!p.add(QStringLiteral("/two/ROBOT.kqm"))); // same name, other case
        QVERIFY(p.add(QStringLiteral("/two/light.kqm")));
        QCOMPARE(p.names(), (QStringList{QStringLiteral("Robot.kqm"), QStringLiteral("light.kqm")}));
        QCOMPARE(p.fullPathAt(0), QStringLiteral("/one/Robot.kqm"));
        // Rows are given out of order and include 5, which is past the end; both real rows still
        // go.
        p.removeRows({1, 0, 5});
        QVERIFY(p.entries().isEmpty());
    }

    void newLoadsTheTemplate()
    {
        makeFlowchart(rootPath(QStringLiteral("System\\NEW_TEMPLATE.kqm")));
        doc->setProjectFile(QStringLiteral("/old.kqm"));
        // The template's one block is loaded, but the project name is cleared, so the caption
        // reads "New...". The document is unmodified with no previous index, and the welcome
        // screen shows once.
        cmds->startNewDoc();
        QCOMPARE(doc->blocks.count(), 1);
        QCOMPARE(doc->projectFile(), QString());
        QCOMPARE(doc->windowCaption(), QStringLiteral("Vuriz Program - New..."));
        QVERIFY(!doc->isModified());
        QCOMPARE(doc->previousIndex(), -1);
        QCOMPARE(host.welcomes, 1);
    }

    void newWithoutTemplateGivesAnEmptyFlowchart()
    {
        doc->setLoadsGui(false);
        doc->blocks.addBlock(2, QStringLiteral("id1"), 10, 10);
        doc->setProjectFile(QStringLiteral("/old.kqm"));
        // A No is queued in case the save question is asked. Without a template the flowchart ends
        // up empty, and one message names the missing NEW_TEMPLATE.kqm.
        prompter.push(PromptAnswer::No);
        cmds->startNewDoc();
        QCOMPARE(doc->blocks.count(), 0);
        QCOMPARE(doc->projectFile(), QString());
        QCOMPARE(doc->windowCaption(), QStringLiteral("Vuriz Program - New..."));
        QCOMPARE(messages.lines.size(), 1);
        QVERIFY(messages.lines[0].contains(QStringLiteral("NEW_TEMPLATE.kqm")));
        QCOMPARE(host.welcomes, 1);
    }

    void saveQuestionGuardsEveryCommand_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("new") << 0;
        QTest::newRow("menu open") << 1;
        QTest::newRow("toolbar open") << 2;
        QTest::newRow("open existing") << 3;
        QTest::newRow("open sample") << 4;
        QTest::newRow("open recent") << 5;
        QTest::newRow("panel") << 6;
    }

    // Every command must ask the save question first. Cancel keeps the two blocks, the modified
    // flag and the scroll, opens no dialog and shows no welcome.
    void saveQuestionGuardsEveryCommand()
    {
        QFETCH(int, command);
        makeFlowchart(rootPath(QStringLiteral("System\\NEW_TEMPLATE.kqm")));
        const QString other = makeFlowchart(rootFile(QStringLiteral("other.kqm")));
        panel->add(other);
        host.openAnswers = {other};
        doc->setLoadsGui(false);
        doc->blocks.addBlock(0, QStringLiteral("id1"), 10, 10);
        doc->blocks.addBlock(0, QStringLiteral("id2"), 10, 90);
        doc->setModified(true);
        doc->setScroll(3, 4);
        auto run = [&] {
            switch (command) {
            case 0: cmds->startNewDoc(); break;
            case 1: cmds->openDoc(); break;
            case 2: cmds->toolbarOpenDoc(); break;
            case 3: cmds->LoadDoc(); break;
            case 4: cmds->eLoadDoc(); break;
            case 5: cmds->openRecent(other); break;
            case 6: cmds->openFromPanel(0, true); break;
            }
        };
        prompter.push(PromptAnswer::Cancel);
        run();
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].text, QStringLiteral("Project  isn't saved!\r\n\r\nSave changes?"));
        QCOMPARE(doc->blocks.count(), 2); // Cancel changes nothing
        QVERIFY(doc->isModified());
        QCOMPARE(doc->vScroll(), 4);
        QVERIFY(host.openFolders.isEmpty());
        QCOMPARE(host.welcomes, 0);

        // Yes with a cancelled Save As acts as Cancel: nothing is lost.
        prompter.push(PromptAnswer::Yes);
        // There are no save answers, so the Save As dialog is cancelled and the document stays as
        // it was.
        run();
        QCOMPARE(host.saveFolders.size(), 1);
        QCOMPARE(doc->blocks.count(), 2);
        QVERIFY(doc->isModified());

        // No discards and goes on.
        prompter.push(PromptAnswer::No);
        // After No, each command goes on to load either the template or other.kqm, and each of
        // those holds one block.
        run();
        QVERIFY(!doc->isModified());
        QCOMPARE(doc->blocks.count(), 1);
    }

    void openVariants_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<bool>("resetsScroll");
        QTest::addColumn<QString>("folder");
        // recorded means the file enters the recent list, and resetsScroll means Open scrolls home
        // before its dialog. An empty folder means the dialog starts in the root with filter F1;
        // the sample variant starts in Programming Examples with F2.
        QTest::newRow("menu") << int(DocCommands::OpenVariant::Menu) << true << true << QString();
        QTest::newRow("toolbar") << int(DocCommands::OpenVariant::Toolbar) << false << false << QString();
        QTest::newRow("existing") << int(DocCommands::OpenVariant::Existing) << true << false << QString();
        QTest::newRow("sample") << int(DocCommands::OpenVariant::Sample) << false << false
                                << QStringLiteral("Programming Examples");
    }

    void openVariants()
    {
        QFETCH(int, variant);
        QFETCH(bool, recorded);
        QFETCH(bool, resetsScroll);
        QFETCH(QString, folder);
        const QString a = makeFlowchart(rootFile(QStringLiteral("a.kqm")));
        doc->setScroll(2, 2);

        // Cancelled dialog: nothing happens (the menu Open has already scrolled home).
        QVERIFY(!cmds->open(DocCommands::OpenVariant(variant)));
        QCOMPARE(doc->vScroll(), resetsScroll ? 0 : 2);
        QCOMPARE(host.openFolders.constFirst(), folder.isEmpty() ? rootFolder() : rootPath(folder));
        QCOMPARE(host.openFilters.constFirst(), folder.isEmpty() ? DocCommands::kFilterF1 : DocCommands::kFilterF2);

        // There are two answers for the two opens. Opening the same file twice must still leave a
        // single name on the panel.
        host.openAnswers = {a, a};
        QVERIFY(cmds->open(DocCommands::OpenVariant(variant)));
        QCOMPARE(doc->projectFile(), a);
        QCOMPARE(doc->windowCaption(), QStringLiteral("Vuriz Program - ") + a);
        // projectFolder() keeps a trailing '/', so a file name can be appended to it directly.
        QVERIFY(doc->projectFolder().endsWith(u'/'));
        QCOMPARE(doc->selectedIndex(), -1);
        QCOMPARE(doc->previousIndex(), -1);
        QVERIFY(cmds->open(DocCommands::OpenVariant(variant)));
        QCOMPARE(panel->names(), QStringList{QStringLiteral("a.kqm")}); // once
        QCOMPARE(recent->firstTen().contains(a), recorded);
    }

    void aFileThatFailsToLoadIsNotOffered()
    {
        const QString bad = rootFile(QStringLiteral("bad.kqm"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The content is not a flowchart, so the load fails. A failed load returns false, keeps
        // the file off the panel and the recent list, and reports the read error as a message.
        f.write("not a flowchart\r\n");
        f.close();
        host.openAnswers = {bad};
        QVERIFY(!cmds->openDoc());
        QVERIFY(panel->entries().isEmpty());
        QVERIFY(!recent->firstTen().contains(bad));
        QVERIFY(!messages.lines.isEmpty()); // the read error is reported
    }

    void saveAsThenSave()
    {
        doc->setLoadsGui(false);
        doc->blocks.addBlock(2, QStringLiteral("id1"), 50, 60);
        doc->setModified(true);
        const QString c = rootFile(QStringLiteral("c.kqm"));
        host.saveAnswers = {c};
        // With no project file yet, Save shows the Save As dialog in the root. After saving, the
        // caption is only the file name, the folder is the root plus '/', and the file heads the
        // recent list.
        QVERIFY(cmds->saveDoc()); // no file yet: Save As
        QCOMPARE(host.saveFolders, QStringList{rootFolder()});
        QCOMPARE(doc->projectFile(), c);
        QCOMPARE(doc->windowCaption(), QStringLiteral("c.kqm"));
        QCOMPARE(doc->projectFolder(), root->path() + u'/');
        QVERIFY(!doc->isModified());
        QCOMPARE(recent->firstTen().constFirst(), c);

        // The toolbar Save confirms, and records nothing.
        QFile::remove(recent->path());
        QVERIFY(cmds->saveAndConfirm());
        QCOMPARE(prompter.asked.last().text, c + QStringLiteral(" is saved.."));
        QCOMPARE(prompter.asked.last().shownTitle(), kAppTitle);
        QVERIFY(recent->firstTen().isEmpty());
        // The menu Save records the file.
        QVERIFY(cmds->saveDoc());
        QCOMPARE(recent->firstTen().constFirst(), c);
    }

    void openOpenSaveAsOrder()
    {
        const QString a = makeFlowchart(rootFile(QStringLiteral("a.kqm")));
        const QString b = makeFlowchart(rootFile(QStringLiteral("b.kqm")));
        const QString c = rootFile(QStringLiteral("c.kqm"));
        host.openAnswers = {a, b};
        cmds->openDoc();
        cmds->openDoc();
        host.saveAnswers = {c};
        cmds->saveDocAs();
        // Each open and the Save As put their file on top, newest first: c, b, a.
        QCOMPARE(recent->firstTen().mid(0, 3), (QStringList{c, b, a}));
        const QByteArray before = readAll(recent->path());
        host.openAnswers = {b.toUpper() == b ? b : b};
        cmds->toolbarOpenDoc();
        host.saveAnswers = {rootFile(QStringLiteral("d.kqm"))};
        cmds->toolbarSaveDocAs();
        // The toolbar Open and Save As change the caption but leave the recent file's bytes as
        // they were.
        QCOMPARE(readAll(recent->path()), before); // toolbar commands leave it alone
        QCOMPARE(doc->windowCaption(), QStringLiteral("d.kqm"));
    }

    void failedWritesKeepTheName()
    {
        doc->setLoadsGui(false);
        doc->blocks.addBlock(2, QStringLiteral("id1"), 50, 60);
        doc->setModified(true);
        const QString a = rootFile(QStringLiteral("a.kqm"));
        host.saveAnswers = {a};
        QVERIFY(cmds->saveDocAs());
        // The flag is set again after the successful save, so the check after the failed save
        // shows the failure kept it set.
        doc->setModified(true);
        // Save As into a folder that does not exist fails: name, caption and flag stay.
        host.saveAnswers = {rootFile(QStringLiteral("nowhere/x.kqm"))};
        QVERIFY(!cmds->saveDocAs());
        QCOMPARE(doc->projectFile(), a);
        QCOMPARE(doc->windowCaption(), QStringLiteral("a.kqm"));
        QVERIFY(doc->isModified());
        QVERIFY(prompter.asked.last().text.startsWith(QStringLiteral("Error on SAVE_FILE: ")));
        // The toolbar Save does not claim success after a failed write.
        doc->setProjectFile(rootFile(QStringLiteral("nowhere/y.kqm")));
        const int before = int(prompter.asked.size());
        QVERIFY(!cmds->saveAndConfirm());
        QCOMPARE(prompter.asked.size(), before + 1);
        QVERIFY(!prompter.asked.last().text.endsWith(QStringLiteral(" is saved..")));
    }

    void savingWhileScrolledWritesUnscrolledPositions()
    {
        const Block *placed = doc->blocks.addBlock(2, QStringLiteral("id1"), 120, 70);
        const float left = placed->shapeLeft(), top = placed->shapeTop();
        const QString p = rootFile(QStringLiteral("s.kqm"));
        // Scrolling by (5, 7) shifts the block's own coordinates, so the saved file holds the
        // original positions only if saveDoc() scrolls back to (0, 0) before writing.
        doc->setScroll(5, 7);
        QVERIFY(placed->shapeLeft() != left); // scrolling moves the block itself
        host.saveAnswers = {p};
        QVERIFY(cmds->saveDoc());
        QCOMPARE(doc->hScroll(), 0);
        QCOMPARE(doc->vScroll(), 0);
        Document back;
        // Reading the file back into a fresh Document checks the stored position against the one
        // the block had before scrolling.
        QVERIFY(back.load(p));
        QCOMPARE(back.blocks.count(), 1);
        const Block *b = back.blocks.begin()->get();
        QCOMPARE(b->shapeLeft(), left);
        QCOMPARE(b->shapeTop(), top);
    }

    void panelPress()
    {
        const QString a = makeFlowchart(rootFile(QStringLiteral("a.kqm")));
        panel->add(a);
        doc->setModified(true);
        prompter.push(PromptAnswer::No);
        // false stands for the right button: the save question is asked and answered No, but
        // nothing is loaded.
        cmds->openFromPanel(0, false); // right button: question, nothing loaded
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(doc->projectFile(), QString());
        // Changing the current folder shows that the panel opens by the stored full path.
        QDir::setCurrent(QDir::tempPath()); // the full path is used, not the current folder
        prompter.push(PromptAnswer::No);
        cmds->openFromPanel(0, true);
        QCOMPARE(doc->projectFile(), a);
        // Remove File: the rows go, then New.
        makeFlowchart(rootPath(QStringLiteral("System\\NEW_TEMPLATE.kqm")));
        // An empty selection removes no row but still starts a New document, which raises the
        // welcome count. Removing row 0 empties the panel and starts New again.
        cmds->removeFromPanel({});
        QCOMPARE(panel->entries().size(), 1);
        QCOMPARE(host.welcomes, 1);
        cmds->removeFromPanel({0});
        QVERIFY(panel->entries().isEmpty());
        QCOMPARE(host.welcomes, 2);
    }

    void openRecentWithNothingChosenStillAsks()
    {
        doc->setModified(true);
        prompter.push(PromptAnswer::No);
        // Even with no file chosen, the save question comes first, and nothing is loaded after it.
        cmds->openRecent(QString());
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(doc->projectFile(), QString());
    }
};

QTEST_GUILESS_MAIN(TestDocCommands)
#include "tst_doccommands.moc"
