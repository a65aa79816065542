#pragma once
// A body lying on a cleared floor: scenery of type "corpse" that, on its first update, may release a fiend
// (rarely its mini-boss edition). It counts among the corpses that cap the egg-layers.
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Corpse : public engine::Entity {
  public:
    Corpse(int x = 0, int y = 0);

    bool spawn = true;
    std::shared_ptr<engine::Spritemap> spr;

    void added() override;
    void update() override;
    // The corpse's one roll.
    void minion();

    // What the two draws a and b (0..99) release: a above 50, then b above 95 for the mini-boss.
    enum class Release { nothing, fiend, bossFiend };
    static Release release(int a, int b) {
        if (a <= 50) return Release::nothing;
        return b > 95 ? Release::bossFiend : Release::fiend;
    }
};
