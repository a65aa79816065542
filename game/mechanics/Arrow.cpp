/*
 * Flies an arrow one step per update until something sets block, then plays out its end and leaves
 * the scene. Block may come from the tests here or from outside, and update() hands over to
 * blocked() in either case. The collision type tells the two apart: an arrow still of type "arrow"
 * at that moment becomes "arrowhit" with a sound, while one whose type was already changed just
 * finishes its animation.
 */
#include "mechanics/Arrow.h"

#include <cmath>
#include <numbers>

#include "Assets.h"
#include "SoundPlayer.h"
#include "engine/Scene.h"

Arrow::Arrow(int x, int y, double angle, double, OwnerRef owner, double Damage,
             std::optional<std::string> ownerType, std::string proc, std::optional<std::string> magicBoltType,
             std::optional<std::string> dir)
    : Entity(x, y), angle(angle) {
    this->owner = owner.bind();
    this->Damage = Damage;
    this->ownerType = std::move(ownerType);
    this->proc = std::move(proc);
    this->magicBoltType = std::move(magicBoltType);
    this->dir = std::move(dir);
    meleeCounter = newIdentity();
    speed = this->proc == "Hit" ? 2 : 2.5;

    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::ARROW), 16, 16);
    spr->add("play", {1}, 0.025, false);
    spr->setFrame(0);
    spr->centerOrigin();
    spr->angle = angle + 270;
    shadow = std::make_shared<engine::Spritemap>(Assets::image(Assets::SHADOW_01), 13, 10);
    shadow->setFrame(0);
    shadow->scale = 0.75;
    shadow->centerOrigin();
    shadow->y = 16;
    pictures = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{shadow, spr});
    graphic = pictures;
    pictureX_ = x;
    pictureY_ = y;

    setHitbox(8, 8, 4, 4);
    setLayer(engine::toInt32(-8 - this->y));
    setType("arrow");
}

void Arrow::added() {
    SoundPlayer::arrow->play(0.5);
}

void Arrow::update() {
    setLayer(engine::toInt32(-8 - y));
    pictureX_ = x;
    pictureY_ = y;
    // Time runs out by 0.03 an update from 1, so an arrow that meets nothing still stops.
    if (arrowCounter > 0) {
        arrowCounter -= 0.03;
        if (arrowCounter < 0.01) block = true;
    }
    // A stopped arrow has nothing left to test.
    if (!block && collideTypes({"solid", "magicbolt", "crate"}, x, y)) block = true;
    // Two flying arrows stop each other, whichever of them updates first: the first would otherwise be
    // "arrowhit" before the second looks for an "arrow".
    if (!block) {
        if (auto* other = dynamic_cast<Arrow*>(collide("arrow", x, y))) {
            block = true;
            if (type() == "arrow") other->block = true;
        }
    }
    if (block) {
        // Set once, since blocked() changes the type right after; the scale then shrinks from 2
        // back to 1 in two updates.
        if (type() == "arrow") spr->scale = 2;
        blocked();
        // blocked() may just have removed the arrow from the scene.
        if (!scene() || removing()) return;
    }
    if (spr->scale > 1) spr->scale -= 0.5;
    if (!block) {
        const double rad = angle * std::numbers::pi / 180;
        // The step is the square of speed: 2.5 gives 6.25 and 2 gives 4, and the loss of 0.01 an
        // update shortens both. The sine is subtracted because y grows downwards.
        const double step = speed * speed;
        x += step * std::cos(rad);
        y -= step * std::sin(rad);
        y += 0.1;
        shadow->y -= 0.2;
        speed -= 0.01;
    }
    placePictures();
}

// Runs on every update after the stop; the type change keeps the sound to the first.
void Arrow::blocked() {
    block = true;
    spr->play("play");
    shadow->visible = false;
    if (type() == "arrow") {
        SoundPlayer::arrowDie->play(0.5);
        setType("arrowhit");
    }
    if (spr->complete() && spr->currentAnim() == "play" && scene()) scene()->remove(this);
}

// The pictures show the point of the update's start; the list is drawn from the current position.
void Arrow::placePictures() {
    pictures->x = pictureX_ - x;
    pictures->y = pictureY_ - y;
}
