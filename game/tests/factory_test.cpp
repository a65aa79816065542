// The factory: every name the loader and the enemy table hand it is a kind, each kind has one row and
// builds, and a name that is no kind makes nothing without failing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameFixture.h"
#include "Objects.h" // the level check's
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
        EXPECT_NE(k.make, nullptr) << k.cls;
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

// A name that the loader does not read makes nothing in the game: the level check reports it as a fault
// of the document, so the two must agree on the names.
TEST(Factory, TheLevelCheckKnowsExactlyTheElementsTheLoaderReads) {
    std::set<std::pair<std::string, std::string>> loader, check;
    for (const Level::Rule& rule : Level::rules()) loader.emplace(rule.container, rule.element);
    for (const auto& [container, element] : levelcheck::knownElements())
        check.emplace(std::string(container), std::string(element));
    EXPECT_EQ(loader, check);
    EXPECT_FALSE(levelcheck::knownElement("entities", "dragon"));
}

TEST(Factory, ANameThatIsNoKindMakesNothingAndSaysSo) {
    std::vector<std::string> lines;
    engine::log::setObserver([&](engine::log::Level, const std::string& line) { lines.push_back(line); });
    for (const char* name : {"", "zombie", "Zombie ", "NoSuchThing"}) {
        lines.clear();
        EXPECT_EQ(factory::make(name, {4, 5}), nullptr) << name;
        EXPECT_EQ(lines.size(), 1u) << name;
    }
    engine::log::setObserver(nullptr);
}

} // namespace
