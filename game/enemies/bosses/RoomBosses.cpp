/*
 * Tells whether at least one of eight bosses, listed by factory name, is in a scene, stopping at
 * the first match.
 */
#include "enemies/bosses/RoomBosses.h"

#include "scripts/Factory.h"

namespace roombosses {

bool present(const engine::Scene& s) {
    for (const char* boss : {"Wizard", "FireNobGlob", "Demiurge", "SkeletonKing", "SoulCollector",
                             "Leontocephaline", "Yaldabaoth", "LavaHydra"})
        if (factory::has(s, boss)) return true;
    return false;
}

} // namespace roombosses
