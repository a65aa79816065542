#include "GUI/inventory/Equipment.h"

#include <span>

#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"

namespace {

using PS = PlayerStats;

// The item sums each item value feeds, by the player's field prefix. The extra damage sum is a real
// number on the sheet; the rest are whole numbers.
#define VH2_SUMS(P)                                                                                          \
    {                                                                                                        \
        {&ItemStats::runSpeed, &PS::P##runSpeedItem}, {&ItemStats::armor, &PS::P##armorItem},                \
            {&ItemStats::magicArmor, &PS::P##magicArmorItem}, {&ItemStats::str, &PS::P##strItem},            \
            {&ItemStats::dex, &PS::P##dexItem}, {&ItemStats::hp, &PS::P##conItem},                           \
            {&ItemStats::intell, &PS::P##intelItem}, {&ItemStats::spi, &PS::P##spiritItem},                  \
            {&ItemStats::block, &PS::P##blockItem}, {&ItemStats::dodge, &PS::P##dodgeItem},                  \
            {&ItemStats::phase, &PS::P##phaseItem}, {&ItemStats::parry, &PS::P##parryItem},                  \
            {&ItemStats::cleave, &PS::P##cleaveItem}, {&ItemStats::crit, &PS::P##critItem},                  \
            {&ItemStats::proc, &PS::P##procItem}, {&ItemStats::stun, &PS::P##stunItem},                      \
            {&ItemStats::chop, &PS::P##chopItem}, {&ItemStats::lifeSteal, &PS::P##lifeStealItem},            \
            {&ItemStats::buff, &PS::P##buffItem}, {&ItemStats::berserk, &PS::P##berserkItem},                \
            {&ItemStats::holy, &PS::P##holyItem}, {&ItemStats::regen, &PS::P##regeItem},                     \
            {&ItemStats::superCleave, &PS::P##superCleaveItem},                                              \
            {&ItemStats::superCrit, &PS::P##superCritItem}, {&ItemStats::superProc, &PS::P##superProcItem},  \
            {&ItemStats::superSmite, &PS::P##superSmiteItem},                                                \
            {&ItemStats::deathStrike, &PS::P##deathStrikeItem},                                              \
    }

struct Sum {
    std::int32_t ItemStats::*value;
    std::int32_t* sum;
};
const Sum kSums1[] = VH2_SUMS();
const Sum kSums2[] = VH2_SUMS(Player2);
#undef VH2_SUMS

#define VH2_SLOT(p, S)                                                                                       \
    Equipment::Slot {                                                                                        \
        PS::p##S, PS::p##S##_ID, PS::p##S##Level, PS::p##S##_prefix, PS::p##S##_sufix, PS::p##S##ItemKeyID   \
    }
#define VH2_EQUIPMENT(p, P, two)                                                                             \
    Equipment {                                                                                              \
        VH2_SLOT(p, slotRune), VH2_SLOT(p, slotAmulet), VH2_SLOT(p, slotRing), VH2_SLOT(p, slotHelm),        \
            VH2_SLOT(p, slotCape), VH2_SLOT(p, slotChest), VH2_SLOT(p, slotBoots),                           \
            VH2_SLOT(p, slotWeapon_01), VH2_SLOT(p, slotWeapon_02), PS::p##slotWeapon_01rarity,              \
            PS::p##slotWeapon_02rarity, PS::p##slotWeapon_02_offhand, PS::P##damage, PS::P##attackSpeed,     \
            PS::P##oDamage, PS::P##offAttackSpeed, PS::P##scaleType, PS::P##offScaleType,                    \
            Global::P##equipmentUpdate, two                                                                  \
    }

} // namespace

void Equipment::Slot::fill(const ItemRecord& r) {
    id = r.itemID;
    filled = true;
    level = r.Level;
    prefix = r.prefix;
    sufix = r.sufix;
    itemKey = 0;
}

void Equipment::Slot::empty() {
    level = prefix = sufix = itemKey = 0;
    id.clear();
    filled = false;
}

Equipment Equipment::of(int player) {
    if (player == 1) return VH2_EQUIPMENT(player2, Player2, true);
    return VH2_EQUIPMENT(, , false);
}

Equipment::Slot* Equipment::plainSlot(std::string_view itemType) {
    if (itemType == "rune") return &rune;
    if (itemType == "amulet") return &amulet;
    if (itemType == "ring") return &ring;
    if (itemType == "helm") return &helm;
    if (itemType == "cape") return &cape;
    if (itemType == "chest") return &chest;
    if (itemType == "boots") return &boots;
    return nullptr;
}

void Equipment::clearMainHandValues() {
    damage = 0;
    scaleType.clear();
    attackSpeed = 0;
    mainRarity = 0;
}

void Equipment::clearOffHandValues() {
    oDamage = 0;
    offScaleType.clear();
    offAttackSpeed = 0;
    offhandWeapon = false;
    offRarity = 0;
}

std::array<ItemRecord, 2> Equipment::put(const GeneratedItem& item, const ItemRecord& record) {
    std::array<ItemRecord, 2> out{};
    const std::string_view type = item.itemType;
    auto toMainHand = [&] {
        out[0] = mainHand.record();
        mainHand.fill(record);
        damage = item.stats.damage;
        scaleType = std::string(item.scaleType);
        mainRarity = item.rarity;
        attackSpeed = item.attackSpeed;
    };

    if (Slot* slot = plainSlot(type)) {
        out[0] = slot->record();
        slot->fill(record);
    } else if (type == "2hand" || type == "bow") {
        out[1] = offHand.record();
        offHand.empty();
        clearOffHandValues(); // the off hand is left without a weapon
        toMainHand();
    } else if (type == "staff") {
        toMainHand();
    } else if (type == "1hand" || type == "dagger") {
        if (!offHand.filled && mainHand.filled && !itemList::twoHanded(mainHand.id)) {
            out[0] = offHand.record();
            offHand.fill(record);
            offhandWeapon = true;
            oDamage = item.stats.damage;
            offScaleType = std::string(item.scaleType);
            offRarity = item.rarity;
            offAttackSpeed = item.attackSpeed;
        } else {
            toMainHand();
        }
    } else if (type == "offhand") {
        out[0] = offHand.record();
        if (itemList::twoHanded(mainHand.id)) {
            out[1] = mainHand.record();
            mainHand.empty();
            clearMainHandValues();
        }
        offHand.fill(record);
        // A shield or book is no weapon: the off hand's weapon values go, the rarity is its own.
        clearOffHandValues();
        offRarity = item.rarity;
    }
    return out;
}

void Equipment::addSums(const ItemStats& stats, int sign) {
    for (const Sum& s : player2 ? std::span<const Sum>(kSums2) : std::span<const Sum>(kSums1))
        *s.sum += sign * (stats.*s.value);
    (player2 ? PS::Player2damageItem : PS::damageItem) += sign * stats.damageItem;
}
