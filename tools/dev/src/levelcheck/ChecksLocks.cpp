// The lock route check: keys are global counters, so along every order in which the hero can open
// doors, the keys it can have picked up must cover the doors it has met. Run per dungeon family (from
// its first floor) and over the rest of the world (from the start areas).
#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "Check.h"
#include "Links.h"

namespace levelcheck {

namespace {

// A lock's position in Scope::locks_ is its id. The integer sets called open and met hold these
// ids, so the order of locks_ must not change once the constructor has filled it.
struct Lock {
    const Document* doc;
    int door; // index into the terrain's doors
    bool boss;
};

// The element pointer leads into the document's own element list, so the documents must outlive
// the Scope and keep their elements unmoved while it is in use.
struct Key {
    const Document* doc;
    const Element* element;
    bool boss;
};

// Holds the levels one search may walk through, the locks and keys in them, and the places it
// starts from. reach() works out its answer afresh for a given set of opened locks and changes no
// member, so checkScope can ask about the sets in whatever order its queue brings them.
class Scope {
  public:
    Scope(const World& w, std::vector<const Document*> levels,
          std::vector<std::pair<const Document*, std::vector<int>>> start)
        : w_(w), levels_(std::move(levels)), start_(std::move(start)) {
        for (const Document* d : levels_) {
            in_.insert(d);
            const Terrain& t = w.terrain(*d);
            for (std::size_t i = 0; i < t.doors().size(); ++i) {
                // Only key doors and boss doors become locks. lockId_ leads from a level and a
                // door index back to the lock id, which reach() needs because the terrain knows
                // doors by index alone.
                const DoorKind k = t.doors()[i].kind;
                if (k == DoorKind::Key || k == DoorKind::Boss) {
                    lockId_[{d, int(i)}] = int(locks_.size());
                    locks_.push_back({d, int(i), k == DoorKind::Boss});
                }
            }
            for (const auto& e : d->elements)
                if (e.name == "key" || e.name == "bosskey") keys_.push_back({d, &e, e.name == "bosskey"});
        }
    }

    const std::vector<Lock>& locks() const { return locks_; }
    const std::vector<Key>& keys() const { return keys_; }

    struct State {
        // Includes the opened locks, which reach() adds at its end.
        std::set<int> met;          // locks touched
        std::set<std::size_t> keys; // keys picked up
        // Lets checkScope tell a key that is out of reach from one in a level that no route
        // entered.
        std::set<const Document*> levels;
    };

    // Where the hero gets with the locks in `open` opened (gates open, hidden walls shut).
    State reach(const std::set<int>& open) const {
        // The walk is a work list of levels with seed positions. A level may come up several
        // times, once for each way into it, and its visits extend the same entry of reach. The
        // list runs dry because an exit is followed once and a level's fall once.
        State s;
        std::map<const Document*, Reach> reach;
        std::map<const Document*, std::set<int>> doneExits;
        std::map<const Document*, bool> doneFall;
        std::deque<std::pair<const Document*, std::vector<int>>> queue(start_.begin(), start_.end());
        while (!queue.empty()) {
            auto [d, seeds] = queue.front();
            queue.pop_front();
            const Terrain& t = w_.terrain(*d);
            DoorPolicy p = t.policy(true, false, false);
            // The policy is indexed by door, not by lock id, and is made anew on each visit, so
            // the opened locks of this level have to be set in it before extend() runs.
            for (int l : open)
                if (locks_[std::size_t(l)].doc == d) p[std::size_t(locks_[std::size_t(l)].door)] = 1;
            Reach& r = reach[d];
            extend(t, r, seeds, p);
            s.levels.insert(d);
            for (int x : r.exits) {
                // Without this test two levels that lead to each other would queue one another
                // without end.
                if (!doneExits[d].insert(x).second) continue;
                for (const ExitTarget& target : exitTargets(w_, *d, *t.exits()[std::size_t(x)], false)) {
                    // An exit that leaves the scope is dropped, so a dungeon's route never borrows
                    // keys from the world outside it.
                    if (!target.doc || !in_.count(target.doc)) continue;
                    const Terrain& tt = w_.terrain(*target.doc);
                    // With no matching entrance the hero is put at (128, 164), the spot lockRoutes
                    // also uses in the start areas.
                    const Element* en = matchingEntrance(*target.doc, target.entrance);
                    queue.push_back({target.doc, tt.seeds(en ? entranceBox(*en) : heroBox(128, 164))});
                }
            }
            if (r.falls && !doneFall[d]) {
                doneFall[d] = true;
                if (const Document* below = w_.find(d->pitLevel()); below && in_.count(below))
                    queue.push_back({below, w_.landingSeeds(*d, *below)});
            }
        }
        // Doors and keys are gathered only once the walk is over, when the reach of each level has
        // its full extent.
        for (const auto& [d, r] : reach) {
            for (int door : r.doors)
                if (auto it = lockId_.find({d, door}); it != lockId_.end()) s.met.insert(it->second);
            const Terrain& t = w_.terrain(*d);
            for (std::size_t k = 0; k < keys_.size(); ++k) {
                if (keys_[k].doc != d) continue;
                const Rect kb = keyBox(*keys_[k].element);
                // One reached node that overlaps the key's box is enough to pick the key up.
                for (int n : r.nodes)
                    if (t.nodeRect(n).overlaps(kb)) {
                        s.keys.insert(k);
                        break;
                    }
            }
        }
        // Keeps open a subset of met, whatever the walk lists for a door it could pass. The
        // comparison of met with keys in checkScope counts spent keys and relies on this.
        for (int l : open) s.met.insert(l);
        return s;
    }

  private:
    const World& w_;
    std::vector<const Document*> levels_;
    std::vector<std::pair<const Document*, std::vector<int>>> start_;
    std::set<const Document*> in_;
    std::vector<Lock> locks_;
    std::map<std::pair<const Document*, int>, int> lockId_;
    std::vector<Key> keys_;
};

void checkScope(const World& w, Report& r, const Scope& scope, const std::string& from) {
    if (scope.locks().empty() && scope.keys().empty()) return;
    // Breadth-first over the sets of opened locks; each state checks its counts.
    constexpr std::size_t kMaxStates = 4096;
    // Both start with one member, the empty set: no lock opened yet.
    std::set<std::set<int>> seen{{}};
    std::deque<std::set<int>> queue{{}};
    std::set<std::size_t> everKeys;
    std::set<const Document*> everLevels;
    bool reported = false;
    // Bounds the search, since the sets can double with each lock. Twelve locks that can be opened
    // in any order give 2^12 = 4096 sets, which still fits.
    while (!queue.empty() && seen.size() <= kMaxStates) {
        const std::set<int> open = queue.front();
        queue.pop_front();
        const Scope::State s = scope.reach(open);
        everKeys.insert(s.keys.begin(), s.keys.end());
        everLevels.insert(s.levels.begin(), s.levels.end());
        // Key doors and boss doors draw on separate counters, so each kind is judged by itself.
        for (bool boss : {false, true}) {
            int keys = 0, met = 0, spent = 0;
            for (std::size_t k : s.keys) keys += scope.keys()[k].boss == boss;
            for (int l : s.met) met += scope.locks()[std::size_t(l)].boss == boss;
            for (int l : open) spent += scope.locks()[std::size_t(l)].boss == boss;
            // Keys already spent stay in keys and their doors stay in met, so the totals compare
            // directly. With one key found and two key doors met, 2 > 1 is an error even though
            // either door alone could be opened. The search goes on after the one report, because
            // everKeys still has to be completed.
            if (met > keys && !reported) {
                const Lock* shut = nullptr;
                for (int l : s.met)
                    if (!open.count(l) && scope.locks()[std::size_t(l)].boss == boss)
                        shut = &scope.locks()[std::size_t(l)];
                // met > keys means at least one lock was met, so rbegin() is valid here.
                if (!shut) shut = &scope.locks()[std::size_t(*s.met.rbegin())];
                std::string opened;
                for (int l : open) {
                    const Lock& lk = scope.locks()[std::size_t(l)];
                    opened += (opened.empty() ? "" : ", ") + lk.doc->name + " " +
                              w.terrain(*lk.doc).doors()[std::size_t(lk.door)].element->where();
                }
                r.error(shut->doc->name,
                        w.terrain(*shut->doc).doors()[std::size_t(shut->door)].element->where() +
                            ": coming from " + from + ", a route meets " + std::to_string(met) +
                            (boss ? " boss doors" : " key doors") + " with " + std::to_string(keys) +
                            (boss ? " boss keys" : " keys") + " to be found" +
                            (opened.empty() ? "" : " (after opening " + opened + ")"));
                reported = true;
            }
            // Next states: spend a key on a door met and still shut.
            if (keys - spent < 1) continue;
            for (int l : s.met) {
                if (open.count(l) || scope.locks()[std::size_t(l)].boss != boss) continue;
                std::set<int> next = open;
                next.insert(l);
                // Sets ignore order: opening A then B and B then A both give {A, B}, which is
                // explored once.
                if (seen.insert(next).second) queue.push_back(next);
            }
        }
    }
    // Judged over the states searched, so a key behind a lock counts as reachable if some
    // affordable order of opening leads to it.
    for (std::size_t k = 0; k < scope.keys().size(); ++k)
        if (!everKeys.count(k) && everLevels.count(scope.keys()[k].doc))
            r.error(scope.keys()[k].doc->name,
                    scope.keys()[k].element->where() + ": the key cannot be reached coming from " + from);
}

void lockRoutes(const World& w, Report& r) {
    // Names the entrances that random exits lead to. Only those first-floor entrances start a
    // dungeon route, or all of them when no level has such an exit.
    std::set<std::string> entryNames;
    for (const auto& d : w.docs())
        for (const Element* e : d.all("exit_random")) entryNames.insert(e->text("toEntrance"));
    for (int k = 1; k <= 7; ++k) {
        const Document* first = w.find(floorName(k, 1));
        if (!first || !w.terrain(*first).usable()) continue;
        std::vector<const Document*> levels;
        for (const auto& d : w.docs())
            if (d.info.family == Family::Floor && d.info.dungeon == k && w.terrain(d).usable())
                levels.push_back(&d);
        // The entrances are pooled into one start, so the route may use whatever is reachable from
        // them together.
        std::vector<int> seeds;
        for (const Element* e : first->all("entrance"))
            if (entryNames.empty() || entryNames.count(e->text("fromExit"))) {
                auto s = w.terrain(*first).seeds(entranceBox(*e));
                seeds.insert(seeds.end(), s.begin(), s.end());
            }
        checkScope(w, r, Scope(w, levels, {{first, seeds}}), first->name);
    }
    // Dungeon floors stay out of this scope, so their keys and doors do not enter the count for
    // the rest of the world.
    std::vector<const Document*> levels;
    for (const auto& d : w.docs())
        if (d.info.family != Family::Floor && w.terrain(d).usable()) levels.push_back(&d);
    // A new save begins in one of the start areas, so each must do on its own.
    for (const auto& name : startAreas())
        if (const Document* d = w.find(name); d && w.terrain(*d).usable())
            checkScope(w, r, Scope(w, levels, {{d, w.terrain(*d).seeds(heroBox(128, 164))}}), name);
}

} // namespace

void addLockChecks(std::vector<Check>& out) {
    out.push_back({"V30", "keys before their doors on every route", lockRoutes});
}

} // namespace levelcheck
