/*
 * Turns the ranged-attack timer into an archer's draw and release frames, with the arrow sprite's
 * visibility as the flag between steps. wandering replaces the base version without calling it,
 * and update ends in the common Enemy update.
 */
#include "enemies/level_03/SkelArcher.h"

#include "enemies/Bestiary.h"
#include "engine/Scene.h"
#include "mechanics/Arrow.h"
#include "mechanics/Combat.h"

const bestiary::Look SkelArcher::look{"Skeleton Archer", Assets::SKELARCHER, 17, 25, 2, 1.5, 1};

SkelArcher::SkelArcher(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    enemyType = "Scout";
    arrow = std::make_shared<engine::Spritemap>(Assets::image(Assets::ARROW), 16, 16);
    addSprite();
    updateGfxList();
}

void SkelArcher::updateGfxList() {
    bestiary::add(*spr, {{"dead", {4, 5, 6}, 0.05, false},
                         {"walkup", {1}, 0.1},
                         {"walkdown", {0}, 0.1},
                         {"walkleft", {0}, 0.1},
                         {"walkright", {0}, 0.1}});
    bestiary::drawList(*this);
}

void SkelArcher::specificAnimation() {
    const bool up = combat->dir == "up";
    arrow->visible = rangedAttackTimer < 0.5;
    spr->play("walk" + combat->dir);
    if (arrow->visible) spr->setFrame(up ? 3 : 2);
    // Any Arrow in the scene counts, not just this archer's own. The release frame is set last and
    // overrides a draw: facing down at timer 0.3 the body shows 2, but with attackHit it shows 0.
    const bool loosed = alerted && rangedAttackTimer > 0.9 && scene() && scene()->has<Arrow>();
    if (combat->attackHit || loosed) spr->setFrame(up ? 1 : 0);
}

void SkelArcher::wandering() {
    spr->setFrame(0);
    combat->dir = "down";
}

void SkelArcher::update() {
    if (dead) {
        bestiary::deadPose(*this);
    } else {
        // Skipped for the dead, so a corpse does not keep turning to the player.
        bestiary::playerFlip(*this);
    }
    Enemy::update();
}
