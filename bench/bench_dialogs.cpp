// How long a block dialog takes from Edit Block to shown (first load included) and the OK that
// follows, for every dialog of the flow, text, variable and maths blocks; and one OK among many
// remembered names.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "base/messages.h"
#include "base/prompter.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/dialogmanager.h"
#include "document/document.h"

using namespace qv;

int main(int argc, char **argv)
{
    // The offscreen platform is set only when none is given, and before QApplication reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget owner;
    owner.show();
    Document doc;
    RecordingMessageSink messages;
    ScriptedPrompter prompter;
    // The remaining three services are left empty.
    DialogManager manager(DialogManager::Services{[&] { return &doc; }, &owner, &prompter, &messages, {}, {}, {}});
    BlockDialog *shown = nullptr;
    // The slot records the dialog that opened; shown is cleared before each edit, so a block
    // without a dialog is caught.
    QObject::connect(&manager, &DialogManager::dialogShown, [&](BlockDialog *d) { shown = d; });

    const char *codes[] = {"START", "OUTPUT", "INPUT", "IF_EQUAL", "FUNCTION", "MEDIA", "DEFINITION", "Pi", "ASSIGN",
                           "JOIN", "ADD", "RND", "POWER", "MAX", "MIN", "ROUND", "SINE", "SQR", "ABS", "COS",
                           "TAN", "FIX", "LOG", "MATHEXPRESSION"};
    // The 2000 remembered names make the final OK of each edit run against a long list.
    for (int i = 0; i < 2000; ++i)
        manager.recents().addRecentVarVal(QStringLiteral("name%1").arg(i));
    int n = 0;
    double worst = 0, total = 0;
    const char *worstCode = "";
    for (const char *code : codes) {
        Block *b = doc.blocks.addBlock(0, QStringLiteral("id%1").arg(++n), 10, 10);
        b->action = QString::fromLatin1(code);
        // Parameter 1 gives each dialog a value to fill in from the block.
        b->setParam(1, QStringLiteral("x"));
        QElapsedTimer t;
        t.start();
        shown = nullptr;
        manager.editBlock(b->tagId(), {});
        if (!shown) {
            std::printf("%s: no dialog\n", code);
            return 1;
        }
        // The timer covers Edit Block, the first load and the OK click; the event processing after
        // this point is not timed.
        shown->findChild<QAbstractButton *>(shown->spec().okButton)->click();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        total += ms;
        // Only a strictly longer time replaces the slowest, so on a tie the first code is
        // reported.
        if (ms > worst) {
            worst = ms;
            worstCode = code;
        }
        QCoreApplication::processEvents();
    }
    std::printf("Edit Block to OK, %d dialogs with 2000 remembered names: %.1f ms in all, %.1f ms on average, "
                "slowest %s %.1f ms\n", n, total, total / n, worstCode, worst);
    return 0;
}
