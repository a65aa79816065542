/*
 * Moves the hero from one level to the next. `update` first holds the cell shut until its counter
 * runs out, then looks for a hero on it and starts either the stairs descent or the screen change
 * at an edge. When that has run its course, `leaveByStairs` or `leaveByEdge` picks the destination
 * and requests the next scene. The destination, entrance and way back travel through `Global`,
 * `PlayerStats` and the save store, because the exit itself belongs to the old scene.
 */
#include "mechanics/Exit.h"

#include <array>

#include "SoundPlayer.h"
#include "character/Player.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Achievements.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Factory.h"
#include "scripts/Global.h"
#include "scripts/Scenes.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileSheets.h"
#include "scripts/saveGame.h"

namespace {

constexpr int kThemes = 7;

// Theme k's first floor, and the fixed first floor of layout family m, both from 1.
std::optional<std::string>& themeFloor(int k) {
    // Holds pointers to the static members, so the returned reference can be assigned through, as
    // `randomlevels` does. `k` is not range-checked and must be 1 to 7.
    static const std::array<std::optional<std::string>*, kThemes> f = {
        &PlayerStats::TILES_01, &PlayerStats::TILES_02, &PlayerStats::TILES_03, &PlayerStats::TILES_04,
        &PlayerStats::TILES_05, &PlayerStats::TILES_06, &PlayerStats::TILES_07};
    return *f[k - 1];
}
const std::string& familyFloor(int m) {
    static const std::array<const std::string*, kThemes> f = {
        &PlayerStats::LEVEL_CHOICE_01, &PlayerStats::LEVEL_CHOICE_02, &PlayerStats::LEVEL_CHOICE_03,
        &PlayerStats::LEVEL_CHOICE_04, &PlayerStats::LEVEL_CHOICE_05, &PlayerStats::LEVEL_CHOICE_06,
        &PlayerStats::LEVEL_CHOICE_07};
    return *f[m - 1];
}

// 1..7 for the seven themes; a theme of no row counts as the first.
int themeNumber(std::string_view theme) {
    return tilesheets::themeRow(theme, "Exit");
}
std::string themeName(int k) {
    return "TILES_0" + std::to_string(k);
}

std::string currentLevel() {
    return PlayerStats::currentLevelName.value_or(Global::levelName);
}

struct Closure {
    // `boss` doubles as the save key that `update` reads: once it is truthy, a random exit in
    // `level` is replaced by a block.
    std::string_view boss, level;
};
constexpr Closure kClosures[] = {
    {"Wizard", "ow_c07"},        {"Soul Collector", "ow_e05"}, {"King Skeleton", "ow_b14"},
    {"Fire Nob Glob", "ow_f14"}, {"Yaldabaoth", "ow_h04"},     {"Lava Hydra", "ow_g15"},
};

} // namespace

Exit::Exit(int x, int y, std::string levelName, std::string toEntrance, std::string stairs, bool random,
           std::string tileMap, std::string dungeonExit)
    : Entity(x, y), levelName(std::move(levelName)), toEntrance(std::move(toEntrance)),
      stairs(std::move(stairs)), random(random), tileMap(std::move(tileMap)),
      dungeonExit(std::move(dungeonExit)) {
    setHitbox(16, 16);
    setType("exit");
    visible = false;
}

std::string_view Exit::wayOut(std::string_view theme) {
    static constexpr std::string_view levels[kThemes] = {"ow_e09", "ow_e01", "ow_a16", "ow_h13",
                                                         "ow_h09", "dw_d11", "ow_h05"};
    // The row is 1-based: theme 5 takes levels[4], "ow_h09".
    return levels[themeNumber(theme) - 1];
}

bool Exit::firstFloor(std::string_view level) {
    // Accepts "l01_01" to "l08_01"; the size test comes first, so level[2] is read only from a
    // six-letter name.
    return level.size() == 6 && level.starts_with("l0") && level[2] >= '1' && level[2] <= '8' &&
           level.ends_with("_01");
}

std::optional<std::string_view> Exit::closingBoss(std::string_view level) {
    for (const Closure& c : kClosures)
        if (c.level == level) return c.boss;
    return std::nullopt;
}

void Exit::randomlevels() {
    int p = PlayerStats::path;
    if (p < 1 || p > kThemes) {
        engine::log::warnOnce(engine::log::concat("path|", p), "Exit: the path ", p,
                              " is none of 1..7; the dungeons rotate as path 1");
        p = 1;
    }
    // Rotates the families by path - 1. On path 3, theme 1 gets family 3, theme 5 family 7, and
    // theme 6 wraps round to family 1.
    for (int k = 1; k <= kThemes; ++k) themeFloor(k) = familyFloor(((k - 1) + (p - 1)) % kThemes + 1);
}

void Exit::added() {
    factory::add(*scene(), "spawn_preventer", {engine::toInt32(x), engine::toInt32(y)});
}

void Exit::blockdoor() {
    // Fetched before the removal, because the scene is still needed to add the block.
    engine::Scene* s = scene();
    s->remove(this);
    factory::add(*s, "Blocking", {engine::toInt32(x), engine::toInt32(y + 16)});
}

void Exit::update() {
    engine::Scene* s = scene();
    if (left_ || removing()) return;
    // One level change per frame: once another exit (or anything else) has built the next scene, a hero
    // standing on two cells of one opening must not make a second change or store over the first one's
    // way back.
    if (engine::engine().requestedScene()) return;

    if (random) {
        if (const auto boss = closingBoss(currentLevel()); boss && saveGame::loadVar(*boss).truthy()) {
            blockdoor();
            return;
        }
    }

    // The update that takes the counter to 0 still arms: the cell opens in the next one.
    const bool armedNow = exitReady <= 0;
    if (!armedNow) {
        // The cell collides as a wall while the counter runs. A count of 1 would last 58 updates,
        // since 57 steps of 0.0175 take off only 0.9975.
        setType("solid");
        exitReady -= 0.0175;
    } else {
        exitReady = 0;
        setType("exit");
        if (levelName == "dw_c09" && factory::has(*s, "gateEye")) {
            s->remove(this);
            return;
        }
    }

    // A hero may collide as "sneak" or as "player", so both types are tried.
    Entity* on = armedNow ? collide("sneak", x, y) : nullptr;
    if (armedNow && !on) on = collide("player", x, y);
    auto* hero = dynamic_cast<Player*>(on);
    if (hero) {
        if (random) {
            // `leaveByStairs` returns here from a dungeon's first floor. The stored copy prefers
            // `dungeonExit`, where a text of one character or less counts as not given.
            PlayerStats::randomDungeonName = Global::levelName;
            saveGame::saveVar(storekeys::randomDungeonName,
                              dungeonExit.size() > 1 ? dungeonExit : Global::levelName);
        }
        // Only the local hero sets `enterRoom`, so a peer's hero on the cell gets the screen
        // effect but does not change this level.
        const bool local = hero->userName == PlayerStats::userCharacter;
        if (stairs == "stairs" && local)
            descend(*hero);
        else
            hero->screengrab = true;
        if (local) {
            enterRoom = true;
            // Held weakly: if the hero is gone before the countdown ends, an edge exit does not
            // fire.
            entered_ = std::dynamic_pointer_cast<Player>(s->shared(hero));
        }
    } else {
        // Stepping off the cell starts the descent over.
        stairsCounter = 1;
    }

    if (!enterRoom) return;
    if (stairs == "stairs") {
        // From 1 in steps of 0.04 the counter is down to about 0 after 25 updates; the margin of
        // 0.01 absorbs rounding.
        if (stairsCounter < 0.01) leaveByStairs();
    } else if (const auto h = entered_.lock(); h && h->screencountdown < 0) {
        leaveByEdge();
    }
}

void Exit::descend(Player& hero) {
    hero.setLayer(-5001);
    hero.still = true;
    hero.GmouseCheck = true;
    if (hero.heart) hero.heart->stunned = true;
    Global::slideDirection = "stairs";
    stairsCounter -= 0.04;
    // Over the 25 updates of a full descent this adds up to 3.75 pixels.
    hero.y += hero.dir == "down" ? 0.15 : -0.15;
    if (hero.chest) {
        hero.chest->color = 0;
        hero.chest->tintAmount += 0.11;
        // The weapons copy the chest's tint so that they darken in step with it; an empty hand is
        // skipped.
        for (const auto& w : {hero.weapon_01, hero.weapon_02}) {
            if (!w) continue;
            w->tintAmount = hero.chest->tintAmount;
            w->color = hero.chest->color;
            w->visible = false;
        }
    }
    if (hero.boots) hero.boots->play("walkup");
    if (!SoundPlayer::walk->playing()) SoundPlayer::walk->play(0.25);
}

void Exit::leaveByEdge() {
    // Makes later updates return early, so the change happens once.
    left_ = true;
    Global::LevelChange = true;
    Global::LevelEntrance = toEntrance;
    if (levelName != "random") Global::levelName = levelName;
    if (toEntrance == "secret_01") {
        Global::secret = true;
        // The way back: a stairs exit with the entrance "secret_02" reads this level name again.
        saveGame::saveVar(storekeys::secretReturn, currentLevel());
        saveGame::saveVar(storekeys::lastX, Global::PlayerX - 16);
        saveGame::saveVar(storekeys::lastY, Global::PlayerY - 16);
        scenes::play("secret_up", PlayerStats::userCharacter);
        return;
    }
    scenes::play(Global::levelName, PlayerStats::userCharacter);
}

void Exit::leaveByStairs() {
    left_ = true;
    scene()->removeAll();
    Global::LevelChange = true;
    Global::LevelEntrance = toEntrance;
    if (levelName != "random") Global::levelName = levelName;
    const std::string here = currentLevel();

    // The name "random" and the flag `random` differ. The name marks a way out, whose target
    // depends on the level being left: new game plus, the level the dungeon was entered from, or
    // the theme's fixed exit level. The flag, handled further down, marks a way into a dungeon.
    if (levelName == "random") {
        if (here == "ow_wife_01")
            newGamePlus();
        else if (firstFloor(here))
            scenes::play(PlayerStats::randomDungeonName, "");
        else
            scenes::play(std::string(wayOut(PlayerStats::tileMap)), "");
        return;
    }
    if (random) {
        // Going through the number turns a theme without a row into "TILES_01".
        const std::string theme = themeName(themeNumber(tileMap));
        // Has to run before the lookup below, which reads the floors it assigns for the current
        // path.
        randomlevels();
        randomName = themeFloor(themeNumber(theme)).value_or(PlayerStats::LEVEL_CHOICE_01);
        scenes::play(randomName, PlayerStats::userCharacter);
        // Only now: the new scene's constructor must not see the theme change (its level reads it as it
        // enters, at the end of the frame).
        saveGame::saveVar(storekeys::tileMap, theme);
        PlayerStats::tileMap = theme;
        saveGame::saveVar(storekeys::themeLevel(theme), randomName);
        return;
    }
    if (toEntrance == "secret_02") {
        const engine::StoreValue back = saveGame::loadVar(storekeys::secretReturn);
        // A stored value that is not text is passed on as an empty level name.
        scenes::play(back.isText() ? back.text() : std::string(), PlayerStats::userCharacter);
        return;
    }
    scenes::play(levelName, PlayerStats::userCharacter);
}

void Exit::newGamePlus() {
    // Wipes the store first; the path and level name saved further down must come after it.
    saveGame::clearVar();
    saveGame::resetBosses();
    // The next cycle begins at a start area's rest point, not where this one ended.
    Global::StartX = 128;
    Global::StartY = 164;
    saveGame::save();
    Achievements::achieveGet("QuestComplete");
    // Takes back the true that `leaveByStairs` set before calling this.
    Global::LevelChange = false;
    // The roll gives 0 to 6, so the path lands in the 1 to 7 that `randomlevels` accepts.
    PlayerStats::path = engine::rand(kThemes) + 1;
    PlayerStats::newGameLevel += 1;
    saveGame::saveVar(storekeys::path, PlayerStats::path);
    saveGame::saveVar(storekeys::LevelName, "");
    if (saveGame::loadVar(storekeys::Baphomet).truthy())
        scenes::ending();
    else
        scenes::play("", "");
}
