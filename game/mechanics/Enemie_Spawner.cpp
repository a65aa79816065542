/*
 * Makes one random spawn attempt per `spawn` call: it checks the vetoes, draws a free point into
 * `xx` and `yy`, then decides separately on a table enemy, debris, guardians and a corpse at that
 * point. A veto in `noSpawn` outlasts the call and holds for later attempts unless the treasure
 * box exception lifts it. Stored flags for cleared levels and slain guardians choose what is
 * built.
 */
#include "mechanics/Enemie_Spawner.h"

#include <string_view>

#include "enemies/bosses/RoomBosses.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Factory.h"
#include "scripts/Global.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"

namespace {

bool outdoors(std::string_view level) {
    return level.starts_with("ow") || level.starts_with("dw");
}

bool firstFloor(std::string_view level) {
    for (std::string_view f : {"l01_01", "l02_01", "l03_01", "l04_01", "l05_01", "l06_01", "l07_01"})
        if (level == f) return true;
    return false;
}

bool flagged(const std::string& key) {
    return saveGame::loadVar(key).truthy();
}

// A guardian of that name was slain in the level.
bool slain(const std::string& level, std::string_view guardian) {
    return flagged(storekeys::levelEnemy(level, guardian));
}

std::string here() {
    return PlayerStats::currentLevelName.value_or("");
}

} // namespace

Enemie_Spawner::Enemie_Spawner(int x, int y) : Entity(x, y) {
    // The box of the level played before: the play scene builds its spawners before it loads the new one.
    setHitbox(Global::levelWidth, Global::levelHeight);
}

void Enemie_Spawner::build(std::string_view cls, int x, int y) {
    factory::add(*scene(), cls, {x, y});
}

void Enemie_Spawner::addEnemy(const EnemyKind& kind, int x, int y) {
    if (auto e = enemytable::make(kind, x, y)) scene()->add(e);
}

bool Enemie_Spawner::refused() const {
    const engine::Scene& s = *scene();
    // The bosses, the star gate and the talking characters keep their rooms as they are.
    for (const char* cls :
         {"Keys", "MoveableBlock", "MoveableBlock_02", "TreasureBox", "PickupStats", "Merchant", "WifeStatue",
          "Wife", "Wife_02", "Blacksmith", "Deer", "Devil", "Buda", "starGate"})
        if (factory::has(s, cls)) return true;
    return roombosses::present(s);
}

void Enemie_Spawner::spawn(bool debris) {
    const std::string level = here();
    // On the first call the box still has the constructor's level size, so a "solid2" anywhere
    // under it vetoes; later calls test only 32 by 32 but keep an earlier veto.
    if (collide("solid2", x, y)) noSpawn = true;
    if (Global::currentlevelName == "Treasure Room") noSpawn = true;
    if (firstFloor(level)) noSpawn = true;
    if (refused()) noSpawn = true;
    // Has to stay the last check, since it lifts the veto that `refused` has just set for these
    // same classes.
    if (factory::has(*scene(), "TreasureBox") && factory::has(*scene(), "MoveableBlock_02")) noSpawn = false;

    // `reroll` tests this box at each drawn point, so the size must be set before it runs.
    setHitbox(32, 32);
    if (!reroll()) {
        engine::log::debug("Enemie_Spawner: ", level, " offers no free point; this attempt adds nothing");
        return;
    }
    const bool cleared = flagged(storekeys::cleared(level));
    // The roll gives 0 to 99, so 74 values in 100 pass.
    if (!outdoors(level) && !noSpawn && !debris && !cleared && engine::rand(100) > 25)
        byTheme(PlayerStats::tileMap, xx, yy);
    if (debris && !noSpawn && !outdoors(level)) factory::add(*scene(), "Debris", {xx, yy});
    if (!debris && engine::rand(100) > 25) {
        const engine::Scene& s = *scene();
        // A living guardian or its slain flag marks the level as that guardian's. `noSpawn` has no
        // say here, and several of the four cases may build at the same point.
        if (factory::count(s, "Spirit_01") > 0 || slain(level, "Spirit")) ow_01(xx, yy);
        if (factory::count(s, "BlackGhost") > 0 || slain(level, "Black Ghost")) ow_04(xx, yy);
        if (factory::count(s, "IceKnight") > 0 || slain(level, "IceKnight")) ow_02(xx, yy);
        if (factory::count(s, "SandGhost") > 0 || slain(level, "Sand Ghost")) ow_03(xx, yy);
    }
    if (!debris && cleared && !outdoors(level)) corpses(xx, yy);
}

bool Enemie_Spawner::reroll() {
    const int w = Global::levelWidth, h = Global::levelHeight;
    // The limit ends the search in a crowded level, where a free point might not turn up.
    for (int draw = 0; draw < drawLimit; ++draw) {
        xx = engine::rand(w);
        yy = engine::rand(h);
        // In a level 320 wide, xx may be 32 to 288, so the 32-pixel box reaches the edge at most.
        // A level under 64 wide or high has no valid point.
        if (xx < 32 || xx > w - 32 || yy < 32 || yy > h - 32) continue;
        // The box's top-left corner at the point.
        if (!collideTypes({"solid", "exit", "player", "enemy", "pit", "secret", "prevent"}, xx, yy))
            return true;
    }
    return false;
}

void Enemie_Spawner::ow_01(int x, int y) {
    if (slain(here(), "Spirit")) {
        build("Shroom", x, y);
        return;
    }
    randomBoss = engine::rand(100);
    // Only 91 to 99 pass, so nine draws in a hundred bring the boss.
    build(randomBoss > 90 ? "Boss_Spirit" : "Spirit_01", x, y);
}

void Enemie_Spawner::ow_02(int x, int y) {
    build(slain(here(), "IceKnight") ? "SkelMinion" : "IceKnight", x, y);
}

void Enemie_Spawner::ow_03(int x, int y) {
    build(slain(here(), "Sand Ghost") ? "GhostBaby" : "SandGhost", x, y);
}

void Enemie_Spawner::ow_04(int x, int y) {
    build("BlackGhost", x, y);
}

void Enemie_Spawner::corpses(int x, int y) {
    build("Corpse", x, y + 16);
}
