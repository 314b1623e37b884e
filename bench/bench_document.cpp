// Document benchmark: load and save of a generated 10,000-block, 10,000-connector flowchart
// (headless), and the time to first paint of a 2,000-block flowchart in the workspace view.
// Prints milliseconds; run from a Release build.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

#include "document/document.h"
#include "document/ui/fontmeasurer.h"
#include "document/ui/workspaceview.h"
#include "base/messages.h"

namespace {

// Each message is counted and printed to stderr; main exits with 1 if any message arrived during
// load, save or paint.
class CountingSink : public qv::MessageSink
{
public:
    void showMessage(const QString &text) override
    {
        ++count;
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    int count = 0;
};

// kActions and kShapes are read together by i % 7: block i = 2 gets IF_LESS with shape 92.
const char *const kActions[] = {"ADD", "OUTPUT", "IF_LESS", "DEFINITION", "TIMER", "INPUT", "MATHEXPRESSION"};
const int kShapes[] = {0, 91, 92, 0, 0, 91, 0};

// A flowchart of n blocks in a grid, each joined to the next and (every decision) to one more.
void build(qv::Document &doc, int n, int connectors)
{
    auto &blocks = doc.blocks;
    // Blocks form a grid of 40 columns, 130 apart across and 70 down: block i = 45 sits at left 20
    // + 5 * 130 = 670, top 20 + 1 * 70 = 90.
    for (int i = 0; i < n; ++i) {
        const int kind = i % 7;
        qv::Block *b = blocks.addBlock(kShapes[kind], QStringLiteral("id%1").arg(i + 1), 0, 0);
        b->setShapeLeft(float(20 + (i % 40) * 130));
        b->setShapeTop(float(20 + (i / 40) * 70));
        b->setShapeWidth(110);
        b->setShapeHeight(35);
        b->setFillColour(0x00FFFFC0);
        b->setTextColour(0x80000008u);
        b->action = QString::fromLatin1(kActions[kind]);
        b->setParam(1, QStringLiteral("a%1").arg(i));
        b->setParam(2, QStringLiteral("b%1").arg(i));
        b->setParam(3, QStringLiteral("c"));
        b->setCaptionToAction();
    }
    for (int i = 0; i < connectors; ++i) {
        const int from = i % n;
        // While i < n, i / n is 0, so each connector joins block from to the next one, and the
        // last block wraps to the first; with more connectors than blocks the gap grows by one per
        // full pass.
        const int to = (from + 1 + i / n) % n;
        doc.connectors.addConnector(QStringLiteral("id%1").arg(from + 1), QStringLiteral("id%1").arg(to + 1),
                                      i % 7 == 2 ? QStringLiteral("YES") : QString());
    }
}

double ms(QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// CPU time of this thread: on a shared machine it says more than the wall clock.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // Seconds and nanoseconds are combined into milliseconds: 2 s and 500000 ns give 2000.5 ms.
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    CountingSink sink;
    qv::FontTextMeasurer fonts;

    const QString big = dir.filePath(QStringLiteral("big.kqm"));
    {
        qv::Document doc;
        doc.setMessageSink(&sink);
        build(doc, 10000, 10000);
        if (!doc.save(big))
            return 1;
    }

    // Each of the 5 rounds loads the same file into a fresh document and saves it again, timing
    // both on the wall clock and as thread CPU time.
    for (int round = 0; round < 5; ++round) {
        qv::Document doc;
        doc.setMessageSink(&sink);
        doc.setTextMeasurer(&fonts);
        QElapsedTimer t;
        t.start();
        double c0 = cpuMs();
        const bool ok = doc.load(big);
        const double loadMs = ms(t), loadCpu = cpuMs() - c0;
        const QString out = dir.filePath(QStringLiteral("out.kqm"));
        t.restart();
        c0 = cpuMs();
        const bool saved = doc.save(out);
        const double saveMs = ms(t), saveCpu = cpuMs() - c0;
        std::printf("round %d: load 10000 blocks + 10000 connectors: %.1f ms wall, %.1f ms cpu (%s); "
                    "save: %.1f ms wall, %.1f ms cpu (%s)\n",
                    round + 1, loadMs, loadCpu, ok ? "ok" : "FAILED", saveMs, saveCpu, saved ? "ok" : "FAILED");
    }

    {
        const QString mid = dir.filePath(QStringLiteral("mid.kqm"));
        {
            qv::Document doc;
            build(doc, 2000, 2000);
            doc.save(mid);
        }
        qv::Document doc;
        doc.setMessageSink(&sink);
        doc.setTextMeasurer(&fonts);
        QElapsedTimer t;
        t.start();
        doc.load(mid);
        const double loadMs = ms(t);
        // The view is never shown; grab() renders it into a pixmap, which forces the paint being
        // timed.
        qv::WorkspaceView view(&doc);
        view.resize(1600, 900);
        t.restart();
        const QPixmap first = view.grab();
        const double paintMs = ms(t);
        // Scrolling: move down by 10 units (30 pixels) 20 times, repainting each time.
        t.restart();
        for (int i = 1; i <= 20; ++i) {
            doc.setScroll(0, i * 10);
            view.grab();
        }
        // The loop's time is divided by its 20 steps to give the time per step.
        const double scrollMs = ms(t) / 20;
        std::printf("2000 blocks: load %.1f ms; first paint (1600x900) %.1f ms; scroll step + repaint %.1f ms\n", loadMs,
                    paintMs, scrollMs);
        Q_UNUSED(first);
    }
    // A successful run is one in which the sink received no message at all.
    return sink.count == 0 ? 0 : 1;
}
