#pragma once
// A black coin, the currency of shop items: dropped by dying enemies and broken crates, worth 1, saved
// at once when a hero walks over it.
#include "engine/Entity.h"
#include "mechanics/PickupRules.h"

class blackCoin : public engine::Entity {
  public:
    blackCoin(int x = 0, int y = 0);

    bool taken = false;
    double removeCounter = 1;
    pickup::CoinLook look;

    void update() override;
};
