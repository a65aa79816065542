#pragma once
// A small floating word or number over a point: hit numbers, special-attack words, defensive outcomes,
// heal ticks and stat gains. The kind picks the colour, the small icon and whether a flash copy starts
// half lit. It pops up, drifts, fades and removes itself (35 updates; a gain rises slowly for 198).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"

// The kinds, named by what shows them; uses that share a look share a number. Any other number is
// drawn in its own value as a colour.
namespace textkind {
enum Kind : std::int32_t {
    heal = -3,    // "+" while a potion heals the hero
    outcome = -2, // "Parry", "Block"
    foeHit = -1,  // what a plain or a spin hit deals to an enemy
    spare = 1,    // shown by nothing in the game
    holy = 2,     // the damage of the elements "holy" and "SuperSmite"
    magic = 3,    // ... "magic" and "ghost"
    cleave = 4,
    buff = cleave,
    fire = cleave,
    wound = 5, // what the hero takes
    berserk = wound,
    projectileHit = wound,
    charged = 6, // a charged hit
    phase = charged,
    gem = charged,
    shrine = charged, // a stat shrine's gain
    lifeSteal = 7,
    regen = lifeSteal,
    chop = 8,
    ice = 9,
    click = 10,
    stun = 11,
    special = 12, // the words of the special attacks: Smash, DeathStrike, Surprise, Crit, SuperCrit
    lightning = special,
    poison = 13,
    gain = 14, // a level-up's "+1 Constitution": rises slowly
    chaos = 15,
};
} // namespace textkind

class CombatText : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -20000000;

    CombatText(int x = 0, int y = 0, std::string text = "", std::int32_t cType = 0);

    std::int32_t cType = 0;
    std::shared_ptr<engine::Text> text, flash;
    std::shared_ptr<engine::Spritemap> icon;
    std::shared_ptr<engine::GraphicList> pictures;
    double driftX = 0;   // -0.1 or 0.1 px an update
    double ySpeed = 0.4; // up
    bool fading = false;

    void update() override;

    // The kind's colour (the kind number itself outside the table) and icon frame.
    static std::uint32_t colorOf(std::int32_t kind);
    static int iconOf(std::int32_t kind);
};
