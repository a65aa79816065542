#pragma once
// What the wife's grave lets rise: a brute on the boss template that is not flagged a boss. Each
// kill triples the stored difficulty of the next one; its body stays where it fell.
#include "enemies/Enemy.h"
#include "enemies/bosses/BossTemplate.h"

class Baphomet : public Enemy, public BossFields {
  public:
    Baphomet(int x = 0, int y = 0);

    void addSprite() override;
    void updateGfxList() override;
    void checks() override { bossfight::checks(*this, *this); }
    void specificAnimation() override;
    void wandering() override {}
    void deathReward(std::ostream& report) override;
    void update() override;
    void bossScript();
    const char* bossPhase() const override;
};
