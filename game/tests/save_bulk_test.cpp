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

std::set<std::string> written(void (*routine)()) {
    saveGame::clearVar();
    routine();
    auto keys = saveGame::store().keys();
    return {keys.begin(), keys.end()};
}

std::set<std::string> setOf(const std::vector<std::string>& v) {
    return {v.begin(), v.end()};
}

bool has(const std::set<std::string>& s, const std::string& k) {
    return s.count(k) != 0;
}

} // namespace

struct Bulk : SaveStoreTest {
    void SetUp() override {
        SaveStoreTest::SetUp();
        PlayerStats::statsReset();
        saveGame::clearVar();
    }
};

TEST_F(Bulk, EachRoutineWritesExactlyItsKeys) {
    const std::set<std::string> stats = setOf(storekeys::keysOf(storekeys::SaveStats));
    const std::set<std::string> items = setOf(storekeys::keysOf(storekeys::SaveItems));
    const std::set<std::string> items2 = setOf(storekeys::keysOf(storekeys::SaveItems2));
    const std::set<std::string> world = setOf(storekeys::keysOf(storekeys::SaveGameworld));
    // 64 level and sum keys, plus the ten shrine gains that must travel with the sums they are part of.
    EXPECT_EQ(stats.size(), 64u + 10u);
    EXPECT_EQ(items.size(), 80u);
    EXPECT_EQ(items2.size(), 71u);
    EXPECT_EQ(world.size(), 17u);
    EXPECT_EQ(storekeys::keysOf(storekeys::SaveAchievements).size(), 10u);
    EXPECT_EQ(storekeys::keysOf(storekeys::Load).size(), 235u + 10u);

    auto unite = [](std::initializer_list<const std::set<std::string>*> sets) {
        std::set<std::string> out;
        for (auto* s : sets) out.insert(s->begin(), s->end());
        return out;
    };
    std::set<std::string> options = {"Music", "FullScreen", "Shadows", "MultiPlayer"};
    EXPECT_EQ(written(saveGame::saveStats), stats);
    EXPECT_EQ(written(saveGame::saveItems), unite({&items, &stats}));
    EXPECT_EQ(written(saveGame::saveItems2), unite({&items2, &stats}));
    EXPECT_EQ(written(saveGame::saveGameworld), world);
    EXPECT_EQ(written(saveGame::save), unite({&world, &options, &items, &stats}));
    EXPECT_EQ(written(saveGame::saveAchievements), setOf(storekeys::keysOf(storekeys::SaveAchievements)));
}

TEST_F(Bulk, KeySpellings) {
    const std::set<std::string> stats = setOf(storekeys::keysOf(storekeys::SaveStats));
    const std::set<std::string> items = setOf(storekeys::keysOf(storekeys::SaveItems));
    const std::set<std::string> items2 = setOf(storekeys::keysOf(storekeys::SaveItems2));
    const std::set<std::string> load = setOf(storekeys::keysOf(storekeys::Load));

    EXPECT_EQ(setOf(storekeys::keysOf(storekeys::SaveGameworld)),
              (std::set<std::string>{"dificultyLevel", "newGameLevel", "itemLevel", "dungeonLevel", "tileMap",
                                     "randomDungeonName", "newCharacter", "StartX", "StartY", "LevelStartX",
                                     "LevelStartY", "coinCounter", "coins", "Player2coinCounter",
                                     "Player2coins", "blackCoins", "potions"}));
    // Every player-1 stat key has its "Player2" twin; invincibleItem is loaded but never saved.
    for (const std::string& k : stats) {
        if (k.starts_with("Player2")) continue;
        EXPECT_TRUE(has(stats, "Player2" + k)) << k;
    }
    for (const char* k : {"playerLevel", "soulLevel", "regeItem", "lifeStealItem", "Player2soulLevel",
                          "Player2superSmiteItem", "strShrine", "Player2spiritShrine"})
        EXPECT_TRUE(has(stats, k)) << k;
    EXPECT_FALSE(has(stats, "invincibleItem"));
    EXPECT_TRUE(has(load, "invincibleItem"));
    EXPECT_FALSE(has(load, "Player2soulLevel"));
    EXPECT_FALSE(has(load, "Player2invincibleItem"));

    for (const char* k :
         {"userCharacter", "slotHelm_sufix", "slotHelmLevel", "slotWeapon_01Level", "slotCapeItemKeyID",
          "slotWeapon_02_offhand", "slotWeapon_01rarity", "slot9Locked", "armorBonus", "magicArmorBonus"})
        EXPECT_TRUE(has(items, k)) << k;
    for (const char* k : {"userCharacter", "Player2damage", "Player2offScaleType", "Player2magicArmorBonus",
                          "player2slotHelm_ID", "player2slotWeapon_02_offhand", "player2slotCapeItemKeyID",
                          "player2slotWeapon_02rarity"})
        EXPECT_TRUE(has(items2, k)) << k;
    for (const std::string& k : items2) EXPECT_EQ(k.find("Locked"), std::string::npos) << k;
    // Equipment twins are lower-case "player2", value twins upper-case "Player2".
    EXPECT_FALSE(has(items2, "Player2slotHelm_ID"));
    EXPECT_FALSE(has(items2, "player2damage"));
    // Written but never read back.
    for (const char* k : {"userCharacter", "armor", "slotHelmItemKeyID", "LevelStartX", "Player2armorBonus"})
        EXPECT_FALSE(has(load, k)) << k;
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
    EXPECT_TRUE(saveGame::loadVar("slotHelm_ID").isAbsent());
}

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

    for (const char* level : {"ow_c05", "ow_a01", "ow_g03", "l01_boss", "dw_c09", "house_01"})
        saveGame::saveVar(level, level);
    saveGame::saveVar("l03_07IceKnight", "l03_07IceKnight");
    saveGame::resetEnemies();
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
    saveGame::saveVar("ow_b02", "ow_b02");
    saveGame::saveVar("DISCOVERED", std::vector<engine::StorePoint>{{1, 1}});
    saveGame::clearVar();
    EXPECT_TRUE(saveGame::loadVar("coins").isAbsent());
    EXPECT_FALSE(saveGame::committed());
    PlayerStats::statsReset();
    saveGame::resetEnemies();
    saveGame::save();
    saveGame::load();
    EXPECT_EQ(PlayerStats::coins, 0);
    EXPECT_TRUE(saveGame::loadVar("DISCOVERED").isAbsent());
    EXPECT_EQ(saveGame::loadVar("ow_b02").text(), "");
    EXPECT_TRUE(saveGame::loadVar("Shadows").boolean());
    EXPECT_TRUE(saveGame::loadVar("Music").isBoolean());
    EXPECT_FALSE(saveGame::loadVar("MultiPlayer").boolean(true));
    saveGame::exitSave();
    EXPECT_TRUE(saveGame::committed());
}
