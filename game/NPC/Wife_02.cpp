/*
 * Gives the soul back on touch, with no dialogue. The first update that finds the hero on it
 * raises the soul level, stores it, clears the place of death in both the store and PlayerStats,
 * and removes the entity.
 */
#include "NPC/Wife_02.h"

#include "FX/Gibs.h"
#include "GUI/DeathText.h"
#include "SoundPlayer.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"
#include "scripts/StoreKeys.h"
#include "scripts/WorldRules.h"
#include "scripts/saveGame.h"

Wife_02::Wife_02(int x, int y, std::string) : Talker(x + 8, y + 8, "merchant", "", "") {
    dress(Assets::WIFE_02, 16, 16);
    spr->add("play", {0, 1, 0, 1, 0, 0, 0, 0}, 0.1, true);
    spr->play("play");
    shadow->y = 0;
    bottomBox(16, 16);
}

void Wife_02::update() {
    // Light and layer are set directly instead of through everyFrame(), whose talk trigger would
    // set `mouseClick` on a click and block the pickup.
    registerLight();
    setLayer(static_cast<std::int32_t>(-y));
    // `mouseClick` marks the soul collected, so nothing is given twice.
    if (mouseClick || !world::hero(*this)) return;
    world::play(SoundPlayer::magic, 0.5);
    scene()->create<DeathText>(0, 0, "+1 Extra Life", deathtextkind::extraLife, 0, 0);
    if (PlayerStats::soulLevel < 1) ++PlayerStats::soulLevel;
    saveGame::saveVar(storekeys::soulLevel, PlayerStats::soulLevel);
    saveGame::saveVar(storekeys::wife_02, "wife_02");
    scene()->add(std::make_shared<Gibs>(static_cast<int>(x), static_cast<int>(y) - 8, "magic", 0, "down"));
    saveGame::saveVar(storekeys::deathX, nullptr);
    saveGame::saveVar(storekeys::deathY, nullptr);
    saveGame::saveVar(storekeys::deathLevel, nullptr);
    PlayerStats::deathLevel.reset();
    scene()->remove(this);
    mouseClick = true;
    // The light was handed to the Lighting separately, so it is flagged for removal on its own.
    fireLight->removed = true;
}
