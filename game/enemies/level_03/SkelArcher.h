#pragma once
// The crypt's archer: calm, it stands facing down; alerted, it faces player 1 and looses an arrow every 66
// frames. Its nocked arrow is never drawn: its visibility is the drawing state.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class SkelArcher : public Enemy {
  public:
    SkelArcher(int x = 0, int y = 0) : SkelArcher(x, y, look) {}

    static const bestiary::Look look;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
    void wandering() override;

  protected:
    // Its mini-boss edition passes its own look.
    SkelArcher(int x, int y, const bestiary::Look& look);
};
