#pragma once
// The expression evaluator of the MATHEXPRESSION block and of the expression builder: decimal
// numbers, arithmetic, comparison and bitwise operators, parentheses and twelve one-argument
// functions. It knows no variables and no strings. Every failure leaves as an ExprFailure.
#include <QString>
#include "engine/expr_failure.h"

namespace qv {

class SharedRandom;

// The evaluator's own failure numbers.
enum ExprFailureNumber : int {
    kExprTrailingInput = 59000,
    kExprOperandExpected = 59001,
    kExprUndefinedFunction = 59002,
    kExprExpected = 59003,
    kExprFunctionFailed = 59004,
};

class ExprEvaluator
{
public:
    explicit ExprEvaluator(SharedRandom *random = nullptr);

    // Evaluates the whole text and returns the value as general number text; throws ExprFailure.
    QString evalExpression(const QString &text);
    // The same, giving the value as a number.
    double evaluate(const QString &text);

    bool errorFlag() const { return m_error; }

    // Deeper nesting than this fails as "Out of stack space" rather than exhausting the real stack.
    static constexpr int kMaxDepth = 400;

private:
    void e_nxt();
    void e_match(const QString &expected);
    double e_prs(int level);
    double e_function(const QString &name, double argument);
    double applyFunction(const QString &lowerName, double argument);
    double combine(const QString &op, double left, double right);
    [[noreturn]] void fail(int number, const QString &text);

    SharedRandom *m_random;
    QString m_input;
    qsizetype m_pos = 0;
    QString m_kind;
    QString m_token;
    bool m_error = false;
    int m_depth = 0;
};

} // namespace qv
