/*
 * Runs a crate from its art choice through swelling under contact to breaking and loot. The
 * entity's type doubles as its state: "crate" while whole, empty once broken. A stored flag, read
 * when the crate joins the scene and written when it breaks, carries that state between visits.
 */
#include "environment/Crate.h"

#include "Assets.h"
#include "SoundPlayer.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"
#include "mechanics/PotionPickup.h"
#include "mechanics/blackCoin.h"
#include "scripts/Global.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileSheets.h"
#include "scripts/WorldRules.h"

namespace {

struct Art {
    assets::ImageRef sheet;
    int height; // every crate is 28 wide
};

// By overworld type 1..7 or dungeon theme 1..7 alike (types 5 and 7 exist only as themes).
Art artFor(int index) {
    switch (index) {
    case 2:
        return {Assets::CRATE_02, 21};
    case 3:
        return {Assets::CRATE_03, 21};
    case 4:
        return {Assets::CRATE_04, 21};
    case 5:
        return {Assets::CRATE_05, 21};
    case 6:
        return {Assets::CRATE_06, 22};
    case 7:
        return {Assets::CRATE_07, 27};
    default:
        return {Assets::CRATE_01, 21};
    }
}

// The flag is looked up by order number within the current level, so renumbering a level's crates
// would hand the broken state to different ones.
std::string key(int order) {
    return storekeys::crate(order, PlayerStats::currentLevelName.value_or(""));
}

} // namespace

Crate::Crate(int x, int y, std::int32_t type, std::int32_t orderNumber)
    : Entity(x + 8, y + 16), orderNumber(orderNumber) {
    const bool overworld = Global::levelName.starts_with("ow");
    // On the overworld the element's type; 5 and 7 are no overworld types.
    const int index =
        overworld ? (type == 5 || type == 7 ? 1 : type) : tilesheets::themeRow(PlayerStats::tileMap, "Crate");
    const Art art = artFor(index);
    spr = std::make_shared<engine::Spritemap>(Assets::image(art.sheet), 28, art.height);
    spr->originX = 14;
    spr->originY = art.height;
    graphic = spr;
    setHitbox(28, art.height, 14, art.height);
    setType("crate");
    setLayer(static_cast<std::int32_t>(-this->y));
}

void Crate::added() {
    if (world::flagSet(key(orderNumber))) {
        spr->setFrame(1);
        setType("");
    }
}

void Crate::update() {
    // Also catches a crate found broken in added(): it gets one update to drop to layer 0, then
    // stops updating.
    if (broken()) {
        setLayer(0);
        active = false;
        return;
    }
    setLayer(static_cast<std::int32_t>(-y));
    if (world::hero(*this) || collide("arrowhit", x, y)) {
        spr->scale += swell;
        // Seven touches give 1.224 and the eighth 1.256, which passes 1.25. A frame without
        // contact takes back only 0.01, so short gaps delay the break without restarting it.
        if (spr->scale > breakAt) breakOpen();
    } else if (spr->scale > 1) {
        spr->scale -= shrink;
    } else {
        // Shrinking can undershoot, for example 1.002 to 0.992, and this brings the scale back to
        // exactly 1.
        spr->scale = 1;
    }
}

void Crate::breakOpen() {
    spr->scale = 1;
    world::storeFlag(key(orderNumber));
    world::play(SoundPlayer::crate, 0.25);
    // Makes broken() true, so the next update() goes to sleep instead of breaking and dropping
    // again.
    setType("");
    spr->setFrame(1);
    drop();
}

// Out of 100 rolls, 1 gives the level07 item, 3 level05, 31 level02 and 65 level01.
LootRoll Crate::itemFor(int s) {
    if (s == 0) return {"level07Drop", 15, true};
    if (s <= 3) return {"level05Drop", 11, true};
    if (s <= 34) return {"level02Drop", 4, false};
    return {"level01Drop", 2, false};
}

void Crate::drop() {
    // Of the rolls 0..99, 0..3 give an item (4%), 4..9 a potion (6%), 10..63 a coin (54%) and the
    // rest nothing (36%).
    const int r = engine::rand(100);
    if (r <= 3)
        loot::drop("Crate", itemFor(engine::rand(100)), x - 8, y + 8);
    else if (r <= 9)
        scene()->add(std::make_shared<PotionPickup>(static_cast<int>(x), static_cast<int>(y) - 8));
    else if (r <= 63)
        scene()->add(std::make_shared<blackCoin>(static_cast<int>(x), static_cast<int>(y) - 8));
}
