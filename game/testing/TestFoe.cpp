/*
 * Each update either ends the foe or turns it to the hero, reports on its last strike and decides
 * whether its Combat may swing. The hits and swings belong to its Heart and Combat, separate
 * entities that join the scene with it; this code steers and reads them through plain fields such
 * as ArrowShoot, stunned and death. Reports all go through one function that stamps them with the
 * frame number. A parser for the text form of a foe closes the file.
 */
#include "testing/TestFoe.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "FX/BloodPuddle.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/gfx/Image.h"
#include "mechanics/DamageSource.h"
#include "mechanics/Facing.h"
#include "mechanics/Melee.h"
#include "scripts/Global.h"

namespace {

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string text(const std::optional<std::string>& t) {
    return t ? "\"" + *t + "\"" : "unset";
}

} // namespace

TestFoe::TestFoe(int x, int y, double hp, int armor) : Entity(x, y) {
    setHitbox(bodyWidth, bodyHeight, bodyWidth / 2, bodyHeight);
    setType("enemy");
    setLayer(engine::toInt32(-this->y));
    auto body = engine::Image::createRect(bodyWidth, bodyHeight, 0xFF7A2E2E);
    body->x = -bodyWidth / 2.0;
    body->y = -bodyHeight;
    graphic = body;
    // The products are taken before the division, which gives a heart of 8 by 12; with 2 / 3
    // worked out first, integer division would make both sizes 0.
    heart = std::make_shared<Heart>(x, y, this, bodyWidth * 2 / 3, bodyHeight * 2 / 3, hp, "enemy", armor);
    combat = std::make_shared<Combat>(x, y, 10, 100, this, "enemy", 0.02, armor);
    heart->onAccepted = [this](const DamageSource& src, double dealt) {
        note("hit " + text(heart->attackType) + " name \"" + src.proc + "\" element " + text(src.boltType) +
             " d " + number(dealt) + " HP " + number(heart->HP) +
             (heart->stunned ? " stunned " + number(std::round(heart->statusCounter * 10)) : ""));
    };
}

void TestFoe::added() {
    scene()->add(heart);
    scene()->add(combat);
}

void TestFoe::note(const std::string& what) {
    const std::string line = "foe frame " + std::to_string(engine::engine().frame) + ": " + what;
    events.push_back(line);
    engine::log::info(line);
}

void TestFoe::update() {
    if (dead) return;
    // Death is looked at before anything else, so a strike flagged in the same frame is no longer
    // reported.
    if (heart->death) {
        die();
        return;
    }
    setType(collideTypes({"player", "other"}, x, y) ? "none" : "enemy");
    setLayer(engine::toInt32(-y));

    // Face player 1; the facing is the Combat's.
    const double dx = Global::PlayerX - x, dy = Global::PlayerY - y;
    // Screen y grows downwards, hence -dy. Adding 360 before fmod brings the angle into [0, 360):
    // a hero straight below gives -90, which becomes 270.
    const double angle = std::fmod(std::atan2(-dy, dx) * 180 / 3.14159265358979323846 + 360, 360);
    combat->dir = facing::ofAngle(angle);
    heart->dir = combat->dir;

    // The flag is cleared here so that one strike is logged once. The new line replaces the one
    // followed before, even if that one's fate was never told.
    if (combat->ArrowShoot) {
        combat->ArrowShoot = false;
        note("strike \"" + combat->attackType + "\" d " + number(combat->ArrowDamage));
        followNewestLine();
    }
    // Asked on every living update, since a line may still be flying for some frames after its
    // strike.
    tellLine();
    const bool inReach = std::hypot(dx, dy) <= reach;
    if (heart->stunned) {
        // A stunned fighter's swing stops where it is.
        combat->enemyCheck = false;
        combat->attackSwing = 0.9;
        combat->attackPrep = combat->attackHit = combat->attackCanHit = false;
        combat->attackReset = true;
    } else {
        combat->enemyCheck = inReach;
    }
}

// The line the strike left in the scene (made in the Combat's update of the frame before).
void TestFoe::followNewestLine() {
    std::vector<Melee*> lines;
    scene()->getClass(lines);
    // Walking from the back finds the newest line only as long as getClass lists later arrivals
    // last.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if ((*it)->madeBy(this)) {
            if (line_.lock().get() == *it) return; // a strike that left no line of its own
            line_ = (*it)->weak_from_this();
            lineTold_ = false;
            return;
        }
}

// What became of that line, once: a block zone swallows it (spent, not landed), a heart turns it away
// (spent and landed) or takes it (landed, still flying).
void TestFoe::tellLine() {
    const auto e = line_.lock();
    const auto* line = dynamic_cast<const Melee*>(e.get());
    // A line that is gone or has left its scene is never reported, as its fields no longer tell
    // what happened in play.
    if (!line || lineTold_ || !line->scene()) return;
    const bool spent = line->type().empty();
    if (!spent && !line->block) return;
    lineTold_ = true;
    note(!spent ? "line landed" : line->block ? "line turned away" : "line swallowed");
}

void TestFoe::die() {
    dead = true;
    setType("");
    note(std::string("death") + (heart->visibleDeath ? "" : " (burst)"));
    if (heart->visibleDeath)
        scene()->create<BloodPuddle>(engine::toInt32(x), engine::toInt32(y), Global::colorBloodRed);
    else
        visible = false;
    // They still stand in this frame's update: stopped, they no longer show the body or swing.
    heart->active = combat->active = false;
    scene()->remove(heart);
    scene()->remove(combat);
}

bool parseFoeSpec(const std::string& textIn, FoeSpec& out) {
    std::vector<std::string> parts;
    std::stringstream in(textIn);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    if (parts.size() < 2 || parts.size() > 4) return false;
    // The number must use up the whole text: "12px" stops at the p and fails, and so do an empty
    // part and a leading space.
    auto whole = [](const std::string& s, int& v) {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        return ec == std::errc() && end == s.data() + s.size() && !s.empty();
    };
    FoeSpec foe;
    if (!whole(parts[0], foe.x) || !whole(parts[1], foe.y)) return false;
    if (parts.size() > 2) {
        int hp = 0;
        if (!whole(parts[2], hp) || hp < 1) return false;
        foe.hp = hp;
    }
    if (parts.size() > 3 && (!whole(parts[3], foe.armor) || foe.armor < 0)) return false;
    // Written only once all parts have passed, so a refused text leaves the caller's value as it
    // was.
    out = foe;
    return true;
}
