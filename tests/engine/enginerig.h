#pragma once
// A headless run: document, interpreter and fakes of every service, on a manual clock.
// Flowcharts are written in a compact form, one item per line:
//   "id1 START"                       a block: tag, action code, then "|"-separated parameters
//   "id2 OUTPUT|Hello|x|1"
//   "id1>id2" or "id3>id4 YES"        a connector with an optional caption
// The rig runs at delay 0 on a manual clock, where runDue() returns only once the run stops or
// waits: a flowchart that loops forever without waiting needs a delay above 0 (and advance()).
#include <QStringList>
#include <memory>

#include "document/document.h"
#include "engine/console.h"
#include "engine/interpreter.h"
#include "engine/services.h"
#include "engine/speech.h"
#include "base/clock.h"
#include "base/messages.h"
#include "base/prompter.h"

namespace qv::test {

struct EngineRig
{
    ManualClock clock;
    RecordingMessageSink sink;
    ScriptedPrompter prompter;
    Console console;
    RecordingSpeech speech;
    Document doc;
    std::unique_ptr<Interpreter> in;

    EngineRig()
    {
        doc.setLoadsGui(false);
        doc.setMessageSink(&sink);
        console.setClock(&clock);
        EngineServices s;
        s.messages = &sink;
        s.prompter = &prompter;
        s.clock = &clock;
        s.console = &console;
        s.speech = &speech;
        in = std::make_unique<Interpreter>(doc, s);
        in->setInterval(0);
    }

    // Replaces the open flowchart by the one described.
    void build(const QStringList &items) { buildInto(doc, items); }

    // Writes the flowchart described to a file.
    static bool saveChart(const QString &path, const QStringList &items)
    {
        Document other;
        other.setLoadsGui(false);
        buildInto(other, items);
        return other.save(path);
    }

    static void buildInto(Document &doc, const QStringList &items)
    {
        doc.clearFlowchart();
        int x = 10;
        for (const QString &raw : items) {
            const QString item = raw.trimmed();
            if (item.isEmpty())
                continue;
            const int gt = item.indexOf(QLatin1Char('>'));
            const int sp = item.indexOf(QLatin1Char(' '));
            if (gt > 0 && (sp < 0 || gt < sp)) {
                const QString from = item.left(gt);
                const QString rest = item.mid(gt + 1);
                const int b = rest.indexOf(QLatin1Char(' '));
                doc.connectors.addConnector(from, b < 0 ? rest : rest.left(b), b < 0 ? QString() : rest.mid(b + 1));
                continue;
            }
            const QString tag = sp < 0 ? item : item.left(sp);
            const QStringList parts = sp < 0 ? QStringList{QString()} : item.mid(sp + 1).split(QLatin1Char('|'));
            Block *blk = doc.blocks.addBlock(0, tag, x, 10);
            x += 20;
            if (!blk)
                qFatal("cannot add block %s", qPrintable(tag));
            blk->action = parts.value(0);
            for (int i = 1; i < parts.size(); ++i)
                blk->setParam(i, parts.at(i));
        }
    }

    // Types each line into the console when an input is pending.
    QStringList typed;

    // Runs until the run ends, the clock runs dry or the limit of clock steps is reached.
    void runToEnd(qint64 maxMs = 600000)
    {
        in->run();
        settle(maxMs);
    }

    void settle(qint64 maxMs = 600000)
    {
        for (qint64 spent = 0; spent <= maxMs;) {
            clock.runDue();
            if (console.inputPending() && !typed.isEmpty()) {
                for (QChar c : typed.takeFirst())
                    console.processKey(c.unicode());
                console.processKey(13);
                continue;
            }
            if (in->isStopped() && !in->tickInProgress())
                return;
            if (!clock.hasPending())
                return;
            const qint64 step = qMax<qint64>(1, clock.nextDue() - clock.monotonicMs());
            clock.advance(step);
            spent += step;
        }
    }

    QStringList output() const
    {
        QStringList out;
        for (int i = 0; i < console.lineCount(); ++i)
            out.append(console.bufferLine(i));
        return out;
    }
};

} // namespace qv::test
