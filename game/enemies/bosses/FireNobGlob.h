#pragma once
// The boss of the fourth dungeon theme: it hops after the hero with a landing shake, and from its first
// hit on runs a 757-frame cycle whose fire phase ignites a hero standing next to it (at most every 50
// frames) and, from the second cycle on, may be a rampage of non-stop swings.
#include "enemies/Enemy.h"
#include "enemies/bosses/BossTemplate.h"

class FireNobGlob : public Enemy, public BossFields {
  public:
    FireNobGlob(int x = 0, int y = 0);

    bool ignighted = false; // a hero has just been ignited: no new ignition while set
    double ignightedTimer = 1;
    bool rampage = false; // the fire phase swings without pause
    bool jumped = false;  // the landing shake of this hop has been made

    void addSprite() override;
    void updateGfxList() override;
    void checks() override { bossfight::checks(*this, *this); }
    void specificAnimation() override;
    void wandering() override;
    void update() override;
    void bossScript();
    const char* bossPhase() const override;

  private:
    bool started_ = false;
    int lastFrame_ = -1;
};
