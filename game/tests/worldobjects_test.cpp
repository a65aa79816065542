// The world objects in a play scene, with plain entities of type "player", "solid", "arrowhit" and
// "melee" standing in for the hero, walls and hits: the mini-map, scenery, keys and gates, plates and
// blocks, chests, crates and the coin cube, the dialogue box, the talkers, the soul quest and the fire.
#include <cmath>
#include <limits>

#include "FX/DialogueBox.h"
#include "FX/Explosion.h"
#include "FX/Gibs.h"
#include "GUI/Map.h"
#include "GUI/Treasure.h"
#include "GameFixture.h"
#include "NPC/Blacksmith.h"
#include "NPC/Buda.h"
#include "NPC/Devil.h"
#include "NPC/Merchant.h"
#include "NPC/Wife.h"
#include "NPC/WifeStatue.h"
#include "NPC/Wife_02.h"
#include "character/Camera.h"
#include "character/Player.h"
#include "enemies/Enemy.h"
#include "enemies/bosses/Baphomet.h"
#include "enemies/level_01/Humanoid.h"
#include "engine/Log.h"
#include "environment/BossGaurd.h"
#include "environment/Crate.h"
#include "environment/LandMark.h"
#include "environment/Metatrons_Cube_01.h"
#include "environment/MoveableBlock.h"
#include "environment/MoveableBlock_02.h"
#include "environment/Portal.h"
#include "environment/Tree.h"
#include "environment/TriggerPlate.h"
#include "environment/TriggerPlate_Key.h"
#include "mechanics/CampFire.h"
#include "mechanics/Door.h"
#include "mechanics/Keys.h"
#include "mechanics/PotionPickup.h"
#include "mechanics/TreasureBox.h"
#include "mechanics/blackCoin.h"
#include "scripts/StoreKeys.h"
#include "scripts/WorldRules.h"

namespace {

using engine::Key;

// A plain entity: a box of w x h from (x, y) down and right, of one collision type.
struct Body : engine::Entity {
    Body(double x, double y, const std::string& type, int w = 16, int h = 16) : Entity(x, y) {
        setHitbox(w, h);
        setType(type);
    }
};

class WorldObjects : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        withHero = false;
        PlayerStats::blackCoins = 0;
    }
    void TearDown() override {
        engine::log::setObserver(nullptr);
        GameFixture::TearDown();
    }

    // A plain level of that name, entered.
    GameWorld& play(const std::string& name, LevelXml xml = {}) {
        addLevel(name, xml.str());
        return enter(name);
    }
    // Takes out the enemies the scene's random population made (the no-enemy gates count every one).
    void clearEnemies() {
        for (Enemy* e : all<Enemy>()) e->removeWithCompanions();
        scene()->updateLists();
    }
    // Adds an entity and lets it enter at once: its first update is the next frame's.
    // Kept alive by the test, so one that leaves as it enters can still be asked about.
    template <typename T> T* put(std::shared_ptr<T> e) {
        kept_.push_back(e);
        scene()->add(e);
        scene()->updateLists();
        return e.get();
    }
    template <typename T, typename... Args> T* make(Args&&... args) {
        return put(std::make_shared<T>(std::forward<Args>(args)...));
    }
    Body* body(double x, double y, const std::string& type = "player", int w = 16, int h = 16) {
        return make<Body>(x, y, type, w, h);
    }
    bool inScene(const engine::Entity* e) const {
        for (const engine::Entity* s : scene()->entities())
            if (s == e) return true;
        return false;
    }
    // The debug lines logged from now on that hold `part`.
    void watchLog() {
        engine::log::setObserver(
            [this](engine::log::Level, const std::string& line) { log_.push_back(line); });
    }
    int logged(const std::string& part) const {
        int n = 0;
        for (const auto& l : log_) n += l.find(part) != std::string::npos;
        return n;
    }
    void press(Key k) { keyDown(k); }
    void release(Key k) { keyUp(k); }

    std::vector<std::string> log_;
    std::vector<std::shared_ptr<engine::Entity>> kept_;
};

// --- Mini-map -------------------------------------------------------------------------------------

std::vector<engine::StorePoint> discovered() {
    const engine::StoreValue v = saveGame::loadVar(storekeys::DISCOVERED);
    return v.isPoints() ? v.points() : std::vector<engine::StorePoint>{};
}

TEST_F(WorldObjects, MapMarksEachAreaOnceAndOnlyOnTheGrid) {
    play("ow_d04");
    ASSERT_EQ(discovered().size(), 1u);
    EXPECT_EQ(discovered()[0].x, 768);
    EXPECT_EQ(discovered()[0].y, 1024);

    play("ow_d04");
    play("l01_01"); // a dungeon keeps the last area's cell
    EXPECT_EQ(discovered().size(), 1u);
    play("ow_d05");
    ASSERT_EQ(discovered().size(), 2u);
    EXPECT_EQ(discovered()[1].x, 1024);

    // A stored list with repeats and cells off every picture is read as it is and only extended.
    saveGame::saveVar(
        storekeys::DISCOVERED,
        std::vector<engine::StorePoint>{
            {768, 1024}, {768, 1024}, {1e12, 5}, {std::numeric_limits<double>::infinity(), 0}, {-256, -256}});
    play("ow_d04");
    EXPECT_EQ(discovered().size(), 5u);
    Global::row = 17; // a damaged area number marks nothing
    make<Map>();
    EXPECT_EQ(discovered().size(), 5u);
}

TEST_F(WorldObjects, MapWindowShowsSeenCellsUnseenAlmostBlackOutsideBlack) {
    play("ow_a01");
    const Map* map = find<Map>();
    ASSERT_NE(map, nullptr);
    const engine::Canvas& w = map->_image->canvas();
    ASSERT_EQ(w.width(), 768);
    const std::uint32_t centre = Assets::image(Assets::MapPNG)->pixel(100, 1792 + 100);
    EXPECT_EQ(w.pixel(256 + 100, 256 + 100), centre); // the area itself
    EXPECT_EQ(w.pixel(10, 300), 0xFF000000u);         // left of the picture
    EXPECT_EQ(w.pixel(300, 700), 0xFF000000u);        // below it
    const std::uint32_t unseen = w.pixel(300, 10);    // the area above, never seen
    EXPECT_EQ(unseen >> 24, 0xFFu);
    EXPECT_NEAR(double((unseen >> 16) & 0xFF), 14, 1);
    EXPECT_EQ(unseen & 0xFFFF, 0u);
}

TEST_F(WorldObjects, MapShowsOnOverworldOnlyAndItsMarkerFollowsTheHero) {
    play("ow_d04");
    Map* map = find<Map>();
    Global::PlayerX = Global::levelWidth;
    Global::PlayerY = Global::levelHeight;
    frames(1);
    const int sw = engine::engine().width;
    EXPECT_TRUE(map->visible);
    EXPECT_EQ(map->x, sw - 52);
    EXPECT_EQ(map->y, Map::fromTop);
    EXPECT_TRUE(map->_player->visible);
    EXPECT_FALSE(map->_player_02->visible); // no second local hero
    EXPECT_NEAR(map->_player->x, sw - 52 + 16 + 15.9375, 1e-9);
    EXPECT_NEAR(map->_player->y, Map::fromTop + 16 + 15.9375, 1e-9);
    EXPECT_EQ(map->_player->layer(), Map::drawLayer - 1);
    // An online replica of player number 1 is no second local hero; player 2's own hero is.
    auto replica = std::make_shared<Player>(60, 60, true, "visitor", 1);
    put(replica);
    frames(1);
    EXPECT_FALSE(map->_player_02->visible);
    scene()->remove(replica.get());
    put(world()->player2);
    frames(1);
    EXPECT_TRUE(map->_player_02->visible);
    scene()->remove(world()->player2.get());
    scene()->updateLists();

    Global::visibleScreenShot = false; // the screen is being grabbed
    frames(1);
    EXPECT_FALSE(map->visible);
    EXPECT_FALSE(map->_player->visible);
    Global::visibleScreenShot = true;

    play("l01_01");
    frames(1);
    EXPECT_FALSE(find<Map>()->visible);
}

// --- Scenery ---------------------------------------------------------------------------------------

TEST_F(WorldObjects, SceneryStandsWhereItsElementSays) {
    play("l06_01");
    const auto* statue = make<LandMark>(16, 32, 7);
    EXPECT_EQ(statue->type(), "solid");
    EXPECT_EQ(statue->x, 24);
    EXPECT_EQ(statue->y, 48);
    EXPECT_EQ(LandMark::artFor(7), Assets::desert_statue.name);
    EXPECT_EQ(LandMark::artFor(5), Assets::ice_statue.name);
    EXPECT_EQ(statue->left(), 16);
    EXPECT_EQ(statue->top(), 32);

    const auto* guard = make<BossGaurd>(100, 40);
    EXPECT_EQ(guard->x, 108);
    EXPECT_EQ(guard->y, 127);
    EXPECT_EQ(guard->layer(), -1);
    EXPECT_FALSE(guard->active);

    int mirrored = 0;
    for (int i = 0; i < 32; ++i) mirrored += make<Tree>(0, 0, 2)->spr->flipped;
    EXPECT_GT(mirrored, 0);
    EXPECT_LT(mirrored, 32);
    const auto* tree = make<Tree>(40, 40, 1);
    EXPECT_EQ(tree->type(), "");
    EXPECT_EQ(tree->layer(), -56);
}

TEST_F(WorldObjects, PortalClosingPutsTheHeroDownOpeningOneInvades) {
    play("ow_b03");
    Global::invaded = true;
    const int cameras = static_cast<int>(all<Camera>().size());
    Portal* closing = make<Portal>(100, 100, true);
    int frame = 0;
    while (inScene(closing) && frame < 400) {
        frames(1);
        ++frame;
    }
    EXPECT_FALSE(Global::invaded);
    EXPECT_EQ(static_cast<int>(all<Camera>().size()), cameras + 1);
    ASSERT_EQ(all<Player>().size(), 1u);
    EXPECT_EQ(all<Player>()[0], closing->player.get());
    EXPECT_EQ(closing->player->x, 100);
    EXPECT_EQ(closing->player->y, 100);
    EXPECT_EQ(frame, 33 * 5 + 1); // "end" runs 33 frames at 0.2; the portal sees it complete after

    Portal* enemyPortal = make<Portal>(100, 100, true, true);
    Global::invaded = true;
    frames(40);
    EXPECT_TRUE(Global::invaded); // an enemy's portal puts nobody down
    EXPECT_TRUE(enemyPortal->playerAdd);

    PlayerStats::savedLevelName = "ow_b03";
    Global::invaded = false;
    Portal* opening = make<Portal>(100, 100);
    frames(25);
    EXPECT_EQ(opening->spr->currentAnim(), "play");
    opening->mouseClick = true;
    body(92, 60);
    frames(1);
    EXPECT_TRUE(Global::invaded);
}

// --- Keys and gates --------------------------------------------------------------------------------

TEST_F(WorldObjects, KeyIsTakenByTheHeroOnlyThenHoversRisesAndGoes) {
    play("l01_02");
    Keys* key = make<Keys>(32, 32, 1);
    auto* sneak = body(32, 24, "sneak");
    frames(2);
    EXPECT_EQ(key->type(), "key");
    EXPECT_EQ(PlayerStats::keys, 0);

    sneak->setType("player");
    frames(1);
    EXPECT_EQ(key->type(), "pickedup");
    EXPECT_EQ(PlayerStats::keys, 1);
    EXPECT_EQ(saveGame::loadVar("keys").number(), 1);
    EXPECT_TRUE(saveGame::loadVar("keyl01_02").truthy());
    const double y0 = key->spr->y;
    frames(9);
    EXPECT_EQ(key->spr->y, y0); // hovers: the frame of the take and 9 more
    frames(1);
    EXPECT_EQ(key->spr->y, y0 - 2);
    EXPECT_FALSE(key->shadow->visible);
    frames(18);
    EXPECT_TRUE(inScene(key));
    frames(1);
    EXPECT_FALSE(inScene(key)); // alpha below 0.01 after 20 rising frames
}

TEST_F(WorldObjects, KeysRememberedPerLevelAndKind) {
    struct Case {
        const char* stored;
        bool boss;
        bool stays;
    } cases[] = {{"keyl01_03", false, false},
                 {"keyl01_03", true, true},
                 {"bossKeyl01_03", false, false}, // a boss key takes every key of its level
                 {"bossKeyl01_03", true, false},
                 {"keyl01_09", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.boss ? " boss" : ""));
        saveGame::clearVar();
        PlayerStats::keys = PlayerStats::bossKeys = 0;
        ::world::storeFlag(c.stored);
        play("l01_03");
        Keys* key = make<Keys>(0, 0, 0, "", c.boss);
        body(0, 0); // a hero on the spot takes nothing in the frame before a remembered key leaves
        frames(1);
        EXPECT_EQ(inScene(key), c.stays);
        EXPECT_EQ(PlayerStats::keys + PlayerStats::bossKeys, c.stays ? 1 : 0);
    }
}

TEST_F(WorldObjects, KeysDropInOnTheirSignal) {
    play("l01_04");
    clearEnemies();
    // No raised plate at entry: visible at once, without a sound.
    Keys* trigger = make<Keys>(0, 0, 0, "trigger");
    EXPECT_TRUE(trigger->visible);
    EXPECT_FALSE(SoundPlayer::levelClear->playing());
    // No enemy: the first frame plays the level-clear sound and the key falls into place.
    Keys* noenemy = make<Keys>(64, 0, 0, "noenemy");
    auto* enemy = body(200, 200, "enemy");
    frames(1);
    EXPECT_FALSE(noenemy->visible);
    scene()->remove(enemy); // gone at the end of the frame
    frames(2);
    EXPECT_TRUE(noenemy->visible);
    EXPECT_TRUE(SoundPlayer::levelClear->playing());
    EXPECT_EQ(noenemy->type(), ""); // still falling: not to be taken
    frames(60);
    EXPECT_EQ(noenemy->type(), "key");
    EXPECT_EQ(noenemy->spr->y, 0);
}

struct DoorPlace {
    const char* dir;
    double left, top, w, h, angle;
};

TEST_F(WorldObjects, DoorBoxesAndTurnsBySide) {
    play("l01_05");
    const DoorPlace places[] = {{"up", 100, 116, 32, 16, 0},
                                {"left", 116, 100, 16, 32, 90},
                                {"right", 100, 100, 16, 32, -90},
                                {"down", 100, 100, 32, 16, 180}};
    for (const DoorPlace& p : places) {
        SCOPED_TRACE(p.dir);
        const Door* d = make<Door>(100, 100, p.dir, "noenemy");
        EXPECT_EQ(d->left(), p.left);
        EXPECT_EQ(d->top(), p.top);
        EXPECT_EQ(d->width, p.w);
        EXPECT_EQ(d->height, p.h);
        EXPECT_EQ(d->spr->angle, p.angle);
    }
    EXPECT_EQ(make<Door>(0, 0, "up", "key", 0, "boss")->spr->originY, 13);
    EXPECT_EQ(make<Door>(0, 0, "sideways", "key")->width, 0); // no box for an unknown side
}

TEST_F(WorldObjects, KeyDoorShutsAtEntryAndOpensForAKeyOnce) {
    play("l01_06");
    Door* door = make<Door>(100, 100, "up", "key");
    EXPECT_EQ(door->spr->currentAnim(), "close");
    frames(1);
    // The close animation reaches its frame 1 (the fourth of five at 0.2): the clang and the shake.
    for (int i = 0; i < 20 && !SoundPlayer::gateclose->playing(); ++i) frames(1);
    EXPECT_TRUE(SoundPlayer::gateclose->playing());
    EXPECT_EQ(Global::shakeScale, 2);
    frames(10);
    EXPECT_EQ(door->type(), "solid");
    EXPECT_EQ(door->layer(), 0);

    auto* hero = body(108, 132); // just below the box (y 116..132)
    frames(2);
    EXPECT_FALSE(door->unlock); // no key
    hero->setType("sneak");
    PlayerStats::keys = 1;
    frames(2);
    EXPECT_FALSE(door->unlock); // a sneaking hero opens nothing
    hero->setType("player");
    frames(1);
    EXPECT_TRUE(door->unlock);
    EXPECT_EQ(PlayerStats::keys, 0);
    EXPECT_TRUE(::world::flagSet("doorkeyl01_06"));
    frames(40);
    EXPECT_EQ(door->type(), "");
    EXPECT_EQ(door->layer(), -100 - 64);

    // The next visit: open at once, and no key spent.
    play("l01_06");
    PlayerStats::keys = 3; // after the entry, which reloads the sheet from the store
    Door* again = make<Door>(100, 100, "up", "key");
    EXPECT_EQ(again->type(), "");
    EXPECT_EQ(again->spr->frame(), 2);
    frames(5);
    EXPECT_EQ(PlayerStats::keys, 3);
}

TEST_F(WorldObjects, HiddenWallRollsOncePerLevelAndBreaksToAHit) {
    // Seeds until one level's roll shows the cracked wall ("true", 1 in 10).
    play("l01_07");
    int shown = 0;
    for (int i = 0; i < 60; ++i) {
        saveGame::saveVar(storekeys::secretStay("l01_07"), nullptr);
        Door* d = make<Door>(0, 0, "up", "secret");
        shown += d->type() == "secret";
        EXPECT_EQ(d->type() == "secret", saveGame::loadVar("secretStayl01_07").text() == "true");
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 30);

    saveGame::saveVar(storekeys::secretStay("l01_07"), "true");
    Door* wall = make<Door>(100, 100, "up", "secret");
    Door* second = make<Door>(200, 100, "up", "secret");
    EXPECT_EQ(second->type(), "secret"); // the first roll decides for the level
    body(110, 120, "arrow", 4, 4);
    frames(1);
    EXPECT_EQ(wall->type(), "");
    EXPECT_EQ(wall->spr->frame(), 1);
    EXPECT_TRUE(::world::flagSet("secretl01_07"));

    play("l01_07");
    Door* later = make<Door>(100, 100, "up", "secret");
    EXPECT_EQ(later->type(), "solid");
    EXPECT_FALSE(later->visible);
}

TEST_F(WorldObjects, TriggerAndNoEnemyGates) {
    play("l01_08");
    clearEnemies();
    Door* trig = make<Door>(100, 100, "up", "trigger");
    Door* clear = make<Door>(100, 40, "up", "noenemy");
    auto* plate = body(0, 0, "trigger");
    auto* enemy = body(200, 200, "enemy");
    frames(30);
    EXPECT_EQ(trig->type(), "solid");
    EXPECT_EQ(clear->type(), "solid");
    scene()->remove(plate);
    enemy->setType("solid"); // standing still under a box is no enemy type
    frames(40);
    EXPECT_EQ(trig->type(), "");
    EXPECT_EQ(clear->type(), "");
    put(std::shared_ptr<engine::Entity>(std::make_shared<Body>(0, 0, "trigger")));
    frames(1);
    EXPECT_EQ(trig->type(), "solid"); // a raised plate shuts it at once
    EXPECT_EQ(clear->type(), "");     // no-enemy gates do not shut again
}

// --- Plates and blocks -----------------------------------------------------------------------------

TEST_F(WorldObjects, PlatesGoDownUnderHeroOrSolidAndLatchingOnesStay) {
    play("l02_01");
    body(6, 4, "solid", 8, 8); // on the plate at entry: down without a sound
    TriggerPlate* held = make<TriggerPlate>(0, 0);
    EXPECT_TRUE(held->down());
    EXPECT_FALSE(SoundPlayer::trigger->playing());

    TriggerPlate* plain = make<TriggerPlate>(100, 0);
    TriggerPlate_Key* latch = make<TriggerPlate_Key>(200, 0, 3);
    EXPECT_EQ(plain->type(), "trigger");
    auto* a = body(104, 4);
    auto* b = body(204, 4);
    frames(1);
    EXPECT_TRUE(plain->down());
    EXPECT_TRUE(latch->down());
    EXPECT_TRUE(::world::flagSet("triggerl02_013"));
    a->x = b->x = 400;
    frames(1);
    EXPECT_FALSE(plain->down());
    EXPECT_TRUE(latch->down());

    play("l02_01");
    EXPECT_TRUE(make<TriggerPlate_Key>(0, 0, 3)->down());
    EXPECT_FALSE(make<TriggerPlate_Key>(50, 0, 4)->down());
}

TEST_F(WorldObjects, FreeBlockMovesAwayFromTheHeroAndStopsShortOfAWall) {
    play("l02_02");
    MoveableBlock* block = make<MoveableBlock>(100, 100, "any"); // box x 99..118, y 100..116
    auto* hero = body(83, 104);                                  // touching its left side
    frames(1);
    EXPECT_EQ(block->x, 109); // its own "solid" type does not push it back
    hero->x = 85;
    body(120, 100, "solid", 8, 16); // a wall 2 px right of the block after the push
    for (int i = 0; i < 5; ++i) {
        hero->x = block->left() - 15;
        frames(1);
    }
    EXPECT_EQ(block->left() + 19, 119); // 1 px short of the wall
    EXPECT_TRUE(SoundPlayer::moveObject->playing());

    MoveableBlock* fixed = make<MoveableBlock>(200, 100, "none");
    body(183, 104);
    frames(3);
    EXPECT_EQ(fixed->x, 208);
}

TEST_F(WorldObjects, OneShotBlockTakesOnlyItsOwnPushOnce) {
    play("l02_03");
    MoveableBlock_02* up = make<MoveableBlock_02>(100, 100, "up"); // box x 99..118, y 100..116
    auto* hero = body(83, 104);                                    // from the left
    frames(3);
    EXPECT_FALSE(up->activated);
    hero->x = 102, hero->y = 116; // from below
    frames(1);
    EXPECT_TRUE(up->activated);
    hero->y = 400;
    frames(32);
    EXPECT_EQ(up->y, 116 - 16);
    frames(10);
    EXPECT_EQ(up->y, 100);

    MoveableBlock_02* any = make<MoveableBlock_02>(200, 100, "allways");
    body(183, 104); // left side
    body(218, 104); // right side: tested first, so it slides left
    frames(40);
    EXPECT_EQ(any->x, 208 - 16);
}

// --- Chests ----------------------------------------------------------------------------------------

TEST_F(WorldObjects, ChestKindsPricesAndWhereTheyOpen) {
    struct Case {
        const char* level;
        int kind;
        int coins;
        bool opens;
        int coinsAfter;
    } cases[] = {
        {"l03_01", 3, 300, true, 0},  {"l03_01", 3, 299, false, 299}, {"l03_01", 4, 32, true, 0},
        {"l03_01", 4, 31, false, 31}, {"l03_01", 1, 0, true, 0},      {"ow_b02", 3, 0, true, 0},
        {"secret_up", 3, 5, true, 5}, {"l03_01", 6, 999, false, 999}, {"l03_01", -1, 999, false, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " kind " + std::to_string(c.kind) + " coins " +
                     std::to_string(c.coins));
        saveGame::clearVar();
        play(c.level);
        PlayerStats::blackCoins = c.coins;
        TreasureBox* chest = make<TreasureBox>(100, 100, "itemName", "", "", c.kind);
        body(100, 116); // just below the box (y 102..116)
        press(Key::Space);
        frames(3);
        release(Key::Space);
        EXPECT_EQ(chest->type(), c.opens ? "" : (c.kind < 0 || c.kind > 5 ? "" : "closed"));
        EXPECT_EQ(PlayerStats::blackCoins, c.coinsAfter);
        const bool secret = std::string(c.level) == "secret_up";
        EXPECT_EQ(::world::flagSet(storekeys::treasure(c.level)), c.opens && !secret);
    }
}

TEST_F(WorldObjects, ChestKindFollowsThemeAndOverworld) {
    PlayerStats::tileMap = "TILES_06";
    play("l06_02");
    EXPECT_EQ(make<TreasureBox>(0, 0, "", "", "", 1)->boxType, 2);
    EXPECT_EQ(TreasureBox::lootFor(2).list, std::string("level06Drop"));
    play("ow_c03");
    EXPECT_EQ(make<TreasureBox>(0, 0, "", "", "", 4)->boxType, 0);
    const LootRoll rolls[] = {TreasureBox::lootFor(0, 2), TreasureBox::lootFor(0, 3),
                              TreasureBox::lootFor(0, 24), TreasureBox::lootFor(0, 25),
                              TreasureBox::lootFor(0, 50)};
    const LootRoll want[] = {{"level07Drop", 15, true},
                             {"level05Drop", 11, true},
                             {"level03Drop", 4, true},
                             {"level02Drop", 4, false},
                             {"level02Drop", 2, false}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rolls[i], want[i]) << i;
}

// The ground items of an identifier in the scene.
std::vector<Treasure*> itemsIn(engine::Scene& s, const std::string& id) {
    std::vector<Treasure*> all, out;
    s.getClass(all);
    for (Treasure* t : all)
        if (t->itemID == id && !t->removing()) out.push_back(t);
    return out;
}

TEST_F(WorldObjects, ChestFlagRemovesEveryOrdinaryChestButInHouses) {
    auto items = [this](const std::string& id) { return itemsIn(*scene(), id); };
    ::world::storeFlag(storekeys::treasure("l03_02"));
    ::world::storeFlag(storekeys::treasure("house_03"));
    play("l03_02");
    watchLog();
    TreasureBox* plain = make<TreasureBox>(0, 0);
    TreasureBox* shop = make<TreasureBox>(40, 0, "sword_02", "store");
    frames(1);
    EXPECT_FALSE(inScene(plain));
    EXPECT_FALSE(inScene(shop)); // a shop chest always leaves its item in its place
    ASSERT_EQ(items("sword_02").size(), 1u);
    EXPECT_EQ(items("sword_02")[0]->x, 48);
    EXPECT_EQ(items("sword_02")[0]->y, 16);
    play("house_03");
    EXPECT_TRUE(inScene(make<TreasureBox>(0, 0)));

    // The free sword only before the first boss kill and while it is not stored as taken.
    struct Case {
        int dificulty;
        bool taken;
        int items;
    } cases[] = {{1, false, 1}, {2, false, 0}, {1, true, 0}};
    for (const Case& c : cases) {
        for (Treasure* t : items("sword_01_z")) scene()->remove(t);
        scene()->updateLists();
        PlayerStats::dificultyLevel = c.dificulty;
        saveGame::saveVar(storekeys::sword_01_z,
                          c.taken ? engine::StoreValue(std::string("sword_01_z")) : engine::StoreValue());
        make<TreasureBox>(0, 0, "sword_01_z", "store");
        scene()->updateLists();
        EXPECT_EQ(static_cast<int>(items("sword_01_z").size()), c.items) << c.dificulty << c.taken;
    }
}

TEST_F(WorldObjects, TriggerChestDropsInWithAThumpAndStays) {
    play("l03_03");
    auto* plate = body(300, 300, "trigger");
    TreasureBox* chest = make<TreasureBox>(0, 0, "", "", "trigger", 1);
    frames(3);
    EXPECT_FALSE(chest->visible);
    scene()->remove(plate); // gone at the end of the frame
    Global::shakeScale = 0;
    frames(2);
    EXPECT_TRUE(chest->visible);
    for (int i = 0; i < 60 && !chest->jumped; ++i) frames(1);
    EXPECT_TRUE(chest->jumped);
    EXPECT_EQ(Global::shakeScale, 2);
    EXPECT_TRUE(SoundPlayer::smash->playing());
    body(300, 300, "trigger");
    frames(1);
    EXPECT_TRUE(chest->visible);
}

// --- Crates and the coin cube ----------------------------------------------------------------------

TEST_F(WorldObjects, CrateSwellsBreaksAfterEightFramesAndShrinksBack) {
    play("l04_01");
    Crate* crate = make<Crate>(100, 100, 1, 2);
    auto* hero = body(100, 100);
    frames(7);
    EXPECT_NEAR(crate->spr->scale, 1.224, 1e-9);
    hero->x = 400;
    frames(23);
    EXPECT_LT(crate->spr->scale, 1);
    frames(1);
    EXPECT_EQ(crate->spr->scale, 1); // 24 frames later: its own size
    EXPECT_EQ(crate->type(), "crate");

    watchLog();
    hero->x = 100;
    frames(8);
    EXPECT_TRUE(crate->broken());
    EXPECT_EQ(crate->spr->frame(), 1);
    EXPECT_EQ(crate->spr->scale, 1);
    EXPECT_TRUE(::world::flagSet("2l04_01crate"));
    frames(1);
    EXPECT_EQ(crate->layer(), 0);

    // An arrow that stopped inside breaks one too; a swing does not.
    Crate* hit = make<Crate>(200, 100);
    Crate* swung = make<Crate>(260, 100);
    body(204, 108, "arrowhit", 4, 4);
    body(264, 108, "melee", 4, 4);
    frames(8);
    EXPECT_TRUE(hit->broken());
    EXPECT_FALSE(swung->broken());

    play("l04_01");
    EXPECT_TRUE(make<Crate>(100, 100, 1, 2)->broken());
    EXPECT_FALSE(make<Crate>(100, 100, 1, 1)->broken());
}

TEST_F(WorldObjects, BrokenCratesDropCoinsPotionsAndRarelyItems) {
    play("l04_03");
    const int n = 100;
    for (int i = 0; i < n; ++i) {
        make<Crate>(i % 10 * 24, i / 10 * 24, 1, i + 1);
        body(i % 10 * 24 + 8, i / 10 * 24 + 8, "arrowhit", 4, 4);
    }
    frames(9);
    scene()->updateLists();
    const auto coins = all<blackCoin>().size(), potions = all<PotionPickup>().size();
    const auto items = all<Treasure>().size();
    // 54, 6 and 4 in 100 by the roll; nothing for the rest.
    EXPECT_GT(coins, 35u);
    EXPECT_LT(coins, 75u);
    EXPECT_GT(potions, 0u);
    EXPECT_LT(potions, 20u);
    EXPECT_LT(items, 15u);
    EXPECT_LT(coins + potions + items, static_cast<std::size_t>(n));
}

TEST_F(WorldObjects, CrateArtByTypeOnTheOverworldElseByTheme) {
    PlayerStats::tileMap = "TILES_07";
    play("ow_e05");
    EXPECT_EQ(make<Crate>(0, 0, 6)->height, 22);
    EXPECT_EQ(make<Crate>(0, 0, 7)->height, 21); // no overworld type: the first
    play("house_02");
    EXPECT_EQ(make<Crate>(0, 0, 6)->height, 27); // the last dungeon's theme
    const LootRoll items[] = {Crate::itemFor(0), Crate::itemFor(3), Crate::itemFor(34), Crate::itemFor(35)};
    EXPECT_EQ(items[0], (LootRoll{"level07Drop", 15, true}));
    EXPECT_EQ(items[1], (LootRoll{"level05Drop", 11, true}));
    EXPECT_EQ(items[2], (LootRoll{"level02Drop", 4, false}));
    EXPECT_EQ(items[3], (LootRoll{"level01Drop", 2, false}));
}

TEST_F(WorldObjects, CoinCubeSetsCoinsTo1000AndFades) {
    play("l04_02");
    PlayerStats::coins = 4321;
    auto* cube = make<Metatrons_Cube_01>(100, 100);
    auto* sneak = body(100, 100, "sneak");
    frames(2);
    EXPECT_EQ(PlayerStats::coins, 4321);
    sneak->setType("player");
    frames(1);
    EXPECT_EQ(PlayerStats::coins, 1000);
    EXPECT_EQ(cube->type(), "");
    PlayerStats::coins = 5;
    frames(100);
    EXPECT_EQ(PlayerStats::coins, 5); // only once
    EXPECT_FALSE(inScene(cube));
}

// --- Dialogue box ----------------------------------------------------------------------------------

TEST_F(WorldObjects, DialogueTypesOneLetterEverySecondFrameThenCloses) {
    play("l05_01");
    struct Case {
        std::string line;
        bool skip;
        int life; // frames the box is in the scene
    } cases[] = {{"", false, 51},
                 // "ab": b shows on frame 3, the box goes on the 52nd frame after.
                 {"ab", false, 3 + 52},
                 {"abcd", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.line + "\"" + (c.skip ? " skipped" : ""));
        DialogueBox* box = make<DialogueBox>(0, 0, c.line);
        int life = 0, lastLetter = 0;
        std::size_t shown = 0;
        while (inScene(box) && life < 400) {
            if (c.skip && life == 1) engine::input().mouseButtonEvent(engine::MouseButton::Left, true);
            if (c.skip && life == 2) engine::input().mouseButtonEvent(engine::MouseButton::Left, false);
            frames(1);
            ++life;
            if (box->DialogueText->text().size() != shown)
                shown = box->DialogueText->text().size(), lastLetter = life;
        }
        if (c.skip)
            EXPECT_EQ(life, lastLetter + 51);
        else
            EXPECT_EQ(life, c.life);
        EXPECT_EQ(shown, c.line.size());
    }
}

TEST_F(WorldObjects, DialogueWrapsOncePerWindowAndNeverReadsPastTheEnd) {
    play("l05_02");
    struct Case {
        std::string line, shown;
    } cases[] = {
        {"short line of twenty", "short line of twenty"},
        {"aaaaaaaaaaaaaaaaaaaaa bbb ccc", "aaaaaaaaaaaaaaaaaaaaa \nbbb ccc"},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaa bb", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa bb"}, // no space in 21..25
        {std::string(21, 'a') + " " + std::string(19, 'b') + " " + std::string(20, 'c') + " d",
         std::string(21, 'a') + " \n" + std::string(19, 'b') + " \n" + std::string(20, 'c') + " d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        DialogueBox* box = make<DialogueBox>(0, 0, c.line);
        press(Key::Space); // typing at one letter a frame
        frames(static_cast<int>(c.line.size()) + 30);
        release(Key::Space);
        EXPECT_EQ(box->DialogueText->text(), c.shown);
        EXPECT_LE(box->CharNumberIncreaseLette, c.line.size() + 30.0);
    }
}

TEST_F(WorldObjects, DialoguePortraitsLayoutAndDownArrow) {
    EXPECT_EQ(DialogueBox::portraitFor("devil"), Assets::DEVIL_PORT.name);
    EXPECT_EQ(DialogueBox::portraitFor("Baphomet"), Assets::WIFE_BOSS_01_PORT.name);
    EXPECT_EQ(DialogueBox::portraitFor("Devil"), Assets::MERCHANT_01_PORT.name);
    EXPECT_EQ(DialogueBox::portraitFor(""), Assets::MERCHANT_01_PORT.name);

    play("l05_03");
    DialogueBox* box = make<DialogueBox>(50, 60, "Hello there, traveller.", false, "deer");
    Global::PlayerX = 77, Global::PlayerY = 88;
    frames(1);
    EXPECT_EQ(box->type(), "dialogue");
    EXPECT_EQ(box->layer(), DialogueBox::drawLayer);
    EXPECT_EQ(Global::MouseX, 77);
    EXPECT_EQ(Global::MouseY, 88);
    const int r = static_cast<int>(std::trunc(engine::engine().width / 2.0 - 50));
    EXPECT_EQ(box->x + box->graphic->x + box->PortBGImage->x, r - 35);
    EXPECT_EQ(box->y + box->graphic->y + box->PortBGImage->y, 36);
    EXPECT_EQ(box->x + box->graphic->x + box->DialogueText->x, r + 6);
    EXPECT_EQ(box->y + box->graphic->y + box->DialogueText->y, 34);
    EXPECT_EQ(box->BG->scaleX, 10);
    EXPECT_EQ(box->PortBGImage->frame(), 0); // the first letter takes no sound
    frames(2);
    EXPECT_EQ(box->PortBGImage->frame(), 1); // the second starts the talk sound: the mouth opens

    keyDown(Key::Down);
    frames(1);
    keyUp(Key::Down);
    frames(1);
    EXPECT_FALSE(inScene(box));
}

// --- Talkers ---------------------------------------------------------------------------------------

TEST_F(WorldObjects, TalkersArmByClickOrActionAndTalkOnOverlap) {
    play("ow_c05");
    Merchant* m = make<Merchant>(100, 100, "merchant", "Wares!");
    frames(1);
    // "action" with nobody near and the pointer elsewhere arms nothing.
    press(Key::Space);
    frames(1);
    release(Key::Space);
    frames(1);
    EXPECT_FALSE(m->mouseClick);
    // A hero on it: "action" arms it and the box opens in the same frame.
    auto* hero = body(102, 100);
    press(Key::Space);
    frames(1);
    release(Key::Space);
    EXPECT_FALSE(m->mouseClick);
    scene()->updateLists();
    DialogueBox* box = find<DialogueBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->DialogueTextString, "Wares!");
    // While the box is open nothing arms.
    press(Key::Space);
    frames(1);
    release(Key::Space);
    EXPECT_FALSE(m->mouseClick);
    hero->x = 400;
    (void)hero;
}

TEST_F(WorldObjects, TalkerHitboxesAndLines) {
    play("ow_c06");
    const Blacksmith* smith = make<Blacksmith>(100, 100, "blacksmith", "Hot iron.");
    EXPECT_EQ(smith->x, 110);
    EXPECT_EQ(smith->y, 112);
    EXPECT_EQ(smith->left(), 102);
    EXPECT_EQ(smith->top(), 96);
    EXPECT_EQ(smith->type(), "blacksmith");
    const Devil* devil = make<Devil>(100, 100);
    EXPECT_EQ(devil->left(), 102);
    EXPECT_EQ(devil->top(), 104);
    EXPECT_EQ(devil->type(), "Merchant");
    EXPECT_EQ(make<Buda>(0, 0, "buda", "ignored")->NPCDialogue,
              "Welcome to my home. These runes are enchanted with ghost magic.");
}

// --- The soul quest --------------------------------------------------------------------------------

TEST_F(WorldObjects, GhostGivesTheSoulAfterItsBox) {
    struct Case {
        int coins, after;
    } cases[] = {{5, 13}, {20, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        saveGame::clearVar();
        PlayerStats::soulLevel = 0;
        PlayerStats::blackCoins = c.coins;
        play("ow_c09");
        Wife* ghost = make<Wife>(100, 100);
        body(100, 100);
        press(Key::Space);
        frames(1);
        release(Key::Space);
        scene()->updateLists();
        ASSERT_TRUE(scene()->has<DialogueBox>());
        EXPECT_TRUE(ghost->readyPrep);
        tap(Key::Down); // closing the box early still gives the soul
        frames(2);
        EXPECT_EQ(PlayerStats::soulLevel, 1);
        EXPECT_EQ(saveGame::loadVar("soulLevel").number(), 1);
        EXPECT_EQ(saveGame::loadVar("wife").text(), "wife");
        EXPECT_EQ(PlayerStats::blackCoins, c.after);
        EXPECT_EQ(saveGame::loadVar("blackCoins").number(), c.after);
        EXPECT_FALSE(inScene(ghost));
        EXPECT_TRUE(scene()->has<Gibs>());
    }
    // A hero carrying the soul, or a stored gift, never meets it.
    play("ow_c09");
    EXPECT_FALSE(make<Wife>(0, 0)->active);
    PlayerStats::soulLevel = 0;
    EXPECT_FALSE(make<Wife>(0, 0)->active);
}

TEST_F(WorldObjects, LostSoulLiesWhereTheHeroDiedAndGivesItOnce) {
    PlayerStats::deathLevel = "l01_10";
    PlayerStats::deathX = 40, PlayerStats::deathY = 50;
    play("l01_10");
    Wife_02* soul = find<Wife_02>();
    ASSERT_NE(soul, nullptr);
    EXPECT_EQ(soul->x, 48);
    EXPECT_EQ(soul->y, 58);
    auto* hero = body(44, 44, "sneak");
    frames(2);
    EXPECT_EQ(PlayerStats::soulLevel, 0);
    hero->setType("player");
    frames(1);
    EXPECT_EQ(PlayerStats::soulLevel, 1);
    EXPECT_EQ(saveGame::loadVar("wife_02").text(), "wife_02");
    EXPECT_TRUE(saveGame::loadVar("deathLevel").isNull());
    EXPECT_FALSE(PlayerStats::deathLevel.has_value());
    EXPECT_FALSE(inScene(soul));
    play("l01_10");
    EXPECT_EQ(find<Wife_02>(), nullptr);
}

TEST_F(WorldObjects, GraveTakesTheSoulSmokesAndOpens) {
    play("ow_a01");
    WifeStatue* grave = make<WifeStatue>(100, 100); // box x 84..132, y 100..116
    auto* hero = body(100, 116);
    frames(1);
    scene()->updateLists();
    DialogueBox* box = find<DialogueBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->DialogueTextString, "Bring... Me... My... Soul...");
    frames(5);
    EXPECT_EQ(all<DialogueBox>().size(), 1u); // once per visit

    watchLog();
    PlayerStats::soulLevel = 1;
    frames(1);
    EXPECT_EQ(PlayerStats::soulLevel, 0);
    EXPECT_EQ(saveGame::loadVar("soulLevel").number(), 0);
    hero->x = 400;
    // A grey puff every second frame while it crumbles (100 frames), then the grave opens.
    int puffs = 0, frame = 0;
    while (grave->type() == "solid" && frame < 200) {
        const double before = grave->smoketick;
        frames(1);
        ++frame;
        puffs += grave->smoketick == 1 && before != 1;
    }
    EXPECT_EQ(frame, 101);
    EXPECT_EQ(puffs, 50);
    EXPECT_TRUE(scene()->has<Explosion>());
    // What rises stands 8 px left of and 42 px above the grave's point, then steps in by (8, 8).
    scene()->updateLists();
    const Baphomet* risen = find<Baphomet>();
    ASSERT_NE(risen, nullptr);
    EXPECT_EQ(risen->x, 108);
    EXPECT_EQ(risen->y, 82);
}

// --- Camp fire -------------------------------------------------------------------------------------

// The scene's own hero rests: the fire is put where the hero starts, (128, 164).
class FireTest : public WorldObjects {
  protected:
    void SetUp() override {
        WorldObjects::SetUp();
        withHero = true;
    }
    CampFire* fireAtHero() { return make<CampFire>(128 - 9, 164 - 12); }
};

TEST_F(FireTest, AnArmedHumanInTheScenePutsItOutForTheVisit) {
    saveGame::saveVar(storekeys::campfire, "ow_a02");
    play("ow_d04");
    CampFire* fire = fireAtHero();
    fire->rdyTimer = 0;
    auto* human = put(std::make_shared<Humanoid>(300, 40, "Knight"));
    press(Key::Space);
    frames(1);
    EXPECT_FALSE(find<Player>()->resting);
    EXPECT_EQ(fire->spr->frame(), CampFire::outFrame);
    // Gone again, it leaves the fire out.
    human->removeWithCompanions();
    frames(2);
    release(Key::Space);
    EXPECT_FALSE(find<Player>()->resting);
    EXPECT_EQ(fire->spr->frame(), CampFire::outFrame);
}

TEST_F(FireTest, UsableFromItsHundredAndFirstFrame) {
    saveGame::saveVar(storekeys::campfire, "ow_a02");
    play("ow_d04");
    Player* hero = find<Player>();
    ASSERT_NE(hero, nullptr);
    CampFire* fire = fireAtHero();
    press(Key::Space); // the hero's fight input
    frames(100);
    EXPECT_TRUE(hero->mouseDown);
    EXPECT_FALSE(fire->mouseClick);
    EXPECT_FALSE(hero->resting);
    EXPECT_EQ(fire->spr->frame(), CampFire::outFrame);
    frames(1);
    EXPECT_TRUE(fire->mouseClick);
    EXPECT_TRUE(hero->resting);
    EXPECT_EQ(saveGame::loadVar("campfire").text(), "ow_d04");
    EXPECT_EQ(PlayerStats::savedLevelName, "ow_d04");
    EXPECT_TRUE(PlayerStats::Encounter); // a fire other than the last one rested at
    EXPECT_EQ(Global::slideDirection, "stairs");
    release(Key::Space);

    // The kneel done and the rest counter run out: the fire disarms and raises the hero.
    frames(1);
    hero->restTimer = 0;
    hero->rested = true;
    frames(1);
    EXPECT_FALSE(fire->mouseClick);
    EXPECT_TRUE(PlayerStats::RespawnOnline);
}

TEST_F(FireTest, EncounterRollIsConsumedByTheFirstFireAndArmedOnlyByANewFire) {
    play("ow_d04");
    watchLog();
    for (int i = 0; i < 200; ++i) {
        PlayerStats::Encounter = true;
        make<CampFire>(0, 0);
        EXPECT_FALSE(PlayerStats::Encounter);
        make<CampFire>(0, 0); // a second fire rolls nothing
    }
    // Each ambush builds its armed human, who logs its outfit.
    const int ambushes = logged("Humanoid \"Blood Mask\"") + logged("Humanoid \"Mech Notor\"");
    EXPECT_GT(ambushes, 20); // 24 in 100
    EXPECT_LT(ambushes, 80);

    // Resting at the fire rested at last arms no encounter (with the ambushers gone: any armed human in
    // the scene puts a fire out).
    clearEnemies();
    saveGame::saveVar(storekeys::campfire, "ow_d04");
    CampFire* fire = fireAtHero();
    fire->rdyTimer = 0;
    press(Key::Space);
    frames(1);
    release(Key::Space);
    EXPECT_TRUE(find<Player>()->resting);
    EXPECT_FALSE(PlayerStats::Encounter);
}

} // namespace
