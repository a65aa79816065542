#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "FX/DialogueBox.h"
#include "GameFixture.h"
#include "enemies/level_01/Humanoid.h"
#include "enemies/level_01/HumanoidGear.h"
#include "engine/Log.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "scripts/EnemyTable.h"

namespace {

// A box of some collision type standing on its feet: the hero.
struct Block : engine::Entity {
    Block(double px, double py, const std::string& type) {
        x = px, y = py;
        setHitbox(8, 12, 4, 12);
        setType(type);
    }
};

class HumanoidTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        withHero = false;
        addLevel("ow_c09", LevelXml().str());
        enter("ow_c09");
        PlayerStats::currentLevelName = "ow_c09";
        Global::PlayerX = Global::PlayerY = 1000;
    }
    // In the scene with its companions: the next update is its first.
    std::shared_ptr<Humanoid> place(const std::string& name, int x = 100, int y = 100) {
        auto h = std::make_shared<Humanoid>(x, y, name);
        scene()->add(h);
        scene()->updateLists();
        scene()->updateLists();
        return h;
    }
    // A human of that name whose draw passes `wanted` (the outfit is drawn at random).
    static std::shared_ptr<Humanoid> drawn(const std::string& name,
                                           const std::function<bool(const Humanoid&)>& wanted) {
        for (int i = 0; i < 500; ++i) {
            auto h = std::make_shared<Humanoid>(100, 100, name);
            if (wanted(*h)) return h;
        }
        ADD_FAILURE() << "no such " << name;
        return std::make_shared<Humanoid>(100, 100, name);
    }
    std::shared_ptr<Block> hero(double x, double y) {
        Global::PlayerX = static_cast<int>(x), Global::PlayerY = static_cast<int>(y);
        auto b = std::make_shared<Block>(x, y, "player");
        scene()->add(b);
        scene()->updateLists();
        return b;
    }
    static bool shows(const engine::Spritemap& layer, const char* sheet) {
        return layer.source() == Assets::image(std::string_view(sheet));
    }
    static int indexIn(const engine::GraphicList& list, const std::shared_ptr<engine::Spritemap>& layer) {
        const auto& m = list.members();
        return static_cast<int>(std::find(m.begin(), m.end(), layer) - m.begin());
    }
};

// --- Outfits ---------------------------------------------------------------------------------------------

TEST_F(HumanoidTest, EachNameWearsItsOutfitAtItsHeights) {
    struct Case {
        const char* name;
        const char* helmSheet;
        const char* chestSheet;
        int chestH, helmH;
        bool cape;
        const char* type; // role, "" melee
        bool miniBoss;
        double bar; // health bar y
    };
    const Case cases[] = {
        {"Knight", "HELM_02", "CHEST_02", 11, 14, true, "", false, -36},
        {"Blue Knight", "HELM_05", "CHEST_05", 11, 14, true, "", false, -36},
        {"Gold Knight", "HELM_06", "CHEST_06", 12, 15, true, "", false, -38},
        {"Castle Knight", "HELM_07", "CHEST_07", 12, 18, true, "", false, -41},
        {"Mech Notor", "HELM_08_c", "CHEST_08_c", 12, 23, true, "", true, -46},
        {"Blood Mask", "HELM_10_c", "CHEST_10_c", 14, 14, true, "", true, -39},
        {"Warlock", "HELM_08", "CHEST_08", 12, 14, true, "", false, -37},
        {"Wanderer", "HELM_09", "CHEST_09", 14, 15, true, "", false, -40},
        {"Thief", "HELM_02_a", "CHEST_02_a", 13, 15, false, "", false, -39},
        {"Beggar", "HELM_02_b", "CHEST_02_b", 11, 15, false, "", false, -37},
        {"Master Beggar", "HELM_11_a", "CHEST_11_a", 14, 15, true, "", false, -40},
        {"Scout", "HELM_02_a", "CHEST_02_a", 13, 15, true, "Scout", false, -39},
        {"Master Scout", "HELM_10_a", "CHEST_10_a", 14, 15, true, "Scout", false, -40},
        {"Mage", "HELM_04", "CHEST_04", 12, 18, true, "Mage", false, -41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = place(c.name);
        const humanoidgear::Outfit* o = humanoidgear::outfit(c.name);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(h->slotHelm_ID, o->helm);
        EXPECT_EQ(h->slotCape_ID, o->cape);
        EXPECT_NE(std::find(o->mainHand.begin(), o->mainHand.end(), h->slotWeapon_01_ID), o->mainHand.end());
        EXPECT_NE(std::find(o->offHand.begin(), o->offHand.end(), h->slotWeapon_02_ID), o->offHand.end());
        EXPECT_TRUE(shows(*h->helm, c.helmSheet));
        EXPECT_TRUE(shows(*h->spr, c.chestSheet));
        EXPECT_EQ(h->chestHeight, c.chestH);
        EXPECT_EQ(h->helmHeight, c.helmH);
        EXPECT_EQ(h->bootsHeight, 9);
        EXPECT_DOUBLE_EQ(h->chestPos, -3);
        EXPECT_DOUBLE_EQ(h->capePos, 6 - c.chestH);
        EXPECT_DOUBLE_EQ(h->helmPos, 4 - c.chestH);
        EXPECT_DOUBLE_EQ(h->capeSidePos, -7);
        EXPECT_EQ(h->cape->visible, c.cape);
        EXPECT_EQ(h->capeSide->visible, c.cape);
        EXPECT_EQ(h->enemyType.value_or(""), c.type);
        EXPECT_EQ(h->miniBoss, c.miniBoss);
        EXPECT_TRUE(h->human);
        EXPECT_EQ(h->width, 8);
        EXPECT_EQ(h->height, 12);
        EXPECT_EQ(h->heart->width, 8);
        EXPECT_EQ(h->heart->height, 12);
        frames(1);
        EXPECT_DOUBLE_EQ(h->HPinfo->y, c.bar);
        h->removeWithCompanions();
    }
    // "Mech Notor" and "Wanderer", the heights the cape and helm take from the chest.
    auto notor = place("Mech Notor");
    EXPECT_DOUBLE_EQ(notor->cape->y, -6);
    EXPECT_DOUBLE_EQ(notor->helm->y, -8);
    EXPECT_EQ(notor->NPCDialogue, "I found you...");
    EXPECT_EQ(place("Blood Mask")->NPCDialogue, "I eat...");
    auto wanderer = place("Wanderer");
    EXPECT_DOUBLE_EQ(wanderer->cape->y, -8);
    EXPECT_DOUBLE_EQ(wanderer->helm->y, -10);
}

TEST_F(HumanoidTest, WeaponClassPlacementAndSwingSpeed) {
    struct Case {
        const char* name;
        const char* sheet; // main weapon
        const char* cls;
        double speed; // after the stat row
        double x, b1, b2;
        bool mainFlipped, offShown;
    };
    const Case cases[] = {
        {"Warlock", "SWORD_04", "other", 0.03, -6, -8, -8, false, true},
        {"Mage", "STAFF_01", "staff", 0.01, -6, -12, -8, false, true},
        {"Blood Mask", "GREAT_AXE_06", "two-handed", 0.02, 15, -8, 0, true, false},
        {"Thief", "DAGGER_01", "dagger", 0.04, -4, -4, -4, false, true},
        {"Scout", "BOW_01", "bow", 0, 4, -1, 0, true, false},
        // Their stat rows set the speed: the dagger class's 0.04 and the bow's none give way.
        {"Master Beggar", "DAGGER_01", "dagger", 0.03, -4, -4, -4, false, true},
        {"Master Scout", "BOW_06", "bow", 0.03, 4, -1, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto made = std::make_shared<Humanoid>(100, 100, c.name);
        const Humanoid& h = *made;
        EXPECT_TRUE(shows(*h.weapon_01, c.sheet));
        EXPECT_STREQ(h.weaponClass(), c.cls);
        EXPECT_DOUBLE_EQ(h.attackSpeed, c.speed);
        EXPECT_DOUBLE_EQ(h.combat->attackSpeed, c.speed);
        EXPECT_DOUBLE_EQ(h.weapon_01->x, c.x);
        EXPECT_DOUBLE_EQ(h.weapon_01Pos, c.b1);
        EXPECT_DOUBLE_EQ(h.weapon_01->y, c.b1);
        EXPECT_DOUBLE_EQ(h.weapon_02Pos, c.b2);
        EXPECT_EQ(h.weapon_01->flipped, c.mainFlipped);
        EXPECT_EQ(h.weapon_02->visible, c.offShown);
    }
    // The staff brings its bolt and element; the row says "magic" too.
    const auto mage = std::make_shared<Humanoid>(0, 0, "Mage");
    EXPECT_TRUE(shows(*mage->magicBolt, "MAGICBOLT_01"));
    EXPECT_EQ(mage->magicBoltType, "magic");
    EXPECT_TRUE(shows(*mage->weapon_02, "BOOK_01"));
    // The bow nocks its arrow upright, grown to 1.5.
    const auto scout = std::make_shared<Humanoid>(0, 0, "Scout");
    EXPECT_DOUBLE_EQ(scout->arrow->angle, 90);
    EXPECT_DOUBLE_EQ(scout->arrow->y, -10);
    EXPECT_DOUBLE_EQ(scout->arrow->scale, 1.5);
}

TEST_F(HumanoidTest, OffHandRules) {
    // Beside a one-handed weapon any unlisted off-hand shows the basic shield.
    auto axeOff =
        drawn("Knight", [](const Humanoid& h) { return h.slotWeapon_02_ID == "axe_01" && !h.twoHanded; });
    EXPECT_TRUE(shows(*axeOff->weapon_02, "SHIELD_01"));
    EXPECT_EQ(axeOff->weapon_02->frameWidth(), 12);
    EXPECT_TRUE(axeOff->weapon_02->visible);
    auto beggar = drawn("Beggar", [](const Humanoid& h) { return h.slotWeapon_02_ID == "sword_01"; });
    EXPECT_TRUE(shows(*beggar->weapon_02, "SHIELD_01"));
    // A two-handed main weapon hides whatever was drawn.
    auto heavy = drawn("Knight", [](const Humanoid& h) { return h.twoHanded; });
    EXPECT_FALSE(heavy->weapon_02->visible);
    // Daggers come in pairs, the off-hand one mirrored, whatever the slot says.
    for (const char* name : {"Mech Notor", "Wanderer", "Thief", "Master Beggar"}) {
        SCOPED_TRACE(name);
        const auto h = std::make_shared<Humanoid>(0, 0, name);
        EXPECT_EQ(h->weapon_02->source(), h->weapon_01->source());
        EXPECT_TRUE(h->weapon_02->flipped);
        EXPECT_FALSE(h->weapon_01->flipped);
        EXPECT_DOUBLE_EQ(h->weapon_02->x, 4);
    }
    // The human's own cuts, not the hero's.
    auto axeMain = drawn("Knight", [](const Humanoid& h) { return h.slotWeapon_01_ID == "axe_01"; });
    EXPECT_EQ(axeMain->weapon_01->frameWidth(), 13);
    // A value listed twice is drawn about twice as often.
    std::map<std::string, int> draws;
    for (int i = 0; i < 300; ++i) ++draws[std::make_shared<Humanoid>(0, 0, "Blue Knight")->slotWeapon_01_ID];
    EXPECT_GT(draws["great_sword_02"], 80);
    EXPECT_LT(draws["sword_02"], 70);
}

TEST_F(HumanoidTest, ANameWithoutAnOutfitWearsNothing) {
    std::vector<std::string> lines;
    engine::log::setObserver([&](engine::log::Level, const std::string& line) { lines.push_back(line); });
    const auto made = std::make_shared<Humanoid>(0, 0, "Nobody");
    const Humanoid& h = *made;
    engine::log::setObserver(nullptr);
    for (const std::string* slot : {&h.slotHelm_ID, &h.slotChest_ID, &h.slotBoots_ID, &h.slotCape_ID,
                                    &h.slotWeapon_01_ID, &h.slotWeapon_02_ID})
        EXPECT_EQ(*slot, "");
    EXPECT_TRUE(shows(*h.helm, "HELM_01"));
    EXPECT_EQ(h.helmHeight, 15);
    EXPECT_TRUE(shows(*h.spr, "CHEST_01"));
    EXPECT_EQ(h.chestHeight, 12);
    EXPECT_FALSE(h.weapon_01->visible);
    EXPECT_FALSE(h.weapon_02->visible);
    EXPECT_FALSE(h.cape->visible);
    // The debug line names it, its six identifiers and its class.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Nobody\""), std::string::npos);
    EXPECT_NE(lines[0].find("(other)"), std::string::npos);
}

TEST_F(HumanoidTest, TheFactoryAndTheEnemyTableBuildItByName) {
    auto e = enemytable::make({"Humanoid", "Castle Knight"}, 4, 5);
    auto* h = dynamic_cast<Humanoid*>(e.get());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->enemyName, "Castle Knight");
    EXPECT_EQ(h->slotHelm_ID, "helm_06");
    EXPECT_DOUBLE_EQ(h->x, 4);
    EXPECT_DOUBLE_EQ(h->y, 5);
}

// --- The frame -------------------------------------------------------------------------------------------

TEST_F(HumanoidTest, DrawOrderByFacingHasNoWarningMark) {
    auto sword = place("Warlock");
    auto heavy = place("Blood Mask", 200, 100);
    for (const char* dir : {"right", "up", "left", "down"}) {
        SCOPED_TRACE(dir);
        for (auto* h : {sword.get(), heavy.get()}) {
            h->combat->dir = dir;
            h->update();
            EXPECT_EQ(h->graphic, h->drawOrder(dir));
            EXPECT_FALSE(h->gfxList->contains(h->attackWarn.get()));
            const std::string d = dir;
            EXPECT_EQ(indexIn(*h->gfxList, h->spr), d == "up" ? 6 : d == "down" ? 2 : 3);
        }
    }
    // Facing left a two-handed weapon is drawn over the helm, a one-handed one under it.
    EXPECT_GT(indexIn(*heavy->drawOrder("left"), heavy->weapon_01),
              indexIn(*heavy->drawOrder("left"), heavy->helm));
    EXPECT_LT(indexIn(*sword->drawOrder("left"), sword->weapon_01),
              indexIn(*sword->drawOrder("left"), sword->helm));
}

TEST_F(HumanoidTest, TheRigFollowsTheChestOneUpdateLate) {
    auto thief = place("Thief");
    thief->spr->alpha = 0.25;
    thief->spr->color = 0x123456;
    thief->spr->tintAmount = 0.7;
    thief->update();
    for (const auto& l : {thief->helm, thief->boots, thief->weapon_01, thief->weapon_02, thief->arrow})
        EXPECT_DOUBLE_EQ(l->alpha, 0.25);
    EXPECT_EQ(thief->helm->color, 0x123456u);
    EXPECT_DOUBLE_EQ(thief->boots->tintAmount, 0.7);
}

TEST_F(HumanoidTest, StepBobAndWindUpLean) {
    auto h = place("Warlock");
    h->alerted = false;
    h->stoptimer = 1000; // it stands
    h->combat->dir = "right";
    h->boots->setFrame(4); // a step frame
    h->animation_walk();
    EXPECT_DOUBLE_EQ(h->shadow->y, 3);
    EXPECT_DOUBLE_EQ(h->gfxList->y, -3);
    h->boots->setFrame(3);
    h->animation_walk();
    EXPECT_DOUBLE_EQ(h->shadow->y, 0);
    EXPECT_DOUBLE_EQ(h->gfxList->y, 0);
    // The wind-up lean replaces the bob's offset.
    struct Lean {
        const char* dir;
        double x, y;
    };
    for (const Lean& c : {Lean{"up", 0, 1}, Lean{"down", 0, -1}, Lean{"left", 1, 1}, Lean{"right", -1, 1}}) {
        h->gfxList = h->drawOrder(c.dir);
        h->gfxList->x = 0, h->gfxList->y = -3;
        h->combat->dir = c.dir;
        h->combat->attackPrep = true;
        h->animation();
        EXPECT_DOUBLE_EQ(h->gfxList->x, c.x) << c.dir;
        EXPECT_DOUBLE_EQ(h->gfxList->y, c.y) << c.dir;
    }
}

TEST_F(HumanoidTest, AfterItsFirstStrikeItSwingsAtTwiceItsSpeedForGood) {
    auto h = place("Warlock");
    h->combat->attackHit = true;
    h->update();
    EXPECT_DOUBLE_EQ(h->combat->attackSpeed, 0.06);
    h->combat->attackHit = false;
    h->combat->enemyCheck = true;
    h->heart->hit = true;
    h->update();
    EXPECT_DOUBLE_EQ(h->combat->attackSpeed, 0.06);
    // The hit only makes it jump 2 px off its shadow; the chest does not swell.
    EXPECT_DOUBLE_EQ(h->shadow->y, 2);
    EXPECT_DOUBLE_EQ(h->gfxList->y, -2);
    EXPECT_DOUBLE_EQ(h->spr->scale, 1);
}

TEST_F(HumanoidTest, TheScoutsArrowAndTheMagesBolt) {
    auto scout = place("Scout");
    scout->rangedAttackTimer = 0.6;
    scout->specificAnimation();
    EXPECT_FALSE(scout->arrow->visible);
    scout->rangedAttackTimer = 0.4;
    for (int i = 0; i < 60; ++i) scout->specificAnimation();
    EXPECT_TRUE(scout->arrow->visible);
    EXPECT_NEAR(scout->arrow->scale, 1, 1e-9); // shrunk from 1.5 and held at 1
    auto mage = place("Mage", 200, 100);
    for (double t : {0.6, 0.01, 0.005}) {
        mage->rangedAttackTimer = t;
        mage->specificAnimation();
        EXPECT_FALSE(mage->magicBolt->visible) << t;
    }
    mage->rangedAttackTimer = 0.3;
    mage->specificAnimation();
    EXPECT_TRUE(mage->magicBolt->visible);
    EXPECT_FALSE(mage->arrow->visible);
    // The bolt sits in the hand, 28 px up.
    struct Bolt {
        const char* dir;
        double x;
    };
    for (const Bolt& c : {Bolt{"left", -8}, Bolt{"right", -3}, Bolt{"up", -6}, Bolt{"down", -6}}) {
        mage->combat->dir = c.dir;
        mage->combatDir();
        EXPECT_DOUBLE_EQ(mage->magicBolt->x, c.x) << c.dir;
        EXPECT_DOUBLE_EQ(mage->magicBolt->y, -28) << c.dir;
    }
}

// --- The ambusher ----------------------------------------------------------------------------------------

TEST_F(HumanoidTest, AmbusherWaitsSpeaksOnlyInItsColumnAndFightsOnceStruck) {
    auto h = place("Mech Notor");
    auto& in = engine::input();
    // Waiting: an obstacle at full health that never swings, facing down with its weapons away.
    h->heart->HP = 1;
    h->combat->enemyCheck = true;
    h->update();
    EXPECT_EQ(h->type(), "solid");
    EXPECT_DOUBLE_EQ(h->heart->HP, h->maxHP);
    EXPECT_FALSE(h->combat->enemyCheck);
    EXPECT_EQ(h->combat->dir, "down");
    EXPECT_FALSE(h->weapon_01->visible);
    EXPECT_FALSE(h->weapon_02->visible);

    // A hero touching it from the side arms the touch, but it speaks only with the hero in its column.
    const double x = h->x, y = h->y; // the entry moved it 8 px right and down
    auto p = hero(x + 8, y);
    h->update();
    EXPECT_TRUE(h->mouseClick);
    h->update();
    scene()->updateLists();
    EXPECT_EQ(find<DialogueBox>(), nullptr);
    // A press elsewhere clears the touch; the touch never arms again, so the column alone does nothing.
    // The press counts where the pointer is (in level coordinates: screen plus camera).
    const engine::Point cam = engine::engine().camera;
    in.mouseMoved(-cam.x, -cam.y, 0, 0);
    in.mouseButtonEvent(engine::MouseButton::Left, true);
    in.sample();
    h->update();
    in.mouseButtonEvent(engine::MouseButton::Left, false);
    in.sample();
    EXPECT_FALSE(h->mouseClick);
    p->x = x, p->y = y + 14;
    Global::PlayerY = static_cast<int>(y + 14);
    h->update();
    scene()->updateLists();
    EXPECT_EQ(find<DialogueBox>(), nullptr);
    // A click on it arms it again, and the hero in its column opens the dialogue.
    in.mouseMoved(x - cam.x, y - 5 - cam.y, 0, 0);
    in.mouseButtonEvent(engine::MouseButton::Left, true);
    in.sample();
    h->update();
    in.mouseButtonEvent(engine::MouseButton::Left, false);
    in.sample();
    EXPECT_TRUE(h->beginHunter);
    EXPECT_FALSE(h->mouseClick);
    scene()->updateLists();
    DialogueBox* box = find<DialogueBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->DialogueTextString, "I found you...");

    // Speaking: still an obstacle, no swing.
    h->combat->enemyCheck = true;
    h->update();
    EXPECT_EQ(h->type(), "solid");
    EXPECT_FALSE(h->combat->enemyCheck);

    // Challenged: a foe again, still facing down with its weapons away; nearness does not alert it.
    scene()->remove(box);
    scene()->updateLists();
    h->update();
    EXPECT_EQ(h->type(), "enemy");
    EXPECT_FALSE(h->alerted);
    EXPECT_EQ(h->combat->dir, "down");
    EXPECT_FALSE(h->weapon_01->visible);

    // Fighting: struck, it is alerted, and the first time it walks both daggers show.
    scene()->remove(p.get());
    scene()->updateLists();
    h->heart->hit = true;
    h->update();
    EXPECT_TRUE(h->alerted);
    h->heart->hit = false;
    h->rangedAttackTimer = 1;
    h->update();
    EXPECT_TRUE(h->weapon_01->visible);
    EXPECT_TRUE(h->weapon_02->visible);

    // Dead: the death fall takes over and it is no obstacle.
    h->heart->death = true;
    h->update();
    EXPECT_EQ(h->type(), "");
    EXPECT_FALSE(h->weapon_01->visible);
}

TEST_F(HumanoidTest, DeathFallReachesTheLyingPoseInItsNinetyFirstUpdate) {
    auto h = place("Warlock");
    h->heart->death = true;
    const double helm0 = h->helm->y, chest0 = h->spr->y;
    struct Step {
        int update;
        double chestAngle, helmX;
    };
    // Angles: -0.1 for updates 2 to 50, -2 for 51 to 80, -1 for 81 to 90, -90 from 91 on.
    const Step steps[] = {{1, 0, 0},        {2, -0.1, 0},     {50, -4.9, 0},    {51, -6.9, 0.2},
                          {80, -64.9, 6.0}, {81, -65.9, 6.1}, {90, -74.9, 7.0}, {91, -90, 6},
                          {100, -90, 6},    {101, -90, 6},    {130, -90, 6}};
    int done = 0;
    for (const Step& s : steps) {
        while (done < s.update) {
            h->update();
            ++done;
        }
        SCOPED_TRACE(s.update);
        EXPECT_NEAR(h->spr->angle, s.chestAngle, 1e-9);
        EXPECT_NEAR(h->helm->x, s.helmX, 1e-9);
        if (s.update == 1) {
            EXPECT_DOUBLE_EQ(h->helm->y, helm0);
        }
        if (s.update == 50) {
            EXPECT_NEAR(h->spr->y, chest0 + 4.9, 1e-9);
        }
        if (s.update >= 91) {
            EXPECT_DOUBLE_EQ(h->boots->x, -1);
            EXPECT_DOUBLE_EQ(h->boots->y, -2);
            EXPECT_DOUBLE_EQ(h->helm->y, -4);
            EXPECT_DOUBLE_EQ(h->spr->y, -3);
            EXPECT_DOUBLE_EQ(h->boots->angle, -90);
        }
    }
    for (const auto& l :
         {h->cape, h->capeSide, h->arrow, h->magicBolt, h->shadow, h->weapon_01, h->weapon_02})
        EXPECT_FALSE(l->visible);
}

// --- Weapon motion ---------------------------------------------------------------------------------------

TEST_F(HumanoidTest, WeaponMotionBySwingPhase) {
    auto sword = place("Warlock"); // sword_04, b1 -8
    Combat& c = *sword->combat;
    auto phase = [&](bool prep, bool reset, double swing) {
        c.attackPrep = prep, c.attackReset = reset, c.attackSwing = swing;
    };
    // Facing left: wound back by 10 a call, then 65 -> 110 -> held at 100, then back by 5.
    c.dir = "left";
    phase(true, false, 0.9);
    sword->combatDir();
    sword->combatDir();
    EXPECT_DOUBLE_EQ(sword->weapon_01->angle, -20);
    EXPECT_DOUBLE_EQ(sword->weapon_01->y, -8.25);
    sword->weapon_01->angle = 65;
    phase(false, false, 0.3);
    sword->combatDir();
    EXPECT_DOUBLE_EQ(sword->weapon_01->angle, 110);
    EXPECT_DOUBLE_EQ(sword->weapon_01->y, -7.5);
    sword->combatDir();
    EXPECT_DOUBLE_EQ(sword->weapon_01->angle, 100);
    EXPECT_DOUBLE_EQ(sword->weapon_01->y, -7.5); // set, never added up
    phase(false, true, 0.9);
    sword->combatDir();
    EXPECT_DOUBLE_EQ(sword->weapon_01->angle, 95);
    EXPECT_FALSE(sword->weapon_01->flipped);
    // Facing up the swing stops at -25.
    c.dir = "up";
    sword->weapon_01->angle = 0;
    phase(false, false, 0.3);
    sword->combatDir();
    EXPECT_DOUBLE_EQ(sword->weapon_01->angle, -45);
    sword->combatDir();
    EXPECT_DOUBLE_EQ(sword->weapon_01->angle, -25);
    EXPECT_DOUBLE_EQ(sword->weapon_01->y, -9.2);
    // Facing down it is drawn unmirrored only at rest.
    c.dir = "down";
    sword->weapon_01->angle = 0;
    phase(false, true, 0.9);
    sword->combatDir();
    EXPECT_FALSE(sword->weapon_01->flipped);
    sword->weapon_01->angle = -45;
    sword->combatDir();
    EXPECT_TRUE(sword->weapon_01->flipped);
    EXPECT_DOUBLE_EQ(sword->weapon_01->angle, -40);
    EXPECT_DOUBLE_EQ(sword->weapon_02->x, 6);
    EXPECT_DOUBLE_EQ(sword->weapon_02->y, -8);

    // Daggers drop at the strike and hold low through the recovery.
    auto thief = place("Thief", 200, 100);
    Combat& t = *thief->combat;
    t.dir = "right";
    struct Dagger {
        bool prep, reset;
        double swing, y;
    };
    for (const Dagger& d : {Dagger{true, false, 0.9, -8}, Dagger{false, false, 0.3, 0},
                            Dagger{false, true, 0.3, 0}, Dagger{false, true, 0.9, -4}}) {
        t.attackPrep = d.prep, t.attackReset = d.reset, t.attackSwing = d.swing;
        thief->combatDir();
        EXPECT_DOUBLE_EQ(thief->weapon_01->y, d.y);
        EXPECT_DOUBLE_EQ(thief->weapon_02->y, d.y);
    }
    EXPECT_DOUBLE_EQ(thief->weapon_01->x, -3);
    EXPECT_DOUBLE_EQ(thief->weapon_02->x, 7);

    // An unswung two-hander facing right, and facing left.
    auto heavy = place("Blood Mask", 300, 100);
    Combat& g = *heavy->combat;
    g.attackPrep = false, g.attackReset = true, g.attackSwing = 0.9;
    g.dir = "right";
    heavy->combatDir();
    EXPECT_DOUBLE_EQ(heavy->weapon_01->x, -3);
    EXPECT_DOUBLE_EQ(heavy->weapon_01->y, -5);
    EXPECT_TRUE(heavy->weapon_01->flipped);
    EXPECT_DOUBLE_EQ(heavy->weapon_01->originX, 2);
    EXPECT_DOUBLE_EQ(heavy->weapon_01->originY, 26 / 1.1);
    g.dir = "left";
    heavy->combatDir();
    EXPECT_DOUBLE_EQ(heavy->weapon_01->x, 2);
    EXPECT_FALSE(heavy->weapon_01->flipped);
    EXPECT_DOUBLE_EQ(heavy->weapon_01->originX, 20 / 1.1);
    // Swung, it keeps the height it started from: wind-up by 5, strike by 45.
    g.attackReset = false, g.attackPrep = true;
    heavy->combatDir();
    EXPECT_DOUBLE_EQ(heavy->weapon_01->angle, -5);
    heavy->weapon_01->y = -20;
    heavy->combatDir();
    EXPECT_DOUBLE_EQ(heavy->weapon_01->y, -20);
}

TEST_F(HumanoidTest, StunnedItStraightensItsWeaponExceptABow) {
    auto sword = place("Warlock");
    auto scout = place("Scout", 200, 100);
    for (auto* h : {sword.get(), scout.get()}) {
        h->combat->dir = "down";
        h->combatDir();
        h->weapon_01->angle = 30;
        h->weapon_01->x = 11;
        h->heart->stunned = true;
        h->update();
        EXPECT_DOUBLE_EQ(h->weapon_01->x, 11) << h->enemyName; // the pose is frozen
    }
    EXPECT_DOUBLE_EQ(sword->weapon_01->angle, 0);
    EXPECT_DOUBLE_EQ(scout->weapon_01->angle, 30);
}

} // namespace
