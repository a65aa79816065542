/*
 * Chooses the entrance picture from the level name at construction, then watches the scene until a
 * Blocking appears. At that point it swaps the sprite once, and the destroy flag ends the watch.
 */
#include "environment/DungeonEntrance.h"

#include "Assets.h"
#include "engine/Scene.h"
#include "scripts/Factory.h"
#include "scripts/Global.h"

namespace {

struct Art {
    std::string_view level;
    assets::ImageRef sheet;
    int w, h, frame;
};

Art artFor(std::string_view level) {
    const Art rows[] = {
        {"ow_c07", Assets::DUNGEONSPIRIT, 276, 125, 0},  {"ow_e05", Assets::DUNGEONTHEIF, 235, 137, 0},
        {"ow_b14", Assets::SNOWCAVE, 226, 147, 0},       {"ow_f14", Assets::DUNGEONSNAKE, 223, 75, 0},
        {"ow_h04", Assets::DEMON01, 168, 163, 0},        {"ow_g15", Assets::LAVA01, 168, 100, 0},
        {"ow_d11", Assets::DUNGEONENTRANCE, 173, 95, 4},
    };
    for (const Art& a : rows)
        if (a.level == level) return a;
    // A level outside the table gets frame 0 of the common sheet; "ow_d11" is listed because it
    // uses frame 4 of that same sheet.
    return {level, Assets::DUNGEONENTRANCE, 173, 95, 0};
}

} // namespace

DungeonEntrance::DungeonEntrance(int x, int y) : Entity(x + 16, y + 32) {
    collidable = false;
    const Art a = artFor(Global::levelName);
    newFrame = a.frame;
    show(a.sheet, a.w, a.h, a.frame);
    setLayer(engine::toInt32(-this->y));
}

void DungeonEntrance::show(assets::ImageRef ref, int w, int h, int frame) {
    sheet = ref.name;
    spr = std::make_shared<engine::Spritemap>(Assets::image(ref), w, h);
    // Integer division keeps the origin on a whole pixel: a width of 173 gives 86.
    spr->originX = w / 2;
    spr->originY = h;
    spr->setFrame(frame);
    graphic = spr;
}

void DungeonEntrance::update() {
    if (destroy || !factory::has(*scene(), "Blocking")) return;
    destroy = true;
    // The frame chosen at construction is kept, so "ow_d11" shows frame 4 of the destroyed sheet
    // too.
    show(Assets::DUNGEONENTRANCEDESTROYED, 173, 95, newFrame);
}
