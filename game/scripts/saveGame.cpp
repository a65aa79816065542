#include "scripts/saveGame.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/Log.h"
#include "engine/Math.h"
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

void apply(const storekeys::Key& key, const engine::StoreValue& v) {
    std::visit(
        [&](auto* field) {
            using T = std::remove_pointer_t<decltype(field)>;
            double n = 0;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                if (numberOf(v, n) && n > -2147483649.0 && n < 2147483648.0) *field = engine::toInt32(n);
            } else if constexpr (std::is_same_v<T, double>) {
                if (numberOf(v, n)) *field = n;
            } else if constexpr (std::is_same_v<T, bool>) {
                if (v.isBoolean()) *field = true;
            } else {
                if (v.isText()) *field = v.text();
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
        engine::StoreValue v = loadVar(key.name);
        if (v.truthy()) apply(key, v);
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
