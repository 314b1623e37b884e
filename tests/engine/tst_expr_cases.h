/*
 * Builds the rows for Qt data-driven tests: each builder declares its own columns and must be
 * called from a _data slot. addExpressionValueRows pairs an expression with its exact result text,
 * and addExpressionFailureRows pairs it with a failure number and text. The rows pin precedence
 * and associativity, -1 as true, bitwise logic on integers, rounding, output formatting and the
 * parse, function and arithmetic failures.
 */
#pragma once
// The expression cases, shared by the evaluator's own test and the run of MATHEXPRESSION blocks.
#include <QtTest>

inline void addExpressionValueRows()
{
    QTest::addColumn<QString>("expr");
    QTest::addColumn<QString>("result");
    QTest::newRow("precedence") << "2+3*4" << "14";
    QTest::newRow("parentheses") << "(2+3)*4" << "20";
    // ^ groups from the left: (2^3)^2 = 64, not 2^9 = 512.
    QTest::newRow("power left assoc") << "2^3^2" << "64";
    // Unary minus binds more loosely than ^: -(2^2) = -4.
    QTest::newRow("negation below power") << "-2^2" << "-4";
    QTest::newRow("negation binds product") << "-2*3" << "-6";
    QTest::newRow("negative exponent") << "2^-1" << "0.5";
    QTest::newRow("mod") << "7 mod 3" << "1";
    // mod takes the sign of the left operand: -7 mod 3 = -1.
    QTest::newRow("mod sign of left") << "-7 mod 3" << "-1";
    // Operator words match without regard to case.
    QTest::newRow("MOD any case") << "7 MOD 3" << "1";
    QTest::newRow("int div") << "7\\2" << "3";
    QTest::newRow("int div rounds half even") << "7.5\\2" << "4";
    QTest::newRow("int div 6.5") << "6.5\\1" << "6";
    QTest::newRow("int div negative toward zero") << "-7\\2" << "-3";
    QTest::newRow("minus left assoc") << "8-2-1" << "5";
    // Comparisons give -1 for true and 0 for false.
    QTest::newRow("equal") << "1=1" << "-1";
    QTest::newRow("not equal") << "1<>1" << "0";
    // Comparisons chain from the left: 1<2 gives -1, and -1<3 gives -1.
    QTest::newRow("chained comparison") << "1<2<3" << "-1";
    QTest::newRow("le ge") << "(2<=2) + (1>=2)" << "-1";
    QTest::newRow("and of comparisons") << "3 > 2 and 2 > 1" << "-1";
    // and, or and xor work bit by bit on integers: 5 and 3 = 1, 5 or 3 = 7, 5 xor 3 = 6.
    QTest::newRow("and") << "5 and 3" << "1";
    QTest::newRow("or") << "5 or 3" << "7";
    QTest::newRow("xor") << "5 xor 3" << "6";
    // eqv and imp are bitwise too, so with 0 and -1 as false and true, 0 eqv 0 and 0 imp 0 both
    // give -1.
    QTest::newRow("eqv") << "0 eqv 0" << "-1";
    QTest::newRow("imp") << "0 imp 0" << "-1";
    QTest::newRow("imp true false") << "-1 imp 0" << "0";
    // not binds more loosely than = but more tightly than and: not (1=2) = not 0 = -1, while (not
    // 1) and 0 = -2 and 0 = 0.
    QTest::newRow("not of comparison") << "not 1 = 2" << "-1";
    QTest::newRow("not before and") << "not 1 and 0" << "0";
    QTest::newRow("not 0") << "not 0" << "-1";
    // not flips every bit: not 1 = -2.
    QTest::newRow("not 1") << "not 1" << "-2";
    QTest::newRow("SQR capitals") << "SQR(16)" << "4";
    QTest::newRow("sqr") << "sqr(16)" << "4";
    // Int rounds down and fix rounds toward zero, so -2.5 gives -3 and -2.
    QTest::newRow("Int floor") << "Int(-2.5)" << "-3";
    QTest::newRow("fix toward zero") << "fix(-2.5)" << "-2";
    QTest::newRow("sgn") << "sgn(-4)" << "-1";
    QTest::newRow("sgn zero") << "sgn(0)" << "0";
    QTest::newRow("abs") << "abs(-3)" << "3";
    QTest::newRow("exp log") << "log(exp(2))" << "2";
    // atn(1)*4 is pi, printed to fifteen significant digits.
    QTest::newRow("atn") << "atn(1)*4" << "3.14159265358979";
    QTest::newRow("sin cos tan") << "sin(0)+cos(0)+tan(0)" << "1";
    // Results print to fifteen significant digits, so the binary error of 0.1+0.2 disappears and
    // 0.3 is shown.
    QTest::newRow("decimal sum") << "0.1+0.2" << "0.3";
    QTest::newRow("one third") << "1/3" << "0.333333333333333";
    // The text after the second point is dropped instead of being read as a second number. A lone
    // point reads as 0, and a leading point as 0.5.
    QTest::newRow("two points") << "1.2.3" << "1.2";
    QTest::newRow("lone point") << "." << "0";
    QTest::newRow("point first") << ".5" << "0.5";
    QTest::newRow("tabs and line breaks") << "2\t*\r\n3" << "6";
    QTest::newRow("fifteen nines") << "999999999999999" << "999999999999999";
    // From 10^15 upward the result switches to exponent form, while fifteen nines still print in
    // full.
    QTest::newRow("ten to the fifteenth") << "10^15" << "1E+15";
    // A result too small to represent gives 0, not a failure.
    QTest::newRow("underflow is zero") << "10^-400" << "0";
    QTest::newRow("nested parentheses") << "((((1))))" << "1";
    QTest::newRow("comparison then sum") << "1+1=2" << "-1";
}

inline void addExpressionFailureRows()
{
    QTest::addColumn<QString>("expr");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // 59001 marks a place where an operand was expected: the end of the input, a leading '+', ')'
    // or ','. The token shown is '' at the end of the input.
    QTest::newRow("empty") << "" << 59001 << "Syntax error, token = ''";
    QTest::newRow("blank only") << "  \t" << 59001 << "Syntax error, token = ''";
    QTest::newRow("dangling plus") << "1+" << 59001 << "Syntax error, token = ''";
    QTest::newRow("unary plus") << "+5" << 59001 << "Syntax error, token = '+'";
    QTest::newRow("close first") << ")" << 59001 << "Syntax error, token = ')'";
    QTest::newRow("comma") << "1+,2" << 59001 << "Syntax error, token = ','";
    QTest::newRow("empty call") << "abs()" << 59001 << "Syntax error, token = ')'";
    // 59000 marks text left over after a complete expression; '>>' and 'e5' are each read as one
    // token.
    QTest::newRow("two numbers") << "1 2" << 59000 << "Syntax error, token = '2'";
    QTest::newRow("call a number") << "2(3)" << 59000 << "Syntax error, token = '('";
    QTest::newRow("shift operator") << "1>>2" << 59000 << "Syntax error, token = '>>'";
    QTest::newRow("exponent letter") << "1e5" << 59000 << "Syntax error, token = 'e5'";
    // 59003 is a missing expected token: the closing ) or the ( after a name. A bare name is
    // treated as a call without its (.
    QTest::newRow("missing close") << "(1" << 59003 << "Expected ), got ''";
    QTest::newRow("no parenthesis") << "abs 5" << 59003 << "Expected (, got '5'";
    QTest::newRow("bare name") << "x" << 59003 << "Expected (, got ''";
    QTest::newRow("name in product") << "2*x" << 59003 << "Expected (, got ''";
    // 59004 wraps function failures as "name() error: ...". The name keeps its first letter and
    // lowers the rest, so FOO becomes Foo and foo stays foo.
    QTest::newRow("unknown function") << "foo(2)" << 59004 << "foo() error: Undefined function 'foo'";
    QTest::newRow("unknown function caps") << "FOO(1)" << 59004 << "Foo() error: Undefined function 'Foo'";
    QTest::newRow("log zero") << "log(0)" << 59004 << "log() error: Invalid procedure call or argument";
    QTest::newRow("sqr negative") << "sqr(-1)" << 59004 << "sqr() error: Invalid procedure call or argument";
    QTest::newRow("exp overflow") << "exp(1000)" << 59004 << "exp() error: Overflow";
    // The argument is evaluated first, so its own failure (11) is reported instead of one from
    // sqr.
    QTest::newRow("argument fails first") << "sqr(1/0)" << 11 << "Division by zero";
    QTest::newRow("divide by zero") << "1/0" << 11 << "Division by zero";
    // 0/0 is reported as Overflow (6), not as Division by zero.
    QTest::newRow("zero by zero") << "0/0" << 6 << "Overflow";
    QTest::newRow("mod zero") << "5 mod 0" << 11 << "Division by zero";
    QTest::newRow("int div rounds to zero") << "5\\0.4" << 11 << "Division by zero";
    // The quotient 2147483648 is above the 32-bit signed maximum. The same limit applies to the
    // operands of not and and.
    QTest::newRow("int div quotient too big") << "(-2147483647-1)\\-1" << 6 << "Overflow";
    QTest::newRow("not out of range") << "not 2147483648" << 6 << "Overflow";
    QTest::newRow("and out of range") << "1 and 3000000000" << 6 << "Overflow";
    QTest::newRow("product overflow") << "10^200*10^200" << 6 << "Overflow";
    QTest::newRow("power overflow") << "10^400" << 6 << "Overflow";
    // A negative base with a fractional exponent fails with 5, while 0 to a negative power is
    // Division by zero.
    QTest::newRow("negative to fraction") << "(-8)^0.5" << 5 << "Invalid procedure call or argument";
    QTest::newRow("zero to negative") << "0^-1" << 11 << "Division by zero";
}

