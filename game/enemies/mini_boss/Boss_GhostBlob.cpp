/*
 * Changes only the look; GhostBlob supplies all the behaviour.
 */
#include "enemies/mini_boss/Boss_GhostBlob.h"

#include "mechanics/Combat.h"

const bestiary::Look Boss_GhostBlob::look{"Glob Boss", Assets::BOSSGHOSTBLOB, 30, 28, 2, 1.5, 1, true};
