// The level's chores, in the order a careful player takes them: a potion when hurt, the soul when it has
// none, keys, loot better than what it wears (the shop's too, when the black coins reach), chests it can
// pay for, a stat shrine, a rest at a camp fire, and the black coins and crates lying close by.
#include <algorithm>
#include <cmath>

#include "Brain.h"
#include "engine/Log.h"

namespace autoplay {

namespace {

constexpr std::uint64_t kGiveUp = 900; // frames after which a chore is left for good in this scene

// What an item is worth to this player, by its tooltip's numbers. Weapons by their blow (the damage, and
// the swing speed a little: the click hits keep their own pace) and their stats; a bow or a staff far
// less, since it fights in melee; everything else by what it adds to the sheet.
double statsScore(const ItemStats& st) {
    return st.armor + st.magicArmor * 0.7 + st.hp * 0.5 + (st.str + st.dex + st.intell + st.spi) * 0.4 +
           st.dodge + st.block + st.parry + st.phase * 0.5 + st.regen * 2 + st.damageItem * 2 +
           st.runSpeed * 0.05 + (st.crit + st.cleave + st.chop + st.stun + st.lifeSteal + st.holy) * 0.8 +
           (st.superCrit + st.superCleave + st.superSmite + st.deathStrike) * 2;
}

double weaponScore(const GeneratedItem& g) {
    if (g.itemID.empty() || g.catType != "weapon") return 0;
    double s = g.stats.damage * (0.6 + 6 * g.attackSpeed) + statsScore(g.stats) * 0.5;
    if (g.itemType == "bow" || g.itemType == "staff") s *= 0.2;
    return s;
}

// Both hands together: the main hand's weapon, and what the off hand adds (a second weapon swings less
// often; a shield or book by its stats).
double handsScore(const GeneratedItem& main, const GeneratedItem& off) {
    double s = weaponScore(main);
    if (!off.itemID.empty()) s += off.catType == "weapon" ? weaponScore(off) * 0.5 : statsScore(off.stats);
    return s;
}

} // namespace

bool Brain::worthTaking(const Sight& s, const Thing& loot) const {
    return gain(s, loot) > 0;
}

double Brain::gain(const Sight& s, const Thing& loot) const {
    if (loot.shop && loot.cost > s.sheet.blackCoins) return 0;
    const GeneratedItem g = expand(loot.item);
    if (g.spr.empty()) return 0; // unknown to the catalogue: it fills nothing
    const std::string cat(g.catType);
    if (cat == "weapon" || cat == "shield") {
        const GeneratedItem main = expand(s.sheet.mainHand), off = expand(s.sheet.offHand);
        GeneratedItem newMain = main, newOff = off;
        const std::string type(g.itemType);
        const bool mainTwoHanded = main.itemType == "2hand" || main.itemType == "bow";
        if (type == "2hand" || type == "bow") {
            newMain = g;
            newOff = GeneratedItem{};
        } else if (type == "staff") {
            newMain = g;
        } else if (type == "1hand" || type == "dagger") {
            if (off.itemID.empty() && !main.itemID.empty() && !mainTwoHanded)
                newOff = g;
            else
                newMain = g;
        } else if (type == "offhand") {
            if (mainTwoHanded) newMain = GeneratedItem{};
            newOff = g;
        }
        // Never a trade that leaves the main hand empty (a shield pushes a two-handed weapon out).
        if (!main.itemID.empty() && newMain.itemID.empty()) return 0;
        const double before = handsScore(main, off), after = handsScore(newMain, newOff);
        // Without a weapon the hero cannot fight at all: a weapon first.
        const double first = main.itemID.empty() && newMain.catType == "weapon" ? 5 : 1;
        return after > before * 1.05 + 0.5 ? (after - before) * first : 0;
    }
    const GeneratedItem worn = expand(s.sheet.worn(cat));
    const double before = worn.itemID.empty() ? 0 : statsScore(worn.stats), after = statsScore(g.stats);
    return after > before + 0.5 ? after - before : 0;
}

bool Brain::reach(const Sight& s, const Terrain& t, Hands& hands, const Thing& th, bool touch, bool press,
                  const std::string& task) {
    task_ = task;
    Terrain::Query q;
    q.target = th.box;
    q.touch = touch;
    const Mover::State st = mover_.walk(s, t, hands, q, task);
    if (st == Mover::State::NoWay) {
        giveUp(th.id);
        return false;
    }
    if (st == Mover::State::There && press && !hands.clicking() && !hands.holdingSpace()) hands.tapSpace();
    return true;
}

bool Brain::takeLoot(const Sight& s, const Terrain& t, Hands& hands, const Thing& loot) {
    if (!loot.on) {
        // It opens once nothing stands on it, nor the guard zone on the hero's facing side: stand clear.
        const Box clear = loot.box.grown(12);
        if (!s.hero.box().meets(clear)) {
            task_ = "waiting for loot to open";
            hands.release();
            return true;
        }
        Terrain::Query q;
        q.target = clear;
        q.exact = true;
        q.accept = [&](const Box& b) { return !b.meets(clear); };
        task_ = "stepping off loot";
        if (mover_.walk(s, t, hands, q, "off loot") == Mover::State::NoWay) giveUp(loot.id);
        return true;
    }
    task_ = (loot.shop ? "buying " : "taking ") + loot.item.itemID + " +" + std::to_string(loot.item.Level) +
            " (worth " + std::to_string(gain(s, loot)) + " more)";
    // On this loot and on no other: the first loot the hero stands on takes the press, and refuses it
    // when it cannot be paid for.
    std::vector<Box> others;
    for (const Thing& th : s.things)
        if (th.kind == Kind::Loot && th.id != loot.id) others.push_back(th.box);
    Terrain::Query q;
    q.target = loot.box;
    q.exact = true;
    q.accept = [&](const Box& b) {
        return b.meets(loot.box) &&
               std::none_of(others.begin(), others.end(), [&](const Box& o) { return b.meets(o); });
    };
    const Mover::State st = mover_.walk(s, t, hands, q, "loot");
    if (st == Mover::State::NoWay) {
        giveUp(loot.id);
        return false;
    }
    if (st == Mover::State::There && !hands.clicking() && !hands.holdingSpace()) {
        engine::log::info("autoplay: takes ", loot.item.itemID, "+", loot.item.Level, " wearing ",
                          s.sheet.mainHand.itemID, "+", s.sheet.mainHand.Level, " and ",
                          s.sheet.offHand.itemID, "+", s.sheet.offHand.Level);
        hands.tapSpace();
    }
    return true;
}

bool Brain::rest(const Sight& s, const Terrain& t, Hands& hands, const Thing& fire) {
    task_ = "going to rest";
    Terrain::Query q;
    q.target = fire.box;
    const Mover::State st = mover_.walk(s, t, hands, q, "fire");
    if (st == Mover::State::NoWay) {
        giveUp(fire.id);
        return false;
    }
    if (st == Mover::State::There) {
        if (!fire.on) {
            task_ = "waiting for the fire to burn";
            hands.release();
            return true;
        }
        // Holding the fight input on a burning fire sits the hero down.
        hands.holdSpace(true);
        mem_.restedAt = s.level;
        task_ = "sitting down";
    }
    return true;
}

bool Brain::chores(const Sight& s, Terrain& t, Hands& hands, std::uint64_t frame) {
    const Hero& h = s.hero;
    const Box hero = h.box();
    auto near = [&](const Thing& th, double d) {
        return std::abs(th.box.cx() - hero.cx()) + std::abs(th.box.cy() - hero.cy()) < d;
    };
    // A chore followed too long in this scene is left.
    auto fresh = [&](const Thing& th) {
        if (givenUp(th.id)) return false;
        auto [it, added] = since_.try_emplace(th.id, frame);
        if (added) return true;
        if (frame - it->second > kGiveUp) {
            giveUp(th.id);
            it->second = frame + 600; // tried again once the give-up ends
            return false;
        }
        return true;
    };
    const double health = h.hp / std::max(1.0, h.maxHp);
    const std::string fam = Atlas::family(s.level);

    const Thing* pick = nullptr;
    double pickD = 1e9;
    auto consider = [&](const Thing& th, double bias = 0) {
        const double d = std::abs(th.box.cx() - hero.cx()) + std::abs(th.box.cy() - hero.cy()) + bias;
        if (d < pickD) pickD = d, pick = &th;
    };

    // A potion when hurt.
    if (health < 0.7)
        for (const Thing& th : s.things)
            if (th.kind == Kind::Potion && fresh(th)) consider(th);
    if (pick) return reach(s, t, hands, *pick, false, false, "drinking a potion");

    // The soul, when the hero carries none.
    if (s.sheet.soul == 0)
        for (const Thing& th : s.things)
            if ((th.kind == Kind::Ghost || th.kind == Kind::LostSoul) && fresh(th)) consider(th);
    if (pick) return reach(s, t, hands, *pick, true, pick->kind == Kind::Ghost, "taking the soul");

    // Keys lying.
    for (const Thing& th : s.things)
        if ((th.kind == Kind::Key || th.kind == Kind::BossKey) && th.on && fresh(th)) consider(th);
    if (pick) return reach(s, t, hands, *pick, false, false, "taking a key");

    // Loot worth taking: the best first (a shop's shelf is one choice), the nearest of equals.
    for (const Thing& th : s.things)
        if (th.kind == Kind::Loot && fresh(th) && worthTaking(s, th)) consider(th, -1000 * gain(s, th));
    if (pick) return takeLoot(s, t, hands, *pick);

    // Chests it can pay for.
    for (const Thing& th : s.things)
        if (th.kind == Kind::Chest && th.cost <= s.sheet.blackCoins && fresh(th)) consider(th);
    if (pick) return reach(s, t, hands, *pick, true, true, "opening a chest");

    // A stat shrine: constitution, more health.
    for (const Thing& th : s.things)
        if (th.kind == Kind::Shrine && th.what == "con" && fresh(th)) consider(th);
    if (pick) {
        task_ = "taking a shrine";
        const Box shrine = pick->box;
        Terrain::Query q;
        q.target = shrine;
        q.exact = true;
        // The shrine is taken from the point 8 px above the feet.
        q.accept = [shrine](const Box& b) {
            const double px = b.cx(), py = b.y1 - 8;
            return px >= shrine.x0 && px < shrine.x1 && py >= shrine.y0 && py < shrine.y1;
        };
        const double px = h.x, py = h.y - 8;
        if (px >= shrine.x0 && px < shrine.x1 && py >= shrine.y0 && py < shrine.y1) {
            if (!hands.clicking()) hands.tapSpace();
            return true;
        }
        if (mover_.walk(s, t, hands, q, "shrine") == Mover::State::NoWay) giveUp(pick->id);
        return true;
    }

    // A rest: when hurt, at every fire of a dungeon not rested at last (a death comes back to it), and
    // before the boss.
    for (const Thing& th : s.things)
        if (th.kind == Kind::CampFire && th.what != "out" && fresh(th) &&
            (health < 0.6 || (!fam.empty() && mem_.restedAt != s.level) || (health < 0.9 && bossNext(s))))
            consider(th);
    if (pick) return rest(s, t, hands, *pick);

    // Black coins and crates close by.
    for (const Thing& th : s.things)
        if ((th.kind == Kind::BlackCoin || th.kind == Kind::Crate) && near(th, 64) && fresh(th)) consider(th);
    if (pick)
        return reach(s, t, hands, *pick, false, false,
                     pick->kind == Kind::Crate ? "breaking a crate" : "taking a black coin");
    return false;
}

} // namespace autoplay
