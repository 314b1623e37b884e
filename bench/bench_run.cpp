// Blocks per second at delay 0 for a counting loop (ADD, INTERSECTION, IF_LESS): headless, then
// with the main window shown and the frame following the run.
//   bench_run [count]      (default 200,000 passes)
#include "loopbench.h"

int main(int argc, char **argv)
{
    const QString count = QString::number(qvbench::passesArgument(argc, argv, 200000));
    qvbench::LoopFlowchart f;
    f.blocks = {"START", "ADD|i|1|i", "INTERSECTION", "IF_LESS|i|" + count, "STOP"};
    f.lines = {{1, 2, ""}, {2, 3, ""}, {3, 4, ""}, {4, 2, "YES"}, {4, 5, "NO"}};
    f.counter = QStringLiteral("i");
    f.expected = count;
    return qvbench::runBoth(argc, argv, f);
}
