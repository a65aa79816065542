#pragma once
// The two-headed boss its level places: it never walks, swings without pause from its greeting on and
// fires from one head at each strike, the head drawn at random; below a third of its hit points the
// heads sink and die, explosions burst from the body and the body itself fires.
#include <memory>

#include "enemies/Enemy.h"
#include "enemies/bosses/BossTemplate.h"

class Demiurge : public Enemy, public BossFields {
  public:
    Demiurge(int x = 0, int y = 0);

    int headSwitch = 1;       // the head of the next shot: 1 left, 2 right
    bool phaseSwitch = false; // the second phase has begun
    std::shared_ptr<engine::Spritemap> sprHeadLeft, sprHeadRight, neckLeft, neckRight;

    void addSprite() override;
    void updateGfxList() override;
    void checks() override;
    void specificAnimation() override;
    void wandering() override {}
    void movingTo() override {}
    void update() override;
    const char* bossPhase() const override;
};
