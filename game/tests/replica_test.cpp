// Online replicas in the play scene: made from a peer's second message where it stood, moved only through
// its move target after that, aiming and striking only as their peer's messages say, and never touching
// the local character sheet, the store or the local input's targets.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "character/Player.h"
#include "engine/input/Input.h"
#include "network/ConnectionManager.h"
#include "network/PeerMessage.h"
#include "scripts/ScreenFlags.h"

namespace {

PeerMessage fromPeer(std::int32_t sequence, double x, double y) {
    PeerMessage m;
    m.userName = "visitor";
    m.currentLevelName = "ow_c09";
    m.online = true;
    m.pvp = false;
    m.xStart = m.enemyPlayerX = m.mouseenemyX = x;
    m.yStart = m.enemyPlayerY = m.mouseenemyY = y;
    m.dir = "down";
    m.HP = 50, m.STAM = 40, m.maxHealth = 100, m.maxStam = 100;
    m.runSpeed = 1, m.attackspeed = m.offAttackspeed = 1;
    m.coins = 999;
    m.sequence = sequence;
    return m;
}

struct ReplicaTest : GameFixture {
    ConnectionManager& cm = ConnectionManager::Instance();
    void SetUp() override {
        GameFixture::SetUp();
        cm.reset();
        cm.connected = true; // as after a join: messages are handed in as the group would hand them
        addLevel("ow_c09", LevelXml().str());
    }
    void TearDown() override {
        cm.reset();
        GameFixture::TearDown();
    }
    void post(const PeerMessage& m) { cm.receive(5, m.encode()); }
    Player* replica() {
        for (Player* p : all<Player>())
            if (p->enemy) return p;
        return nullptr;
    }
};

TEST_F(ReplicaTest, TheSecondMessageMakesItWhereThePeerStoodThenOnlyItsTargetMovesIt) {
    GameWorld& world = enter("ow_c09", "hero");
    post(fromPeer(0, 60.9, 80.9)); // opens the peer's buffer only
    frames(2);
    EXPECT_EQ(replica(), nullptr);
    post(fromPeer(1, 60.9, 80.9));
    frames(2);
    Player* r = replica();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x, 60);
    EXPECT_EQ(r->y, 80);
    EXPECT_EQ(r->userName, "visitor");
    EXPECT_EQ(world.remotePlayers.entries.size(), 1u);

    // A message from elsewhere in the level moves it no further than its target.
    PeerMessage far = fromPeer(2, 200, 200);
    far.mouseenemyX = 60, far.mouseenemyY = 80;
    post(far);
    frames(30);
    EXPECT_NEAR(r->x, 60, 1);
    EXPECT_NEAR(r->y, 80, 1);
}

TEST_F(ReplicaTest, ACastAskedForIsNotCancelledByTheNextMessage) {
    enter("ow_c09", "hero");
    auto r = std::make_shared<Player>(60, 80, true, "visitor", 0);
    PeerMessage cast = fromPeer(1, 60, 80);
    cast.castOrbs = true;
    r->enemyNetcode(cast);
    EXPECT_TRUE(r->castOrbs);
    r->enemyNetcode(fromPeer(2, 60, 80));
    EXPECT_TRUE(r->castOrbs);
}

TEST_F(ReplicaTest, AReplicaLeavesTheSheetAndTheStoreAsTheyWere) {
    enter("ow_c09", "hero");
    frames(30);
    saveGame::store().commit();
    const std::string before = saveGame::store().dumpJson();
    const std::int32_t coins = PlayerStats::coins;
    const double mouseX = Global::MouseX, mouseY = Global::MouseY;

    post(fromPeer(0, 60, 80));
    for (std::int32_t s = 1; s <= 60; ++s) {
        PeerMessage m = fromPeer(s, 60, 80);
        m.mouseenemyX = 60 + s; // walking right
        post(m);
        frames(1);
    }
    ASSERT_NE(replica(), nullptr);
    saveGame::store().commit();
    EXPECT_EQ(saveGame::store().dumpJson(), before);
    EXPECT_EQ(PlayerStats::coins, coins);
    EXPECT_EQ(Global::MouseX, mouseX);
    EXPECT_EQ(Global::MouseY, mouseY);
    EXPECT_EQ(replica()->coins, 999);
    EXPECT_GT(replica()->x, 62); // it did walk
}

TEST_F(ReplicaTest, ABowOrStaffReplicaAimsByItsPeerAndMovesNoTargetOfThisGame) {
    const struct {
        const char* weapon;
        bool bow, staff;
    } cases[] = {{"bow_01", true, false}, {"staff_01", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weapon);
        cm.reset();
        cm.connected = true;
        enter("ow_c09", "hero");
        frames(5);
        const double mouseX = Global::MouseX, mouseY = Global::MouseY;
        // Standing up, then a long draw (the aim at 45 degrees, wherever this game's pointer is), then
        // the release.
        double drawn = 0;
        for (std::int32_t s = 0; s < 200; ++s) {
            PeerMessage m = fromPeer(s, 60, 80);
            m.slotWeapon_01_ID = c.weapon;
            m.bow = c.bow, m.staff = c.staff;
            m.mouseDown = s >= 120 && s < 170;
            m.angle = 45;
            m.STAM = 0; // no stamina: a full bow does not loose by itself, the release does
            post(m);
            frames(1);
            if (Player* r = replica()) {
                ASSERT_EQ(r->angle, 45) << "message " << s;
                drawn = std::max(drawn, r->arrowSpeed);
            }
            ASSERT_EQ(Global::MouseX, mouseX) << "message " << s;
            ASSERT_EQ(Global::MouseY, mouseY) << "message " << s;
        }
        EXPECT_GT(drawn, 1) << "the replica never drew to a release";
    }
}

TEST_F(ReplicaTest, AReplicaRunsNoClickHitFromThisGamesInput) {
    enter("ow_c09", "hero");
    for (std::int32_t s = 0; s < 130; ++s) { // standing up, and marked: an enemy in reach
        PeerMessage m = fromPeer(s, 60, 80);
        m.slotWeapon_01_ID = "sword_01";
        m.enemy = true;
        post(m);
        frames(1);
    }
    Player* r = replica();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->combat->enemyCheck);
    engine::input().mouseButtonEvent(engine::MouseButton::Left, true); // this game's player clicks
    PeerMessage m = fromPeer(130, 60, 80);
    m.slotWeapon_01_ID = "sword_01";
    m.enemy = true;
    post(m);
    frames(1);
    engine::input().mouseButtonEvent(engine::MouseButton::Left, false);
    frames(1);
    EXPECT_EQ(r->mouseClickTimer, 0);
    EXPECT_FALSE(r->combat->clickHit);
}

TEST_F(ReplicaTest, AReplicaTakesNeitherThisGamesChargeNorItsDodgeNorItsSheetFlag) {
    enter("ow_c09", "hero");
    frames(200); // this game's hero is up
    Player* hero = all<Player>().front();
    ASSERT_FALSE(hero->enemy);
    hero->combat->chargedAttack = true;   // and has a charge armed
    PlayerStats::slotRing_ID = "ring_01"; // worn, so the sheet keeps what it is given
    PlayerStats::dodge = PlayerStats::dodgeItem = 60;
    frames(1);
    ASSERT_TRUE(Global::playerCharged);
    screenflags::sheetOpen = false;

    for (std::int32_t s = 0; s < 130; ++s) { // the replica stands up, a bow in hand
        PeerMessage m = fromPeer(s, 60, 80);
        m.slotWeapon_01_ID = "bow_01";
        m.bow = true;
        post(m);
        frames(1);
        if (Player* r = replica()) {
            ASSERT_FALSE(r->combat->chargedAttack) << "message " << s;
            ASSERT_NE(r->heart->dodge, 60) << "message " << s;
        }
        ASSERT_FALSE(screenflags::sheetOpen) << "message " << s;
    }
    ASSERT_NE(replica(), nullptr);
}

} // namespace
