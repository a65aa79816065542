/*
 * Applies the rules of equipping to one player's sheet, through references, so each write lands on
 * the sheet at once. put picks the slot by item type, pushes out what is in the way and writes the
 * hand values. addSums is a separate step: a caller has to add the new item's values and take away
 * those of each record that put returned.
 */
#include "GUI/inventory/Equipment.h"

#include "mechanics/StatTable.h"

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
    // The initialisers follow the order in which the header declares the members. Neighbours such
    // as damage and attackSpeed share a type, so a swapped pair would still compile.
    const PlayerSheet& s = PlayerStats::sheet(player);
    return {{s.rune},  {s.amulet},    {s.ring},    {s.helm},         {s.cape},    {s.chest},
            {s.boots}, {s.mainHand},  {s.offHand}, s.mainRarity,     s.offRarity, s.offhandWeapon,
            s.damage,  s.attackSpeed, s.oDamage,   s.offAttackSpeed, s.scaleType, s.offScaleType,
            s};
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

// Each record is copied out before its slot is overwritten or emptied. The first entry is what the
// item replaced in its own slot, the second what had to leave the other hand.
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
        // A one-handed item goes to the off hand only when that is free and the main hand holds
        // something not two-handed. With empty hands, a first dagger goes to the main hand, a
        // second to the off hand, and a third replaces the first.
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
        // A two-handed weapon cannot stay beside an off-hand item, so it leaves as the second
        // record.
        if (itemList::twoHanded(mainHand.id)) {
            out[1] = mainHand.record();
            mainHand.empty();
            clearMainHandValues();
        }
        offHand.fill(record);
        // A shield or book is no weapon: the off hand's weapon values go, the rarity is its own.
        clearOffHandValues();
        // Has to follow the clear, which also sets offRarity to 0.
        offRarity = item.rarity;
    }
    return out;
}

// With sign -1 the stats must be the ones that were added: a value of 12 added and later removed
// as 10 would leave 2 on the sheet for good.
void Equipment::addSums(const ItemStats& stats, int sign) {
    // The extra damage sum is a real number on the sheet; the rest are whole numbers.
    for (const stattable::Row& row : stattable::rows)
        if (row.item) *sheet[row.id].item += sign * (stats.*row.item);
    sheet.damageItem += sign * stats.damageItem;
}
