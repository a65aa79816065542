#pragma once
// The boss of the third dungeon theme: a brute with fury windows that raises a skeleton minion
// every 33 frames of each rest, so a room left alone fills up (up to the summon cap).
#include "enemies/Enemy.h"
#include "enemies/bosses/BossTemplate.h"

class SkeletonKing : public Enemy, public BossFields {
  public:
    SkeletonKing(int x = 0, int y = 0);

    void addSprite() override;
    void updateGfxList() override;
    void checks() override { bossfight::checks(*this, *this); }
    void specificAnimation() override;
    void wandering() override {}
    void update() override;
    void bossScript();
    const char* bossPhase() const override;
};
