#pragma once
// The item catalogue: turns an item record (identifier, level, affix indexes) into everything the game
// shows and adds up for one item: category, equip class, names, icon, rarity and colour, price, and every
// stat. Nothing of an item is stored but its record; whoever shows, prices or equips one regenerates the
// rest here at that moment and copies it at once.
//
//     itemList::itemReset();                                  // the calling order every reader keeps
//     itemList::itemGeneration("sword_03", 2, 4, 3);
//     int damage = itemList::damage;                          // 13
//     GeneratedItem item = itemList::generate({"sword_03", 3, 2, 4}); // the same, copied out
//
// The catalogue also holds the drop lists that loot rolls draw identifiers from.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/Global.h"

// The four values that identify one item everywhere.
struct ItemRecord {
    std::string itemID;       // "" = no item (an empty slot)
    std::int32_t Level = 0;   // 0 is the first level
    std::int32_t prefix = -1; // index into the prefix names of the item's rarity; -1 none
    std::int32_t sufix = -1;  // the same for the suffix names
};

// The values of one item: the weapon's base damage, which goes into a hand, and the 28 that feed the
// wearer's item sums.
struct ItemStats {
    std::int32_t damage = 0;
    std::int32_t damageItem = 0, runSpeed = 0, armor = 0, magicArmor = 0;
    std::int32_t str = 0, dex = 0, hp = 0, intell = 0, spi = 0;
    std::int32_t block = 0, dodge = 0, phase = 0, parry = 0;
    std::int32_t cleave = 0, crit = 0, proc = 0, stun = 0, chop = 0, lifeSteal = 0, buff = 0, berserk = 0,
                 holy = 0, regen = 0;
    std::int32_t superCleave = 0, superCrit = 0, superProc = 0, superSmite = 0, deathStrike = 0;
    bool operator==(const ItemStats&) const = default;
};

// What a weapon's kind makes of whoever holds it: the pose and swing of the rigs, and the hands it takes.
enum class WeaponClass : std::uint8_t {
    none,      // not a weapon: armour, jewellery, runes, an identifier without a kind word
    oneHanded, // swords, hammers and axes
    spear,
    twoHanded, // great swords, great axes and blades
    staff,
    bow,
    dagger,
    shield,
    book,
};

// The kind of an item, by the word its identifier begins with ("great_axe" of "great_axe_03"): everything
// that follows from the kind rather than the single item, wherever the item is listed, worn or swung.
struct ItemKind {
    std::string_view word;
    std::string_view catType, itemType, scaleType, spr; // category, equip class, stat scaling, icon sheet
    WeaponClass cls = WeaponClass::none;
    double attackSpeed = 0;
    std::int32_t twoHandBonus = 0; // the chance of a "TwoHanded" hit with it in the main hand
    bool light = false;            // the blade: sneaks like a dagger, never spins, walks while guarding
    double sheathAt = 0.01;        // the sheath timer below which a drawn weapon is put away
    int backFrame = 2;             // a two-hander's frame while carried on the back

    // Leaves no room for an off-hand item.
    bool bothHands() const { return cls == WeaponClass::twoHanded || cls == WeaponClass::bow; }
    // Held in the off hand only: a shield or a book.
    bool offhandItem() const { return cls == WeaponClass::shield || cls == WeaponClass::book; }
};

// Everything one generation gives. The texts point into the catalogue, which lives for the whole run.
struct GeneratedItem {
    std::string itemID;
    std::int32_t level = 0;
    std::int32_t prefix = 0, sufix = 0; // the indexes in effect (forced to 100 for runes and one sword)
    std::span<const std::string_view> prefixList, sufixList; // the affix names of the item's rarity
    std::string_view catType, itemType, scaleType, itemName;
    std::string_view spr; // icon sheet; "" when the catalogue does not hold the identifier
    std::int32_t frame = 0;
    std::uint32_t color = Global::colorGrey;
    std::int32_t rarity = 0;
    std::int32_t cost = 0; // shop price in black coins
    bool spear = false;
    double attackSpeed = 0;
    ItemStats stats;

    // The affix names the indexes select; "" where an index selects no entry.
    std::string_view prefixName() const;
    std::string_view suffixName() const;
    // "Strong Sword of the Ox"; without a suffix "Strong Sword"; without either "Sword". A suffix
    // without a prefix keeps the blank that would follow the prefix (" Sword of the Ox").
    std::string displayName() const;
};

class itemList {
  public:
    itemList() = delete;

    // The one shared result of the last generation, and its fields under their own names.
    static inline GeneratedItem result{};
    static inline std::string& itemID = result.itemID;
    static inline std::int32_t& level = result.level;
    static inline std::int32_t& prefix = result.prefix;
    static inline std::int32_t& sufix = result.sufix;
    static inline std::span<const std::string_view>& prefixList = result.prefixList;
    static inline std::span<const std::string_view>& sufixList = result.sufixList;
    static inline std::string_view& catType = result.catType;
    static inline std::string_view& itemType = result.itemType;
    static inline std::string_view& scaleType = result.scaleType;
    static inline std::string_view& itemName = result.itemName;
    static inline std::string_view& spr = result.spr;
    static inline std::int32_t& frame = result.frame;
    static inline std::uint32_t& color = result.color;
    static inline std::int32_t& rarity = result.rarity;
    static inline std::int32_t& cost = result.cost;
    static inline bool& spear = result.spear;
    static inline double& attackSpeed = result.attackSpeed;
    static inline std::int32_t& damage = result.stats.damage;
    static inline std::int32_t& damageItem = result.stats.damageItem;
    static inline std::int32_t& runSpeed = result.stats.runSpeed;
    static inline std::int32_t& armor = result.stats.armor;
    static inline std::int32_t& magicArmor = result.stats.magicArmor;
    static inline std::int32_t& str = result.stats.str;
    static inline std::int32_t& dex = result.stats.dex;
    static inline std::int32_t& hp = result.stats.hp;
    static inline std::int32_t& intell = result.stats.intell;
    static inline std::int32_t& spi = result.stats.spi;
    static inline std::int32_t& block = result.stats.block;
    static inline std::int32_t& dodge = result.stats.dodge;
    static inline std::int32_t& phase = result.stats.phase;
    static inline std::int32_t& parry = result.stats.parry;
    static inline std::int32_t& cleave = result.stats.cleave;
    static inline std::int32_t& crit = result.stats.crit;
    static inline std::int32_t& proc = result.stats.proc;
    static inline std::int32_t& stun = result.stats.stun;
    static inline std::int32_t& chop = result.stats.chop;
    static inline std::int32_t& lifeSteal = result.stats.lifeSteal;
    static inline std::int32_t& buff = result.stats.buff;
    static inline std::int32_t& berserk = result.stats.berserk;
    static inline std::int32_t& holy = result.stats.holy;
    static inline std::int32_t& regen = result.stats.regen;
    static inline std::int32_t& superCleave = result.stats.superCleave;
    static inline std::int32_t& superCrit = result.stats.superCrit;
    static inline std::int32_t& superProc = result.stats.superProc;
    static inline std::int32_t& superSmite = result.stats.superSmite;
    static inline std::int32_t& deathStrike = result.stats.deathStrike;

    // Every result field back to nothing: no texts, grey, every number 0.
    static void itemReset();
    // Fills the result from a record. The table sets only what its row names and the affix and level
    // steps add to what is there, so every generation must follow an itemReset.
    static void itemGeneration(std::string_view itemID = "", std::int32_t prefix = -1,
                               std::int32_t sufix = -1, std::int32_t Level = 1);
    // The affix steps: runes and "sword_01_z" never carry affixes; the rarity's names and colour; the
    // bonus of each name that an index selects.
    static void mods();
    // The level step: the level added to each of the primary values that is above 0.
    static void statLevel();

    // Reset, generate and copy: what every reader does.
    static GeneratedItem generate(const ItemRecord& record);

    // Loot rolls copy a list into their own working list and pick at a uniform index.
    static const std::vector<std::string> level01Drop, level02Drop, level03Drop, level04Drop, level05Drop,
        level06Drop, level07Drop, level08Drop, level01aDrop, level04cDrop, level06cDrop;

    // The identifiers the catalogue knows, in its table order.
    static std::vector<std::string_view> ids();
    // The kind of an identifier: the first kind word it begins with, so a damaged or unknown identifier
    // that begins with one is of that kind too; none (no class, no speed) for the rest and for "".
    static const ItemKind& kindOf(std::string_view itemID);
    // An identifier that leaves no room for an off-hand item (bows and the two-handed).
    static bool twoHanded(std::string_view itemID);
    // The colour of a rarity code (grey for codes without one).
    static std::uint32_t rarityColor(std::int32_t rarity);
    // "Lvl " and the level as players count it: level + 1, or 1 for a level of 0 or below.
    static std::string levelText(std::int32_t level);
};
