// The hero's fighting input: the guard delay and the charge, the reach test, and the bow's and staff's
// draw, release and loose.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "character/Player.h"
#include "engine/input/Input.h"
#include "mechanics/Arrow.h"
#include "mechanics/Combat.h"
#include "mechanics/Facing.h"
#include "mechanics/Heart.h"
#include "mechanics/MagicBolt.h"

namespace {

std::shared_ptr<engine::Entity> box(const char* type, double x, double y, int w, int h) {
    auto e = std::make_shared<engine::Entity>(x, y);
    e->setHitbox(w, h, w / 2, h / 2);
    e->setType(type);
    return e;
}

class HeroFight : public GameFixture {
  protected:
    // The hero with this main-hand item on an open floor, stood up, its hold gauge run down once.
    Player& armed(const std::string& weapon) {
        PlayerStats::Health = 80;
        PlayerStats::Stam = 100;
        addLevel("ow_c09", LevelXml().str());
        enter("ow_c09");
        frames(1);
        PlayerStats::slotWeapon_01_ID = weapon; // the rig rebuild takes it
        world()->player->equipmentUpdate = true;
        frames(2);
        return *world()->player;
    }
    void mouse(bool down) { engine::input().mouseButtonEvent(engine::MouseButton::Left, down); }
    // Frames until `done` holds, tested after each; limit + 1 if never.
    int until(const std::function<bool()>& done, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (done()) return n;
        }
        return limit + 1;
    }
    void place(const std::shared_ptr<engine::Entity>& e) {
        scene()->add(e);
        scene()->updateLists();
    }
};

TEST_F(HeroFight, TheMouseChargesFromItsTwelfthHeldFrameAndArmsOnTheFortyFifth) {
    Player& hero = armed("sword_01");
    mouse(true);
    EXPECT_EQ(until([&] { return hero.still; }), 12) << "1 - 12 x 0.09 is below 0.01";
    EXPECT_FALSE(hero.combat->chargedAttack);
    const double stam = hero.combat->STAM;
    EXPECT_EQ(until([&] { return hero.combat->chargedAttack; }), 33) << "the 34th charging frame";
    EXPECT_LT(hero.combat->STAM, stam - 9) << "10 stamina";
    mouse(false);
    frames(1);
    EXPECT_FALSE(hero.still);
    EXPECT_TRUE(hero.combat->chargedAttack) << "armed until used";
}

TEST_F(HeroFight, ReachMarksOnlyWithSomethingTwentyPixelsOut) {
    struct Case {
        const char* name;
        const char* weapon;
        const char* type;
        double at; // centre of the box ahead, px
        int side;  // box side
        bool marked;
    };
    const Case cases[] = {
        {"a foe over 10 and 20 px", "sword_01", "enemy", 20, 16, true},
        {"a small foe within 10 px, nothing at 20", "sword_01", "enemy", 9, 2, false},
        {"a hidden wall 10 px ahead", "sword_01", "secret", 18, 2, true},
        {"no weapon", "", "enemy", 24, 12, false},
        {"a bow", "bow_01", "enemy", 24, 12, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Player& hero = armed(k.weapon);
        const auto ahead = facing::step(hero.dir);
        ASSERT_TRUE(ahead);
        place(box(k.type, hero.x + ahead->x * k.at, hero.y - 8 + ahead->y * k.at, k.side, k.side));
        frames(1);
        EXPECT_EQ(hero.combat->enemyCheck, k.marked);
    }
}

TEST_F(HeroFight, ABowLoosesOnTheTwentiethDrawingFrame) {
    Player& hero = armed("bow_01");
    hero.combat->STAM = hero.combat->MaxStam = 1000;
    mouse(true);
    EXPECT_EQ(until([&] { return world()->classCount<Arrow>() > 0; }), 20);
    std::vector<Arrow*> arrows;
    scene()->getClass(arrows);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->ownerType, "player");
    EXPECT_TRUE(arrows[0]->madeBy(&hero));
    EXPECT_LE(std::abs(arrows[0]->x - (hero.x + hero.arrow->x)), 5);
}

TEST_F(HeroFight, AStaffCastsOnReleaseAfterTwentyDrawingFramesOnce) {
    for (int held : {19, 20}) {
        SCOPED_TRACE(held);
        Player& hero = armed("staff_01");
        hero.combat->STAM = hero.combat->MaxStam = 1000;
        mouse(true);
        frames(held);
        const double stam = hero.combat->STAM;
        mouse(false);
        frames(6);
        EXPECT_EQ(world()->classCount<MagicBolt>(), held == 20 ? 1 : 0);
        if (held == 19) {
            EXPECT_GE(hero.combat->STAM, stam) << "a dropped draw costs nothing";
        } else {
            EXPECT_NEAR(stam - hero.combat->STAM, hero.damageDrain, 1.5) << "one cost for one release";
        }
    }
}

} // namespace
