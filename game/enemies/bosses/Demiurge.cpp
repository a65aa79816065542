/*
 * Runs a boss made of a body, two heads and two necks. The constructor dresses the body, then
 * addSprite makes the parts and updateGfxList animates them, so those two calls must keep their
 * order. Each frame update sets combat->enemyCheck and copies the body's tint to the parts before
 * Enemy::update. specificAnimation turns the Combat flags attackPrep, attackHit and attackReset
 * into poses and shots; headSwitch picks the head, and phaseSwitch moves the shooting from the
 * heads to the body.
 */
#include "enemies/bosses/Demiurge.h"

#include "enemies/Bestiary.h"
#include "engine/Rng.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"

namespace {

const bossfight::Greeting kGreeting{"demiurge", -1};

std::shared_ptr<engine::Spritemap> part(assets::ImageRef sheet, int w, int h, double x, double y) {
    auto s = std::make_shared<engine::Spritemap>(Assets::image(sheet), w, h);
    s->centerOrigin();
    s->x = x;
    s->y = y;
    s->tintMode = engine::TintMode::Colorize;
    return s;
}

void heads(engine::Spritemap& head, std::vector<int> dead) {
    bestiary::add(head, {{"play", {11, 5, 4, 3, 2, 1, 6, 6, 6, 7, 8, 9, 10, 11}, 0.09},
                         {"dead", std::move(dead), 0.09, false},
                         {"lower", {16, 16, 16, 16, 15, 14, 13, 12}, 0.175, false},
                         {"attack", {13, 13, 12, 11}, 0.08, false},
                         {"still", {11}, 0.09, false}});
    head.play("play");
}

} // namespace

Demiurge::Demiurge(int x, int y) {
    bossfight::dress(*this, x, y, "Demiurge", Assets::DEMIURGE_BODY, 198, 166, 2);
    boss = true;
    spr->tintMode = engine::TintMode::Colorize;
    bossfight::bigShadow(*this, -32, 1.65, 1);
    addSprite();
    updateGfxList();
}

void Demiurge::addSprite() {
    bossfight::arm(*this, bossfight::Box::Tall);
    setHitbox(132, 110, 66, 110);
    NPCDialogue = "I am responsible for the creation of the physical universe, come forth.";
    // A slow swing on a replica's Combat: its strikes roll no special attack.
    attackSpeed = 0.005;
    // This replaces whatever combat held before, so attackSpeed has to be set ahead of it and
    // ArrowDamage after it.
    combat = std::make_shared<Combat>(static_cast<int>(x), static_cast<int>(y), Damage, maxStam, this,
                                      "enemy", attackSpeed, armor, true);
    combat->ArrowDamage = Damage;
    sprHeadLeft = part(Assets::DEMIURGE_HEAD, 90, 108, -42, -64);
    sprHeadRight = part(Assets::DEMIURGE_HEAD, 90, 108, 42, -64);
    sprHeadRight->flipped = true;
    neckLeft = part(Assets::DEMIURGE_NECK, 38, 42, -29, -92);
    neckRight = part(Assets::DEMIURGE_NECK, 38, 42, 29, -92);
}

void Demiurge::updateGfxList() {
    bestiary::add(*spr, {{"death", {2, 9, 10, 8}, 0.09, false},
                         {"shoot", {3, 4, 5, 4, 3}, 0.2, false},
                         {"attack", {1, 1, 1, 1, 7, 3}, 0.09, false},
                         {"still", {0}, 0.09, false},
                         {"still1", {3}, 0.09, false},
                         {"phase", {0, 0, 0, 0, 6, 6, 6, 5, 5, 4, 3}, 0.09, false}});
    heads(*sprHeadLeft, {12, 13, 14, 15, 16});
    heads(*sprHeadRight, {14, 15, 16, 17});
    bossfight::drawList(*this, {neckLeft, neckRight, sprHeadLeft, sprHeadRight});
}

// A blow alerts the boss only once begin is set, so hitting it while it still waits does not start
// the fight here.
void Demiurge::checks() {
    if (alerted) begin = true;
    if (heart->hit && begin) alerted = true;
}

void Demiurge::specificAnimation() {
    // Runs on every frame spent under a third of the health: with MaxHP 300, at 99 but not at 100.
    // Only the part behind phaseSwitch happens once. Nothing in this class clears that flag, so
    // healing past a third would not bring the head shots back.
    if (heart->HP < heart->MaxHP / 3) {
        spr->alpha = 1;
        explode(); // the death show's bursts while it fights on
        alerted = true;
        combat->enemyCheck = true;
        begin = true;
        if (!phaseSwitch) {
            phaseSwitch = true;
            spr->play("phase");
            bossfight::note(*this, "second phase");
        }
        neckLeft->visible = neckRight->visible = false;
        // After 40 frames the heads have sunk from y -64 to -44 and drifted from 42 to 52 pixels
        // out on each side.
        sprHeadLeft->y += 0.5;
        sprHeadRight->y += 0.5;
        sprHeadLeft->x -= 0.25;
        sprHeadRight->x += 0.25;
        sprHeadLeft->play("dead");
        sprHeadRight->play("dead");
        // The left death list has five frames and the right one four at the same rate, so waiting
        // for the left lets both finish.
        if (sprHeadLeft->complete()) sprHeadLeft->visible = sprHeadRight->visible = false;
    }
    // attacked keeps a strike to one shot however long attackHit stays up. The shot comes before
    // headSwitch is redrawn below; otherwise it could leave from a head other than the one posed
    // in attackPrep.
    if (!dead && bossfight::firstHero(*this) && combat->attackHit && !attacked) {
        attacked = true;
        if (phaseSwitch) {
            bossfight::shoot(*this, 0, -74, "Demiurge");
        } else {
            bossfight::shoot(*this, headSwitch == 1 ? -32 : 32, -64, "Demiurge");
        }
    }
    // Skipped in the second phase, where it would replace the heads' death animation.
    if (hitTimer < 0.01 && alerted && !phaseSwitch) {
        sprHeadLeft->play("play");
        sprHeadRight->play("play");
    }
    if (combat->attackPrep) {
        hitTimer = 1;
        (headSwitch == 1 ? sprHeadLeft : sprHeadRight)->setFrame(13);
    }
    if (combat->attackHit) {
        if (headSwitch == 1) {
            if (phaseSwitch) {
                spr->setFrame(3);
            } else {
                sprHeadRight->play("play");
                sprHeadLeft->setFrame(12);
            }
        } else if (phaseSwitch) {
            spr->setFrame(1);
        } else {
            sprHeadRight->setFrame(12);
            sprHeadLeft->play("play");
        }
        hitTimer = 1;
        headSwitch = engine::rand(2) + 1; // drawn, not alternated
    }
    if (combat->attackReset) attacked = false;
}

void Demiurge::update() {
    combat->boss = true;
    if (begin) combat->enemyCheck = true;
    for (auto* p : {sprHeadLeft.get(), sprHeadRight.get(), neckLeft.get(), neckRight.get()}) {
        p->tintAmount = spr->tintAmount;
        p->color = spr->color;
    }
    if (!begin) {
        bossfight::wait(*this);
        combat->enemyCheck = false;
    }
    // Comes after the line that turns enemyCheck on for a begun fight, so an open dialogue wins.
    if (bossfight::dialogueOpen(*this)) combat->enemyCheck = false;
    bossfight::greet(*this, *this, kGreeting);
    Enemy::update();
    bossfight::track(*this, *this, bossPhase());
}

const char* Demiurge::bossPhase() const {
    return bossfight::phase(*this, *this, phaseSwitch ? "frenzy" : (begin ? "fighting" : nullptr));
}
