#pragma once
// The boss of the seventh dungeon theme: it never rests; where the others rest it swings without
// pause, a quarter faster, wherever the hero stands.
#include "enemies/Enemy.h"
#include "enemies/bosses/BossTemplate.h"

class Yaldabaoth : public Enemy, public BossFields {
  public:
    Yaldabaoth(int x = 0, int y = 0);

    void addSprite() override;
    void updateGfxList() override;
    void checks() override { bossfight::checks(*this, *this); }
    void specificAnimation() override;
    void wandering() override {}
    void update() override;
    void bossScript();
    const char* bossPhase() const override;
};
