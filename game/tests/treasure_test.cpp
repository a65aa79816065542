// Loot on the ground and the equip it makes: slots and hand values after a take, what it drops and in
// which order, locks, sums, prices, and the loot's own life in the scene (closed, opening, drift, walls).
#include <gtest/gtest.h>

#include "GUI/Treasure.h"
#include "GUI/inventory/Equipment.h"
#include "GameFixture.h"
#include "engine/Log.h"
#include "engine/input/Actions.h"

namespace {

using PS = PlayerStats;

// Queued for removal, or already out of the scene.
bool gone(const engine::Entity& e) {
    return e.removing() || !e.scene();
}

// A stand-in hero: what loot asks of one is its type, its box and which player it is.
struct Hero : engine::Entity {
    int number = 0;
    Hero(double x, double y, int number = 0, int w = 16) : Entity(x, y), number(number) {
        setType("player");
        setHitbox(w, 16, w / 2, 16);
    }
};

// The play scene tells the stand-ins apart by their own numbers.
struct LootWorld : GameWorld {
    using GameWorld::GameWorld;
    int playerNumberOf(const engine::Entity& e) const override {
        auto* h = dynamic_cast<const Hero*>(&e);
        return h ? h->number : 0;
    }
};

class LootFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        withHero = false;
        addLevel("ow_c09", LevelXml().str());
        enter<LootWorld>("ow_c09");
        PS::statsReset();
    }

    std::shared_ptr<Treasure> loot(int x, int y, const ItemRecord& r, std::string store = "") {
        return scene()->add(std::make_shared<Treasure>(x, y, r.itemID, r.Level, false, false, false, false,
                                                       store, false, r.prefix, r.sufix));
    }
    // A hero in the scene (it enters at the end of a frame, so one frame runs).
    std::shared_ptr<Hero> hero(double x, double y, int number = 0, int w = 16) {
        auto h = scene()->add(std::make_shared<Hero>(x, y, number, w));
        frames(1);
        return h;
    }
    // Loot laid with nothing on it, then run until it shows its icon.
    std::shared_ptr<Treasure> readyLoot(int x, int y, const ItemRecord& r, std::string store = "") {
        auto t = loot(x, y, r, std::move(store));
        frames(1 + Treasure::openUpdates + 2);
        EXPECT_TRUE(t->ready());
        return t;
    }
    std::vector<ItemRecord> lootRecords(const Treasure* except = nullptr) const {
        std::vector<ItemRecord> out;
        for (Treasure* t : all<Treasure>())
            if (t != except && !gone(*t)) out.push_back(t->record());
        return out;
    }
    bool actionActive() const { return Global::binder->isActive("action"); }
};

void hold(Equipment::Slot s, const ItemRecord& r) {
    s.fill(r);
}

std::string id(const Equipment::Slot& s) {
    return s.id;
}

// Slots and hand values after one take, and the records it pushes out (first, second).
TEST(Equip, HandsAndSlots) {
    struct Case {
        const char* what;
        std::string main, off, taken;
        std::string wantMain, wantOff;
        std::array<std::string, 2> dropped;
    };
    const Case cases[] = {
        {"a sword beside a sword goes to the free off hand",
         "sword_03",
         "",
         "sword_02",
         "sword_03",
         "sword_02",
         {"", ""}},
        {"a second sword replaces the main hand",
         "sword_03",
         "sword_02",
         "sword_04",
         "sword_04",
         "sword_02",
         {"sword_03", ""}},
        {"a bow drops both weapons, main hand first",
         "sword_03",
         "axe_02",
         "bow_03",
         "bow_03",
         "",
         {"sword_03", "axe_02"}},
        {"a shield over a great axe empties the main hand after the off item",
         "great_axe_03",
         "book_02",
         "shield_03",
         "",
         "shield_03",
         {"book_02", "great_axe_03"}},
        {"a staff keeps the shield",
         "sword_03",
         "shield_02",
         "staff_03",
         "staff_03",
         "shield_02",
         {"sword_03", ""}},
        {"a sword over a bow replaces it", "bow_03", "", "sword_03", "sword_03", "", {"bow_03", ""}},
        {"a dagger with an empty main hand goes to the main hand",
         "",
         "",
         "dagger_03",
         "dagger_03",
         "",
         {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PS::statsReset();
        Equipment eq = Equipment::of(0);
        if (!c.main.empty()) eq.put(itemList::generate({c.main, 0, -1, -1}), {c.main, 0, -1, -1});
        if (!c.off.empty()) hold(eq.offHand, {c.off, 0, -1, -1});
        const ItemRecord taken{c.taken, 2, 1, -1};
        const auto out = eq.put(itemList::generate(taken), taken);
        EXPECT_EQ(id(eq.mainHand), c.wantMain);
        EXPECT_EQ(id(eq.offHand), c.wantOff);
        EXPECT_EQ(out[0].itemID, c.dropped[0]);
        EXPECT_EQ(out[1].itemID, c.dropped[1]);
    }
    // The one ring slot: a ring replaces the ring, which is pushed out with its record.
    PS::statsReset();
    Equipment eq = Equipment::of(0);
    const ItemRecord first{"ring_02", 4, 5, -1}, second{"ring_03", 1, 0, 2};
    eq.put(itemList::generate(first), first);
    const auto out = eq.put(itemList::generate(second), second);
    EXPECT_EQ(PS::slotRing_ID, "ring_03");
    EXPECT_EQ(PS::slotRingLevel, 1);
    EXPECT_EQ(out[0].itemID, "ring_02");
    EXPECT_EQ(out[0].Level, 4);
    EXPECT_EQ(out[0].prefix, 5);
    EXPECT_EQ(out[1].itemID, "");
}

TEST(Equip, HandValues) {
    PS::statsReset();
    Equipment eq = Equipment::of(0);
    auto take = [&](const ItemRecord& r) { return eq.put(itemList::generate(r), r); };

    take({"great_axe_07", 3, -1, -1});
    EXPECT_EQ(PS::scaleType, "str");
    EXPECT_EQ(PS::slotWeapon_01rarity, 6);
    EXPECT_DOUBLE_EQ(PS::attackSpeed, 0.045);

    // A book over a two-hander: the main hand's values go back to a new character's (damage 0 with them);
    // the book records its rarity, and the off hand has no weapon values.
    take({"book_08", 0, -1, -1});
    EXPECT_EQ(PS::damage, 0);
    EXPECT_EQ(PS::scaleType, "");
    EXPECT_EQ(PS::attackSpeed, 0);
    EXPECT_EQ(PS::slotWeapon_01rarity, 0);
    EXPECT_EQ(PS::slotWeapon_02rarity, 6);
    EXPECT_FALSE(PS::slotWeapon_02_offhand);
    EXPECT_EQ(PS::oDamage, 0);

    // A sword into the main hand, a dagger into the off hand with its own values.
    PS::statsReset();
    take({"sword_03", 0, -1, -1});
    take({"dagger_05", 1, -1, -1});
    EXPECT_TRUE(PS::slotWeapon_02_offhand);
    EXPECT_EQ(PS::offScaleType, "dex");
    EXPECT_DOUBLE_EQ(PS::offAttackSpeed, 0.08);
    EXPECT_EQ(PS::slotWeapon_02rarity, 4);
    EXPECT_GT(PS::oDamage, 0);

    // A shield over the dagger: no weapon is left in the off hand, so none of its values stay.
    take({"shield_03", 0, -1, -1});
    EXPECT_FALSE(PS::slotWeapon_02_offhand);
    EXPECT_EQ(PS::oDamage, 0);
    EXPECT_EQ(PS::offScaleType, "");
    EXPECT_EQ(PS::offAttackSpeed, 0);
    EXPECT_EQ(PS::slotWeapon_02rarity, 2);
    EXPECT_EQ(PS::slotWeapon_01_ID, "sword_03");

    // A bow empties the off hand and its values.
    take({"bow_02", 0, -1, -1});
    EXPECT_EQ(PS::slotWeapon_02_ID, "");
    EXPECT_EQ(PS::slotWeapon_02rarity, 0);
}

TEST(Equip, PlayerTwoWritesItsOwnFields) {
    PS::statsReset();
    Equipment eq = Equipment::of(1);
    const ItemRecord r{"ring_03", 2, 3, 1};
    eq.put(itemList::generate(r), r);
    eq.addSums(itemList::generate(r).stats, +1);
    EXPECT_EQ(PS::player2slotRing_ID, "ring_03");
    EXPECT_EQ(PS::slotRing_ID, "");
    EXPECT_GT(PS::Player2critItem, 0);
    EXPECT_EQ(PS::critItem, 0);
}

// Every field of the sheet that a take may change, as one comparable row.
std::vector<double> sums() {
    return {PS::damageItem,
            double(PS::armorItem),
            double(PS::magicArmorItem),
            double(PS::runSpeedItem),
            double(PS::strItem),
            double(PS::dexItem),
            double(PS::conItem),
            double(PS::intelItem),
            double(PS::spiritItem),
            double(PS::blockItem),
            double(PS::dodgeItem),
            double(PS::parryItem),
            double(PS::phaseItem),
            double(PS::cleaveItem),
            double(PS::critItem),
            double(PS::procItem),
            double(PS::regeItem),
            double(PS::lifeStealItem),
            double(PS::berserkItem),
            double(PS::holyItem),
            double(PS::buffItem),
            double(PS::stunItem),
            double(PS::chopItem),
            double(PS::superCritItem),
            double(PS::superCleaveItem),
            double(PS::superProcItem),
            double(PS::superSmiteItem),
            double(PS::deathStrikeItem)};
}

TEST_F(LootFixture, TakeAndTakeBackLeavesEverySum) {
    for (std::string_view item : itemList::ids()) {
        SCOPED_TRACE(std::string(item));
        PS::statsReset();
        // Something in the off hand, so that a one-handed weapon replaces the main hand.
        Treasure(0, 0, "shield_01").equipedSnaps();
        const ItemRecord first{std::string(item), 3, 2, 4}, other{std::string(item), 6, 5, 1};
        Treasure(0, 0, first.itemID, first.Level, false, false, false, false, "", false, first.prefix,
                 first.sufix)
            .equipedSnaps();
        const auto before = sums();
        // The other one pushes the first out; taking the first back pushes the other out.
        Treasure(0, 0, other.itemID, other.Level, false, false, false, false, "", false, other.prefix,
                 other.sufix)
            .equipedSnaps();
        Treasure(0, 0, first.itemID, first.Level, false, false, false, false, "", false, first.prefix,
                 first.sufix)
            .equipedSnaps();
        EXPECT_EQ(sums(), before);
    }
}

TEST_F(LootFixture, EquipDropsDisplacedItemsInOrderAndSaves) {
    PS::slotWeapon_01 = true, PS::slotWeapon_01_ID = "sword_03", PS::slotWeapon_01Level = 4;
    PS::slotWeapon_01_prefix = 2, PS::slotWeapon_01_sufix = 4;
    PS::slotWeapon_02 = true, PS::slotWeapon_02_ID = "axe_02";
    PS::slotWeapon_02_prefix = 1, PS::slotWeapon_02_sufix = -1;
    auto bow = loot(100, 100, {"bow_08", 5, 0, 0});
    frames(1);
    bow->equipedSnaps();
    frames(1);
    const auto dropped = lootRecords(bow.get());
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_EQ(dropped[0].itemID, "sword_03");
    EXPECT_EQ(dropped[0].Level, 4);
    EXPECT_EQ(dropped[0].prefix, 2);
    EXPECT_EQ(dropped[0].sufix, 4);
    EXPECT_EQ(dropped[1].itemID, "axe_02");
    for (Treasure* t : all<Treasure>()) {
        EXPECT_EQ(t->x, 100);
        EXPECT_EQ(t->y, 100);
    }
    EXPECT_TRUE(Global::equipmentUpdate);
    EXPECT_EQ(saveGame::loadVar("slotWeapon_01_ID").text(), "bow_08");
    EXPECT_EQ(saveGame::loadVar("slotWeapon_02_ID").text(), "");
    EXPECT_EQ(saveGame::loadVar("intelItem").number(), double(PS::intelItem));
}

TEST_F(LootFixture, EpicWeaponOnEveryTakeOfARareWeapon) {
    int unlocks = 0;
    engine::log::setObserver([&](engine::log::Level, const std::string& line) {
        unlocks += line.find("EpicWeapon requested") != std::string::npos;
    });
    struct Case {
        std::string id;
        int want;
    };
    // A rarity-7 weapon twice (once into an empty hand), a rarity-6 one, a rarity-7 shield and book, and
    // a lesser weapon that pushes the rare one out.
    const Case cases[] = {{"sword_08", 1}, {"sword_08", 1}, {"bow_07", 1},  {"shield_08", 0},
                          {"book_08", 0},  {"sword_02", 0}, {"sword_02", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        unlocks = 0;
        Treasure(0, 0, c.id, 1).equipedSnaps();
        EXPECT_EQ(unlocks, c.want);
    }
    engine::log::setObserver(nullptr);
}

TEST(Equip, LocksOfPlayerOne) {
    struct Case {
        const char* id;
        bool* lock;
    };
    const Case cases[] = {
        {"rune_hp", &PS::slot9Locked},   {"amulet_03", &PS::slot1Locked},    {"ring_03", &PS::slot3Locked},
        {"helm_03", &PS::slot4Locked},   {"chest_03", &PS::slot5Locked},     {"boots_03", &PS::slot6Locked},
        {"cape_03", &PS::slot7Locked},   {"sword_03", &PS::slot2Locked},     {"bow_03", &PS::slot8Locked},
        {"staff_03", &PS::slot2Locked},  {"shield_03", &PS::slot8Locked},    {"book_03", &PS::slot2Locked},
        {"dagger_03", &PS::slot8Locked}, {"great_axe_03", &PS::slot8Locked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PS::statsReset();
        Treasure t(0, 0, c.id);
        EXPECT_FALSE(t.CheckLock());
        *c.lock = true;
        EXPECT_TRUE(t.CheckLock());
        *c.lock = false;
    }
    // The off-hand lock refuses every weapon-hand item and nothing else.
    PS::statsReset();
    PS::slot8Locked = true;
    EXPECT_TRUE(Treasure(0, 0, "staff_01").CheckLock());
    EXPECT_FALSE(Treasure(0, 0, "helm_05").CheckLock());
    EXPECT_FALSE(Treasure(0, 0, "nothing_01").CheckLock());
    PS::slot8Locked = false;
}

TEST_F(LootFixture, ClosedUnderTheHeroThenOpensIn40Updates) {
    auto h = hero(100, 100);
    auto t = loot(100, 100, {"sword_03", 3, 2, 4});
    frames(30);
    EXPECT_FALSE(t->opened);
    EXPECT_FALSE(t->tooltipShown);
    scene()->remove(h);
    frames(2); // the hero leaves; the loot opens in its next update
    ASSERT_TRUE(t->opened);
    int updates = 1;
    while (!t->ready() && updates < 100) frames(1), ++updates;
    EXPECT_GE(updates, Treasure::openUpdates);
    EXPECT_LE(updates, Treasure::openUpdates + 2);
    EXPECT_EQ(t->layer(), -100 - 16);
}

TEST_F(LootFixture, HeroOnOpenLootShowsTooltipAndHandsOver) {
    auto t = readyLoot(100, 100, {"sword_03", 3, 2, 4});
    auto h = hero(100, 100);
    frames(2);
    EXPECT_TRUE(t->tooltipShown);
    EXPECT_TRUE(Global::treasure);
    EXPECT_EQ(Global::treasureType, "weapon");
    EXPECT_EQ(Global::treasureID, t->treasureID);
    EXPECT_EQ(t->layer(), Treasure::tooltipLayer);
    EXPECT_EQ(t->tooltip.current().name, "Strong Sword of the Ox");
    const double token = Global::treasureID;
    scene()->remove(h);
    frames(2);
    EXPECT_FALSE(t->tooltipShown);
    EXPECT_FALSE(Global::treasure);
    // Back on it: a new token, never the last one again.
    hero(100, 100);
    frames(2);
    EXPECT_NE(Global::treasureID, token);
}

TEST_F(LootFixture, DriftApartWallAndEdge) {
    // Two loots on one spot move apart in steps of 16 px until they no longer meet.
    auto a = loot(128, 128, {"ring_03", 0, -1, -1});
    auto b = loot(128, 128, {"ring_02", 0, -1, -1});
    frames(20);
    EXPECT_FALSE(a->collideWith(*b, a->x, a->y));
    EXPECT_EQ(int(a->x) % 16, 0);
    EXPECT_EQ(int(b->y) % 16, 0);

    // A wall, and a box that is not wholly inside the level, both send it to player 1.
    Global::PlayerX = 60, Global::PlayerY = 70;
    auto wall = std::make_shared<engine::Entity>(200, 200);
    wall->setType("solid");
    wall->setHitbox(32, 32, 16, 16);
    scene()->add(wall);
    auto inWall = loot(200, 200, {"helm_03", 0, -1, -1});
    frames(2);
    EXPECT_EQ(inWall->x, 60);
    EXPECT_EQ(inWall->y, 70);
    scene()->remove(inWall);
    auto atEdge = loot(250, 100, {"boots_03", 0, -1, -1});
    frames(2);
    EXPECT_EQ(atEdge->x, 60);
    EXPECT_EQ(atEdge->y, 70);
}

TEST_F(LootFixture, EmptyIdentifierRemovesItself) {
    loot(100, 100, {"", 0, -1, -1});
    frames(2);
    EXPECT_TRUE(all<Treasure>().empty());
}

TEST_F(LootFixture, ShopPriceExactAndRefusalsConsumeTheAction) {
    PS::itemLevel = 7;
    auto shop = readyLoot(100, 100, {"sword_03", 2, -1, -1}, "store");
    EXPECT_EQ(shop->Level, 7);
    EXPECT_EQ(shop->tooltip.current().level, "300 Black Coins");
    hero(100, 100);

    // Too poor: nothing happens, and the press is used up.
    PS::blackCoins = 299;
    keyDown(engine::Key::Space);
    frames(1);
    EXPECT_FALSE(actionActive());
    EXPECT_FALSE(gone(*shop));
    EXPECT_EQ(PS::blackCoins, 299);
    keyUp(engine::Key::Space);
    frames(1);

    // A locked slot refuses as silently.
    PS::blackCoins = 300;
    PS::slot2Locked = true;
    keyDown(engine::Key::Space);
    frames(1);
    EXPECT_FALSE(actionActive());
    EXPECT_FALSE(gone(*shop));
    keyUp(engine::Key::Space);
    PS::slot2Locked = false;
    frames(1);

    // Exactly the price: taken, nothing left, stored; equipped at the shop's level.
    keyDown(engine::Key::Space);
    frames(1);
    keyUp(engine::Key::Space);
    EXPECT_TRUE(gone(*shop));
    EXPECT_EQ(PS::blackCoins, 0);
    EXPECT_EQ(saveGame::loadVar("blackCoins").number(), 0);
    EXPECT_EQ(PS::slotWeapon_01_ID, "sword_03");
    EXPECT_EQ(PS::slotWeapon_01Level, 7);
}

TEST_F(LootFixture, NotOpenYetRefusesButConsumes) {
    auto t = loot(100, 100, {"ring_03", 0, -1, -1});
    hero(100, 100);
    frames(2);
    keyDown(engine::Key::Space);
    frames(1);
    EXPECT_FALSE(actionActive());
    EXPECT_FALSE(gone(*t));
    EXPECT_EQ(PS::slotRing_ID, "");
}

TEST_F(LootFixture, OneTakePerPressOverTwoLoots) {
    auto a = readyLoot(80, 100, {"ring_03", 0, -1, -1});
    auto b = readyLoot(120, 100, {"helm_03", 0, -1, -1});
    hero(100, 100, 0, 64); // one wide hero over both
    keyDown(engine::Key::Space);
    frames(1);
    EXPECT_NE(gone(*a), gone(*b));
    keyUp(engine::Key::Space);
}

// Of two loots under one hero only the one a press takes shows its tooltip, and the comparison follows
// it; once it is taken the other shows.
TEST_F(LootFixture, OnlyTheLootAPressTakesShowsItsTooltip) {
    auto a = readyLoot(80, 100, {"ring_03", 0, -1, -1});
    auto b = readyLoot(120, 100, {"helm_03", 0, -1, -1});
    hero(100, 100, 0, 64);
    frames(2);
    EXPECT_TRUE(a->tooltipShown);
    EXPECT_FALSE(b->tooltipShown);
    EXPECT_EQ(Global::treasureType, "ring");
    keyDown(engine::Key::Space);
    frames(1);
    keyUp(engine::Key::Space);
    EXPECT_TRUE(gone(*a));
    frames(2);
    EXPECT_TRUE(b->tooltipShown);
    EXPECT_TRUE(Global::treasure);
    EXPECT_EQ(Global::treasureType, "helm");
}

TEST_F(LootFixture, PlayerTwoIgnoresLocksAndUsesItsAction) {
    auto t = readyLoot(100, 100, {"sword_03", 0, -1, -1});
    hero(100, 100, 1);
    PS::slot2Locked = PS::slot8Locked = true;
    keyDown(engine::Key::Space); // player 1's key: not player 2's
    frames(1);
    keyUp(engine::Key::Space);
    EXPECT_FALSE(gone(*t));
    keyDown(engine::Key::Keypad0);
    frames(1);
    keyUp(engine::Key::Keypad0);
    EXPECT_TRUE(gone(*t));
    EXPECT_EQ(PS::player2slotWeapon_01_ID, "sword_03");
    EXPECT_EQ(PS::slotWeapon_01_ID, "");
    PS::slot2Locked = PS::slot8Locked = false;
}

TEST_F(LootFixture, UnknownIdentifierIsTakenAndFillsNothing) {
    auto t = readyLoot(100, 100, {"sword_99", 0, -1, -1});
    hero(100, 100);
    keyDown(engine::Key::Space);
    frames(1);
    keyUp(engine::Key::Space);
    EXPECT_TRUE(gone(*t));
    EXPECT_EQ(PS::slotWeapon_01_ID, "");
}

} // namespace

namespace {

// Three takes in a row as a player makes them: a sword, a bow over it, then a shop sword over the bow.
TEST_F(LootFixture, SwordThenBowThenShopSword) {
    PS::blackCoins = 13;
    auto store = [](const char* key) { return saveGame::loadVar(key); };
    auto take = [&](const std::shared_ptr<Treasure>& t) {
        auto h = hero(t->x, t->y);
        keyDown(engine::Key::Space);
        frames(1);
        keyUp(engine::Key::Space);
        EXPECT_TRUE(gone(*t));
        scene()->remove(h);
        frames(1);
    };

    auto sword = readyLoot(60, 100, {"sword_03", 3, 2, 4});
    EXPECT_EQ(sword->tooltip.current().level, "Lvl 4");
    EXPECT_EQ(sword->tooltip.current().stats[0], "+13 Damage");
    take(sword);
    EXPECT_EQ(store("slotWeapon_01_ID").text(), "sword_03");
    EXPECT_EQ(store("slotWeapon_01Level").number(), 3);
    EXPECT_EQ(store("slotWeapon_01_prefix").number(), 2);
    EXPECT_EQ(store("slotWeapon_01_sufix").number(), 4);
    EXPECT_EQ(store("damage").number(), 13);
    EXPECT_DOUBLE_EQ(store("attackSpeed").number(), 0.07);
    EXPECT_EQ(store("cleaveItem").number(), 5);
    EXPECT_EQ(store("conItem").number(), 13);

    auto bow = readyLoot(140, 100, {"bow_08", 5, 0, 0});
    take(bow);
    EXPECT_EQ(store("damage").number(), 27);
    EXPECT_EQ(store("intelItem").number(), 15);
    EXPECT_EQ(store("superCritItem").number(), 10);
    EXPECT_EQ(store("cleaveItem").number(), 0);
    EXPECT_EQ(store("conItem").number(), 0);
    // The sword lies where the bow lay.
    const auto dropped = lootRecords();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].itemID, "sword_03");
    EXPECT_EQ(all<Treasure>()[0]->x, 140);

    auto shop = readyLoot(200, 160, {"sword_01", 0, -1, -1}, "store");
    EXPECT_EQ(shop->tooltip.current().level, "8 Black Coins");
    take(shop);
    EXPECT_EQ(store("blackCoins").number(), 5);
    EXPECT_EQ(store("slotWeapon_01_ID").text(), "sword_01");
}

} // namespace
