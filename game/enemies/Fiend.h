#pragma once
// The fiend a corpse of a cleared floor may release: small, fast and weak, with numbers of its own instead
// of a stat row. It keeps a cleared floor lively without undoing it: its death never clears the level and
// each kill adds to the stored fiend count.
#include "enemies/Enemy.h"

class Fiend : public Enemy {
  public:
    Fiend(int x = 0, int y = 0);

    void addSprite() override;
    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
    void wandering() override {}
};

namespace fiend {
// What Fiend and its mini-boss edition share: the companions built by hand (no stat row), the animation
// table on a sheet, and the frame's poses, mirrored by `faceX` (the x the body turns toward).
void companions(Enemy& e);
void animations(Enemy& e, bool hpBar);
void poses(Enemy& e, double faceX);
} // namespace fiend
