/*
 * Hands LavaFat another sheet and size, overriding none of its methods.
 */
#include "enemies/mini_boss/Boss_LavaFat.h"

#include "mechanics/Combat.h"

const bestiary::Look Boss_LavaFat::look{"Lava Fat Boss", Assets::BOSSLAVAFAT, 64, 74, 1, 2.5, 2, true};
