#pragma once
// The connectors leaving each block, found without walking the whole collection: a run asks for
// them at every tick, and a scan costs as much as the flowchart is large.
//
// The index is worked out again, lazily at the next question, whenever the connector collection
// or the block collection says (through its revision) that it changed: connectors added, deleted
// or given other ends, blocks added or deleted, a flowchart loaded or cleared. What it keeps per
// connector is what those revisions cover: the connector itself, in collection order, and the
// block that a lookup of its toTag finds. Captions and tag ids are read live by the caller.
#include <QString>
#include <unordered_map>
#include <vector>

#include "engine/stringhash.h"

namespace qv {

class Document;
class Block;
class Connector;

class ConnectorIndex
{
public:
    struct Exit
    {
        const Connector *line;
        Block *to; // the block a lookup by the connector's toTag finds; null when none
    };
    using Exits = std::vector<Exit>;

    explicit ConnectorIndex(const Document &doc) : m_doc(doc) {}

    // The connectors whose fromTag equals tag exactly, in collection order; null when none.
    // Valid until the next call of refresh() that rebuilds.
    const Exits *exitsFrom(const QString &tag);
    // Rebuilds when the flowchart changed since the last build. Gives the build's number, which
    // changes with every rebuild: what was taken from an older build is stale.
    quint64 refresh();

private:
    const Document &m_doc;
    std::unordered_map<QString, Exits, UnseededStringHash> m_exits;
    quint64 m_lineRevision = 0;
    quint64 m_blockRevision = 0;
    quint64 m_build = 0; // 0: never built
};

} // namespace qv
