/*
 * Builds the store's path from one fixed name and opens the store on the first call of store();
 * later calls return that same object.
 */
#include "scripts/SaveStore.h"

#include "engine/Log.h"

namespace savestore {
namespace {

// Names both the data directory and the .db file, so changing it leads away from existing saves.
constexpr const char* kStoreName = "varnhollowII";

} // namespace

std::string dataDirectory() {
    return engine::Store::dataDirectory(kStoreName);
}

std::string storePath() {
    std::string dir = dataDirectory();
    // The name is appended directly, so any separator must already end `dir`.
    return dir.empty() ? std::string() : dir + kStoreName + ".db";
}

engine::Store& store() {
    static engine::Store* open = nullptr; // never closed: the exit paths flush it
    if (!open) {
        std::string path = storePath();
        if (path.empty()) engine::log::error("saveGame: no data directory; the save lives in memory only");
        open = new engine::Store(path);
        engine::log::info("saveGame: store at ", path.empty() ? "(memory)" : path);
    }
    return *open;
}

} // namespace savestore
