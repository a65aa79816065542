// The item prototype: rarity by kind and roll, the damage a slot gets, names and stats from the two data
// documents, the tooltip, and what happens when the documents hold nothing to roll from.
#include <gtest/gtest.h>

#include "Assets.h"
#include "GameFixture.h"
#include "engine/input/Actions.h"
#include "mechanics/Items/WorldItem.h"

namespace {

TEST(WorldItemRolls, RarityByKindAndRoll) {
    struct Case {
        const char* kind;
        int r, rarity;
    };
    // Rows sit on both sides of each threshold. A boss gives 7 for rolls 0 and 1, 5 for roll 2 and
    // 2 from roll 3 up; an enemy gives 7 for roll 0, 2 up to roll 34 and 1 from roll 35. The kind
    // "special" stays at rarity 0.
    const Case cases[] = {
        {"boss", 0, 7},     {"boss", 1, 7},     {"boss", 2, 5},     {"boss", 3, 2},      {"boss", 99, 2},
        {"miniboss", 0, 7}, {"miniboss", 1, 5}, {"miniboss", 2, 2}, {"miniboss", 99, 2}, {"enemy", 0, 7},
        {"enemy", 1, 2},    {"enemy", 34, 2},   {"enemy", 35, 1},   {"enemy", 99, 1},    {"chest", 0, 7},
        {"special", 0, 0},  {"special", 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.r));
        EXPECT_EQ(GenericItem::rarityFor(c.kind, c.r), c.rarity);
    }
}

// Each test gets its own copy of both documents behind the Global pointers, so a test may
// overwrite them without spoiling the next one.
class WorldItemFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Global::ItemList = std::make_shared<nlohmann::json>(Assets::json(Assets::ItemListFile));
        Global::ItemAffixList = std::make_shared<nlohmann::json>(Assets::json(Assets::ItemAffixFile));
    }
};

TEST_F(WorldItemFixture, ManyRollsKeepTheirBounds) {
    int withDamage = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        // One seed serves all three kinds in turn, so the boss's rolls depend on how many numbers
        // the enemy's item drew. A failure repeats only when the kinds run in this order.
        engine::rng().reseed(seed);
        for (const char* kind : {"enemy", "boss", "miniboss"}) {
            WorldItem item(0, 0, kind);
            ASSERT_TRUE(item.generated());
            SCOPED_TRACE(item.ItemName);
            if (std::string(kind) == "enemy") {
                EXPECT_NE(item.Rarity, 5);
            }
            // The level cap follows rarity: 16 for 7, 12 for 5, 5 for 2 and 3 for the rest.
            const double maxLevel = item.Rarity == 7 ? 16 : item.Rarity == 5 ? 12 : item.Rarity == 2 ? 5 : 3;
            EXPECT_GE(item.Level, 1);
            EXPECT_LE(item.Level, maxLevel);
            const double damage = item.stat("Damage");
            // Slots are told apart by the address of their ItemSlotEnum member. The level is added
            // to the base damage, so a level 3 MainHand item has 9 to 18 and a MainHandOffHand one
            // 7 to 11.
            if (item.ItemSlot == &ItemSlotEnum::MainHand) {
                EXPECT_GE(damage, 6 + item.Level);
                EXPECT_LE(damage, 15 + item.Level);
            } else if (item.ItemSlot == &ItemSlotEnum::MainHandOffHand) {
                EXPECT_GE(damage, 4 + item.Level);
                EXPECT_LE(damage, 8 + item.Level);
            } else {
                EXPECT_EQ(damage, 0);
            }
            withDamage += damage > 0;
            // Rarities 1 and 2 have no suffix; 5 and 7 always do.
            EXPECT_EQ(item.ItemName.find(" of ") != std::string::npos, item.Rarity >= 5);
            EXPECT_EQ(item.Suffix.empty(), item.Rarity < 5);
            // Must stop the test here: reading a name out of an empty prefix as a string would
            // throw.
            ASSERT_FALSE(item.Prefix.empty());
            // Searching backwards from position 0 can match only at the start, so this is a
            // "begins with" check.
            EXPECT_EQ(item.ItemName.rfind(item.Prefix["Name"].get<std::string>() + " ", 0), 0u);
            // The prefix's stat is the first key, at least its value.
            ASSERT_FALSE(item.Stats.empty());
            EXPECT_EQ(item.Stats.front().first, item.Prefix["Stat"].get<std::string>());
            EXPECT_GE(item.Stats.front().second, item.Prefix["Value"].get<double>());
            EXPECT_LE(item.Stats.size(), 4u);
        }
    }
    // Without at least one damaging item, the damage ranges above would have gone untested.
    EXPECT_GT(withDamage, 0);
}

TEST_F(WorldItemFixture, TooltipLines) {
    engine::rng().reseed(7);
    WorldItem item(100, 100, "boss");
    ASSERT_TRUE(item.generated());
    ItemGUI& gui = *item._ItemGUI;
    EXPECT_EQ(gui.levelText->text(), "Lvl " + std::to_string(static_cast<int>(item.Level)));
    EXPECT_EQ(gui.nameText->text(), item.ItemName);
    EXPECT_EQ(gui.nameText->textColor(), item.Color);
    std::string rows;
    // Expected rows follow the order of Stats, drop any fraction of the value and end in a
    // newline, the last row included.
    for (const auto& [key, value] : item.Stats)
        rows += "+" + std::to_string(static_cast<int>(value)) + " " + key + "\n";
    EXPECT_EQ(gui.statsText->text(), rows);
    const auto six = gui.Initialize();
    ASSERT_EQ(six.size(), 6u);
    EXPECT_EQ(six[0], gui.framePanel);
    EXPECT_EQ(six[5], gui.statsText);
    // The item stands at (100, 100), so these heights do not include its position.
    EXPECT_EQ(gui.levelText->y, -38);
    EXPECT_EQ(gui.nameText->y, -28);
    EXPECT_EQ(gui.statsText->y, -16);
    EXPECT_EQ(gui.statsText->x, gui.nameText->x);
}

TEST_F(WorldItemFixture, OpensShowsTooltipAndIsTaken) {
    addLevel("ow_c09", LevelXml().str());
    enter("ow_c09");
    auto item = scene()->add(std::make_shared<WorldItem>(100, 100, "enemy"));
    frames(45);
    ASSERT_TRUE(item->popped);
    EXPECT_FALSE(item->_ItemGUI->nameText->visible);
    auto hero = std::make_shared<engine::Entity>(100, 100);
    hero->setType("player");
    hero->setHitbox(16, 16, 8, 16);
    scene()->add(hero);
    frames(2);
    EXPECT_TRUE(item->_ItemGUI->nameText->visible);
    keyDown(engine::Key::Space);
    frames(1);
    keyUp(engine::Key::Space);
    // The item may be marked for removal or already be out of the scene; the test's own pointer
    // keeps it valid to ask in both cases.
    EXPECT_TRUE(item->removing() || !item->scene());
    EXPECT_FALSE(Global::binder->isActive("action"));
}

TEST_F(WorldItemFixture, NothingToRollFromBuildsNothing) {
    struct Case {
        const char* what;
        nlohmann::json items, affixes;
    };
    // Copies, because the loop below writes through the Global pointers and the damaged variants
    // must start from intact documents.
    const nlohmann::json list = *Global::ItemList, affixes = *Global::ItemAffixList;
    nlohmann::json noTiers = list; // without the four tiers the rolls read
    for (const char* tier : {"Tier01", "Tier02", "Tier05", "Tier07"}) noTiers["Items"].erase(tier);
    nlohmann::json emptyPrefixes = affixes;
    // The tier keys stay and only their lists are emptied, unlike the erased tiers above.
    for (auto& [tier, entries] : emptyPrefixes["Prefixes"].items()) entries = nlohmann::json::array();
    const Case cases[] = {
        {"empty documents", nlohmann::json::object(), nlohmann::json::object()},
        {"not objects", nlohmann::json::array(), nlohmann::json("x")},
        {"missing tiers", noTiers, affixes},
        {"empty affix tiers", list, emptyPrefixes},
    };
    addLevel("ow_c09", LevelXml().str());
    enter("ow_c09");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *Global::ItemList = c.items;
        *Global::ItemAffixList = c.affixes;
        // The item rolls while it is constructed, so the documents have to be swapped before this
        // line.
        auto item = scene()->add(std::make_shared<WorldItem>(100, 100, "enemy"));
        EXPECT_FALSE(item->generated());
        frames(1);
        EXPECT_TRUE(item->removing() || !item->scene()); // it enters and takes itself out
    }
    // The last case's documents are still in place here, and "special" has rarity 0, which matches
    // none of the four tiers.
    auto special = scene()->add(std::make_shared<WorldItem>(100, 100, "special"));
    EXPECT_FALSE(special->generated());
}

} // namespace
