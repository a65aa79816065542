/*
 * Runs an egg that changes pose at random intervals until a hero comes near, then releases one
 * larva. The type "egg" guards both the hatching test and the pose changes, so switching it to
 * "corpse" ends both.
 */
#include "environment/GhostEgg.h"

#include <array>

#include "Assets.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "scripts/Factory.h"

GhostEgg::GhostEgg(int x, int y) : Entity(x + 8, y + 16) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::GHOSTEGG), 27, 25);
    spr->setFrame(engine::rand(3));
    spr->flipped = engine::rand(2) == 1;
    spr->originX = 27 / 2.0;
    spr->originY = 25;
    graphic = spr;
    setHitbox(16, 16, 13, 0);
    setLayer(engine::toInt32(-this->y + 4));
    setType("egg");
}

void GhostEgg::update() {
    static constexpr std::array<std::array<int, 2>, 6> kNear{
        {{32, 0}, {-32, 0}, {0, 32}, {0, -32}, {32, -32}, {-32, 32}}};
    if (type() == "egg") {
        // The egg's own box is tried at six shifted places; the first hit hatches it and leaves
        // the loop, so one larva appears.
        for (const auto& [dx, dy] : kNear) {
            if (!collide("player", x + dx, y + dy)) continue;
            factory::add(*scene(), "GhostBaby", {static_cast<int>(x), static_cast<int>(y)});
            setType("corpse"); // the shell stays for good and never hatches again
            spr->setFrame(3);
            break;
        }
    }
    // A counter of 0.8 lasts about 80 frames and one of 1.2 about 120.
    if (frameCounter > 0) frameCounter -= 0.01;
    if (frameCounter < 0.01 && type() == "egg") {
        frameCounter = engine::choose({1.0, 1.1, 1.2, 0.9, 0.8});
        spr->setFrame(engine::rand(3));
    }
}
