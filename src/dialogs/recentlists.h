#pragma once
// The texts typed in earlier dialogs that the dialogs' combo boxes offer again: variable names and
// values in one list, sub-program names (and a few file and key texts) in the other. Items keep the
// order of their first addition, are never empty, never repeated (compared exactly, so "count" and
// "Count" are two items) and never removed. The lists live as long as the program; opening another
// flowchart keeps them.
#include <QSet>
#include <QStringList>

namespace qv {

enum class RecentList { None, VarsVals, Functions };

class RecentLists
{
public:
    RecentLists();

    const QStringList &ListBox_vars_vals() const { return m_varsVals.items; }
    const QStringList &ListBox_functions() const { return m_functions.items; }
    const QStringList &items(RecentList which) const;

    void addRecentVarVal(const QString &text) { m_varsVals.add(text); }
    void addRecentFunc(const QString &text) { m_functions.add(text); }
    void add(RecentList which, const QString &text);

private:
    struct List
    {
        QStringList items;
        QSet<QString> seen;
        void add(const QString &text);
    };
    List m_varsVals;
    List m_functions;
};

} // namespace qv
