// The factory's rows: one per kind, by class name, grouped as the game's packages are. This is the only
// unit that includes the kinds' headers, and it has no header of its own: nothing includes it, so the
// kinds may ask the factory for one another (a summoner for its minion) without an include circle.
#include <type_traits>

#include "scripts/Factory.h"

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
#include "engine/Scene.h"
#include "environment/Blocking.h"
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
#include "environment/gateEye.h"
#include "environment/spawn_preventer.h"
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
    // A missing number looks the same as a written 0: a Door element without `key` is built with
    // key 0, just like one that says so.
    return LevelDocument::number(s.node, attribute);
}
// Returns a string of its own, so a maker can pass the result straight to a constructor; the
// temporary lives until the object has been built. A missing attribute cannot be told from one
// written as "".
std::string text(const Spot& s, const char* attribute) {
    return LevelDocument::text(s.node, attribute);
}

// Returns a pointer to the concrete class, not to `engine::Entity`, and that matters: `row` reads
// the class from the maker's return type. Were the base returned here, the rows would ask the
// scene about entities in general and `has` would answer for the wrong class. The arguments are
// forwarded as they come, so a temporary string from `text` can be moved into the constructor
// instead of being copied.
template <typename T, typename... Args> std::shared_ptr<T> made(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// A row from its maker: the class the maker returns answers the row's queries, so a row cannot build
// one class and be asked about another.
template <typename F> Kind row(std::string_view cls, F) {
    using T = typename std::invoke_result_t<F, const Spot&>::element_type;
    // Both conditions are needed for the lines below. The class must derive from `engine::Entity`
    // for its pointer to convert to the return type of `Maker`. The maker must be an empty type
    // because its object is not kept: the parameter has no name, and the maker is created anew
    // from its type as `F{}` at each call. A lambda that captured a value would have lost it by
    // then, so whatever a maker needs has to come in through the `Spot`.
    static_assert(std::is_base_of_v<engine::Entity, T> && std::is_empty_v<F>, "a maker captures nothing");
    // The three lambdas capture nothing either, so they convert to the plain function pointers
    // that `Kind` holds; the class lives on in their code and not in any stored data. For the
    // "Humanoid" row, T is `Humanoid`: the first builds one, the second asks whether the scene
    // holds a `Humanoid` or something derived from it, and the third counts objects of exactly
    // that class. `cls` is a view and is stored as such, so the name must outlive the table; the
    // string literals used by the rows do.
    return {cls, [](const Spot& s) -> std::shared_ptr<engine::Entity> { return F{}(s); },
            [](const engine::Scene& scene) { return scene.has<T>(); },
            [](const engine::Scene& scene) { return scene.classCount<T>(); }};
}

// A kind built from its point alone.
template <typename T> Kind plain(std::string_view cls) {
    // The node, the name and the number of the spot are ignored, so a caller that sets them for
    // such a kind sees no effect. T needs a constructor that takes the two coordinates. A kind
    // that comes to need an attribute has to move from `plain` to a `row` with its own maker. The
    // class and its name are given separately and nothing compares them: `plain<Zombie>("Zombie")`
    // is found by the text, but builds and queries by the type.
    return row(cls, [](const Spot& s) { return made<T>(s.x, s.y); });
}

// The five exit elements: a random dungeon entry names its theme and way out; the others a level.
constexpr auto exitFrom = [](const Spot& s) {
    // One class serves several elements, so the element's own name decides how the attributes are
    // read. A spot without a node has an empty element name and takes the general branch below,
    // with its attributes read as empty. The view points into the loaded document and is used just
    // during this call.
    const std::string_view element = s.node.name();
    // The level name stays empty here, and the flag after `stairs` is true; the theme comes from
    // `tileMap` and the way out from `exit`. A `levelName` written on this element is not read, so
    // setting one changes nothing.
    if (element == "exit_random")
        return made<Exit>(s.x, s.y, "", text(s, "toEntrance"), text(s, "stairs"), true, text(s, "tileMap"),
                          text(s, "exit"));
    // Here the flag is false and the theme is empty, while `levelName` names the destination. The
    // last argument is filled for `exit_dungeon` alone: an `exitName` on another element is
    // dropped and the exit gets "". Both returns must give the same pointer type, since the
    // lambda's return type is deduced from them and `row` takes the class from it.
    return made<Exit>(s.x, s.y, text(s, "levelName"), text(s, "toEntrance"), text(s, "stairs"), false, "",
                      element == "exit_dungeon" ? text(s, "exitName") : "");
};

} // namespace

// Built on the first call and kept until the program ends. `find` stores pointers to these rows in
// its index, so the table must not change or move after that; it is const and returned by
// reference for this reason. Building it makes no game object, as a row holds just a name and
// function pointers. A new kind needs its header above and one row with a unique name, since a
// repeated name would never be found. Some makers mix sources: a TreasureBox takes its texts from
// the element but its last argument from `number`, which stays 0 unless the caller sets it.
const std::vector<Kind>& kinds() {
    // clang-format off
    static const std::vector<Kind> table = {
        // World objects of the level documents
        row("MoveableBlock",     [](const Spot& s) { return made<MoveableBlock>(s.x, s.y, text(s, "movetype"), whole(s, "leveltype")); }),
        row("MoveableBlock_02",  [](const Spot& s) { return made<MoveableBlock_02>(s.x, s.y, text(s, "movetype"), whole(s, "leveltype")); }),
        plain<TriggerPlate>("TriggerPlate"),
        row("TriggerPlate_Key",  [](const Spot& s) { return made<TriggerPlate_Key>(s.x, s.y, whole(s, "number")); }),
        row("LandMark",          [](const Spot& s) { return made<LandMark>(s.x, s.y, whole(s, "statueType")); }),
        // The placed shrine is the "int" stone and brings the rest of its row, named by their stats.
        row("PickupStats",       [](const Spot& s) { return made<PickupStats>(s.x, s.y, s.name.empty() ? std::string("int") : std::string(s.name)); }),
        plain<DungeonEntrance>("DungeonEntrance"),
        plain<starGate>("starGate"),
        row("Tree",              [](const Spot& s) { return made<Tree>(s.x, s.y, whole(s, "frame")); }),
        row("Torch",             [](const Spot& s) { return made<Torch>(s.x, s.y, text(s, "dir"), whole(s, "torchtype")); }),
        row("CampFire",          [](const Spot& s) { return made<CampFire>(s.x, s.y, whole(s, "firetype")); }),
        row("Merchant",          [](const Spot& s) { return made<Merchant>(s.x, s.y, text(s, "NPCType"), text(s, "NPCDialogue")); }),
        row("Buda",              [](const Spot& s) { return made<Buda>(s.x, s.y, text(s, "NPCType"), text(s, "NPCDialogue")); }),
        row("Deer",              [](const Spot& s) { return made<Deer>(s.x, s.y, text(s, "NPCType"), text(s, "NPCDialogue")); }),
        row("Blacksmith",        [](const Spot& s) { return made<Blacksmith>(s.x, s.y, text(s, "NPCType"), text(s, "NPCDialogue")); }),
        row("Devil",             [](const Spot& s) { return made<Devil>(s.x, s.y, text(s, "NPCType"), text(s, "NPCDialogue")); }),
        plain<WifeStatue>("WifeStatue"),
        row("Wife",              [](const Spot& s) { return made<Wife>(s.x, s.y, text(s, "NPCDialogue")); }),
        row("TreasureBox",       [](const Spot& s) { return made<TreasureBox>(s.x, s.y, text(s, "itemID"), text(s, "store"), text(s, "droptype"), s.number); }),
        row("Keys",              [](const Spot& s) { return made<Keys>(s.x, s.y, whole(s, "number"), text(s, "droptype"), std::string_view(s.node.name()) == "bosskey"); }),
        row("Exit",              exitFrom),
        row("Door",              [](const Spot& s) { return made<Door>(s.x, s.y, text(s, "type"), text(s, "openwith"), whole(s, "key"), text(s, "bossdoor"), text(s, "open"), text(s, "broken")); }),
        plain<GhostEgg>("GhostEgg"),
        row("Crate",             [](const Spot& s) { return made<Crate>(s.x, s.y, whole(s, "type"), s.number); }),
        plain<Metatrons_Cube_01>("Metatrons_Cube_01"),
        plain<BossGaurd>("BossGaurd"),
        // World objects of the spawners and the play scene
        plain<Debris>("Debris"),
        plain<Wife_02>("Wife_02"),
        // What the exits and the star gate put beside themselves: the spawn guard, the wall of a shut way,
        // the gate's eyes (their number)
        plain<spawn_preventer>("spawn_preventer"),
        plain<Blocking>("Blocking"),
        row("gateEye",           [](const Spot& s) { return made<gateEye>(s.x, s.y, s.number); }),
        // The armed human, built with its name
        row("Humanoid", [](const Spot& s) { return made<Humanoid>(s.x, s.y, std::string(s.name)); }),
        // Ordinary kinds and mini-bosses
        plain<Boss_Rogue>("Boss_Rogue"),
        plain<Boss_Knight>("Boss_Knight"),
        plain<GhostBlob>("GhostBlob"),
        plain<Boss_GhostBlob>("Boss_GhostBlob"),
        plain<Evil_Spirit>("Evil_Spirit"),
        plain<Boss_Evil_Spirit>("Boss_Evil_Spirit"),
        plain<BlueGhost>("BlueGhost"),
        plain<Boss_BlueGhost>("Boss_BlueGhost"),
        plain<Zombie>("Zombie"),
        plain<Boss_Zombie>("Boss_Zombie"),
        plain<SkelKnight>("SkelKnight"),
        plain<Boss_SkelKnight>("Boss_SkelKnight"),
        plain<SkelArcher>("SkelArcher"),
        plain<Boss_SkelArcher>("Boss_SkelArcher"),
        plain<Necro>("Necro"),
        plain<Boss_Necro>("Boss_Necro"),
        plain<Tick>("Tick"),
        plain<Boss_Tick>("Boss_Tick"),
        plain<Snake>("Snake"),
        plain<Boss_Snake>("Boss_Snake"),
        plain<Eyetob>("Eyetob"),
        plain<Boss_Eyetob>("Boss_Eyetob"),
        plain<Ghost>("Ghost"),
        plain<Boss_Ghost>("Boss_Ghost"),
        plain<LavaWorm>("LavaWorm"),
        plain<Boss_LavaWorm>("Boss_LavaWorm"),
        plain<LavaFat>("LavaFat"),
        plain<Boss_LavaFat>("Boss_LavaFat"),
        plain<LavaDino>("LavaDino"),
        plain<DemonKnight>("DemonKnight"),
        plain<Boss_DemonKnight>("Boss_DemonKnight"),
        plain<Demon>("Demon"),
        plain<Shades>("Shades"),
        plain<Fetus>("Fetus"),
        plain<DemonMystic>("DemonMystic"),
        plain<Beast>("Beast"),
        plain<Boss_Beast>("Boss_Beast"),
        plain<Slave>("Slave"),
        plain<Boss_Slave>("Boss_Slave"),
        plain<Slime>("Slime"),
        plain<Spirit_01>("Spirit_01"),
        plain<Boss_Spirit>("Boss_Spirit"),
        plain<Shroom>("Shroom"),
        plain<BlackGhost>("BlackGhost"),
        plain<IceKnight>("IceKnight"),
        plain<SkelMinion>("SkelMinion"),
        plain<SkelMinion_02>("SkelMinion_02"),
        plain<SandGhost>("SandGhost"),
        plain<GhostBaby>("GhostBaby"),
        plain<Phantom>("Phantom"),
        plain<Corpse>("Corpse"),
        plain<Fiend>("Fiend"),
        plain<Boss_Fiend>("Boss_Fiend"),
        plain<Gollum>("Gollum"),
        plain<Demiurge>("Demiurge"),
        plain<Baphomet>("Baphomet"),
        // Bosses
        plain<Wizard>("Wizard"),
        plain<SoulCollector>("SoulCollector"),
        plain<SkeletonKing>("SkeletonKing"),
        plain<FireNobGlob>("FireNobGlob"),
        plain<LavaHydra>("LavaHydra"),
        plain<Leontocephaline>("Leontocephaline"),
        plain<Yaldabaoth>("Yaldabaoth"),
    };
    // clang-format on
    return table;
}

} // namespace factory
