/*
 * Numbers classes in the order they are first asked about and remembers, per query, how far the
 * queried type lies from the Entity pointer. offsetFor() runs the cast once per class and reuses
 * the answer, kUnrelated included.
 */
#include "engine/ClassIndex.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/Entity.h"

namespace engine::classes {

std::uint32_t id(const std::type_info& cls) {
    static std::unordered_map<std::type_index, std::uint32_t> ids;
    return ids.emplace(std::type_index(cls), static_cast<std::uint32_t>(ids.size())).first->second;
}

Query& query(const std::type_info& cls, void* (*cast)(Entity*)) {
    // Stable addresses: each template instance keeps a reference to its own.
    static std::unordered_map<std::type_index, std::unique_ptr<Query>> queries;
    auto& q = queries[std::type_index(cls)];
    if (!q) {
        q = std::make_unique<Query>();
        // The lookup above has already inserted the entry, so the first query gets 1 - 1 = 0.
        q->id = static_cast<std::uint32_t>(queries.size() - 1);
        q->cast = cast;
    }
    return *q;
}

// The sample's own class must be the one numbered `cls`, since its offset is kept for that whole
// class.
std::ptrdiff_t Query::offsetFor(std::uint32_t cls, Entity& sample) {
    if (cls >= offsets.size()) offsets.resize(cls + 1, kUnknown);
    std::ptrdiff_t& o = offsets[cls];
    if (o == kUnknown) {
        void* t = cast(&sample);
        o = t ? static_cast<char*>(t) - reinterpret_cast<char*>(&sample) : kUnrelated;
    }
    return o;
}

} // namespace engine::classes
