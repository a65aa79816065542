/*
 * Runs a boss on the shared bossfight template, supplying its own sheet, animations, rules and
 * frame numbers. update passes bossScript to bossfight::frame as a callback, then calls
 * Enemy::update and track. bossScript rests while changeTimer is below 1 and calls endRest and
 * fury on every run.
 */
#include "enemies/bosses/LavaHydra.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

namespace {
const bossfight::Rules kRules{{"lavahydra", 2}, {{0, -32}}, "Yaldabaoth"};
}

LavaHydra::LavaHydra(int x, int y) {
    bossfight::dress(*this, x, y, "Lava Hydra", Assets::LAVAHYDRA, 173, 151, 6);
    enemyType = enemyName;
    boss = true;
    bossfight::bigShadow(*this, -8, 1, 0.5);
    addSprite();
    updateGfxList();
}

void LavaHydra::addSprite() {
    bossfight::arm(*this, bossfight::Box::Low);
    NPCDialogue = "These depths... Thy will be burned!";
}

void LavaHydra::updateGfxList() {
    bestiary::add(*spr, {{"dead", {0, 2, 0, 2, 0}, 0.05, false},
                         {"still", {0}, 0.1, false},
                         {"begin", {0, 1}, 0.025},
                         {"walk", {2, 5, 2, 6}, 0.2}});
    bossfight::drawList(*this);
    // Starts an animation by name, so the table above has to be added first.
    spr->play("begin");
}

void LavaHydra::specificAnimation() {
    bossfight::poses(*this, 3, 4);
    if (combat->attackReset) attacked = false;
}

void LavaHydra::bossScript() {
    if (changeTimer < 1) {
        bossfight::restFrame(*this, *this, true);
        // The empty callback adds nothing to the pose: no summons and no shots during the rest.
        bossfight::restPose(*this, *this, 1, [] {});
    }
    bossfight::endRest(*this, *this);
    bossfight::fury(*this, *this);
}

void LavaHydra::update() {
    bossfight::frame(*this, *this, kRules, [this] { bossScript(); });
    Enemy::update();
    bossfight::track(*this, *this, bossPhase());
}

const char* LavaHydra::bossPhase() const {
    return bossfight::phase(*this, *this, changeTimer < 1 ? "resting" : nullptr);
}
