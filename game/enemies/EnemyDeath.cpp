// Death is where the game pays and advances: coins (the hero's experience too) for both players, the
// level's cleared mark, the difficulty raised by a boss, black coins, potions and the loot roll; then a
// boss fades in its death show and any other kind stays as a corpse.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <vector>

#include "FX/BloodPuddle.h"
#include "FX/Explosion.h"
#include "SoundPlayer.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyDrops.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Achievements.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"

// Pays out in a fixed order: level marks, corpse or removal, coins and pickups, a boss's advance,
// the kind's own reward, then the loot roll. Each step that pays adds to one report, which goes to
// the debug log at the end.
void Enemy::death() {
    auto& s = *scene();
    std::ostringstream report;
    report << "enemy death: " << enemyName << " at (" << x << ", " << y << ")";

    // The type goes before the count below, so the dying enemy does not count itself and 0 means
    // it was the last one.
    setType("");
    visible = heart->visibleDeath;
    spr->release();
    spr->alpha = 1;

    const enemystats::KindRules& kind = rules();
    const auto& level = PlayerStats::currentLevelName;
    if (level && !kind.has(enemystats::neverClears) && s.typeCount("enemy") == 0) {
        saveGame::saveVar(*level, *level);
        report << "; cleared \"" << *level << "\"";
    }
    // A guardian stores its own key whether or not other enemies of the level still live.
    if (level && kind.has(enemystats::guardian)) {
        const std::string key = storekeys::levelEnemy(*level, enemyName);
        saveGame::saveVar(key, key);
        report << "; key \"" << key << "\"";
    }
    spr->color = heart->color;
    if (!boss && !miniBoss && heart->visibleDeath)
        s.add(
            std::make_shared<BloodPuddle>(static_cast<int>(x + (human ? 8 : 0)), static_cast<int>(y), color));
    // A crowded scene keeps no corpses; a boss's death show always plays.
    if (!boss && !miniBoss && enemiesInScene() > 10) s.remove(this);

    // A kind's own chance beats its rank's, and 0 is a real value: rand(100) < 0 fails, so that
    // kind never drops loot. A chance of 8 passes on rolls 0 to 7.
    const int chance = kind.lootChance.value_or(boss || miniBoss ? 100 : 8);
    // Kept so the report shows the real gain: near the top of the range the saturated sum adds
    // less than cost * 250.
    const std::int32_t before = PlayerStats::coins;
    PlayerStats::coins = engine::addSaturated(PlayerStats::coins, cost * 250);
    PlayerStats::Player2coins = engine::addSaturated(PlayerStats::Player2coins, cost * 250);
    saveGame::saveVar(storekeys::coins, PlayerStats::coins);
    saveGame::saveVar(storekeys::Player2coins, PlayerStats::Player2coins);
    report << "; +" << (PlayerStats::coins - before) << " coins";

    if (!kind.has(enemystats::noBlackCoin) && engine::rand(100) > 75) {
        enemydrops::blackCoin(s, x, y);
        report << "; black coin";
    }
    if (kind.has(enemystats::dropsPotion)) {
        const bool roll = engine::rand(100) > 75; // drawn for a mini-boss too
        if (roll || miniBoss) {
            enemydrops::potion(s, x, y - 8);
            report << "; potion";
        }
    }
    // Must stay ahead of the loot roll: lootDrop() reads itemLevel, so a boss killed at 10 already
    // drops items of level 14 and up.
    if (boss) {
        PlayerStats::dificultyLevel += 18;
        PlayerStats::itemLevel += 4;
        PlayerStats::dungeonLevel += 1;
        saveGame::saveVar(enemyName, enemyName);
        saveGame::save();
        report << "; boss down, difficulty " << PlayerStats::dificultyLevel;
    }
    deathReward(report);
    if (kind.has(enemystats::countsFiends)) {
        const engine::StoreValue stored = saveGame::loadVar(storekeys::fiends);
        // A stored value that is not a number restarts the count at 1 with this kill. The
        // achievement needs the 101st.
        const std::int32_t fiends =
            stored.isNumber() ? engine::addSaturated(engine::toInt32(stored.number()), 1) : 1;
        saveGame::saveVar(storekeys::fiends, fiends);
        if (fiends > 100) Achievements::achieveGet("FiendSlayer");
    }
    if (engine::rand(100) < chance && !looted) {
        looted = true;
        const std::size_t had = lootList.size();
        lootDrop();
        SoundPlayer::itembloop->play(0.5);
        report << "; loot from " << (lootList.size() - had) << " candidates";
    }
    if (heart->scene()) s.remove(heart.get());
    if (combat->scene()) s.remove(combat.get());
    engine::log::debug(report.str());
}

// Sends dungeonLevel as it stands, so the level just won is included only once death() has raised
// it. A boss's achievement is looked up by enemyName, which ties the two names together.
void Enemy::getAchievment() {
    if (boss) {
        Achievements::updateLeaderboard("Dungeon Level", PlayerStats::dungeonLevel);
        Achievements::achieveGet(enemyName);
    } else if (miniBoss) {
        Achievements::achieveGet("BossSlayer");
    }
}

// Each row adds its list to the pool before the pick, so a boss rolling 2 picks first from
// level05Drop, then from level05Drop and level02Drop together. A levelSpan of 16 adds 0 to 15 to
// the item level.
void Enemy::lootDrop() {
    for (const enemydrops::LootRow& row :
         enemydrops::lootRows(enemyName, boss, miniBoss, engine::rand(100))) {
        lootList.insert(lootList.end(), row.list->begin(), row.list->end());
        const std::string id = engine::choose(lootList);
        const std::int32_t level = PlayerStats::itemLevel + engine::rand(row.levelSpan);
        const std::int32_t prefix = engine::rand(6);
        const std::int32_t sufix = row.bothAffixes ? engine::rand(6) : -1;
        enemydrops::treasure(*scene(), x, y, id, level, prefix, sufix);
    }
}

// One step of the death show, to be called every frame. The tint climbs first; once past 0.5 the
// sprite loses 0.01 alpha a call, about 100 calls from full, and then the enemy leaves the scene.
// A blast is added about every 11 calls.
void Enemy::explode() {
    explodeTimer -= 0.1;
    spr->color = Global::purple;
    if (spr->scale < 2) spr->scale += 0.001;
    if (spr->tintAmount > 0.5) {
        spr->alpha -= 0.01;
        if (spr->alpha < 0.01 && scene()) scene()->remove(this);
    }
    if (spr->tintAmount < 1) spr->tintAmount += 0.1;
    shadow->alpha = std::max(0.0, shadow->alpha - 0.75);
    if (explodeTimer < 0 && scene()) {
        explodeTimer = 1;
        const int w = static_cast<int>(spr->scaledWidth()), h = static_cast<int>(spr->scaledHeight());
        // The blast lands anywhere across the sprite's width, but only in the upper half of a box
        // centred on y.
        const int px = static_cast<int>(x - w / 2.0) + engine::rand(w);
        const int py = static_cast<int>(y - h / 2.0) + engine::rand(h / 2);
        scene()->add(std::make_shared<Explosion>(px, py, engine::rand(360), false, boss));
    }
}

// Waits for the "dead" animation to finish before switching updates off, or the corpse would
// freeze in mid-fall.
void Enemy::deathUnlocking() {
    if (spr->tintAmount > 0) spr->tintAmount = std::max(0.0, spr->tintAmount - 0.1);
    if (spr->currentAnim() == "dead" && spr->complete()) active = false; // a corpse: drawn, never updated
}
