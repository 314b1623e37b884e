/*
 * Implements the calculator keys over a display string and its selection. Inserted text goes
 * through replaceSelection, and displayFresh makes the next digit, or a function with no operand,
 * start a new display. Most keys other than digits call saveUndo before changing the display, some
 * also after, storing it in a 20-slot ring where "0" marks an empty slot. Function keys wrap the
 * selected text in the chosen function's call.
 */
#include "dialogs/calcmodel.h"

#include "engine/expr_evaluator.h"
#include "engine/expr_failure.h"

#include <QStringList>

namespace qv {

namespace {
// The three tables are parallel by function index 0..9: key caption, menu caption with its own
// shortcut letter, and the text inserted before the operand.
const char *const kKeyCaptions[] = {"&Abs", "&Atn", "&Cos", "&Exp", "&Fix", "&Log", "&Rnd", "&Sin", "&Sqr", "&Tan"};
const char *const kMenuCaptions[] = {"&Abs", "At&n", "&Cos", "&Exp", "&Fix", "&Log", "&Rnd", "S&in", "&Sqr", "&Tan"};
const char *const kInserted[] = {"Abs(", "Atn(", "Cos(", "Exp(", "Fix(", "Log(", "Rnd(", "Sin(", "Sqr(", "Tan("};
const char *const kOps[] = {"+", "-", "*", "/"};
} // namespace

CalcModel::CalcModel()
{
    m_ring.fill(QStringLiteral("0"));
    resetDisplay();
}

void CalcModel::setSelection(int start, int length)
{
    // Clamps to the display: display "12", start 5, length 3 gives start 2, length 0.
    selStart = qBound(0, start, int(display.size()));
    selLength = qBound(0, length, int(display.size()) - selStart);
}

void CalcModel::resetDisplay()
{
    display = QStringLiteral("0");
    selStart = 0;
    selLength = 1;
    displayFresh = true;
}

void CalcModel::caretToEnd()
{
    selStart = int(display.size());
    selLength = 0;
}

void CalcModel::saveUndo()
{
    // "0" marks an empty slot, so a display of "0" is never a step of its own.
    if (display == m_ring[size_t(m_undoPos)])
        return;
    // Advances, stores, then blanks the next slot so a new step cuts off any redo chain; after 20
    // steps the oldest slot is overwritten.
    m_undoPos = (m_undoPos + 1) % kRing;
    m_ring[size_t(m_undoPos)] = display;
    m_ring[size_t((m_undoPos + 1) % kRing)] = QStringLiteral("0");
}

void CalcModel::replaceSelection(const QString &text)
{
    // Clamping first keeps the replace in range when the display changed under an older selection.
    setSelection(selStart, selLength);
    display.replace(selStart, selLength, text);
    selStart += int(text.size());
    selLength = 0;
}

void CalcModel::digit(int i)
{
    const QString t = i == 10 ? QStringLiteral(".") : QString::number(i);
    // After Memory Store the caret sits at the end of a fresh display, so a digit replaces it
    // rather than appending.
    if (displayFresh) {
        display = t;
        caretToEnd();
        displayFresh = false;
    } else {
        replaceSelection(t);
    }
}

void CalcModel::op(int i)
{
    const QString o = QString::fromLatin1(kOps[i]);
    saveUndo();
    // Only minus may start an empty or "0" display; any other operator then does nothing beyond
    // the first saveUndo.
    if (display != QLatin1String("0") && !display.isEmpty()) {
        replaceSelection(o);
        saveUndo();
        displayFresh = false;
    } else if (i == 1) {
        display = o;
        saveUndo();
        caretToEnd();
        displayFresh = false;
    }
}

void CalcModel::revSign()
{
    saveUndo();
    if (display.startsWith(QLatin1Char('-')))
        display.remove(0, 1);
    else
        display.prepend(QLatin1Char('-'));
    saveUndo();
    caretToEnd();
}

void CalcModel::memStore()
{
    memoryText = display;
    displayFresh = true;
    caretToEnd();
}

void CalcModel::memRecall()
{
    saveUndo();
    if (display != QLatin1String("0") && !display.isEmpty()) {
        // After a trailing operator the memory is appended, e.g. "3+" with memory "2" gives "3+2";
        // otherwise it replaces the display.
        if (QStringLiteral("-+*/").contains(display.back()))
            display += memoryText;
        else
            display = memoryText;
        displayFresh = true;
    } else {
        display = memoryText;
    }
    caretToEnd();
}

void CalcModel::memExch()
{
    saveUndo();
    std::swap(display, memoryText);
    displayFresh = true;
    caretToEnd();
}

void CalcModel::clear()
{
    saveUndo();
    resetDisplay();
}

void CalcModel::redo()
{
    // Moves forward only when the next slot holds a step; either way the display shows the current
    // slot.
    if (m_ring[size_t((m_undoPos + 1) % kRing)] != QLatin1String("0"))
        m_undoPos = (m_undoPos + 1) % kRing;
    display = m_ring[size_t(m_undoPos)];
    caretToEnd();
}

void CalcModel::undo()
{
    // A "0" slot before the current one means there is no earlier step, so undo then only reshows
    // the current slot.
    if (m_ring[size_t((m_undoPos + kRing - 1) % kRing)] != QLatin1String("0")) {
        saveUndo(); // so the display not saved yet can be redone
        m_undoPos = (m_undoPos + kRing - 1) % kRing;
    }
    display = m_ring[size_t(m_undoPos)];
    caretToEnd();
}

QString CalcModel::functionCaption(int index)
{
    return QString::fromLatin1(kKeyCaptions[qBound(0, index, kFunctions - 1)]);
}

QString CalcModel::functionMenuCaption(int index)
{
    return QString::fromLatin1(kMenuCaptions[qBound(0, index, kFunctions - 1)]);
}

void CalcModel::applyKeyFunction()
{
    saveUndo();
    m_operand = selectedText();
    applyFunction(m_keyFunction);
}

void CalcModel::openFunctionMenu()
{
    saveUndo();
    m_operand = selectedText();
    m_menuOpen = true;
}

void CalcModel::chooseFunction(int index)
{
    // A choice made without openFunctionMenu, or out of range, neither applies nor changes the
    // function key.
    if (!m_menuOpen || index < 0 || index >= kFunctions)
        return;
    m_menuOpen = false;
    m_keyFunction = index;
    applyFunction(index);
}

void CalcModel::functionMenuClosed()
{
    m_menuOpen = false;
}

void CalcModel::applyFunction(int index)
{
    // After Memory Store of "12" (fresh, nothing selected) the function key gives "Abs()" with the
    // caret inside, not "12Abs()".
    if (m_operand.isEmpty() && displayFresh) {
        display.clear();
        selStart = selLength = 0;
    }
    replaceSelection(QString::fromLatin1(kInserted[index]) + m_operand + QLatin1Char(')'));
    if (m_operand.isEmpty())
        selStart = qMax(0, selStart - 1); // between the parentheses
    saveUndo();
    displayFresh = false;
}

void CalcModel::typeOperator(QChar c)
{
    saveUndo();
    replaceSelection(QString(c));
    saveUndo();
    displayFresh = false;
}

void CalcModel::typeSpace()
{
    saveUndo();
    displayFresh = false;
    replaceSelection(QStringLiteral(" "));
}

std::optional<QString> CalcModel::check(ExprEvaluator &evaluator)
{
    saveUndo();
    try {
        evaluator.evalExpression(display);
    } catch (const ExprFailure &f) {
        // Division by zero gets its own wording; other failures show the evaluator's text.
        if (f.number == kDivisionByZero)
            return QStringLiteral("Sorry, you cannot divide by zero.");
        return f.text;
    }
    return std::nullopt;
}

QString CalcModel::helpText()
{
    QStringList lines{QStringLiteral(" This calculator recognizes the following operators and sub-    "),
                      QStringLiteral("  expressions, listed by precedence from highest to lowest:"), QString()};
    const char *const items[] = {"Math functions,  parentheses  ( )", "Exponentiation  ^", "Unary minus  -",
                                 "Multiplication and division  *   /", "Integer division  \\", "Integer modulus  MOD",
                                 "Addition and subtraction  +   -", "Relational operators  =   <>   <   >   <=   >=",
                                 "NOT", "AND", "OR", "XOR", "EQV", "IMP"};
    for (const char *item : items)
        lines.append(QStringLiteral("        - ") + QString::fromLatin1(item));
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace qv
