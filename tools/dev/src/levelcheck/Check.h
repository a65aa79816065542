#pragma once
// The level check: one parse of every document into a World, then a table of small checks over it.
// Each check has an id (V01..), reports one line per problem, and knows nothing of the others.
//
//     levelcheck::World world(std::move(docs), env);
//     for (const auto& p : levelcheck::run(world, {})) std::puts(levelcheck::format(p).c_str());
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Model.h"
#include "Walk.h"

namespace levelcheck {

// What the check knows beyond the documents: the registry's pictures and the crate snapshot of the
// last release.
struct Environment {
    struct Size {
        int w = 0, h = 0;
    };
    std::map<std::string, Size> pictures; // picture entries of the registry by name
    bool registry = false;                // false: no registry at hand (sheet and map checks fall back)
    // Crate points of every shipped document, in document order.
    std::map<std::string, std::vector<std::pair<int, int>>> crates;
};

// A place the hero can appear in a level.
struct Arrival {
    std::string what;     // "entrance \"x\"", "(128, 164)", "fall from ow_b02"
    std::string entrance; // the entrance's `fromExit` ("" for others)
    Rect box;             // the hero's box
    const Element* element = nullptr;
};

class World {
  public:
    World(std::vector<Document> docs, Environment env = {});
    World(World&&) = default;
    ~World();

    const std::vector<Document>& docs() const { return docs_; }
    const Document* find(std::string_view name) const;
    const Environment& env() const { return env_; }

    const Terrain& terrain(const Document& d) const;
    // Levels whose `PitLevel` is this one.
    const std::vector<const Document*>& above(const Document& d) const;
    // Every arrival of a level: its entrances, the guard point (128, 164) and the landings of falls.
    std::vector<Arrival> arrivals(const Document& d, bool withFalls = true) const;
    // Seeds of all those arrivals.
    std::vector<int> arrivalSeeds(const Document& d) const;
    // Landing seeds of a fall from `from` into its pit level `to`.
    std::vector<int> landingSeeds(const Document& from, const Document& to) const;

  private:
    std::vector<Document> docs_;
    Environment env_;
    std::map<std::string, std::size_t, std::less<>> index_;
    mutable std::map<const Document*, std::unique_ptr<Terrain>> terrain_;
    std::map<const Document*, std::vector<const Document*>> above_;
};

struct Problem {
    bool error = true;
    std::string level; // a level name, or "world" for problems of the set
    std::string check;
    std::string message;
};

class Report {
  public:
    void error(std::string level, std::string message) { add(true, std::move(level), std::move(message)); }
    void warn(std::string level, std::string message) { add(false, std::move(level), std::move(message)); }
    void setCheck(std::string id) { check_ = std::move(id); }
    std::vector<Problem>& problems() { return problems_; }

  private:
    void add(bool error, std::string level, std::string message);
    std::string check_;
    std::vector<Problem> problems_;
};

struct Check {
    const char* id;
    const char* summary;
    void (*run)(const World&, Report&);
};

// Every check, in id order.
const std::vector<Check>& checks();

struct Options {
    std::set<std::string> only; // empty: every check
};

// Runs the checks; problems come sorted by level (registry order, "world" first), then by check.
std::vector<Problem> run(const World& world, const Options& options = {});
// "E ow_c09: V04 ..."
std::string format(const Problem& p);

// The crate snapshot: one line per level, "name<TAB>x,y x,y ...", '#' starts a comment.
std::map<std::string, std::vector<std::pair<int, int>>> parseCrates(std::string_view text);
std::string writeCrates(const World& world);

// Check tables of each file.
void addFormChecks(std::vector<Check>& out);
void addLinkChecks(std::vector<Check>& out);
void addWalkChecks(std::vector<Check>& out);
void addObjectChecks(std::vector<Check>& out);
void addLockChecks(std::vector<Check>& out);

// Shared helpers of the checks.
std::string quote(std::string_view s);
// Is the box free floor: inside, no wall, pit or band cell (bridge levels: no "solid2"/"solid5"), no
// solid object and no exit? `why` gets the first obstacle.
bool freeFloor(const Document& d, const Rect& r, std::string* why = nullptr, bool exitsBlock = true);

} // namespace levelcheck
