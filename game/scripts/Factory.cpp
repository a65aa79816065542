#include "scripts/Factory.h"

#include <string>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace factory {
namespace {

// A query by a name that is no kind: a fault of the asking code, said once per name.
const Kind* queried(std::string_view cls) {
    const Kind* k = find(cls);
    if (!k && engine::log::firstTime("factory query " + std::string(cls)))
        engine::log::error("factory: \"", cls, "\" is no kind of object; no scene holds one");
    return k;
}

} // namespace

const Kind* find(std::string_view cls) {
    static const std::unordered_map<std::string_view, const Kind*> index = [] {
        std::unordered_map<std::string_view, const Kind*> m;
        for (const Kind& k : kinds()) m.emplace(k.cls, &k); // a second row of a name is never found
        return m;
    }();
    const auto it = index.find(cls);
    return it == index.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Entity> make(std::string_view cls, const Spot& spot) {
    const Kind* k = find(cls);
    if (!k) {
        engine::log::error("factory: \"", cls, "\" is no kind of object; nothing is made at (", spot.x, ", ",
                           spot.y, ")");
        return nullptr;
    }
    return k->make(spot);
}

std::shared_ptr<engine::Entity> add(engine::Scene& scene, std::string_view cls, const Spot& spot) {
    auto made = make(cls, spot);
    if (made) scene.add(made);
    return made;
}

bool has(const engine::Scene& scene, std::string_view cls) {
    const Kind* k = queried(cls);
    return k && k->has(scene);
}

int count(const engine::Scene& scene, std::string_view cls) {
    const Kind* k = queried(cls);
    return k ? k->count(scene) : 0;
}

} // namespace factory
