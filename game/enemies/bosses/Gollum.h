#pragma once
// The cave dweller: a mini-boss on the boss template. Its cycle starts only with the first hit, it keeps
// fighting through its rests while two skeleton minions rise beside it, and it greets whenever it is
// clicked or first touched, even after the encounter began.
#include "enemies/Enemy.h"
#include "enemies/bosses/BossTemplate.h"

class Gollum : public Enemy, public BossFields {
  public:
    Gollum(int x = 0, int y = 0);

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
};
