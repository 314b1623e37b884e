#include "engine/effects.h"

namespace qv {

// Groups that live in other files of this folder: one declaration and one call each.
void registerBoardEffects(EffectRegistry &registry); // effects_board.cpp

void registerAllEffects(EffectRegistry &registry)
{
    registerFlowEffects(registry);
    registerDecisionEffects(registry);
    registerConsoleEffects(registry);
    registerBoardEffects(registry);
}

} // namespace qv
