/*
 * Mounts a torch on a wall according to its direction, then flickers its flame and its light
 * together. The sheet follows the dungeon theme held in PlayerStats at construction. The light is
 * made with the torch but joins the scene's lighting from update(), on the first frame where a
 * Lighting is found.
 */
#include "environment/Torch.h"

#include "Assets.h"
#include "LightingSystem/Lighting.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "mechanics/PlayerStats.h"
#include "scripts/TileSheets.h"

namespace {

assets::ImageRef sheetFor(const std::string& theme) {
    switch (tilesheets::themeRow(theme, "Torch")) {
    case 2:
        return Assets::TORCH_02;
    case 3:
        return Assets::TORCH_03;
    case 4:
        return Assets::TORCH_04;
    case 5:
        return Assets::TORCH_05;
    case 6:
        return Assets::TORCH_06;
    case 7:
        return Assets::TORCH_07;
    default:
        return Assets::TORCH_01;
    }
}

struct Placement {
    int dx, dy;   // torch position from the element point
    double angle; // of the sprite, whose flame points up
    int lx, ly;   // light from the torch position, in units of the reach
};

} // namespace

Torch::Torch(int x, int y, std::string dir, std::int32_t torchType)
    : Entity(x, y), dir(std::move(dir)), torchType(torchType) {
    setLayer(drawLayer);
    collidable = false;
    // Overworld torches take the theme of the last dungeon entered, as it stands when they are built.
    const assets::ImageRef ref = sheetFor(PlayerStats::tileMap);
    sheet = ref.name;
    spr = std::make_shared<engine::Spritemap>(Assets::image(ref), 8, 15);
    spr->originX = 4;
    spr->originY = 15;
    graphic = spr;

    // Example: a "left" torch at (100, 50) stands at (116, 58), is turned by 90 degrees, and has
    // its light 11 px further left at (105, 58).
    static const struct {
        const char* dir;
        Placement at;
    } kPlaces[] = {{"up", {8, 16, 0, 0, -1}},
                   {"left", {16, 8, 90, -1, 0}},
                   {"right", {0, 8, -90, 1, 0}},
                   {"down", {8, 0, 180, 0, 1}}};
    for (const auto& p : kPlaces) {
        // Reads the member because the parameter of the same name was moved from in the
        // initializer list.
        if (this->dir != p.dir) continue;
        this->x = x + p.at.dx;
        this->y = y + p.at.dy;
        spr->angle = p.at.angle;
        TorchLight = std::make_shared<Light>(static_cast<int>(this->x) + p.at.lx * lightReach,
                                             static_cast<int>(this->y) + p.at.ly * lightReach);
        placed_ = true;
    }
    if (!placed_) {
        // The key holds the direction, so a level full of torches with the same unknown direction
        // logs a single warning.
        engine::log::warnOnce("Torch|" + this->dir, "Torch at (", x, ", ", y, "): direction \"", this->dir,
                              "\" is no wall; it and every torch so placed stay dark");
        visible = active = false;
    }
}

void Torch::update() {
    // Without a placement TorchLight was never created, and the flicker below would dereference
    // null.
    if (!placed_) return;
    // A counter of 1.0 lasts about five frames and one of 3.0 about fifteen, which makes the
    // flicker uneven.
    if (animationCounter > 0) animationCounter -= 0.2;
    if (animationCounter < 0) {
        const int frame = engine::rand(5);
        spr->setFrame(frame);
        animationCounter = engine::choose({1.0, 1.25, 1.5, 1.75, 2.0, 3.0});
        // Frames 0 and 3 shine at full strength and the other three at 0.75.
        TorchLight->alpha = (frame == 0 || frame == 3) ? 1 : 0.75;
        TorchLight->color = 0xFF0009;
    }
    // Once registered, the lookup is skipped and yields null, so the light is not added twice;
    // until then it is retried on each update.
    if (Lighting* lighting = light ? nullptr : Lighting::of(scene())) {
        light = true;
        lighting->add(TorchLight);
    }
}
