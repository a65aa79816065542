#include "scripts/saveGame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/Log.h"
#include "engine/Rng.h"
#include "mechanics/PlayerStats.h"
#include "scripts/SaveStore.h"
#include "scripts/StoreKeys.h"

namespace {

using storekeys::Routine;

// A number from a number, or from a text that is a whole decimal number ("4", as "path" may hold).
bool numberOf(const engine::StoreValue& v, double& out) {
    if (v.isNumber()) {
        out = v.number();
    } else if (v.isText()) {
        const std::string& t = v.text();
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        if (ec != std::errc() || end != t.data() + t.size()) return false;
    } else {
        return false;
    }
    return std::isfinite(out);
}

// What a stored value looks like in a log line: its JSON, cut short.
std::string shown(const engine::StoreValue& v) {
    std::string json;
    engine::storecodec::appendJson(json, v);
    constexpr std::size_t kMost = 48;
    if (json.size() > kMost) json = json.substr(0, kMost) + "...";
    return json;
}

void refused(const storekeys::Key& key, const engine::StoreValue& v, const char* why) {
    engine::log::warn("saveGame: \"", key.name, "\" held ", shown(v), ", ", why,
                      "; the field keeps its value");
}

template <typename T> void heldTo(const storekeys::Key& key, T& field, double n) {
    const double kept = std::clamp(n, key.range.lo, key.range.hi);
    if (kept != n)
        engine::log::warn("saveGame: \"", key.name, "\" held ", n, ", out of its range; held to ", kept);
    field = static_cast<T>(kept);
}

// One stored value into its field. Nothing stored (absent or null) and the field's own kind when not
// truthy (false, 0, "") leave the field as the load rule says, quietly; anything else that cannot be
// applied leaves it too, with one line naming the key and what it held, and a number outside the field's
// range is held to the range, also with a line.
void apply(const storekeys::Key& key, const engine::StoreValue& v) {
    if (!v.present()) return;
    std::visit(
        [&](auto* field) {
            using T = std::remove_pointer_t<decltype(field)>;
            if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, double>) {
                double n = 0;
                if (v.isNumber() && v.number() == 0) return;
                if (!numberOf(v, n)) return refused(key, v, "not a finite number");
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    n = std::trunc(n);
                    if (!(n >= -2147483648.0 && n <= 2147483647.0))
                        return refused(key, v, "beyond a 32-bit whole number");
                }
                heldTo(key, *field, n);
            } else if constexpr (std::is_same_v<T, bool>) {
                if (!v.isBoolean()) return refused(key, v, "not a Boolean");
                if (v.boolean()) *field = true;
            } else {
                if (!v.isText()) return refused(key, v, "not a text");
                if (!v.text().empty()) *field = v.text();
            }
        },
        key.field);
}

engine::StoreValue valueOf(const storekeys::Field& field) {
    return std::visit(
        [](auto* f) -> engine::StoreValue {
            using T = std::remove_pointer_t<decltype(f)>;
            if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                if (!*f) return nullptr;
                return **f;
            } else {
                return *f;
            }
        },
        field);
}

void write(Routine routine) {
    for (const storekeys::Key& key : storekeys::fieldKeys())
        if (key.routines & routine) saveGame::saveVar(key.name, valueOf(key.field));
}

} // namespace

bool saveGame::loaded = false;

std::string saveGame::dataDirectory() {
    return savestore::dataDirectory();
}

std::string saveGame::storePath() {
    return savestore::storePath();
}

engine::Store& saveGame::store() {
    return savestore::store();
}

void saveGame::saveVar(std::string_view key, engine::StoreValue value) {
    store().set(key, std::move(value));
}

engine::StoreValue saveGame::loadVar(std::string_view key) {
    return store().get(key);
}

void saveGame::exitSave() {
    store().flush();
}

void saveGame::clearVar() {
    store().clear();
}

bool saveGame::committed() {
    return !store().dirty();
}

void saveGame::load() {
    loaded = true;
    for (const storekeys::Key& key : storekeys::fieldKeys()) {
        if (!(key.routines & storekeys::Load)) continue;
        apply(key, loadVar(key.name));
    }
}

void saveGame::loadOption(std::string_view key, bool& option) {
    const engine::StoreValue v = loadVar(key);
    if (v.isBoolean())
        option = v.boolean();
    else if (!v.isAbsent())
        engine::log::warn("saveGame: stored \"", key, "\" is not a Boolean; keeping ", option ? "on" : "off");
}

void saveGame::saveStats() {
    write(storekeys::SaveStats);
}

void saveGame::saveItems() {
    write(storekeys::SaveItems);
    saveStats();
}

void saveGame::saveItems2() {
    write(storekeys::SaveItems2);
    saveStats();
}

void saveGame::saveAchievements() {
    write(storekeys::SaveAchievements);
}

void saveGame::saveGameworld() {
    PlayerStats::newCharacter = false;
    write(storekeys::SaveGameworld);
    // Every level entered folds the journal into the file at the end of its frame, so a damaged journal
    // loses at most the level in progress.
    store().checkpoint();
}

void saveGame::save() {
    PlayerStats::newCharacter = false;
    write(storekeys::SaveGameworld);
    write(storekeys::SaveOptions);
    saveItems();
    saveStats();
}

void saveGame::resetBosses() {
    for (const std::string& key : storekeys::resetBossKeys()) saveVar(key, "");
    saveVar(storekeys::path, std::to_string(engine::rand(5) + 1));
}

void saveGame::resetKeys() {
    for (const std::string& key : storekeys::numberedKeys()) saveVar(key, "");
}

void saveGame::resetEnemies() {
    for (const std::string& key : storekeys::clearedLevels()) saveVar(key, "");
}
