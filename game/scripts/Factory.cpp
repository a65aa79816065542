#include "scripts/Factory.h"

#include <unordered_map>

#include "NPC/Blacksmith.h"
#include "NPC/Buda.h"
#include "NPC/Deer.h"
#include "NPC/Devil.h"
#include "NPC/Merchant.h"
#include "NPC/Wife.h"
#include "NPC/WifeStatue.h"
#include "NPC/Wife_02.h"
#include "enemies/Corpse.h"
#include "enemies/Fiend.h"
#include "enemies/bosses/Baphomet.h"
#include "enemies/bosses/Demiurge.h"
#include "enemies/bosses/FireNobGlob.h"
#include "enemies/bosses/Gollum.h"
#include "enemies/bosses/LavaHydra.h"
#include "enemies/bosses/Leontocephaline.h"
#include "enemies/bosses/SkeletonKing.h"
#include "enemies/bosses/SoulCollector.h"
#include "enemies/bosses/Wizard.h"
#include "enemies/bosses/Yaldabaoth.h"
#include "enemies/level_01/Humanoid.h"
#include "enemies/level_02/BlueGhost.h"
#include "enemies/level_02/Evil_Spirit.h"
#include "enemies/level_02/GhostBlob.h"
#include "enemies/level_03/Necro.h"
#include "enemies/level_03/SkelArcher.h"
#include "enemies/level_03/SkelKnight.h"
#include "enemies/level_03/SkelMinion.h"
#include "enemies/level_03/Zombie.h"
#include "enemies/level_04/Eyetob.h"
#include "enemies/level_04/Ghost.h"
#include "enemies/level_04/GhostBaby.h"
#include "enemies/level_04/Snake.h"
#include "enemies/level_04/Tick.h"
#include "enemies/level_05/LavaDino.h"
#include "enemies/level_05/LavaFat.h"
#include "enemies/level_05/LavaWorm.h"
#include "enemies/level_06/Demon.h"
#include "enemies/level_06/DemonKnight.h"
#include "enemies/level_06/DemonMystic.h"
#include "enemies/level_06/Fetus.h"
#include "enemies/level_06/Shades.h"
#include "enemies/level_07/Beast.h"
#include "enemies/level_07/Slave.h"
#include "enemies/level_07/Slime.h"
#include "enemies/mini_boss/Boss_Beast.h"
#include "enemies/mini_boss/Boss_BlueGhost.h"
#include "enemies/mini_boss/Boss_DemonKnight.h"
#include "enemies/mini_boss/Boss_Evil_Spirit.h"
#include "enemies/mini_boss/Boss_Eyetob.h"
#include "enemies/mini_boss/Boss_Fiend.h"
#include "enemies/mini_boss/Boss_Ghost.h"
#include "enemies/mini_boss/Boss_GhostBlob.h"
#include "enemies/mini_boss/Boss_Knight.h"
#include "enemies/mini_boss/Boss_LavaFat.h"
#include "enemies/mini_boss/Boss_LavaWorm.h"
#include "enemies/mini_boss/Boss_Necro.h"
#include "enemies/mini_boss/Boss_Rogue.h"
#include "enemies/mini_boss/Boss_SkelArcher.h"
#include "enemies/mini_boss/Boss_SkelKnight.h"
#include "enemies/mini_boss/Boss_Slave.h"
#include "enemies/mini_boss/Boss_Snake.h"
#include "enemies/mini_boss/Boss_Spirit.h"
#include "enemies/mini_boss/Boss_Tick.h"
#include "enemies/mini_boss/Boss_Zombie.h"
#include "enemies/overworld/BlackGhost.h"
#include "enemies/overworld/IceKnight.h"
#include "enemies/overworld/Phantom.h"
#include "enemies/overworld/SandGhost.h"
#include "enemies/overworld/Shroom.h"
#include "enemies/overworld/Spirit_01.h"
#include "engine/Log.h"
#include "environment/BossGaurd.h"
#include "environment/Crate.h"
#include "environment/Debris.h"
#include "environment/DungeonEntrance.h"
#include "environment/GhostEgg.h"
#include "environment/LandMark.h"
#include "environment/Metatrons_Cube_01.h"
#include "environment/MoveableBlock.h"
#include "environment/MoveableBlock_02.h"
#include "environment/Torch.h"
#include "environment/Tree.h"
#include "environment/TriggerPlate.h"
#include "environment/TriggerPlate_Key.h"
#include "environment/starGate.h"
#include "mechanics/CampFire.h"
#include "mechanics/Door.h"
#include "mechanics/Exit.h"
#include "mechanics/Keys.h"
#include "mechanics/PickupStats.h"
#include "mechanics/TreasureBox.h"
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

// The five exit elements: a random dungeon entry names its theme and way out; the others a level.
std::shared_ptr<engine::Entity> exitFrom(const Spot& s) {
    const std::string_view element = s.node.name();
    if (element == "exit_random")
        return made<Exit>(s.x, s.y, "", text(s, "toEntrance"), text(s, "stairs"), true, text(s, "tileMap"),
                          text(s, "exit"));
    return made<Exit>(s.x, s.y, text(s, "levelName"), text(s, "toEntrance"), text(s, "stairs"), false, "",
                      element == "exit_dungeon" ? text(s, "exitName") : "");
}

// One row per class.
// clang-format off
const std::vector<Kind> kTable = {
    // World objects of the level documents
    {"MoveableBlock",     [](const Spot& s) { return made<MoveableBlock>(s.x, s.y, text(s, "movetype"), whole(s, "leveltype")); }},
    {"MoveableBlock_02",  [](const Spot& s) { return made<MoveableBlock_02>(s.x, s.y, text(s, "movetype"), whole(s, "leveltype")); }},
    {"TriggerPlate",      [](const Spot& s) { return made<TriggerPlate>(s.x, s.y); }},
    {"TriggerPlate_Key",  [](const Spot& s) { return made<TriggerPlate_Key>(s.x, s.y, whole(s, "number")); }},
    {"LandMark",          [](const Spot& s) { return made<LandMark>(s.x, s.y, whole(s, "statueType")); }},
    // The placed shrine brings the rest of its row.
    {"PickupStats",       [](const Spot& s) { return made<PickupStats>(s.x, s.y, "int"); }},
    {"DungeonEntrance",   [](const Spot& s) { return made<DungeonEntrance>(s.x, s.y); }},
    {"starGate",          [](const Spot& s) { return made<starGate>(s.x, s.y); }},
    {"Tree",              [](const Spot& s) { return made<Tree>(s.x, s.y, whole(s, "frame")); }},
    {"Torch",             [](const Spot& s) { return made<Torch>(s.x, s.y, text(s, "dir"), whole(s, "torchtype")); }},
    {"CampFire",          [](const Spot& s) { return made<CampFire>(s.x, s.y, whole(s, "firetype")); }},
    {"Merchant",          [](const Spot& s) { return made<Merchant>(s.x, s.y, text(s, "NPCType"), text(s, "NPCDialogue")); }},
    {"Buda",              [](const Spot& s) { return made<Buda>(s.x, s.y, text(s, "NPCType"), text(s, "NPCDialogue")); }},
    {"Deer",              [](const Spot& s) { return made<Deer>(s.x, s.y, text(s, "NPCType"), text(s, "NPCDialogue")); }},
    {"Blacksmith",        [](const Spot& s) { return made<Blacksmith>(s.x, s.y, text(s, "NPCType"), text(s, "NPCDialogue")); }},
    {"Devil",             [](const Spot& s) { return made<Devil>(s.x, s.y, text(s, "NPCType"), text(s, "NPCDialogue")); }},
    {"WifeStatue",        [](const Spot& s) { return made<WifeStatue>(s.x, s.y); }},
    {"Wife",              [](const Spot& s) { return made<Wife>(s.x, s.y, text(s, "NPCDialogue")); }},
    {"TreasureBox",       [](const Spot& s) { return made<TreasureBox>(s.x, s.y, text(s, "itemID"), text(s, "store"), text(s, "droptype"), s.number); }},
    {"Keys",              [](const Spot& s) { return made<Keys>(s.x, s.y, whole(s, "number"), text(s, "droptype"), std::string_view(s.node.name()) == "bosskey"); }},
    {"Exit",              exitFrom},
    {"Door",              [](const Spot& s) { return made<Door>(s.x, s.y, text(s, "type"), text(s, "openwith"), whole(s, "key"), text(s, "bossdoor"), text(s, "open"), text(s, "broken")); }},
    {"GhostEgg",          [](const Spot& s) { return made<GhostEgg>(s.x, s.y); }},
    {"Crate",             [](const Spot& s) { return made<Crate>(s.x, s.y, whole(s, "type"), s.number); }},
    {"Metatrons_Cube_01", [](const Spot& s) { return made<Metatrons_Cube_01>(s.x, s.y); }},
    {"BossGaurd",         [](const Spot& s) { return made<BossGaurd>(s.x, s.y); }},
    // World objects of the spawners and the play scene
    {"Debris",            [](const Spot& s) { return made<Debris>(s.x, s.y); }},
    {"Wife_02",           [](const Spot& s) { return made<Wife_02>(s.x, s.y); }},
    // The armed human, built with its name
    {"Humanoid", [](const Spot& s) { return made<Humanoid>(s.x, s.y, std::string(s.name)); }},
    // Ordinary kinds and mini-bosses
    {"Boss_Rogue", [](const Spot& s) { return made<Boss_Rogue>(s.x, s.y); }},
    {"Boss_Knight", [](const Spot& s) { return made<Boss_Knight>(s.x, s.y); }},
    {"GhostBlob", [](const Spot& s) { return made<GhostBlob>(s.x, s.y); }},
    {"Boss_GhostBlob", [](const Spot& s) { return made<Boss_GhostBlob>(s.x, s.y); }},
    {"Evil_Spirit", [](const Spot& s) { return made<Evil_Spirit>(s.x, s.y); }},
    {"Boss_Evil_Spirit", [](const Spot& s) { return made<Boss_Evil_Spirit>(s.x, s.y); }},
    {"BlueGhost", [](const Spot& s) { return made<BlueGhost>(s.x, s.y); }},
    {"Boss_BlueGhost", [](const Spot& s) { return made<Boss_BlueGhost>(s.x, s.y); }},
    {"Zombie", [](const Spot& s) { return made<Zombie>(s.x, s.y); }},
    {"Boss_Zombie", [](const Spot& s) { return made<Boss_Zombie>(s.x, s.y); }},
    {"SkelKnight", [](const Spot& s) { return made<SkelKnight>(s.x, s.y); }},
    {"Boss_SkelKnight", [](const Spot& s) { return made<Boss_SkelKnight>(s.x, s.y); }},
    {"SkelArcher", [](const Spot& s) { return made<SkelArcher>(s.x, s.y); }},
    {"Boss_SkelArcher", [](const Spot& s) { return made<Boss_SkelArcher>(s.x, s.y); }},
    {"Necro", [](const Spot& s) { return made<Necro>(s.x, s.y); }},
    {"Boss_Necro", [](const Spot& s) { return made<Boss_Necro>(s.x, s.y); }},
    {"Tick", [](const Spot& s) { return made<Tick>(s.x, s.y); }},
    {"Boss_Tick", [](const Spot& s) { return made<Boss_Tick>(s.x, s.y); }},
    {"Snake", [](const Spot& s) { return made<Snake>(s.x, s.y); }},
    {"Boss_Snake", [](const Spot& s) { return made<Boss_Snake>(s.x, s.y); }},
    {"Eyetob", [](const Spot& s) { return made<Eyetob>(s.x, s.y); }},
    {"Boss_Eyetob", [](const Spot& s) { return made<Boss_Eyetob>(s.x, s.y); }},
    {"Ghost", [](const Spot& s) { return made<Ghost>(s.x, s.y); }},
    {"Boss_Ghost", [](const Spot& s) { return made<Boss_Ghost>(s.x, s.y); }},
    {"LavaWorm", [](const Spot& s) { return made<LavaWorm>(s.x, s.y); }},
    {"Boss_LavaWorm", [](const Spot& s) { return made<Boss_LavaWorm>(s.x, s.y); }},
    {"LavaFat", [](const Spot& s) { return made<LavaFat>(s.x, s.y); }},
    {"Boss_LavaFat", [](const Spot& s) { return made<Boss_LavaFat>(s.x, s.y); }},
    {"LavaDino", [](const Spot& s) { return made<LavaDino>(s.x, s.y); }},
    {"DemonKnight", [](const Spot& s) { return made<DemonKnight>(s.x, s.y); }},
    {"Boss_DemonKnight", [](const Spot& s) { return made<Boss_DemonKnight>(s.x, s.y); }},
    {"Demon", [](const Spot& s) { return made<Demon>(s.x, s.y); }},
    {"Shades", [](const Spot& s) { return made<Shades>(s.x, s.y); }},
    {"Fetus", [](const Spot& s) { return made<Fetus>(s.x, s.y); }},
    {"DemonMystic", [](const Spot& s) { return made<DemonMystic>(s.x, s.y); }},
    {"Beast", [](const Spot& s) { return made<Beast>(s.x, s.y); }},
    {"Boss_Beast", [](const Spot& s) { return made<Boss_Beast>(s.x, s.y); }},
    {"Slave", [](const Spot& s) { return made<Slave>(s.x, s.y); }},
    {"Boss_Slave", [](const Spot& s) { return made<Boss_Slave>(s.x, s.y); }},
    {"Slime", [](const Spot& s) { return made<Slime>(s.x, s.y); }},
    {"Spirit_01", [](const Spot& s) { return made<Spirit_01>(s.x, s.y); }},
    {"Boss_Spirit", [](const Spot& s) { return made<Boss_Spirit>(s.x, s.y); }},
    {"Shroom", [](const Spot& s) { return made<Shroom>(s.x, s.y); }},
    {"BlackGhost", [](const Spot& s) { return made<BlackGhost>(s.x, s.y); }},
    {"IceKnight", [](const Spot& s) { return made<IceKnight>(s.x, s.y); }},
    {"SkelMinion", [](const Spot& s) { return made<SkelMinion>(s.x, s.y); }},
    {"SkelMinion_02", [](const Spot& s) { return made<SkelMinion_02>(s.x, s.y); }},
    {"SandGhost", [](const Spot& s) { return made<SandGhost>(s.x, s.y); }},
    {"GhostBaby", [](const Spot& s) { return made<GhostBaby>(s.x, s.y); }},
    {"Phantom", [](const Spot& s) { return made<Phantom>(s.x, s.y); }},
    {"Corpse", [](const Spot& s) { return made<Corpse>(s.x, s.y); }},
    {"Fiend", [](const Spot& s) { return made<Fiend>(s.x, s.y); }},
    {"Boss_Fiend", [](const Spot& s) { return made<Boss_Fiend>(s.x, s.y); }},
    {"Gollum", [](const Spot& s) { return made<Gollum>(s.x, s.y); }},
    {"Demiurge", [](const Spot& s) { return made<Demiurge>(s.x, s.y); }},
    {"Baphomet", [](const Spot& s) { return made<Baphomet>(s.x, s.y); }},
    // Bosses
    {"Wizard", [](const Spot& s) { return made<Wizard>(s.x, s.y); }},
    {"SoulCollector", [](const Spot& s) { return made<SoulCollector>(s.x, s.y); }},
    {"SkeletonKing", [](const Spot& s) { return made<SkeletonKing>(s.x, s.y); }},
    {"FireNobGlob", [](const Spot& s) { return made<FireNobGlob>(s.x, s.y); }},
    {"LavaHydra", [](const Spot& s) { return made<LavaHydra>(s.x, s.y); }},
    {"Leontocephaline", [](const Spot& s) { return made<Leontocephaline>(s.x, s.y); }},
    {"Yaldabaoth", [](const Spot& s) { return made<Yaldabaoth>(s.x, s.y); }},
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

std::shared_ptr<engine::Entity> make(std::string_view cls, const Spot& spot) {
    const Kind* k = find(cls);
    if (!k) {
        engine::log::error("factory: \"", cls, "\" is no kind of object; nothing is made at (", spot.x, ", ",
                           spot.y, ")");
        return nullptr;
    }
    return k->make(spot);
}

} // namespace factory
