#include "engine/effects.h"

namespace qv {

// Groups that live in other files of this folder: one declaration and one call each.

void registerAllEffects(EffectRegistry &registry)
{
    registerFlowEffects(registry);
    registerDecisionEffects(registry);
    registerConsoleEffects(registry);
}

} // namespace qv
