/*
 * Implements the stack over a fixed vector of cells: push moves Sp down one row and writes there,
 * and pop reads the row at Sp and moves Sp back up.
 */
#include "engine/callstack.h"

namespace qv {

CallStack::CallStack(QObject *parent) : QObject(parent), m_cells(kRows, QStringLiteral("?")) {}

void CallStack::clearStack()
{
    m_cells.fill(QStringLiteral("?"));
    m_sp = kEmptySp;
    emit cleared();
}

bool CallStack::push(const QString &value)
{
    if (isFull())
        return false;
    const int old = m_sp;
    // Sp is decremented first, so the first push lands on row 248.
    --m_sp;
    m_cells[m_sp] = value;
    emit cellChanged(m_sp);
    emit spChanged(old, m_sp);
    return true;
}

std::optional<QString> CallStack::pop()
{
    if (isEmpty())
        return std::nullopt;
    const QString v = m_cells.at(m_sp);
    const int old = m_sp;
    ++m_sp;
    emit spChanged(old, m_sp);
    return v;
}

} // namespace qv
