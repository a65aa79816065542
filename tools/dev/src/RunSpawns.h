#pragma once
// Things `vh2dev run` lays into the play scene once it has begun: loot (`--loot X,Y,ID[,LEVEL[,PREFIX
// [,SUFFIX[,store]]]]`), pickups (`--pickup potion|blackcoin|coin|stats,X,Y`) and enemies (`--enemy
// CLASS,X,Y[,NAME]`, built as the level and the spawners build them; NAME is an armed human's), in the order
// given.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace vh2dev {

struct Spawn {
    enum class Kind { Loot, Potion, BlackCoin, Coin, Stats, Enemy } kind = Kind::Loot;
    int x = 0, y = 0;
    std::string itemID;
    std::string cls;  // an enemy's class
    std::string name; // the name an armed human is built with ("Mech Notor")
    int level = 0, prefix = -1, sufix = -1;
    bool store = false;
};

// The spawn a --loot or --pickup value describes; nothing (and the reason in `error`) when malformed.
std::optional<Spawn> parseLoot(const std::string& value, std::string& error);
std::optional<Spawn> parsePickup(const std::string& value, std::string& error);
std::optional<Spawn> parseEnemy(const std::string& value, std::string& error);

// Adds to the scene an entity whose first update (the first after the scene's begin) lays the spawns
// and leaves.
void addSpawner(engine::Scene& scene, std::vector<Spawn> spawns);

} // namespace vh2dev
