#pragma once
// The call stack: 250 text cells, rows 0..249, filled from row 248 downwards. Sp is the row of
// the top value; the empty stack has Sp = 249, so at most 249 values fit. A pop only moves Sp: the
// popped value stays in its cell (the stack window shows it) until overwritten.
#include <QObject>
#include <QString>
#include <QVector>
#include <optional>

namespace qv {

class CallStack : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRows = 250;
    static constexpr int kEmptySp = kRows - 1;

    explicit CallStack(QObject *parent = nullptr);

    // "?" in every cell, Sp on the last row.
    void clearStack();
    // False (nothing stored) when the stack is full.
    bool push(const QString &value);
    // No value when the stack is empty.
    std::optional<QString> pop();

    int sp() const { return m_sp; }
    bool isEmpty() const { return m_sp == kEmptySp; }
    bool isFull() const { return m_sp == 0; }
    int size() const { return kEmptySp - m_sp; }
    QString cell(int row) const { return row >= 0 && row < kRows ? m_cells.at(row) : QString(); }

signals:
    void cleared();
    void cellChanged(int row);
    void spChanged(int oldSp, int newSp);

private:
    QVector<QString> m_cells;
    int m_sp = kEmptySp;
};

} // namespace qv
