#pragma once
// The stats an item can carry, by name; index 0 (Damage) is the one a random roll never picks.
#include <string_view>

#include "Enum.h"

class StatTypeEnum final : public Enum {
  public:
    static const StatTypeEnum Damage;
    static const StatTypeEnum ExtraDamage;
    static const StatTypeEnum Str;
    static const StatTypeEnum Dex;
    static const StatTypeEnum Con;
    static const StatTypeEnum Int;
    static const StatTypeEnum Spi;
    static const StatTypeEnum Block;
    static const StatTypeEnum Dodge;
    static const StatTypeEnum Phase;
    static const StatTypeEnum Parry;
    static const StatTypeEnum Cleave;
    static const StatTypeEnum Crit;
    static const StatTypeEnum Proc;
    static const StatTypeEnum LifeSteal;
    static const StatTypeEnum Regen;
    static const StatTypeEnum Stun;
    static const StatTypeEnum Chop;
    static const StatTypeEnum RunSpeed;
    static const StatTypeEnum Berserk;
    static const StatTypeEnum Holy;
    static const StatTypeEnum SuperCrit;
    static const StatTypeEnum SuperCleave;
    static const StatTypeEnum SuperProc;
    static const StatTypeEnum SuperSmite;
    static const StatTypeEnum DeathStrike;

    // The constant named `name`, ignoring case unless `caseSensitive`; null when none matches.
    static const StatTypeEnum* ParseConstant(std::string_view name, bool caseSensitive = false) {
        return Enum::ParseConstant<StatTypeEnum>(name, caseSensitive);
    }

    static constexpr const char* qualifiedName = "mechanics/Items/StatTypeEnum";

    // Defined beside the constants: any use of the type, even a lookup by type alone, then links them in
    // (and with them their registration) from the static library.
    ~StatTypeEnum() override;

  private:
    using Enum::Enum;
};
