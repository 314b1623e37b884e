#pragma once
// The blocks of one flowchart, in insertion order (the order of the file and of every walk),
// keyed by tag id without regard to case.
#include <QHash>
#include <unordered_map>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "document/block.h"

namespace qv {

class Document;

class BlockCollection : public QObject
{
    Q_OBJECT
public:
    explicit BlockCollection(Document *doc);
    ~BlockCollection() override;

    using Storage = std::vector<std::unique_ptr<Block>>;

    // Creates a block of the given kind with tag tagId, placed at (left, top) less the kind's
    // placement offset, and adds it. Gives nullptr and a description in *error when the tag is
    // empty or already present (any case), or when no more surfaces can be made; nothing changes
    // then.
    Block *addBlock(int shapeKind, const QString &tagId, float left, float top, QString *error = nullptr);

    // The block of a tag id (any case) or of a position (from 1); nullptr when absent.
    Block *item(const QString &key) const;
    Block *item(int position) const;
    int count() const { return int(m_blocks.size()); }
    // Removes the entry from the collection only. False when there is no such entry.
    bool remove(const QString &key);
    bool remove(int position);

    // Deletes the block of surface surfaceIndex, refusing while a connector touches it. removeBlock
    // also marks the hidden surface as deleted so it leads to no block any more.
    void removeBlock(int surfaceIndex);
    void removeBlockKeepSurface(int surfaceIndex);

    QString freeTagId() const;
    // Surface index of the block whose tag equals tagId exactly (case matters), else -1.
    int surfaceIndexOfTag(const QString &tagId) const;
    // The block whose tag equals tagId exactly (case matters), or nullptr.
    Block *blockByExactTag(const QString &tagId) const;
    void checkLinks();
    bool objectNameExists(const QString &name) const;

    // The first block whose action code equals action exactly, in collection order.
    Block *findBlockByAction(const QString &action) const;
    // Position (from 1) of a block in the collection, 0 when absent.
    int positionOf(const Block *block) const;

    // Walks in insertion order: for (const auto &b : collection) b->action ...
    Storage::const_iterator begin() const { return m_blocks.begin(); }
    Storage::const_iterator end() const { return m_blocks.end(); }

    // Removes every block, last first.
    void clear();
    // Room for n blocks (the file reader knows how many are coming).
    void reserve(int n);

    // Goes up with every block added or removed: what a tag id found before may be stale.
    quint64 revision() const { return m_revision; }

signals:
    void linkError(const QString &message);

private:
    void removeBlockImpl(int surfaceIndex, bool markDeleted);
    bool removeAt(size_t i);

    Document *m_doc;
    Storage m_blocks;
    // Tags are short texts and loading a large flowchart looks them up often: a cheap hash.
    struct TagHash
    {
        size_t operator()(const QString &s) const noexcept;
    };
    using TagMap = std::unordered_map<QString, Block *, TagHash>;
    TagMap m_byKey;      // case-folded tag -> block
    TagMap m_byExactKey; // tag as added -> block
    quint64 m_revision = 0;
};

} // namespace qv
