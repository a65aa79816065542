/*
 * Shows a statue picture picked by number and gives it a solid box 16 px square around its foot.
 * It never updates, so its layer is settled at construction.
 */
#include "environment/LandMark.h"

#include "Assets.h"

std::string_view LandMark::artFor(std::int32_t statueType) {
    static constexpr assets::ImageRef kArt[] = {Assets::desert_statue,      Assets::desert_statue_alt,
                                                Assets::forest_statue,      Assets::forest_statue_alt1,
                                                Assets::forest_statue_alt2, Assets::ice_statue};
    // The bound 6 must match the length of kArt: a new picture needs both changed, or its number
    // falls back to the first.
    return statueType >= 0 && statueType < 6 ? kArt[statueType].name : kArt[0].name;
}

LandMark::LandMark(int x, int y, std::int32_t statueType) : Entity(x + 8, y + 16), statueType(statueType) {
    spr = std::make_shared<engine::Image>(Assets::image(artFor(statueType)));
    spr->originX = 91 / 2.0;
    spr->originY = 65 - 8; // the statue stands 8 px lower than its foot point
    graphic = spr;
    setHitbox(16, 16, 8, 16);
    setType("solid");
    setLayer(static_cast<std::int32_t>(-this->y));
    active = false;
}
