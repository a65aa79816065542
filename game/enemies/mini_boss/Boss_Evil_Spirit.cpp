/*
 * Keeps Evil_Spirit's behaviour with another look and orb placement.
 */
#include "enemies/mini_boss/Boss_Evil_Spirit.h"

#include "mechanics/Combat.h"

const bestiary::Look Boss_Evil_Spirit::look{
    "Boss Evil Spirit", Assets::EVILSPIRITBOSS, 64, 60, 2, 1.5, 1, true};

void Boss_Evil_Spirit::placeOrb() {
    const bool up = combat->dir == "up";
    magicBolt->x = 0;
    magicBolt->y = up ? -54 : -32;
    // Both cases are set, so turning away restores scale 1.
    magicBolt->scale = up ? 2 : 1;
}
