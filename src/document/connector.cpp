#include "document/connector.h"

#include <cmath>

#include "document/connectorgeometry.h"
#include "document/document.h"

namespace qv {

namespace {
// The dot on a connector's end point: 60 x 60 twips.
const QSizeF kDotSize(4, 4);

bool sameTruncated(double a, double b) { return std::trunc(a) == std::trunc(b); }
} // namespace

void Connector::setSFrom(const QString &tag)
{
    m_from = tag;
    if (m_doc)
        m_doc->theLineCollection.touch();
}

void Connector::setSTo(const QString &tag)
{
    m_to = tag;
    if (m_doc)
        m_doc->theLineCollection.touch();
}

void Connector::setSCaption(const QString &text)
{
    m_caption = text;
    if (m_index > 0 && m_doc) {
        const QSizeF size = m_doc->textMeasurer().labelSize(text);
        m_draw.label.setSize(size);
        m_draw.labelShown = !text.isEmpty();
        m_doc->notifyChanged();
    }
}

bool Connector::updateLine(QString *error)
{
    if (!m_doc || !m_doc->loadGUI() || m_index == 0)
        return true;
    const BlockCollection &blocks = m_doc->theBlockCollection;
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
    const QPointF lp = labelPosition(e.start, e.end, m_draw.label.size());
    if (!m_everPlaced || !sameTruncated(lp.x(), m_draw.label.left()) || !sameTruncated(lp.y(), m_draw.label.top())) {
        m_draw.label.moveTo(lp);
        moved = true;
    }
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

Connector *ConnectorCollection::AddLine(const QString &sFrom, const QString &sTo, const QString &sCaption, QString *drawError)
{
    if (sFrom.isEmpty() || sTo.isEmpty()) {
        emit linkError(QStringLiteral("Cannot make a link!!!!"));
        return nullptr;
    }
    const bool gui = m_doc && m_doc->loadGUI();
    if (gui && m_doc->m_lastLineIndex >= 32767) {
        if (drawError)
            *drawError = QStringLiteral("Overflow: no more connectors can be drawn in this flowchart.");
        return nullptr;
    }
    auto owned = std::make_unique<Connector>(m_doc);
    Connector *l = owned.get();
    l->setSFrom(sFrom);
    l->setSTo(sTo);
    m_lines.push_back(std::move(owned));
    touch();
    if (!gui) {
        l->setSCaption(sCaption);
        return l;
    }
    l->m_index = ++m_doc->m_lastLineIndex;
    l->setSCaption(sCaption);
    QString err;
    if (!l->updateLine(&err)) {
        if (drawError)
            *drawError = err;
        m_doc->notifyChanged();
        return l;
    }
    l->m_draw.labelShown = !sCaption.isEmpty();
    l->m_draw.lineShown = true;
    m_doc->notifyChanged();
    return l;
}

void ConnectorCollection::AddCaptionToLine(const QString &sFrom, const QString &sTo, const QString &sCaption)
{
    for (const auto &l : m_lines) {
        if ((l->sFrom() == sFrom && l->sTo() == sTo) || (l->sFrom() == sTo && l->sTo() == sFrom)) {
            l->setSCaption(sCaption);
            const ConnectorDrawing &d = l->m_draw;
            l->m_draw.label.moveTo(labelPosition(d.p1, d.p2, d.label.size()));
        }
    }
    if (m_doc)
        m_doc->notifyChanged();
}

Connector *ConnectorCollection::Item(int position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return m_lines[size_t(position - 1)].get();
}

bool ConnectorCollection::Remove(int position)
{
    if (position < 1 || position > Count())
        return false;
    m_lines.erase(m_lines.begin() + (position - 1));
    touch();
    if (m_doc)
        m_doc->notifyChanged();
    return true;
}

void ConnectorCollection::deleteLine(int xFrom, int xTo)
{
    if (xFrom == -1 || xTo == -1) {
        emit linkError(QStringLiteral("Cannot determine which arrow to delete."));
        return;
    }
    if (!m_doc)
        return;
    const QString p = m_doc->surfaceTag(xFrom);
    const QString q = m_doc->surfaceTag(xTo);
    for (int pos = Count(); pos >= 1; --pos) {
        const Connector *l = m_lines[size_t(pos - 1)].get();
        if ((l->sTo() == p && l->sFrom() == q) || (l->sTo() == q && l->sFrom() == p))
            m_lines.erase(m_lines.begin() + (pos - 1));
    }
    touch();
    m_doc->notifyChanged();
}

void ConnectorCollection::updateAllLines()
{
    for (const auto &l : m_lines)
        l->updateLine();
}

void ConnectorCollection::updateConntectedLines(const QString &sTag)
{
    for (const auto &l : m_lines)
        if (l->sFrom() == sTag || l->sTo() == sTag)
            l->updateLine();
}

void ConnectorCollection::clear()
{
    while (!m_lines.empty())
        m_lines.pop_back();
    touch();
    if (m_doc)
        m_doc->notifyChanged();
}

} // namespace qv
