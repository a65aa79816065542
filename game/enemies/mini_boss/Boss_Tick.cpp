/*
 * Reuses Tick whole, passing it a look of its own.
 */
#include "enemies/mini_boss/Boss_Tick.h"

#include "mechanics/Combat.h"

const bestiary::Look Boss_Tick::look{"Tick Boss", Assets::BOSSTICK, 46, 54, 2, 2, 0.75, true};
