#pragma once
// The world's link graph: one node per place the hero can arrive (an entrance, the guard point
// (128, 164), the landing of a fall), one edge per exit or pit the hero can walk to from there, with
// the progression's rules for "random" exits, dungeon entries and the secret room.
#include <string>
#include <vector>

#include "Check.h"

namespace levelcheck {

// Exits whose destination the progression decides rather than their levelName/toEntrance pair.
bool specialExit(const Element& exit);

// Where an exit can lead: a level and the entrance name handed over (the level's guard point when no
// entrance matches), or a new cycle in the start areas.
struct ExitTarget {
    const Document* doc = nullptr;
    std::string entrance;
    bool newCycle = false;
};
// `dungeons`: follow the dungeon entries and "random" ways in and out.
std::vector<ExitTarget> exitTargets(const World& world, const Document& from, const Element& exit,
                                    bool dungeons = true);
// The entrance of that name in the level (the last one wins), or null.
const Element* matchingEntrance(const Document& d, const std::string& name);

struct LinkNode {
    const Document* doc = nullptr;
    std::string what; // for messages
    std::vector<int> seeds;
    bool guard = false; // the guard point (128, 164)
};

class LinkGraph {
  public:
    explicit LinkGraph(const World& world);

    int size() const { return int(nodes_.size()); }
    const LinkNode& node(int n) const { return nodes_[std::size_t(n)]; }
    const std::vector<int>& next(int n) const { return next_[std::size_t(n)]; }
    // An exit or a pit can be walked to from the node with hidden walls shut.
    bool leaves(int n) const { return leaves_[std::size_t(n)] != 0; }

    // The guard points of the four start areas: where a new save begins.
    std::vector<int> startNodes() const;
    std::vector<std::uint8_t> reachableFrom(const std::vector<int>& from) const;
    std::vector<std::uint8_t> reachingTo(const std::vector<int>& to) const;

  private:
    int entranceNode(const Document* d, const std::string& name) const;

    const World& world_;
    std::vector<LinkNode> nodes_;
    std::vector<std::vector<int>> next_;
    std::vector<std::uint8_t> leaves_;
    std::map<const Document*, int> guard_;
    std::map<const Element*, int> entrance_;
    std::map<std::pair<const Document*, const Document*>, int> landing_; // (from, into)
};

} // namespace levelcheck
