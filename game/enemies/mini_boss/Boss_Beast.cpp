/*
 * Puts Beast's behaviour on 44 by 50 frames, twice the size.
 */
#include "enemies/mini_boss/Boss_Beast.h"

#include "mechanics/Combat.h"

const bestiary::Look Boss_Beast::look{"Beast Boss", Assets::BOSSSBEAST, 44, 50, 2, 1.5, 1, true};
