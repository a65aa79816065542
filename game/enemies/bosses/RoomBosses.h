#pragma once
// The eight bosses that keep their room as it is while they stand in it: a "noenemy" gate stays shut and
// the random population stays away, whatever collision type the boss carries at the moment ("solid"
// under its greeting, "none" while it overlaps the hero). A boss that has died counts until its death
// show is over and it has left the scene.
namespace engine {
class Scene;
}

namespace roombosses {

bool present(const engine::Scene& s);

} // namespace roombosses
