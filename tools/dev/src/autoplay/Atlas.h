#pragma once
// The map of the world the player carries in its head: every level's ways out (where each leads, by
// which entrance, stairs or edge), its camp fires, wares, keys and locks, read once from the level
// documents the game loads its levels from. It answers which level to head for next; how to cross the
// level on screen is the terrain's business.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace autoplay {

struct Way {
    int x = 0, y = 0;         // the exit cell's top-left
    std::string to, entrance; // "random": a dungeon's way back out; "" with `mouth`: a dungeon mouth
    bool stairs = false, mouth = false;
    std::string theme; // a mouth's dungeon theme
};

struct Ware {
    std::string itemID;
    int cost = 0; // black coins
};

struct Place {
    std::string name;
    int width = 0, height = 0;
    std::vector<Way> ways;
    std::vector<Ware> wares; // shop items
    bool campfire = false, ghost = false, grave = false, chest = false;
    bool key = false, bossKey = false;      // a key (a boss key) lies or drops here
    bool keyDoor = false, bossDoor = false; // a gate that takes a key (a boss key)
    bool themeBoss = false;                 // the dungeon's boss stands here
    bool finalBoss = false;                 // the last boss of the cycle stands here
    int guards = 0;                         // the region's guardians standing here
    std::string pitLevel;                   // where its pits lead ("none")
};

class Atlas {
  public:
    // The world of the documents the game has (built once).
    static const Atlas& world();
    const Place* place(const std::string& name) const;
    const std::map<std::string, Place>& places() const { return places_; }

    // A dungeon floor's family ("l03" of "l03_12"); "" for any other level.
    static std::string family(const std::string& level);
    static bool overworld(const std::string& level) {
        return level.rfind("ow_", 0) == 0 || level.rfind("dw_", 0) == 0;
    }

    struct Hop {
        std::string level; // the level the way leads to
        int way = -1;      // index into the `ways` of the level it leaves
    };
    // The cheapest way from `from` to a level `goal` accepts: the hops, the first leaving `from`; empty
    // when `from` is a goal or none is reached. `ways` says which ways may be taken (a mouth, the way
    // back out of a dungeon, a secret room are the caller's choice); `randomTo` is where a way named
    // "random" leads from a level (none: it is not taken); entering a level costs 1 and `extra` of it.
    using WayFilter = std::function<bool(const std::string& level, const Way& way)>;
    using RandomTo = std::function<std::optional<std::string>(const std::string& level)>;
    using LevelCost = std::function<int(const Place& level)>;
    std::vector<Hop> route(const std::string& from, const std::function<bool(const std::string&)>& goal,
                           const WayFilter& ways, const RandomTo& randomTo,
                           const LevelCost& extra = {}) const;

  private:
    Atlas();
    std::map<std::string, Place> places_;
};

} // namespace autoplay
