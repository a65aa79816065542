/*
 * Supplies only a look; everything else is inherited from BlueGhost.
 */
#include "enemies/mini_boss/Boss_BlueGhost.h"

#include "mechanics/Combat.h"

const bestiary::Look Boss_BlueGhost::look{"Boss Blue Ghost", Assets::BOSSBLUEGHOST, 68, 78, 2, 2, 1, true};
