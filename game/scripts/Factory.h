#pragma once
// The one place that turns a class name into an object: the level loader (each element names the class
// it makes), the enemy table, the spawners, the summons and every object that puts another into the
// world all build through here, and ask here whether a kind is in a scene, so no other unit needs the
// kinds' headers. A name that is no kind makes nothing and is logged; nothing here throws.
//
//     auto torch = factory::make("Torch", {x, y, node});              // a level element
//     factory::add(*scene(), "Humanoid", {x, y, {}, "Castle Knight"}); // made and queued in the scene
//     if (factory::has(*scene(), "Fiend")) ...                        // a Fiend, or one derived from it
//
// The rows are in FactoryRows.cpp, the only unit that includes the kinds; it has no header, so a kind
// that asks the factory for another never closes an include circle (docs/factory.md).
#include <memory>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/Entity.h"

namespace engine {
class Scene;
}

namespace factory {

// Where and with what a kind is built. A maker reads the attributes it takes from `node`; a kind made
// by a spawner or a summons has no node, and its attributes read as missing (0, "").
struct Spot {
    Spot(int x = 0, int y = 0, pugi::xml_node node = {}, std::string_view name = {})
        : x(x), y(y), node(node), name(name) {}

    int x, y;
    pugi::xml_node node;   // the level element it comes from
    std::string_view name; // the name it is built with: an armed human's ("Castle Knight"), a shrine's stat
    int number = 0;        // the loader's own argument: a crate's order number, a chest's box type
};

using Maker = std::shared_ptr<engine::Entity> (*)(const Spot&);

struct Kind {
    std::string_view cls;
    Maker make;
    bool (*has)(const engine::Scene&);  // an object of the class or of one derived from it is in the scene
    int (*count)(const engine::Scene&); // how many objects of exactly the class the scene counts
};

// Every kind, by class name, in the order of the rows (FactoryRows.cpp; for tests and tools).
const std::vector<Kind>& kinds();
// The kind of that class name; null for a name that is no kind.
const Kind* find(std::string_view cls);

// A new object of the class at the spot; null, with an error line, for a name that is no kind.
std::shared_ptr<engine::Entity> make(std::string_view cls, const Spot& spot);
// The same, queued into the scene (engine::Scene::add) when made; returns the new object.
std::shared_ptr<engine::Entity> add(engine::Scene& scene, std::string_view cls, const Spot& spot);

// The scene's class queries by name: `has` as engine::Scene::has (the class or one derived from it),
// `count` as engine::Scene::classCount (exactly the class; it changes in the adding step). A name that
// is no kind is in no scene, and says so once.
bool has(const engine::Scene& scene, std::string_view cls);
int count(const engine::Scene& scene, std::string_view cls);

} // namespace factory
