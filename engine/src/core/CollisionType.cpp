/*
 * Gives each distinct name a small id, so that equal names share one. text() first tries a cache
 * slot chosen by the text's address, while literal() interns the name and records the result in
 * literals_. A slot of Table::seen overwritten by another address costs a repeated intern() and
 * yields the same id.
 */
#include "engine/CollisionType.h"

#include <cstring>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {

struct Table {
    std::vector<std::unique_ptr<const std::string>> names; // never moved: type() hands out references
    std::unordered_map<std::string_view, std::uint32_t> ids;
    // Literals by address, direct-mapped; a hit is checked against the name.
    struct Seen {
        const char* text = nullptr;
        std::uint32_t id = 0;
    };
    Seen seen[1024]; // by CollisionType::slot

    // Takes id 0 for the empty name, which text() and the constructor return without a lookup.
    Table() { intern(""); }
    std::uint32_t intern(std::string_view name) {
        if (auto it = ids.find(name); it != ids.end()) return it->second;
        names.push_back(std::make_unique<const std::string>(name));
        const auto id = static_cast<std::uint32_t>(names.size() - 1);
        // Keyed by the stored copy, because the caller's buffer may be gone or changed later.
        ids.emplace(*names.back(), id);
        return id;
    }
};

Table& table() {
    static Table t;
    return t;
}

} // namespace

CollisionType::Seen CollisionType::literals_[CollisionType::kSlots];

std::uint32_t CollisionType::literal(const char* name) {
    Table& t = table();
    const std::uint32_t id = t.intern(name);
    literals_[slot(name)] = {name, t.names[id]->c_str(), t.names[id]->size(), id};
    return id;
}

std::uint32_t CollisionType::text(const char* name) {
    if (!name || !*name) return 0;
    Table& t = table();
    Table::Seen& s = t.seen[slot(name)];
    // A buffer can be refilled in place, with "ab" and later "cd", so a matching address alone
    // does not prove the name.
    if (s.text == name && std::strcmp(name, t.names[s.id]->c_str()) == 0) return s.id;
    const std::uint32_t id = t.intern(name);
    s = {name, id};
    return id;
}

CollisionType::CollisionType(std::string_view name) : id_(name.empty() ? 0 : table().intern(name)) {}

const std::string& CollisionType::name() const {
    return *table().names[id_];
}

std::uint32_t CollisionType::count() {
    return static_cast<std::uint32_t>(table().names.size());
}

} // namespace engine
