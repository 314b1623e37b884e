#include "engine/variables.h"

#include "base/messages.h"

namespace qv {

VariableStore::VariableStore(QObject *parent) : QObject(parent) { clearVars(); }

void VariableStore::clearVars()
{
    m_entries = {Entry{QString(), QString()}, Entry{QStringLiteral("RETURN"), QString()}};
    m_index.clear();
    m_index.insert(QString(), 0);
    m_index.insert(key(QStringLiteral("RETURN")), 1);
    forgetLookups();
    emit cleared();
}

int VariableStore::findVar(const QString &name) const
{
    // Texts without a buffer of their own (literals) may share their address with another text.
    if (!name.data_ptr().isMutable())
        return findVarSeen(name);
    const auto h = quint64(reinterpret_cast<quintptr>(name.constData())) * 0x9E3779B97F4A7C15ull;
    Recent &r = m_recent[size_t(h >> 58)];
    if (r.text.constData() == name.constData() && r.text.size() == name.size())
        return r.index;
    const int found = findVarSeen(name);
    r.text = name;
    r.index = found;
    return found;
}

int VariableStore::findVarSeen(const QString &name) const
{
    const auto seen = m_seen.find(name);
    if (seen != m_seen.end())
        return seen->second;
    if (m_seen.size() > 4096)
        forgetLookups();
    const int found = findVarUncached(name);
    m_seen.emplace(name, found);
    return found;
}

void VariableStore::forgetLookups() const
{
    m_seen.clear();
    for (Recent &r : m_recent)
        r = Recent();
}

int VariableStore::findVarUncached(const QString &name) const
{
    // Case folding can map distinct texts together where a plain case-insensitive compare would
    // not (and the other way round), so the hash only proposes; the compare decides.
    auto it = m_index.constFind(key(name));
    if (it != m_index.constEnd() && QString::compare(m_entries.at(*it).name, name, Qt::CaseInsensitive) == 0)
        return *it;
    if (it != m_index.constEnd())
        for (int i = 0; i < m_entries.size(); ++i)
            if (QString::compare(m_entries.at(i).name, name, Qt::CaseInsensitive) == 0)
                return i;
    return -1;
}

void VariableStore::setVar(const QString &name, QString value)
{
    const int i = findVar(name);
    if (i >= 0) {
        m_entries[i].value = std::move(value);
        emit valueChanged(i);
        return;
    }
    m_entries.append(Entry{name, std::move(value)});
    forgetLookups(); // texts that named no variable may name this one now
    const int added = int(m_entries.size()) - 1;
    m_index.insert(key(name), added);
    emit appended(added);
}

QString VariableStore::getVar(const QString &name)
{
    const int i = findVar(name);
    if (i >= 0)
        return m_entries.at(i).value;
    if (m_sink)
        m_sink->showMessage(QStringLiteral("Variable: ") + name + QStringLiteral(" - not defined!"));
    return QStringLiteral("0");
}

const QString &VariableStore::valueOrText(const QString &s) const
{
    const int i = findVar(s);
    return i >= 0 ? m_entries.at(i).value : s;
}

} // namespace qv
