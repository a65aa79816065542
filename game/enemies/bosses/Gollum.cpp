/*
 * Runs a mini-boss that walks after the hero and summons helpers during its rests. update hands
 * bossfight::frame the kRules table and bossScript as a callback, then calls Enemy::update and
 * reports the phase through track. bossScript acts while changeTimer is below 1, with soulTimer
 * pacing the summons inside the rest. specificAnimation picks walk or idle first and then lets the
 * strike poses override it.
 */
#include "enemies/bosses/Gollum.h"

#include "enemies/Bestiary.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "scripts/Factory.h"

namespace {
const bossfight::Rules kRules{.greeting = {"gollum", -1},
                              .muzzles = {{0, -32}},
                              .shotKind = "skeletonking",
                              .swingsUnderBox = true,
                              .greetsOnEveryTouch = true,
                              .cyclesWhileAlerted = true,
                              .alertedPace = 0.5};
}

Gollum::Gollum(int x, int y) {
    bossfight::dress(*this, x, y, "Gollum", Assets::GOLLUM, 128, 80, 0);
    enemyType = enemyName;
    miniBoss = true;
    phaseTimer = 100;
    bossfight::bigShadow(*this, -6, 0.55, 0.35);
    addSprite();
    updateGfxList();
}

void Gollum::addSprite() {
    bossfight::arm(*this, bossfight::Box::Low);
    NPCDialogue = "...";
}

void Gollum::updateGfxList() {
    // One frame list serves most of the animations and the rate tells them apart: walking at 0.2
    // is four times as fast as idling at 0.05.
    const std::vector<int> gait{0, 1, 2, 2, 3, 0};
    bestiary::add(*spr, {{"dead", gait, 0.05, false},
                         {"still", {0}, 0.1, false},
                         {"idle", gait, 0.05},
                         {"walkup", gait, 0.2},
                         {"walkdown", gait, 0.2},
                         {"walkleft", gait, 0.2},
                         {"walkright", gait, 0.2},
                         {"drain", gait, 0.5, false},
                         {"up", {0}, 0.1, false},
                         {"down", {0}, 0.1, false},
                         {"block", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 0.1},
                         {"attackhit", gait, 0.2}});
    bossfight::drawList(*this);
}

void Gollum::specificAnimation() {
    if (alerted && !bestiary::heroBeside(*this)) {
        spr->play("walk" + combat->dir);
    } else {
        spr->play("idle");
    }
    bossfight::poses(*this, 4, 5, false);
    // A swing that resets while enemyCheck is off leaves attacked set.
    if (combat->attackReset && combat->enemyCheck) attacked = false;
}

void Gollum::wandering() {
    if (spr->complete()) spr->play("idle");
    combat->dir = "down";
}

void Gollum::bossScript() {
    if (changeTimer < 1) {
        // It fights on through its rest: neither calmed nor healed.
        bossfight::restFrame(*this, *this, false);
        if (changeTimer > -100) {
            // From 50, steps of 0.75 pass below 25 on the 34th frame, when the pose changes to
            // frame 4, and below 1 on the 66th (50 - 49.5 = 0.5), when the pair is due.
            soulTimer -= 0.75;
            if (soulTimer < 25) {
                spr->setFrame(4);
            } else {
                spr->play("idle");
            }
            if (soulTimer < 1) {
                if (bossfight::roomToSummon(*this)) {
                    // One minion appears 0 to 63 pixels to the right, the other 0 to 63 to the
                    // left.
                    const int r1 = engine::rand(64), r2 = engine::rand(64);
                    factory::add(*scene(), "SkelMinion_02",
                                 {static_cast<int>(x) + r1, static_cast<int>(y) + 8});
                    factory::add(*scene(), "SkelMinion_02",
                                 {static_cast<int>(x) - r2, static_cast<int>(y) + 8});
                    bossfight::note(*this, "summons two skeleton minions");
                }
                // Restarted even when there was no room, so a refused pair is skipped and not made
                // up as soon as room appears.
                soulTimer = 50;
            }
        }
    }
    bossfight::endRest(*this, *this, false);
}

void Gollum::update() {
    if (!started_) {
        started_ = true;
        spr->play("idle");
    }
    bossfight::frame(*this, *this, kRules, [this] { bossScript(); });
    Enemy::update();
    bossfight::track(*this, *this, bossPhase());
}

const char* Gollum::bossPhase() const {
    return bossfight::phase(*this, *this, changeTimer < 1 ? "resting" : nullptr);
}
