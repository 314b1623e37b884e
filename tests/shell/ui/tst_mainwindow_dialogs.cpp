// The block dialogs as the main window uses them: placing a block through its dialog, Edit Block
// from the block menu, a duplicate's filled dialog, and every file chooser through the main
// window's one file-dialog service.
#include "base/clock.h"
#include "base/prompter.h"
#include "controls/ui/smoothscrollbar.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/dialogmanager.h"
#include "document/document.h"
#include "editor/editor.h"
#include "engine/enginerig.h"
#include "runtime_windows/ui/virtualprojects.h"
#include "shell/ui/runcontrol.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/mainwindow_dialogs.h"
#include "support/mainwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace qv;

class TestFrmMainDialogs : public QObject
{
    Q_OBJECT

    ManualClock clock;
    ScriptedPrompter prompter;

    struct Asked
    {
        bool save;
        QString folder, filter;
    };
    QList<Asked> asked;
    QString answer; // what the file dialog answers

    std::unique_ptr<MainWindow> make()
    {
        MainWindow::Services s = qvtest::mainServices(prompter, clock);
        s.fileDialog = [this](bool save, const QString &, const QString &folder, const QString &filter) {
            asked.append({save, folder, filter});
            return answer;
        };
        return qvtest::shownMainWindow(s);
    }

    static void click(BlockDialog *d, const char *name)
    {
        QVERIFY(d);
        d->findChild<QAbstractButton *>(QString::fromLatin1(name))->click();
    }

private slots:
    void init()
    {
        prompter = ScriptedPrompter();
        asked.clear();
        answer.clear();
    }

    // Each block dialog's chooser opens the program's file dialog and takes the file it answers.
    void blockDialogChoosers_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("kind");    // a kind button pressed first, or ""
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("media") << "frmmedia" << "" << "Command1" << "txtText" << "wav";
        QTest::newRow("CSV") << "frmCSV" << "" << "Command2" << "cboxDIDName" << "csv";
        QTest::newRow("audio") << "frmFunctions" << "FB4" << "Command2" << "txtFile" << "wav";
        QTest::newRow("image") << "frmFunctions" << "FB5" << "XpBs1" << "imgFile" << "bmp";
    }
    void blockDialogChoosers()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, kind);
        QFETCH(QString, chooser);
        QFETCH(QString, box);
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        answer = dir.filePath(QStringLiteral("chosen.") + suffix);
        QFile file(answer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        auto w = make();
        Block *b = w->document()->blocks.addBlock(0, QStringLiteral("id1"), 10, 10);
        DialogManager *dialogs = blockDialogs(*w);
        QVERIFY(dialogs->showForBlock(dialog, b->tagId(), {}));
        BlockDialog *d = dialogs->loaded(dialog);
        if (!kind.isEmpty())
            click(d, qPrintable(kind));
        auto *button = d->findChild<QAbstractButton *>(chooser);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        QVERIFY(!asked.first().save);
        QVERIFY2(asked.first().filter.contains(QStringLiteral("*.") + suffix), qPrintable(asked.first().filter));
        QVERIFY2(d->text(box).endsWith(QStringLiteral("chosen.") + suffix), qPrintable(d->text(box)));
        QVERIFY(prompter.asked.isEmpty());
    }

    void robotMazeChooser()
    {
        QTemporaryDir dir;
        answer = dir.filePath(QStringLiteral("maze.bmp"));
        QImage maze(40, 30, QImage::Format_RGB32);
        maze.fill(Qt::white);
        QVERIFY(maze.save(answer));
        auto w = make();
        w->Combo1->setCurrentIndex(w->Combo1->findText(QStringLiteral("Robot Maze")));
        w->runCommand(QStringLiteral("Combo1"));
        QWidget *window = w->virtualProjects()->window(QStringLiteral("Robot Maze"));
        QVERIFY(window && window->isVisible());
        QVERIFY(window->findChild<QLabel *>(QStringLiteral("Label4"))->isVisibleTo(window));
        QTest::mouseClick(window->findChild<QAbstractButton *>(QStringLiteral("Mload")), Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().folder.contains(QStringLiteral("Maze")));
        QVERIFY(prompter.asked.isEmpty());
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("Label4"))->isVisibleTo(window)); // the maze is in
        window->close();
    }

    // The FileDialog function of a running flowchart asks the same service.
    void runTimeFileDialog()
    {
        answer = QStringLiteral("/tmp/picked.txt");
        auto w = make();
        qv::test::EngineRig::buildInto(*w->document(), {"id1 START", "id2 FUNCTION|FileDialog|*.txt|f", "id3 STOP",
                                                         "id1>id2", "id2>id3"});
        w->document()->setModified(false);
        w->scroll_ExecutionDelay->setValue(0);
        QTest::mouseClick(w->Image11, Qt::LeftButton);
        clock.runDue();
        Interpreter &in = w->runControl()->interpreter();
        QVERIFY(in.isStopped());
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().filter.contains(QStringLiteral("*.txt")));
        QCOMPARE(in.vars().getVar(QStringLiteral("f")), answer);
    }

    // A placement's dialog answers the keyboard the same with the focus on a box or on its OK:
    // Escape is Exit (the new block goes), Enter reaches the dialog, which has no default button,
    // and Space clicks the focused button.
    void placementDialogKeys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("placed"); // the block's action code, "" when none is left
        QTest::newRow("Escape on a box") << "cboxVarName" << int(Qt::Key_Escape) << false << "";
        QTest::newRow("Escape on OK") << "cmdOK" << int(Qt::Key_Escape) << false << "";
        QTest::newRow("Escape on Exit") << "Command1" << int(Qt::Key_Escape) << false << "";
        QTest::newRow("Enter on a box") << "cboxVarName" << int(Qt::Key_Return) << true << "";
        QTest::newRow("Enter on OK") << "cmdOK" << int(Qt::Key_Return) << true << "";
        QTest::newRow("Space on OK") << "cmdOK" << int(Qt::Key_Space) << false << "ASSIGN";
    }
    void placementDialogKeys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        auto w = make();
        Document &doc = *w->document();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->editor()->armPlacement(40);
        QTest::mouseClick(w->WorkSpace, Qt::LeftButton, {}, QPoint(120, 120));
        QPointer<BlockDialog> d = blockDialogs(*w)->loaded(QStringLiteral("frmAssign"));
        QVERIFY(d && d->isVisible());
        d->setText(QStringLiteral("cboxVarName"), QStringLiteral("name"));
        d->setText(QStringLiteral("txtVarValue"), QStringLiteral("Ann"));
        d->activateWindow();
        QTRY_VERIFY(d->isActiveWindow()); // a dialog counts as active with its owner, so wait for its own
        auto *target = d->findChild<QWidget *>(focus);
        target->setFocus();
        QVERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTest::qWait(20);
        const bool open = d && d->isVisible();
        QTEST(open, "open");
        QFETCH(QString, placed);
        QCOMPARE(doc.blocks.count(), placed.isEmpty() && !open ? 0 : 1);
        if (doc.blocks.count() == 1)
            QCOMPARE(doc.blocks.item(1)->action, placed);
    }

    // Where a block's window first opens over the main window, which is off the screen's middle.
    void dialogsOpenWhereTheyAreDesignedTo_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("onScreen"); // centred on the screen, else the robot's own place
        for (const char *name : {"frmSET", "frmMathOP", "frmRND", "frmCOS", "frmTAN", "frmLOG", "LCDPanel", "RCServo"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        QTest::newRow("robot teach") << "RT2" << false;
    }
    void dialogsOpenWhereTheyAreDesignedTo()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, onScreen);
        auto w = make();
        const QRect screen = w->screen()->availableGeometry();
        w->move(screen.topLeft());
        QVERIFY((w->frameGeometry().center() - screen.center()).manhattanLength() > 100);
        Block *b = w->document()->blocks.addBlock(0, QStringLiteral("id1"), 10, 10);
        DialogManager *dialogs = blockDialogs(*w);
        QVERIFY(dialogs->showForBlock(dialog, b->tagId(), {}));
        BlockDialog *d = dialogs->loaded(dialog);
        QVERIFY(d && d->isVisible());
        const QRect at = d->frameGeometry();
        if (onScreen) {
            QVERIFY2((at.center() - screen.center()).manhattanLength() <= 2, qPrintable(QDebug::toString(at)));
        } else {
            // 1900 twips below the top of the workspace, 6000 twips short of the main window's right.
            const int workspaceTop = w->WorkSpace->mapToGlobal(QPoint(0, 0)).y();
            QCOMPARE(at.top(), workspaceTop + 1900 / 15);
            QCOMPARE(at.left(), std::max(w->frameGeometry().left(), w->frameGeometry().right() - d->width() - 6000 / 15));
        }
        d->findChild<QAbstractButton *>(d->spec().exitButton)->click();
    }

    void placeEditAndDuplicateThroughTheDialogs()
    {
        auto w = make();
        Document &doc = *w->document();
        DialogManager *dialogs = blockDialogs(*w);
        QVERIFY(dialogs);
        QVERIFY(w->editor()->blockDialogs());

        // Placing an ASSIGN block shows its dialog; OK keeps the block with what was typed.
        w->editor()->armPlacement(40);
        w->editor()->workspacePress(Qt::LeftButton, QPointF(120, 120));
        BlockDialog *d = dialogs->loaded(QStringLiteral("frmAssign"));
        QVERIFY(d && d->isVisible());
        d->setText(QStringLiteral("cboxVarName"), QStringLiteral("name"));
        d->setText(QStringLiteral("txtVarValue"), QStringLiteral("Ann"));
        click(d, "cmdOK");
        QTRY_VERIFY(w->editor()->pendingTool().isEmpty());
        QCOMPARE(doc.blocks.count(), 1);
        Block *b = doc.blocks.item(1);
        QCOMPARE(b->action, QStringLiteral("ASSIGN"));
        QCOMPARE(b->param(2), QStringLiteral("Ann"));
        QVERIFY(doc.isModified());

        // Exit right after placing removes the new block.
        w->editor()->armPlacement(40);
        w->editor()->workspacePress(Qt::LeftButton, QPointF(300, 300));
        QCOMPARE(doc.blocks.count(), 2);
        click(dialogs->loaded(QStringLiteral("frmAssign")), "Command1");
        QTRY_COMPARE(doc.blocks.count(), 1);

        // Edit Block from the block menu opens the dialog filled from the selected block.
        doc.setSelectedIndex(b->surfaceIndex());
        w->runCommand(QStringLiteral("mnuedit"));
        d = dialogs->loaded(QStringLiteral("frmAssign"));
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->text(QStringLiteral("cboxVarName")), QStringLiteral("name"));
        d->setText(QStringLiteral("txtVarValue"), QStringLiteral("Bob"));
        click(d, "cmdOK");
        QCOMPARE(b->param(2), QStringLiteral("Bob"));
        QTRY_VERIFY(!dialogs->loaded(QStringLiteral("frmAssign")));

        // Duplicate fills the dialog without showing it; the next placement shows it filled.
        w->runCommand(QStringLiteral("mnukil"));
        d = dialogs->loaded(QStringLiteral("frmAssign"));
        QVERIFY(d && !d->isVisible());
        QCOMPARE(d->text(QStringLiteral("txtVarValue")), QStringLiteral("Bob"));
        w->editor()->workspacePress(Qt::LeftButton, QPointF(400, 200));
        QVERIFY(d->isVisible());
        click(d, "cmdOK");
        QTRY_COMPARE(doc.blocks.count(), 2);
        QCOMPARE(doc.blocks.item(2)->param(2), QStringLiteral("Bob"));
    }
};

QTEST_MAIN(TestFrmMainDialogs)
#include "tst_mainwindow_dialogs.moc"
