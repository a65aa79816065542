#include "enemies/mini_boss/Boss_Eyetob.h"

#include "mechanics/Combat.h"

const bestiary::Look Boss_Eyetob::look{"Eyetob Boss", Assets::BOSSEYETOB, 34, 50, 2, 2, 1, true};

void Boss_Eyetob::placeOrb() {
    // The base places the orb first; facing up, its height stands.
    Eyetob::placeOrb();
    if (combat->dir != "up") magicBolt->y = -32;
}
