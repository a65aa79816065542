#pragma once
// The open save store and where it lives, below everything that reads or writes it: the character sheet
// (PlayerStats), the game services (beside it on disk) and saveGame, whose routines build on it.
#include <string>

#include "engine/platform/Store.h"

namespace savestore {

// The open store (opened on first use, under the data directory; in memory when there is none).
engine::Store& store();
// Where the store file and the game-services file live ("" when the system gives no place).
std::string dataDirectory();
std::string storePath();

} // namespace savestore
