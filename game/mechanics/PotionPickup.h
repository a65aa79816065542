#pragma once
// A healing potion on the ground, dropped by a Fiend or a broken crate. A hero walking over it leaves a
// taken potion (`Potion`) at player 1's feet, which the hero drinks; this one flares up and fades.
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"

class PotionPickup : public engine::Entity {
  public:
    PotionPickup(int x = 0, int y = 0);

    bool get = false;
    std::shared_ptr<engine::Spritemap> sprite, shadow;
    std::shared_ptr<engine::GraphicList> gfx;

    void update() override;
};

// The taken potion: invisible (type "potion") until the hero finds it and sets `get`, then it plays over
// that hero and fades. The heal is the hero's.
class Potion : public engine::Entity {
  public:
    Potion(int x = 0, int y = 0);

    std::int32_t playerNumber = 0;
    bool get = false;
    std::shared_ptr<engine::Spritemap> sprite, shadow;
    std::shared_ptr<engine::GraphicList> gfx;

    void update() override;
};
