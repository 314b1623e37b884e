#include "engine/effects.h"

namespace qv {

// Groups that live in other files of this folder: one declaration and one call each.
void registerBoardEffects(EffectRegistry &registry); // effects_board.cpp
void registerMathEffects(EffectRegistry &registry);  // effects_math.cpp
void registerTimeEffects(EffectRegistry &registry);  // effects_time.cpp
void registerDataEffects(EffectRegistry &registry);  // effects_data.cpp
void registerDisplayEffects(EffectRegistry &registry); // effects_display.cpp
void registerVirtualEffects(EffectRegistry &registry); // effects_virtual.cpp

void registerAllEffects(EffectRegistry &registry)
{
    registerFlowEffects(registry);
    registerDecisionEffects(registry);
    registerConsoleEffects(registry);
    registerBoardEffects(registry);
    registerMathEffects(registry);
    registerTimeEffects(registry);
    registerDataEffects(registry);
    registerDisplayEffects(registry);
    registerVirtualEffects(registry);
}

} // namespace qv
