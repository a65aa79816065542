/*
 * Builds a directed graph of the places where the hero can arrive and answers what can be reached
 * from, or can lead to, a set of them. The constructor first makes nodes for the entrances, guard
 * points and fall landings, then floods from each node and turns the exits and pits it meets into
 * edges. That order is needed because the edges are found through maps filled by the first pass. A
 * node's number is its index in nodes_, next_ and leaves_ alike, and the two searches only read
 * the finished lists.
 */
#include "Links.h"

#include <algorithm>
#include <deque>

namespace levelcheck {

// True for the cases that exitTargets settles before its plain look-up by levelName. The two must
// agree, so a new special case belongs in both.
bool specialExit(const Element& e) {
    const std::string to = e.text("toEntrance");
    return e.name == "exit_random" || e.text("levelName") == "random" ||
           (to == "secret_01" && !isStairs(e)) || (to == "secret_02" && isStairs(e));
}

// Does not stop at the first match, so of two entrances with the same name the later one wins.
// Gives null when none matches.
const Element* matchingEntrance(const Document& d, const std::string& name) {
    const Element* found = nullptr;
    for (const Element* e : d.all("entrance"))
        if (e->text("fromExit") == name) found = e;
    return found;
}

// The order of the tests matters: an earlier case hides the later ones. With dungeons false, the
// exits that depend on the rotation give no targets.
std::vector<ExitTarget> exitTargets(const World& world, const Document& d, const Element& e, bool dungeons) {
    std::vector<ExitTarget> out;
    auto add = [&](const Document* target, const std::string& entrance) {
        // Drops levels that are not found or not parsed, so a target added here has a document. An
        // empty result means that the exit leads nowhere known.
        if (target && target->parsed) out.push_back({target, entrance});
    };
    const std::string to = e.text("toEntrance");
    if (e.name == "exit_random") {
        if (dungeons)
            for (int k = 1; k <= 7; ++k)
                add(world.find(floorName(k, 1)), to); // the rotation reaches every family
        return out;
    }
    const std::string ln = e.text("levelName");
    // Stairs have three outcomes. Those in ow_wife_01 give a target without a document, marked as
    // a new cycle; those on a first floor lead to the levels holding an exit_random; the rest lead
    // to the way out of each of the seven dungeons.
    if (ln == "random") {
        if (!isStairs(e))
            add(&d, to); // an edge exit named "random" rebuilds the level
        else if (d.name == "ow_wife_01")
            out.push_back({nullptr, "", true});
        else if (!dungeons)
            return out;
        else if (isFirstFloor(d.name)) {
            for (const auto& doc : world.docs())
                if (doc.holds("exit_random")) add(&doc, to);
        } else {
            for (int k = 1; k <= 7; ++k) add(world.find(wayOutOf(k)), to);
        }
        return out;
    }
    if (to == "secret_01" && !isStairs(e)) {
        add(world.find("secret_up"), to);
        return out;
    }
    // The way back from the secret level: it may lead to any level with a secret_01 exit that is
    // not stairs. The break lists such a level once, however many of these exits it has.
    if (to == "secret_02" && isStairs(e)) {
        for (const auto& doc : world.docs())
            for (const auto& x : doc.elements)
                if (isExit(x.name) && x.text("toEntrance") == "secret_01" && !isStairs(x)) {
                    add(&doc, to);
                    break;
                }
        return out;
    }
    add(world.find(ln), to);
    return out;
}

LinkGraph::LinkGraph(const World& world) : world_(world) {
    for (const auto& d : world.docs()) {
        const Terrain& t = world.terrain(d);
        // A level skipped here gets no node at all, not even a guard point, and entranceNode then
        // answers -1 for it.
        if (!d.parsed || !t.usable()) continue;
        for (const Element* e : d.all("entrance")) {
            // The number is taken before the push, so it is the index of the node about to be
            // added.
            entrance_[e] = int(nodes_.size());
            nodes_.push_back({&d, "entrance " + quote(e->text("fromExit")), t.seeds(entranceBox(*e)), false});
        }
        guard_[&d] = int(nodes_.size());
        nodes_.push_back({&d, "(128, 164)", t.seeds(heroBox(128, 164)), true});
        // Landings are kept per pair of levels, since falls from two levels into the same one can
        // end in different places.
        for (const Document* up : world.above(d)) {
            landing_[{up, &d}] = int(nodes_.size());
            nodes_.push_back({&d, "the fall from " + up->name, world.landingSeeds(*up, d), false});
        }
    }
    next_.resize(nodes_.size());
    leaves_.resize(nodes_.size());
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
        const Document& d = *nodes_[n].doc;
        const Terrain& t = world.terrain(d);
        const Reach reach = flood(t, nodes_[n].seeds, t.policy(true, true, true));
        auto& out = next_[n];
        for (int x : reach.exits)
            for (const ExitTarget& target : exitTargets(world, d, *t.exits()[std::size_t(x)])) {
                if (target.newCycle) {
                    // A new cycle has no document, so it is handled before the entrance look-up:
                    // it links to the guard points of the start areas.
                    const auto start = startNodes();
                    out.insert(out.end(), start.begin(), start.end());
                } else if (const int m = entranceNode(target.doc, target.entrance); m >= 0) {
                    out.push_back(m);
                }
            }
        if (reach.falls)
            if (const Document* below = world.find(d.pitLevel()))
                if (auto it = landing_.find({&d, below}); it != landing_.end()) out.push_back(it->second);
        // Walking off the level puts the hero back at the guard point of the same level. The
        // look-up cannot fail, as each level with nodes was given one.
        if (reach.offLevel) out.push_back(guard_.at(&d));
        // unique removes only equal neighbours, so the sort must come first: 4, 2, 4 becomes 2, 4.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        // Stricter than the edges: these were found with hidden walls broken, while this asks for
        // a way out with them standing.
        leaves_[n] = flood(t, nodes_[n].seeds, t.policy(true, true, false)).leaves();
    }
}

// Falls back to the guard point when the level has no entrance of that name, so a wrong name still
// gives an edge. Only a level without nodes, or no level, gives -1.
int LinkGraph::entranceNode(const Document* d, const std::string& name) const {
    if (!d) return -1;
    if (const Element* e = matchingEntrance(*d, name))
        if (auto it = entrance_.find(e); it != entrance_.end()) return it->second;
    const auto g = guard_.find(d);
    return g == guard_.end() ? -1 : g->second;
}

std::vector<int> LinkGraph::startNodes() const {
    std::vector<int> out;
    for (const auto& name : startAreas())
        if (const Document* d = world_.find(name))
            if (auto it = guard_.find(d); it != guard_.end()) out.push_back(it->second);
    return out;
}

// The starting nodes are marked as reached themselves. Marking on entry to the queue, not on
// leaving it, keeps a node from being queued again and ends the search on rings.
std::vector<std::uint8_t> LinkGraph::reachableFrom(const std::vector<int>& from) const {
    std::vector<std::uint8_t> seen(nodes_.size(), 0);
    std::deque<int> q(from.begin(), from.end());
    for (int n : from) seen[std::size_t(n)] = 1;
    while (!q.empty()) {
        const int n = q.front();
        q.pop_front();
        for (int m : next_[std::size_t(n)])
            if (!seen[std::size_t(m)]) {
                seen[std::size_t(m)] = 1;
                q.push_back(m);
            }
    }
    return seen;
}

std::vector<std::uint8_t> LinkGraph::reachingTo(const std::vector<int>& to) const {
    // Turns the edges round, so that an edge from 3 to 5 puts 3 in the list of 5. The same search
    // then runs backwards from the goals.
    std::vector<std::vector<int>> prev(nodes_.size());
    for (std::size_t n = 0; n < nodes_.size(); ++n)
        for (int m : next_[n]) prev[std::size_t(m)].push_back(int(n));
    std::vector<std::uint8_t> seen(nodes_.size(), 0);
    std::deque<int> q(to.begin(), to.end());
    for (int n : to) seen[std::size_t(n)] = 1;
    while (!q.empty()) {
        const int n = q.front();
        q.pop_front();
        for (int m : prev[std::size_t(n)])
            if (!seen[std::size_t(m)]) {
                seen[std::size_t(m)] = 1;
                q.push_back(m);
            }
    }
    return seen;
}

} // namespace levelcheck
