// The way on. The atlas says which level to make for: with no weapon, the nearest shop that sells one the
// black coins pay for; on the overworld, the nearest dungeon whose boss lives; in a dungeon, its boss
// floor, going first for the keys the locks on the way take; once the boss is dead, the way back out.
// In the level on screen the player walks to an exit toward that level, and when none can be reached it
// finds what stands in the way with the gates thought open, and opens it: a key door with a key (fetched
// first when it has none), a gate that waits for an empty level (every foe hunted down), a gate that
// waits for the plates (each latching plate stepped on, a block pushed onto each plain one).
#include <algorithm>
#include <cmath>

#include "Brain.h"
#include "engine/Log.h"

namespace autoplay {

namespace {

bool meleeWeapon(const std::string& id) {
    const GeneratedItem g = expand({id, 0, -1, -1});
    return g.catType == "weapon" && g.itemType != "bow" && g.itemType != "staff";
}

bool secretWay(const Way& w) {
    return w.to.rfind("secret", 0) == 0 || w.entrance == "secret_01" || w.entrance == "secret_02";
}

} // namespace

bool Brain::wayAllowed(const std::string& level, const Way& w) const {
    if (w.mouth || secretWay(w)) return false;
    auto it = mem_.blocked.find(level + ">" + w.to);
    if (it != mem_.blocked.end() && it->second > report_.frames) return false;
    return true;
}

std::optional<std::string> Brain::randomTo(const std::string& level, const Sight& s) const {
    if (level == "ow_wife_01") return std::nullopt; // new game plus: not a way anywhere
    if (firstFloor(level)) {
        if (mem_.entry.empty()) return std::nullopt;
        return mem_.entry;
    }
    if (!Atlas::family(level).empty()) return wayOut(s.sheet.theme);
    return std::nullopt;
}

Brain::Heading Brain::heading(const Sight& s) const {
    const Atlas& atlas = Atlas::world();
    const std::string& at = s.level;
    const std::string fam = Atlas::family(at);
    std::vector<Atlas::Hop> hops;
    auto route = [&](const std::function<bool(const std::string&)>& goal, const std::string& why) {
        Heading h;
        h.why = why;
        // Unarmed, a guarded area is a long way round; armed, only a little.
        const bool unarmed = !armed(s);
        hops = atlas.route(
            at, goal, [&](const std::string& l, const Way& w) { return wayAllowed(l, w); },
            [&](const std::string& l) { return randomTo(l, s); },
            [unarmed](const Place& p) { return unarmed ? 4 * p.guards : p.guards / 2; });
        if (hops.empty()) {
            if (goal(at)) h.target = at;
            return h;
        }
        h.next = hops.front().level;
        h.target = hops.back().level;
        const Place* p = atlas.place(at);
        h.leave = p && hops.front().way >= 0 && p->ways[std::size_t(hops.front().way)].to == "random";
        return h;
    };
    auto found = [](const Heading& h) { return !h.next.empty() || !h.target.empty(); };

    if (goal_.kind == Goal::Kind::Level)
        return route([&](const std::string& l) { return l == goal_.level; }, "the goal");

    // Badly hurt: back to a camp fire close by, unless the boss is on this floor (a fight with it
    // ends with the scene) and a death would cost no more than the soul, which waits where it fell.
    // Not in a beaten dungeon either: a rest wakes its dead again, the boss with them, and the boss
    // floor's gate shuts on the way out.
    const Place* here = atlas.place(at);
    const bool beaten = !fam.empty() && mem_.dungeonsDone.count(fam);
    if (lowHealth(s) && !beaten && (!(here && here->themeBoss) || s.sheet.soul == 0)) {
        Heading h = route([&](const std::string& l) { return atlas.place(l)->campfire; }, "a rest");
        h.purpose = Heading::For::Rest;
        if (found(h) && hops.size() <= 4) return h;
    }

    // A weapon and the soul, the nearer first. The ghost gives the soul once a cycle and a lost one
    // waits where the hero died; without it a death ends the character. Without a weapon the hero
    // cannot fight at all.
    std::optional<Heading> soul, weapon;
    std::size_t soulHops = 0, weaponHops = 0;
    // A lost soul is fetched from anywhere, the ghost's only on the overworld.
    if (s.sheet.soul == 0 && (!mem_.lostSoulAt.empty() || (fam.empty() && !mem_.ghostMet))) {
        Heading h = route(
            [&](const std::string& l) {
                return mem_.lostSoulAt.empty() ? atlas.place(l)->ghost : l == mem_.lostSoulAt;
            },
            "the soul");
        h.purpose = Heading::For::Soul;
        if (found(h) && hops.size() <= 10) soul = h, soulHops = hops.size();
    }
    if (!armed(s)) {
        Heading h = route(
            [&](const std::string& l) {
                const Place* p = atlas.place(l);
                for (const Ware& w : p->wares)
                    if (w.cost <= s.sheet.blackCoins && meleeWeapon(w.itemID)) return true;
                return false;
            },
            "a weapon to buy");
        h.purpose = Heading::For::Weapon;
        if (found(h)) weapon = h, weaponHops = hops.size();
    }
    if (soul && (!weapon || soulHops < weaponHops)) return *soul;
    if (weapon) return *weapon;

    // Beaten by this dungeon's boss: up toward its first floor, fighting all the way, until the hero
    // has gained a level.
    if (training(s) && !mem_.trainedUp) {
        Heading h = route([&](const std::string& l) { return Atlas::family(l) == fam && firstFloor(l); },
                          "a level more");
        h.purpose = Heading::For::Train;
        if (found(h)) return h;
    }

    if (!fam.empty() && !mem_.dungeonsDone.count(fam)) {
        // The boss floor; but first the keys its locks take, and the keys the way to those takes.
        std::function<bool(const std::string&)> goal = [&](const std::string& l) {
            return Atlas::family(l) == fam && atlas.place(l)->themeBoss;
        };
        Heading::For purpose = Heading::For::Boss;
        std::string why = "the boss";
        std::set<Heading::For> tried;
        for (;;) {
            tried.insert(purpose);
            Heading h = route(goal, why);
            h.purpose = purpose;
            bool bossDoor = false;
            int keyDoors = 0;
            auto locks = [&](const std::string& l, bool passing) {
                const Place* p = atlas.place(l);
                if (!p || !passing) return;
                if (p->bossDoor && !mem_.bossDoorsOpened.count(l)) bossDoor = true;
                if (p->keyDoor && !mem_.doorsOpened.count(l)) ++keyDoors;
            };
            locks(at, !h.next.empty());
            for (std::size_t i = 0; i + 1 < hops.size(); ++i) locks(hops[i].level, true);
            // The lock of the goal level itself stands before what is sought there (the boss door of the
            // floor before the arena is passed on the way in).
            if (!hops.empty()) locks(hops.back().level, purpose == Heading::For::Boss);
            if (keyDoors > s.sheet.keys && !tried.count(Heading::For::Key)) {
                goal = [&](const std::string& l) {
                    return Atlas::family(l) == fam && atlas.place(l)->key && !mem_.keysTaken.count(l);
                };
                purpose = Heading::For::Key;
                why = "a key";
                continue;
            }
            if (bossDoor && s.sheet.bossKeys == 0 && !tried.count(Heading::For::BossKey)) {
                goal = [&](const std::string& l) {
                    return Atlas::family(l) == fam && atlas.place(l)->bossKey && !mem_.bossKeysTaken.count(l);
                };
                purpose = Heading::For::BossKey;
                why = "the boss key";
                continue;
            }
            return h;
        }
    }
    if (!fam.empty() || at.rfind("secret", 0) == 0) {
        Heading h = route([](const std::string& l) { return Atlas::overworld(l); }, "the way out");
        h.purpose = Heading::For::Out;
        return h;
    }

    // Every dungeon beaten: through the star gate to the last boss, and on to the stairs of the next cycle.
    if (goal_.kind == Goal::Kind::All && mem_.themesDone.size() >= 7) {
        Heading h =
            mem_.finalBossDead
                ? route([](const std::string& l) { return l == "ow_wife_01"; }, "the next cycle")
                : route([&](const std::string& l) { return atlas.place(l)->finalBoss; }, "the last boss");
        h.purpose = Heading::For::End;
        if (h.next.empty() && at == "ow_wife_01") h.leave = true, h.next = "random";
        if (found(h)) return h;
    }

    // The nearest dungeon whose boss lives.
    Heading h = route(
        [&](const std::string& l) {
            if (mem_.closedMouths.count(l)) return false;
            const Place* p = atlas.place(l);
            for (const Way& w : p->ways)
                if (w.mouth && !mem_.themesDone.count(w.theme)) return true;
            return false;
        },
        "the nearest dungeon");
    h.purpose = Heading::For::Dungeon;
    if (h.next.empty() && h.target == at) h.mouth = true;
    return h;
}

bool Brain::bossNext(const Sight& s) const {
    const Place* next = Atlas::world().place(heading_.next);
    return heading_.purpose == Heading::For::Boss && next && next->themeBoss && heading_.target != s.level;
}

std::vector<int> Brain::exitsFor(const Sight& s, const Heading& h) const {
    std::vector<int> out;
    for (std::size_t i = 0; i < s.exits.size(); ++i) {
        const ExitView& e = s.exits[i];
        if (h.mouth ? e.mouth : h.leave ? e.to == "random" : (!e.mouth && e.to == h.next))
            out.push_back(int(i));
    }
    return out;
}

const Brain::Heading& Brain::currentHeading(const Sight& s, std::uint64_t frame) {
    // The atlas is asked again when something it depends on changes, and once a second.
    const std::string key =
        s.level + "|" + std::to_string(s.sheet.keys) + "|" + std::to_string(s.sheet.bossKeys) + "|" +
        std::to_string(s.sheet.soul) + "|" + s.sheet.mainHand.itemID + "|" +
        std::to_string(mem_.dungeonsDone.size()) + "|" + std::to_string(mem_.blocked.size()) + "|" +
        std::to_string(mem_.closedMouths.size()) + "|" + (mem_.ghostMet ? "g" : "") + mem_.lostSoulAt + "|" +
        std::to_string(mem_.keysTaken.size() + mem_.bossKeysTaken.size());
    if (key != headingKey_ || frame >= headingFrame_ + 60) {
        heading_ = heading(s);
        headingKey_ = key;
        headingFrame_ = frame;
    }
    return heading_;
}

void Brain::goOn(const Sight& s, Terrain& t, Hands& hands, std::uint64_t frame) {
    const Heading h = currentHeading(s, frame);
    if (h.next.empty() && !h.mouth) {
        if ((h.purpose == Heading::For::Key || h.purpose == Heading::For::BossKey) && !h.target.empty() &&
            fetchKey(s, t, hands, h.purpose == Heading::For::BossKey))
            return;
        // The boss floor: greet the boss.
        if (h.purpose == Heading::For::Boss || (h.purpose == Heading::For::End && !mem_.finalBossDead))
            for (const Foe& f : s.foes)
                if (f.boss && f.phase != "dead") {
                    fight(s, t, hands, f);
                    return;
                }
        // Nothing to make for from here: look about (a boss floor whose boss has not shown itself).
        explore(s, t, hands, h.target.empty() ? "lost: no way to " + h.why : "looking about for " + h.why);
        return;
    }
    const std::vector<int> exits = exitsFor(s, h);
    if (exits.empty()) {
        // The atlas knows a way this level does not show (a mouth shut by its beaten boss).
        if (h.mouth)
            mem_.closedMouths.insert(s.level);
        else
            mem_.blocked[s.level + ">" + h.next] = frame + 4 * stuckFrames;
        mover_.reset();
        return;
    }
    const std::string name = h.mouth ? "the dungeon" : h.next;
    // Which exit, and what stands in the way: thought over once a second, or when the walk finds no way.
    if (name != wayFor_ || frame >= wayFrame_ + 60) {
        wayFor_ = name;
        wayFrame_ = frame;
        wayExit_ = -1;
        wayDoor_ = nullptr;
        wayFoe_ = nullptr;
        const Terrain::Node from = Mover::heroNode(s, t);
        auto bestWay = [&](std::vector<Terrain::Node>& way, int& exit) {
            way.clear();
            for (int e : exits) {
                if (badExits_.count(e) && badExits_[e] > frame) continue;
                Terrain::Query q;
                q.from = from;
                q.target = s.exits[std::size_t(e)].box;
                q.exit = e;
                q.stairs = s.exits[std::size_t(e)].stairs;
                auto p = t.path(q);
                if (!p.empty() && (way.empty() || p.size() < way.size())) way = std::move(p), exit = e;
            }
        };
        std::vector<Terrain::Node> way;
        int exit = -1;
        bestWay(way, exit);
        wayThroughFoes_ = false;
        if (way.empty()) {
            // Only foes in the way: they move; walk on among them.
            placeObjects(s, t, false, true);
            bestWay(way, exit);
            wayThroughFoes_ = !way.empty();
            // A foe that stands still as a wall (an ambusher waiting by its fire) does not move off:
            // it has to be fought.
            for (const Terrain::Node& n : way) {
                for (const Foe& f : s.foes)
                    if (f.solid && n.box().meets(f.box)) {
                        wayFoe_ = f.id;
                        break;
                    }
                if (wayFoe_) break;
            }
        }
        if (!way.empty()) {
            wayExit_ = exit;
        } else {
            // Something stands in the way: think the gates open and see which one the way meets.
            placeObjects(s, t, true, true);
            bestWay(way, exit);
            for (const Terrain::Node& n : way) {
                for (const Thing& th : s.things)
                    if (th.kind == Kind::Door && th.on && n.box().grown(1).meets(th.box)) {
                        wayDoor_ = th.id;
                        break;
                    }
                if (wayDoor_) break;
            }
        }
        placeObjects(s, t, false);
    }
    for (const Foe& f : s.foes)
        if (f.id == wayFoe_) {
            fight(s, t, hands, f);
            task_ = "engaging a foe in the way: " + task_;
            return;
        }
    if (frame < backOffUntil_) {
        // A foe stands in the only way: give it room to move on.
        task_ = "waiting for a foe to clear the way";
        Terrain::Query q;
        q.target = {backOffX_ - 64, backOffY_ - 64, backOffX_ + 64, backOffY_ + 64};
        q.exact = true;
        const double fx = backOffX_, fy = backOffY_;
        q.accept = [fx, fy](const Box& b) { return std::hypot(b.cx() - fx, b.cy() - fy) > 64; };
        if (mover_.walk(s, t, hands, q, "back off") != Mover::State::Walking) hands.release();
        return;
    }
    if (wayExit_ >= 0 && wayExit_ < int(s.exits.size())) {
        task_ = "to " + name + " (" + h.why + ")";
        Terrain::Query q;
        q.target = s.exits[std::size_t(wayExit_)].box;
        q.exit = wayExit_;
        q.stairs = s.exits[std::size_t(wayExit_)].stairs;
        const std::string what = "exit " + name;
        if (wayThroughFoes_) placeObjects(s, t, false, true);
        const Mover::State st = mover_.walk(s, t, hands, q, what);
        if (st == Mover::State::NoWay && wayThroughFoes_) {
            // Walked up against the foe in the way.
            double best = 1e9;
            for (const Foe& f : s.foes) {
                const double d = std::hypot(f.box.cx() - s.hero.x, f.box.cy() - s.hero.y + 8);
                if (d < best) best = d, backOffX_ = f.box.cx(), backOffY_ = f.box.cy();
            }
            backOffUntil_ = frame + 150;
            wayFrame_ = 0;
            return;
        }
        if (st == Mover::State::NoWay) {
            // Stopped short of it: another exit, or another way, for a while.
            badExits_[wayExit_] = frame + 600;
            engine::log::info("autoplay: stopped short of exit ", wayExit_, " toward ", name);
            wayFrame_ = 0;
            if (std::all_of(exits.begin(), exits.end(), [&](int e) { return badExits_[e] > frame; }))
                mem_.blocked[s.level + ">" + h.next] = frame + 600;
        }
        const int left = mover_.stepsLeft();
        if (what != bestFor_) bestFor_ = what, bestSteps_ = left;
        if (left > 0 && left < bestSteps_) {
            bestSteps_ = left;
            progress(frame);
        }
        return;
    }
    for (const Thing& th : s.things)
        if (th.id == wayDoor_ && th.kind == Kind::Door) {
            if (!th.on) {
                wayFrame_ = 0; // it has opened: look again
                return;
            }
            if (!unlock(s, t, hands, th, frame)) explore(s, t, hands, "a way past a " + th.what + " gate");
            return;
        }
    explore(s, t, hands, "a way to " + name);
}

bool Brain::unlock(const Sight& s, Terrain& t, Hands& hands, const Thing& door, std::uint64_t frame) {
    (void)frame;
    const std::string& kind = door.what;
    if (kind == "key" || kind == "boss") {
        const bool boss = kind == "boss";
        if ((boss ? s.sheet.bossKeys : s.sheet.keys) > 0)
            return reach(s, t, hands, door, true, false,
                         boss ? "opening the boss door" : "opening a key door");
        return fetchKey(s, t, hands, boss);
    }
    if (kind == "noenemy") return hunt(s, t, hands);
    if (kind == "trigger") return plates(s, t, hands);
    if (kind == "secret") return reach(s, t, hands, door, true, false, "breaking a hidden wall");
    return false;
}

bool Brain::fetchKey(const Sight& s, Terrain& t, Hands& hands, bool boss) {
    for (const Thing& th : s.things) {
        if (th.kind != (boss ? Kind::BossKey : Kind::Key)) continue;
        if (th.on) return reach(s, t, hands, th, false, false, boss ? "taking the boss key" : "taking a key");
        if (th.what == "noenemy") return hunt(s, t, hands);
        if (th.what == "trigger") return plates(s, t, hands);
        task_ = "waiting for a key to drop";
        hands.release();
        return true;
    }
    return false;
}

bool Brain::hunt(const Sight& s, Terrain& t, Hands& hands) {
    if (const Foe* f = foeToFight(s, t, true)) {
        fight(s, t, hands, *f);
        task_ = "hunting: " + task_;
        return true;
    }
    // A boss back in its arena (the level woke its dead again) waits to be greeted before it counts.
    for (const Foe& f : s.foes)
        if (f.boss && f.phase != "dead" && f.hp > 0) {
            fight(s, t, hands, f);
            task_ = "hunting: " + task_;
            return true;
        }
    return explore(s, t, hands, "foes to empty the level");
}

bool Brain::explore(const Sight& s, const Terrain& t, Hands& hands, const std::string& why) {
    task_ = "exploring for " + why;
    const Terrain::Node from = Mover::heroNode(s, t);
    const std::uint64_t now = report_.frames;
    if (now >= exploreUntil_ || !exploreTo_.valid()) {
        const std::vector<int> dist = t.reach(from);
        int best = -1, bestD = 1 << 30, far = -1, farD = -1;
        for (int i = 0; i < int(dist.size()); ++i) {
            if (dist[std::size_t(i)] < 0) continue;
            const Terrain::Node n = t.node(i);
            if (!t.seen(n.cx, n.cy) && dist[std::size_t(i)] < bestD) bestD = dist[std::size_t(i)], best = i;
            // Somewhere far and different each time, once everything has been seen.
            const int d = dist[std::size_t(i)] + int((i * 2654435761u + now) % 17);
            if (d > farD) farD = d, far = i;
        }
        const int pick = best >= 0 ? best : far;
        if (pick < 0) {
            hands.release();
            return false;
        }
        exploreTo_ = t.node(pick);
        exploreUntil_ = now + 600;
    }
    Terrain::Query q;
    q.target = exploreTo_.box().grown(-4);
    if (mover_.walk(s, t, hands, q, "explore " + std::to_string(t.index(exploreTo_))) !=
        Mover::State::Walking)
        exploreUntil_ = 0;
    return true;
}

} // namespace autoplay
