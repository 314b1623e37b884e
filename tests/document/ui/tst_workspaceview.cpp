// The workspace view draws blocks, connectors, the selection frame and the grid from the document.
#include <QtTest>
#include <QImage>
#include <QPainter>

#include "document/document.h"
#include "document/ui/workspaceview.h"
#include "base/messages.h"
#include "base/prompter.h"

using namespace qv;

namespace {

Block *place(Document &doc, const QString &tag, int shape, float left, float top, int w, int h)
{
    Block *b = doc.blocks.addBlock(shape, tag, 0, 0);
    b->setShapeLeft(left);
    b->setShapeTop(top);
    b->setShapeWidth(w);
    b->setShapeHeight(h);
    return b;
}

QImage render(const Block &b)
{
    QImage img(b.shapeWidth(), b.shapeHeight(), QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    WorkspaceView::paintBlock(p, b, QPalette(), Qt::white);
    return img;
}

} // namespace

class TestWorkspaceView : public QObject
{
    Q_OBJECT

private slots:
    void isTheWorkspace()
    {
        Document doc;
        {
            WorkspaceView v(&doc);
            QCOMPARE(v.objectName(), QString("WorkSpace"));
            // Captions are widened in the window's fonts while the view shows the document.
            QVERIFY(doc.customTextMeasurer());
        }
        QVERIFY(!doc.customTextMeasurer());
        FixedPitchMeasurer own;
        doc.setTextMeasurer(&own);
        WorkspaceView v(&doc);
        QCOMPARE(doc.customTextMeasurer(), &own);
    }

    void rectangleOutlineAndFill()
    {
        Document doc;
        Block *b = place(doc, "id1", 0, 0, 0, 40, 20);
        b->setBorderColour(0x000000FF); // red
        b->setFillColour(0x00FF0000);     // blue
        const QImage img = render(*b);
        const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
        for (int x = 0; x < 40; ++x) {
            QCOMPARE(img.pixel(x, 0), red);
            QCOMPARE(img.pixel(x, 19), red);
        }
        for (int y = 0; y < 20; ++y) {
            QCOMPARE(img.pixel(0, y), red);
            QCOMPARE(img.pixel(39, y), red);
        }
        for (int x = 1; x < 39; ++x)
            for (int y = 1; y < 19; ++y)
                QCOMPARE(img.pixel(x, y), blue);
    }

    void diamondAndSystemColours()
    {
        Document doc;
        Block *b = place(doc, "id1", 92, 0, 0, 90, 30);
        b->setFillColour(0x8000000Fu); // button face, from the palette
        b->setBorderColour(0);
        const QImage img = render(*b);
        // Corners lie outside the diamond: the surface background.
        QCOMPARE(img.pixel(1, 1), qRgb(255, 255, 255));
        QCOMPARE(img.pixel(88, 28), qRgb(255, 255, 255));
        // Its vertices (44, 0), (89, 14), (44, 29), (0, 14) are outlined; its middle is filled.
        QCOMPARE(img.pixel(44, 0), qRgb(0, 0, 0));
        QCOMPARE(img.pixel(0, 14), qRgb(0, 0, 0));
        QCOMPARE(QColor(img.pixel(44, 14)), QPalette().color(QPalette::Button));
    }

    void startTerminalIsCutFlat()
    {
        Document doc;
        Block *b = place(doc, "id1", 2, 0, 0, 90, 32);
        b->setFillColour(0x0010FF00);
        b->setBorderColour(0x00FFFFFF);
        const QImage img = render(*b);
        // Half-axes 44.5 and about 25.1 on a 31-pixel-high surface: the fill reaches the top and
        // bottom rows in the middle, while the corners stay background.
        const QRgb green = qRgb(0, 255, 16);
        QCOMPARE(img.pixel(44, 0), green);
        QCOMPARE(img.pixel(44, 31), green);
        QCOMPARE(img.pixel(0, 0), qRgb(255, 255, 255));
    }

    void captionLinesArePlacedAboutTheMiddle()
    {
        Document doc;
        Block *b = place(doc, "id1", 0, 0, 0, 120, 60);
        b->setFillColour(0x00FFFFFF);
        b->setBorderColour(0x00FFFFFF);
        b->setTextColour(0);
        auto inkRows = [](const QImage &img) {
            int top = -1, bottom = -1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qGray(img.pixel(x, y)) < 128) {
                        if (top < 0)
                            top = y;
                        bottom = y;
                    }
            return qMakePair(top, bottom);
        };
        // One line: centred both ways.
        b->setCaption("HHHH");
        const auto one = inkRows(render(*b));
        QVERIFY(one.first > 0);
        QVERIFY(std::abs((one.first + one.second) / 2.0 - 29.5) <= 3);
        // Two lines: the upper one ends above the middle, the lower one starts below H/2.2.
        b->setUpperCaption("HHHH");
        b->setCaption(QString());
        const auto up = inkRows(render(*b));
        QVERIFY(up.second <= 30);
        b->setUpperCaption("");
        b->setCaption("HHHH");
        b->setUpperCaption(" ");
        const auto low = inkRows(render(*b));
        QVERIFY(low.first >= int(59 / 2.2));
    }

    // An input or output block's caption, as wide as the block, stays between the slanted sides.
    void parallelogramCaptionStaysInside_data()
    {
        QTest::addColumn<QString>("up");
        QTest::addColumn<int>("width");
        QTest::newRow("one line") << QString() << 90;
        QTest::newRow("under Input") << QStringLiteral("Input") << 90;
        QTest::newRow("under Output, wider block") << QStringLiteral("Output") << 160;
    }

    void parallelogramCaptionStaysInside()
    {
        QFETCH(QString, up);
        QFETCH(int, width);
        Document doc;
        Block *b = place(doc, "id1", 91, 0, 0, width, 30);
        b->setFillColour(0x00FFFFFF);
        b->setBorderColour(0x00FFFFFF);
        b->setTextColour(0);
        // Wide enough to reach the surface's sides without being cut by them.
        const QFontMetricsF fm(blockCaptionFont());
        QString caption;
        for (const QChar c : {QLatin1Char('W'), QLatin1Char('i')})
            while (fm.horizontalAdvance(caption + c) <= width - 2)
                caption += c;
        b->setUpperCaption(up);
        b->setCaption(caption);
        const QImage img = render(*b);
        const double W = width - 1, H = 29;
        int ink = 0;
        for (int y = 0; y < img.height(); ++y) {
            // The sides run from (10, 0) down to (0, H) and from (W, 0) down to (W - 10, H); a
            // pixel's width either side of them is the outline's.
            const double left = 10 * (1 - y / H) - 1, right = W - 10 * y / H + 1;
            for (int x = 0; x < img.width(); ++x) {
                const bool dark = qGray(img.pixel(x, y)) < 250;
                ink += dark;
                if (x < left || x > right)
                    QVERIFY2(!dark, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY(ink > 0);
    }

    void unknownShapeDrawsCaptionsOnlyWithoutAsking()
    {
        Document doc;
        RecordingMessageSink sink;
        ScriptedPrompter prompter;
        doc.setMessageSink(&sink);
        doc.setPrompter(&prompter);
        Block *b = place(doc, "id1", 4, 0, 0, 60, 30);
        b->setFillColour(0x000000FF);
        b->action = "STOP";
        b->setCaptionToAction();
        WorkspaceView v(&doc);
        v.resize(200, 100);
        v.grab();
        v.grab();
        QVERIFY(prompter.asked.isEmpty());
        QCOMPARE(sink.lines, QStringList{"wrong setting to Shape property: 4"});
        const QImage img = render(*b);
        for (int x = 0; x < 60; x += 7)
            QVERIFY(img.pixel(x, 1) != qRgb(255, 0, 0));
        // The caption is drawn: some pixel differs from the background.
        bool ink = false;
        for (int x = 0; x < 60 && !ink; ++x)
            for (int y = 0; y < 30 && !ink; ++y)
                ink = img.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY(ink);
    }

    void workspaceShowsGridConnectorsSelectorAndBlocks()
    {
        Document doc;
        Block *a = place(doc, "id1", 0, 50, 50, 60, 30);
        place(doc, "id2", 0, 50, 200, 60, 30);
        a->setFillColour(0x0000FF00);
        doc.connectors.addConnector("id1", "id2", "");
        doc.setSelector(a);
        WorkspaceView v(&doc);
        v.resize(300, 300);
        const QImage img = v.grab().toImage();
        QCOMPARE(img.pixel(10, 10), qRgb(0xE0, 0xE0, 0xE0));   // grid dot
        QCOMPARE(img.pixel(15, 15), qRgb(255, 255, 255));      // between dots
        QCOMPARE(img.pixel(80, 140), qRgb(62, 62, 66));        // middle of the connector
        QCOMPARE(img.pixel(70, 60), qRgb(0, 255, 0));          // inside block id1
        QCOMPARE(img.pixel(48, 60), qRgb(255, 128, 0));        // selection frame left of it

        v.setGridOn(false);
        QCOMPARE(v.grab().toImage().pixel(10, 10), qRgb(255, 255, 255));
    }

    // A caption whose line runs beneath a block stays readable: the block covers the line, not
    // the YES or NO on it.
    void captionsAreDrawnOverTheBlocks()
    {
        Document doc;
        place(doc, "id1", 0, 50, 50, 60, 30);
        place(doc, "id2", 0, 50, 250, 60, 30);
        Block *over = place(doc, "id3", 0, 30, 130, 100, 60);
        over->setFillColour(0x00FF0000); // blue
        const Connector *line = doc.connectors.addConnector("id1", "id2", "YES");
        QVERIFY(line);
        const QRect label = line->drawing().label.toAlignedRect();
        QVERIFY(QRect(30, 130, 100, 60).contains(label));
        WorkspaceView v(&doc);
        v.resize(300, 320);
        const QImage img = v.grab().toImage();
        int back = 0, yellow = 0;
        for (int y = label.top() + 1; y < label.bottom(); ++y)
            for (int x = label.left() + 1; x < label.right(); ++x) {
                const QRgb px = img.pixel(x, y);
                QVERIFY2(px != qRgb(0, 0, 255), qPrintable(QStringLiteral("block at %1,%2").arg(x).arg(y)));
                back += px == qRgb(64, 64, 64);
                yellow += qRed(px) > 200 && qGreen(px) > 200 && qBlue(px) < 100;
            }
        QVERIFY(back > 0);
        QVERIFY(yellow > 0);
        QCOMPARE(img.pixel(35, 135), qRgb(0, 0, 255)); // the block itself still covers the line
    }

    // A connector to a block far beyond the screen (a file may place one at 3E9 or 3.4E38) is drawn
    // from the side that faces it, straight to the edge of the workspace, and nothing else is drawn.
    void connectorToAFarBlock_data()
    {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("direction");
        QTest::newRow("3E9 to the right") << 3e9f << 50.f << QPointF(110, 65) << QPointF(1, 0);
        QTest::newRow("3E9 below") << 50.f << 3e9f << QPointF(80, 80) << QPointF(0, 1);
        QTest::newRow("3.4E38 to the right") << 3.4e38f << 50.f << QPointF(110, 65) << QPointF(1, 0);
        QTest::newRow("3.4E38 both ways") << 3.4e38f << 3.4e38f << QPointF(80, 80) << QPointF(M_SQRT1_2, M_SQRT1_2);
    }
    void connectorToAFarBlock()
    {
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(QPointF, start);
        QFETCH(QPointF, direction);
        Document doc;
        place(doc, "id1", 0, 50, 50, 60, 30);
        place(doc, "id2", 0, left, top, 60, 30);
        QVERIFY(doc.connectors.addConnector("id1", "id2", ""));
        WorkspaceView v(&doc);
        v.setGridOn(false);
        v.resize(300, 300);
        const QImage img = v.grab().toImage();
        const QColor line(62, 62, 66);
        int onLine = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (QRect(50, 50, 60, 30).contains(x, y))
                    continue; // the block
                const QPointF off = QPointF(x + 0.5, y + 0.5) - start;
                const double along = off.x() * direction.x() + off.y() * direction.y();
                const double across = std::abs(off.x() * direction.y() - off.y() * direction.x());
                const QRgb px = img.pixel(x, y);
                if (along > -2 && across < 2.5) {
                    onLine += px == line.rgb();
                    continue;
                }
                QVERIFY2(px == qRgb(255, 255, 255), qPrintable(QStringLiteral("drawn at %1,%2").arg(x).arg(y)));
            }
        // Every step of the line to the edge shows.
        const int length = int(direction.y() == 0 ? 300 - start.x() : (300 - start.y()) / direction.y());
        QVERIFY2(onLine >= length - 4, qPrintable(QString::number(onLine)));
    }

    void pressesFindTheTopmostBlock()
    {
        Document doc;
        place(doc, "id1", 0, 10, 10, 60, 30);
        Block *top = place(doc, "id2", 0, 40, 20, 60, 30);
        WorkspaceView v(&doc);
        v.resize(200, 200);
        QSignalSpy blockSpy(&v, &WorkspaceView::blockPressed);
        QSignalSpy emptySpy(&v, &WorkspaceView::workspacePressed);
        QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(50, 30));
        QCOMPARE(blockSpy.size(), 1);
        QCOMPARE(blockSpy[0][0].toInt(), top->surfaceIndex());
        QTest::mouseClick(&v, Qt::RightButton, {}, QPoint(150, 150));
        QCOMPARE(emptySpy.size(), 1);
        QCOMPARE(emptySpy[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    }

    void wheelScrollsTheDocument()
    {
        Document doc;
        Block *b = place(doc, "id1", 0, 10, 100, 60, 30);
        WorkspaceView v(&doc);
        v.resize(200, 200);
        QWheelEvent down(QPointF(20, 20), v.mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&v, &down);
        QCOMPARE(doc.vScroll(), 10);
        QCOMPARE(b->shapeTop(), 70.f);
        QWheelEvent up(QPointF(20, 20), v.mapToGlobal(QPointF(20, 20)), {}, QPoint(0, 360), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&v, &up);
        QCOMPARE(doc.vScroll(), 0);
        QCOMPARE(b->shapeTop(), 100.f);
        // A fine wheel's eighths of a notch add up to one notch.
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(doc.vScroll(), 0);
            QWheelEvent eighth(QPointF(20, 20), v.mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -15), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&v, &eighth);
        }
        QCOMPARE(doc.vScroll(), 10);
    }
};

QTEST_MAIN(TestWorkspaceView)
#include "tst_workspaceview.moc"
