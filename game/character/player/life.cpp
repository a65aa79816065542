// What the hero shows and does when it is hit, healed and killed: the hit status, healing over time, the
// fall into a pit, the collapse, the loss of the soul or of the whole character, and the new scene.
#include <algorithm>
#include <memory>

#include "GUI/CombatText.h"
#include "GUI/DeathText.h"
#include "GUI/inventory/itemList.h"
#include "SoundPlayer.h"
#include "character/Player.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "mechanics/Achievements.h"
#include "mechanics/Coin.h"
#include "mechanics/PlayerStats.h"
#include "mechanics/PotionPickup.h"
#include "mechanics/healthMod.h"
#include "scripts/Global.h"
#include "scripts/PlayServices.h"
#include "scripts/Scenes.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"

void Player::status() {
    if (!heart->magichit) heart->color = color;
    // The other body layers follow the chest one frame late.
    for (const Layer& l : {helm, boots, cape, plume}) l->color = chest->color;
    for (const Layer& l : {helm, plume, boots, cape}) l->tintAmount = chest->tintAmount;
    chest->color = healTimer > 0 ? Global::colorgreenitem : heart->color;
    if (heart->hit) chest->tintAmount = 1;
    if (chest->tintAmount > 0)
        chest->tintAmount -= 0.1;
    else
        chest->tintAmount = 0;
    shadow->x = chest->x;
    if (overlaps("treasure") || overlaps("stats") || overlaps("trigger") || helm->alpha == 1)
        combat->sneakAttack = false;
    if (heart->hit && graphic) {
        // The flinch.
        combat->sneakAttack = false;
        chest->tintAmount = 0.75;
        gfxList->y = -2;
        graphic = gfxList;
        shadow->y = 2;
    }
}

void Player::takePotion() {
    auto* potion = dynamic_cast<Potion*>(collide("potion", x, y));
    if (!potion) return;
    // The potion shows itself over this player and goes; the heal is the hero's.
    potion->playerNumber = playerNumber;
    potion->get = true;
    potion->setType("");
    healTimer = 2;
}

void Player::healOverTime() {
    if (healTimer <= 0) return;
    if (heart->HP < heart->MaxHP) {
        // Never past the cap: the last step fills it exactly.
        heart->HP = std::min(heart->HP + heart->MaxHP * 0.002, heart->MaxHP);
        if (healShowTimer < 0.01 && chest->color == Global::colorgreenitem) {
            healShowTimer = 1;
            combatText(x, y - 16, "+", textkind::heal);
            SoundPlayer::heal->play(0.05);
            chest->tintAmount = 1;
        }
    }
    healTimer -= 0.01;
    if (healShowTimer > 0) healShowTimer -= 0.05;
}

void Player::takeLifeStealOrb() {
    auto* orb = dynamic_cast<healthMod*>(collide("HealthMod", x, y));
    if (!orb) return;
    // Up to the cap and no further; a berserk surplus above it is not taken away.
    heart->HP = std::max(heart->HP, std::min(heart->HP + orb->Damage, heart->MaxHP));
    orb->setType(""); // spent
}

void Player::dying(bool overPit) {
    graphic = poseOrder({shadow, boots, chest, cape, helm, plume, weapon_02, weapon_01, debugText, playerName,
                         chargeTimerBar, thiefShadow});

    if (overPit) {
        // The body shrinks into the pit.
        helm->y += 0.05;
        boots->y -= 0.05;
        dir = "down";
        if (!SoundPlayer::falldown->playing()) SoundPlayer::falldown->play(0.1);
        deathTimer -= 0.05;
        if (chest->scale > 0) chest->scale -= 0.015;
        for (const Layer& l : {boots, helm, cape}) l->scale = chest->scale;
        capeSide->visible = false;
    } else {
        if (local() && !seat().player2) PlayerStats::Health = 0; // the health a heart mirrors is player 1's
        deathTimer -= 0.01;
        for (const Layer& l : {cape, capeSide, arrow, magicBolt, shadow, weapon_01, weapon_02})
            l->visible = false;
        heart->graphic = nullptr;
        collapse();
        if (chest->tintAmount > 0)
            chest->tintAmount -= 0.1;
        else
            chest->tintAmount = 0;
        for (const Layer& l : {helm, boots, cape, capeSide}) l->tintAmount = chest->tintAmount;
    }

    for (const Layer& l : {shadow, arrow, arrows, weapon_01, weapon_02}) l->visible = false;
    stillAnimation = 30;
    for (const Layer& l : {helm, chest, boots}) l->setFrame(2);
    cape->setFrame(5);
    boots->play("down");
    mouseDown = GmouseCheck = walk = still = false;
    dyingOverPit_ = overPit;
    death();
}

void Player::collapse() {
    const double t = deathTimer;
    if (t < 1 && t > 0.5) {
        helm->y += 0.1;
        chest->y += 0.1;
        for (const Layer& l : {chest, helm, boots}) l->angle -= 0.1;
    } else if (t < 0.5 && t > 0.2) {
        if (helm->y < shadow->y - 6) helm->y += 0.3;
        if (chest->y < shadow->y - 10) chest->y += 0.3;
        for (const Layer& l : {chest, helm, boots}) l->angle -= 2;
        helm->x += 0.04;
        boots->x -= 0.01;
        chest->x += 0.02;
    } else if (t < 0.2 && t > 0.1) {
        if (boots->y < -2) boots->y += 0.2;
        if (helm->y < -2) helm->y += 0.2;
        if (chest->y < -3) chest->y += 0.2;
        for (const Layer& l : {chest, helm, boots}) l->angle -= 1;
        helm->x += 0.015;
        boots->x -= 0.01;
        chest->x += 0.01;
    } else if (t < 0.1 && t > 0) {
        // Lying still.
        boots->x = -2, boots->y = -2;
        helm->x = 6, helm->y = -4;
        chest->x = 0, chest->y = -3;
        for (const Layer& l : {chest, helm, boots}) l->angle = -90;
    }
}

void Player::death() {
    visible = heart->visibleDeath;
    thiefShadow->visible = false;

    if (!dyingOverPit_) {
        if (!deathNoticed_) {
            deathNoticed_ = true;
            deathNotice();
        }
        setType(""); // nothing takes it for a hero any more
    }

    heart->active = combat->active = false;
    disconnected = true;

    if (enemy) {
        playerlight->removed = true;
        if (engine::Scene* s = scene()) {
            s->remove(heart);
            s->remove(combat);
            s->remove(this);
        }
        return;
    }
    if (deathTimer < -2) endOfDying(dyingOverPit_);
}

void Player::deathNotice() {
    if (local()) Global::slideDirection = "stairs";
    const bool soul = PlayerStats::soulLevel != 0;
    // A death always shows its text and always reports the death and the score.
    if (!soul) {
        if (!enemy) {
            deathText("Game Over", deathtextkind::gameOver, 0, playerNumber);
            Achievements::achieveGet("YouDied");
            Achievements::updateLeaderboard("Dungeon Level", PlayerStats::dungeonLevel);
        }
    } else if (!enemy) {
        deathText("You Died", deathtextkind::youDied, 0, playerNumber);
    }
    if (!local()) return;

    if (soul) {
        // The soul waits where the hero fell; the next resume is the rest level.
        PlayerStats::soulLevel = 0;
        saveGame::saveVar(storekeys::LevelName, saveGame::loadVar(storekeys::campfire));
        saveGame::saveVar(storekeys::soulLevel, 0);
        PlayerStats::deathX = engine::toInt32(x);
        PlayerStats::deathY = engine::toInt32(y);
        PlayerStats::deathLevel = currentLevelName;
        saveGame::saveVar(storekeys::deathX, PlayerStats::deathX);
        saveGame::saveVar(storekeys::deathY, PlayerStats::deathY);
        if (currentLevelName)
            saveGame::saveVar(storekeys::deathLevel, *currentLevelName);
        else
            saveGame::saveVar(storekeys::deathLevel, engine::StoreValue());
    } else {
        // Game over: a new character.
        saveGame::clearVar();
        PlayerStats::statsReset();
        saveGame::resetEnemies();
        saveGame::save();
        saveGame::load();
    }
}

void Player::endOfDying(bool fell) {
    saveGame::resetEnemies();
    PlayerStats::online = false;
    playerlight->removed = true;
    if (engine::Scene* s = scene()) {
        s->remove(heart);
        s->remove(combat);
        s->removeAll();
    }
    if (fell) {
        // Down into the level below, with the health and stamina the hero had.
        Global::LevelChange = true;
        Global::LevelStartX = engine::toInt32(x);
        Global::LevelStartY = engine::toInt32(y);
        Global::slideDirection = "stairs";
        scenes::play(Global::pitLevelName, "");
        return;
    }
    // The respawn stands at the stored rest point, never at another level's coordinates.
    Global::LevelChange = false;
    const bool rest = saveGame::loadVar(storekeys::campfire).truthy();
    scenes::play(rest ? "campfire" : "", "");
    saveGame::load();
    saveGame::resetEnemies();
    PlayerStats::Health = 5.0 * PlayerStats::con;
    PlayerStats::Stam = 0;
}

void Player::loooseItems() {
    engine::Scene* s = scene();
    if (!s) return;
    const int ix = engine::toInt32(x), iy = engine::toInt32(y);
    // The hero's own count, dropped for another hero to take straight into the purse.
    s->add(std::make_shared<Coin>(ix, iy, coins, true, true));
    using P = PlayerStats;
    struct Cell {
        bool& filled;
        std::string& id;
        std::int32_t &level, &prefix, &sufix;
    };
    const Cell bag[] = {
        {P::invSlot01, P::invSlot01_ID, P::invSlot01Level, P::invSlot01_prefix, P::invSlot01_sufix},
        {P::invSlot02, P::invSlot02_ID, P::invSlot02Level, P::invSlot02_prefix, P::invSlot02_sufix},
        {P::invSlot03, P::invSlot03_ID, P::invSlot03Level, P::invSlot03_prefix, P::invSlot03_sufix},
        {P::invSlot04, P::invSlot04_ID, P::invSlot04Level, P::invSlot04_prefix, P::invSlot04_sufix},
        {P::invSlot05, P::invSlot05_ID, P::invSlot05Level, P::invSlot05_prefix, P::invSlot05_sufix},
        {P::invSlot06, P::invSlot06_ID, P::invSlot06Level, P::invSlot06_prefix, P::invSlot06_sufix},
        {P::invSlot07, P::invSlot07_ID, P::invSlot07Level, P::invSlot07_prefix, P::invSlot07_sufix},
        {P::invSlot08, P::invSlot08_ID, P::invSlot08Level, P::invSlot08_prefix, P::invSlot08_sufix},
    };
    // The bag's items lie as owned loot, which the play scene lays.
    PlayServices* play = PlayServices::of(s);
    for (int i = 0; i < 8; ++i) {
        const Cell& c = bag[i];
        if (!c.id.empty() && play) play->dropLoot(ix - 8, iy, {c.id, c.level, c.prefix, c.sufix});
        c.filled = false;
        c.id.clear();
        const std::string key = "invSlot0" + std::to_string(i + 1);
        saveGame::saveVar(key, false);
        saveGame::saveVar(key + "_ID", "");
    }
}
