#pragma once
// The hit-receiving companion of every fighter: an entity that stands on its owner's feet with a hitbox
// of its own and holds the owner's hit points, armour and defensive chances. Every update it looks for
// one hostile damage source overlapping it (arrow, then bolt, then hit line, area hit, boss projectile),
// resolves armour and magic armour, asks the defensive roll whether the blow lands, takes the damage,
// bursts the owner on a finishing special attack, applies the on-hit rules of the blow's name and
// element, and shows texts and effects. When the hit points are gone it only raises `death`: the owner
// does its own dying.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Assets.h"
#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Spritemap.h"
#include "mechanics/OwnerRef.h"

class DamageSource;

class Heart : public engine::Entity {
  public:
    // The hitbox (width by height, fractions cut) stands on the feet at (x, y); `health` becomes HP and
    // MaxHP. A replica's heart is made with `network` true.
    Heart(std::int32_t x = 0, std::int32_t y = 0, OwnerRef owner = {}, std::int32_t width = 16,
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
    // The identity of the last accepted source. A new heart starts with one no source carries.
    std::int32_t meleeCounter = -1;
    bool noDamage = false;
    std::optional<std::string> collidedDir;
    double distanceMove = 0;

    // --- Status ---
    bool stunned = false;
    double statusCounter = 0, buffCounter = 0, berserkCounter = 0;
    double visibleCounter = 1;
    bool visibleCounterStart = false;

    // --- Looks ---
    std::uint32_t color = 0xFFFFFF;          // the tint the owner takes while hit
    std::optional<std::string> gibType = ""; // unset after a magic finish of an unset element
    std::optional<std::string> dir;          // the owner's facing, set by the owner every frame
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

    void passiveActive();
    void passives();
    void stunResist() { stunned = false; }
    void gibs();

    // The fighter's live entity, or null once it is gone.
    engine::Entity* fighter() const { return owner.lock().get(); }

    // Told of every accepted source once its outcome is resolved, with the damage it dealt (or would
    // have): development tools log blows through it.
    std::function<void(const DamageSource&, double dealt)> onAccepted;

  private:
    void receive();
    void landed(DamageSource& src, double d, double c);
    void nameRules(DamageSource& src, double d, double c);
    void elementRules(DamageSource& src, double d);
    void rootRule(DamageSource& src);
    void setRoot(assets::ImageRef sheet, int frameWidth, bool animated);
    void timers();
    void blink();
    void footprints();
    void auraStep();
    void showOwner(bool shown);
    bool ownerHidden() const;
    bool mirrorsSheet() const;
    // Effects, texts and bolts made at a point of the level.
    void effect(double px, double py, const char* kind);
    void text(double px, double py, const std::string& words, std::int32_t kind);
    void bolt(double px, double py, double angle, double speed, const DamageSource& src, std::string proc,
              std::optional<std::string> element, std::uint32_t colour, bool combo);
    double headY() const;

    OwnerRef ownerHint_;
    bool auraGrowing_ = true;
};
