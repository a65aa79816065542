#include "Mover.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

void Mover::reset() {
    path_.clear();
    index_ = 0;
    what_.clear();
    sincePlan_ = 0;
    still_ = 0;
    lastX_ = lastY_ = -1;
    targetX_ = targetY_ = -1;
    failed_ = false;
}

Terrain::Node Mover::heroNode(const Sight& s, const Terrain& t) {
    return t.nodeOf(s.hero.x, s.hero.y, s.hero.onBridge ? 1 : 0);
}

bool Mover::straight(const Terrain& t, double x0, double y0, const Terrain::Node& to, int exit) {
    return straight(t, x0, y0, to.box(), to.layer, exit);
}

bool Mover::straight(const Terrain& t, double x0, double y0, const Box& to, int layer, int exit) {
    const double x1 = to.cx(), y1 = to.y1;
    const double d = std::hypot(x1 - x0, y1 - y0);
    const int n = std::max(1, static_cast<int>(std::ceil(d / 3)));
    for (int i = 0; i <= n; ++i) {
        const double x = x0 + (x1 - x0) * i / n, y = y0 + (y1 - y0) * i / n;
        // The walk moves whole pixels: test the box where the rounding may put it.
        const Box b = heroBox(std::round(x), std::round(y));
        if (!t.boxFree(b, layer)) return false;
        if (const int e = t.exitAt(b); e >= 0 && e != exit) return false;
    }
    return true;
}

bool Mover::there(const Sight& s, const Terrain::Query& q) const {
    Box b = s.hero.box();
    if (q.clear && b.meets(*q.clear)) return false;
    if (q.accept && q.accept(b)) return true;
    if (q.exact) return false;
    if (q.touch) b = b.grown(1);
    return b.meets(q.target);
}

void Mover::plan(const Sight& s, const Terrain& t, const Terrain::Query& q) {
    Terrain::Query from = q;
    from.from = heroNode(s, t);
    path_ = t.path(from);
    index_ = 0;
    sincePlan_ = 0;
    failed_ = path_.empty();
}

Mover::State Mover::walk(const Sight& s, const Terrain& t, Hands& hands, const Terrain::Query& q,
                         const std::string& what) {
    if (there(s, q)) return State::There;
    // Standing still: not three pixels from where it stood when last it was moving (a hero pushed to
    // and fro by a wall it walks into moves a pixel each frame and gets nowhere).
    const bool moved = std::abs(s.hero.x - lastX_) + std::abs(s.hero.y - lastY_) > 3;
    if (moved) {
        still_ = 0;
        lastX_ = s.hero.x;
        lastY_ = s.hero.y;
    } else {
        ++still_;
    }
    ++sincePlan_;
    if (what != what_) still_ = 0;
    const bool targetMoved =
        std::abs(q.target.cx() - planned_.cx()) + std::abs(q.target.cy() - planned_.cy()) > 12;
    const bool standing = still_ > 0 && still_ % 20 == 0;
    // A place found out of reach is tried again only after a while (a search that finds nothing goes
    // over the whole level).
    const bool retry = path_.empty() && (!failed_ || sincePlan_ > 30);
    if (what != what_ || sincePlan_ > 60 || (standing && !hands.clicking()) || retry || targetMoved) {
        planned_ = q.target;
        what_ = what;
        plan(s, t, q);
        if (standing) targetX_ = targetY_ = -1; // click again
    }
    if (failed_) return State::NoWay;
    // Left a fraction of a pixel off the raster (stairs it was pushed off creep it 0.15 px) and standing:
    // a step of three pixels clears it, where a pixel's step would count as arrived.
    if (still_ > 0 && still_ % 20 == 10 && !hands.clicking() &&
        (s.hero.y != std::floor(s.hero.y) || s.hero.x != std::floor(s.hero.x))) {
        const double fy = s.hero.y - std::floor(s.hero.y);
        hands.click(std::round(s.hero.x), fy < 0.5 ? std::floor(s.hero.y) + 3 : std::ceil(s.hero.y) - 3);
        targetX_ = targetY_ = -1;
        return State::Walking;
    }
    // Walking into something it cannot pass for a second and a half: no way, as far as the caller goes.
    if (still_ > 90) {
        still_ = 0;
        path_.clear();
        return State::NoWay;
    }

    // Where the hero is along the way.
    const int layer = s.hero.onBridge ? 1 : 0;
    double best = 1e9;
    const int last = int(path_.size()) - 1;
    for (int i = index_; i <= std::min(last, index_ + 8); ++i) {
        const double d =
            std::hypot(path_[std::size_t(i)].feetX() - s.hero.x, path_[std::size_t(i)].feetY() - s.hero.y);
        if (d < best) best = d, index_ = i;
    }
    // The farthest node of the way it walks to in a straight line, on its layer, and can click.
    int pick = -1;
    for (int k = std::min(last, index_ + 14); k > index_; --k) {
        bool sameLayer = true;
        for (int i = index_; i <= k; ++i) sameLayer = sameLayer && path_[std::size_t(i)].layer == layer;
        if (!sameLayer) continue;
        const Terrain::Node& n = path_[std::size_t(k)];
        if (!Hands::clickable(s, n.feetX() - s.camX, n.feetY() - s.camY)) continue;
        if (!straight(t, s.hero.x, s.hero.y, n, q.exit)) continue;
        pick = k;
        break;
    }
    // Held up a while a pixel or so off the node it stands on (a wall corner catches the box's edge):
    // onto the node, as when nothing can be clicked.
    const Terrain::Node& at = path_[std::size_t(index_)];
    const double offX = std::abs(at.feetX() - s.hero.x), offY = std::abs(at.feetY() - s.hero.y);
    const bool nearlyOn = offX < 2 && offY < 2 && (offX > 0.5 || offY > 0.5);
    if ((pick < 0 || (still_ > 20 && nearlyOn)) && index_ < last) {
        // Nothing to click in a straight line. Off the node it stands on (the box a pixel or two into a
        // wall's column): onto it first, a pixel beyond where a pixel short counts as arrived.
        const Terrain::Node& cur = path_[std::size_t(index_)];
        const double ex = cur.feetX() - s.hero.x, ey = cur.feetY() - s.hero.y;
        if (pick >= 0 && nearlyOn && std::abs(ex) > 0.5 && std::abs(ey) > 0.5) {
            // A pixel off on both axes, in a notch of the walls: a step along one axis alone is pushed
            // straight back. At exactly 45 degrees the carried fractions fill on the same frame, so
            // both pixels are made before the push-out looks.
            if (!hands.clicking() && still_ % 12 == 0) {
                const double tx = s.hero.x + (ex > 0 ? 12 : -12), ty = s.hero.y + (ey > 0 ? 12 : -12);
                if (Hands::clickable(s, tx - s.camX, ty - s.camY)) hands.click(tx, ty);
            }
            targetX_ = targetY_ = -1;
            return State::Walking;
        }
        if (std::abs(ex) > 0.5 || std::abs(ey) > 0.5) {
            auto beyond = [](double e) {
                return std::abs(e) > 0.5 && std::abs(e) < 2 ? (e > 0 ? 1.0 : -1.0) : 0.0;
            };
            const double tx = cur.feetX() + beyond(ex), ty = cur.feetY() + beyond(ey);
            if (!hands.clicking() && Hands::clickable(s, tx - s.camX, ty - s.camY) &&
                (std::abs(tx - targetX_) > 0.5 || std::abs(ty - targetY_) > 0.5 || still_ % 12 == 11)) {
                hands.click(tx, ty);
                targetX_ = tx;
                targetY_ = ty;
            }
            return State::Walking;
        }
        // On it: the next node by its arrow key.
        const Terrain::Node& n = path_[std::size_t(index_ + 1)];
        const double dx = n.feetX() - s.hero.x, dy = n.feetY() - s.hero.y;
        if (std::abs(dx) > std::abs(dy))
            hands.tapArrow(dx > 0 ? Hands::Arrow::Right : Hands::Arrow::Left);
        else
            hands.tapArrow(dy > 0 ? Hands::Arrow::Down : Hands::Arrow::Up);
        targetX_ = targetY_ = -1;
        return State::Walking;
    }
    if (pick < 0) pick = last;
    // Onto stairs straight from above or below.
    if (q.stairs && pick == last && pick > index_ &&
        std::abs(s.hero.x - path_[std::size_t(pick)].feetX()) > 1)
        --pick;
    const Terrain::Node& n = path_[std::size_t(pick)];
    // At the way's end but not yet there (a pixel short: the walk counts a pixel as arrived): a step on
    // toward the place itself.
    if (pick == last && std::abs(s.hero.x - n.feetX()) <= 1.5 && std::abs(s.hero.y - n.feetY()) <= 1.5) {
        if (!hands.clicking()) {
            // Three pixels on along each axis the place lies off the hero's box (less than two pixels
            // would count as arrived already).
            const Box b = s.hero.box();
            const int sx = q.target.x0 >= b.x1 ? 1 : q.target.x1 <= b.x0 ? -1 : 0;
            const int sy = q.target.y0 >= b.y1 ? 1 : q.target.y1 <= b.y0 ? -1 : 0;
            hands.click(s.hero.x + 3 * sx, s.hero.y + 3 * sy);
            targetX_ = targetY_ = -1;
        }
        return State::Walking;
    }
    const bool newPoint = std::abs(n.feetX() - targetX_) > 2 || std::abs(n.feetY() - targetY_) > 2;
    const bool arrived = std::abs(s.hero.x - targetX_) <= 1 && std::abs(s.hero.y - targetY_) <= 1;
    if (!hands.clicking() && (newPoint || (arrived && pick != last) || (still_ > 0 && still_ % 12 == 0))) {
        hands.click(n.feetX(), n.feetY());
        targetX_ = n.feetX();
        targetY_ = n.feetY();
    }
    return State::Walking;
}

} // namespace autoplay
