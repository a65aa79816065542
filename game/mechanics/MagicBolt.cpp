/*
 * Carries a bolt from launch to burst. The constructor settles damage, picture and timers from the
 * element, proc and angle; each update then counts the timers down, decides whether the bolt is
 * blocked, and moves it straight, toward a target or with its orbit. Once block is set, here or
 * through the public blocked(), every update calls blocked() until the burst has played out and
 * the bolt is removed. The picture's offset is worked out last because it depends on the finished
 * move.
 */
#include "mechanics/MagicBolt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Assets.h"
#include "LightingSystem/Lighting.h"
#include "SoundPlayer.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "scripts/Factory.h"
#include "scripts/Global.h"

namespace {

struct Look {
    const char* element; // null: every other element, unset included
    assets::ImageRef sheet;
    int w, h;
    std::vector<int> flight;
    double flightRate;
    std::vector<int> burst;
};

std::vector<int> lostSoulFlight() {
    std::vector<int> f = {5, 4};
    for (int i = 0; i < 12; ++i) f.insert(f.end(), {0, 1, 2, 3});
    return f;
}

// clang-format off
const std::vector<Look>& looks() {
    // The first matching row wins and the null row matches everything, so it must stay last; a row
    // added below it would never be found.
    static const std::vector<Look> table = {
        {"holy",       Assets::HOLYBOLT_01,  16, 16, {0, 1, 2}, 0.5,  {0, 1, 2, 0, 3, 0, 3, 3, 3, 3, 3}},
        {"SuperSmite", Assets::HOLYBOLT_01,  16, 16, {0, 1, 2}, 0.5,  {0, 1, 2, 0, 3, 0, 3, 3, 3, 3, 3}},
        {"magic",      Assets::MAGICBOLT_01, 16, 16, {0, 1, 2}, 0.5,  {0, 1, 2, 3, 3, 3, 4, 4, 4, 4, 4}},
        {"ice",        Assets::MAGICBOLT_02, 16, 16, {0, 1, 2}, 0.5,  {0, 1, 2, 0, 3, 0, 3, 3, 3, 3, 3}},
        {"fire",       Assets::MAGICBOLT_03, 16, 16, {0, 1, 2}, 0.5,  {0, 1, 2, 0, 3, 0, 3, 3, 4, 4, 4}},
        {"gem",        Assets::MAGICBOLT_04, 16, 16, {0, 1, 2, 3, 4, 5}, 0.05, {0, 1, 2, 3, 4, 5, 0, 6, 0, 6, 6, 6, 6, 6}},
        {"lightning",  Assets::MAGICBOLT_05, 16, 16, {0, 1, 2}, 0.5,  {0, 1, 2, 0, 3, 0, 3, 3, 3, 3, 3}},
        {"poison",     Assets::MAGICBOLT_07, 16, 16, {0, 1, 2, 1}, 0.05, {0, 1, 2, 1, 0, 3, 0, 3, 3, 3, 3, 3}},
        {"chaos",      Assets::MAGICBOLT_06, 16, 16, {0, 1, 2, 3, 4, 5}, 0.5, {0, 1, 2, 3, 4, 5, 0, 6, 0, 6, 6, 6, 6, 6}},
        {"lostsoul",   Assets::LOSTSOUL,     44, 32, lostSoulFlight(), 0.25, {4, 5}},
        {nullptr,      Assets::MAGICBOLT_01, 16, 16, {0, 1, 2}, 0.5,  {3, 3, 3, 4, 4, 4, 4, 4}},
    };
    return table;
}
// clang-format on

// A lightning bolt that does not burst again (a burst bolt) shows the thin bolt of light.
const Look lightningThin = {"lightning", Assets::MAGICLIGHTNING,           8, 32, {0, 1, 2},
                            0.5,         {0, 1, 2, 0, 3, 0, 3, 3, 3, 3, 3}};

// The thin look is chosen before the table is searched, since the table's lightning row ignores
// combo. An unset element equals no name and so ends at the null row, as does "ghost", which has
// no row.
const Look& lookOf(const std::optional<std::string>& element, bool combo) {
    if (element == "lightning" && !combo) return lightningThin;
    for (const Look& l : looks())
        if (!l.element || element == l.element) return l;
    return looks().back();
}

} // namespace

MagicBolt::MagicBolt(int x, int y, double angle, double speed, OwnerRef owner, double Damage,
                     std::optional<std::string> ownerType, bool, bool orbit, std::string proc,
                     std::optional<std::string> element, std::uint32_t colour, int targetX, int targetY,
                     bool combo, bool aimed)
    : Entity(x, y), angle(angle), speed(speed), orbit(orbit), targetX(targetX), targetY(targetY),
      combo(combo) {
    // 1. The record and the light.
    this->Damage = Damage;
    this->owner = owner.bind();
    this->ownerType = std::move(ownerType);
    root = engine::choose({true, false, false});
    this->proc = std::move(proc);
    boltType = element;
    magicBoltType = element;
    dir = "";
    meleeCounter = newIdentity();
    magicLight = std::make_shared<Light>(x, y, 0.5, 1);
    magicLight->color = colour & 0xFFFFFF;

    // 2. Follow-up bolts of a magic hit land at once and shake the screen.
    if (this->proc == "Proc") {
        Global::shakeScale = 2;
        // With no grace left, the first update can already burst the bolt on a wall; step 6 still
        // raises this to 0.1 for an unaimed bolt at angle 0 or 1.
        beginCounter = 0;
    }

    // 3. The element's picture; fire carries half.
    const Look& look = lookOf(element, combo);
    spr = std::make_shared<engine::Spritemap>(Assets::image(look.sheet), look.w, look.h);
    spr->add("play", look.flight, look.flightRate, true);
    spr->add("hit", look.burst, 0.5, false);
    // Halving and rounding come before the doubling below: fire damage 5 becomes 2.5, then 3, and
    // 6 on a root.
    if (element == "fire") this->Damage = engine::roundHalfUp(this->Damage / 2);
    // 4. A root doubles, except on a lost soul.
    if (root && element != "lostsoul") this->Damage *= 2;

    // 5. Box, shadow, list, flight.
    setHitbox(16, 16, 8, 8);
    spr->centerOrigin();
    if (element == "lostsoul") spr->angle = angle;
    shadow = std::make_shared<engine::Spritemap>(Assets::image(Assets::SHADOW_01), 13, 10);
    shadow->setFrame(0);
    shadow->centerOrigin();
    shadow->y = 12;
    shadow->visible = false;
    pictures = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{shadow, spr});
    graphic = pictures;
    const bool animatedOrbit = element == "gem" || element == "ghost" || element == "chaos";
    if (!orbit || animatedOrbit)
        spr->play("play");
    else
        spr->setFrame(look.flight.front());
    setLayer(engine::toInt32(-this->y - 200));
    setType("magicbolt");

    // 6. A short bolt, for the makers that ask for one.
    if (!aimed && (angle == 0 || angle == 1)) {
        beginCounter = 0.1;
        arrowCounter = 0.2;
    }
    // The launch sound.
    SoundPlayer::proc->play(0.5);
    pictureX_ = x;
    pictureY_ = y;
}

void MagicBolt::update() {
    pictureX_ = x;
    pictureY_ = y;
    // Full timers start at 1, which gives 20 updates of grace at 0.05 and 50 of life at 0.02. The
    // tests compare with 0.01 instead of 0 because repeated subtraction can leave a tiny
    // remainder.
    if (beginCounter > 0) beginCounter -= 0.05;
    if (arrowCounter > 0) arrowCounter -= 0.02;
    const bool straightLife = !orbit && !lostSoul();
    if (lostSoul()) {
        // A lost soul lasts while a collector is there to call it.
        const bool summoner = scene() && factory::has(*scene(), "SoulCollector");
        if (collide("enemy", x, y) || !summoner) block = true;
    }
    if (straightLife && arrowCounter < 0.01) block = true;
    // The grace lets a bolt leave its launch point without bursting on a wall or another bolt
    // there.
    if (straightLife && beginCounter < 0.01 && collideTypes({"solid", "magicbolt"}, x, y)) block = true;
    shadow->visible = beginCounter < 0.01 && !type().empty() && !bursting_;
    if (!addLight) {
        addLight = true;
        if (Lighting* lighting = Lighting::of(scene())) lighting->add(magicLight);
    }
    magicLight->x = engine::toInt32(x);
    magicLight->y = engine::toInt32(y);
    if (block) {
        blocked();
        if (removing()) return;
    }
    if (!orbit && targetX == 0 && targetY == 0 && !block) {
        // The step is speed squared, so speed 3 moves 9 px an update. The sine is subtracted
        // because screen y grows downward: angle 90 flies up.
        const double rad = angle * std::numbers::pi / 180;
        x += speed * speed * std::cos(rad);
        y -= speed * speed * std::sin(rad);
    }
    if (lostSoul()) {
        const double dx = targetX - x, dy = targetY - y;
        const double d = std::hypot(dx, dy);
        // Snapping within one step avoids overshooting the target and dividing by a zero distance.
        if (d <= 2.5) {
            x = targetX;
            y = targetY;
        } else {
            x += dx / d * 2.5;
            y += dy / d * 2.5;
        }
    }
    if (orbit) {
        // The owner must write orbitX and orbitY before the first update, as they start at 0 and
        // replace the position outright.
        x = orbitX;
        y = orbitY;
        if (!bursting_) setLayer(engine::toInt32(-y - 4));
    }
    // The picture is drawn where the bolt stood when the update began, one step behind its box: a
    // move from x 100 to 109 gives an offset of -9.
    pictures->x = pictureX_ - x;
    pictures->y = pictureY_ - y;
}

// Repeated calls are expected: bursting_ lets the sound and the animation start once, and later
// calls only wait for "hit" to end.
void MagicBolt::blocked() {
    block = true;
    if (!bursting_) {
        bursting_ = true;
        if (!SoundPlayer::magic->playing()) SoundPlayer::magic->play(0.5);
        spr->play("hit");
    }
    setLayer(burstLayer);
    shadow->visible = false;
    if (spr->complete() && spr->currentAnim() == "hit") {
        magicLight->removed = true;
        if (scene()) scene()->remove(this);
    }
}
