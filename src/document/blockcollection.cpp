/*
 * Keeps a flowchart's blocks in one vector of owning pointers, which fixes their order, plus two
 * hash maps from tag to block: one under the tag exactly as added and one under its case-folded
 * form. addBlock, removeAt and clear keep the vector and both maps in step and raise the revision
 * counter. Other lookups go through item, blockByExactTag or a linear walk. With a Document
 * attached, additions can also create a workspace surface and move the selection, and every change
 * calls notifyChanged. Deleting a block from the workspace is refused while any connector names
 * its tag.
 */
#include "document/blockcollection.h"

#include "document/document.h"
#include "document/shapes.h"

namespace qv {

namespace {
// Case folding is what makes "ID2" and "id2" one key in m_byKey.
QString keyOf(const QString &tag) { return tag.toCaseFolded(); }
} // namespace

size_t BlockCollection::TagHash::operator()(const QString &s) const noexcept
{
    // FNV-1a over the UTF-16 code units.
    uint64_t h = 1469598103934665603ull;
    for (const QChar c : s) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    // The final shift folds the high bits into the low bits that choose a bucket, so every
    // character affects the bucket.
    return size_t(h ^ (h >> 29));
}

BlockCollection::BlockCollection(Document *doc) : QObject(nullptr), m_doc(doc) {}

void BlockCollection::reserve(int n)
{
    // A zero or negative count reserves nothing.
    if (n <= 0)
        return;
    m_blocks.reserve(size_t(n));
    m_byKey.reserve(size_t(n));
    m_byExactKey.reserve(size_t(n));
}

BlockCollection::~BlockCollection() = default;

Block *BlockCollection::addBlock(int shapeKind, const QString &tagId, float left, float top, QString *error)
{
    // fail writes the reason only when the caller gave somewhere to put it, and always yields
    // nullptr.
    auto fail = [error](const QString &why) -> Block * {
        if (error)
            *error = why;
        return nullptr;
    };
    // Everything that can be refused is checked first, so a refused block leaves no trace
    // (no surface, no moved selection).
    if (tagId.isEmpty())
        return fail(QStringLiteral("A block has an empty tag id."));
    const QString folded = keyOf(tagId);
    // The duplicate check uses the folded key, so "ID2" is refused while "id2" exists.
    if (m_byKey.count(folded))
        return fail(QStringLiteral("The tag id \"%1\" is used by another block.").arg(tagId));
    // The shape-kind and surface-count limits apply only when the document builds surfaces;
    // without that, any kind is accepted and setShape is never called.
    const bool gui = m_doc && m_doc->loadsGui();
    if (gui && std::abs(shapeKind) > 32767)
        return fail(QStringLiteral("Overflow: shape kind %1 is out of range.").arg(shapeKind));
    if (gui && m_doc->lastShapeIndex() >= 32767)
        return fail(QStringLiteral("Overflow: no more blocks can be placed in this flowchart."));

    // From here on nothing is refused.
    auto owned = std::make_unique<Block>(m_doc);
    Block *b = owned.get();
    if (m_doc)
        m_doc->setModified(true);
    if (gui) {
        b->m_surface = m_doc->newSurface(tagId);
        // The old selection is saved as the previous index before the new surface becomes
        // selected.
        m_doc->setPreviousIndex(m_doc->selectedIndex());
        m_doc->setSelectedIndex(b->m_surface);
        b->setShape(shapeKind);
        QPointF off;
        // The offset is looked up with the stored absolute kind; when it reports none, left and
        // top are not applied and the block keeps its default position.
        if (placementOffset(b->shape(), &off)) {
            b->setShapeLeft(left - float(off.x()));
            b->setShapeTop(top - float(off.y()));
        }
        b->setFillColour(0x00FFFFFF);
        b->setTextColour(0);
        b->setBorderColour(0);
        b->setVisible(true);
    }
    b->setTagId(tagId);
    // Both maps are keyed by this added tag, and removal reads it back from m_addedKey, so a later
    // setTagId does not leave the map entries behind.
    b->m_addedKey = tagId;
    m_blocks.push_back(std::move(owned));
    m_byKey.emplace(folded, b);
    m_byExactKey.emplace(tagId, b);
    ++m_revision;
    if (m_doc)
        m_doc->notifyChanged();
    return b;
}

Block *BlockCollection::item(const QString &key) const
{
    // Most look-ups use the tag exactly as it was added; only the others pay for case folding.
    auto exact = m_byExactKey.find(key);
    if (exact != m_byExactKey.end())
        return exact->second;
    // A block added as "ID2" is found by "ID2" in the exact map; "id2" misses there and is found
    // through its folded form.
    auto folded = m_byKey.find(keyOf(key));
    return folded != m_byKey.end() ? folded->second : nullptr;
}

Block *BlockCollection::blockByExactTag(const QString &tagId) const
{
    // item may give a block whose tag differs in case, or whose tag changed after it was added.
    // The exact comparison rejects both, and the scan then looks for a block whose current tag
    // matches. Example: with one block tagged "ID2", asking for "id2" gives nullptr.
    Block *b = item(tagId);
    if (b && b->tagId() == tagId)
        return b;
    for (const auto &blk : m_blocks)
        if (blk->tagId() == tagId)
            return blk.get();
    return nullptr;
}

Block *BlockCollection::item(int position) const
{
    // Positions count from 1, so position 1 is m_blocks[0].
    if (position < 1 || position > count())
        return nullptr;
    return m_blocks[size_t(position - 1)].get();
}

bool BlockCollection::removeAt(size_t i)
{
    if (i >= m_blocks.size())
        return false;
    Block *b = m_blocks[i].get();
    // The keys are the tag the block was added under.
    const QString key = b->m_addedKey;
    m_byKey.erase(keyOf(key));
    m_byExactKey.erase(key);
    // Erasing the owning pointer destroys the block.
    m_blocks.erase(m_blocks.begin() + qsizetype(i));
    ++m_revision;
    if (m_doc)
        m_doc->notifyChanged();
    return true;
}

bool BlockCollection::remove(const QString &key)
{
    Block *b = item(key);
    if (!b)
        return false;
    return removeAt(size_t(positionOf(b) - 1));
}

bool BlockCollection::remove(int position)
{
    if (position < 1 || position > count())
        return false;
    return removeAt(size_t(position - 1));
}

int BlockCollection::positionOf(const Block *block) const
{
    for (size_t i = 0; i < m_blocks.size(); ++i)
        if (m_blocks[i].get() == block)
            return int(i + 1);
    return 0;
}

void BlockCollection::removeBlockImpl(int surfaceIndex, bool markDeleted)
{
    // -1 is the no-surface index, and without a document there are no surfaces or connectors to
    // consult.
    if (surfaceIndex == -1 || !m_doc)
        return;
    const QString tag = m_doc->surfaceTag(surfaceIndex);
    // The connector check compares tags exactly and refuses before anything changes.
    for (const auto &l : m_doc->connectors) {
        if (l->fromTag() == tag || l->toTag() == tag) {
            emit linkError(QStringLiteral("Cannot delete connected object."));
            return;
        }
    }
    Block *b = item(tag);
    if (b)
        b->setVisibleFlag(false);
    // The tag is renamed only for indices within 1..lastShapeIndex; removeBlockKeepSurface leaves
    // the surface tag as it was.
    if (markDeleted && surfaceIndex >= 1 && surfaceIndex <= m_doc->lastShapeIndex())
        m_doc->setSurfaceTag(surfaceIndex, tag + QStringLiteral("-DELETED"));
    if (b)
        remove(tag);
    // The selector is hidden and the selection cleared even when no block had that surface's tag.
    m_doc->hideSelector();
    m_doc->setSelectedIndex(-1);
}

void BlockCollection::removeBlock(int surfaceIndex) { removeBlockImpl(surfaceIndex, true); }

void BlockCollection::removeBlockKeepSurface(int surfaceIndex) { removeBlockImpl(surfaceIndex, false); }

QString BlockCollection::freeTagId() const
{
    // Tags are keys without regard to case: a file may bring "ID2", and offering "id2" then would
    // make every new block collide with it.
    for (int n = 1; n <= 32767; ++n) {
        const QString tag = QStringLiteral("id") + QString::number(n);
        if (surfaceIndexOfTag(tag) == -1 && !objectNameExists(tag))
            return tag;
    }
    return {};
}

int BlockCollection::surfaceIndexOfTag(const QString &tagId) const
{
    const Block *b = blockByExactTag(tagId);
    // A block that exists but was created without a surface also gives -1.
    return b && b->hasSurface() ? b->surfaceIndex() : -1;
}

void BlockCollection::checkLinks()
{
    if (!m_doc)
        return;
    // Each connector reports at most one error, FROM before TO; a block without a surface counts
    // as missing.
    for (const auto &l : m_doc->connectors) {
        if (surfaceIndexOfTag(l->fromTag()) == -1)
            emit linkError(QStringLiteral("Line #%1 has wrong FROM").arg(l->lineIndex()));
        else if (surfaceIndexOfTag(l->toTag()) == -1)
            emit linkError(QStringLiteral("Line #%1 has wrong TO").arg(l->lineIndex()));
    }
}

bool BlockCollection::objectNameExists(const QString &name) const { return item(name) != nullptr; }

Block *BlockCollection::findBlockByAction(const QString &action) const
{
    for (const auto &b : m_blocks)
        if (b->action == action)
            return b.get();
    return nullptr;
}

void BlockCollection::clear()
{
    // Popping from the back destroys the blocks last first, before the maps are emptied.
    while (!m_blocks.empty())
        m_blocks.pop_back();
    m_byKey.clear();
    m_byExactKey.clear();
    // One revision step and one notification cover the whole clear.
    ++m_revision;
    if (m_doc)
        m_doc->notifyChanged();
}

} // namespace qv
