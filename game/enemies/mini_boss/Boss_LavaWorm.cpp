/*
 * Hands LavaWorm another sheet and size; its emergence is inherited unchanged.
 */
#include "enemies/mini_boss/Boss_LavaWorm.h"

#include "mechanics/Combat.h"

const bestiary::Look Boss_LavaWorm::look{"Lava Worm Boss", Assets::BOSSLAVAWORM, 56, 40, 1, 2.5, 2, true};
