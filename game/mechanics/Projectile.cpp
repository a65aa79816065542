/*
 * Flies a shot whose picture, speed and spin come from a table looked up by `bossType`. `block` is
 * the one switch that ends it, whether set by the timer, by a beam's touch or from outside. From
 * then on the shot stands still, plays its end picture and leaves the scene when that is complete.
 */
#include "mechanics/Projectile.h"

#include <cmath>
#include <numbers>

#include "Assets.h"
#include "SoundPlayer.h"
#include "engine/Rng.h"
#include "engine/Scene.h"

namespace {

struct Kind {
    const char* name;
    assets::ImageRef sheet;
    int frame;
    double speed;
    bool spins;
};

// clang-format off
constexpr Kind kKinds[] = {
    {"soulcollector",   Assets::PROJECTILE_02, 16, 5,  true},
    {"skeletonking",    Assets::PROJECTILE_03, 16, 5,  true},
    {"firenobglob",     Assets::PROJECTILE_05, 16, 5,  true},
    {"wizard",          Assets::PROJECTILE_05, 16, 5,  true},
    {"Yaldabaoth",      Assets::PROJECTILE_06, 16, 5,  true},
    {"Leontocephaline", Assets::PROJECTILE_04, 16, 10, false},
    {"beam",            Assets::BEAM_01,        8, 10, false},
    {"beam_02",         Assets::BEAM_02,        8, 10, false},
};
// "demiurge" and every unlisted name.
constexpr Kind kDefault = {"demiurge", Assets::PROJECTILE, 16, 5, true};
// clang-format on

const Kind& kindOf(const std::string& name) {
    // The match is exact, capitals included; a misspelt name silently gets the default kind.
    for (const Kind& k : kKinds)
        if (name == k.name) return k;
    return kDefault;
}

} // namespace

Projectile::Projectile(int x, int y, double angle, double, OwnerRef owner, double Damage,
                       std::optional<std::string> ownerType, std::string bossType)
    : Entity(x, y), bossType(std::move(bossType)), angle(angle) {
    this->owner = owner.bind();
    this->Damage = Damage;
    this->ownerType = std::move(ownerType);
    boltType = "projectile";
    proc = "";
    magicBoltType.reset();
    dir.reset();
    meleeCounter = newIdentity();

    const Kind& k = kindOf(this->bossType);
    speed = k.speed;
    spins_ = k.spins;
    spr = std::make_shared<engine::Spritemap>(Assets::image(k.sheet), k.frame, k.frame);
    spr->add("play", {1}, 0.1, false);
    // Frame 0 is the picture in flight; frame 1 appears only when "play" starts at the end.
    spr->setFrame(0);
    spr->scale = 2;
    spr->flipped = engine::choose({true, false});
    spr->centerOrigin();
    spr->angle = angle + 270;
    graphic = spr;
    // Half the drawn picture: the frame side at scale 2, halved.
    setHitbox(k.frame, k.frame, k.frame / 2, k.frame / 2);
    setLayer(drawLayer);
    setType("projectile");
    if (this->bossType == "Leontocephaline" && SoundPlayer::magicDie) SoundPlayer::magicDie->play(0.5);
}

void Projectile::update() {
    if (removeCounter > 0) {
        // From 1 in steps of 0.01, this gives roughly a hundred updates of flight.
        removeCounter -= 0.01;
        if (removeCounter < 0.01) block = true;
    }
    if (beam() && collide("player", x, y)) block = true;
    if (block) spr->play("play");
    if (block && spr->complete() && spr->currentAnim() == "play") {
        if (scene()) scene()->remove(this);
        return;
    }
    if (!block) {
        // Spinning turns only the picture; the course comes from `angle`, which stays fixed.
        if (spins_) spr->angle += 42;
        const double rad = angle * std::numbers::pi / 180;
        // Speed 5 gives 3.25 pixels per update, speed 10 gives 6.5. Subtracting the sine makes 90
        // degrees point up the screen, while 180 flies left.
        x += 0.65 * speed * std::cos(rad);
        y -= 0.65 * speed * std::sin(rad);
    }
}
