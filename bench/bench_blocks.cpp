// Blocks per second at delay 0 for a loop of ASSIGN, ADD and IF_LESS blocks: headless, then with
// the main window shown and the frame following the run.
//   bench_blocks [passes]      (default 1,000,000 loop passes = 3,000,000 blocks)
#include "loopbench.h"

int main(int argc, char **argv)
{
    const QString passes = QString::number(qvbench::passesArgument(argc, argv, 1000000));
    qvbench::LoopFlowchart f;
    f.blocks = {"START", "ASSIGN|i|0", "ASSIGN|x|i", "ADD|i|1|i", "IF_LESS|i|" + passes, "STOP"};
    f.lines = {{1, 2, ""}, {2, 3, ""}, {3, 4, ""}, {4, 5, ""}, {5, 3, "YES"}, {5, 6, "NO"}};
    f.counter = QStringLiteral("i");
    f.expected = passes;
    return qvbench::runBoth(argc, argv, f);
}
