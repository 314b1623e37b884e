/*
 * Keeps two duplicate-free lists of earlier texts; each list pairs its ordered items with a set
 * for lookup, and the functions list starts with five fixed entries.
 */
#include "dialogs/recentlists.h"

namespace qv {

RecentLists::RecentLists()
{
    for (const char *name : {"Fix", "FileDialog", "Clear", "ExtractFileName", "End"})
        m_functions.add(QString::fromLatin1(name));
}

const QStringList &RecentLists::items(RecentList which) const
{
    // None yields a shared empty list, so callers always get a valid reference.
    static const QStringList none;
    switch (which) {
    case RecentList::VarsVals: return m_varsVals.items;
    case RecentList::Functions: return m_functions.items;
    case RecentList::None: break;
    }
    return none;
}

void RecentLists::add(RecentList which, const QString &text)
{
    if (which == RecentList::VarsVals)
        m_varsVals.add(text);
    else if (which == RecentList::Functions)
        m_functions.add(text);
}

void RecentLists::List::add(const QString &text)
{
    if (text.isEmpty() || seen.contains(text))
        return;
    seen.insert(text);
    items.append(text);
}

} // namespace qv
