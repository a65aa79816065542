#pragma once
// The hit-receiving companion of every fighter: it stands on its owner's feet with a hitbox of its own and
// holds the owner's hit points, armour and defensive chances. The owner makes it, adds it when it enters
// the scene, copies its stats into it, polls its flags every frame and removes it when it leaves.
//
// What is built so far is what the hero reads and writes: the fields, the pictures, following the owner
// and the hero's health mirrored into the character sheet. Hit reception, the death flag, the defensive
// rolls, the status timers and the texts come with combat.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Spritemap.h"

class Heart : public engine::Entity {
  public:
    // The hitbox (width by height, fractions cut) stands on the feet at (x, y); `health` becomes HP and
    // MaxHP. A replica's heart is made with `network` true.
    // `owner` is held weakly; a fighter that makes its heart in its own constructor (before it is shared)
    // passes itself and the heart binds to it when it enters the scene.
    Heart(std::int32_t x = 0, std::int32_t y = 0, engine::Entity* owner = nullptr, std::int32_t width = 16,
          std::int32_t height = 16, double health = 10, std::optional<std::string> ownerType = std::nullopt,
          std::int32_t armor = 0, bool network = false, std::int32_t magicArmor = 0);

    // --- Owner and side ---
    std::weak_ptr<engine::Entity> owner;
    std::optional<std::string> ownerType; // the side: sources of the same side are ignored
    bool network = false;                 // an online replica's: no rolls of its own
    bool boss = false, miniBoss = false;
    bool player2 = false; // player 2's: shows a small health bar

    // --- Health ---
    double HP = 10, MaxHP = 10;
    bool death = false;       // raised once HP is below 1; never cleared
    bool visibleDeath = true; // false once the owner burst into gibs

    // --- Mitigation ---
    double armor = 0, magicArmor = 0;
    double OldArmor = 0, OldMagicArmor = 0; // restored when an armour buff ends

    // --- Defensive chances (whole percent) ---
    std::int32_t dodge = 0, phase = 0, parry = 0, block = 0, regen = 0, buff = 0, berserk = 0;

    // --- Outcome and hit state ---
    std::optional<std::string> attackType;
    bool hit = false; // the hit window is open
    double hitCounter = 0.25;
    bool magichit = false;
    std::int32_t meleeCounter = 0;
    bool noDamage = false;
    std::optional<std::string> collidedDir;
    double distanceMove = 0;

    // --- Status ---
    bool stunned = false;
    double statusCounter = 0, buffCounter = 0, berserkCounter = 0;
    double visibleCounter = 1;
    bool visibleCounterStart = false;

    // --- Looks ---
    std::uint32_t color = 0xFFFFFF; // the tint the owner takes while hit
    std::string gibType;
    std::optional<std::string> dir; // the owner's facing, set by the owner every frame
    std::int32_t effectDistance = 24;

    // --- Footprints ---
    std::uint32_t bloodcolor = 0;
    double footPrintCounter = 0, footprintAcitive = 0;
    bool footPrint = false;

    // --- Pictures, in the order of the heart's list ---
    std::shared_ptr<engine::Spritemap> stunStars, root, aura;
    std::shared_ptr<engine::Image> healthBarBack, healthBar;
    std::shared_ptr<engine::GraphicList> pictures;

    static constexpr std::uint32_t healthBarColor = 0xBF3030;

    void added() override;
    void update() override;

  private:
    // Only player 1's own hero writes the sheet's health: not a replica, not player 2.
    bool mirrorsSheet() const;

    engine::Entity* ownerHint_ = nullptr;
};
