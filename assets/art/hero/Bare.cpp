// The bare body: the pictures of the empty chest and boots slots (the bare head is with the helms).
#include "Body.h"
#include "Registry.h"

namespace hero {
namespace {

Raster bareTorso(Facing f) {
    Paint p = chestPaint(11);
    TorsoLook look;
    look.seam = pal::ROPE;
    const TorsoInks k = torso(p, f, look);
    (void)k;
    const int belt = p.ink(mat::leather);
    if (f == RIGHT || f == LEFT)
        p.rect(belt, -3, -6, 2, -6);
    else
        p.rect(belt, -3, -6, 3, -6);
    return p.render();
}

Raster bareLegs(Facing f, int step) {
    Paint p = bootsPaint();
    LegLook look;
    look.leg = mat::skinFair;
    look.foot = mat::skinFair;
    drawLegs(p, f, step, look);
    // Short breeches over the thighs.
    const int cloth = p.ink(mat::leather);
    if (f == DOWN || f == UP)
        p.rect(cloth, -3, -8, 3, -4);
    else
        p.rect(cloth, -3, -8, 2, -4);
    return p.render();
}

void bare() {
    art::addImage("CHEST_01", [] {
        std::vector<Raster> fr;
        for (Facing f : {DOWN, RIGHT, LEFT, UP}) fr.push_back(bareTorso(f));
        return row(fr, 17, 12);
    });
    art::addImage("BOOTS_01", [] {
        std::vector<Raster> fr;
        for (Facing f : {DOWN, RIGHT, LEFT, UP})
            for (int s = 0; s < 3; ++s) fr.push_back(bareLegs(f, s));
        return row(fr, 15, 9);
    });
}

} // namespace
ART_FAMILY(bare);
} // namespace hero
