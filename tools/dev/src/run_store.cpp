// The game's save store as JSON, for `vh2dev run --store-dump`.
#include <fstream>

#include "RunTarget.h"
#include "scripts/saveGame.h"

namespace vh2dev {

bool dumpSaveStore(const std::string& path) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) return false;
    out << saveGame::store().dumpJson() << '\n';
    return static_cast<bool>(out.flush());
}

} // namespace vh2dev
