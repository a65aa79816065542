#pragma once
// The classes entities are made of and the classes scenes are asked about, each numbered once per process,
// so that a scene keeps its class records in plain vectors and answers class queries without a cast.
// Whether an exact class is a queried class (or derives from it) is learnt from the one dynamic_cast made
// for that pair, together with where the queried class sits inside the exact one: that place is the same
// in every object of the exact class.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class Entity;

namespace classes {

// The number of an exact class (dense from 0).
std::uint32_t id(const std::type_info& cls);

// A class asked about, with what is known of each exact class so far.
struct Query {
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kUnrelated = PTRDIFF_MIN + 1;
    std::uint32_t id = 0;                // dense from 0 over the queried classes
    void* (*cast)(Entity*) = nullptr;    // dynamic_cast to the queried class
    std::vector<std::ptrdiff_t> offsets; // by exact class id: the offset from the Entity, or the above
    // The offset for `sample`'s class (whose id is `cls`), learnt from `sample` the first time.
    std::ptrdiff_t offsetFor(std::uint32_t cls, Entity& sample);
};

Query& query(const std::type_info& cls, void* (*cast)(Entity*));

template <typename T> Query& query() {
    static Query& q = query(typeid(T), [](Entity* e) -> void* { return dynamic_cast<T*>(e); });
    return q;
}

template <typename T> std::uint32_t exact() {
    static const std::uint32_t n = id(typeid(T));
    return n;
}

template <typename T> T* cast(Entity* e, std::ptrdiff_t offset) {
    return static_cast<T*>(static_cast<void*>(reinterpret_cast<char*>(e) + offset));
}

} // namespace classes
} // namespace engine
