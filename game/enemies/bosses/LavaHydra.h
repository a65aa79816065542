#pragma once
// The boss of the fifth dungeon theme: a brute with fury windows that only rests in its pose.
#include "enemies/Enemy.h"
#include "enemies/bosses/BossTemplate.h"

class LavaHydra : public Enemy, public BossFields {
  public:
    LavaHydra(int x = 0, int y = 0);

    void addSprite() override;
    void updateGfxList() override;
    void checks() override { bossfight::checks(*this, *this); }
    void specificAnimation() override;
    void wandering() override {}
    void update() override;
    void bossScript();
    const char* bossPhase() const override;
};
