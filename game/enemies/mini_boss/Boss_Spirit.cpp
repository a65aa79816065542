/*
 * Reuses Spirit_01 whole, passing it a different look.
 */
#include "enemies/mini_boss/Boss_Spirit.h"

#include "mechanics/Combat.h"

const bestiary::Look Boss_Spirit::look{"Spirit Boss", Assets::BOSSSPIRIT, 36, 50, 2, 2, 2, true};
