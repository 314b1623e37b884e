// Dragging one block across a large flowchart in the main window: the time of one mouse-move step,
// from the move event to the repainted workspace.
//   bench_drag [blocks] [steps]      (default 2,000 blocks joined in a chain, 400 steps)
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QRegion>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "document/document.h"
#include "editor/editor.h"
#include "loopbench.h"

using namespace qv;

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void send(QWidget *w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int blocks = argc > 1 ? std::max(2, atoi(argv[1])) : 2000;
    const int steps = argc > 2 ? std::max(10, atoi(argv[2])) : 400;

    qvbench::ShownMainWindow shown;
    MainWindow &w = shown.window;
    QApplication::processEvents();

    // Blocks in rows of 40, each joined to the next: a flowchart much larger than the window.
    Document &doc = *w.document();
    for (int i = 0; i < blocks; ++i) {
        Block *b = doc.blocks.addBlock(0, QStringLiteral("id%1").arg(i + 1), 10 + (i % 40) * 130.0f,
                                                    19 + (i / 40) * 70.0f);
        b->action = QStringLiteral("ASSIGN");
        b->setParam(1, QStringLiteral("x%1").arg(i));
        b->setParam(2, QString::number(i));
        b->setCaptionToAction();
    }
    for (int i = 1; i < blocks; ++i)
        doc.connectors.addConnector(QStringLiteral("id%1").arg(i), QStringLiteral("id%1").arg(i + 1), QString());
    doc.setModified(false);
    QApplication::processEvents();

    QWidget *ws = w.WorkSpace;
    PaintCounter counter;
    ws->installEventFilter(&counter);
    // Drag the block in the middle of the view (it has a connector in and one out) to and fro.
    const Block *dragged = doc.blocks.item(5 * 40 + 3);
    QPointF at(dragged->shapeLeft() + 45, dragged->shapeTop() + 15);
    send(ws, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();
    // Off the grid's halves by 3 pixels, so that every ten-pixel step moves the block a grid step.
    at += QPointF(3, 3);
    std::vector<double> ms;
    ms.reserve(size_t(steps));
    // Repaint what the step changed at once (the window system would do it at its next frame), so
    // each step's time includes its painting.
    QRegion dirty;
    bool everything = false;
    QObject::connect(&doc, &Document::areaChanged, &app,
                     [&](const QRectF &area) { dirty |= area.toAlignedRect().adjusted(-3, -3, 3, 3); });
    QObject::connect(&doc, &Document::changed, &app, [&] { everything = true; });
    const int paintsBefore = counter.paints;

    for (int i = 0; i < steps; ++i) {
        // Ten-pixel steps (one grid step) across about 600 pixels and back.
        const int phase = i % 120;
        const double dx = phase < 60 ? 10 : -10;
        at += QPointF(dx, (i % 7) - 3);
        QElapsedTimer t;
        t.start();
        send(ws, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        if (everything)
            ws->repaint();
        else if (!dirty.isEmpty())
            ws->repaint(dirty);

        dirty = QRegion();
        everything = false;
        QApplication::processEvents();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    send(ws, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    const int paints = counter.paints - paintsBefore;


    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    std::printf("drag one block over %d blocks and %d connectors, %d move steps (%d repaints)\n", blocks, blocks - 1,
                steps, paints);
    std::printf("  per step: mean %.2f ms, median %.2f ms, 95th percentile %.2f ms, max %.2f ms (goal: under 8 ms)\n",
                sum / double(ms.size()), sorted[sorted.size() / 2], sorted[size_t(double(sorted.size()) * 0.95)],
                sorted.back());
    const bool moved = doc.isModified() && paints > 0;
    if (!moved)
        std::printf("  the block did not move or the workspace was not repainted\n");
    return moved ? 0 : 1;
}
