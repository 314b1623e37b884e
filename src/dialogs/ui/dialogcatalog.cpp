/*
 * Keeps each dialog entry under its window name and maps each of its edit codes to that name, so a
 * lookup goes from code to name to entry.
 */
#include "dialogs/ui/dialogcatalog.h"

namespace qv {

void DialogCatalog::add(DialogEntry entry)
{
    auto e = std::make_shared<DialogEntry>(std::move(entry));
    // A code another dialog already claimed now points here, and adding a name twice replaces the
    // earlier entry.
    for (const QString &code : e->spec.editCodes)
        m_dialogOfCode.insert(code, e->spec.name);
    m_entries.insert(e->spec.name, e);
}

void DialogCatalog::centreOnScreen(const QString &name)
{
    if (const auto it = m_entries.constFind(name); it != m_entries.constEnd())
        it.value()->spec.centredOnScreen = true;
}

const DialogEntry *DialogCatalog::byName(const QString &name) const
{
    const auto it = m_entries.constFind(name);
    return it == m_entries.constEnd() ? nullptr : it.value().get();
}

} // namespace qv
