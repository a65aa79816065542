/*
 * Collects what happened in a play and renders it twice, as indented JSON and as a short plain
 * text. frameIn counts one frame per call and keeps `levels` ordered by latest entry, with the
 * current level at the back. json() and text() change nothing and read the same fields, so they
 * can be called before the play is over; a boss fight whose `end` is still 0 is then measured up
 * to `frames`. The order of first entry is restored in json(), on a copy.
 */
#include "Report.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

namespace autoplay {

// Adds one frame to the level's record; a frame with an empty name counts for no level. Entering A
// at frame 0, B at 100 and A again at 200 leaves the order B, A, with A at two visits and its
// firstFrame still 0.
void Report::frameIn(const std::string& level, std::uint64_t frame) {
    if (level.empty()) return;
    if (levels.empty() || levels.back().level != level) {
        auto it =
            std::find_if(levels.begin(), levels.end(), [&](const Visit& v) { return v.level == level; });
        if (it == levels.end()) {
            levels.push_back({level, frame, 0, 0});
            it = levels.end() - 1;
        }
        // A new record starts at 0 visits and becomes 1 here, a return adds one more. Further
        // frames in the same level skip this block.
        ++it->visits;
        // Keep the level entered last at the back, so each frame finds it first.
        if (it != levels.end() - 1) {
            // Copied out first, since erase invalidates the iterator.
            Visit v = *it;
            levels.erase(it);
            levels.push_back(v);
        }
    }
    // The back exists here: with a name given, the block above has added a record if there was
    // none.
    ++levels.back().frames;
}

std::string Report::json() const {
    using nlohmann::json;
    json j;
    j["seed"] = seed;
    j["goal"] = goal;
    j["frames"] = frames;
    j["reached"] = reached;
    j["outcome"] = outcome;
    j["startArea"] = startArea;
    // Both arms must be json for the conditional to have one type. Without a kill the key stays,
    // holding null.
    j["firstBossKill"] = firstBossKill ? json(*firstBossKill) : json(nullptr);
    // The vector itself must keep the current level at its back for frameIn, so a copy is sorted
    // by first frame.
    std::vector<Visit> order = levels;
    std::sort(order.begin(), order.end(),
              [](const Visit& a, const Visit& b) { return a.firstFrame < b.firstFrame; });
    j["levels"] = json::array();
    for (const Visit& v : order)
        j["levels"].push_back(
            {{"level", v.level}, {"firstFrame", v.firstFrame}, {"frames", v.frames}, {"visits", v.visits}});
    j["deaths"] = json::array();
    for (const Death& d : deaths)
        j["deaths"].push_back({{"frame", d.frame},
                               {"level", d.level},
                               {"x", d.x},
                               {"y", d.y},
                               {"by", d.by},
                               {"gameOver", d.gameOver}});
    j["kills"] = kills;
    j["levelUps"] = json::array();
    for (const LevelUp& l : levelUps)
        j["levelUps"].push_back({{"frame", l.frame}, {"level", l.level}, {"where", l.where}});
    j["bosses"] = json::array();
    for (const Boss& b : bosses)
        j["bosses"].push_back({{"name", b.name},
                               {"level", b.level},
                               {"start", b.start},
                               {"end", b.end},
                               {"frames", (b.end ? b.end : frames) - b.start},
                               {"bossHp", b.bossHp},
                               {"lowestHp", b.lowestHp},
                               {"maxHp", b.maxHp},
                               {"gear", b.gear},
                               {"heroLevel", b.heroLevel},
                               {"killed", b.killed},
                               {"heroDied", b.heroDied}});
    // The first entry of `stuckAll` again, or null, so a reader can test one key without looking
    // into the array.
    j["stuck"] = stuck.empty() ? json(nullptr)
                               : json({{"frame", stuck[0].frame},
                                       {"since", stuck[0].since},
                                       {"level", stuck[0].level},
                                       {"x", stuck[0].x},
                                       {"y", stuck[0].y},
                                       {"task", stuck[0].task},
                                       {"shot", stuck[0].shot}});
    j["stuckAll"] = json::array();
    for (const Stuck& s : stuck)
        j["stuckAll"].push_back({{"frame", s.frame},
                                 {"since", s.since},
                                 {"level", s.level},
                                 {"x", s.x},
                                 {"y", s.y},
                                 {"task", s.task},
                                 {"shot", s.shot}});
    return j.dump(2) + "\n";
}

std::string Report::text() const {
    std::ostringstream o;
    o << "autoplay seed " << seed << ", goal \"" << goal << "\": " << outcome << " after " << frames
      << " frames";
    if (firstBossKill) o << "; first boss killed at frame " << *firstBossKill;
    o << "\n  start " << startArea << ", " << levels.size() << " levels visited, " << deaths.size()
      << " deaths";
    // Kills are kept by class; the text gives only their sum.
    int killed = 0;
    for (const auto& [k, n] : kills) killed += n;
    o << ", " << killed << " kills, " << levelUps.size() << " level-ups\n";
    for (const Death& d : deaths)
        o << "  death at frame " << d.frame << " in " << d.level << " (" << d.x << ", " << d.y << ") by "
          << d.by << (d.gameOver ? ", game over" : "") << "\n";
    for (const Boss& b : bosses) {
        // The health left is cut to a whole number: 12.7 is shown as 12.
        o << "  boss " << b.name << " in " << b.level << ": "
          << (b.killed ? "killed" : "not killed (" + std::to_string(static_cast<int>(b.bossHp)) + " left)")
          << " in " << ((b.end ? b.end : frames) - b.start) << " frames, lowest health " << b.lowestHp
          << " of " << b.maxHp << ", hero level " << b.heroLevel << ", gear";
        for (const std::string& g : b.gear) o << " " << g;
        o << "\n";
    }
    if (!stuck.empty())
        o << "  first stuck at frame " << stuck[0].frame << " in " << stuck[0].level << " (" << stuck[0].x
          << ", " << stuck[0].y << ") while " << stuck[0].task
          << (stuck[0].shot.empty() ? "" : ", shot " + stuck[0].shot) << "\n";
    return o.str();
}

} // namespace autoplay
