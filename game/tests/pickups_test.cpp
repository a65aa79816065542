// Pickups: the stat shrines (one of five per level, stored at once), black coins, potions and coins.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/input/Actions.h"
#include "mechanics/Coin.h"
#include "mechanics/PickupStats.h"
#include "mechanics/PotionPickup.h"
#include "mechanics/blackCoin.h"

namespace {

using PS = PlayerStats;

// Queued for removal, or already out of the scene.
bool gone(const engine::Entity& e) {
    return e.removing() || !e.scene();
}

struct Hero : engine::Entity {
    Hero(double x, double y) : Entity(x, y) {
        setType("player");
        setHitbox(16, 16, 8, 16);
    }
};

class PickupFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        withHero = false;
        addLevel("house_11", LevelXml().entity(R"(<stats x="120" y="100"/>)").str());
        addLevel("ow_c09", LevelXml().str());
    }
    std::vector<PickupStats*> shrines() const {
        std::vector<PickupStats*> out;
        for (PickupStats* s : all<PickupStats>())
            if (!gone(*s)) out.push_back(s);
        return out;
    }
    // Player 1 stands with its foot point at (x, y), as the hero publishes it.
    void standAt(int x, int y) { Global::PlayerX = x, Global::PlayerY = y; }
};

TEST_F(PickupFixture, OneShrineOfFiveThenNoRowOnTheNextVisit) {
    enter("house_11");
    auto row = shrines();
    ASSERT_EQ(row.size(), 5u);
    // The placed shrine stands at (x + 8, y + 16) with the row around it.
    const std::pair<std::string, int> want[] = {
        {"int", 128}, {"str", 80}, {"dex", 104}, {"spr", 152}, {"con", 176}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(row[i]->statType, want[i].first);
        EXPECT_EQ(row[i]->x, want[i].second);
        EXPECT_EQ(row[i]->y, 116);
    }

    standAt(128, 124); // the point 8 px above the feet lies in the middle shrine
    frames(1);
    EXPECT_EQ(row[0]->layer(), PickupStats::hoverLayer);
    EXPECT_TRUE(row[0]->label->visible);
    EXPECT_EQ(row[0]->label->text(), "+5 Intelligence");
    EXPECT_FALSE(row[1]->label->visible);

    keyDown(engine::Key::Space);
    frames(1);
    EXPECT_TRUE(row[0]->get);
    EXPECT_TRUE(Global::binder->isActive("action")); // the shrine leaves the press to others
    keyUp(engine::Key::Space);
    EXPECT_EQ(PS::intelItem, 5);
    EXPECT_EQ(PS::intelShrine, 5);
    EXPECT_TRUE(Global::equipmentUpdate);
    EXPECT_EQ(saveGame::loadVar("statshouse_11").text(), "statshouse_11");
    EXPECT_EQ(saveGame::loadVar("intelItem").number(), 5);
    EXPECT_EQ(saveGame::loadVar("intelShrine").number(), 5);
    frames(2);
    EXPECT_EQ(shrines().size(), 1u); // the other four are gone; the taken one fades over the hero
    frames(100);
    EXPECT_TRUE(shrines().empty());

    enter("house_11");
    EXPECT_TRUE(shrines().empty());
    EXPECT_EQ(PS::intelItem, 5);
}

TEST_F(PickupFixture, ShrineTakenByTheHeldMouseOnlyWhileThePlayerStandsOnIt) {
    enter("house_11");
    standAt(0, 0);
    // A held button over the shrine without player 1 on it takes nothing.
    auto cursor = std::make_shared<engine::Entity>(80, 110);
    cursor->setType("cursor");
    cursor->setHitbox(8, 8, 4, 4);
    scene()->add(cursor);
    engine::input().mouseButtonEvent(engine::MouseButton::Left, true);
    frames(2);
    EXPECT_EQ(PS::strItem, 0);
    standAt(80, 124);
    frames(1);
    engine::input().mouseButtonEvent(engine::MouseButton::Left, false);
    EXPECT_EQ(PS::strItem, 5);
    EXPECT_EQ(PS::strShrine, 5);
}

TEST_F(PickupFixture, BlackCoinsStopAtTheLimit) {
    enter("ow_c09");
    PS::blackCoins = 2147483647; // once wrapped to -2147483648 and was saved so
    scene()->add(std::make_shared<blackCoin>(100, 100));
    frames(1);
    scene()->add(std::make_shared<Hero>(102, 108));
    frames(2);
    EXPECT_EQ(PS::blackCoins, 2147483647);
    EXPECT_EQ(saveGame::loadVar("blackCoins").number(), 2147483647);
}

TEST_F(PickupFixture, TwoBlackCoinsInOneFrame) {
    enter("ow_c09");
    PS::blackCoins = 13;
    auto a = scene()->add(std::make_shared<blackCoin>(100, 100));
    auto b = scene()->add(std::make_shared<blackCoin>(104, 100));
    EXPECT_EQ(a->layer(), -1321730048);
    frames(1);
    scene()->add(std::make_shared<Hero>(102, 108));
    frames(1); // the hero enters
    frames(1);
    EXPECT_TRUE(a->taken);
    EXPECT_TRUE(b->taken);
    EXPECT_EQ(PS::blackCoins, 15);
    EXPECT_EQ(saveGame::loadVar("blackCoins").number(), 15);
    // One sound for both: the second coin found it playing.
    ASSERT_TRUE(SoundPlayer::blackcoin);
    EXPECT_TRUE(SoundPlayer::blackcoin->playing());
    const double y = a->y;
    frames(18); // 19 updates since the take, 2 px up each
    EXPECT_EQ(a->y, y - 36);
    EXPECT_FALSE(gone(*a));
    frames(1);
    EXPECT_TRUE(gone(*a));
}

TEST_F(PickupFixture, PotionOnTheGroundLeavesATakenPotionAtPlayerOne) {
    enter("ow_c09");
    standAt(40, 50);
    auto p = scene()->add(std::make_shared<PotionPickup>(100, 100));
    frames(1);
    scene()->add(std::make_shared<Hero>(100, 100)); // a hero that is not player 1's position
    frames(2);
    EXPECT_TRUE(p->get);
    EXPECT_EQ(p->type(), "");
    Potion* taken = find<Potion>();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->x, 40);
    EXPECT_EQ(taken->y, 50);
    EXPECT_EQ(taken->type(), "potion");
    EXPECT_FALSE(taken->visible);
    // The hero drinks it: it shows over that hero and fades once its animation has run.
    taken->get = true;
    taken->setType("");
    frames(1);
    EXPECT_TRUE(taken->visible);
    EXPECT_EQ(taken->y, 50 - 26);
    frames(200);
    EXPECT_TRUE(find<Potion>() == nullptr || find<Potion>()->removing());
    EXPECT_TRUE(find<PotionPickup>() == nullptr);
}

TEST_F(PickupFixture, CoinPaysPursesOrCountersAndIsNeverDrawn) {
    struct Case {
        bool pvp;
        std::int32_t coins;
        double counter;
    };
    for (const Case c : {Case{true, 7, 0}, Case{false, 0, 7}}) {
        SCOPED_TRACE(c.pvp);
        enter("ow_c09");
        PS::coins = PS::Player2coins = 0;
        PS::coinCounter = PS::Player2coinCounter = 0;
        auto coin = scene()->add(std::make_shared<Coin>(100, 100, 7, true, c.pvp));
        EXPECT_FALSE(coin->visible);
        scene()->add(std::make_shared<Hero>(100, 108));
        frames(3);
        EXPECT_EQ(PS::coins, c.coins);
        EXPECT_EQ(PS::Player2coins, c.coins);
        EXPECT_EQ(PS::coinCounter, c.counter);
        EXPECT_EQ(PS::Player2coinCounter, c.counter);
        for (const char* key : {"coins", "coinCounter", "Player2coins", "Player2coinCounter"})
            EXPECT_TRUE(saveGame::loadVar(key).isNumber()) << key;
    }
}

} // namespace
