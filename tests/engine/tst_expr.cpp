/*
 * Runs ExprEvaluator directly on the shared expression rows, expecting either the exact result
 * text or an ExprFailure carrying the listed number and text. Apart from the rows, it checks that
 * rnd draws from the SharedRandom passed to the evaluator and that errorFlag reflects only the
 * latest evaluation. It also checks that very deep nesting fails with number 28, while 100 levels
 * still evaluate.
 */
#include <QtTest>
#include "engine/expr_evaluator.h"
#include "engine/expr_random.h"
#include "tst_expr_cases.h"

using namespace qv;

class TestExpr : public QObject
{
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void failures_data();
    void failures();
    void rndSharesTheGenerator();
    void errorFlagFollowsEachEvaluation();
    void deepNestingFailsCleanly();
};

void TestExpr::values_data() { addExpressionValueRows(); }

void TestExpr::values()
{
    QFETCH(QString, expr);
    QFETCH(QString, result);
    ExprEvaluator ev;
    QCOMPARE(ev.evalExpression(expr), result);
    QVERIFY(!ev.errorFlag());
}

void TestExpr::failures_data() { addExpressionFailureRows(); }

void TestExpr::failures()
{
    QFETCH(QString, expr);
    QFETCH(int, number);
    QFETCH(QString, text);
    ExprEvaluator ev;
    try {
        const QString value = ev.evalExpression(expr);
        QFAIL(qPrintable(QStringLiteral("no failure, value ") + value));
    } catch (const ExprFailure &f) {
        QCOMPARE(f.number, number);
        QCOMPARE(f.text, text);
    }
    // The flag is still set after the throw.
    QVERIFY(ev.errorFlag());
}

void TestExpr::rndSharesTheGenerator()
{
    SharedRandom rng;
    ExprEvaluator ev(&rng);
    // rnd with a negative argument reseeds from that value, so two calls give the same number.
    // rnd(0) repeats the latest value, and rnd(1) draws a new one.
    const QString a = ev.evalExpression(QStringLiteral("rnd(-3)"));
    const QString b = ev.evalExpression(QStringLiteral("rnd(-3)"));
    QCOMPARE(a, b); // the same negative seed gives the same value
    QCOMPARE(ev.evalExpression(QStringLiteral("rnd(0)")), a); // the most recent value again
    const QString c = ev.evalExpression(QStringLiteral("rnd(1)"));
    QVERIFY(c != a);
    // rng.last() holds the value that rnd(1) just returned.
    QCOMPARE(QString::number(double(rng.last()), 'g', 15), QString::number(c.toDouble(), 'g', 15));
    for (int i = 0; i < 1000; ++i) {
        // evaluate returns the number itself, and every draw must fall in [0, 1).
        const double v = ev.evaluate(QStringLiteral("rnd(1)"));
        QVERIFY(v >= 0 && v < 1);
    }
}

void TestExpr::errorFlagFollowsEachEvaluation()
{
    ExprEvaluator ev;
    QVERIFY_THROWS_EXCEPTION(ExprFailure, ev.evalExpression(QStringLiteral("1/0")));
    QVERIFY(ev.errorFlag());
    QCOMPARE(ev.evalExpression(QStringLiteral("1+1")), QStringLiteral("2"));
    QVERIFY(!ev.errorFlag());
}

void TestExpr::deepNestingFailsCleanly()
{
    ExprEvaluator ev;
    // Three forms of 100000-deep nesting: open parentheses, repeated unary minus, and repeated
    // not.
    for (const QString &deep : {QString(100000, u'('), QString(100000, u'-') + u'1', QString("not ").repeated(50000) + u'1'}) {
        try {
            ev.evalExpression(deep);
            QFAIL("no failure");
        } catch (const ExprFailure &f) {
            QCOMPARE(f.number, 28);
        }
    }
    // Within the limit nesting still works.
    QCOMPARE(ev.evalExpression(QString(100, u'(') + u'7' + QString(100, u')')), QStringLiteral("7"));
}

QTEST_GUILESS_MAIN(TestExpr)
#include "tst_expr.moc"
