/*
 * Drives a level key from appearance to pickup: it may wait hidden for a condition, drops into
 * place, can be taken once landed, then rises and fades out. The entity's type carries the state,
 * being "key" only while it can be taken and "pickedup" afterwards. Level flags keep a taken key
 * from returning.
 */
#include "mechanics/Keys.h"

#include "Assets.h"
#include "SoundPlayer.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/gfx/GraphicList.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/StoreKeys.h"
#include "scripts/WorldRules.h"
#include "scripts/saveGame.h"

Keys::Keys(int x, int y, std::int32_t keyNumber, std::string dropType, bool bossKey)
    : Entity(x + 8, y), keyNumber(keyNumber), dropType(std::move(dropType)), bossKey(bossKey) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(bossKey ? Assets::KEY02 : Assets::KEY01), 16, 16);
    spr->centerOrigin();
    spr->add("play", {0, 1, 2, 2, 1, 0}, 0.1, true);
    shadow = std::make_shared<engine::Spritemap>(Assets::image(Assets::SHADOW_01), 13, 10);
    shadow->centerOrigin();
    shadow->y = 8;
    shadow->scale = 0.5;
    graphic = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{shadow, spr});
    setHitbox(16, 16, 8, 8);
    setLayer(drawLayer);
    if (!this->dropType.empty()) {
        // A key with a drop type starts hidden, more than a level's height above its resting
        // place, and falls from there once visible.
        spr->y = orignalY - (Global::levelHeight + 128);
        visible = false;
    }
}

void Keys::added() {
    const std::string& level = Global::levelName;
    // One flag per kind and level; a taken boss key takes the level's ordinary keys too.
    if ((!bossKey && world::flagSet(storekeys::keyFlag(level))) ||
        world::flagSet(storekeys::bossKeyFlag(level))) {
        world::leaveAtEntry(*this);
        return;
    }
    // With no trigger present on entry the key shows at once; update() then finds it visible and
    // skips the levelClear sound.
    if (dropType == "trigger" && !visible && scene()->typeCount("trigger") == 0) visible = true;
}

void Keys::update() {
    engine::Scene& s = *scene();
    if (dropType == " ") visible = true;
    if (!visible && ((dropType == "noenemy" && s.typeCount("enemy") == 0) ||
                     (dropType == "trigger" && s.typeCount("trigger") == 0))) {
        world::playOnce(SoundPlayer::levelClear, 0.25);
        visible = true;
    }
    // The type is set only on landing, so a falling key cannot be taken.
    if (visible && !coingot && type() != "key") {
        if (spr->y < orignalY) spr->y += fall;
        if (spr->y >= orignalY) {
            spr->y = orignalY;
            setType("key");
        }
    }
    spr->play("play");
    const int f = spr->frame();
    if (shadow->visible) shadow->scale = f == 1 ? 0.4 : f == 2 ? 0.3 : 0.5;

    if (type() == "key" && world::hero(*this)) take();

    if (!coingot) return;
    // Counts down by 0.1 per update to hold the key still before it rises.
    if (coincounter > 0.01) {
        coincounter -= 0.1;
        return;
    }
    shadow->visible = false;
    spr->y -= 2;
    spr->alpha -= 0.05;
    if (spr->alpha < 0.01 && !removing()) s.remove(this);
}

void Keys::take() {
    // Changing the type first stops update() from taking the key twice.
    setType("pickedup");
    coingot = true;
    const std::string& level = Global::levelName;
    if (bossKey) {
        world::storeFlag(storekeys::bossKeyFlag(level));
        // The saturating add keeps a full counter from wrapping round.
        PlayerStats::bossKeys = engine::addSaturated(PlayerStats::bossKeys, 1);
        saveGame::saveVar(storekeys::bossKeys, PlayerStats::bossKeys);
    } else {
        world::storeFlag(storekeys::keyFlag(level));
        PlayerStats::keys = engine::addSaturated(PlayerStats::keys, 1);
        saveGame::saveVar(storekeys::keys, PlayerStats::keys);
    }
    world::play(SoundPlayer::key, 0.5);
}
