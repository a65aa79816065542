// The plates: a latching plate is stepped on; a plain one is held down by a block pushed onto it. The
// pushes are planned on an 8-px raster of the block's places: each a step of the block along one axis,
// into a place whose box meets no wall, from a side where the hero can stand behind it. The hero walks
// round to that side, squares up behind the block and walks on as far as the block has to go.
#include <algorithm>
#include <cmath>
#include <deque>

#include "Brain.h"

namespace autoplay {

namespace {

constexpr int kDx[4] = {1, -1, 0, 0}, kDy[4] = {0, 0, 1, -1};
constexpr int kReach = 16; // raster steps the plan looks in each direction

Box shifted(const Box& b, double dx, double dy) {
    return {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy};
}

// Where the hero's feet stand to push a block (its box) one way: square behind the side it pushes.
std::pair<double, double> behind(const Box& b, int k) {
    switch (k) {
    case 0:
        return {b.x0 - 8, b.y1};
    case 1:
        return {b.x1 + 8, b.y1};
    case 2:
        return {std::round(b.cx()), b.y0};
    default:
        return {std::round(b.cx()), b.y1 + 16};
    }
}

} // namespace

int Brain::firstPush(const Sight& s, Terrain& t, const Thing& block, const Thing& plate) {
    // The terrain without the block itself.
    placeObjects(s, t, false, false, block.id);
    const int side = 2 * kReach + 1;
    std::vector<int> came(std::size_t(side * side), -1); // the push that reached each place
    auto at = [&](int i, int j) { return std::size_t((j + kReach) * side + i + kReach); };
    std::deque<std::pair<int, int>> queue{{0, 0}};
    came[at(0, 0)] = 4;
    int goalI = 0, goalJ = 0;
    bool found = false;
    while (!queue.empty() && !found) {
        const auto [i, j] = queue.front();
        queue.pop_front();
        const Box b = shifted(block.box, 8 * i, 8 * j);
        if (b.grown(-2).meets(plate.box)) {
            goalI = i, goalJ = j, found = true;
            break;
        }
        for (int k = 0; k < 4; ++k) {
            const int ni = i + kDx[k], nj = j + kDy[k];
            if (std::abs(ni) > kReach || std::abs(nj) > kReach || came[at(ni, nj)] >= 0) continue;
            // The block's way is free of what stops it, and the hero stands behind it.
            if (!t.clearOf(shifted(block.box, 8 * ni, 8 * nj), Terrain::Solid | Terrain::Object)) continue;
            const auto [hx, hy] = behind(b, k);
            if (!t.boxFree(heroBox(hx, hy), 0)) continue;
            came[at(ni, nj)] = k;
            queue.push_back({ni, nj});
        }
    }
    placeObjects(s, t, false);
    if (!found) return -1;
    if (goalI == 0 && goalJ == 0) return 4; // there already
    // Back from the goal to the first push.
    int i = goalI, j = goalJ, k = came[at(i, j)];
    for (;;) {
        const int pi = i - kDx[k], pj = j - kDy[k];
        if (pi == 0 && pj == 0) return k;
        i = pi, j = pj, k = came[at(i, j)];
    }
}

bool Brain::plates(const Sight& s, Terrain& t, Hands& hands) {
    const Box hero = s.hero.box();
    auto dist = [&](const Box& b) { return std::abs(b.cx() - hero.cx()) + std::abs(b.cy() - hero.cy()); };
    // Latching plates: step on each.
    const Thing* latch = nullptr;
    for (const Thing& th : s.things)
        if (th.kind == Kind::LatchPlate && !th.on && !givenUp(th.id) &&
            (!latch || dist(th.box) < dist(latch->box)))
            latch = &th;
    if (latch) return reach(s, t, hands, *latch, false, false, "stepping on a plate");
    // Plain plates: a block onto each, the one being pushed first.
    for (const Thing& plate : s.things) {
        if (plate.kind != Kind::Plate || plate.on) continue;
        const Thing* block = nullptr;
        double best = 1e9;
        for (const Thing& b : s.things) {
            if (b.kind != Kind::Block || !b.on || givenUp(b.id)) continue;
            bool onPlate = false;
            for (const Thing& p : s.things)
                if (p.kind == Kind::Plate && p.on && p.box.meets(b.box)) onPlate = true;
            if (onPlate) continue;
            const double d = std::hypot(b.box.cx() - plate.box.cx(), b.box.cy() - plate.box.cy()) -
                             (b.id == pushing_ ? 1000 : 0);
            if (d < best) best = d, block = &b;
        }
        if (block && pushBlock(s, t, hands, *block, plate)) return true;
    }
    return false;
}

bool Brain::pushBlock(const Sight& s, Terrain& t, Hands& hands, const Thing& block, const Thing& plate) {
    const int k = firstPush(s, t, block, plate);
    if (k < 0) {
        giveUp(block.id);
        return false;
    }
    if (k == 4) return false; // on the plate (it goes down with the next frame)
    pushing_ = block.id;
    task_ = "pushing a block onto a plate";
    const Hero& h = s.hero;
    const auto [sx, sy] = behind(block.box, k);
    const double off = std::hypot(h.x - sx, h.y - sy);
    if (off > 12) {
        // Round to that side, keeping off the block's other sides.
        t.addCost(block.box.grown(3), 40);
        Terrain::Query q;
        q.target = heroBox(sx, sy);
        q.exact = true;
        q.accept = [sx = sx, sy = sy](const Box& b) {
            return std::abs(b.cx() - sx) <= 8 && std::abs(b.y1 - sy) <= 8;
        };
        if (mover_.walk(s, t, hands, q, "behind a block") == Mover::State::NoWay) giveUp(block.id);
        return true;
    }
    if (hands.clicking()) return true;
    if (off > 1.5) {
        hands.click(sx, sy);
        return true;
    }
    // Square behind it: walk on a raster step, pushing it along.
    hands.click(h.x + 8 * kDx[k], h.y + 8 * kDy[k]);
    return true;
}

} // namespace autoplay
