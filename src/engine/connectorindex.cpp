/*
 * Keeps a map from each fromTag to its exits and rebuilds it only when a collection revision
 * differs from the one recorded at the last build.
 */
#include "engine/connectorindex.h"

#include "document/document.h"

namespace qv {

quint64 ConnectorIndex::refresh()
{
    const ConnectorCollection &lines = m_doc.connectors;
    const BlockCollection &blocks = m_doc.blocks;
    // m_build being 0 forces the first build even while both revisions still read 0.
    if (m_build != 0 && m_lineRevision == lines.revision() && m_blockRevision == blocks.revision())
        return m_build;
    m_exits.clear();
    for (const auto &line : lines)
        m_exits[line->fromTag()].push_back(Exit{line.get(), blocks.item(line->toTag())});
    m_lineRevision = lines.revision();
    m_blockRevision = blocks.revision();
    return ++m_build;
}

const ConnectorIndex::Exits *ConnectorIndex::exitsFrom(const QString &tag)
{
    refresh();
    const auto it = m_exits.find(tag);
    return it == m_exits.end() ? nullptr : &it->second;
}

} // namespace qv
