// How quickly the device and function dialogs open for Edit Block: each dialog is loaded, filled
// from a block, shown, confirmed with OK and unloaded, many times over; reports the time per edit.
#include <QApplication>
#include <QAbstractButton>
#include <QElapsedTimer>
#include <cstdio>

#include "base/messages.h"
#include "base/prompter.h"
#include "dialogs/ui/dialogmanager.h"
#include "document/document.h"

using namespace qv;

int main(int argc, char **argv)
{
    // The platform must be chosen before QApplication is built: a value already in QT_QPA_PLATFORM
    // is kept, otherwise offscreen is used.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QWidget owner;
    Document doc;
    ScriptedPrompter prompter;
    RecordingMessageSink sink;
    // The manager works on this one document and owner widget, with a scripted prompter and a
    // recording sink; the callbacks report no run in progress and a connected board.
    DialogManager::Services s;
    s.document = [&doc] { return &doc; };
    s.owner = &owner;
    s.prompter = &prompter;
    s.messages = &sink;
    s.isRunning = [] { return false; };
    s.boardConnected = [] { return true; };
    DialogManager mgr(s);
    // The robot is marked homed in the manager's context before any block, including the ROBOT
    // one, is edited.
    mgr.context().robot.robotHomed = true;

    // Each inner list is an action code followed by parameters 1, 2 and so on, one block per list.
    const QList<QStringList> blocks{
        {"TIMER", "2.5", "S"},        {"TON", "TM1", "5"},          {"DIO-ON", "O3"},
        {"vPulseOUT", "2", "0.5"},    {"INP", "", "i2"},            {"ArDIO-OFF", "9", "", "", "", "", "Lamp"},
        {"SHIFT-ON", "3", ""},        {"aINP", "", "PIN3"},         {"ANALOGINP", "A1", "x"},
        {"LCDPANEL", "Hi", "x", "1"}, {"WRDATA", "Log", "a", "b"}, {"IOT", "KEY1234", "a"},
        {"OUTBIT", "o1S1", "1"},      {"RGBCODE", "10", "20", "30"}, {"SERVO", "S2-ON", "S3-OFF", "S1-ON", "1", "2", "3", "4", "5", "6"},
        {"TONE", "8", "440", "100"},  {"ROBOT", "L90,45,30,60,100,20,50"}};
    for (int k = 0; k < blocks.size(); ++k) {
        // Tags id1, id2 and so on follow k + 1, so the edit loop can rebuild a block's tag from
        // its index.
        Block *b = doc.blocks.addBlock(0, QStringLiteral("id%1").arg(k + 1), 10, 10);
        b->action = blocks.at(k).first();
        // Parameters start at 1 because element 0 of the list is the action code.
        for (int p = 1; p < blocks.at(k).size(); ++p)
            b->setParam(p, blocks.at(k).at(p));
    }
    // The default of 20 rounds over the listed blocks gives 20 times blocks.size() edits.
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 20;
    QElapsedTimer t;
    t.start();
    int edits = 0;
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < blocks.size(); ++k) {
            const QString tag = QStringLiteral("id%1").arg(k + 1);
            mgr.editBlock(tag, {});
            // After Edit Block, every catalog name is checked, and only a dialog that is loaded
            // and visible is confirmed by clicking the button its spec names as OK.
            for (const QString &name : mgr.catalog().names()) {
                BlockDialog *d = mgr.loaded(name);
                if (d && d->isVisible()) {
                    if (auto *ok = d->findChild<QAbstractButton *>(d->spec().okButton))
                        ok->click();
                }
            }
            QCoreApplication::processEvents();
            // Deferred deletions are delivered explicitly, so the dialog's unload after OK falls
            // inside this edit's time.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ++edits;
        }
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    std::printf("%d edits (load, fill, show, OK, unload) in %.1f ms: %.2f ms per edit\n", edits, ms, ms / edits);
    // A prompt asked during any edit makes the benchmark fail.
    return prompter.asked.isEmpty() ? 0 : 1;
}
