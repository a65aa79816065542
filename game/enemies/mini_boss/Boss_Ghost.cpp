#include "enemies/mini_boss/Boss_Ghost.h"

#include "mechanics/Combat.h"

const bestiary::Look Boss_Ghost::look{"Ghost Boss", Assets::BOSSGHOST, 67, 64, 2, 1.5, 1, true};

// Facing up lowers the orb here, from -48 to -32.
void Boss_Ghost::placeOrb() {
    magicBolt->x = 0;
    magicBolt->y = combat->dir == "up" ? -32 : -48;
}
