#include "enemies/bosses/Baphomet.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"

namespace {
const bossfight::Rules kRules{{"Baphomet", 0}, {{0, -32}}, "Yaldabaoth"};
}

Baphomet::Baphomet(int x, int y) {
    bossfight::dress(*this, x, y, "Baphomet", Assets::WIFEBOSS, 56, 59, 6);
    enemyType = enemyName;
    addSprite();
    updateGfxList();
}

void Baphomet::addSprite() {
    bossfight::arm(*this, bossfight::Box::Low);
    NPCDialogue = "If thou doth not leave, thou willest die. Run, my love!";
}

void Baphomet::updateGfxList() {
    bestiary::add(*spr, {{"dead", {5}, 0.05, false},
                         {"still", {0}, 0.1, false},
                         {"begin", {0, 1}, 0.01},
                         {"walk", {0, 4}, 0.2}});
    bossfight::drawList(*this);
    spr->play("begin");
}

void Baphomet::specificAnimation() {
    // Not a boss: its hit timer never falls, so its walk never plays.
    bossfight::poses(*this, 2, 3);
    if (alerted) spr->flipped = !(x > playerX);
    if (combat->attackReset) {
        attacked = false;
        spr->setFrame(0);
    }
}

void Baphomet::bossScript() {
    if (changeTimer < 1) {
        bossfight::restFrame(*this, *this, true);
        bossfight::restPose(*this, *this, 7, [] {});
    }
    bossfight::endRest(*this, *this);
    bossfight::fury(*this, *this);
}

void Baphomet::update() {
    bossfight::frame(*this, *this, kRules, [this] { bossScript(); });
    Enemy::update();
    bossfight::track(*this, *this, bossPhase());
}

const char* Baphomet::bossPhase() const {
    return bossfight::phase(*this, *this, changeTimer < 1 ? "resting" : nullptr);
}
