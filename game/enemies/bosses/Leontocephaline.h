#pragma once
// The boss of the sixth dungeon theme: a turret pinned to its spot that, once greeted, fires a barrage of
// 151 fast shots from its gem every 601 frames, whether or not it has been hit.
#include <cstdint>

#include "enemies/Enemy.h"
#include "enemies/bosses/BossTemplate.h"

class Leontocephaline : public Enemy, public BossFields {
  public:
    Leontocephaline(int x = 0, int y = 0);

    double CombatCounter = 5;
    std::int32_t initalX = 0, initalY = 0; // where it stands, the entry shift included

    void addSprite() override;
    void updateGfxList() override;
    void checks() override { bossfight::checks(*this, *this); }
    void wandering() override {}
    void update() override;
    const char* bossPhase() const override;

  private:
    bool firing_ = false;
};
