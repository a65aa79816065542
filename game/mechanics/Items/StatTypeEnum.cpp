/*
 * Defines the 26 stat constants, indexed 0 to 25, and then registers their type under its
 * qualified name. Item rolls use a constant's name as the key of a stat, so changing a string here
 * also changes tooltip rows and which stats are added together.
 */
#include "mechanics/Items/StatTypeEnum.h"

// In declaration order: the order gives each constant its index.
const StatTypeEnum StatTypeEnum::Damage{Enum::typeOf<StatTypeEnum>(qualifiedName), "Damage"};
// Index 1 is the lowest that a random item roll can reach, so a constant placed above this one
// would shift Damage or this stat across that limit.
const StatTypeEnum StatTypeEnum::ExtraDamage{Enum::typeOf<StatTypeEnum>(qualifiedName), "ExtraDamage"};
const StatTypeEnum StatTypeEnum::Str{Enum::typeOf<StatTypeEnum>(qualifiedName), "Str"};
const StatTypeEnum StatTypeEnum::Dex{Enum::typeOf<StatTypeEnum>(qualifiedName), "Dex"};
const StatTypeEnum StatTypeEnum::Con{Enum::typeOf<StatTypeEnum>(qualifiedName), "Con"};
const StatTypeEnum StatTypeEnum::Int{Enum::typeOf<StatTypeEnum>(qualifiedName), "Int"};
const StatTypeEnum StatTypeEnum::Spi{Enum::typeOf<StatTypeEnum>(qualifiedName), "Spi"};
const StatTypeEnum StatTypeEnum::Block{Enum::typeOf<StatTypeEnum>(qualifiedName), "Block"};
const StatTypeEnum StatTypeEnum::Dodge{Enum::typeOf<StatTypeEnum>(qualifiedName), "Dodge"};
const StatTypeEnum StatTypeEnum::Phase{Enum::typeOf<StatTypeEnum>(qualifiedName), "Phase"};
const StatTypeEnum StatTypeEnum::Parry{Enum::typeOf<StatTypeEnum>(qualifiedName), "Parry"};
const StatTypeEnum StatTypeEnum::Cleave{Enum::typeOf<StatTypeEnum>(qualifiedName), "Cleave"};
const StatTypeEnum StatTypeEnum::Crit{Enum::typeOf<StatTypeEnum>(qualifiedName), "Crit"};
const StatTypeEnum StatTypeEnum::Proc{Enum::typeOf<StatTypeEnum>(qualifiedName), "Proc"};
const StatTypeEnum StatTypeEnum::LifeSteal{Enum::typeOf<StatTypeEnum>(qualifiedName), "LifeSteal"};
const StatTypeEnum StatTypeEnum::Regen{Enum::typeOf<StatTypeEnum>(qualifiedName), "Regen"};
const StatTypeEnum StatTypeEnum::Stun{Enum::typeOf<StatTypeEnum>(qualifiedName), "Stun"};
const StatTypeEnum StatTypeEnum::Chop{Enum::typeOf<StatTypeEnum>(qualifiedName), "Chop"};
const StatTypeEnum StatTypeEnum::RunSpeed{Enum::typeOf<StatTypeEnum>(qualifiedName), "RunSpeed"};
const StatTypeEnum StatTypeEnum::Berserk{Enum::typeOf<StatTypeEnum>(qualifiedName), "Berserk"};
const StatTypeEnum StatTypeEnum::Holy{Enum::typeOf<StatTypeEnum>(qualifiedName), "Holy"};
const StatTypeEnum StatTypeEnum::SuperCrit{Enum::typeOf<StatTypeEnum>(qualifiedName), "SuperCrit"};
const StatTypeEnum StatTypeEnum::SuperCleave{Enum::typeOf<StatTypeEnum>(qualifiedName), "SuperCleave"};
const StatTypeEnum StatTypeEnum::SuperProc{Enum::typeOf<StatTypeEnum>(qualifiedName), "SuperProc"};
const StatTypeEnum StatTypeEnum::SuperSmite{Enum::typeOf<StatTypeEnum>(qualifiedName), "SuperSmite"};
// The roll takes its upper limit from the size of the constant list, so a constant added after
// this one becomes rollable without a change there.
const StatTypeEnum StatTypeEnum::DeathStrike{Enum::typeOf<StatTypeEnum>(qualifiedName), "DeathStrike"};

StatTypeEnum::~StatTypeEnum() = default;

namespace {
// Stays last because initialisation within a source file follows the order of definition, and the
// constants above must exist before their type is registered.
const bool registered = Enum::initEnum<StatTypeEnum>(StatTypeEnum::qualifiedName);
}
