/*
 * Free functions that change a Document's selection and connectors directly. selectBlock moves the
 * current selection into the previous slot, connectSelectedBlocks then joins previous to selected,
 * and the new connector takes its caption from newConnectorCaption. Tags are compared here without
 * regard to letter case.
 */
#include "editor/editcommands.h"
#include "document/document.h"

namespace qv {

QString newConnectorCaption(const Document &doc, const cBlock &from)
{
    if (!from.zAction.startsWith(QStringLiteral("IF_")))
        return {};
    // A YES connector already leaving this block, in any letter case, makes the new one NO, and so
    // does every later one.
    for (const auto &line : doc.theLineCollection)
        if (line->sFrom().compare(from.TagID(), Qt::CaseInsensitive) == 0
            && line->sCaption().toUpper() == QStringLiteral("YES"))
            return QStringLiteral("NO");
    return QStringLiteral("YES");
}

QString connectSelectedBlocks(Document &doc, bool warnAlreadyConnected)
{
    cBlock *from = doc.blockOfSurface(doc.previousIndex());
    cBlock *to = doc.blockOfSurface(doc.selectedIndex());
    if (!from || !to || from == to)
        return QStringLiteral("Two objects should be selected!");
    // Only a connector in the same direction counts as already there, so to→from does not stop a
    // new from→to.
    for (const auto &line : doc.theLineCollection)
        if (line->sFrom().compare(from->TagID(), Qt::CaseInsensitive) == 0
            && line->sTo().compare(to->TagID(), Qt::CaseInsensitive) == 0)
            return warnAlreadyConnected ? QStringLiteral("Already connected!") : QString();
    doc.theLineCollection.AddLine(from->TagID(), to->TagID(), newConnectorCaption(doc, *from));
    return {};
}

void selectBlock(Document &doc, int surfaceIndex)
{
    cBlock *b = doc.blockOfSurface(surfaceIndex);
    if (!b)
        return;
    // A press on the selected block leaves the previous index as it was, so a later connect still
    // joins the earlier pair.
    if (doc.selectedIndex() != surfaceIndex) {
        doc.setPreviousIndex(doc.selectedIndex());
        doc.setSelectedIndex(surfaceIndex);
    }
    doc.setSelectorColor(0x000080FF); // the editor's orange frame
    doc.setSelector(b);
}

} // namespace qv
