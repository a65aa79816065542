// The factory: every name the loader and the enemy table hand it is a kind, each kind has one row and
// builds what its name says, a name that is no kind makes nothing without failing, and the queries by
// name answer as the scene's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

#include "GameFixture.h"
#include "Objects.h" // the level check's
#include "engine/Log.h"
#include "scripts/EnemyTable.h"
#include "scripts/Factory.h"

namespace {

std::string className(const std::type_info& t) {
#if defined(__GNUG__)
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 ? name.get() : t.name();
#else
    std::string n = t.name(); // "class Zombie"
    return n.substr(n.find(' ') + 1);
#endif
}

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

using FactoryInPlay = GameFixture;

// A query by name asks about the class of that name's row: a row named for one class that built another
// would answer for the wrong one.
TEST_F(FactoryInPlay, EveryRowBuildsTheClassItIsNamedFor) {
    boot();
    for (const factory::Kind& k : factory::kinds()) {
        const auto made = k.make({40, 40});
        ASSERT_NE(made, nullptr) << k.cls;
        EXPECT_EQ(className(typeid(*made)), k.cls);
    }
}

TEST_F(FactoryInPlay, QueriesByNameAnswerAsTheScenesOwn) {
    addLevel("ow_c09", LevelXml().str());
    GameWorld& w = enter("ow_c09");
    std::vector<std::string> errors;
    engine::log::setObserver([&](engine::log::Level l, const std::string& line) {
        if (l == engine::log::Level::Error) errors.push_back(line);
    });
    ASSERT_NE(factory::add(w, "Boss_Spirit", {60, 60}), nullptr); // a Spirit_01 of its own class
    EXPECT_FALSE(factory::has(w, "Spirit_01")) << "not before the adding step";
    w.updateLists();
    struct Case {
        const char* cls;
        bool has;
        int count;
    };
    const Case cases[] = {
        {"Boss_Spirit", true, 1}, {"Spirit_01", true, 0}, {"Zombie", false, 0}, {"Spirit", false, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(factory::has(w, c.cls), c.has) << c.cls;
        EXPECT_EQ(factory::count(w, c.cls), c.count) << c.cls;
    }
    engine::log::setObserver(nullptr);
    ASSERT_EQ(errors.size(), 1u) << "the name that is no kind, once";
    EXPECT_NE(errors[0].find("\"Spirit\""), std::string::npos) << errors[0];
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
