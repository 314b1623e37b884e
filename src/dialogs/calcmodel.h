#pragma once
// The expression builder's calculator without its window: the display text and its selection, the
// "fresh display" flag, the one-value memory, the ring of 20 display texts for undo and redo, and the
// function key. The window copies the display box's text and selection in before each key and out after.
#include <QString>
#include <array>
#include <optional>

namespace qv {

class ExprEvaluator;

class CalcModel
{
public:
    static constexpr int kRing = 20;
    static constexpr int kFunctions = 10;

    CalcModel();

    // The display box.
    QString display;
    int selStart = 0;   // caret position
    int selLength = 0;
    bool displayFresh = true;
    QString memoryText = QStringLiteral("0");

    QString selectedText() const { return display.mid(selStart, selLength); }
    void setSelection(int start, int length);

    // Keys. digit: 0..9, 10 the decimal point. op: 0..3 for + - * /.
    void digit(int i);
    void op(int i);
    void revSign();
    void memStore();
    void memRecall();
    void memExch();
    void clear();
    void undo();
    void redo();

    // The function key (cmdFuncs(0)) applies the function it is captioned with; the menu key
    // (cmdFuncs(1)) takes the operand when the menu opens and applies the entry chosen, which also
    // becomes the function key's and carries the check mark.
    void applyKeyFunction();
    void openFunctionMenu();
    void chooseFunction(int index);
    void functionMenuClosed();
    int keyFunction() const { return m_keyFunction; }
    static QString functionCaption(int index);  // "&Abs" ...
    static QString functionMenuCaption(int index); // "&Abs", "At&n", ...

    // Typed keys that the box does not handle by itself.
    void typeOperator(QChar c);
    void typeSpace();

    // "=": saves an undo step and evaluates the display; the error message to show, or nothing when
    // the display is a valid expression.
    std::optional<QString> check(ExprEvaluator &evaluator);

    // Undo ring, for tests.
    const QString &ringSlot(int i) const { return m_ring[size_t(i)]; }
    int undoPos() const { return m_undoPos; }

    static QString helpText();

private:
    void resetDisplay();
    void caretToEnd();
    void saveUndo();
    void replaceSelection(const QString &text);
    void applyFunction(int index);

    std::array<QString, kRing> m_ring;
    int m_undoPos = 0;
    int m_keyFunction = 0;
    QString m_operand;
    bool m_menuOpen = false;
};

} // namespace qv
