#pragma once
// One player's equipment on the character sheet, as references into PlayerStats, so that the rules of
// equipping (and of taking off) are written once for both players:
//
//     Equipment eq = Equipment::of(0);            // player 1; Equipment::of(1) is player 2
//     auto dropped = eq.put(item, record);        // slots and hand values written; item sums untouched
//     eq.addSums(item.stats, +1);
//
// Nothing here touches the scene or the store: the loot that calls it drops the displaced records, asks
// for the rebuild (Global::requestEquipment) and saves.
#include <array>
#include <cstdint>
#include <string>

#include "GUI/inventory/itemList.h"
#include "mechanics/PlayerStats.h"

class Equipment {
  public:
    // One slot's six fields.
    struct Slot : PlayerSheet::Slot {
        ItemRecord record() const { return {id, level, prefix, sufix}; }
        void fill(const ItemRecord& r);
        void empty(); // identifier "", flag false, level, affixes and key 0
    };

    Slot rune, amulet, ring, helm, cape, chest, boots, mainHand, offHand;
    std::int32_t &mainRarity, &offRarity;
    bool& offhandWeapon; // slotWeapon_02_offhand: the off hand holds a one-handed weapon or dagger
    double &damage, &attackSpeed, &oDamage, &offAttackSpeed;
    std::string &scaleType, &offScaleType;
    const PlayerSheet& sheet; // the player's, for the item sums

    // Player 1 (0) or player 2 (1).
    static Equipment of(int player);

    // The slot an item type goes to outside the hands (rune ... boots); null for every other type.
    Slot* plainSlot(std::string_view itemType);
    // Writes the item into its slot by its type and the rules of the two hands, and gives back the
    // records it pushed out, first and second (identifier "" where nothing was pushed out).
    std::array<ItemRecord, 2> put(const GeneratedItem& item, const ItemRecord& record);
    // Adds (sign +1) or takes away (-1) an item's 28 values from the player's item sums.
    void addSums(const ItemStats& stats, int sign);

    // A hand left without a weapon takes the new-character values of its weapon fields.
    void clearMainHandValues();
    void clearOffHandValues();
};
