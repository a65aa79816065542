#pragma once
// The boss of the second dungeon theme: it guards behind a raised block every 251 frames, and in each
// rest calls its lost souls home from eight points around the room, healing on every bolt that reaches it.
#include "enemies/Enemy.h"
#include "enemies/bosses/BossTemplate.h"

class SoulCollector : public Enemy, public BossFields {
  public:
    SoulCollector(int x = 0, int y = 0);

    void addSprite() override;
    void updateGfxList() override;
    void checks() override { bossfight::checks(*this, *this); }
    void specificAnimation() override;
    void wandering() override {}
    void update() override;
    void bossScript();
    const char* bossPhase() const override;

  private:
    void volley();
};
