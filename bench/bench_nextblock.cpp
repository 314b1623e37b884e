// Blocks per CPU second of one counting loop (ADD, IF_LESS back) run headless at delay 0, with
// 0, 100, 1,000 and 10,000 connectors of other blocks listed before the loop's own: finding the
// next block must not cost more in a large flowchart.
//   bench_nextblock [passes] [repeats]      (default 100,000 passes, 5 repeats)
#include "loopbench.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const long long passes = qvbench::passesArgument(argc, argv, 100000);
    const int repeats = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 5;
    const QString count = QString::number(passes);
    bool ok = true;
    double first = 0, last = 0;
    for (int filler : {0, 100, 1000, 10000}) {
        qvbench::LoopFlowchart f;
        f.blocks = {"START", "ADD|i|1|i", "IF_LESS|i|" + count, "STOP"};
        f.lines = {{1, 2, ""}, {2, 3, ""}, {3, 2, "YES"}, {3, 4, "NO"}};
        f.counter = QStringLiteral("i");
        f.expected = count;
        f.fillerConnectors = filler;
        const qvbench::HeadlessRate r = qvbench::measureHeadlessRate(f, repeats);
        std::printf("%6d filler connectors: %11.0f blocks/s (median of %d), best %11.0f\n", filler, r.median, repeats,
                    r.best);
        if (!r.finished)
            std::printf("  the loop did not finish as it should\n");
        ok = ok && r.finished;
        (filler == 0 ? first : last) = r.median;
    }
    std::printf("10,000 against 0: %.2fx\n", last / first);
    return ok ? 0 : 1;
}
