// The shipped boss floors: each arena's "noenemy" gate stays shut while its boss waits, greets and
// fights, whatever collision type the boss carries, and opens once the boss has died and left the scene;
// nor does the random population come while a boss stands there.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>

#include "Assets.h"
#include "FX/DialogueBox.h"
#include "GameFixture.h"
#include "character/Player.h"
#include "enemies/Enemy.h"
#include "engine/input/Input.h"
#include "mechanics/Door.h"
#include "mechanics/Heart.h"

namespace {

struct Floor {
    const char* level;
    const char* theme;
    const char* boss; // the class the floor's boss element makes under that theme
};
void PrintTo(const Floor& f, std::ostream* os) {
    *os << f.level << " under " << f.theme;
}

class BossFloor : public GameFixture, public ::testing::WithParamInterface<Floor> {
  protected:
    // The floor from the registry, entered with the theme, the hero beside the way in and unkillable.
    void SetUp() override {
        GameFixture::SetUp();
        const Floor& f = GetParam();
        const auto doc = Assets::text(f.level);
        ASSERT_TRUE(doc) << f.level;
        addLevel(f.level, std::string(*doc));
        PlayerStats::tileMap = f.theme;
        enter(f.level);
        hero().heart->HP = hero().heart->MaxHP = 1e9;
        for (Door* d : all<Door>())
            if (d->OpenWith == "noenemy") gate_ = d;
        for (Enemy* e : all<Enemy>())
            if (className(*e) == f.boss) boss_ = e;
    }
    Player& hero() { return *world()->player; }
    static std::string className(const Enemy& e) {
        const std::string mangled = typeid(e).name(); // "6Wizard"
        return mangled.substr(mangled.find_first_not_of("0123456789"));
    }
    // Frames in which the gate must stay shut; false at the first that opens it.
    bool shutFor(int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            if (gate_->type() != "solid") return false;
        }
        return true;
    }

    Door* gate_ = nullptr;
    Enemy* boss_ = nullptr;
};

TEST_P(BossFloor, TheGateHoldsUntilTheBossHasFallenAndGone) {
    ASSERT_TRUE(gate_);
    ASSERT_TRUE(boss_) << GetParam().boss;
    const std::shared_ptr<engine::Entity> boss = scene()->shared(boss_); // held past its removal
    auto phase = [&] { return std::string(boss_->bossPhase()); };
    auto othersOut = [&] {
        for (Enemy* e : all<Enemy>())
            if (e != boss_) e->removeWithCompanions();
    };
    othersOut(); // nothing else of type "enemy": the boss alone keeps the room
    EXPECT_TRUE(shutFor(60)) << "waiting";

    // The greeting: clicked, with the hero in line below it; the boss is "solid" under the box.
    hero().x = Global::MouseX = boss_->x;
    hero().y = Global::MouseY = boss_->y + 60;
    boss_->mouseClick = true;
    int greeting = 0;
    for (int i = 0; i < 600 && (phase() == "waiting" || phase() == "greeting"); ++i) {
        ASSERT_TRUE(shutFor(1)) << "greeting frame " << greeting << ", the boss of type " << boss_->type();
        greeting += phase() == "greeting";
    }
    ASSERT_GT(greeting, 0) << "no greeting";
    ASSERT_NE(phase(), "greeting");

    // The fight, then the boss overlapping the hero ("none") and standing as under a box ("solid").
    EXPECT_TRUE(shutFor(60)) << "fighting";
    for (const char* type : {"none", "solid"}) {
        boss_->setType(type);
        EXPECT_TRUE(shutFor(1)) << "the boss of type " << type;
    }

    // The kill: shut through the death show, open once the boss has left (and its summons with it).
    boss_->heart->HP = 0;
    boss_->heart->death = true;
    for (int show = 0; boss->scene() && show < 2000; ++show) {
        ASSERT_EQ(gate_->type(), "solid") << "death show frame " << show;
        frames(1);
    }
    ASSERT_FALSE(boss->scene()) << "the boss never left";
    othersOut();
    EXPECT_FALSE(shutFor(40)) << "the gate stays shut after the boss has gone";
    EXPECT_EQ(gate_->type(), "");
}

// The seven families' arenas, each under the theme whose boss it holds, and the dark world's hall.
INSTANTIATE_TEST_SUITE_P(
    Arenas, BossFloor,
    ::testing::Values(Floor{"l01_20", "TILES_01", "Wizard"}, Floor{"l02_20", "TILES_02", "SoulCollector"},
                      Floor{"l03_20", "TILES_03", "SkeletonKing"}, Floor{"l04_22", "TILES_04", "FireNobGlob"},
                      Floor{"l05_22", "TILES_05", "LavaHydra"},
                      Floor{"l06_23", "TILES_06", "Leontocephaline"},
                      Floor{"l07_23", "TILES_07", "Yaldabaoth"}, Floor{"dw_c09", "TILES_01", "Demiurge"}),
    [](const ::testing::TestParamInfo<Floor>& i) { return std::string(i.param.boss); });

// The final boss's hall: a hero who comes down the stairs and walks straight at the Demiurge greets it,
// so its fight can begin (it once stood where the hero walked into its side and no greeting could ever
// start).
class DemiurgeHall : public GameFixture {};

TEST_F(DemiurgeHall, AHeroFromTheStairsWalksAtTheBossAndGreetsIt) {
    const auto doc = Assets::text("dw_c09");
    ASSERT_TRUE(doc);
    const std::string text(*doc);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m,
                                  std::regex(R"re(<entrance x="(\d+)" y="(\d+)" fromExit="ow_demon_03-)re")));
    addLevel("dw_c09", text);
    enter("dw_c09");
    Enemy* boss = nullptr;
    for (Enemy* e : all<Enemy>())
        if (e->boss) boss = e;
    ASSERT_TRUE(boss);
    Player& hero = *world()->player;
    hero.x = Global::MouseX = std::stoi(m[1]);
    hero.y = Global::MouseY = std::stoi(m[2]);
    frames(2);
    engine::input().keyEvent(engine::Key::Left, true);
    for (int i = 0; i < 120 && std::string(boss->bossPhase()) == "waiting"; ++i) frames(1);
    engine::input().keyEvent(engine::Key::Left, false);
    EXPECT_EQ(std::string(boss->bossPhase()), "greeting")
        << "the hero stopped at (" << hero.x << ", " << hero.y << ")";
}

} // namespace
