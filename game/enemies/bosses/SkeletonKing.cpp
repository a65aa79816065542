/*
 * Runs a brute on the shared boss template whose rests raise minions. update passes bossScript to
 * bossfight::frame, then calls Enemy::update and track. While changeTimer is below 1, bossScript
 * hands restPose the pose frame and the summoning callback; endRest and fury are called on every
 * run.
 */
#include "enemies/bosses/SkeletonKing.h"

#include "enemies/Bestiary.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "scripts/Factory.h"

namespace {
const bossfight::Rules kRules{{"skeletonking", 0}, {{0, -32}}, "skeletonking"};
}

SkeletonKing::SkeletonKing(int x, int y) {
    bossfight::dress(*this, x, y, "King Skeleton", Assets::SKELETONKING, 119, 148, 6);
    // 119 is the frame width, so the origin sits at 73 and not at the middle, 59.5. It is set
    // after dress(), which is given the sheet.
    spr->originX = 119 - 46;
    enemyType = enemyName;
    boss = true;
    bossfight::bigShadow(*this, -8, 0.64, 0.5);
    addSprite();
    updateGfxList();
}

void SkeletonKing::addSprite() {
    bossfight::arm(*this, bossfight::Box::Low);
    NPCDialogue = "I am King Skeleton, now bow before me!";
}

void SkeletonKing::updateGfxList() {
    bestiary::add(*spr, {{"dead", {5, 6, 7}, 0.05, false},
                         {"still", {0}, 0.1, false},
                         {"begin", {0, 1, 2, 2, 3, 0}, 0.025},
                         {"walk", {8, 0, 9}, 0.2}});
    bossfight::drawList(*this);
    spr->play("begin");
}

void SkeletonKing::specificAnimation() {
    bossfight::poses(*this, 4, 5);
    if (combat->attackReset) attacked = false;
}

void SkeletonKing::bossScript() {
    if (changeTimer < 1) {
        bossfight::restFrame(*this, *this, true);
        bossfight::restPose(*this, *this, 7, [this] {
            // At the cap the summon is dropped and nothing is noted.
            if (!bossfight::roomToSummon(*this)) return;
            // Draws of 0 to 63 put the minion between 32 pixels left and 31 right of the king.
            const int at = static_cast<int>(x) - 32 + engine::rand(64);
            factory::add(*scene(), "SkelMinion", {at, static_cast<int>(y) + 8});
            bossfight::note(*this, "summons a skeleton minion");
        });
    }
    bossfight::endRest(*this, *this);
    bossfight::fury(*this, *this);
}

void SkeletonKing::update() {
    bossfight::frame(*this, *this, kRules, [this] { bossScript(); });
    Enemy::update();
    bossfight::track(*this, *this, bossPhase());
}

const char* SkeletonKing::bossPhase() const {
    return bossfight::phase(*this, *this, changeTimer < 1 ? "resting" : nullptr);
}
