/*
 * Runs a boss built almost wholly from the shared bossfight helpers, with no extra pictures or
 * projectiles of its own. Its script acts only while changeTimer is below 1, when it forces
 * continuous attacking at a raised speed.
 */
#include "enemies/bosses/Yaldabaoth.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

namespace {
const bossfight::Rules kRules{{"Yaldabaoth", 2}, {{-32, -64}, {32, -64}}, "Yaldabaoth"};
}

Yaldabaoth::Yaldabaoth(int x, int y) {
    bossfight::dress(*this, x, y, "Yaldabaoth", Assets::YALDABAOTH, 118, 102, 2);
    enemyType = enemyName;
    boss = true;
    bossfight::bigShadow(*this, -8, 0.64, 0.5);
    addSprite();
    updateGfxList();
}

void Yaldabaoth::addSprite() {
    bossfight::arm(*this, bossfight::Box::Tall);
    NPCDialogue = "A human could never reach divinity through gnosis!";
}

void Yaldabaoth::updateGfxList() {
    // The walk runs up to frame 3 and back down to 1, so looping to 0 repeats no frame.
    bestiary::add(*spr, {{"dead", {5, 6, 7}, 0.05, false},
                         {"still", {0}, 0.1, false},
                         {"begin", {0, 6}, 0.025},
                         {"walk", {0, 1, 2, 3, 2, 1}, 0.1}});
    bossfight::drawList(*this);
    spr->play("begin");
}

void Yaldabaoth::specificAnimation() {
    bossfight::poses(*this, 4, 5);
    if (combat->attackReset) attacked = false;
}

void Yaldabaoth::bossScript() {
    if (changeTimer < 1) {
        // The result is computed from the boss's own attackSpeed, which stays unchanged, so
        // repeating this every frame does not compound: a base of 0.04 gives 0.05 each time.
        combat->attackSpeed = attackSpeed * 1.25;
        combat->enemyCheck = true;
    }
    bossfight::endRest(*this, *this);
}

void Yaldabaoth::update() {
    bossfight::frame(*this, *this, kRules, [this] { bossScript(); });
    Enemy::update();
    bossfight::track(*this, *this, bossPhase());
}

const char* Yaldabaoth::bossPhase() const {
    return bossfight::phase(*this, *this, changeTimer < 1 ? "frenzy" : nullptr);
}
