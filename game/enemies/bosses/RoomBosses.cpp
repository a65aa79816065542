#include "enemies/bosses/RoomBosses.h"

#include "enemies/bosses/Demiurge.h"
#include "enemies/bosses/FireNobGlob.h"
#include "enemies/bosses/LavaHydra.h"
#include "enemies/bosses/Leontocephaline.h"
#include "enemies/bosses/SkeletonKing.h"
#include "enemies/bosses/SoulCollector.h"
#include "enemies/bosses/Wizard.h"
#include "enemies/bosses/Yaldabaoth.h"
#include "engine/Scene.h"

namespace roombosses {

bool present(const engine::Scene& s) {
    return s.has<Wizard>() || s.has<FireNobGlob>() || s.has<Demiurge>() || s.has<SkeletonKing>() ||
           s.has<SoulCollector>() || s.has<Leontocephaline>() || s.has<Yaldabaoth>() || s.has<LavaHydra>();
}

} // namespace roombosses
