/*
 * Swaps in a larger look and leaves SkelArcher's methods alone.
 */
#include "enemies/mini_boss/Boss_SkelArcher.h"

#include "mechanics/Combat.h"

const bestiary::Look Boss_SkelArcher::look{
    "Skeleton Archer Boss", Assets::BOSSSKELARCHER, 34, 50, 2, 1.5, 1, true};
