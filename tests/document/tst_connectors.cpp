// Connectors: the collection's rules and the geometry of end points and arrow heads.
#include <QtTest>

#include "document/connectorgeometry.h"
#include "document/document.h"
#include "base/messages.h"

using namespace qv;

namespace {

// Adds a block under the given tag with addBlock and then sets its shape rectangle, so each test
// fixes the geometry that connector end points are computed from.
Block *place(Document &doc, const QString &tag, float left, float top, int w, int h)
{
    Block *b = doc.blocks.addBlock(0, tag, 0, 0);
    b->setShapeLeft(left);
    b->setShapeTop(top);
    b->setShapeWidth(w);
    b->setShapeHeight(h);
    return b;
}

// Compares both coordinates with an absolute tolerance, since arrow leg ends are given only to
// three decimals (7.794) and an exact comparison would fail.
bool near(const QPointF &a, const QPointF &b, double eps = 0.01)
{
    return std::fabs(a.x() - b.x()) < eps && std::fabs(a.y() - b.y()) < eps;
}

} // namespace

class TestConnectors : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the two blocks' rectangles, the expected start on the first and the expected
    // end on the second. For "straight below" the centres are (50,25) and (50,225), so the line
    // leaves the middle of A's bottom at (50,50) and enters the middle of B's top at (50,200).
    void sideSelection_data()
    {
        QTest::addColumn<QRectF>("from");
        QTest::addColumn<QRectF>("to");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");
        // B's centre 200 right of and 100 below A's: the angles equal P + d and d exactly.
        QTest::newRow("boundary angles") << QRectF(0, 0, 100, 50) << QRectF(200, 100, 100, 50)
                                         << QPointF(100, 25) << QPointF(200, 125);
        QTest::newRow("straight below") << QRectF(0, 0, 100, 50) << QRectF(0, 200, 100, 50)
                                        << QPointF(50, 50) << QPointF(50, 200);
        QTest::newRow("straight above") << QRectF(0, 200, 100, 50) << QRectF(0, 0, 100, 50)
                                        << QPointF(50, 200) << QPointF(50, 50);
        QTest::newRow("straight right") << QRectF(0, 0, 100, 50) << QRectF(300, 0, 100, 50)
                                        << QPointF(100, 25) << QPointF(300, 25);
        QTest::newRow("straight left") << QRectF(300, 0, 100, 50) << QRectF(0, 0, 100, 50)
                                       << QPointF(300, 25) << QPointF(100, 25);
        // Both centres are (50,25): B's is 25+50/2 across and 10+30/2 down. The start (0,25) and
        // the end (25,25) are the middles of each block's left side.
        QTest::newRow("coinciding centres use the left side") << QRectF(0, 0, 100, 50) << QRectF(25, 10, 50, 30)
                                                              << QPointF(0, 25) << QPointF(25, 25);
        // Both blocks have zero width and the second also has zero height. The expected points
        // still lie on the centre line x = 0, and the call must not fail.
        QTest::newRow("zero-width block does not fail") << QRectF(0, 0, 0, 50) << QRectF(0, 200, 0, 0)
                                                        << QPointF(0, 25) << QPointF(0, 200);
    }
    // connectorEnds takes only the two rectangles, so these rows check the choice of sides without
    // any Document.
    void sideSelection()
    {
        QFETCH(QRectF, from);
        QFETCH(QRectF, to);
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        const ConnectorEnds e = connectorEnds(from, to);
        QCOMPARE(e.start, start);
        QCOMPARE(e.end, end);
    }

    // The first two and the last two arguments are swapped between these calls, and the result
    // turns from left to right. An all-zero call, where everything coincides, also gives the left
    // side.
    void suitableSideBoundaries()
    {
        // Exactly on the diagonal the range below wins: a = d gives the left side.
        QCOMPARE(suitableSide(250, 125, 100, 50, 50, 25), uint8_t(SideLeft));
        QCOMPARE(suitableSide(50, 25, 100, 50, 250, 125), uint8_t(SideRight));
        QCOMPARE(suitableSide(0, 0, 0, 0, 0, 0), uint8_t(SideLeft));
    }

    // The expected values are offsets from p2 to each leg's far end. In "down" they are 9 long and
    // 30 degrees either side of the way back up the line: 9·sin 30° = 4.5 and 9·cos 30° ≈ 7.794.
    // With p1 equal to p2 there is no direction, and the legs lie on a diagonal instead.
    void arrowHeads_data()
    {
        QTest::addColumn<QPointF>("p1");
        QTest::addColumn<QPointF>("p2");
        QTest::addColumn<QPointF>("leg1");
        QTest::addColumn<QPointF>("leg2");
        QTest::newRow("down") << QPointF(50, 0) << QPointF(50, 100) << QPointF(-4.5, -7.794) << QPointF(4.5, -7.794);
        QTest::newRow("right") << QPointF(0, 20) << QPointF(100, 20) << QPointF(-7.794, 4.5) << QPointF(-7.794, -4.5);
        QTest::newRow("zero length") << QPointF(10, 10) << QPointF(10, 10) << QPointF(4.5, -4.5) << QPointF(-4.5, 4.5);
    }
    void arrowHeads()
    {
        QFETCH(QPointF, p1);
        QFETCH(QPointF, p2);
        QFETCH(QPointF, leg1);
        QFETCH(QPointF, leg2);
        // The size is the same for every row, so only the direction from p1 to p2 changes the
        // expected legs.
        const ArrowHead h = arrowHead(p1, p2, QSizeF(4, 4));
        QCOMPARE(h.dot.center(), p2);
        QCOMPARE(h.legUp.p1(), p2);
        // On failure the message prints the actual offset, which is the value a new row would
        // need.
        QVERIFY2(near(h.legUp.p2() - p2, leg1), qPrintable(QString("%1,%2").arg(h.legUp.p2().x() - p2.x()).arg(h.legUp.p2().y() - p2.y())));
        QVERIFY(near(h.legDown.p2() - p2, leg2));
    }

    // At ±1 the functions return the four-decimal values exactly. QCOMPARE on doubles allows only
    // about twelve digits of difference, so π/2 itself would not match 1.5708. Inside the range
    // the functions agree with the standard library.
    void inverseTrigonometry()
    {
        QCOMPARE(arcSin(1), 1.5708);
        QCOMPARE(arcSin(-1), -1.5708);
        QCOMPARE(arcCos(-1), 3.1416);
        QCOMPARE(arcCos(1), 0.0);
        QVERIFY(std::fabs(arcSin(0.5) - std::asin(0.5)) < 1e-12);
        QVERIFY(std::fabs(arcCos(0.5) - std::acos(0.5)) < 1e-12);
    }

    void addLineDrawsAndRefusesEmptyTags()
    {
        Document doc;
        RecordingMessageSink sink;
        doc.setMessageSink(&sink);
        place(doc, "id1", 0, 0, 100, 50);
        place(doc, "id2", 0, 200, 100, 50);
        // An empty to-tag is refused with one message and no connector. The last line index stays
        // 0, so a refused call uses up no index.
        QCOMPARE(doc.connectors.addConnector("id1", "", ""), nullptr);
        QCOMPARE(sink.lines, QStringList{"Cannot make a link!!!!"});
        QCOMPARE(doc.connectors.count(), 0);
        QCOMPARE(doc.lastLineIndex(), 0);

        // The first accepted connector gets index 1. Its ends are the middle of id1's bottom
        // (50,50) and the middle of id2's top (50,200).
        Connector *l = doc.connectors.addConnector("id1", "id2", "YES");
        QVERIFY(l);
        QCOMPARE(l->lineIndex(), 1);
        const ConnectorDrawing &d = l->drawing();
        QVERIFY(d.lineShown && d.arrowShown && d.labelShown);
        QCOMPARE(d.p1, QPointF(50, 50));
        QCOMPARE(d.p2, QPointF(50, 200));
        // The label is centred on the line.
        QCOMPARE(d.label.center(), QPointF(50, 125));
    }

    // setConnectorCaption finds connectors in both directions between two tags. Clearing the
    // caption of id1→id2 also hides the label of id2→id1, and setting it through id2,id1 gives
    // both connectors "YES".
    void captionsShowAndHideTheLabel()
    {
        Document doc;
        place(doc, "id1", 0, 0, 100, 50);
        place(doc, "id2", 0, 200, 100, 50);
        Connector *a = doc.connectors.addConnector("id1", "id2", "x");
        Connector *b = doc.connectors.addConnector("id2", "id1", "y");
        doc.connectors.setConnectorCaption("id1", "id2", "");
        QVERIFY(!a->drawing().labelShown);
        QVERIFY(!b->drawing().labelShown);
        doc.connectors.setConnectorCaption("id2", "id1", "YES");
        QCOMPARE(a->caption(), QString("YES"));
        QCOMPARE(b->caption(), QString("YES"));
        QVERIFY(a->drawing().labelShown);
        // Tag ids compare with case here.
        doc.connectors.setConnectorCaption("ID1", "id2", "NO");
        QCOMPARE(a->caption(), QString("YES"));
    }

    // Four connectors are added, two of them between id1 and id2 in opposite directions.
    void deleteLineRemovesBothDirectionsAndKeepsOrder()
    {
        Document doc;
        RecordingMessageSink sink;
        doc.setMessageSink(&sink);
        Block *b1 = place(doc, "id1", 0, 0, 100, 50);
        Block *b2 = place(doc, "id2", 0, 200, 100, 50);
        place(doc, "id3", 300, 200, 100, 50);
        auto &lines = doc.connectors;
        lines.addConnector("id1", "id2", "");
        Connector *keep1 = lines.addConnector("id2", "id3", "");
        lines.addConnector("id2", "id1", "");
        Connector *keep2 = lines.addConnector("id3", "id1", "");

        // A surface index of -1 is refused with a message, and nothing is removed.
        lines.deleteLine(-1, b2->surfaceIndex());
        QCOMPARE(sink.lines, QStringList{"Cannot determine which arrow to delete."});
        QCOMPARE(lines.count(), 4);

        // Deleting by the two blocks' surface indices removes both directions. The survivors close
        // up into positions 1 and 2, in the order they were added.
        lines.deleteLine(b1->surfaceIndex(), b2->surfaceIndex());
        QCOMPARE(lines.count(), 2);
        QCOMPARE(lines.item(1), keep1);
        QCOMPARE(lines.item(2), keep2);
        // Element indices are never reused within one opened flowchart.
        QCOMPARE(lines.addConnector("id1", "id3", "")->lineIndex(), 5);
        // Positions run from 1 to count(), so position 0 gives null, and so does 4 when three
        // connectors are left. The new connector's index is 5 because four indices were used
        // before, while its position is 3.
        QCOMPARE(lines.item(0), nullptr);
        QCOMPARE(lines.item(4), nullptr);
    }

    // arrowDrawCount counts redraws of the arrow, so it shows whether an update did any drawing.
    void updateLineChangesOnlyWhatMoved()
    {
        Document doc;
        Block *a = place(doc, "id1", 0, 0, 100, 50);
        place(doc, "id2", 0, 200, 100, 50);
        place(doc, "id9", 500, 500, 10, 10);
        Connector *l = doc.connectors.addConnector("id1", "id2", "");
        const int draws = l->arrowDrawCount();
        // updateDrawing returns true even when nothing moved and nothing is redrawn.
        QVERIFY(l->updateDrawing());
        QCOMPARE(l->arrowDrawCount(), draws);
        // Less than a pixel: no truncated end point changes.
        a->setShapeLeft(0.4f);
        doc.connectors.updateConnectorsOf("id1");
        QCOMPARE(l->arrowDrawCount(), draws);
        QCOMPARE(l->drawing().p1, QPointF(50, 50));
        // A 20-unit move changes p1 from 50 to 70. updateConnectorsOf("id9") looks only at
        // connectors touching id9, so the redraw waits for updateAllConnectors.
        a->setShapeLeft(20);
        doc.connectors.updateConnectorsOf("id9"); // touches nothing
        QCOMPARE(l->arrowDrawCount(), draws);
        doc.connectors.updateAllConnectors();
        QCOMPARE(l->arrowDrawCount(), draws + 1);
        QCOMPARE(l->drawing().p1, QPointF(70, 50));
    }

    // A to-tag with no block still yields a connector, and it is counted. The problem goes into
    // the error string, and the line stays hidden.
    void danglingTagIsReportedNotCrashed()
    {
        Document doc;
        place(doc, "id1", 0, 0, 100, 50);
        QString err;
        Connector *l = doc.connectors.addConnector("id1", "ghost", "", &err);
        QVERIFY(l);
        QVERIFY(!err.isEmpty());
        QVERIFY(!l->drawing().lineShown);
        QCOMPARE(doc.connectors.count(), 1);
    }

    // Without the GUI, the blocks come from addBlock alone and have no shape set. The connector
    // keeps its caption but is not drawn. The line index stays 0, and updateAllConnectors still
    // shows no line.
    void recordsOnlyWithoutGui()
    {
        Document doc;
        doc.setLoadsGui(false);
        doc.blocks.addBlock(0, "id1", 0, 0);
        doc.blocks.addBlock(0, "id2", 0, 0);
        Connector *l = doc.connectors.addConnector("id1", "id2", "YES");
        QVERIFY(l);
        QCOMPARE(l->caption(), QString("YES"));
        QVERIFY(!l->isDrawn());
        QCOMPARE(doc.lastLineIndex(), 0);
        doc.connectors.updateAllConnectors();
        QVERIFY(!l->drawing().lineShown);
    }

    // setScroll takes absolute positions. A vertical value of 10 moves the block up by 30, from
    // top 100 to 70, and going back to 0 restores 100. A horizontal value of 5 moves it left by
    // 15. The selector sits 2 above the block, at 68. p1 follows the middle of the moved bottom:
    // (100+100/2, 70+50) = (150,120).
    void scrollingMovesBlocksAndConnectors()
    {
        Document doc;
        Block *a = place(doc, "id1", 100, 100, 100, 50);
        place(doc, "id2", 100, 300, 100, 50);
        Connector *l = doc.connectors.addConnector("id1", "id2", "");
        doc.setSelector(a);
        doc.setScroll(0, 10);
        QCOMPARE(a->shapeTop(), 70.f);
        QCOMPARE(doc.selector().rect.top(), 68.0);
        QCOMPARE(l->drawing().p1, QPointF(150, 120));
        doc.setScroll(5, 0);
        QCOMPARE(a->shapeTop(), 100.f);
        QCOMPARE(a->shapeLeft(), 85.f);
    }
};

QTEST_GUILESS_MAIN(TestConnectors)
#include "tst_connectors.moc"
