// Fighting: which foe, and how. The hero's melee is automatic once a foe stands in reach in its facing,
// so the player's part is to stand there: it walks up to the foe and clicks on it, which turns the hero
// toward the foe, walks it into the foe's side and, once the foe is marked, strikes at once (a click hit).
// It clicks again as soon as the click's cool-down lets the reach test mark the foe anew. When the foe's
// blow winds up beside it, it holds Space to guard until the blow has come.
#include <algorithm>
#include <cmath>

#include "Brain.h"

namespace autoplay {

namespace {

// The gap between two boxes (0 when they meet).
double gap(const Box& a, const Box& b) {
    const double dx = std::max({0.0, b.x0 - a.x1, a.x0 - b.x1});
    const double dy = std::max({0.0, b.y0 - a.y1, a.y0 - b.y1});
    return std::hypot(dx, dy);
}

constexpr int kClickEvery = 18; // a click hit's cool-down: the reach test marks again after 17 frames
constexpr int kLongestGuard = 40;

} // namespace

bool Brain::armed(const Sight& s) const {
    return !s.sheet.mainHand.itemID.empty();
}

const Foe* Brain::foeToFight(const Sight& s, const Terrain& t, bool hunting) const {
    (void)t;
    if (!armed(s)) return nullptr;
    const Box hero = s.hero.box();
    const bool bossFloor = onLiveBossFloor(s);
    const Foe* best = nullptr;
    double bestGap = 1e9;
    for (const Foe& f : s.foes) {
        if (f.solid || f.hp <= 0 || f.phase == "dead" || givenUp(f.id)) continue;
        const double g = gap(hero, f.box);
        // The foe in hand is kept while it stays near; another is taken up when it comes for the hero,
        // or stands in its way.
        bool wanted = (f.id == target_ && g < 90) || g < 32 || (f.alerted && g < 140) || hunting;
        // Badly hurt, on the way to a rest: only a foe that comes right up.
        // A boss too, when a death would end the character.
        if (lowHealth(s) && (!f.boss || s.sheet.soul == 0)) wanted = g < 16;
        // A boss that waits to be greeted waits until the level's chores are done (goOn greets it).
        if (f.boss) wanted = !f.waiting && (bossFloor || (f.alerted && g < 140));
        if (!wanted) continue;
        // Keep to the foe in hand unless another is much closer.
        const double score = f.id == target_ ? g - 24 : g;
        if (score < bestGap) bestGap = score, best = &f;
    }
    return best;
}

bool Brain::onLiveBossFloor(const Sight& s) const {
    const std::string fam = Atlas::family(s.level);
    const Place* here = Atlas::world().place(s.level);
    return here && ((here->themeBoss && !fam.empty() && !mem_.dungeonsDone.count(fam)) ||
                    (here->finalBoss && !mem_.finalBossDead));
}

bool Brain::chargeForFoe(const Sight& s, Hands& hands) {
    // A charge is safe only against a foe on its way in: one that keeps its distance (a caster, an
    // archer) would have the hero stand still under its shots. So the nearest foe's gap is watched.
    const Hero& h = s.hero;
    double nearest = 1e9;
    for (const Foe& f : s.foes)
        if (f.alerted && !f.solid && f.hp > 0) nearest = std::min(nearest, gap(h.box(), f.box));
    gaps_.push_back(nearest);
    if (gaps_.size() > 8) gaps_.pop_front();
    const bool coming = gaps_.size() == 8 && gaps_.back() < 1e8 && gaps_.back() < gaps_.front() - 2;
    if (charging_ < 0) {
        ++charging_;
        return false;
    }
    if (charging_ > 0) {
        // Armed, or the foe is here, or stops coming, or it takes too long: let go (the armed blow waits
        // for its strike).
        ++charging_;
        if (h.charged || nearest < 40 || (charging_ > 8 && !coming) || charging_ > 50 || h.stamina < 15) {
            hands.holdSpace(false);
            charging_ = -60;
            return false;
        }
        task_ = "charging a blow";
        return true;
    }
    if (!coming || !armed(s) || h.bow || h.charged || nearest < 56 || nearest > 160 ||
        h.stamina < 0.5 * h.maxStamina || h.hp < 0.6 * h.maxHp)
        return false;
    // Not against a boss: its blows come from afar and the held Space leaves the hero standing still.
    if (onLiveBossFloor(s)) return false;
    for (const Foe& f : s.foes)
        if (f.boss && f.hp > 0) return false;
    // Not with a dagger or a blade: their charge is a sneak, and foes that lose sight of the hero are
    // foes left alive behind it.
    const std::string& main = s.sheet.mainHand.itemID;
    if (main.rfind("blade", 0) == 0 || main.rfind("dagger", 0) == 0) return false;
    // Space is also "action": not where it would take, open, talk or sit down instead.
    for (const Thing& th : s.things)
        if (th.box.grown(1).meets(h.box()) && th.kind != Kind::Plate && th.kind != Kind::LatchPlate &&
            th.kind != Kind::Door && th.kind != Kind::Block && th.kind != Kind::SlideBlock)
            return false;
    hands.holdSpace(true);
    charging_ = 1;
    task_ = "charging a blow";
    return true;
}

const Foe* Brain::trappedBy(const Sight& s, Terrain& t) {
    // A foe standing as a wall close by (a fire's ambusher waits, solid, where it appeared): does it
    // shut the hero in? Then it has to be fought (a click and a touch wake it).
    const Foe* near = nullptr;
    for (const Foe& f : s.foes)
        if (f.solid && !f.boss && std::hypot(f.box.cx() - s.hero.x, f.box.cy() - s.hero.y + 8) < 64)
            near = &f;
    if (!near || !armed(s)) return nullptr;
    if (near->id == trapCheckedFor_ && report_.frames < trapCheckedAt_ + 60) return trapped_ ? near : nullptr;
    const Terrain::Node from = Mover::heroNode(s, t);
    auto count = [&] {
        int n = 0;
        for (int d : t.reach(from)) n += d >= 0;
        return n;
    };
    const int walled = count();
    placeObjects(s, t, false, true);
    const int open = count();
    placeObjects(s, t, false);
    trapCheckedFor_ = near->id;
    trapCheckedAt_ = report_.frames;
    trapped_ = walled < 300 && open > 2 * walled;
    return trapped_ ? near : nullptr;
}

bool Brain::guardAgainstMissiles(const Sight& s, Hands& hands) {
    const Hero& h = s.hero;
    const double hx = h.x, hy = h.y - 8;
    // The nearest missile that comes closer.
    const Sight::Missile* in = nullptr;
    double nearest = 40;
    std::map<const void*, std::pair<double, double>> seen;
    for (const Sight::Missile& m : s.missiles) {
        seen[m.id] = {m.x, m.y};
        auto it = missilesSeen_.find(m.id);
        if (it == missilesSeen_.end()) continue;
        const double before = std::hypot(it->second.first - hx, it->second.second - hy);
        const double now = std::hypot(m.x - hx, m.y - hy);
        // Beside a foe the hero strikes, guarding only against what is about to hit.
        if (now < before - 0.2 && now < nearest && (!h.marked || now < 24)) nearest = now, in = &m;
    }
    missilesSeen_ = std::move(seen);
    if (missileGuard_ < 0) {
        ++missileGuard_; // a pause between two guards, so the hero strikes too
        return false;
    }
    const bool guarding = missileGuard_ > 0;
    if (!in || !armed(s) || h.bow || h.stamina < 8 || missileGuard_ > 45) {
        if (guarding) {
            hands.holdSpace(false);
            missileGuard_ = missileGuard_ > 45 ? -30 : 0;
        }
        return false;
    }
    task_ = "guarding against a missile";
    // The guard zone lies on the facing side: face where it comes from first (the keys do not turn a
    // hero holding its guard).
    const double dx = in->x - hx, dy = in->y - hy;
    const char* dir = std::abs(dx) > std::abs(dy) ? (dx < 0 ? "left" : "right") : (dy < 0 ? "up" : "down");
    if (h.dir != dir) {
        hands.holdSpace(false);
        missileGuard_ = 0;
        hands.tapArrow(std::abs(dx) > std::abs(dy) ? (dx < 0 ? Hands::Arrow::Left : Hands::Arrow::Right)
                                                   : (dy < 0 ? Hands::Arrow::Up : Hands::Arrow::Down));
        return true;
    }
    hands.holdSpace(true);
    ++missileGuard_;
    return true;
}

void Brain::fight(const Sight& s, const Terrain& t, Hands& hands, const Foe& foe) {
    target_ = foe.id;
    task_ = "fighting " + foe.cls;
    const Hero& h = s.hero;
    const double g = gap(h.box(), foe.box);

    // The guard: held while the foe's blow winds up beside the hero, let go once it has come.
    if (guardRest_ > 0) --guardRest_;
    const bool blowComing = (foe.windUp || foe.strike) && !foe.ranged && g < 14;
    if (hands.holdingSpace()) {
        ++blockFrames_;
        if (!blowComing || blockFrames_ > kLongestGuard || h.stamina < 5) {
            hands.holdSpace(false);
            blockFrames_ = 0;
            guardRest_ = 24;
        }
        return;
    }
    if (blowComing && foe.windUp && guardRest_ == 0 && h.stamina > 25 && !h.striking && !foe.boss) {
        hands.holdSpace(true);
        blockFrames_ = 1;
        return;
    }

    const Box hb = h.box();
    const Box& f = foe.box;
    // A boss at rest rains missiles round itself and will not stand still: keep well off until it
    // fights again, guarding against what comes (guardAgainstMissiles), rather than chase it.
    if (foe.boss && foe.phase == "resting" && g > 12) {
        task_ = "keeping off a resting " + foe.cls;
        Terrain::Query q;
        q.target = f.grown(160);
        q.exact = true;
        const double fx = f.cx(), fy = f.cy();
        q.accept = [fx, fy](const Box& b) { return std::hypot(b.cx() - fx, b.cy() - fy) > 120; };
        if (mover_.walk(s, t, hands, q, "off the boss") != Mover::State::Walking && !hands.clicking())
            hands.release();
        return;
    }
    if (h.bow) {
        // A bow: held drawn at the foe, it looses an arrow at every full draw; the hero walks up to it
        // on the way (the drawn bow's point is also where it walks).
        // A line of fire: no wall between the hero and the foe.
        bool clear = true;
        const double ax = h.x, ay = h.y - 8, d = std::hypot(f.cx() - ax, f.cy() - ay);
        for (double u = 0; u < d && clear; u += 4) {
            const double px = ax + (f.cx() - ax) * u / d, py = ay + (f.cy() - ay) * u / d;
            clear = t.clearOf({px - 1, py - 1, px + 1, py + 1}, Terrain::Solid | Terrain::Object);
        }
        if (clear && d < 150 && Hands::clickable(s, f.cx() - s.camX, f.cy() - s.camY)) {
            hands.holdMouse(f.cx(), f.cy());
            return;
        }
        hands.letGoMouse();
        Terrain::Query q;
        q.target = f.grown(24);
        if (mover_.walk(s, t, hands, q, "foe") == Mover::State::NoWay) giveUp(foe.id, 120);
        return;
    }
    // On it, the foe is no "enemy" to the reach test: step off, away from its middle.
    if (hb.meets(f)) {
        const double dx = h.x - f.cx(), dy = h.y - 8 - f.cy(), d = std::max(1.0, std::hypot(dx, dy));
        if (!hands.clicking()) hands.click(h.x + 14 * dx / d, h.y + 14 * dy / d);
        return;
    }
    // The facings whose reach meets it.
    static constexpr int kDx[4] = {-1, 1, 0, 0}, kDy[4] = {0, 0, -1, 1};
    static const char* const kDir[4] = {"left", "right", "up", "down"};
    static constexpr Hands::Arrow kArrow[4] = {Hands::Arrow::Left, Hands::Arrow::Right, Hands::Arrow::Up,
                                               Hands::Arrow::Down};
    int facing = -1, other = -1;
    for (int k = 0; k < 4; ++k) {
        const Box reach{hb.x0 + 10 * kDx[k], hb.y0 + 10 * kDy[k], hb.x1 + 10 * kDx[k], hb.y1 + 10 * kDy[k]};
        if (!reach.meets(f)) continue;
        if (h.dir == kDir[k])
            facing = k;
        else if (other < 0)
            other = k;
    }
    if (facing >= 0 || other >= 0) {
        if (facing < 0) {
            // Turn to it: the arrow key (the step it asks for goes into the foe).
            hands.tapArrow(kArrow[other]);
            return;
        }
        // Facing it: strike with a click toward it, as soon as the cool-down of the last click hit lets
        // the reach test mark it again.
        const double cx = h.x + 12 * kDx[facing], cy = h.y + 12 * kDy[facing];
        if (!hands.clicking() && hands.framesSinceClick() >= (h.marked ? kClickEvery : 10) &&
            Hands::clickable(s, cx - s.camX, cy - s.camY))
            hands.click(cx, cy);
        return;
    }
    // Out of reach: to the nearest free place square beside it, level with it.
    struct Stand {
        double x, y;
    };
    const Stand sides[] = {{std::floor(f.x0) - 9, std::ceil(f.y1)},
                           {std::ceil(f.x1) + 9, std::ceil(f.y1)},
                           {std::round(f.cx()), std::floor(f.y0) - 2},
                           {std::round(f.cx()), std::ceil(f.y1) + 18}};
    const int layer = h.onBridge ? 1 : 0;
    const Stand* best = nullptr;
    double bestD = 1e9;
    for (const Stand& st : sides) {
        if (!t.boxFree(heroBox(st.x, st.y), layer)) continue;
        const double d = std::hypot(st.x - h.x, st.y - h.y);
        if (d < bestD) bestD = d, best = &st;
    }
    Terrain::Query q;
    if (best) {
        const Stand at = *best;
        q.target = heroBox(at.x, at.y);
        q.accept = [at](const Box& b) { return std::abs(b.cx() - at.x) <= 8 && std::abs(b.y1 - at.y) <= 8; };
        q.exact = true;
        if (bestD < 48 && Mover::straight(t, h.x, h.y, heroBox(at.x, at.y), layer) &&
            Hands::clickable(s, at.x - s.camX, at.y - s.camY)) {
            if (!hands.clicking() && hands.framesSinceClick() >= 6) hands.click(at.x, at.y);
            return;
        }
    } else {
        q.target = f.grown(6);
        q.clear = f;
    }
    const Mover::State st = mover_.walk(s, t, hands, q, "foe");
    if (st == Mover::State::NoWay) giveUp(foe.id, 120);
    // As near as it gets: a click on it (which also greets a waiting boss).
    if (st == Mover::State::There && !hands.clicking() && hands.framesSinceClick() >= kClickEvery &&
        Hands::clickable(s, f.cx() - s.camX, f.cy() - s.camY))
        hands.click(f.cx(), f.cy());
}

} // namespace autoplay
