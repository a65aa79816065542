#pragma once
// The one place that turns a class name into an object: the level loader (each element names the class
// it makes), the enemy table, the spawners and the summons all build through here, so no other unit
// needs the kinds' headers. A name that is no kind makes nothing and is logged; nothing here throws.
//
//     auto torch = factory::make("Torch", {x, y, node});              // a level element
//     auto knight = factory::make("Humanoid", {x, y, {}, "Castle Knight"});
//
// Adding a kind: its own files, and its row in Factory.cpp (docs/factory.md).
#include <memory>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/Entity.h"

namespace factory {

// Where and with what a kind is built. A maker reads the attributes it takes from `node`; a kind made
// by a spawner or a summons has no node, and its attributes read as missing (0, "").
struct Spot {
    Spot(int x = 0, int y = 0, pugi::xml_node node = {}, std::string_view name = {})
        : x(x), y(y), node(node), name(name) {}

    int x, y;
    pugi::xml_node node;   // the level element it comes from
    std::string_view name; // the name an armed human is built with ("Castle Knight")
    int number = 0;        // the loader's own argument: a crate's order number, a chest's box type
};

using Maker = std::shared_ptr<engine::Entity> (*)(const Spot&);

struct Kind {
    std::string_view cls;
    Maker make;
};

// Every kind, by class name (for tests and tools).
const std::vector<Kind>& kinds();
// The kind of that class name; null for a name that is no kind.
const Kind* find(std::string_view cls);

// A new object of the class at the spot; null, with an error line, for a name that is no kind.
std::shared_ptr<engine::Entity> make(std::string_view cls, const Spot& spot);

} // namespace factory
