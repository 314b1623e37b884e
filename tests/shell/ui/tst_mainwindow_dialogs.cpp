// The block dialogs as the main window uses them: placing a block through its dialog, Edit Block
// from the block menu, and a duplicate's filled dialog.
#include "base/clock.h"
#include "base/prompter.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/dialogmanager.h"
#include "document/document.h"
#include "editor/editor.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/mainwindow_dialogs.h"
#include "support/mainwindow.h"

#include <QAbstractButton>
#include <QtTest>

using namespace qv;

class TestFrmMainDialogs : public QObject
{
    Q_OBJECT

    ManualClock clock;
    ScriptedPrompter prompter;

    std::unique_ptr<MainWindow> make()
    {
        return qvtest::shownMainWindow(qvtest::mainServices(prompter, clock));
    }

    static void click(BlockDialog *d, const char *name)
    {
        QVERIFY(d);
        d->findChild<QAbstractButton *>(QString::fromLatin1(name))->click();
    }

private slots:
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
        QCOMPARE(doc.theBlockCollection.Count(), 1);
        cBlock *b = doc.theBlockCollection.Item(1);
        QCOMPARE(b->zAction, QStringLiteral("ASSIGN"));
        QCOMPARE(b->zParam(2), QStringLiteral("Ann"));
        QVERIFY(doc.isModified());

        // Exit right after placing removes the new block.
        w->editor()->armPlacement(40);
        w->editor()->workspacePress(Qt::LeftButton, QPointF(300, 300));
        QCOMPARE(doc.theBlockCollection.Count(), 2);
        click(dialogs->loaded(QStringLiteral("frmAssign")), "Command1");
        QTRY_COMPARE(doc.theBlockCollection.Count(), 1);

        // Edit Block from the block menu opens the dialog filled from the selected block.
        doc.setSelectedIndex(b->surfaceIndex());
        w->runCommand(QStringLiteral("mnuedit"));
        d = dialogs->loaded(QStringLiteral("frmAssign"));
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->text(QStringLiteral("cboxVarName")), QStringLiteral("name"));
        d->setText(QStringLiteral("txtVarValue"), QStringLiteral("Bob"));
        click(d, "cmdOK");
        QCOMPARE(b->zParam(2), QStringLiteral("Bob"));
        QTRY_VERIFY(!dialogs->loaded(QStringLiteral("frmAssign")));

        // Duplicate fills the dialog without showing it; the next placement shows it filled.
        w->runCommand(QStringLiteral("mnukil"));
        d = dialogs->loaded(QStringLiteral("frmAssign"));
        QVERIFY(d && !d->isVisible());
        QCOMPARE(d->text(QStringLiteral("txtVarValue")), QStringLiteral("Bob"));
        w->editor()->workspacePress(Qt::LeftButton, QPointF(400, 200));
        QVERIFY(d->isVisible());
        click(d, "cmdOK");
        QTRY_COMPARE(doc.theBlockCollection.Count(), 2);
        QCOMPARE(doc.theBlockCollection.Item(2)->zParam(2), QStringLiteral("Bob"));
    }
};

QTEST_MAIN(TestFrmMainDialogs)
#include "tst_mainwindow_dialogs.moc"
