// The save as `load` finds it: any kind of value under any of the keys bound to the character sheet and
// the run. Loading must never fail, and what `save` writes after a load is a fixed point: loading and
// saving it again changes nothing.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Fuzz.h"
#include "mechanics/PlayerStats.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"

namespace fuzz {

namespace {

// A number from the record's bytes: eight of them as they lie in memory (any bit pattern, NaN and
// infinities included), otherwise the bytes read as decimal text.
double numberOf(std::string_view bytes) {
    if (bytes.size() == sizeof(double)) {
        double d = 0;
        std::memcpy(&d, bytes.data(), sizeof d);
        return d;
    }
    return std::strtod(std::string(bytes).c_str(), nullptr);
}

engine::StoreValue valueOf(std::uint8_t kind, std::string_view bytes) {
    switch (kind % 6) {
    case 0:
        return engine::StoreValue::absent();
    case 1:
        return nullptr;
    case 2:
        return !bytes.empty() && (bytes[0] & 1);
    case 3:
        return numberOf(bytes);
    case 4:
        return std::string(bytes);
    default: {
        std::vector<engine::StorePoint> points;
        for (std::size_t i = 0; i + 2 * sizeof(double) <= bytes.size(); i += 2 * sizeof(double))
            points.push_back({numberOf(bytes.substr(i, 8)), numberOf(bytes.substr(i + 8, 8))});
        return points;
    }
    }
}

} // namespace

int saveLoad(const std::uint8_t* data, std::size_t size) {
    (void)dataHome();
    const auto& keys = storekeys::fieldKeys();
    saveGame::clearVar();
    PlayerStats::statsReset();
    for (std::size_t i = 0; i + 3 <= size;) {
        const std::string& key = keys[data[i] % keys.size()].name;
        const std::uint8_t kind = data[i + 1];
        const std::size_t length = std::min<std::size_t>(data[i + 2], size - i - 3);
        saveGame::saveVar(key, valueOf(kind, {reinterpret_cast<const char*>(data) + i + 3, length}));
        i += 3 + length;
    }
    saveGame::load();
    saveGame::save();
    const std::string saved = saveGame::store().dumpJson();
    saveGame::load();
    saveGame::save();
    check(saveGame::store().dumpJson() == saved, "a save loaded and saved again is unchanged");
    saveGame::loaded = false;
    return 0;
}

} // namespace fuzz
