#pragma once
// What the pickups on the ground share: the layer rule next to enemies, and the look and the rise of a
// coin.
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"

namespace pickup {

// In front of an enemy standing just below, behind one standing just above.
void layerNearEnemies(engine::Entity& e);

// A coin's sheet, shadow and box ("play" then "still"), on the coins' layer.
struct CoinLook {
    std::shared_ptr<engine::Spritemap> sprite, shadow;
    std::shared_ptr<engine::GraphicList> gfx;
};
CoinLook coinLook(engine::Entity& e);

// One update of a coin: "still" once "play" ends; a taken coin rises and counts down to its removal.
// Returns true on the update of the take (a hero of type "player" overlapped an untaken coin).
bool coinStep(engine::Entity& e, CoinLook& look, bool& taken, double& removeCounter);

} // namespace pickup
