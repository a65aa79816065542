#pragma once
// A desert caster of "fire" bolts that, while calm, traces a small loop: a circular motion restarted about
// itself every frame, turning 3 degrees each time.
#include <memory>

#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"
#include "engine/Tween.h"

class Eyetob : public Enemy {
  public:
    Eyetob(int x = 0, int y = 0) : Eyetob(x, y, look) {}

    static const bestiary::Look look;

    std::shared_ptr<engine::CircularMotion> orbit01;
    std::int32_t orbpos = 0;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    Eyetob(int x, int y, const bestiary::Look& look);
    // The orb's place and size by facing; the mini-boss holds it elsewhere.
    virtual void placeOrb();
};
