#pragma once
// A failure raised by a computation of the engine: a number and a text, as the tick's error report
// shows them. The maths routines throw it; the interpreter turns it into its error report.
#include <QString>

namespace qv {

struct ExprFailure
{
    int number = 0;
    QString text;
};

// The numbers of the platform failures the computations can raise.
enum PlatformFailure : int {
    kInvalidArgument = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kDivisionByZero = 11,
    kOutOfStackSpace = 28,
};

// The text the platform gives each of its failure numbers.
QString platformFailureText(int number);

[[noreturn]] void raisePlatformFailure(int number);

} // namespace qv
