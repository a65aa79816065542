/*
 * Copies one stat record into a fighter's two companions field by field, so a repeated call
 * replaces the earlier numbers instead of adding to them.
 */
#include "mechanics/Handover.h"

#include "mechanics/Combat.h"
#include "mechanics/Heart.h"

void applyTo(Heart& heart, Combat& combat, const FighterStats& s) {
    // Only the maximum is written; the current HP stays as it was.
    heart.MaxHP = s.maxHP;
    heart.armor = s.armor;
    heart.magicArmor = s.magicArmor;
    heart.block = s.block;
    heart.parry = s.parry;
    heart.dodge = s.dodge;
    heart.phase = s.phase;
    heart.regen = s.regen;
    heart.buff = s.buff;
    heart.berserk = s.berserk;
    // An unset kind must not erase the one the heart already has.
    if (s.gibType) heart.gibType = s.gibType;

    combat.Damage = s.Damage;
    combat.offDamage = s.offDamage;
    combat.DamageDrain = s.DamageDrain;
    combat.offDamageDrain = s.offDamageDrain;
    combat.attackSpeed = s.attackSpeed;
    combat.offAttackSpeed = s.offAttackSpeed;
    combat.armor = s.armor;
    combat.Int = s.Int;
    combat.crit = s.crit;
    combat.superCrit = s.superCrit;
    combat.cleave = s.cleave;
    combat.superCleave = s.superCleave;
    combat.chop = s.chop;
    combat.proc = s.proc;
    combat.superProc = s.superProc;
    combat.holy = s.holy;
    combat.superSmite = s.superSmite;
    combat.lifeSteal = s.lifeSteal;
    combat.deathStrike = s.deathStrike;
    combat.stun = s.stun;
}
