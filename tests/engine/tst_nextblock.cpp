// The next block a run takes is the one a walk over every connector finds, whatever was edited
// since the interpreter last looked: the interpreter keeps what it worked out from the flowchart
// between ticks, and every edit must reach it.
#include <QtTest>

#include <functional>

#include "enginerig.h"

using namespace qv;
using namespace qv::test;

namespace {

// The next-block rule as a walk over every connector in collection order: the reference.
// *found tells whether a connector fitted (the interpreter reports it when none does).
Block *scanNextBlock(const Document &doc, const Block *block, const QString &caption, bool *found)
{
    *found = false;
    if (!block)
        return nullptr;
    for (const auto &line : doc.connectors) {
        if (line->fromTag() != block->tagId())
            continue;
        if (!caption.isEmpty() && QString::compare(line->caption(), caption, Qt::CaseInsensitive) != 0)
            continue;
        *found = true;
        return doc.blocks.item(line->toTag());
    }
    return nullptr;
}

Connector *lineBetween(Document &doc, const QString &from, const QString &to)
{
    for (const auto &l : doc.connectors)
        if (l->fromTag() == from && l->toTag() == to)
            return l.get();
    return nullptr;
}

int positionOf(Document &doc, const Connector *line)
{
    for (int i = 1; i <= doc.connectors.count(); ++i)
        if (doc.connectors.item(i) == line)
            return i;
    return 0;
}

Block *block(Document &doc, const QString &tag) { return doc.blocks.item(tag); }

// A decision with two connectors of the same caption (in two spellings), a block whose
// connector leads to a block that does not exist, and blocks that nothing leaves.
const QStringList kChart{
    "id1 START", "id2 IF_LESS|1|2", "id3 OUTPUT|a", "id4 OUTPUT|b", "id5 STOP", "id6 INTERSECTION",
    "id1>id2", "id2>id3 YES", "id2>id4 yes", "id2>id4 NO", "id3>id5", "id4>id5", "id6>id8",
};

struct Edit
{
    const char *name;
    std::function<void(Document &)> apply;
};

} // namespace

class TestNextBlock : public QObject
{
    Q_OBJECT

    // Asks for the next block of every block with every caption and compares with the walk,
    // messages included.
    static void compareWithScan(EngineRig &rig, const QString &when, const QList<Block *> &extra = {})
    {
        QList<Block *> blocks = extra;
        for (const auto &b : rig.doc.blocks)
            blocks.append(b.get());
        for (Block *b : blocks) {
            for (const QString &caption : {QString(), QStringLiteral("YES"), QStringLiteral("no"), QStringLiteral("Yes "),
                                           QStringLiteral("X")}) {
                bool found = false;
                Block *expected = scanNextBlock(rig.doc, b, caption, &found);
                rig.sink.lines.clear();
                Block *got = rig.in->nextBlock(b, caption);
                const QString what = when + QStringLiteral(": block ") + b->tagId() + QStringLiteral(", caption \"")
                                     + caption + QStringLiteral("\"");
                QVERIFY2(got == expected, qPrintable(what));
                QVERIFY2(rig.sink.lines.isEmpty() == found, qPrintable(what));
            }
        }
    }

private slots:
    void agreesWithTheScanAfterEveryEdit()
    {
        const QList<Edit> edits{
            {"caption of the first of two alike changed",
             [](Document &d) { lineBetween(d, "id2", "id3")->setCaption("NO"); }},
            {"caption added to a line", [](Document &d) { d.connectors.setConnectorCaption("id3", "id5", "yes"); }},
            {"connector deleted and added again",
             [](Document &d) {
                 d.connectors.remove(positionOf(d, lineBetween(d, "id2", "id3")));
                 d.connectors.addConnector("id2", "id3", "YES");
             }},
            {"connector deleted with the editor's command",
             [](Document &d) { d.connectors.deleteLine(block(d, "id2")->surfaceIndex(), block(d, "id4")->surfaceIndex()); }},
            {"block renamed", [](Document &d) { block(d, "id2")->setTagId("id9"); }},
            {"target block renamed", [](Document &d) { block(d, "id3")->setTagId("idX"); }},
            {"block renamed to the tag of connectors", [](Document &d) { block(d, "id5")->setTagId("id2"); }},
            {"missing target block added", [](Document &d) { d.blocks.addBlock(0, "id8", 0, 0); }},
            {"missing target added in other case", [](Document &d) { d.blocks.addBlock(0, "ID8", 0, 0); }},
            {"target block removed", [](Document &d) { d.blocks.remove("id4"); }},
            {"connector given another start", [](Document &d) { lineBetween(d, "id3", "id5")->setFromTag("id6"); }},
            {"connector given another end", [](Document &d) { lineBetween(d, "id2", "id3")->setToTag("id5"); }},
            {"connector made to a missing block", [](Document &d) { d.connectors.addConnector("id5", "id7", ""); }},
            {"connector added before nothing else leaves",
             [](Document &d) { d.connectors.addConnector("id5", "id1", "YES"); }},
            {"flowchart cleared", [](Document &d) { d.clearFlowchart(); }},
            {"flowchart replaced by another",
             [](Document &d) {
                 Document other;
                 other.setLoadsGui(false);
                 EngineRig::buildInto(other, {"id1 START", "id2 IF_LESS|1|2", "id3 STOP", "id4 STOP", "id1>id2",
                                              "id2>id4 NO", "id2>id3 YES", "id2>id4 YES", "id3>id1"});
                 QVERIFY(d.loadBytes(other.serialize(), "other.kqm"));
             }},
        };
        for (const Edit &edit : edits) {
            EngineRig rig;
            rig.doc.setLoadsGui(true); // the editor's commands find blocks by their surfaces
            rig.build(kChart);
            // A block of the same tag as one in the collection but not in it goes by its tag too.
            Block loose(&rig.doc);
            loose.setTagId("id2");
            compareWithScan(rig, QStringLiteral("before ") + edit.name, {&loose});
            edit.apply(rig.doc);
            compareWithScan(rig, QStringLiteral("after ") + edit.name, {&loose});
        }
    }

    void editWhilePausedIsTakenOnContinue()
    {
        EngineRig rig;
        rig.build({"id1 START", "id2 ADD|i|1|i", "id3 IF_LESS|i|1000", "id4 OUTPUT|done|i", "id5 STOP",
                   "id6 OUTPUT|other|j", "id1>id2", "id2>id3", "id3>id2 YES", "id3>id4 NO", "id4>id5", "id6>id5"});
        rig.in->setInterval(10);
        rig.in->run();
        // Paused with the counting block next, after a few passes.
        while (!(rig.in->vars().ifVarGetValue("i") == QLatin1String("3") && rig.in->currentBlock()->tagId() == "id2"))
            rig.clock.advance(10);
        rig.in->pause();
        QVERIFY(rig.in->isPaused());
        compareWithScan(rig, QStringLiteral("paused"));

        // The loop now counts down by 5 through another variable, and leaves through id6.
        Document &d = rig.doc;
        Block *add = block(d, "id2");
        add->action = QStringLiteral("SUBTRACT");
        add->params[0][0] = u'j';
        add->params[1].append(u'0');
        add->params[2] = QStringLiteral("j");
        block(d, "id3")->action = QStringLiteral("IF_GREATER");
        block(d, "id3")->params[0] = QStringLiteral("j");
        block(d, "id3")->params[1] = QStringLiteral("-25");
        rig.in->vars().setVar("j", "0");
        d.connectors.remove(positionOf(d, lineBetween(d, "id3", "id4")));
        d.connectors.addConnector("id3", "id6", "no");
        compareWithScan(rig, QStringLiteral("edited while paused"));

        rig.sink.lines.clear();
        rig.in->continueRun();
        rig.settle();
        QVERIFY(rig.in->isStopped());
        QCOMPARE(rig.output(), QStringList{"other -30"});
        QCOMPARE(rig.in->vars().ifVarGetValue("i"), QStringLiteral("3"));
        QVERIFY(rig.sink.lines.isEmpty());
    }

    // A run long enough for every cache to be warm, over flowcharts that differ only after it.
    void runsAgreeAcrossRunsAndReloads()
    {
        EngineRig rig;
        rig.in->setInterval(1);
        for (const QString &last : {QStringLiteral("OUTPUT|a"), QStringLiteral("OUTPUT|b"), QStringLiteral("nope")}) {
            rig.build({"id1 START", "id2 ADD|n|1|n", "id3 IF_LESS|n|50", "id4 " + last, "id5 STOP", "id1>id2",
                       "id2>id3", "id3>id2 YES", "id3>id4 NO", "id4>id5"});
            rig.console.clearScreen();
            rig.sink.lines.clear();
            rig.runToEnd();
            QCOMPARE(rig.in->vars().ifVarGetValue("n"), QStringLiteral("50"));
            if (last == QLatin1String("nope"))
                QCOMPARE(rig.sink.lines, QStringList{"timerRunner_Timer(). UNKNOWN ACTION!: nope"});
            else
                QCOMPARE(rig.output(), QStringList{last.mid(7)});
        }
    }
};

QTEST_GUILESS_MAIN(TestNextBlock)
#include "tst_nextblock.moc"
