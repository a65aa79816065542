#pragma once
// A collision type: a name ("solid", "player", "" for none) compared by value, held as its number in one
// process-wide table, so that a scene keeps its type lists by number and a query looks its list up without
// hashing the name. Made from any text: a string literal or character pointer is found by its address,
// checked against the name (so text that reuses an address is never mistaken), strings by their
// characters.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class CollisionType {
  public:
    CollisionType() = default; // "", no type
    // A string literal (or other character array): found by its address, checked against the name, which
    // for a literal's known length is a few compares.
    template <std::size_t N> CollisionType(const char (&name)[N]) {
        const Seen& s = literals_[slot(name)];
        id_ = s.text == name && s.size == N - 1 && std::memcmp(name, s.stored, N) == 0 ? s.id : literal(name);
    }
    // Any other character pointer (null is no type).
    template <typename P,
              std::enable_if_t<std::is_same_v<P, const char*> || std::is_same_v<P, char*>, int> = 0>
    CollisionType(P name) : id_(text(name)) {}
    CollisionType(std::string_view name);
    CollisionType(const std::string& name) : CollisionType(std::string_view(name)) {}

    // The type of that number (below count()).
    static CollisionType fromId(std::uint32_t id) {
        CollisionType t;
        t.id_ = id;
        return t;
    }
    std::uint32_t id() const { return id_; }
    const std::string& name() const;
    bool empty() const { return id_ == 0; }

    friend bool operator==(CollisionType a, CollisionType b) { return a.id_ == b.id_; }

    // How many names the table holds (every id is below it).
    static std::uint32_t count();

  private:
    struct Seen {
        const char* text = nullptr;   // the literal's address
        const char* stored = nullptr; // the table's copy of its name
        std::size_t size = 0;
        std::uint32_t id = 0;
    };
    static constexpr std::size_t kSlots = 1024;
    static std::size_t slot(const char* text) {
        return (reinterpret_cast<std::uintptr_t>(text) >> 3) & (kSlots - 1);
    }
    static Seen literals_[kSlots];
    static std::uint32_t literal(const char* name); // learns a literal's address
    static std::uint32_t text(const char* name);    // any text, its address checked against its name

    std::uint32_t id_ = 0;
};

using TypeList = std::vector<CollisionType>;

} // namespace engine
