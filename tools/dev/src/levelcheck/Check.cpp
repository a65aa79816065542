/*
 * Holds the parsed level documents together with lookups derived from them, runs the table of
 * checks over them and returns the problems in a fixed order. A World indexes its documents by
 * name and by pit level when it is built, and makes the terrain of a level on first request. The
 * checks reach it by const reference and write to a Report, which stamps each problem with the id
 * set just before the check ran. The lookups keep pointers into the document list, so that list
 * must not change once the World exists.
 */
#include "Check.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace levelcheck {

World::World(std::vector<Document> docs, Environment env) : docs_(std::move(docs)), env_(std::move(env)) {
    // emplace keeps the first of two documents with the same name; a later one stays in docs() but
    // find() won't return it.
    for (std::size_t i = 0; i < docs_.size(); ++i) index_.emplace(docs_[i].name, i);
    // Needs the finished index, because find() may have to return a document that comes later in
    // the list. A level whose pit leads to itself is not listed as lying above itself.
    for (const auto& d : docs_)
        if (d.parsed)
            if (const Document* below = find(d.pitLevel()); below && below != &d) above_[below].push_back(&d);
}

World::~World() = default;

const Document* World::find(std::string_view name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : &docs_[it->second];
}

const Terrain& World::terrain(const Document& d) const {
    auto& slot = terrain_[&d];
    // The unique_ptr keeps the Terrain at one address, so a returned reference stays good while
    // the map grows.
    if (!slot) slot = std::make_unique<Terrain>(d);
    return *slot;
}

const std::vector<const Document*>& World::above(const Document& d) const {
    // Gives levels without anything above them an empty list to refer to, so that the function can
    // return a reference.
    static const std::vector<const Document*> none;
    const auto it = above_.find(&d);
    return it == above_.end() ? none : it->second;
}

std::vector<Arrival> World::arrivals(const Document& d, bool withFalls) const {
    std::vector<Arrival> out;
    for (const Element* e : d.all("entrance"))
        out.push_back({"entrance " + quote(e->text("fromExit")), e->text("fromExit"), entranceBox(*e), e});
    out.push_back({"the hero box at (128, 164)", "", heroBox(128, 164), nullptr});
    // A fall has no single box, so these entries carry an empty one; code that needs positions
    // must use landingSeeds() for them.
    if (withFalls)
        for (const Document* up : above(d)) out.push_back({"the fall from " + up->name, "", {}, nullptr});
    return out;
}

std::vector<int> World::landingSeeds(const Document& from, const Document& to) const {
    std::vector<int> out;
    const Terrain& t = terrain(to);
    if (!t.usable() || !from.sizeUsable) return out;
    for (int cy = 0; cy < from.rows; ++cy)
        for (int cx = 0; cx < from.cols; ++cx)
            if (from.cell(Pit, cx, cy)) {
                // The hero lands 16 px right of and below where it fell: inside [px, px + 40)^2.
                const int x = cx + 1, y = cy + 1;
                // A pit cell (3, 4) gives node (4, 5). Landings in the last column or row are
                // dropped: with 32 columns the largest x kept is 30.
                if (x <= t.cols() - 2 && y <= t.rows() - 2) out.push_back(t.node(x, y, 0));
            }
    // unique drops only neighbouring repeats, so the sort has to come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<int> World::arrivalSeeds(const Document& d) const {
    std::vector<int> out;
    const Terrain& t = terrain(d);
    // Falls are left out here because their boxes are empty; the loop below adds their seeds from
    // the pit cells. The combined list may hold the same node more than once.
    for (const Arrival& a : arrivals(d, false)) {
        auto s = t.seeds(a.box);
        out.insert(out.end(), s.begin(), s.end());
    }
    for (const Document* up : above(d)) {
        auto s = landingSeeds(*up, d);
        out.insert(out.end(), s.begin(), s.end());
    }
    return out;
}

void Report::add(bool error, std::string level, std::string message) {
    problems_.push_back({error, std::move(level), check_, std::move(message)});
}

const std::vector<Check>& checks() {
    static const std::vector<Check> table = [] {
        std::vector<Check> t;
        addFormChecks(t);
        addLinkChecks(t);
        addWalkChecks(t);
        addObjectChecks(t);
        addLockChecks(t);
        // The groups are added file by file, with ids that interleave. Comparing as string_view
        // compares the text and not the pointers, and two-digit ids sort properly as text: V09
        // comes before V10.
        std::sort(t.begin(), t.end(),
                  [](const Check& a, const Check& b) { return std::string_view(a.id) < b.id; });
        return t;
    }();
    return table;
}

std::vector<Problem> run(const World& world, const Options& options) {
    Report report;
    for (const Check& c : checks()) {
        if (!options.only.empty() && !options.only.count(c.id)) continue;
        report.setCheck(c.id);
        c.run(world, report);
    }
    std::unordered_map<std::string, int> rank;
    const auto& names = levelNames();
    for (std::size_t i = 0; i < names.size(); ++i) rank[names[i]] = int(i) + 1;
    // "world" ranks 0, listed levels 1 to n in registry order, and an unlisted name n + 1, so
    // strays come last and are then sorted by name.
    auto order = [&](const std::string& level) {
        if (level == "world") return 0;
        const auto it = rank.find(level);
        return it == rank.end() ? int(names.size()) + 1 : it->second;
    };
    auto& ps = report.problems();
    // Stable, so that problems of one check in one level keep the order in which they were
    // reported.
    std::stable_sort(ps.begin(), ps.end(), [&](const Problem& a, const Problem& b) {
        const int ra = order(a.level), rb = order(b.level);
        if (ra != rb) return ra < rb;
        if (a.level != b.level) return a.level < b.level;
        return a.check < b.check;
    });
    // ps is a reference into the report, so without the move the whole list would be copied.
    return std::move(ps);
}

std::string format(const Problem& p) {
    return std::string(p.error ? "E " : "W ") + p.level + ": " + p.check + " " + p.message;
}

std::map<std::string, std::vector<std::pair<int, int>>> parseCrates(std::string_view text) {
    std::map<std::string, std::vector<std::pair<int, int>>> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) nl = text.size();
        const std::string line(text.substr(start, nl - start));
        start = nl + 1;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        // Creates the level's entry even when no point follows, and a level named on two lines
        // gets the points of both. The line "a<TAB>16,24 40,8" gives (16, 24) and (40, 8).
        auto& points = out[line.substr(0, tab)];
        std::size_t p = tab + 1;
        while (p < line.size()) {
            std::size_t sp = line.find(' ', p);
            if (sp == std::string::npos) sp = line.size();
            const std::string item = line.substr(p, sp - p);
            p = sp + 1;
            const std::size_t comma = item.find(',');
            if (comma == std::string::npos) continue;
            points.push_back(
                {std::atoi(item.substr(0, comma).c_str()), std::atoi(item.substr(comma + 1).c_str())});
        }
    }
    return out;
}

std::string writeCrates(const World& world) {
    std::string out = "# Crate points of every shipped level document, in document order: a crate's saved\n"
                      "# state is keyed by its position in this list. Written by `vh2dev levels crates`.\n";
    for (const auto& name : levelNames()) {
        const Document* d = world.find(name);
        // Levels that are absent or hold no crates get no line, so a reader finds no entry for
        // them instead of an empty one.
        if (!d) continue;
        const auto crates = d->all("crate");
        if (crates.empty()) continue;
        out += name + "\t";
        for (std::size_t i = 0; i < crates.size(); ++i)
            out += (i ? " " : "") + std::to_string(crates[i]->x) + "," + std::to_string(crates[i]->y);
        out += "\n";
    }
    return out;
}

std::string quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Tests from the cheapest and most basic to the most specific and stops at the first obstacle:
// size, bounds, grid cells, solid objects, exits. The bounds test also comes before the rectangle
// is turned into cells. A null `why` just drops the reason, and exitsBlock = false lets the box
// lie on an exit.
bool freeFloor(const Document& d, const Rect& r, std::string* why, bool exitsBlock) {
    auto fail = [&](std::string w) {
        if (why) *why = std::move(w);
        return false;
    };
    if (!d.sizeUsable) return fail("the level has no usable size");
    if (!d.bounds().contains(r)) return fail("it leaves the level");
    const CellSpan s = cellsOf(r, d.cols, d.rows);
    const int grids[] = {Grid, Pit, JumpDown, Grid2, Grid5};
    for (int g : grids)
        for (int cy = s.cy0; cy < s.cy1; ++cy)
            for (int cx = s.cx0; cx < s.cx1; ++cx)
                if (d.cell(g, cx, cy))
                    return fail(std::string(gridElement(g)) + " cell (" + std::to_string(cx * 8) + ", " +
                                std::to_string(cy * 8) + ")");
    for (const SolidBox& sb : solidObjects(d))
        if (sb.rect.overlaps(r))
            return fail(sb.element->where() + (sb.afterClosure ? "'s Blocking box" : ""));
    if (exitsBlock)
        for (const auto& e : d.elements)
            if (isExit(e.name) && exitBox(e).overlaps(r)) return fail(e.where());
    return true;
}

} // namespace levelcheck
