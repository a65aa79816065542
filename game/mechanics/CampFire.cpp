/*
 * Runs a rest from the mouse press to the rebuilt level. A press at a ready fire arms mouseClick,
 * restRules() then puts the hero to rest and does the saving once, and a press by the rested hero
 * starts the saved level through scenes::play. PlayerStats::Encounter carries the ambush across
 * that rebuild: restRules() sets it and the next fire to enter a scene consumes it in added(). A
 * "Humanoid" in the scene disables the fire.
 */
#include "mechanics/CampFire.h"

#include "LightingSystem/Lighting.h"
#include "character/Player.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Factory.h"
#include "scripts/Global.h"
#include "scripts/Scenes.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileSheets.h"
#include "scripts/WorldRules.h"
#include "scripts/saveGame.h"

namespace {

// clang-format off
constexpr assets::ImageRef kArt[7] = {Assets::CAMPFIRE_01, Assets::CAMPFIRE_02, Assets::CAMPFIRE_03,
                                      Assets::CAMPFIRE_04, Assets::CAMPFIRE_05, Assets::CAMPFIRE_06,
                                      Assets::CAMPFIRE_07};
// clang-format on

} // namespace

// themeRow counts from 1, hence the minus 1. On overworld levels fireType 6 gives kArt[5], while 5
// and 0 fall back to kArt[0].
assets::ImageRef CampFire::artFor(std::string_view levelName, std::int32_t fireType) {
    if (!std::string_view(levelName).starts_with("ow"))
        return kArt[tilesheets::themeRow(PlayerStats::tileMap, "CampFire") - 1];
    // Overworld fires come in types 1 to 4 and 6; any other type (a damaged level) burns as type 1.
    const bool known = (fireType >= 1 && fireType <= 4) || fireType == 6;
    return kArt[known ? fireType - 1 : 0];
}

CampFire::CampFire(int x, int y, std::int32_t fireType) : Entity(x + 9, y + 12), fireType(fireType) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(artFor(Global::levelName, fireType)), 26, 24);
    spr->originX = 13;
    spr->originY = 24;
    spr->add("burn", {0, 1, 2, 3, 4, 5}, 0.1, true);
    spr->setFrame(outFrame);
    spr->tintMode = engine::TintMode::Colorize;
    spr->color = 0xFFFFFF;
    spr->tintAmount = 0;
    graphic = spr;
    setHitbox(26, 24, 13, 24);
    setLayer(static_cast<std::int32_t>(-this->y) + 5);
    fireLight = std::make_shared<Light>(static_cast<std::int32_t>(this->x),
                                        static_cast<std::int32_t>(this->y) - 8, 3, 1);
    fireLight->color = lightColor;
}

// The flag is cleared before the roll, so a failed roll also uses it up. Only a roll above 75
// brings an enemy, and a second roll picks which.
void CampFire::added() {
    if (!PlayerStats::Encounter) return;
    PlayerStats::Encounter = false;
    if (engine::rand(100) <= 75) return;
    const char* name = engine::rand(100) > 50 ? "Blood Mask" : "Mech Notor";
    factory::add(*scene(), "Humanoid", {engine::toInt32(x + 26), engine::toInt32(y - 42), {}, name});
}

void CampFire::update() {
    if (rdyTimer > 0) {
        spr->setFrame(outFrame);
        rdyTimer -= 0.01;
    } else {
        spr->play("burn");
        // Set to exactly 0 because steps of 0.01 need not land on it and heroContact() tests for
        // equality.
        rdyTimer = 0;
    }
    flicker();
    // Looked for again on each update until the scene has a Lighting, and not after that, so the
    // light is added once.
    if (Lighting* lighting = light ? nullptr : Lighting::of(scene())) {
        light = true;
        lighting->add(fireLight);
    }
    setLayer(static_cast<std::int32_t>(-y) + 5);
    mirror();
    heroContact(world::hero(*this));
}

// The light is renewed only when the counter drops below 0: a wait of 1.25 at 0.2 an update ends
// on the 7th.
void CampFire::flicker() {
    if (animationCounter > 0) animationCounter -= 0.2;
    if (animationCounter >= 0) return;
    animationCounter = engine::choose({1.0, 1.25, 1.5, 1.75, 2.0, 3.0});
    fireLight->alpha = spr->frame() == 1 ? 1 : 0.9;
    fireLight->color = lightColor;
}

// Picks a side once per round of the animation; frame 0 lasts several updates, and spriteFlip
// holds the choice until frame 5.
void CampFire::mirror() {
    if (spr->frame() == 5) spriteFlip = false;
    if (spr->frame() == 0 && !spriteFlip) {
        spriteFlip = true;
        spr->flipped = engine::rand(2) == 0;
    }
}

void CampFire::heroContact(engine::Entity* overlapping) {
    // The rest reads the hero's own flags; another entity of type "player" cannot rest.
    Player* hero = dynamic_cast<Player*>(overlapping);
    spr->tintAmount = mouseClick || overlapping ? 0.25 : 0;
    if (hero && hero->mouseDown) {
        if (hero->rested) {
            scenes::play(PlayerStats::savedLevelName.value_or(""), PlayerStats::userCharacter);
        } else if (rdyTimer == 0) {
            mouseClick = true;
        }
    }
    if (!disabled && !factory::has(*scene(), "Humanoid")) {
        if (hero) restRules(*hero);
        return;
    }
    // An armed human enemy puts the fire out for the rest of the visit, even once it is gone.
    disabled = true;
    // Overrides the "burn" frame that update() may have set just before.
    spr->setFrame(outFrame);
}

void CampFire::restRules(Player& hero) {
    if (mouseClick) {
        Global::slideDirection = "stairs";
        hero.resting = true;
        if (!save) {
            save = true;
            saveGame::resetEnemies();
            const std::string here = PlayerStats::currentLevelName.value_or("");
            const engine::StoreValue rest = saveGame::loadVar(storekeys::campfire);
            // Compared before the store is overwritten below; a second rest in the same level
            // finds its own name and arms no encounter.
            if (!(rest.isText() && rest.text() == here)) PlayerStats::Encounter = true;
            saveGame::saveVar(storekeys::campfire, here);
            PlayerStats::savedLevelName = here;
        }
    }
    if (hero.restTimer < 0.01) {
        mouseClick = false;
        save = false;
    }
    if (hero.rested && !world::characterSheetPresent(*scene())) {
        PlayerStats::RespawnOnline = true;
        hero.stand();
    }
}
