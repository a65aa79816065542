#include "scripts/Factory.h"

#include <unordered_map>

#include "engine/Log.h"
#include "environment/Torch.h"
#include "mechanics/PickupStats.h"
#include "scripts/LevelDocument.h"

namespace factory {
namespace {

// What a maker reads from its element: whole numbers cut toward zero, texts as written, 0 and "" when
// the attribute is missing (a kind made without an element reads every attribute as missing).
std::int32_t whole(const Spot& s, const char* attribute) {
    return LevelDocument::number(s.node, attribute);
}
std::string text(const Spot& s, const char* attribute) {
    return LevelDocument::text(s.node, attribute);
}

template <typename T, typename... Args> std::shared_ptr<engine::Entity> made(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

constexpr Maker notYet = nullptr;

// One row per class. A row whose maker is `notYet` names a class of the game that is still to come.
// clang-format off
const std::vector<Kind> kTable = {
    // World objects of the level documents
    {"MoveableBlock",     notYet},
    {"MoveableBlock_02",  notYet},
    {"TriggerPlate",      notYet},
    {"TriggerPlate_Key",  notYet},
    {"LandMark",          notYet},
    // The placed shrine brings the rest of its row.
    {"PickupStats",       [](const Spot& s) { return made<PickupStats>(s.x, s.y, "int"); }},
    {"DungeonEntrance",   notYet},
    {"starGate",          notYet},
    {"Tree",              notYet},
    {"Torch",             [](const Spot& s) { return made<Torch>(s.x, s.y, text(s, "dir"), whole(s, "torchtype")); }},
    {"CampFire",          notYet},
    {"Merchant",          notYet},
    {"Buda",              notYet},
    {"Deer",              notYet},
    {"Blacksmith",        notYet},
    {"Devil",             notYet},
    {"WifeStatue",        notYet},
    {"Wife",              notYet},
    {"TreasureBox",       notYet},
    {"Keys",              notYet},
    {"Exit",              notYet},
    {"Door",              notYet},
    {"GhostEgg",          notYet},
    {"Crate",             notYet},
    {"Metatrons_Cube_01", notYet},
    {"BossGaurd",         notYet},
    // World objects of the spawners and the play scene
    {"Debris",            notYet},
    {"Wife_02",           notYet},
    // The armed human, built with its name
    {"Humanoid",          notYet},
    // Ordinary kinds and mini-bosses
    {"Boss_Rogue",        notYet},
    {"Boss_Knight",       notYet},
    {"GhostBlob",         notYet},
    {"Boss_GhostBlob",    notYet},
    {"Evil_Spirit",       notYet},
    {"Boss_Evil_Spirit",  notYet},
    {"BlueGhost",         notYet},
    {"Boss_BlueGhost",    notYet},
    {"Zombie",            notYet},
    {"Boss_Zombie",       notYet},
    {"SkelKnight",        notYet},
    {"Boss_SkelKnight",   notYet},
    {"SkelArcher",        notYet},
    {"Boss_SkelArcher",   notYet},
    {"Necro",             notYet},
    {"Boss_Necro",        notYet},
    {"Tick",              notYet},
    {"Boss_Tick",         notYet},
    {"Snake",             notYet},
    {"Boss_Snake",        notYet},
    {"Eyetob",            notYet},
    {"Boss_Eyetob",       notYet},
    {"Ghost",             notYet},
    {"Boss_Ghost",        notYet},
    {"LavaWorm",          notYet},
    {"Boss_LavaWorm",     notYet},
    {"LavaFat",           notYet},
    {"Boss_LavaFat",      notYet},
    {"LavaDino",          notYet},
    {"DemonKnight",       notYet},
    {"Boss_DemonKnight",  notYet},
    {"Demon",             notYet},
    {"Shades",            notYet},
    {"Fetus",             notYet},
    {"DemonMystic",       notYet},
    {"Beast",             notYet},
    {"Boss_Beast",        notYet},
    {"Slave",             notYet},
    {"Boss_Slave",        notYet},
    {"Slime",             notYet},
    {"Spirit_01",         notYet},
    {"Boss_Spirit",       notYet},
    {"Shroom",            notYet},
    {"BlackGhost",        notYet},
    {"IceKnight",         notYet},
    {"SkelMinion",        notYet},
    {"SkelMinion_02",     notYet},
    {"SandGhost",         notYet},
    {"GhostBaby",         notYet},
    {"Phantom",           notYet},
    {"Corpse",            notYet},
    {"Fiend",             notYet},
    {"Boss_Fiend",        notYet},
    {"Gollum",            notYet},
    {"Demiurge",          notYet},
    {"Baphomet",          notYet},
    // Bosses
    {"Wizard",            notYet},
    {"SoulCollector",     notYet},
    {"SkeletonKing",      notYet},
    {"FireNobGlob",       notYet},
    {"LavaHydra",         notYet},
    {"Leontocephaline",   notYet},
    {"Yaldabaoth",        notYet},
};
// clang-format on

} // namespace

const std::vector<Kind>& kinds() {
    return kTable;
}

const Kind* find(std::string_view cls) {
    static const std::unordered_map<std::string_view, const Kind*> index = [] {
        std::unordered_map<std::string_view, const Kind*> m;
        for (const Kind& k : kTable) m.emplace(k.cls, &k); // a second row of a name is never found
        return m;
    }();
    const auto it = index.find(cls);
    return it == index.end() ? nullptr : it->second;
}

bool built(std::string_view cls) {
    const Kind* k = find(cls);
    return k && k->make;
}

std::shared_ptr<engine::Entity> make(std::string_view cls, const Spot& spot) {
    const Kind* k = find(cls);
    if (!k) {
        engine::log::error("factory: \"", cls, "\" is no kind of object; nothing is made at (", spot.x, ", ",
                           spot.y, ")");
        return nullptr;
    }
    return k->make ? k->make(spot) : nullptr;
}

} // namespace factory
