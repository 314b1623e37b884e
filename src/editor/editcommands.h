#pragma once
// The few editing commands the main window offers on blocks that are already on the workspace:
// selecting, connecting two blocks and the caption a new connector gets.
#include <QString>

namespace qv {

class Document;
class cBlock;

// The caption of a new connector leaving from: "YES" for a decision block ("IF_..."), "NO" when it
// already has a connector captioned YES; "" for every other block.
QString newConnectorCaption(const Document &doc, const cBlock &from);

// Joins the block selected before to the selected one. Returns the message for the message window
// ("" when joined, or when already joined and warn is off).
QString connectSelectedBlocks(Document &doc, bool warnAlreadyConnected = true);

// Makes the block of surface index the selected one (the one selected before becomes the previous)
// and frames it. A press on the selected block keeps the pair as it is.
void selectBlock(Document &doc, int surfaceIndex);

} // namespace qv
