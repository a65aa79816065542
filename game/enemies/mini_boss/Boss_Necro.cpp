#include "enemies/mini_boss/Boss_Necro.h"

#include "mechanics/Combat.h"

const bestiary::Look Boss_Necro::look{"Necro Mage Boss", Assets::BOSSNECRO, 34, 54, 2, 1.5, 1, true};

void Boss_Necro::placeOrb() {
    // The flip is decided later in the update: the orb follows it one update late.
    magicBolt->x = spr->flipped ? -8 : 8;
    magicBolt->y = -40;
}
