/*
 * Holds the virtual IO values the blocks read and write, together with one panel per project
 * window, and re-emits every panel's signals as its own so the tick listens to a single object.
 * Every change, here or inside a panel, raises a counter that the tick compares across a pass.
 * Changes to outputs and board flags also emit stirred, while input writes from the tick are only
 * counted.
 */
#include "runtime_windows/virtualiostate.h"

#include "engine/ondelay_timers.h"

namespace qv {

VirtualIoState::VirtualIoState(Clock &clock, QObject *parent)
    : QObject(parent), io(clock), sevenSegment(clock), trafficLight(clock), lightWheel(clock), flashingTree(clock),
      tollPlaza(clock), home(clock), ledBoard(clock), waterFlow(clock), rocket(clock)
{
    // The panels are members, so these forwarding connections live as long as this object does.
    for (VioPanel *p : panels()) {
        connect(p, &VioPanel::serviceChanged, this, &VirtualIoState::serviceChanged);
        connect(p, &VioPanel::stirred, this, &VirtualIoState::stirred);
    }
}

quint64 VirtualIoState::changes() const
{
    // Each term only grows, so a pass that ends with the same sum it started with changed nothing
    // anywhere.
    return m_changes + io.changes() + sevenSegment.changes() + trafficLight.changes() + lightWheel.changes()
           + flashingTree.changes() + tollPlaza.changes() + home.changes() + ledBoard.changes() + waterFlow.changes()
           + rocket.changes();
}

QList<VioPanel *> VirtualIoState::panels()
{
    return {&io, &sevenSegment, &trafficLight, &lightWheel, &flashingTree, &tollPlaza, &home, &ledBoard, &waterFlow, &rocket};
}

bool VirtualIoState::needsService() const
{
    // The Digital IO window, hidden after its closing, shows nothing and never feeds the inputs
    // (its offline box comes back unticked): it needs passes only while it is on screen.
    if (io.isOpen() && io.shown())
        return true;
    // The Digital IO panel is left out of this list because its open flag alone does not decide;
    // it was checked above together with shown().
    for (const VioPanel *p : {static_cast<const VioPanel *>(&sevenSegment), static_cast<const VioPanel *>(&trafficLight),
                              static_cast<const VioPanel *>(&lightWheel), static_cast<const VioPanel *>(&flashingTree),
                              static_cast<const VioPanel *>(&tollPlaza), static_cast<const VioPanel *>(&home),
                              static_cast<const VioPanel *>(&ledBoard), static_cast<const VioPanel *>(&waterFlow),
                              static_cast<const VioPanel *>(&rocket)})
        if (p->isOpen())
            return true;
    return false;
}

void VirtualIoState::clearVisualIoBits(OnDelayTimers *timers)
{
    waterFlow.clearFlags();
    m_output.fill(false);
    // Filling the array bypasses setVirtualOutput, so the counter is raised here by hand and no
    // stirred is sent; serviceChanged below asks for a pass instead.
    ++m_changes;
    // A window that is not loaded starts unlit anyway.
    if (sevenSegment.isLoaded()) {
        for (int n = 0; n < 8; ++n)
            sevenSegment.showSegment(n, false);
        sevenSegment.flush();
    }
    if (lightWheel.isLoaded()) {
        for (int n = 0; n < 8; ++n)
            lightWheel.showLamp(n, false);
        lightWheel.flush();
    }
    if (timers)
        timers->blankRow(0);
    emit serviceChanged();
}

} // namespace qv
