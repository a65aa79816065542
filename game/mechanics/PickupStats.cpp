/*
 * Runs a row of five stat shrines and applies the one that is taken. The "int" shrine adds the
 * other four when it enters, unless the level's flag says that a shrine was taken before. The five
 * hold no pointers to each other: taking one clears its type, the count of "stats" entities falls
 * below five, and each remaining shrine removes itself in its own update. The taken one rides
 * above the hero while it fades.
 */
#include "mechanics/PickupStats.h"

#include "Assets.h"
#include "GUI/CombatText.h"
#include "SoundPlayer.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "mechanics/PickupRules.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Factory.h"
#include "scripts/Global.h"
#include "scripts/StoreKeys.h"
#include "scripts/WorldRules.h"
#include "scripts/saveGame.h"

namespace {

struct Shrine {
    std::string_view type;
    int frame;
    std::string_view text;
    std::int32_t* sum;
    std::string_view sumKey;
    std::int32_t* gain;        // kept apart so that taking every item off leaves it
    std::string_view gainStat; // the stat word of the gain's store key
};

// The type word differs from the stored stat word in two rows, "int" with "intel" and "spr" with
// "spirit", so store keys must come from this table and not from statType.
const Shrine kShrines[] = {
    {"str", 0, "+5 Strength", &PlayerStats::strItem, "strItem", &PlayerStats::strShrine, "str"},
    {"dex", 1, "+5 Dexterity", &PlayerStats::dexItem, "dexItem", &PlayerStats::dexShrine, "dex"},
    {"int", 2, "+5 Intelligence", &PlayerStats::intelItem, "intelItem", &PlayerStats::intelShrine, "intel"},
    {"spr", 3, "+5 Spirit", &PlayerStats::spiritItem, "spiritItem", &PlayerStats::spiritShrine, "spirit"},
    {"con", 4, "+5 Constitution", &PlayerStats::conItem, "conItem", &PlayerStats::conShrine, "con"},
};

const Shrine* shrineOf(std::string_view type) {
    for (const Shrine& s : kShrines)
        if (s.type == type) return &s;
    return nullptr;
}

} // namespace

std::string PickupStats::labelText(std::string_view statType) {
    const Shrine* s = shrineOf(statType);
    return s ? std::string(s->text) : std::string();
}

// The base is built before statType, so type is still whole when both coordinates test it. Placed
// at (100, 100), the "int" shrine stands at (108, 116).
PickupStats::PickupStats(int x, int y, std::string type)
    : Entity(type == "int" ? x + 8 : x, type == "int" ? y + 16 : y), statType(std::move(type)) {
    setType("stats");
    setHitbox(16, 16, 9, 14);
    setLayer(static_cast<std::int32_t>(-this->y));

    const Shrine* s = shrineOf(statType);
    icon = std::make_shared<engine::Spritemap>(Assets::image(Assets::PICKUPSTATS), 16, 16);
    icon->setFrame(s ? s->frame : 0);
    icon->centerOrigin();
    icon->y = -8;
    icon->tintMode = engine::TintMode::Colorize;
    icon->color = Global::purple;
    icon->tintAmount = 0;

    shadow = std::make_shared<engine::Spritemap>(Assets::image(Assets::SHADOW_01), 16, 16);
    shadow->centerOrigin();
    shadow->x = 1, shadow->y = 1;
    shadow->alpha = 0.5;
    shadow->scaleY = 0.5;

    labelBg = std::make_shared<engine::Spritemap>(Assets::image(Assets::INFOICONBG), 68, 16);
    labelBg->setFrame(0);
    labelBg->centerOrigin();
    labelBg->y = -28;
    label = std::make_shared<engine::Text>(labelText(statType));
    label->scale = 0.5;
    label->setTextColor(Global::purple);
    label->setOutline(0x292929, 5);
    label->x = -label->scaledWidth() / 2;
    label->y = -28 - label->scaledHeight() / 2;
    labelBg->visible = label->visible = false;

    gfx = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{shadow, icon, labelBg, label});
    graphic = gfx;
}

void PickupStats::added() {
    if (saveGame::loadVar(storekeys::stats(Global::levelName)).truthy()) {
        scene()->remove(this);
        return;
    }
    // Only "int" goes on, so the four it adds do not bring rows of their own. With "int" at x 108
    // the row stands at 60, 84, 108, 132 and 156.
    if (statType != "int") return;
    // The rest of the row enters in this same pass, so all five stand before any updates.
    const int fx = static_cast<int>(x), fy = static_cast<int>(y);
    for (const auto& [dx, stat] : {std::pair{-48, "str"}, {-24, "dex"}, {24, "spr"}, {48, "con"}})
        factory::add(*scene(), "PickupStats", {fx + dx, fy, {}, stat});
}

bool PickupStats::playerPointInside() const {
    return collidePoint(x, y, Global::PlayerX, Global::PlayerY - 8);
}

void PickupStats::update() {
    const bool pointer = collide("cursor", x, y) != nullptr;
    if (!get) {
        const bool hover = pointer || playerPointInside();
        setLayer(hover ? hoverLayer : static_cast<std::int32_t>(-y));
        icon->tintAmount = hover ? 0.5 : 0;
        labelBg->visible = label->visible = hover;

        const bool asks = (engine::input().mouseDown() && pointer) || world::actionActive();
        // The cursor alone only shows the label; to take, the hero's point must be inside too.
        // Boxes are 16 px wide and 24 px apart, so that point lies in one shrine at most.
        if (playerPointInside() && asks) take(); // the press stays for whoever else reads it
    }
    // A separate test and not an else, so a shrine taken just above jumps over the hero in the
    // same update. From full alpha the fade lasts about 100 updates.
    if (get) {
        x = Global::PlayerX;
        y = Global::PlayerY - 26;
        setLayer(hoverLayer);
        shadow->visible = false;
        icon->alpha -= 0.01;
        if (icon->alpha < 0.01) {
            icon->visible = false;
            scene()->remove(this);
        }
    }
    // This comes after the hover layer is set, so a nearby enemy overrides it.
    pickup::layerNearEnemies(*this);
    if (!get && scene()->typeCount("stats") < 5) scene()->remove(this);
}

void PickupStats::take() {
    get = true;
    setType("");
    world::play(SoundPlayer::levelup, 1);
    world::storeFlag(storekeys::stats(Global::levelName));
    scene()->add(std::make_shared<CombatText>(static_cast<int>(x), static_cast<int>(y) - 16,
                                              labelText(statType), textkind::shrine));
    // Each number is saved right after it changes, so the running and the stored values agree: a
    // sum of 10 and a gain of 0 become 15 and 5. An unknown type changes neither, though the
    // level's flag is already stored.
    if (const Shrine* s = shrineOf(statType)) {
        *s->sum += 5;
        saveGame::saveVar(s->sumKey, *s->sum);
        *s->gain += 5;
        saveGame::saveVar(storekeys::shrineKey(s->gainStat), *s->gain);
    }
    Global::requestEquipment(0);
}
