#pragma once
// The armed human: an enemy that looks like the hero, drawn as a rig of equipment layers (boots, chest,
// cape and its side flap, helm, main weapon, off-hand item) over the base's shadow, bolt and arrow. Its
// name picks everything: the stat row, the outfit drawn from the name's lists (HumanoidGear), the role
// (melee, "Mage" or "Scout") and, for the two ambushers, the line it speaks before it fights.
//
// The rig is the hero's (Rig): the same layers, sheet tables (with the human's own cuts where they differ)
// and item kinds. The chest is the base's body sprite `spr`, the same picture under both names; the base
// tints and fades only it, and the rest of the rig copies the chest's colour, tint and alpha at the start
// of every update. Humanoid.cpp holds the construction, the frame, the poses and the death fall;
// HumanoidMotion.cpp the weapon poses and swing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "character/Rig.h"
#include "enemies/Enemy.h"

class Humanoid : public Enemy, public Rig {
  public:
    Humanoid(std::int32_t x = 0, std::int32_t y = 0, std::string enemyName = "");

    std::string NPCDialogue;

    // The frame heights of the cuts (the bar above the head stands on them).
    int helmHeight = 0, chestHeight = 0, bootsHeight = 0;

    // The companions are the base's, around an 8 x 12 box standing on the feet.
    void fitHitbox() override;
    void addSprite() override;
    void updateGfxList() override;
    void update() override;
    void specificAnimation() override;
    void combatCTRL() override;
    void animation() override;

    void equipment();
    void combatDir();
    void animation_walk();

    // The draw order in place for a facing (what the frame puts up).
    const std::shared_ptr<engine::GraphicList>& drawOrder(const std::string& facing) const;

  private:
    void deathFall();
    void placeByClass();
    void addAnimations();
    // The five orders (right, up, left with a two-handed weapon, left, down), built once and reused.
    std::array<std::shared_ptr<engine::GraphicList>, 5> orders_;
};
