/*
 * Turns comma-separated option values into Spawn records and lays those records in a scene as
 * loot, pickups and enemies. Each parse function splits and checks one value, then returns either
 * a record or nothing with the reason in `error`. addSpawner moves the collected records into an
 * entity that creates them during an update and then removes itself, so parsing needs no scene.
 */
#include "RunSpawns.h"

#include <charconv>
#include <sstream>

#include "GUI/Treasure.h"
#include "engine/Entity.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "mechanics/Coin.h"
#include "mechanics/PickupStats.h"
#include "mechanics/PotionPickup.h"
#include "mechanics/blackCoin.h"
#include "scripts/EnemyTable.h"

namespace vh2dev {

namespace {

// std::getline yields no last field after a trailing comma, so that one is added by hand: "a,1,"
// gives "a", "1" and "". An empty value gives no fields at all.
std::vector<std::string> fields(const std::string& value) {
    std::vector<std::string> out;
    std::istringstream in(value);
    for (std::string f; std::getline(in, f, ',');) out.push_back(f);
    if (!value.empty() && value.back() == ',') out.emplace_back();
    return out;
}

// The whole string must be the number: "12a" stops at the 'a' and fails, as do an empty field and
// a value too large for int. A failed call may already have written `out`, so callers drop the
// record.
bool integer(const std::string& s, int& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

class Spawner : public engine::Entity {
  public:
    explicit Spawner(std::vector<Spawn> spawns) : spawns_(std::move(spawns)) {}

    void update() override {
        for (const Spawn& s : spawns_) {
            switch (s.kind) {
            case Spawn::Kind::Loot:
                scene()->add(std::make_shared<Treasure>(s.x, s.y, s.itemID, s.level, false, false, false,
                                                        false, s.store ? "store" : "", false, s.prefix,
                                                        s.sufix));
                break;
            case Spawn::Kind::Potion:
                scene()->add(std::make_shared<PotionPickup>(s.x, s.y));
                break;
            case Spawn::Kind::BlackCoin:
                scene()->add(std::make_shared<blackCoin>(s.x, s.y));
                break;
            case Spawn::Kind::Coin:
                scene()->add(std::make_shared<Coin>(s.x, s.y));
                break;
            case Spawn::Kind::Stats:
                scene()->add(std::make_shared<PickupStats>(s.x, s.y, "int"));
                break;
            case Spawn::Kind::Enemy:
                // An enemy that cannot be built is logged and skipped; the rest of the list is
                // still laid.
                if (auto e = enemytable::make({s.cls, s.name}, s.x, s.y)) {
                    scene()->add(e);
                } else {
                    engine::log::error("vh2dev run: --enemy ", s.cls,
                                       " builds nothing (not a kind of the game)");
                }
                break;
            }
        }
        engine::log::info("vh2dev run: laid ", spawns_.size(), " loot, pickups and enemies");
        // Leaving the scene after one pass keeps the list from being laid again on the next
        // update.
        scene()->remove(this);
    }

  private:
    std::vector<Spawn> spawns_;
};

} // namespace

std::optional<Spawn> parseLoot(const std::string& value, std::string& error) {
    const auto f = fields(value);
    // `kind` is not set below, so a loot record relies on the default that Spawn gives it.
    Spawn s;
    if (f.size() < 3 || f.size() > 7) {
        error = "wants X,Y,ID[,LEVEL[,PREFIX[,SUFFIX[,store]]]]";
        return std::nullopt;
    }
    // The null slot stands for the item identifier, so index i means the same field in both
    // arrays. "10,20,sword_02,3" fills x, y and level; prefix and sufix keep their defaults.
    int* numbers[] = {&s.x, &s.y, nullptr, &s.level, &s.prefix, &s.sufix};
    for (std::size_t i = 0; i < f.size() && i < 6; ++i) {
        if (i == 2) continue;
        if (!integer(f[i], *numbers[i])) {
            error = "'" + f[i] + "' is no whole number";
            return std::nullopt;
        }
    }
    s.itemID = f[2];
    if (s.itemID.empty()) {
        error = "the item identifier is empty";
        return std::nullopt;
    }
    if (f.size() == 7) {
        if (f[6] != "store") {
            error = "the seventh field can only be 'store'";
            return std::nullopt;
        }
        s.store = true;
    }
    return s;
}

std::optional<Spawn> parsePickup(const std::string& value, std::string& error) {
    const auto f = fields(value);
    Spawn s;
    // The count is tested first, so f[1] and f[2] are read only when they exist.
    if (f.size() != 3 || !integer(f[1], s.x) || !integer(f[2], s.y)) {
        error = "wants potion|blackcoin|coin|stats,X,Y";
        return std::nullopt;
    }
    if (f[0] == "potion")
        s.kind = Spawn::Kind::Potion;
    else if (f[0] == "blackcoin")
        s.kind = Spawn::Kind::BlackCoin;
    else if (f[0] == "coin")
        s.kind = Spawn::Kind::Coin;
    else if (f[0] == "stats")
        s.kind = Spawn::Kind::Stats;
    else {
        error = "'" + f[0] + "' is no pickup (potion, blackcoin, coin, stats)";
        return std::nullopt;
    }
    return s;
}

std::optional<Spawn> parseEnemy(const std::string& value, std::string& error) {
    const auto f = fields(value);
    Spawn s;
    s.kind = Spawn::Kind::Enemy;
    if ((f.size() != 3 && f.size() != 4) || f[0].empty() || !integer(f[1], s.x) || !integer(f[2], s.y)) {
        error = "wants CLASS,X,Y[,NAME]";
        return std::nullopt;
    }
    s.cls = f[0];
    if (f.size() == 4) s.name = f[3];
    return s;
}

// An empty list adds no entity to the scene.
void addSpawner(engine::Scene& scene, std::vector<Spawn> spawns) {
    if (!spawns.empty()) scene.add(std::make_shared<Spawner>(std::move(spawns)));
}

} // namespace vh2dev
