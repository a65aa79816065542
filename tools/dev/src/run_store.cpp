// The game's save store as JSON, for `vh2dev run --store-dump`, and the same JSON read back into the
// store for `--store-load`, to prepare a save before start-up.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "RunTarget.h"
#include "scripts/saveGame.h"

namespace vh2dev {

bool dumpSaveStore(const std::string& path) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) return false;
    out << saveGame::store().dumpJson() << '\n';
    return static_cast<bool>(out.flush());
}

namespace {

// A number as the dump writes it: a JSON number, or "NaN", "Infinity" or "-Infinity".
bool storedNumber(const nlohmann::json& v, double& out) {
    if (v.is_number()) {
        out = v.get<double>();
        return true;
    }
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (s == "NaN")
        out = std::numeric_limits<double>::quiet_NaN();
    else if (s == "Infinity")
        out = inf;
    else if (s == "-Infinity")
        out = -inf;
    else
        return false;
    return true;
}

// One entry of the dump ({"kind": ..., "value": ...}) as a store value; false when it is not one.
bool storeValue(const nlohmann::json& entry, engine::StoreValue& out) {
    if (!entry.is_object() || !entry.contains("kind") || !entry["kind"].is_string()) return false;
    const std::string& kind = entry["kind"].get_ref<const std::string&>();
    const nlohmann::json value = entry.value("value", nlohmann::json());
    double n = 0;
    if (kind == "null") {
        out = nullptr;
    } else if (kind == "boolean" && value.is_boolean()) {
        out = value.get<bool>();
    } else if (kind == "number" && storedNumber(value, n)) {
        out = n;
    } else if (kind == "text" && value.is_string()) {
        out = value.get<std::string>();
    } else if (kind == "points" && value.is_array()) {
        std::vector<engine::StorePoint> points;
        for (const nlohmann::json& p : value) {
            double px = 0, py = 0;
            if (!p.is_object() || !storedNumber(p.value("x", nlohmann::json()), px) ||
                !storedNumber(p.value("y", nlohmann::json()), py))
                return false;
            points.push_back({px, py});
        }
        out = std::move(points);
    } else {
        return false;
    }
    return true;
}

} // namespace

bool loadSaveStore(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "vh2dev run: cannot read %s\n", path.c_str());
        return false;
    }
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        std::fprintf(stderr, "vh2dev run: %s is not a store dump (a JSON object of keys)\n", path.c_str());
        return false;
    }
    // Every entry is checked before any is written: a bad file leaves the store as it was.
    std::vector<std::pair<std::string, engine::StoreValue>> values;
    for (const auto& [key, entry] : doc.items()) {
        engine::StoreValue v;
        if (!storeValue(entry, v)) {
            std::fprintf(stderr, "vh2dev run: %s: the key \"%s\" holds no kind and value the store knows\n",
                         path.c_str(), key.c_str());
            return false;
        }
        values.emplace_back(key, std::move(v));
    }
    for (auto& [key, v] : values) saveGame::saveVar(key, std::move(v));
    saveGame::exitSave();
    return true;
}

} // namespace vh2dev
