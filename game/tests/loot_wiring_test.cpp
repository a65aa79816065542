// Where loot comes from: the rolls of chests and crates, shop chests, and the play scene's debug keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "GUI/Treasure.h"
#include "GameFixture.h"
#include "enemies/EnemyDrops.h"
#include "mechanics/Items/WorldItem.h"
#include "mechanics/LootRoll.h"
#include "mechanics/PotionPickup.h"
#include "mechanics/TreasureBox.h"
#include "mechanics/blackCoin.h"

namespace {

class LootWiring : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Set before enter so that the level comes up without player 1, and the counts below
        // cannot depend on a hero touching the loot.
        withHero = false;
        addLevel("ow_c09", LevelXml().str());
        enter("ow_c09");
    }
    std::vector<Treasure*> loot() const { return all<Treasure>(); }
};

TEST_F(LootWiring, RollsLayOneItemOfTheirList) {
    // The list is held by reference to the catalogue's own vector, so a case follows changes to
    // the item lists.
    struct Case {
        LootRoll roll;
        const std::vector<std::string>& list;
    };
    const Case cases[] = {
        {{"level07Drop", 15, true}, itemList::level07Drop},
        {{"level02Drop", 4, false}, itemList::level02Drop},
        {{"level06cDrop", 7, true}, itemList::level06cDrop},
    };
    // The item level is the lower bound of each roll and levelSpan is added for the upper one:
    // with 3, the spans 15, 4 and 7 allow levels 3 to 18, 3 to 7 and 3 to 10.
    PlayerStats::itemLevel = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll.list);
        // The rolls are random, so one drop would prove little; thirty give a wrong bound or a
        // foreign item a fair chance to show.
        for (int i = 0; i < 30; ++i) loot::drop("test", c.roll, 100, 100);
        frames(1);
        const auto laid = loot();
        ASSERT_EQ(laid.size(), 30u);
        for (Treasure* t : laid) {
            EXPECT_NE(std::find(c.list.begin(), c.list.end(), t->itemID), c.list.end()) << t->itemID;
            EXPECT_GE(t->Level, 3);
            EXPECT_LE(t->Level, 3 + c.roll.levelSpan);
            EXPECT_GE(t->prefix, 0);
            EXPECT_LE(t->prefix, 5);
            if (c.roll.suffix) {
                EXPECT_GE(t->sufix, 0);
                EXPECT_LE(t->sufix, 5);
            } else {
                // -1 stands for no suffix, whereas 0 is already a valid one.
                EXPECT_EQ(t->sufix, -1);
            }
            EXPECT_TRUE(t->store.empty());
            // Removal takes effect with the frame after this loop. Without it the next case would
            // count these thirty as well.
            scene()->remove(t);
        }
        frames(1);
    }
    // A list the catalogue does not have lays nothing.
    loot::drop("test", {"level09Drop", 3, false}, 100, 100);
    frames(1);
    EXPECT_TRUE(loot().empty());
}

TEST_F(LootWiring, EnemyDropsAreThePickups) {
    // Level, prefix and suffix are given outright here, so they must arrive in the record
    // unchanged, with no roll on top.
    enemydrops::treasure(*scene(), 100, 100, "axe_04", 6, 3, -1);
    enemydrops::blackCoin(*scene(), 50, 60);
    enemydrops::potion(*scene(), 150, 60);
    frames(1);
    const auto laid = loot();
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0]->record().itemID, "axe_04");
    EXPECT_EQ(laid[0]->record().Level, 6);
    EXPECT_EQ(laid[0]->record().prefix, 3);
    EXPECT_EQ(laid[0]->record().sufix, -1);
    // Asserted, not expected, because the next line dereferences the result.
    ASSERT_NE(find<blackCoin>(), nullptr);
    EXPECT_EQ(find<blackCoin>()->x, 50);
    ASSERT_NE(find<PotionPickup>(), nullptr);
    EXPECT_EQ(find<PotionPickup>()->x, 150);
}

TEST_F(LootWiring, ShopChestPutsAShopItemInItsPlace) {
    PlayerStats::itemLevel = 4;
    scene()->add(std::make_shared<TreasureBox>(100, 100, "sword_03", "store"));
    // The box has to enter the scene before it can lay its item, and the item needs a frame of its
    // own to enter.
    frames(2);
    const auto laid = loot();
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0]->itemID, "sword_03");
    EXPECT_EQ(laid[0]->store, "store");
    EXPECT_EQ(laid[0]->Level, 4); // the shop's level is replaced by the item level
    EXPECT_EQ(laid[0]->prefix, -1);
    EXPECT_EQ(laid[0]->sufix, -1);
    // For a shop item the tooltip's level line carries the price instead of a level.
    EXPECT_EQ(laid[0]->tooltip.current().level, "300 Black Coins");
}

TEST_F(LootWiring, DebugKeysLayLootAndThePrototype) {
    Global::PlayerX = 90, Global::PlayerY = 110;
    Global::ItemList = std::make_shared<nlohmann::json>(Assets::json(Assets::ItemListFile));
    Global::ItemAffixList = std::make_shared<nlohmann::json>(Assets::json(Assets::ItemAffixFile));
    for (engine::Key key : {engine::Key::P, engine::Key::Z, engine::Key::F3}) {
        keyDown(key);
        frames(1);
        // cheats() is called by hand while the key is still down, after a frame has let the input
        // register it.
        world()->cheats();
        keyUp(key);
    }
    frames(1);
    const auto laid = loot();
    // Three keys were pressed: two of them lay loot and the remaining one lays the prototype
    // checked at the end.
    ASSERT_EQ(laid.size(), 2u);
    for (Treasure* t : laid) {
        const auto& l = itemList::level07Drop;
        EXPECT_NE(std::find(l.begin(), l.end(), t->itemID), l.end());
        EXPECT_EQ(t->Level, 5);
        // Overlapping loot may be pushed aside in steps of 16, so 90, 106 and 74 would pass alike.
        EXPECT_EQ(static_cast<int>(t->x - 90) % 16, 0); // laid at player 1, perhaps drifted off the other
        // The absurd values do not outlive the loot's regeneration on entering.
        EXPECT_LT(t->item.stats.hp, 1000);
    }
    ASSERT_NE(find<WorldItem>(), nullptr);
    EXPECT_EQ(find<WorldItem>()->y, 110);
}

} // namespace
