#pragma once
// The boss of the first dungeon theme: a caster who fights hand to hand with shock waves at his hands,
// blinks about, and in each rest casts a ring of lightning and blinks again every 33 frames.
#include <memory>

#include "enemies/Enemy.h"
#include "enemies/bosses/BossTemplate.h"

class Wizard : public Enemy, public BossFields {
  public:
    Wizard(int x = 0, int y = 0);

    // The shock waves: at the left and right hands, and over the head for the ring.
    std::shared_ptr<engine::Spritemap> waveLeft, waveRight, waveRing;

    void addSprite() override;
    void updateGfxList() override;
    void checks() override { bossfight::checks(*this, *this); }
    void specificAnimation() override;
    void wandering() override {}
    void update() override;
    void bossScript();
    const char* bossPhase() const override;

  private:
    void ring();
    bool windingUp_ = false;
};
