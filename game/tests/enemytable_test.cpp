// The enemy table by dungeon theme: rows, mini-boss variants and the order of the two rolls.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "engine/Rng.h"
#include "scripts/EnemyTable.h"
#include "scripts/Factory.h"
#include "scripts/TileSheets.h"
#include "world/Footprints.h"

namespace {

using Kinds = std::vector<EnemyKind>;
const EnemyKind H(std::string_view name) {
    return {"Humanoid", name};
}
const EnemyKind K(std::string_view cls) {
    return {cls, ""};
}

std::string show(const Kinds& kinds) {
    std::string s;
    for (const auto& k : kinds)
        s += std::string(k.cls) + (k.name.empty() ? "" : ":" + std::string(k.name)) + " ";
    return s;
}

TEST(EnemyTable, RowsAndVariants) {
    struct Case {
        int theme, b, e;
        Kinds made;
    };
    const Case cases[] = {
        // Row edges of the first theme, and the variants.
        {1, 0, 0, {H("Beggar")}},
        {1, 0, 24, {H("Beggar")}},
        {1, 0, 25, {H("Thief")}},
        {1, 0, 74, {H("Scout")}},
        {1, 0, 75, {H("Knight")}},
        {1, 0, 99, {H("Mage")}},
        {1, 91, 10, {K("Boss_Rogue")}},
        {1, 99, 80, {K("Boss_Knight")}},
        {1, 99, 90, {K("Boss_Knight")}},
        // b of exactly 90 never picks a variant.
        {1, 90, 10, {H("Beggar")}},
        {2, 90, 10, {K("GhostBlob")}},
        {2, 95, 99, {K("Boss_BlueGhost")}},
        {2, 10, 90, {H("Wanderer")}},
        // Rows without a variant keep their kind whatever b is.
        {3, 99, 84, {H("Blue Knight")}},
        {3, 99, 75, {H("Blue Knight")}},
        {3, 99, 85, {K("Boss_Necro")}},
        {7, 99, 50, {H("Master Beggar")}},
        {7, 99, 74, {H("Master Beggar")}},
        {7, 99, 35, {K("Slime")}},
        {7, 99, 30, {K("Boss_Slave")}},
        {7, 99, 99, {K("Boss_Beast")}},
        // The two rows that add two: the mini-boss first, at the same point.
        {4, 95, 84, {K("Boss_Ghost"), K("Ghost")}},
        {4, 10, 84, {K("Ghost")}},
        {5, 95, 84, {K("Boss_LavaWorm"), K("LavaDino")}},
        {5, 95, 60, {K("Boss_LavaWorm")}},
        {5, 10, 60, {H("Master Scout")}},
        {4, 99, 90, {H("Gold Knight")}},
        // The sixth theme has a variant only in its first row.
        {6, 99, 0, {K("Boss_DemonKnight")}},
        {6, 99, 25, {K("Demon")}},
        {6, 99, 40, {K("Shades")}},
        {6, 99, 60, {K("Fetus")}},
        {6, 99, 80, {K("DemonMystic")}},
        {6, 99, 95, {H("Warlock")}},
        // Outside the table: nothing.
        {0, 0, 0, {}},
        {8, 0, 0, {}},
        {1, 0, 100, {}},
        {1, 0, -1, {}},
    };
    for (const Case& c : cases) {
        const Kinds made = enemytable::kinds(c.theme, c.b, c.e);
        EXPECT_EQ(made, c.made) << "theme " << c.theme << " b " << c.b << " e " << c.e << ": " << show(made);
    }
}

TEST(EnemyTable, ThemeNames) {
    EXPECT_EQ(tilesheets::themeIndex("TILES_01"), 1);
    EXPECT_EQ(tilesheets::themeIndex("TILES_07"), 7);
    for (const char* other : {"TILES_04_A", "TILES_OW", "tiles_01", "", "TILES_08"})
        EXPECT_EQ(tilesheets::themeIndex(other), 0) << other;
}

// A caller of the table that keeps what it is handed.
struct Recorder : EnemyTable {
    std::vector<std::pair<EnemyKind, std::pair<int, int>>> added;
    void addEnemy(const EnemyKind& kind, int x, int y) override { added.push_back({kind, {x, y}}); }
};

TEST(EnemyTable, TheBossRollComesFirstAndEachCallAddsAtItsPoint) {
    engine::rng().reseed(77);
    const int b = engine::rand(100), e = engine::rand(100);
    engine::rng().reseed(77);
    Recorder r;
    r.level03(40, 56);
    EXPECT_EQ(r.randomBoss, b);
    EXPECT_EQ(r.randomEnemy, e);
    ASSERT_FALSE(r.added.empty());
    EXPECT_EQ(r.added[0].first, enemytable::kinds(3, b, e)[0]);
    EXPECT_EQ(r.added[0].second, (std::pair<int, int>{40, 56}));

    // A theme outside the seven draws nothing and adds nothing.
    Recorder none;
    engine::rng().reseed(5);
    none.byTheme("TILES_04_A", 0, 0);
    EXPECT_TRUE(none.added.empty());
    const int next = engine::rand(1000);
    engine::rng().reseed(5);
    EXPECT_EQ(next, engine::rand(1000));
}

// Every enemy a level's elements can make stands, once it has entered, within the box the world generator
// keeps clear of walls around its element and the level check holds the documents to: any slot under any
// theme (mini-bosses included), and each kind an enemy element names.
using EnemiesOfTheLevels = GameFixture;
TEST_F(EnemiesOfTheLevels, EachStandsWithinItsFootprint) {
    std::vector<std::pair<std::string_view, EnemyKind>> made; // element, kind
    for (int theme = 1; theme <= 7; ++theme)
        for (int b : {0, 99})
            for (int e = 0; e < 100; ++e)
                for (const EnemyKind& k : enemytable::kinds(theme, b, e))
                    if (std::none_of(made.begin(), made.end(), [&](const auto& m) { return m.second == k; }))
                        made.push_back({"knight", k});
    const std::pair<std::string_view, EnemyKind> named[] = {
        {"castleknight", {"Humanoid", "Castle Knight"}},
        {"spirit", {"Spirit_01", ""}},
        {"blackghost", {"BlackGhost", ""}},
        {"phantom", {"Phantom", ""}},
        {"iceknight", {"IceKnight", ""}},
        {"necroboss", {"Boss_Necro", ""}},
        {"ghostbaby", {"GhostBaby", ""}},
        {"sandghost", {"SandGhost", ""}},
        {"fiendboss", {"Boss_Fiend", ""}},
        {"ghostblobboss", {"Boss_GhostBlob", ""}},
    };
    made.insert(made.end(), std::begin(named), std::end(named));

    constexpr int x = 1000, y = 1000;
    for (const auto& [element, k] : made) {
        SCOPED_TRACE(std::string(element) + ": " + std::string(k.cls) + " " + std::string(k.name));
        // Entered into an open scene, as the level's loader adds it, so it stands where it has moved to.
        engine::Scene open;
        const auto enemy = enemytable::make(k, x, y);
        ASSERT_TRUE(enemy);
        open.add(enemy);
        open.updateLists();
        ASSERT_EQ(enemy->scene(), &open);
        const footprints::Box f = footprints::stands(element);
        EXPECT_GE(enemy->left(), x + f.x0);
        EXPECT_LE(enemy->right(), x + f.x1);
        EXPECT_GE(enemy->top(), y + f.y0);
        EXPECT_LE(enemy->bottom(), y + f.y1);
    }
}

} // namespace
