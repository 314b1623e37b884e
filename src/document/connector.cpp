/*
 * Connector holds the two tags a connector joins, its caption and a ConnectorDrawing.
 * updateDrawing fills that drawing from the blocks' rectangles through connectorEnds,
 * labelPosition and arrowHead. ConnectorCollection owns connectors in creation order; tag changes
 * and changes to the list raise its revision through touch, and visible changes call the
 * document's notifyChanged. A connector gets a drawing index, taken from the document's
 * m_lastLineIndex, only when it is added while the document loads the GUI, and only such
 * connectors are drawn.
 */
#include "document/connector.h"

#include <cmath>

#include "document/connectorgeometry.h"
#include "document/document.h"

namespace qv {

namespace {
// The dot on a connector's end point: 60 x 60 twips.
const QSizeF kDotSize(4, 4);

// Only whole-pixel differences count: 10.2 and 10.9 match, and so do -0.5 and 0.4, since both
// truncate to 0.
bool sameTruncated(double a, double b) { return std::trunc(a) == std::trunc(b); }
} // namespace

void Connector::setFromTag(const QString &tag)
{
    m_from = tag;
    // Tag changes raise the document collection's revision even for a connector not yet appended,
    // as addConnector relies on.
    if (m_doc)
        m_doc->connectors.touch();
}

void Connector::setToTag(const QString &tag)
{
    m_to = tag;
    if (m_doc)
        m_doc->connectors.touch();
}

void Connector::setCaption(const QString &text)
{
    m_caption = text;
    // An undrawn connector only stores the text. The label is resized but not moved, so a changed
    // caption stays off centre until updateDrawing or setConnectorCaption repositions it.
    if (m_index > 0 && m_doc) {
        const QSizeF size = m_doc->textMeasurer().labelSize(text);
        m_draw.label.setSize(size);
        m_draw.labelShown = !text.isEmpty();
        m_doc->notifyChanged();
    }
}

bool Connector::updateDrawing(QString *error)
{
    // Without GUI loading or a drawing index there is nothing to place, which counts as success.
    if (!m_doc || !m_doc->loadsGui() || m_index == 0)
        return true;
    const BlockCollection &blocks = m_doc->blocks;
    // Tags are matched with case here, unlike BlockCollection::item.
    const Block *f = blocks.blockByExactTag(m_from);
    const Block *t = blocks.blockByExactTag(m_to);
    if (!f || !t || !f->hasSurface() || !t->hasSurface()) {
        if (error)
            *error = QStringLiteral("The connector from \"%1\" to \"%2\" names a block that does not exist.")
                         .arg(m_from, m_to);
        return false;
    }
    const QRectF fr(f->shapeLeft(), f->shapeTop(), f->shapeWidth(), f->shapeHeight());
    const QRectF tr(t->shapeLeft(), t->shapeTop(), t->shapeWidth(), t->shapeHeight());
    const ConnectorEnds e = connectorEnds(fr, tr);

    bool moved = false;
    // The label position comes from the new end points, so the label can move even when the line
    // does not.
    const QPointF lp = labelPosition(e.start, e.end, m_draw.label.size());
    // m_everPlaced forces the first call to place everything, whatever the stored zero values
    // truncate to.
    if (!m_everPlaced || !sameTruncated(lp.x(), m_draw.label.left()) || !sameTruncated(lp.y(), m_draw.label.top())) {
        m_draw.label.moveTo(lp);
        moved = true;
    }
    // The arrow is rebuilt, and counted, only when an end point moves by a whole pixel.
    if (!m_everPlaced || !sameTruncated(e.start.x(), m_draw.p1.x()) || !sameTruncated(e.start.y(), m_draw.p1.y())
        || !sameTruncated(e.end.x(), m_draw.p2.x()) || !sameTruncated(e.end.y(), m_draw.p2.y())) {
        m_draw.p1 = e.start;
        m_draw.p2 = e.end;
        m_everPlaced = true;
        drawArrow();
        moved = true;
    }
    if (moved)
        m_doc->notifyChanged();
    return true;
}

void Connector::drawArrow()
{
    const ArrowHead h = arrowHead(m_draw.p1, m_draw.p2, kDotSize);
    m_draw.dot = h.dot;
    m_draw.legUp = h.legUp;
    m_draw.legDown = h.legDown;
    m_draw.arrowShown = true;
    ++m_arrowDraws;
}

// ---------------------------------------------------------------------------------------------

ConnectorCollection::ConnectorCollection(Document *doc) : QObject(nullptr), m_doc(doc) {}

ConnectorCollection::~ConnectorCollection() = default;

Connector *ConnectorCollection::addConnector(const QString &fromTag, const QString &toTag, const QString &caption, QString *drawError)
{
    // An empty tag is refused before any connector is made.
    if (fromTag.isEmpty() || toTag.isEmpty()) {
        emit linkError(QStringLiteral("Cannot make a link!!!!"));
        return nullptr;
    }
    const bool gui = m_doc && m_doc->loadsGui();
    // The drawing-index limit applies only when drawing; without GUI loading there is no such
    // limit.
    if (gui && m_doc->m_lastLineIndex >= 32767) {
        if (drawError)
            *drawError = QStringLiteral("Overflow: no more connectors can be drawn in this flowchart.");
        return nullptr;
    }
    auto owned = std::make_unique<Connector>(m_doc);
    Connector *l = owned.get();
    // Setting the tags already touches the revision; the touch after the append records the new
    // member.
    l->setFromTag(fromTag);
    l->setToTag(toTag);
    m_lines.push_back(std::move(owned));
    touch();
    // Without GUI loading the connector keeps index 0, so setCaption only stores the text.
    if (!gui) {
        l->setCaption(caption);
        return l;
    }
    // The index is assigned before setCaption, so setCaption sizes the label.
    l->m_index = ++m_doc->m_lastLineIndex;
    l->setCaption(caption);
    QString err;
    // A connector whose blocks cannot be found stays appended and is returned with lineShown
    // false; only the description tells the caller.
    if (!l->updateDrawing(&err)) {
        if (drawError)
            *drawError = err;
        m_doc->notifyChanged();
        return l;
    }
    l->m_draw.labelShown = !caption.isEmpty();
    l->m_draw.lineShown = true;
    m_doc->notifyChanged();
    return l;
}

void ConnectorCollection::setConnectorCaption(const QString &fromTag, const QString &toTag, const QString &caption)
{
    for (const auto &l : m_lines) {
        // Both directions match, and every matching connector is changed, not only the first.
        if ((l->fromTag() == fromTag && l->toTag() == toTag) || (l->fromTag() == toTag && l->toTag() == fromTag)) {
            l->setCaption(caption);
            const ConnectorDrawing &d = l->m_draw;
            // The label is re-centred on the stored end points, which stay at zero for an undrawn
            // connector.
            l->m_draw.label.moveTo(labelPosition(d.p1, d.p2, d.label.size()));
        }
    }
    // notifyChanged runs even when no connector matched.
    if (m_doc)
        m_doc->notifyChanged();
}

Connector *ConnectorCollection::item(int position) const
{
    if (position < 1 || position > count())
        return nullptr;
    return m_lines[size_t(position - 1)].get();
}

bool ConnectorCollection::remove(int position)
{
    if (position < 1 || position > count())
        return false;
    m_lines.erase(m_lines.begin() + (position - 1));
    touch();
    if (m_doc)
        m_doc->notifyChanged();
    return true;
}

void ConnectorCollection::deleteLine(int fromSurface, int toSurface)
{
    if (fromSurface == -1 || toSurface == -1) {
        emit linkError(QStringLiteral("Cannot determine which arrow to delete."));
        return;
    }
    if (!m_doc)
        return;
    const QString p = m_doc->surfaceTag(fromSurface);
    const QString q = m_doc->surfaceTag(toSurface);
    // Walking from the last position down keeps the positions still to be visited valid while
    // erasing.
    for (int pos = count(); pos >= 1; --pos) {
        const Connector *l = m_lines[size_t(pos - 1)].get();
        if ((l->toTag() == p && l->fromTag() == q) || (l->toTag() == q && l->fromTag() == p))
            m_lines.erase(m_lines.begin() + (pos - 1));
    }
    // The revision moves even when nothing was erased.
    touch();
    m_doc->notifyChanged();
}

void ConnectorCollection::updateAllConnectors()
{
    // Drawing errors are dropped here; a connector whose block is missing keeps its old drawing.
    for (const auto &l : m_lines)
        l->updateDrawing();
}

void ConnectorCollection::updateConnectorsOf(const QString &tagId)
{
    for (const auto &l : m_lines)
        if (l->fromTag() == tagId || l->toTag() == tagId)
            l->updateDrawing();
}

void ConnectorCollection::clear()
{
    // Popping from the back destroys the connectors last first.
    while (!m_lines.empty())
        m_lines.pop_back();
    touch();
    if (m_doc)
        m_doc->notifyChanged();
}

} // namespace qv
