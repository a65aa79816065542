#include "Brain.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace autoplay {

std::optional<Goal> Goal::parse(const std::string& text) {
    Goal g;
    if (text == "dungeon") {
        g.kind = Kind::Dungeon;
    } else if (text == "all") {
        g.kind = Kind::All;
    } else if (Atlas::world().place(text)) {
        g.kind = Kind::Level;
        g.level = text;
    } else {
        return std::nullopt;
    }
    return g;
}

std::string Goal::name() const {
    switch (kind) {
    case Kind::Dungeon:
        return "dungeon";
    case Kind::All:
        return "all";
    case Kind::Level:
        return level;
    }
    return "";
}

Brain::Brain(Goal goal, Report& report) : goal_(std::move(goal)), report_(report) {
    report_.goal = goal_.name();
}

void Brain::think(const Sight& s, Terrain& t, Hands& hands, std::uint64_t frame) {
    decide(s, t, hands, frame);
    if (task_ != loggedTask_) {
        loggedTask_ = task_;
        engine::log::info("autoplay: frame ", frame, " in ", s.level, " at (", s.hero.x, ", ", s.hero.y,
                          "): ", task_);
    }
}

void Brain::decide(const Sight& s, Terrain& t, Hands& hands, std::uint64_t frame) {
    stuckNow_ = false;
    keepBooks(s, frame);
    if (done_) {
        hands.release();
        return;
    }
    if (screen(s, hands, frame)) return;
    // A press on a burning camp fire sits the hero down: none but the one meant to.
    bool onFire = false;
    for (const Thing& th : s.things)
        if (th.kind == Kind::CampFire && th.on && th.box.meets(s.hero.box())) onFire = true;
    hands.holdPresses(onFire);
    if (!onFire && guardAgainstMissiles(s, hands)) return;
    if (!onFire && chargeForFoe(s, hands)) return;
    placeObjects(s, t, false);
    if (const Foe* f = trappedBy(s, t)) {
        fight(s, t, hands, *f);
        task_ = "shut in by a foe: " + task_;
        return;
    }
    if (const Foe* f = foeToFight(s, t, training(s))) {
        fight(s, t, hands, *f);
        return;
    }
    hands.holdSpace(false);
    hands.letGoMouse();
    blockFrames_ = 0;
    if (chores(s, t, hands, frame)) return;
    goOn(s, t, hands, frame);
}

void Brain::placeObjects(const Sight& s, Terrain& t, bool gatesOpen, bool throughFoes,
                         const void* leaveOut) const {
    t.clearObjects();
    for (const Sight::Solid& solid : s.solids) {
        if (gatesOpen && solid.door >= 0) continue;
        if (leaveOut && solid.id == leaveOut) continue;
        t.addSolid(solid.box);
    }
    for (std::size_t i = 0; i < s.exits.size(); ++i) t.addExit(s.exits[i].box, int(i));
    for (const Thing& th : s.things) {
        // A fire makes a hero who clicks on it sit down; a talker takes a click on it as a word.
        if (th.kind == Kind::CampFire) t.addCost(th.box.grown(2), 30);
        if (th.kind == Kind::Talker || th.kind == Kind::Ghost) t.addCost(th.box, 10);
        if (th.kind == Kind::Grave) t.addCost(th.box.grown(16), 200);
    }
    // Foes stop the hero as walls do; an unarmed hero keeps well away from them.
    const bool unarmed = s.sheet.mainHand.itemID.empty();
    for (const Foe& f : s.foes) {
        // Armed, the cells well inside its box: the places beside it stay free to stand on. Unarmed,
        // the foe and a margin round it, and a wide berth.
        // One of type "solid" (a waiting ambusher, every foe while a box is open) stops and pushes as a
        // wall does, all of its box.
        if (throughFoes) continue;
        if (f.solid)
            t.addSolid(f.box);
        else
            t.addSolid(f.box.grown(unarmed ? 4 : -4), Terrain::Foe);
        t.addCost(f.box.grown(unarmed ? 40 : 6), unarmed ? 20 : f.alerted ? 6 : 3);
    }
}

void Brain::enterLevel(const Sight& s, std::uint64_t frame) {
    const bool sameLevel = s.level == level_;
    level_ = s.level;
    levelFrame_ = frame;
    mover_.reset();
    wayFor_.clear();
    headingKey_.clear();
    badExits_.clear();
    backOffUntil_ = 0;
    mem_.given.clear();
    mem_.counted.clear();
    since_.clear();
    pushing_ = nullptr;
    exploreUntil_ = 0;
    bestSteps_ = 1 << 30;
    bestFor_.clear();
    if (!sameLevel) progress(frame);
    if (report_.startArea.empty()) report_.startArea = s.level;
    // A dungeon is entered from the level that holds its mouth.
    const std::string fam = Atlas::family(s.level);
    if (!fam.empty() && firstFloor(s.level) && !previousLevel_.empty() &&
        Atlas::family(previousLevel_).empty())
        mem_.entry = previousLevel_;
    // New game plus: the stairs of the final area lead to a start area of the next cycle.
    if (previousLevel_ == "ow_wife_01" && s.level != previousLevel_ && !heroWasDying_) newGamePlus_ = true;
    previousLevel_ = s.level;
    if (training(s) && firstFloor(s.level)) mem_.trainedUp = true;
}

bool Brain::training(const Sight& s) const {
    return s.sheet.level < mem_.trainTo && !mem_.trainFamily.empty() &&
           Atlas::family(s.level) == mem_.trainFamily && !mem_.dungeonsDone.count(mem_.trainFamily);
}

void Brain::keepBooks(const Sight& s, std::uint64_t frame) {
    report_.frames = frame + 1;
    if (s.screen != Sight::Screen::Play || s.level.empty()) return;
    report_.frameIn(s.level, frame);
    if (s.sceneSerial != sceneSerial_) {
        sceneSerial_ = s.sceneSerial;
        // A boss fight ends with the scene it was fought in.
        if (bossFight_) {
            Report::Boss& b = report_.bosses[*bossFight_];
            b.end = frame;
            b.heroDied = heroWasDying_;
            bossFight_.reset();
        }
        enterLevel(s, frame);
    }
    if (s.heroPresent) {
        const Hero& h = s.hero;
        const bool dying = h.state == "dying" || h.state == "falling";
        if (dying && !heroWasDying_) {
            Report::Death d;
            d.frame = frame;
            d.level = s.level;
            d.x = h.x;
            d.y = h.y;
            d.by = h.state == "falling" ? "a fall" : "unknown";
            double best = 1e9;
            for (const Foe& f : s.foes) {
                const double dist = std::hypot(f.box.cx() - h.x, f.box.cy() - h.y + 8);
                if (dist < best) best = dist, d.by = f.cls;
            }
            d.gameOver = soulBefore_ == 0 && h.state == "dying";
            if (soulBefore_ > 0 && h.state == "dying") mem_.lostSoulAt = s.level;
            if (h.state == "dying") report_.deaths.push_back(d);
            // Beaten by a boss: the next try waits for a level more, earned on the floors above.
            if (bossFight_ && h.state == "dying") {
                mem_.trainFamily = Atlas::family(s.level);
                mem_.trainTo = std::max(mem_.trainTo, s.sheet.level + 1);
                mem_.trainedUp = false;
            }
            if (d.gameOver) {
                // The store is wiped: the world is new again, and so is what the player knew of it.
                mem_ = Memory{};
            }
            progress(frame);
        }
        heroWasDying_ = dying;
        if (s.sheet.soul > soulBefore_) {
            mem_.ghostMet = true;
            mem_.lostSoulAt.clear();
        }
        soulBefore_ = s.sheet.soul;
        // A ghost's level whose ghost does not show: it gave its soul already in this cycle.
        const Place* here = Atlas::world().place(s.level);
        if (here && here->ghost && frame > levelFrame_ + 30 &&
            std::none_of(s.things.begin(), s.things.end(),
                         [](const Thing& th) { return th.kind == Kind::Ghost; }))
            mem_.ghostMet = true;
        if (s.level == mem_.lostSoulAt && frame > levelFrame_ + 30 &&
            std::none_of(s.things.begin(), s.things.end(),
                         [](const Thing& th) { return th.kind == Kind::LostSoul; }))
            mem_.lostSoulAt.clear();
    }
    for (const auto& [cls, id] : s.fallen) {
        if (mem_.counted.insert(id).second) {
            ++report_.kills[cls];
            progress(frame);
        }
    }
    const Sheet& sh = s.sheet;
    if (sh.level > lastLevel_) report_.levelUps.push_back({frame, static_cast<int>(sh.level), s.level});
    lastLevel_ = sh.level;
    if (sh.keys > lastKeys_) mem_.keysTaken.insert(s.level);
    if (sh.keys < lastKeys_) mem_.doorsOpened.insert(s.level);
    if (sh.bossKeys > lastBossKeys_) mem_.bossKeysTaken.insert(s.level);
    if (sh.bossKeys < lastBossKeys_) mem_.bossDoorsOpened.insert(s.level);
    if (sh.keys != lastKeys_ || sh.bossKeys != lastBossKeys_ || sh.coins > lastCoins_ ||
        sh.blackCoins != lastBlackCoins_ || sh.mainHand.itemID != lastWeapon_)
        progress(frame);
    lastKeys_ = sh.keys;
    lastBossKeys_ = sh.bossKeys;
    lastCoins_ = sh.coins;
    lastBlackCoins_ = sh.blackCoins;
    lastWeapon_ = sh.mainHand.itemID;
    int down = 0;
    for (const Thing& th : s.things)
        if ((th.kind == Kind::Plate || th.kind == Kind::LatchPlate) && th.on) ++down;
    if (down > platesDown_) progress(frame);
    platesDown_ = down;

    // The boss fight: from the greeting to the end of the boss or of the scene.
    const Foe* boss = nullptr;
    for (const Foe& f : s.foes)
        if (f.boss) boss = &f;
    if (boss && !boss->waiting && !bossFight_ && boss->phase != "dead" && !heroWasDying_) {
        Report::Boss b;
        b.name = boss->name;
        b.level = s.level;
        b.start = frame;
        b.maxHp = s.hero.maxHp;
        b.lowestHp = s.hero.hp;
        b.heroLevel = sh.level;
        b.bossHp = boss->hp;
        for (const ItemRecord* r : {&sh.mainHand, &sh.offHand, &sh.helm, &sh.chest, &sh.boots, &sh.cape,
                                    &sh.ring, &sh.amulet, &sh.rune})
            if (!r->itemID.empty()) b.gear.push_back(r->itemID + "+" + std::to_string(r->Level));
        report_.bosses.push_back(b);
        bossFight_ = report_.bosses.size() - 1;
    }
    if (bossFight_) {
        Report::Boss& b = report_.bosses[*bossFight_];
        if (s.heroPresent) b.lowestHp = std::min(b.lowestHp, std::max(0.0, s.hero.hp));
        // A boss worn down is progress, however long the fight.
        if (boss && boss->hp < b.bossHp - 0.5) progress(frame);
        if (boss) b.bossHp = std::min(b.bossHp, std::max(0.0, boss->hp));
        if (!boss || boss->phase == "dead") {
            b.killed = true;
            b.end = frame;
            mem_.bossesKilled.insert(b.name);
            const std::string fam = Atlas::family(s.level);
            if (!fam.empty()) mem_.dungeonsDone.insert(fam);
            const Place* here = Atlas::world().place(s.level);
            if (here && here->finalBoss) mem_.finalBossDead = true;
            if (!sh.theme.empty()) mem_.themesDone.insert(sh.theme);
            if (!report_.firstBossKill) report_.firstBossKill = frame;
            bossFight_.reset();
            progress(frame);
        }
    }

    // The goal.
    switch (goal_.kind) {
    case Goal::Kind::Dungeon:
        if (report_.firstBossKill && Atlas::family(s.level).empty()) done_ = true;
        break;
    case Goal::Kind::Level:
        if (s.level == goal_.level) done_ = true;
        break;
    case Goal::Kind::All:
        if (newGamePlus_) done_ = true;
        break;
    }
    if (done_) {
        report_.reached = true;
        report_.outcome = "reached";
    }

    if (frame > lastProgress_ + stuckFrames) noteStuck(s, frame);
}

void Brain::noteStuck(const Sight& s, std::uint64_t frame) {
    Report::Stuck st;
    st.frame = frame;
    st.since = lastProgress_;
    st.level = s.level;
    st.x = s.hero.x;
    st.y = s.hero.y;
    st.task = task_;
    report_.stuck.push_back(st);
    stuckNow_ = true;
    // Try another way: what it was after is given up for a while.
    const Heading h = heading(s);
    if (!h.next.empty()) mem_.blocked[s.level + ">" + h.next] = frame + 4 * stuckFrames;
    wayFrame_ = 0;
    mover_.reset();
    exploreUntil_ = 0;
    progress(frame);
}

bool Brain::screen(const Sight& s, Hands& hands, std::uint64_t frame) {
    (void)frame;
    if (s.screen == Sight::Screen::Title) {
        task_ = "title";
        ++titleFrames_;
        if (titleFrames_ % 120 == 30) hands.tapArrow(Hands::Arrow::Down); // row 1, "Play Game"
        if (titleFrames_ % 120 == 45) hands.tapSpace();
        return true;
    }
    titleFrames_ = 0;
    if (s.screen != Sight::Screen::Play || !s.heroPresent || s.level.empty()) {
        task_ = "waiting for the level";
        hands.release();
        return true;
    }
    const Hero& h = s.hero;
    if (h.state == "dying" || h.state == "falling" || h.state == "not started" || h.onExit) {
        task_ = h.onExit ? "leaving" : h.state;
        hands.release();
        return true;
    }
    if (s.restSheet) {
        task_ = "getting up";
        hands.holdSpace(false);
        hands.holdPresses(false); // the release anywhere is what gets the hero up
        if (!hands.clicking()) hands.click(h.x, h.y - 24);
        return true;
    }
    if (h.state == "resting" || h.state == "rested") {
        task_ = "resting";
        hands.release();
        return true;
    }
    if (s.dialogue) {
        task_ = "listening";
        hands.release();
        if (++dialogueFrames_ % 40 == 30) hands.tapArrow(Hands::Arrow::Down); // letting Down go closes it
        return true;
    }
    dialogueFrames_ = 0;
    return false;
}

} // namespace autoplay
