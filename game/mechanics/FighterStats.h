#pragma once
// The stat record of every fighter: what its Heart and its Combat are given (mechanics/Handover.h). An
// enemy's row fills one (enemies/EnemyStats.h), a hero's sheet gives one (PlayerStats::totals), and a
// boss arms its fresh heart from one. A stat a fighter can carry is a field here, and only here.
//
// Unset numbers act as 0; texts that may stay unset are optional (an unset bolt element counts as a magic
// hit, an unset gib kind leaves the heart's).
#include <cstdint>
#include <optional>
#include <string>

struct FighterStats {
    // What only a row gives: the drops' worth and the looks.
    double cost = 0;
    std::uint32_t color = 0xFF0000;     // blood: puddles, hit tint, health bar
    std::uint32_t textColor = 0xFF0000; // strike: the tint of its slashes
    std::optional<std::string> gibType, magicBoltType;

    // Health, stamina and pace.
    double maxHP = 0, maxStam = 0, runSpeed = 0.3;

    // Both hands. The off hand's speed starts where a Combat's does, so a fighter without one swings as
    // every Combat is made.
    double Damage = 0, attackSpeed = 0, offDamage = 0, offAttackSpeed = 0.02;
    double DamageDrain = 0, offDamageDrain = 0; // the stamina a hero's blow costs

    // Mitigation and the magic damage.
    double armor = 0, magicArmor = 0, Int = 0;

    // Defensive chances and passives of the heart (whole percent).
    std::int32_t block = 0, parry = 0, dodge = 0, phase = 0, regen = 0, buff = 0, berserk = 0;

    // The special attacks the Combat rolls (whole percent).
    std::int32_t chop = 0, cleave = 0, superCleave = 0, crit = 0, superCrit = 0, stun = 0, lifeSteal = 0,
                 proc = 0, superProc = 0, holy = 0, superSmite = 0, deathStrike = 0;
};
