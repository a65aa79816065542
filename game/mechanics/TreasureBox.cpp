/*
 * Runs a chest from its placing to its opening. The constructor settles kind and picture, `added`
 * removes chests already looted and swaps shop chests for their item, and `update` drops the chest
 * in and then handles pointer and hero. The collision type carries the state: "closed" can be
 * opened, empty cannot. The shown frame backs it up, since `update` sets "closed" only while the
 * shut frame is showing.
 */
#include "mechanics/TreasureBox.h"

#include <algorithm>

#include "Assets.h"
#include "SoundPlayer.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/StoreKeys.h"
#include "scripts/WorldRules.h"
#include "scripts/saveGame.h"

namespace {

// Shut frame of each kind 0..5; the open frame follows it.
constexpr int kShutFrame[6] = {0, 4, 6, 8, 2, 10};

} // namespace

TreasureBox::TreasureBox(int x, int y, std::string itemID, std::string store, std::string dropType,
                         std::int32_t boxType)
    : Entity(x + 8, y + 16), itemID(std::move(itemID)), store(std::move(store)),
      dropType(std::move(dropType)), boxType(boxType) {
    if (this->boxType == 1 && PlayerStats::tileMap == "TILES_06") this->boxType = 2;
    // Comes after the tile map rule and overrides it: a level whose name starts with "ow" has only
    // kind 0.
    if (Global::levelName.starts_with("ow")) this->boxType = 0;

    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::TREASUREBOX), 17, 14);
    spr->originX = 8;
    spr->originY = 14;
    spr->tintMode = engine::TintMode::Colorize;
    spr->color = 0xFFFFFF;
    spr->tintAmount = 0;
    graphic = spr;
    setHitbox(17, 14, 8, 14);
    setLayer(static_cast<std::int32_t>(-this->y));
    if (this->dropType != " ") {
        // The offset is relative to the entity, which already stands at its landing place. With a
        // level height of 320 the picture starts at -448 and, at 10 per update, lands after 45
        // updates.
        spr->y = orignalY - (Global::levelHeight + 128);
        visible = false;
    }
    spr->setFrame(shutFrame());
}

int TreasureBox::shutFrame() const {
    // An unknown kind shows frame 0, but `update` never marks it "closed", so it cannot be opened.
    return validKind() ? kShutFrame[boxType] : 0;
}

int TreasureBox::price(int kind) {
    return kind == 3 ? 300 : kind == 4 ? 32 : 0;
}

LootRoll TreasureBox::lootFor(int kind, int r) {
    switch (kind) {
    case 1:
        return {"level04Drop", 9, true};
    case 2:
        return {"level06Drop", 13, true};
    case 3:
        return {"level07Drop", 15, true};
    case 4:
        return {"level03Drop", 7, true};
    case 5:
        return {"level05Drop", 11, true};
    default:
        // Out of 100 rolls, 3 give the first list, 2 the second, 20 the third, 25 the fourth and
        // 50 the last.
        if (r <= 2) return {"level07Drop", 15, true};
        if (r <= 4) return {"level05Drop", 11, true};
        if (r <= 24) return {"level03Drop", 4, true};
        if (r <= 49) return {"level02Drop", 4, false};
        return {"level02Drop", 2, false};
    }
}

void TreasureBox::added() {
    const std::string& level = Global::levelName;
    if (store.empty() && world::flagSet(storekeys::treasure(level)) &&
        !std::string_view(level).starts_with("house")) {
        world::leaveAtEntry(*this);
        return;
    }
    if (store != "store") return;
    // The chest leaves before the sword test, so it goes even when nothing is offered in its
    // place.
    world::leaveAtEntry(*this);
    // The free sword is offered only before the first boss kill, and not once it is stored as taken.
    if (itemID == storekeys::sword_01_z &&
        (PlayerStats::dificultyLevel >= 2 || world::flagSet(storekeys::sword_01_z)))
        return;
    loot::shopItem("TreasureBox", itemID, x, y);
}

void TreasureBox::update() {
    // A "trigger" chest waits until no entity of type "trigger" remains in the scene.
    if (dropType.empty() || (dropType == "trigger" && scene()->typeCount("trigger") == 0)) visible = true;
    if (visible) {
        if (spr->y < orignalY) spr->y = std::min<double>(orignalY, spr->y + fall);
        if (spr->y >= orignalY && !jumped) {
            jumped = true;
            if (!dropType.empty()) {
                world::play(SoundPlayer::smash, 1);
                Global::shakeScale = 2;
            }
        }
        // A falling chest can already be opened where it will land.
        if (validKind() && spr->frame() == shutFrame()) setType("closed");
    }
    // A chest without a drop type skips the fall: the picture is put in place in its first update.
    if (dropType.empty()) spr->y = orignalY;
    // Runs first so that a click made in this update already counts for the hero's test below.
    userInteraction();
    playerInteraction();
}

void TreasureBox::userInteraction() {
    if (type().empty()) {
        spr->tintAmount = 0;
        return;
    }
    const bool over = world::pointerIn(*this);
    spr->tintAmount = over ? 0.1 : mouseClick ? 0.2 : 0;
    // Changes only on a press, so a chest stays chosen while the hero walks to it, until a press
    // lands elsewhere.
    if (world::mousePressed()) mouseClick = over;
}

void TreasureBox::playerInteraction() {
    if (type() != "closed" || !world::touchingHero(*this)) return;
    if (!mouseClick && !world::actionActive()) return;
    if (PlayerStats::currentLevelName == secretRoom) {
        lootDrop(); // the secret room's chests are free and store nothing
        openUp();
        return;
    }
    const int cost = price(boxType);
    if (PlayerStats::blackCoins < cost) return; // too few black coins: it stays shut, nothing is shown
    const std::string flag = storekeys::treasure(Global::levelName);
    if (!world::flagSet(flag)) world::storeFlag(flag);
    lootDrop();
    // Cannot go below zero, as a purse smaller than the cost returned earlier.
    PlayerStats::blackCoins -= cost;
    saveGame::saveVar(storekeys::blackCoins, PlayerStats::blackCoins);
    openUp();
}

void TreasureBox::openUp() {
    spr->setFrame(openFrame());
    setType("");
}

void TreasureBox::lootDrop() {
    world::play(SoundPlayer::itemdrop, 1);
    // Only kind 0 depends on chance here; the other valid kinds ignore the roll.
    const LootRoll roll = lootFor(boxType, boxType == 0 ? engine::rand(100) : 0);
    lootList = {std::string(roll.list)};
    loot::drop("TreasureBox", roll, x, y - 8);
}
