#pragma once
// A collision type: a name ("solid", "player", "" for none) compared by value, held as its number in one
// process-wide table, so that a scene keeps its type lists by number and a query looks its list up without
// hashing the name. Made from any text; a query's string literal is found by its address (checked
// against the name, so text that reuses an address is never mistaken), other text by its characters.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CollisionType {
  public:
    CollisionType() = default; // "", no type
    CollisionType(const char* name);
    CollisionType(std::string_view name);
    CollisionType(const std::string& name) : CollisionType(std::string_view(name)) {}

    std::uint32_t id() const { return id_; }
    const std::string& name() const;
    bool empty() const { return id_ == 0; }

    friend bool operator==(CollisionType a, CollisionType b) { return a.id_ == b.id_; }

    // How many names the table holds (every id is below it).
    static std::uint32_t count();

  private:
    std::uint32_t id_ = 0;
};

using TypeList = std::vector<CollisionType>;

} // namespace engine
