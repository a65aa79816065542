/*
 * Shows a potion in two stages, each its own entity with the same look. The one on the ground
 * waits for a touch, then adds a hidden `Potion` to the scene and fades out over player 1. That
 * second entity stays hidden until `get` is set from outside, then plays above the seat given by
 * `playerNumber`. Both finish through `fadeOut`, whose true result means the entity has left the
 * scene and `update` must stop.
 */
#include "mechanics/PotionPickup.h"

#include "Assets.h"
#include "SoundPlayer.h"
#include "engine/Scene.h"
#include "mechanics/PickupRules.h"
#include "scripts/Global.h"
#include "scripts/WorldRules.h"

namespace {

// Layers here are the negated y, so this one sorts like an entity standing at y = 5001.
constexpr std::int32_t kOverHero = -5001;

// The potion's sheet and shadow, its box and its type, shared by the potion on the ground and the
// taken one.
void potionLook(engine::Entity& e, std::shared_ptr<engine::Spritemap>& sprite,
                std::shared_ptr<engine::Spritemap>& shadow, std::shared_ptr<engine::GraphicList>& gfx,
                std::vector<int> frames) {
    sprite = std::make_shared<engine::Spritemap>(Assets::image(Assets::POTION_01), 16, 16);
    sprite->centerOrigin();
    sprite->x = 1;
    sprite->y = -8;
    sprite->add("play", std::move(frames), 0.1, false);
    shadow = std::make_shared<engine::Spritemap>(Assets::image(Assets::SHADOW_01), 16, 16);
    shadow->centerOrigin();
    shadow->alpha = 0.5;
    shadow->scaleX = 1.5;
    shadow->scaleY = 0.5;
    gfx = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{shadow, sprite});
    e.graphic = gfx;
    e.setHitbox(16, 16, 8, 16);
    e.setLayer(static_cast<std::int32_t>(-e.y));
}

// The ten updates of fading once "play" has ended; `grow` is the scale step. True when gone.
bool fadeOut(engine::Entity& e, engine::Spritemap& sprite, double grow) {
    // Nothing fades until "play" has run out, so the length of the frame list sets the delay: one
    // frame on the ground, eighteen for the taken potion.
    if (!sprite.complete()) return false;
    if (grow < 0 || sprite.scale < 2) sprite.scale += grow;
    sprite.alpha -= 0.1;
    // Ten steps of 0.1 may leave a tiny rounding remainder instead of 0, hence the margin.
    if (sprite.alpha >= 0.01) return false;
    sprite.visible = false;
    e.scene()->remove(&e);
    return true;
}

} // namespace

PotionPickup::PotionPickup(int x, int y) : Entity(x, y) {
    potionLook(*this, sprite, shadow, gfx, {0});
    setType("potionpickup");
}

void PotionPickup::update() {
    setLayer(static_cast<std::int32_t>(-y));
    if (!get && collide("player", x, y)) {
        get = true;
        // Without its type the pickup is no longer found by collision tests for "potionpickup"
        // while it fades.
        setType("");
        // Made at player 1's feet, whichever hero touched it.
        scene()->add(std::make_shared<Potion>(Global::PlayerX, Global::PlayerY));
        world::play(SoundPlayer::potion, 1);
        sprite->play("play");
    }
    if (get) {
        x = Global::PlayerX;
        y = Global::PlayerY;
        setLayer(kOverHero);
        shadow->visible = false;
        if (fadeOut(*this, *sprite, 0.1)) return;
    }
    pickup::layerNearEnemies(*this);
}

Potion::Potion(int x, int y) : Entity(x, y) {
    potionLook(*this, sprite, shadow, gfx, {0, 1, 2, 3, 4, 5, 5, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8});
    setType("potion");
    visible = false;
}

void Potion::update() {
    setLayer(static_cast<std::int32_t>(-y));
    if (get) {
        // `visible` doubles as the mark of the first update after `get`, so the animation is
        // started once.
        if (!visible) sprite->play("play");
        visible = true;
        const PlayerSeat& hero = Global::seat(playerNumber);
        x = hero.x;
        y = hero.y - 26;
        setLayer(kOverHero);
        shadow->visible = false;
        if (fadeOut(*this, *sprite, -0.1)) return;
    }
    pickup::layerNearEnemies(*this);
}
