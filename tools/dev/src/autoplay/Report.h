#pragma once
// What a play shows: the levels visited and the frames spent in each, the deaths and where, the kills by
// kind, the level-ups, each boss fight (the gear worn, its length, the hero's lowest health) and the first
// frame the player got stuck. Written as JSON (`--report FILE`) and as a short text.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {

struct Report {
    std::uint64_t seed = 0;
    std::string goal;
    std::uint64_t frames = 0;                   // frames played
    bool reached = false;                       // the goal was reached
    std::string outcome;                        // "reached", "frames spent", "quit"
    std::string startArea;                      // the level the new save began in
    std::optional<std::uint64_t> firstBossKill; // the frame the first boss died

    struct Visit {
        std::string level;
        std::uint64_t firstFrame = 0, frames = 0;
        int visits = 0;
    };
    std::vector<Visit> levels; // in the order first entered

    struct Death {
        std::uint64_t frame = 0;
        std::string level, by; // by: the nearest foe's kind, or "a fall"
        double x = 0, y = 0;
        bool gameOver = false; // no soul was carried: a new character began
    };
    std::vector<Death> deaths;

    std::map<std::string, int> kills; // by class

    struct LevelUp {
        std::uint64_t frame = 0;
        int level = 0;
        std::string where;
    };
    std::vector<LevelUp> levelUps;

    struct Boss {
        std::string name, level;
        std::uint64_t start = 0, end = 0; // from the first blow exchanged (or the greeting) to the end
        double lowestHp = 0, maxHp = 0;   // the hero's lowest health in the fight, and its maximum
        double bossHp = 0;                // the boss's lowest health (0: killed)
        std::vector<std::string> gear;    // what the hero wore when it began
        double heroLevel = 0;
        bool killed = false;
        bool heroDied = false;
    };
    std::vector<Boss> bosses;

    struct Stuck {
        std::uint64_t frame = 0, since = 0; // when it was noticed; the last progress
        std::string level, task, shot;
        double x = 0, y = 0;
    };
    std::vector<Stuck> stuck; // the first is the one the report names

    // Frame `frame` was spent in `level`.
    void frameIn(const std::string& level, std::uint64_t frame);

    std::string json() const;
    std::string text() const;
};

} // namespace autoplay
