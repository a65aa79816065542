#pragma once
// A pile of coins, the experience currency, paid to both players when taken. It is never drawn.
#include <cstdint>

#include "engine/Entity.h"
#include "mechanics/PickupRules.h"

class Coin : public engine::Entity {
  public:
    Coin(int x = 0, int y = 0, std::int32_t amount = 1, bool visible = true, bool pvp = false);

    std::int32_t amount = 1;
    bool pvp = false; // true: straight into the purses; else into the counters that fill them
    bool taken = false;
    double removeCounter = 1;
    int playerWho = 0; // kept, not used
    pickup::CoinLook look;

    void update() override;
};
