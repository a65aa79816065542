/*
 * Turns the packed level documents into a table of places keyed by level name, and searches that
 * table for the cheapest chain of exits between levels. The constructor fills the table once,
 * through read(), and world() hands out the one shared instance. After that nothing changes it, so
 * route() keeps its whole search state in locals and leaves to the caller's functions which ways
 * are open, where "random" leads and what a level costs.
 */
#include "Atlas.h"

#include <queue>

#include "Assets.h"
#include "GUI/inventory/itemList.h"
#include "scripts/LevelDocument.h"

namespace autoplay {

namespace {

bool isExit(std::string_view n) {
    return n == "exit" || n == "exit_random" || n == "exit_ow" || n == "exit_dungeon" || n == "exit_house";
}

bool isThemeBoss(std::string_view n) {
    return n == "soulcollector" || n == "skeletonking" || n == "firenobglob" || n == "leontocephaline" ||
           n == "wizard";
}

// Looks at the children of each group under the root, no deeper. The tag tests form one chain in
// which the first match wins. A door counts only while it still needs a key: one already open or
// broken matches nothing and sets no flag.
Place read(const std::string& name, std::string_view text) {
    const LevelDocument doc(text, name);
    Place p;
    p.name = name;
    p.width = doc.width();
    p.height = doc.height();
    p.pitLevel = doc.text("PitLevel");
    for (const pugi::xml_node& group : doc.root().children()) {
        for (const pugi::xml_node& n : group.children()) {
            const std::string_view tag = n.name();
            if (isExit(tag)) {
                Way w;
                w.x = LevelDocument::number(n, "x");
                w.y = LevelDocument::number(n, "y");
                w.to = LevelDocument::text(n, "levelName");
                w.entrance = LevelDocument::text(n, "toEntrance");
                w.stairs = LevelDocument::text(n, "stairs") == "stairs";
                w.mouth = tag == "exit_random";
                w.theme = LevelDocument::text(n, "tileMap");
                p.ways.push_back(std::move(w));
            } else if (tag == "treasure" && LevelDocument::text(n, "store") == "store") {
                // Shop treasure has to be caught before the plain treasure test below, or a shop
                // would be marked as a level with a chest.
                const std::string id = LevelDocument::text(n, "itemID");
                // The price is not read from the level document: the item is generated from its ID
                // just to learn its cost.
                p.wares.push_back({id, itemList::generate({id, 0, -1, -1}).cost});
            } else if (tag == "treasure" || tag == "randomtreasure") {
                p.chest = true;
            } else if (tag == "campfire") {
                p.campfire = true;
            } else if (tag == "wife") {
                p.ghost = true;
            } else if (tag == "wifegrave") {
                p.grave = true;
            } else if (tag == "key") {
                p.key = true;
            } else if (tag == "bosskey") {
                p.bossKey = true;
            } else if (tag == "door" && LevelDocument::text(n, "openwith") == "key" &&
                       LevelDocument::text(n, "open") != "True" &&
                       LevelDocument::text(n, "broken") != "True") {
                (LevelDocument::text(n, "bossdoor") == "boss" ? p.bossDoor : p.keyDoor) = true;
            } else if (isThemeBoss(tag)) {
                p.themeBoss = true;
            } else if (tag == "demiurge") {
                p.finalBoss = true;
            } else if (tag == "spirit" || tag == "sandghost" || tag == "iceknight" || tag == "blackghost" ||
                       tag == "phantom" || tag == "castleknight") {
                ++p.guards;
            }
        }
    }
    return p;
}

} // namespace

Atlas::Atlas() {
    for (const auto& e : Assets::registry().entries()) {
        if (e.kind != assets::Kind::Xml) continue;
        const std::string name(e.name);
        // An XML entry for which no level text is found is skipped, so places_ holds only names
        // that find() knows.
        if (const auto text = LevelDocument::find(name)) places_.emplace(name, read(name, *text));
    }
}

const Atlas& Atlas::world() {
    static const Atlas a;
    return a;
}

// The pointer stays good as long as the atlas does, since no place is added or removed after
// construction.
const Place* Atlas::place(const std::string& name) const {
    auto it = places_.find(name);
    return it == places_.end() ? nullptr : &it->second;
}

std::string Atlas::family(const std::string& level) {
    // The length test guards the indexing after it. "l03_12" gives "l03", while "ow_wife_01" fails
    // on its first letter and gives "".
    if (level.size() >= 4 && level[0] == 'l' && level[3] == '_' &&
        std::isdigit(static_cast<unsigned char>(level[1])) &&
        std::isdigit(static_cast<unsigned char>(level[2])))
        return level.substr(0, 3);
    return "";
}

// Dijkstra's search over levels. It relies on `extra` not being negative: a level's cost is taken
// as final once it leaves the queue.
std::vector<Atlas::Hop> Atlas::route(const std::string& from,
                                     const std::function<bool(const std::string&)>& goal,
                                     const WayFilter& ways, const RandomTo& randomTo,
                                     const LevelCost& extra) const {
    // An empty result also means that no route was found, so a caller who must tell the two apart
    // has to test `from` itself.
    if (goal(from)) return {};
    std::map<std::string, Hop> came; // level -> the level it was reached from, and by which way
    std::map<std::string, int> cost{{from, 0}};
    using Item = std::pair<int, std::string>;
    // std::greater puts the cheapest item on top; equal costs are ordered by level name.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    open.push({0, from});
    std::string found;
    while (!open.empty()) {
        const auto [c, at] = open.top();
        open.pop();
        // A level is queued again whenever a cheaper way to it turns up. If it went in at 5 and
        // later at 3, the 3 is handled first and the 5 is dropped here.
        if (c > cost[at]) continue;
        // The goal is tested when a level is taken out, not when it is first seen, as a cheaper
        // way to it might still be found in between.
        if (at != from && goal(at)) {
            found = at;
            break;
        }
        const Place* p = place(at);
        if (!p) continue;
        for (std::size_t i = 0; i < p->ways.size(); ++i) {
            const Way& w = p->ways[i];
            if (!ways(at, w)) continue;
            std::string to = w.to;
            if (to == "random") {
                const auto r = randomTo(at);
                if (!r) continue;
                to = *r;
            }
            // A way with no destination, or one the atlas has no place for, is a dead end.
            const Place* next = to.empty() ? nullptr : place(to);
            if (!next) continue;
            // From a level reached at cost 2, entering one with an extra of 3 makes 2 + 1 + 3 = 6.
            const int nc = c + 1 + (extra ? extra(*next) : 0);
            auto it = cost.find(to);
            // On a tie the way found first stays.
            if (it != cost.end() && it->second <= nc) continue;
            cost[to] = nc;
            came[to] = {at, int(i)};
            open.push({nc, to});
        }
    }
    if (found.empty()) return {};
    std::vector<Hop> hops;
    // `came` points backwards, so the hops are gathered from the goal to `from` and then reversed.
    // Each pairs the level entered with the index of the way in the level before it.
    for (std::string at = found; at != from;) {
        const Hop& h = came[at];
        hops.push_back({at, h.way});
        at = h.level;
    }
    std::reverse(hops.begin(), hops.end());
    return hops;
}

} // namespace autoplay
