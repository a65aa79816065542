// The bulk routines: exactly which keys each writes, the twin spellings, and the resets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "mechanics/Achievements.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"
#include "store_fixture.h"

namespace {

// The store is emptied before the call, so the set holds what this one routine left, including
// anything written by routines it calls in turn.
std::set<std::string> written(void (*routine)()) {
    saveGame::clearVar();
    routine();
    auto keys = saveGame::store().keys();
    return {keys.begin(), keys.end()};
}

std::set<std::string> setOf(const std::vector<std::string>& v) {
    return {v.begin(), v.end()};
}

} // namespace

struct Bulk : SaveStoreTest {
    void SetUp() override {
        SaveStoreTest::SetUp();
        PlayerStats::statsReset();
        saveGame::clearVar();
    }
};

// The save format written out by hand, group by group as the format is described, so the key table is
// held to it rather than to itself.
namespace format {

using Keys = std::set<std::string>;

// A key present in both groups is kept once. Keys is an alias of std::set, so argument-dependent
// lookup searches std rather than this namespace; code outside has to bring this operator in with
// a using-declaration before it can add groups.
Keys operator+(Keys a, const Keys& b) {
    a.insert(b.begin(), b.end());
    return a;
}
Keys prefixed(const std::string& prefix, const Keys& keys) {
    Keys out;
    for (const std::string& k : keys) out.insert(prefix + k);
    return out;
}

const Keys itemSums = {
    "strItem",         "dexItem",         "conItem",       "intelItem",     "spiritItem",
    "deathStrikeItem", "superCleaveItem", "superCritItem", "superProcItem", "superSmiteItem",
    "runSpeedItem",    "blockItem",       "dodgeItem",     "parryItem",     "phaseItem",
    "cleaveItem",      "critItem",        "procItem",      "holyItem",      "buffItem",
    "berserkItem",     "stunItem",        "regeItem",      "chopItem",      "lifeStealItem"};
const Keys levels = {"playerLevel", "conLevel", "strLevel", "dexLevel", "intLevel", "spiLevel"};
// Each player's stat-shrine gains travel with the sums they are part of.
const Keys shrines = {"strShrine", "dexShrine", "intelShrine", "spiritShrine", "conShrine"};
// One player has 6 levels, soulLevel, 25 item sums and 5 shrine gains, 37 keys, and the prefixed
// copy doubles that to 74. These constants are initialised in the order they stand in, so a group
// must be defined above the groups built from it.
const Keys statsOne = levels + Keys{"soulLevel"} + itemSums + shrines;
const Keys stats = statsOne + prefixed("Player2", statsOne);

const Keys weaponValues = {"damage",         "damageItem", "oDamage",        "armor",           "armorItem",
                           "armorBonus",     "magicArmor", "magicArmorItem", "magicArmorBonus", "attackSpeed",
                           "offAttackSpeed", "scaleType",  "offScaleType"};
const Keys locks = {"slot1Locked", "slot2Locked", "slot3Locked", "slot4Locked", "slot5Locked",
                    "slot6Locked", "slot7Locked", "slot8Locked", "slot9Locked"};
const char* const slots[] = {"Weapon_01", "Weapon_02", "Rune",  "Amulet", "Ring",
                             "Helm",      "Chest",     "Boots", "Cape"};
// Three keys belong to the weapon slots alone, and each of the nine slots adds five: 3 + 9 × 5 =
// 48. The ItemKeyID keys make it 57; the saved groups ask for them and the loaded group does not.
Keys equipment(bool withKeyIDs) {
    Keys out = {"slotWeapon_02_offhand", "slotWeapon_01rarity", "slotWeapon_02rarity"};
    // Each literal becomes a std::string here, which makes "slot" + s a joining of text; two bare
    // literals could not be added.
    for (const std::string s : slots) {
        out.insert({"slot" + s, "slot" + s + "_ID", "slot" + s + "_prefix", "slot" + s + "_sufix",
                    "slot" + s + "Level"});
        if (withKeyIDs) out.insert("slot" + s + "ItemKeyID");
    }
    return out;
}
const Keys items = Keys{"userCharacter"} + weaponValues + locks + equipment(true);
// Weapon values take a capital, as in "Player2damage", while equipment takes a small letter, as in
// "player2slotHelm_ID". userCharacter has no prefix, and the second player has no locks: 1 + 13 +
// 57 = 71 keys.
const Keys items2 =
    Keys{"userCharacter"} + prefixed("Player2", weaponValues) + prefixed("player2", equipment(true));

const Keys world = {"dificultyLevel", "newGameLevel",       "itemLevel",    "dungeonLevel",
                    "tileMap",        "randomDungeonName",  "newCharacter", "StartX",
                    "StartY",         "LevelStartX",        "LevelStartY",  "coinCounter",
                    "coins",          "Player2coinCounter", "Player2coins", "blackCoins",
                    "potions"};
const Keys options = {"Music", "FullScreen", "Shadows", "MultiPlayer"};
const Keys achievements = {
    "demiurgeLevel",        "eaterLevel",         "fiendLevel", "fireNobGlobLevel", "kingSkeletonLevel",
    "leontocephalineLevel", "soulCollectorLevel", "wifeLevel",  "wizardLevel",      "yaldabaothLevel"};

const Keys loadWeaponValues = {"damage",      "damageItem",     "oDamage",   "armorItem",   "magicArmorItem",
                               "attackSpeed", "offAttackSpeed", "scaleType", "offScaleType"};
const Keys bag = {"invSlot01", "invSlot02", "invSlot03", "invSlot04", "invSlot05",
                  "invSlot06", "invSlot07", "invSlot08", "invSlot09"};
// Spelled out apart from the save groups, because the two differ both ways: lastX, bossKeys and
// the bag are read though no save group holds them, while LevelStartX and Player2soulLevel are
// saved but not read. Overlapping groups would merge, so the checked total of 245 also shows that
// these do not overlap.
const Keys load = achievements + options +
                  Keys{"newCharacter",
                       "deathX",
                       "deathY",
                       "deathLevel",
                       "soulLevel",
                       "path",
                       "dificultyLevel",
                       "wifeDificulty",
                       "newGameLevel",
                       "itemLevel",
                       "dungeonLevel",
                       "tileMap",
                       "randomDungeonName",
                       "LevelName",
                       "StartX",
                       "StartY",
                       "lastX",
                       "lastY",
                       "coins",
                       "blackCoins",
                       "coinCounter",
                       "potions",
                       "keys",
                       "bossKeys",
                       "Player2coins",
                       "Player2coinCounter"} +
                  levels + itemSums + Keys{"invincibleItem"} + loadWeaponValues + equipment(false) + bag +
                  locks + prefixed("Player2", levels + itemSums + loadWeaponValues) +
                  prefixed("player2", equipment(false)) + shrines + prefixed("Player2", shrines);

} // namespace format

TEST_F(Bulk, EachRoutineWritesExactlyItsKeys) {
    // The counts the format gives, so the fixture itself is checked.
    EXPECT_EQ(format::stats.size(), 64u + 10u);
    EXPECT_EQ(format::items.size(), 80u);
    EXPECT_EQ(format::items2.size(), 71u);
    EXPECT_EQ(format::world.size(), 17u);
    EXPECT_EQ(format::load.size(), 235u + 10u);

    using format::operator+;
    using storekeys::keysOf;
    // The two key sets differ where a routine leaves more than the table lists for it: saveItems
    // and saveItems2 leave the stats as well. Whole sets are compared, so a surplus key fails like
    // a lacking one.
    const struct {
        const char* name;
        storekeys::Routine routine;
        void (*run)();
        format::Keys keys;    // what the table lists
        format::Keys written; // what the routine leaves in an empty store
    } cases[] = {
        {"saveStats", storekeys::SaveStats, saveGame::saveStats, format::stats, format::stats},
        {"saveItems", storekeys::SaveItems, saveGame::saveItems, format::items,
         format::items + format::stats},
        {"saveItems2", storekeys::SaveItems2, saveGame::saveItems2, format::items2,
         format::items2 + format::stats},
        {"saveGameworld", storekeys::SaveGameworld, saveGame::saveGameworld, format::world, format::world},
        {"saveAchievements", storekeys::SaveAchievements, saveGame::saveAchievements, format::achievements,
         format::achievements},
        // With "Shadows" and "MultiPlayer" too, so a wipe keeps every option.
        {"save",
         storekeys::Routine{},
         saveGame::save,
         {},
         format::world + format::options + format::items + format::stats},
    };
    for (const auto& c : cases) {
        // The save row has a zero Routine, so there is no table list to hold it to; just what it
        // leaves in the store is compared.
        if (c.routine) {
            EXPECT_EQ(setOf(keysOf(c.routine)), c.keys) << c.name;
        }
        EXPECT_EQ(written(c.run), c.written) << c.name;
    }
    EXPECT_EQ(setOf(keysOf(storekeys::Load)), format::load);
}

TEST_F(Bulk, SaveWritesMemoryAsItIs) {
    PlayerStats::userCharacter = "42ghost";
    PlayerStats::coins = 900;
    PlayerStats::blackCoins = 31; // statsReset leaves it alone, so a save after a wipe keeps it
    PlayerStats::playerLevel = 4.5;
    PlayerStats::scaleType = "strdex";
    PlayerStats::slotHelm = true;
    PlayerStats::slotHelm_ID = "helm_07";
    PlayerStats::Music = false;
    Global::StartX = 99;
    // Set to true so that the checks below can see save turn it off, both in memory and in the
    // store. The other values here are stored as they stand.
    PlayerStats::newCharacter = true;
    saveGame::save();
    EXPECT_FALSE(PlayerStats::newCharacter);
    auto v = [](const char* k) { return saveGame::loadVar(k); };
    EXPECT_TRUE(v("newCharacter").isBoolean());
    EXPECT_FALSE(v("newCharacter").boolean(true));
    EXPECT_EQ(v("coins").number(), 900);
    EXPECT_EQ(v("blackCoins").number(), 31);
    EXPECT_EQ(v("playerLevel").number(), 4.5);
    EXPECT_EQ(v("scaleType").text(), "strdex");
    EXPECT_TRUE(v("slotHelm").boolean());
    EXPECT_EQ(v("slotHelm_ID").text(), "helm_07");
    EXPECT_TRUE(v("Music").isBoolean());
    EXPECT_FALSE(v("Music").boolean(true));
    EXPECT_EQ(v("StartX").number(), 99);
    EXPECT_EQ(v("userCharacter").text(), "42ghost");
    // Player two's gear belongs to saveItems2, wizardLevel to saveAchievements, and LevelName to
    // no save group, so save must leave these keys unwritten.
    for (const char* k : {"LevelName", "player2slotHelm_ID", "wizardLevel"})
        EXPECT_TRUE(v(k).isAbsent()) << k;
}

TEST_F(Bulk, SaveItems2WritesPlayerOnesNameAndPlayerTwosGear) {
    PlayerStats::userCharacter = "7ghost";
    PlayerStats::player2slotHelm_ID = "helm_02";
    PlayerStats::slotHelm_ID = "helm_09";
    saveGame::saveItems2();
    EXPECT_EQ(saveGame::loadVar("userCharacter").text(), "7ghost");
    EXPECT_EQ(saveGame::loadVar("player2slotHelm_ID").text(), "helm_02");
    // Both helm fields were filled, with different names, so this shows that nothing of player
    // one's gear is written here.
    EXPECT_TRUE(saveGame::loadVar("slotHelm_ID").isAbsent());
}

// The list is one hub, 8 groups of 40 levels and 6 rows of 16: 1 + 320 + 96 = 417. So l02_01
// stands at 1 + 40 = 41 and ow_b01 at 321 + 16 = 337. Row a begins with the spelling ow_a1, which
// is why an entry under ow_a01 outlasts the reset.
TEST_F(Bulk, ResetEnemiesEmptiesItsListInOrder) {
    const auto& levels = storekeys::clearedLevels();
    ASSERT_EQ(levels.size(), 417u);
    EXPECT_EQ(levels[0], "lhub");
    EXPECT_EQ(levels[1], "l01_01");
    EXPECT_EQ(levels[40], "l01_40");
    EXPECT_EQ(levels[41], "l02_01");
    EXPECT_EQ(levels[320], "l08_40");
    EXPECT_EQ(levels[321], "ow_a1");
    EXPECT_EQ(levels[322], "ow_a02");
    EXPECT_EQ(levels[336], "ow_a16");
    EXPECT_EQ(levels[337], "ow_b01");
    EXPECT_EQ(levels[416], "ow_f16");
    EXPECT_EQ(setOf(levels).size(), 417u);

    // Of these six names just ow_c05 is on the list; the other five and the IceKnight entry must
    // be kept.
    for (const char* level : {"ow_c05", "ow_a01", "ow_g03", "l01_boss", "dw_c09", "house_01"})
        saveGame::saveVar(level, level);
    saveGame::saveVar("l03_07IceKnight", "l03_07IceKnight");
    saveGame::resetEnemies();
    // The reset stores an empty text under each name instead of erasing it. Levels that had no
    // entry before gain one too, so the final size is the whole list of 417 plus the 6 kept keys.
    for (const std::string& level : levels) {
        auto v = saveGame::loadVar(level);
        EXPECT_TRUE(v.isText() && v.text().empty()) << level;
    }
    for (const char* kept : {"ow_a01", "ow_g03", "l01_boss", "dw_c09", "house_01", "l03_07IceKnight"})
        EXPECT_TRUE(saveGame::loadVar(kept).truthy()) << kept;
    EXPECT_EQ(saveGame::store().size(), 417u + 6u);
}

TEST_F(Bulk, ResetBossesAndResetKeys) {
    for (const auto& boss : storekeys::bossFlags()) saveGame::saveVar(boss, boss);
    saveGame::resetBosses();
    for (const char* k : {"Demiurge", "Soul Collector", "King Skeleton", "Fire Nob Glob", "Leontocephaline",
                          "Wizard", "wife", "wife_02"}) {
        auto v = saveGame::loadVar(k);
        EXPECT_TRUE(v.isText() && v.text().empty()) << k;
    }
    EXPECT_EQ(saveGame::loadVar("Lava Hydra").text(), "Lava Hydra");
    EXPECT_EQ(saveGame::loadVar("Yaldabaoth").text(), "Yaldabaoth");
    std::set<std::string> paths;
    // path is drawn anew on each reset, so many draws are gathered to see its whole range. If the
    // five values are equally likely, a given one stays unseen in 200 draws with a chance of
    // 0.8^200, about 4 in 10^20.
    for (int i = 0; i < 200; ++i) {
        saveGame::resetBosses();
        auto path = saveGame::loadVar("path");
        ASSERT_TRUE(path.isText());
        paths.insert(path.text());
    }
    EXPECT_EQ(paths, (std::set<std::string>{"1", "2", "3", "4", "5"}));

    saveGame::clearVar();
    saveGame::resetKeys();
    const auto keys = saveGame::store().keys();
    // The count fits three runs numbered 0 to 20 and treasures numbered 1 to 25: 3 × 21 + 25 = 88.
    // The names below probe the ends of those runs.
    EXPECT_EQ(keys.size(), 88u);
    for (const char* k : {"key0", "key20", "doorkey0", "bossdoorkey20", "treasure1", "treasure25"})
        EXPECT_TRUE(saveGame::loadVar(k).isText()) << k;
    EXPECT_TRUE(saveGame::loadVar("treasure0").isAbsent());
}

TEST_F(Bulk, WipeRebuildsTheSaveFromMemory) {
    // The game-over order: clearVar, statsReset, resetEnemies, save, load. The options survive it.
    PlayerStats::coins = 500;
    PlayerStats::Shadows = true;
    PlayerStats::Music = false;
    saveGame::save();
    // This level is on the list that resetEnemies empties, while DISCOVERED is in no group that
    // save writes. The first must come back as an empty text and the second stay gone.
    saveGame::saveVar("ow_b02", "ow_b02");
    saveGame::saveVar("DISCOVERED", std::vector<engine::StorePoint>{{1, 1}});
    saveGame::clearVar();
    EXPECT_TRUE(saveGame::loadVar("coins").isAbsent());
    EXPECT_FALSE(saveGame::committed());
    PlayerStats::statsReset();
    // Has to follow clearVar, which would otherwise wipe the emptied level entries again.
    saveGame::resetEnemies();
    saveGame::save();
    saveGame::load();
    // A stored 0 is not truthy, so load skips it; the 0 seen here is what statsReset left in
    // memory.
    EXPECT_EQ(PlayerStats::coins, 0);
    EXPECT_TRUE(saveGame::loadVar("DISCOVERED").isAbsent());
    EXPECT_EQ(saveGame::loadVar("ow_b02").text(), "");
    EXPECT_TRUE(saveGame::loadVar("Shadows").boolean());
    EXPECT_TRUE(saveGame::loadVar("Music").isBoolean());
    EXPECT_FALSE(saveGame::loadVar("MultiPlayer").boolean(true));
    saveGame::exitSave();
    EXPECT_TRUE(saveGame::committed());
}
