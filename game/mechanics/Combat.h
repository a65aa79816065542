#pragma once
// The attacking companion of every fighter: it follows its owner and (with combat) regenerates stamina,
// turns the owner's block into a zone, runs the swing timers and performs the strikes. The owner drives it
// through the public fields and reads the swing flags back.
//
// What is built so far is what the hero reads and writes: every field, following the owner, and the
// hero's stamina mirrored into the character sheet. Regeneration, the block zone, the swings, the strikes
// and the special-attack roll come with combat.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Entity.h"

class Combat : public engine::Entity {
  public:
    // `STAM` becomes MaxStam too. The zone is 8 by 8 centred on the position. `owner` is held weakly; a
    // fighter that makes its companions in its own constructor passes itself, bound on entry.
    Combat(int x = 0, int y = 0, double Damage = 10, double STAM = 100, engine::Entity* owner = nullptr,
           std::optional<std::string> ownerType = std::nullopt, double attackSpeed = 0.02, double armor = 0,
           bool network = false, bool noMelee = false, double offAttackSpeed = 0.02, double offDamage = 0);

    // --- Owner and side ---
    std::weak_ptr<engine::Entity> owner;
    std::optional<std::string> ownerType;
    bool network = false; // an online replica's: no roll of its own
    bool player2 = false; // player 2's hero: it never writes player 1's sheet
    bool boss = false;
    std::string dir = "combat"; // the owner's facing, set by the owner every frame

    // --- Damage and the roll ---
    double Damage = 10, offDamage = 0;
    double DamageDrain = 0, offDamageDrain = 0; // stamina prices the hero charges itself
    double Int = 0;
    double ArrowDamage = 0, offArrowDamage = 0;
    std::string attackType;
    std::optional<std::string> magicBoltType = "";
    std::uint32_t color = 0xFFFFFF, offColor = 0xFFFFFF;
    std::int32_t deathStrike = 0, superCrit = 0, superCleave = 0, superSmite = 0, crit = 0, cleave = 0,
                 chop = 0, holy = 0, superProc = 0, proc = 0, stun = 0, lifeSteal = 0, twoHandBonus = 0;
    bool chargedAttack = false, clickHit = false, sneakAttack = false, noMelee = false;
    bool spin = false;

    // --- Stamina ---
    double STAM = 100, MaxStam = 100;
    bool stamFullRegen = true;
    double stamFullRegenTimer = 1;
    double armor = 0;

    // --- Main-hand swing ---
    bool enemyCheck = false; // a foe is in reach
    double attackSwing = 0.9;
    double attackSpeed = 0.02;
    bool attackPrep = false, attackHit = false, attackCanHit = false, attackReset = false;
    double moveSpeed = 8;
    bool ArrowShoot = false;

    // --- Off-hand swing ---
    bool dualwield = false, enemyOffCheck = false;
    double offAttackSwing = 0.9, offAttackSpeed = 0.02;
    bool offAttackPrep = false, offAttackHit = false, offAttackReset = false, offAttackWait = false;

    // --- Block ---
    bool block = false, blockedAttack = false;

    void added() override;
    void update() override;

  private:
    // Only player 1's own hero writes the sheet's stamina: never a replica, never player 2.
    bool mirrorsSheet() const;

    engine::Entity* ownerHint_ = nullptr;
};
