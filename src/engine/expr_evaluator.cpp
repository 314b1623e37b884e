/*
 * Evaluates an expression by recursive descent over one text. `evaluate` resets the position and
 * depth, reads the first token with `e_nxt` and hands it to `e_prs`. `e_prs` reads one operand (a
 * number, unary minus, `not`, a parenthesised expression or a one-argument function call). It then
 * folds binary operators by their `level`, applying each through `combine`. Function calls run
 * through `e_function` into `applyFunction`. Truth is -1 and falsehood 0, and the bitwise and
 * `mod` operators work on 32-bit integers.
 */
#include "engine/expr_evaluator.h"
#include "engine/expr_random.h"
#include "base/numbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace qv {

// Any number without its own case, 0 included, gets the generic application-defined text.
QString platformFailureText(int number)
{
    switch (number) {
    case kInvalidArgument: return QStringLiteral("Invalid procedure call or argument");
    case kOverflow: return QStringLiteral("Overflow");
    case kOutOfMemory: return QStringLiteral("Out of memory");
    case kDivisionByZero: return QStringLiteral("Division by zero");
    case kOutOfStackSpace: return QStringLiteral("Out of stack space");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void raisePlatformFailure(int number)
{
    throw ExprFailure{number, platformFailureText(number)};
}

namespace {

// Binding strength of a token kind: higher binds tighter, so in 2+3*4 the `*` (10) is taken before
// the `+` (7). A 0 means the token is not a binary operator, which ends the operator loop in
// `e_prs`. `not` gets 0 because it is only a prefix.
int level(const QString &op)
{
    if (op.isEmpty())
        return 0;
    if (op.size() == 1) {
        switch (op.at(0).unicode()) {
        case u'^': return 11;
        case u'*': case u'/': return 10;
        case u'\\': return 9;
        case u'+': case u'-': return 7;
        case u'=': case u'<': case u'>': return 6;
        default: return 0;
        }
    }
    if (op == u"<>" || op == u"<=" || op == u">=")
        return 6;
    if (op == u"mod") return 8;
    if (op == u"and") return 5;
    if (op == u"or") return 4;
    if (op == u"xor") return 3;
    if (op == u"eqv") return 2;
    if (op == u"imp") return 1;
    return 0;
}

// Converts a value for the integer operators; a value that does not fit 32 bits raises Overflow.
int32_t toWhole(double v)
{
    const auto i = toInt32(v);
    if (!i)
        raisePlatformFailure(kOverflow);
    return *i;
}

double finiteOrOverflow(double v)
{
    if (!std::isfinite(v))
        raisePlatformFailure(kOverflow);
    return v;
}

bool isLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

ExprEvaluator::ExprEvaluator(SharedRandom *random)
    : m_random(random ? random : &SharedRandom::instance())
{
}

void ExprEvaluator::fail(int number, const QString &text)
{
    m_error = true;
    throw ExprFailure{number, text};
}

// Reads one token into `m_kind` and `m_token`. At the end of the input both stay empty, which
// `level` treats as no operator and `evaluate` treats as nothing left over.
void ExprEvaluator::e_nxt()
{
    m_kind.clear();
    m_token.clear();
    QChar c;
    bool end = true;
    while (m_pos < m_input.size()) {
        c = m_input.at(m_pos++);
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') {
            end = false;
            break;
        }
    }
    if (end)
        return; // kind and text both empty: the end of the input

    // Any run of digits and points is one token, so "1.2.3" is read whole and cut later in
    // `e_prs`.
    if (isDigit(c) || c == u'.') {
        m_kind = QStringLiteral("num");
        m_token.append(c);
        while (m_pos < m_input.size() && (isDigit(m_input.at(m_pos)) || m_input.at(m_pos) == u'.'))
            m_token.append(m_input.at(m_pos++));
    } else if (isLetter(c)) {
        m_kind = QStringLiteral("id");
        m_token.append(c);
        // The first letter keeps its case and the rest is lowercased; keywords are matched in
        // lower case, so "AND" still becomes the kind "and".
        while (m_pos < m_input.size() && (isLetter(m_input.at(m_pos)) || isDigit(m_input.at(m_pos))))
            m_token.append(m_input.at(m_pos++).toLower());
        const QString lower = m_token.toLower();
        if (lower == u"and" || lower == u"eqv" || lower == u"imp" || lower == u"mod" || lower == u"not"
            || lower == u"or" || lower == u"xor")
            m_kind = lower;
    } else if (c == u'<' || c == u'>') {
        m_kind = c;
        // Also joins ">>" into one kind; no operator level knows it, so it ends parsing and then
        // fails as an unmatched or trailing token.
        if (m_pos < m_input.size() && (m_input.at(m_pos) == u'=' || m_input.at(m_pos) == u'>'))
            m_kind.append(m_input.at(m_pos++));
    } else {
        m_kind = c;
    }
    // For operators the token text mirrors the kind, so error messages can always quote `m_token`.
    if (m_token.isEmpty())
        m_token = m_kind;
}

void ExprEvaluator::e_match(const QString &expected)
{
    if (m_kind != expected)
        fail(kExprExpected, QStringLiteral("Expected ") + expected + QStringLiteral(", got '") + m_token
                 + QStringLiteral("'"));
    e_nxt();
}

// The guard counts every nested call and gives the count back on return or when a failure unwinds,
// so the depth is right after any exception.
double ExprEvaluator::e_prs(int minLevel)
{
    struct DepthGuard {
        int &d;
        explicit DepthGuard(int &depth) : d(depth) { ++d; }
        ~DepthGuard() { --d; }
    } guard(m_depth);
    if (m_depth > kMaxDepth) {
        m_error = true;
        raisePlatformFailure(kOutOfStackSpace);
    }

    double left = 0;
    if (m_kind == u"num") {
        // Only the part up to a second point counts; a lone point reads 0.
        const qsizetype second = m_token.indexOf(u'.', m_token.indexOf(u'.') + 1);
        const QString lead = m_token.indexOf(u'.') < 0 ? m_token : (second < 0 ? m_token : m_token.left(second));
        const QByteArray latin = lead.toLatin1();
        left = lead == u"." ? 0.0 : std::strtod(latin.constData(), nullptr);
        if (!std::isfinite(left)) {
            m_error = true;
            raisePlatformFailure(kOverflow);
        }
        e_nxt();
    } else if (m_kind == u"-") {
        e_nxt();
        // The operand is read at level 11, so only `^` binds inside the minus: -2^2 gives -4,
        // while -2*3 gives (-2)*3.
        left = -e_prs(11);
    } else if (m_kind == u"not") {
        e_nxt();
        // The operand is read at level 6, so comparisons bind inside `not` and `and`/`or` do not:
        // not 1=2 is not(0), which gives -1.
        const double operand = e_prs(6);
        const auto whole = toInt32(operand);
        if (!whole) {
            m_error = true;
            raisePlatformFailure(kOverflow);
        }
        left = double(~*whole);
    } else if (m_kind == u"(") {
        e_nxt();
        left = e_prs(1);
        e_match(QStringLiteral(")"));
    } else if (m_kind == u"id") {
        const QString name = m_token;
        e_nxt();
        e_match(QStringLiteral("("));
        const double argument = e_prs(1);
        e_match(QStringLiteral(")"));
        left = e_function(name, argument);
    } else {
        fail(kExprOperandExpected, QStringLiteral("Syntax error, token = '") + m_token + QStringLiteral("'"));
    }

    for (;;) {
        const int opLevel = level(m_kind);
        if (opLevel == 0 || opLevel < minLevel)
            break;
        const QString op = m_kind;
        e_nxt();
        // Reading the right side one level higher makes equal-level operators left-associative:
        // 8-3-2 is (8-3)-2 = 3, and 2^3^2 is 64.
        const double right = e_prs(opLevel + 1);
        try {
            // `raisePlatformFailure` does not set the error flag, so it is set here before the
            // failure passes on.
            left = combine(op, left, right);
        } catch (const ExprFailure &) {
            m_error = true;
            throw;
        }
    }
    return left;
}

double ExprEvaluator::combine(const QString &op, double l, double r)
{
    const QChar c = op.at(0);
    if (op.size() == 1) {
        switch (c.unicode()) {
        case u'^': {
            // A negative base needs a whole exponent, so (-8)^0.5 fails with Invalid argument.
            // Zero raised to a negative power fails as Division by zero.
            if (l < 0 && r != std::floor(r))
                raisePlatformFailure(kInvalidArgument);
            if (l == 0 && r < 0)
                raisePlatformFailure(kDivisionByZero);
            return finiteOrOverflow(std::pow(l, r));
        }
        case u'*': return finiteOrOverflow(l * r);
        case u'/':
            if (r == 0)
                raisePlatformFailure(l == 0 ? kOverflow : kDivisionByZero);
            return finiteOrOverflow(l / r);
        case u'\\': {
            // Both sides are first made 32-bit integers and then divided with C++ truncation, so
            // -7\2 gives -3. The smallest integer divided by -1 would not fit and reports
            // Overflow.
            const int32_t a = toWhole(l), b = toWhole(r);
            if (b == 0)
                raisePlatformFailure(kDivisionByZero);
            if (a == std::numeric_limits<int32_t>::min() && b == -1)
                raisePlatformFailure(kOverflow);
            return double(a / b);
        }
        case u'+': return finiteOrOverflow(l + r);
        case u'-': return finiteOrOverflow(l - r);
        case u'=': return l == r ? -1 : 0;
        case u'<': return l < r ? -1 : 0;
        case u'>': return l > r ? -1 : 0;
        default: break;
        }
    }
    if (op == u"<>") return l != r ? -1 : 0;
    if (op == u"<=") return l <= r ? -1 : 0;
    if (op == u">=") return l >= r ? -1 : 0;

    // The remaining operators all act on 32-bit integers. `mod` keeps the dividend's sign, so -7
    // mod 3 gives -1. `eqv` is the complement of `xor`.
    const int32_t a = toWhole(l), b = toWhole(r);
    if (op == u"mod") {
        if (b == 0)
            raisePlatformFailure(kDivisionByZero);
        if (b == -1)
            return 0; // also for the smallest integer, whose quotient would not fit
        return double(a % b);
    }
    if (op == u"and") return double(a & b);
    if (op == u"or") return double(a | b);
    if (op == u"xor") return double(a ^ b);
    if (op == u"eqv") return double(~(a ^ b));
    if (op == u"imp") return double(~a | b);
    return l;
}

// The name arrives lowercased. For rnd, a positive argument draws the next value and 0 repeats the
// last one. A negative argument first reseeds from its single-precision value, so the same
// negative argument always yields the same draw.
double ExprEvaluator::applyFunction(const QString &f, double x)
{
    if (f == u"abs") return std::fabs(x);
    if (f == u"atn") return std::atan(x);
    if (f == u"cos") return std::cos(x);
    if (f == u"exp") return finiteOrOverflow(std::exp(x));
    if (f == u"fix") return std::trunc(x);
    if (f == u"int") return std::floor(x);
    if (f == u"log") {
        if (x <= 0)
            raisePlatformFailure(kInvalidArgument);
        return std::log(x);
    }
    if (f == u"rnd") {
        if (x > 0)
            return m_random->next();
        if (x == 0)
            return m_random->last();
        m_random->seedFrom(float(x));
        return m_random->next();
    }
    if (f == u"sgn") return x > 0 ? 1 : (x < 0 ? -1 : 0);
    if (f == u"sin") return std::sin(x);
    if (f == u"sqr") {
        if (x < 0)
            raisePlatformFailure(kInvalidArgument);
        return std::sqrt(x);
    }
    if (f == u"tan") return finiteOrOverflow(std::tan(x));
    throw ExprFailure{kExprUndefinedFunction, QStringLiteral("Undefined function '") + f + QStringLiteral("'")};
}

// Any failure inside a function is rethrown as a function failure prefixed with the name as
// written; for an unknown function the text quotes that name instead of the lowercased one.
double ExprEvaluator::e_function(const QString &name, double argument)
{
    try {
        return applyFunction(name.toLower(), argument);
    } catch (const ExprFailure &caught) {
        QString text = caught.text;
        if (caught.number == kExprUndefinedFunction)
            text = QStringLiteral("Undefined function '") + name + QStringLiteral("'");
        fail(kExprFunctionFailed, name + QStringLiteral("() error: ") + text);
    }
}

// The state is reset on every call, so one evaluator can be reused. A kind left over after parsing
// means trailing input: "1 2" fails at '2'.
double ExprEvaluator::evaluate(const QString &text)
{
    m_error = false;
    m_input = text;
    m_pos = 0;
    m_depth = 0;
    try {
        e_nxt();
        const double value = e_prs(1);
        if (!m_kind.isEmpty())
            fail(kExprTrailingInput, QStringLiteral("Syntax error, token = '") + m_token + QStringLiteral("'"));
        return value;
    } catch (const ExprFailure &) {
        m_error = true;
        throw;
    }
}

QString ExprEvaluator::evalExpression(const QString &text)
{
    return numberText(evaluate(text));
}

} // namespace qv
