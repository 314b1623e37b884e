/*
 * Checks the free editing functions selectBlock and connectSelectedBlocks on a Document filled
 * directly through theBlockCollection. selectBlock moves the old selected index into the previous
 * index, so the last two distinct blocks pressed form the pair, and it ignores an unknown surface
 * index. connectSelectedBlocks joins that pair from the previous block to the selected one. It
 * returns an empty string on success and the message text on refusal.
 */
#include <QtTest>

#include "document/document.h"
#include "editor/editcommands.h"
#include "base/messages.h"

using namespace qv;

class TestEditCommands : public QObject
{
    Q_OBJECT

    static cBlock *add(Document &doc, const QString &tag, const QString &action)
    {
        // Every block sits at 10,10 with shape 0; only its action code varies, and that code
        // decides whether it counts as a decision.
        cBlock *b = doc.theBlockCollection.AddShape(0, tag, 10, 10);
        b->zAction = action;
        return b;
    }

private slots:
    void selectingKeepsThePair()
    {
        Document doc;
        add(doc, QStringLiteral("id1"), QStringLiteral("START"));
        add(doc, QStringLiteral("id2"), QStringLiteral("STOP"));
        doc.setSelectedIndex(-1);
        doc.setPreviousIndex(-1);
        selectBlock(doc, 1);
        QCOMPARE(doc.selectedIndex(), 1);
        QCOMPARE(doc.previousIndex(), -1);
        QVERIFY(doc.selector().visible);
        selectBlock(doc, 2);
        QCOMPARE(doc.selectedIndex(), 2);
        QCOMPARE(doc.previousIndex(), 1);
        selectBlock(doc, 2); // pressing the selected block again keeps the pair
        QCOMPARE(doc.previousIndex(), 1);
        selectBlock(doc, 99); // no such surface: nothing changes
        QCOMPARE(doc.selectedIndex(), 2);
    }

    void connectingCaptionsDecisions()
    {
        Document doc;
        RecordingMessageSink sink;
        doc.setMessageSink(&sink);
        add(doc, QStringLiteral("id1"), QStringLiteral("IF_LESS"));
        add(doc, QStringLiteral("id2"), QStringLiteral("OUTPUT"));
        add(doc, QStringLiteral("id3"), QStringLiteral("STOP"));
        doc.setSelectedIndex(-1);
        doc.setPreviousIndex(-1);
        QCOMPARE(connectSelectedBlocks(doc), QStringLiteral("Two objects should be selected!"));
        selectBlock(doc, 1);
        selectBlock(doc, 2);
        QCOMPARE(connectSelectedBlocks(doc), QString());
        // The pair runs from the previously selected id1, an IF_LESS decision, so its first
        // outgoing line is captioned YES.
        QCOMPARE(doc.theLineCollection.Item(1)->sCaption(), QStringLiteral("YES"));
        QCOMPARE(connectSelectedBlocks(doc), QStringLiteral("Already connected!"));
        // With false as the second argument the already joined pair yields an empty result instead
        // of the message, and still no second line is made.
        QCOMPARE(connectSelectedBlocks(doc, false), QString());
        QCOMPARE(doc.theLineCollection.Count(), 1);
        selectBlock(doc, 1);
        selectBlock(doc, 3);
        QCOMPARE(connectSelectedBlocks(doc), QString());
        // id1 already has a YES line, so its next outgoing line gets NO.
        QCOMPARE(doc.theLineCollection.Item(2)->sCaption(), QStringLiteral("NO"));
        // A block that is not a decision gives an uncaptioned connector.
        selectBlock(doc, 2);
        QCOMPARE(connectSelectedBlocks(doc), QString());
        QCOMPARE(doc.theLineCollection.Item(3)->sCaption(), QString());
        QCOMPARE(doc.theLineCollection.Item(3)->sFrom(), QStringLiteral("id3"));
    }
};

QTEST_GUILESS_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
