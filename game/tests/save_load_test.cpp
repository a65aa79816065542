// `load`: the truthy rule, checked conversion into each field type, and that nothing else moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Log.h"
#include "mechanics/Achievements.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"
#include "store_fixture.h"

using engine::StoreValue;
using Value = std::variant<std::int32_t, double, bool, std::string, std::optional<std::string>>;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The value must hold exactly the type the field points to, since std::get throws on another one.
// That is why the case tables write 0 for a 32-bit field, 0.0 for a double and a full optional for
// an optional text.
void assign(const storekeys::Field& field, const Value& v) {
    std::visit([&](auto* f) { *f = std::get<std::remove_pointer_t<decltype(f)>>(v); }, field);
}

Value read(const storekeys::Field& field) {
    return std::visit([](auto* f) -> Value { return *f; }, field);
}

// Text is put in quotes so that the word unset, for an empty optional, cannot be confused with
// stored text. Doubles are written with six decimals, so a smaller difference would go unseen.
std::string show(const Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>)
                return '"' + x + '"';
            else if constexpr (std::is_same_v<T, std::optional<std::string>>)
                return x ? '"' + *x + '"' : "unset";
            else
                return std::to_string(x);
        },
        v);
}

// Takes the entry that load reads, passing over one with the same name but without that flag. A
// name not found throws, so a misspelled case fails instead of testing nothing.
const storekeys::Key& keyNamed(const std::string& name) {
    for (const auto& k : storekeys::fieldKeys())
        if (k.name == name && (k.routines & storekeys::Load)) return k;
    throw std::runtime_error("no load key " + name);
}

// Copies each field in table order, so position i belongs to fieldKeys()[i] and two snapshots can
// be compared place by place.
std::vector<Value> snapshot() {
    std::vector<Value> out;
    for (const auto& k : storekeys::fieldKeys()) out.push_back(read(k.field));
    return out;
}

} // namespace

struct Load : SaveStoreTest {};

TEST_F(Load, TruthyValuesAreConvertedOthersLeaveTheField) {
    struct Case {
        const char* key;
        StoreValue stored;
        Value before, after;
    };
    // No case expects a conversion to 77, so finding it afterwards means the field was left alone.
    // The typed constant also makes the Value hold a 32-bit number.
    const std::int32_t k = 77;
    const Case cases[] = {
        // Not truthy: nothing changes.
        {"dungeonLevel", StoreValue::absent(), k, k},
        {"dungeonLevel", nullptr, k, k},
        {"dungeonLevel", false, k, k},
        {"dungeonLevel", 0, k, k},
        {"dungeonLevel", kNaN, k, k},
        {"dungeonLevel", "", k, k},
        {"slotRing_prefix", 0, k, k},
        {"lastX", 0, k, k},
        {"Music", false, true, true},
        {"LevelName", "", std::optional<std::string>("ow_a12"), std::optional<std::string>("ow_a12")},
        {"deathLevel", nullptr, std::optional<std::string>("l02_03"), std::optional<std::string>("l02_03")},
        // Truthy and fitting: converted, whole numbers cut toward zero.
        {"path", "4", k, 4},
        {"lastX", 0.5, k, 0},
        {"lastY", 200.9, k, 200},
        {"slotRing_prefix", -1, k, -1},
        {"soulLevel", 2.7, k, 2},
        {"coins", "0", k, 0}, // every non-empty text is truthy, and this one is a number
        {"coinCounter", 2.5, 0.0, 2.5},
        {"playerLevel", "3", 1.0, 3.0},
        {"Shadows", true, false, true},
        {"slotHelm", true, false, true},
        {"LevelName", "ow_c09", std::optional<std::string>(), std::optional<std::string>("ow_c09")},
        {"tileMap", "TILES_04", std::string("TILES_01"), std::string("TILES_04")},
        {"wizardLevel", 2, 0, 2},
        {"strShrine", 5, 0, 5},
        // Truthy but not fitting: the field keeps its value.
        {"coins", "12 coins", k, k},
        {"coins", 1e12, k, k},
        {"coins", kInf, k, k},
        {"coins", true, k, k},
        {"coins", std::vector<engine::StorePoint>{{1, 2}}, k, k},
        {"coinCounter", -kInf, 1.5, 1.5},
        {"Shadows", 1, false, false},
        {"Shadows", "true", false, false},
        {"tileMap", 5, std::string("TILES_01"), std::string("TILES_01")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " <- " + StoreValue::kindName(c.stored.kind()));
        // With the store emptied, this case's key is the one thing load can apply, and the field
        // is set afresh below, so nothing from the case before can pass for a result.
        saveGame::clearVar();
        const storekeys::Key& key = keyNamed(c.key);
        assign(key.field, c.before);
        saveGame::saveVar(c.key, c.stored);
        saveGame::load();
        EXPECT_EQ(show(read(key.field)), show(c.after));
    }
}

// The four stored numbers differ, so a swapped pair would show: lastX and lastY land in
// LevelStartX and LevelStartY, while StartX and StartY go to the fields of their own names.
TEST_F(Load, ResumePointGoesToTheLevelChangeStart) {
    Global::LevelStartX = Global::LevelStartY = 1;
    Global::StartX = Global::StartY = 2;
    saveGame::saveVar("lastX", 40);
    saveGame::saveVar("lastY", 50);
    saveGame::saveVar("StartX", 60);
    saveGame::saveVar("StartY", 70);
    saveGame::load();
    EXPECT_EQ(Global::LevelStartX, 40);
    EXPECT_EQ(Global::LevelStartY, 50);
    EXPECT_EQ(Global::StartX, 60);
    EXPECT_EQ(Global::StartY, 70);
}

TEST_F(Load, EmptyOrWipedStoreChangesNothing) {
    PlayerStats::statsReset();
    PlayerStats::coins = 123;
    saveGame::save();
    saveGame::clearVar();
    for (const auto& key : storekeys::keysOf(storekeys::Load))
        EXPECT_TRUE(saveGame::loadVar(key).isAbsent()) << key;
    // Taken after save, which itself turns newCharacter off; a snapshot from before it could blame
    // load for that change.
    const auto before = snapshot();
    saveGame::load();
    const auto after = snapshot();
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(show(before[i]), show(after[i])) << storekeys::fieldKeys()[i].name;
    // The flag is set even when there was nothing to apply.
    EXPECT_TRUE(saveGame::loaded);
}

TEST_F(Load, EverySavedFieldComesBack) {
    // Give every field a value of its own that `load` would apply, save it all, scramble memory, load.
    std::int32_t n = 1;
    std::vector<std::pair<const storekeys::Key*, Value>> expected;
    for (const auto& key : storekeys::fieldKeys()) {
        Value v = std::visit(
            [&](auto* f) -> Value {
                using T = std::remove_pointer_t<decltype(f)>;
                // load skips a stored false, so true is the one value whose return can be seen.
                if constexpr (std::is_same_v<T, bool>)
                    return true;
                else if constexpr (std::is_same_v<T, std::int32_t>) {
                    // Within the key's range, and never 0, which `load` does not apply.
                    const auto lo = static_cast<std::int32_t>(std::max(key.range.lo, -1e6));
                    // Both ends are held to a million, which keeps the sums small. For coins,
                    // whose range is 0 to 1000000000, lo is 0 and span is 1000001, so n = 10 gives
                    // 30. The remainder is below span, so the result stays between lo and the top
                    // of the range.
                    const auto span = static_cast<std::int32_t>(std::min(key.range.hi, 1e6) - lo) + 1;
                    const std::int32_t v = lo + n * 3 % span;
                    return v == 0 ? 1 : v;
                } else if constexpr (std::is_same_v<T, double>)
                    return n + 0.25;
                else if constexpr (std::is_same_v<T, std::string>)
                    return "t" + std::to_string(n);
                else
                    return std::optional<std::string>("o" + std::to_string(n));
            },
            key.field);
        ++n;
        assign(key.field, v);
    }
    saveGame::save();
    saveGame::saveItems2();
    saveGame::saveAchievements();
    // The expected values are read after the saves, because save changes newCharacter. Keys that
    // the three routines do not write, such as the bag's, are absent and left out.
    for (const auto& key : storekeys::fieldKeys())
        if ((key.routines & storekeys::Load) && saveGame::loadVar(key.name).present())
            expected.push_back({&key, read(key.field)});
    // Without this, a save that wrote nothing would leave no expectations and the test would pass.
    EXPECT_GT(expected.size(), 200u);
    // Overwrites the fields, so that values still standing in memory cannot pass for loaded ones.
    for (const auto& key : storekeys::fieldKeys())
        std::visit(
            [](auto* f) {
                using T = std::remove_pointer_t<decltype(f)>;
                if constexpr (std::is_same_v<T, bool>)
                    *f = false;
                else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, double>)
                    *f = -1000;
                else
                    *f = "scrambled";
            },
            key.field);
    saveGame::load();
    for (auto& [key, v] : expected) EXPECT_EQ(show(read(key->field)), show(v)) << key->name;
}

// A damaged or hostile store may hold any number under any key: each is held to its field's range, and
// every key refused or held gives one log line naming it and what it held.
TEST_F(Load, StoredNumbersAreHeldToTheirFieldsRangesWithALine) {
    struct Case {
        const char* key;
        StoreValue stored;
        Value before, after;
        bool logged;
    };
    const std::int32_t k = 77;
    // A number that fits the field's type but not its range is cut to the nearest end: 2147483647
    // coins become 1000000000. One that the type cannot hold is refused and the old value stays:
    // 1e12 coins leave 77. Both give a line. A plain 0 for coins is skipped without one, while
    // false for coins is logged, being of the wrong kind.
    const Case cases[] = {
        {"lastX", 2147483647, k, 8192, true}, // the hero would start 2^31 pixels away
        {"StartY", -2147483648.0, k, -8192, true},
        {"coins", 2147483647, k, 1000000000, true},
        {"blackCoins", 2147483647, k, 1000000000, true},
        {"coins", -5, k, 0, true},
        {"coinCounter", 1e308, 0.0, 1e9, true},
        {"playerLevel", -3, 1.0, 0.0, true},
        {"dificultyLevel", 2e9, k, 1000000, true},
        {"slotRing_prefix", 9, k, 5, true},
        {"slotWeapon_01rarity", -9, k, -2, true},
        {"damage", -1e300, 5.0, -1e6, true},
        {"wifeDificulty", 2147483647, k, 2147483647, false}, // it saturates there in play
        {"path", 9, k, 9, false},                            // its readers rotate it as path 1
        {"coins", 1e12, k, k, true},                         // no 32-bit whole number: refused
        {"coins", kNaN, k, k, true},
        {"coins", "", k, k, true},
        {"coins", false, k, k, true},
        {"Shadows", 1, false, false, true},
        {"tileMap", std::vector<engine::StorePoint>{}, std::string("TILES_01"), std::string("TILES_01"),
         true},
        // What play itself writes is no refusal.
        {"coins", 0, k, k, false},
        {"Music", false, true, true, false},
        {"deathLevel", nullptr, std::optional<std::string>("l02_03"), std::optional<std::string>("l02_03"),
         false},
        {"LevelName", "", std::optional<std::string>("ow_a12"), std::optional<std::string>("ow_a12"), false},
        {"coins", 250, k, 250, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " <- " + StoreValue::kindName(c.stored.kind()));
        saveGame::clearVar();
        const storekeys::Key& key = keyNamed(c.key);
        assign(key.field, c.before);
        saveGame::saveVar(c.key, c.stored);
        // Cleared after saveVar, so what is counted below comes from load.
        engine::log::clearRecent();
        saveGame::load();
        EXPECT_EQ(show(read(key.field)), show(c.after));
        int lines = 0;
        // The quotes are part of the search, so "coins" does not match inside "Player2coins". The
        // comparison adds 0 or 1, so a line counts once at most.
        for (const auto& line : engine::log::recent())
            lines += line.find('"' + std::string(c.key) + '"') != std::string::npos;
        EXPECT_EQ(lines, c.logged ? 1 : 0);
    }
}

TEST_F(Load, EveryKeyHoldingAValueOfNoKindItTakesIsNamedOnce) {
    // A list of points is no field's kind: every key `load` reads refuses it, each with its own line.
    std::vector<std::string> names;
    for (const auto& key : storekeys::fieldKeys())
        if (key.routines & storekeys::Load) {
            names.push_back(key.name);
            saveGame::saveVar(key.name, std::vector<engine::StorePoint>{{1, 2}});
        }
    const auto before = snapshot();
    std::vector<std::string> lines;
    // The observer writes into a local vector by reference, so it has to be removed before the
    // test returns; a later log line would otherwise write into a vector that is gone.
    engine::log::setObserver([&](engine::log::Level, const std::string& line) { lines.push_back(line); });
    saveGame::load();
    engine::log::setObserver({});
    // The variants are compared directly here, so held type and value must both agree, without the
    // rounding that show brings.
    EXPECT_EQ(snapshot(), before);
    for (const std::string& name : names) {
        int n = 0;
        // The key must stand in quotes directly before the start of its list, so the line has to
        // tell what was held and not just name the key.
        for (const auto& line : lines) n += line.find("\"" + name + "\" held [") != std::string::npos;
        EXPECT_EQ(n, 1) << name;
    }
}
