#pragma once
// The build step: every registry entry that has a source is made, checked, encoded and packed into one
// blob with a generated name table and an assembler file that links the blob into the game.
#include <string>

namespace gen {

struct BuildOptions {
    std::string outDir;      // the blob, the table, the cache
    std::string manifest;    // assets/manifest.tsv
    std::string dataDir;     // assets/data: NAME.json for the JSON entries
    std::string overrideDir; // assets/override: NAME.png replaces a generated picture
    bool requireAll = false; // a registry name without a source fails the build
    int jobs = 4;
};

// 0 when the outputs are written; problems and missing names go to stderr.
int build(const BuildOptions& options);

} // namespace gen
