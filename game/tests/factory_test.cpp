// The factory: every name the loader and the enemy table hand it is a kind (built, or known and still to
// come), each kind has one row, and a name that is no kind makes nothing without failing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameFixture.h"
#include "engine/Log.h"
#include "scripts/EnemyTable.h"
#include "scripts/Factory.h"

namespace {

// The loader's elements in the order of its pass, as the level documents name them.
// clang-format off
const char* const kLoaderElements[] = {
    "moveable_block", "triggertile", "triggerkey", "debris", "landmark", "displayName", "stats",
    "dungeonentrance", "stargate", "tree", "torchlight", "campfire", "merchant", "buda", "deer",
    "blacksmith", "devil", "wifegrave", "wife", "wife_02", "randomtreasure", "treasure", "key", "bosskey",
    "exit", "exit_random", "exit_ow", "exit_dungeon", "exit_house",
    "door",
    "entrance",
    "knight", "blueknight", "goldknight", "castleknight", "warlock", "wanderer", "beggar", "thief",
    "scout", "mage", "shade", "demon", "demonknight", "fetus", "demonmystic", "zombie", "zombieboss",
    "blueghost", "lostsoul", "evilspirit", "spirit", "blackghost", "phantom", "iceknight", "ghostblob",
    "skelminion", "skelknight", "skelknightboss", "skelarcher", "necro", "necroboss", "eyetob", "tick",
    "ghost", "snake", "lavaworm", "ghostbaby", "sandghost", "fiendboss", "ghostblobboss", "ghostegg",
    "crate", "metatronscube", "soulcollector", "skeletonking", "gollum", "wizard", "firenobglob",
    "leontocephaline", "demiurge"};

// Every enemy class the world builds by name: the table's kinds, the guardians, the element-made
// enemies, the summons, the risen corpse and the bosses.
const char* const kEnemyClasses[] = {
    "Humanoid", "Boss_Rogue", "Boss_Knight", "GhostBlob", "Boss_GhostBlob", "Evil_Spirit",
    "Boss_Evil_Spirit", "BlueGhost", "Boss_BlueGhost", "Zombie", "Boss_Zombie", "SkelKnight",
    "Boss_SkelKnight", "SkelArcher", "Boss_SkelArcher", "Necro", "Boss_Necro", "Tick", "Boss_Tick",
    "Snake", "Boss_Snake", "Eyetob", "Boss_Eyetob", "Ghost", "Boss_Ghost", "LavaWorm", "Boss_LavaWorm",
    "LavaFat", "Boss_LavaFat", "LavaDino", "DemonKnight", "Boss_DemonKnight", "Demon", "Shades", "Fetus",
    "DemonMystic", "Beast", "Boss_Beast", "Slave", "Boss_Slave", "Slime", "Spirit_01", "Boss_Spirit",
    "Shroom", "BlackGhost", "IceKnight", "SkelMinion", "SkelMinion_02", "SandGhost", "GhostBaby",
    "Phantom", "Boss_Fiend", "Gollum", "Demiurge", "Corpse", "Fiend", "Baphomet",
    "Wizard", "SoulCollector", "SkeletonKing", "FireNobGlob", "LavaHydra", "Leontocephaline", "Yaldabaoth"};
// clang-format on

TEST(Factory, EachKindHasOneRow) {
    std::set<std::string_view> seen;
    for (const factory::Kind& k : factory::kinds()) {
        EXPECT_FALSE(k.cls.empty());
        EXPECT_TRUE(seen.insert(k.cls).second) << k.cls << " has two rows";
    }
}

TEST(Factory, EveryNameTheLoaderAndTheEnemyTableUseIsAKind) {
    // The pass visits every element name, in order.
    std::vector<std::string> pass;
    for (const Level::Rule& rule : Level::rules()) pass.push_back(rule.element);
    EXPECT_EQ(pass, std::vector<std::string>(std::begin(kLoaderElements), std::end(kLoaderElements)));

    // What those elements make, with the classes their rules choose.
    std::set<std::string> named = {"MoveableBlock", "MoveableBlock_02", "BossGaurd"};
    for (const Level::Rule& rule : Level::rules())
        if (*rule.cls) named.insert(rule.cls);
    for (std::string_view boss : Level::bosses) named.insert(std::string(boss));
    for (int theme = 1; theme <= 7; ++theme)
        for (int b : {0, 91})
            for (int e = 0; e < 100; ++e)
                for (const EnemyKind& k : enemytable::kinds(theme, b, e)) named.insert(std::string(k.cls));
    named.insert(std::begin(kEnemyClasses), std::end(kEnemyClasses));
    for (const std::string& cls : named) EXPECT_NE(factory::find(cls), nullptr) << cls << " is no kind";
}

TEST(Factory, ANameThatIsNoKindMakesNothingAndSaysSo) {
    std::vector<std::string> lines;
    engine::log::setObserver([&](engine::log::Level, const std::string& line) { lines.push_back(line); });
    for (const char* name : {"", "zombie", "Zombie ", "NoSuchThing"}) {
        lines.clear();
        EXPECT_EQ(factory::make(name, {4, 5}), nullptr) << name;
        EXPECT_EQ(lines.size(), 1u) << name;
    }
    // A kind still to come makes nothing, quietly: its caller reports it.
    lines.clear();
    for (const factory::Kind& k : factory::kinds())
        if (!factory::built(k.cls)) {
            EXPECT_EQ(factory::make(k.cls, {4, 5}), nullptr) << k.cls;
            break;
        }
    EXPECT_TRUE(lines.empty());
    engine::log::setObserver(nullptr);
}

using FactoryLoad = GameFixture;

TEST_F(FactoryLoad, SkippedKindsAreLoggedOncePerLevelLoad) {
    // Two elements of the first kind still to come and one of the next, whichever kinds those are now.
    std::vector<const Level::Rule*> later;
    for (const Level::Rule& r : Level::rules()) {
        if (!*r.cls || factory::built(r.cls)) continue;
        if (later.empty() || later.back()->cls != std::string_view(r.cls)) later.push_back(&r);
        if (later.size() == 2) break;
    }
    if (later.size() < 2) GTEST_SKIP() << "every kind the documents name is built";
    auto element = [](const Level::Rule& r, int x) {
        return "<" + std::string(r.element) + " x=\"" + std::to_string(x) + "\" y=\"0\"/>";
    };
    LevelXml xml;
    for (const Level::Rule* r : later) {
        const std::string one = element(*r, 0) + (r == later[0] ? element(*r, 8) : "");
        const std::string_view c = r->container;
        if (c == "exits")
            xml.exit(one);
        else if (c == "doors")
            xml.door(one);
        else
            xml.entity(one);
    }
    addLevel("ow_c09", xml.str());
    boot();
    std::vector<std::string> lines;
    engine::log::setObserver([&](engine::log::Level, const std::string& line) {
        if (line.find("not part of the game yet") != std::string::npos) lines.push_back(line);
    });
    GameWorld& world = enter("ow_c09");
    engine::log::setObserver(nullptr);
    EXPECT_EQ(world.level->skipped.size(), 3u);
    ASSERT_EQ(lines.size(), 1u);
    const std::string counts = "3 objects skipped, their classes are not part of the game yet (2 " +
                               std::string(later[0]->cls) + ", 1 " + later[1]->cls + ")";
    EXPECT_NE(lines[0].find(counts), std::string::npos) << lines[0];
}

} // namespace
